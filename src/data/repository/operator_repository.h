#pragma once

#include "data/source/operator_sp_data_source.h"

namespace nuvaro {

// The console's gateway to the operator's account and session.
class OperatorRepository {
public:
    explicit OperatorRepository(PreferenceStore &preferences)
        : m_sp(preferences) {}

    QString broswerId() { return m_sp.broswerId(); }
    std::optional<QString> getLogin() { return m_sp.getLogin(); }
    bool saveLogin(const QString &au) { return m_sp.saveLogin(au); }
    std::optional<QString> au() { return m_sp.au(); }
    QString au(const QString &au) { return m_sp.au(au); }
    bool setFirstStep(const QString &text) { return m_sp.setFirstStep(text); }
    bool status() { return m_sp.status(); }
    bool status(bool value) { return m_sp.status(value); }
    QString typingTime() { return m_sp.typingTime(); }
    QString typingTime(const QString &value) { return m_sp.typingTime(value); }
    std::optional<QString> serverTime(const QString &key) { return m_sp.serverTime(key); }
    QString serverTime(const QString &key, const QString &value) { return m_sp.serverTime(key, value); }
    std::optional<QString> needToAddFCMToken(bool done) { return m_sp.needToAddFCMToken(done); }

private:
    OperatorSpDataSource m_sp;
};

} // namespace nuvaro
