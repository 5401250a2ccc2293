#pragma once

#include "data/source/app_remote_data_source.h"
#include "data/source/app_sp_data_source.h"

namespace nuvaro {

// The operator's app settings, and the dark-mode switch kept on this machine.
class AppRepository {
public:
    AppRepository(PreferenceStore &preferences, ServiceClient &client)
        : m_sp(preferences)
        , m_remote(client) {}

    bool dark() const { return m_sp.dark(); }
    bool dark(bool value) { return m_sp.dark(value); }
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
};

} // namespace nuvaro
