#pragma once

#include "data/source/app_remote_data_source.h"
#include "data/source/app_sp_data_source.h"

namespace nuvaro {

// The operator's app settings, and the switches kept on this machine: closing to the tray, spell checking,
// and dark mode (the operator's choice once made, the desktop's colour scheme until then).
class AppRepository {
public:
    AppRepository(PreferenceStore &preferences, ServiceClient &client)
        : m_sp(preferences)
        , m_remote(client) {}

    bool dark() const { return m_sp.darkChosen() ? m_sp.dark() : m_desktopDark; }
    bool dark(bool value) { return m_sp.dark(value); }
    bool closeToTray() const { return m_sp.closeToTray(); }
    bool closeToTray(bool value) { return m_sp.closeToTray(value); }
    bool followsDesktop() const { return !m_sp.darkChosen(); }
    void followDesktop() { m_sp.followDesktop(); }
    // What the desktop prefers, as far as it is known; light when it says nothing.
    void setDesktopDark(bool dark) { m_desktopDark = dark; }
    bool spellCheck() const { return m_sp.spellCheck(); }
    bool spellCheck(bool value) { return m_sp.spellCheck(value); }
    QCoro::Task<std::optional<Operator>> setAppSettings(QString browser, Operator op) {
        return m_remote.setAppSettings(std::move(browser), std::move(op));
    }

    bool waitingReminder() const { return m_sp.waitingReminder(); }
    void setWaitingReminder(bool on) { m_sp.setWaitingReminder(on); }
    int waitingReminderSeconds() const { return m_sp.waitingReminderSeconds(); }
    void setWaitingReminderSeconds(qint64 seconds) { m_sp.setWaitingReminderSeconds(seconds); }

private:
    AppSpDataSource m_sp;
    AppRemoteDataSource m_remote;
    bool m_desktopDark = false;
};

} // namespace nuvaro
