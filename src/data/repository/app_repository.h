#pragma once

#include "data/source/app_remote_data_source.h"
#include "data/source/app_sp_data_source.h"

namespace nuvaro {

// The operator's app settings, and the dark-mode and spell-checking switches kept on this machine.
class AppRepository {
public:
    AppRepository(PreferenceStore &preferences, ServiceClient &client)
        : m_sp(preferences)
        , m_remote(client) {}

    bool dark() const { return m_sp.dark(); }
    bool dark(bool value) { return m_sp.dark(value); }
    bool spellCheck() const { return m_sp.spellCheck(); }
    bool spellCheck(bool value) { return m_sp.spellCheck(value); }
    QCoro::Task<std::optional<Operator>> setAppSettings(QString browser, Operator op) {
        return m_remote.setAppSettings(std::move(browser), std::move(op));
    }

private:
    AppSpDataSource m_sp;
    AppRemoteDataSource m_remote;
};

} // namespace nuvaro
