#pragma once

#include "data/source/app_remote_data_source.h"
#include "data/source/app_sp_data_source.h"

namespace nuvaro {

// The operator's app settings, and the switches kept on this machine (dark mode, closing to the tray).
class AppRepository {
public:
    AppRepository(PreferenceStore &preferences, ServiceClient &client)
        : m_sp(preferences)
        , m_remote(client) {}

    bool dark() const { return m_sp.dark(); }
    bool dark(bool value) { return m_sp.dark(value); }
    bool closeToTray() const { return m_sp.closeToTray(); }
    bool closeToTray(bool value) { return m_sp.closeToTray(value); }
    QCoro::Task<std::optional<Operator>> setAppSettings(QString browser, Operator op) {
        return m_remote.setAppSettings(std::move(browser), std::move(op));
    }

private:
    AppSpDataSource m_sp;
    AppRemoteDataSource m_remote;
};

} // namespace nuvaro
