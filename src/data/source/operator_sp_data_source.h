#pragma once

#include "data/source/preference_store.h"

#include <optional>

namespace nuvaro {

// The operator's preferences: the session, the browser identifier and the operator's switches.
class OperatorSpDataSource {
public:
    explicit OperatorSpDataSource(PreferenceStore &store)
        : m_store(store) {}

    static constexpr int kBrowserIdLength = 49;

    QString broswerId();
    std::optional<QString> getLogin();
    bool saveLogin(const QString &au);
    std::optional<QString> au();
    QString au(const QString &au);
    bool setFirstStep(const QString &text);
    bool status();
    bool status(bool value);
    QString typingTime();
    QString typingTime(const QString &value);
    std::optional<QString> serverTime(const QString &key);
    QString serverTime(const QString &key, const QString &value);
    std::optional<QString> needToAddFCMToken(bool done);

private:
    QString modeKey(const QString &suffix) const;

    PreferenceStore &m_store;
};

// The browser identifier under the mode prefix, made once (with the given length) and kept for good.
QString browserIdentifier(PreferenceStore &store, int length);
QString modePrefixed(const PreferenceStore &store, const QString &suffix);

} // namespace nuvaro
