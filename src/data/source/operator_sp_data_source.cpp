/*
 * Keeps the operator's session and switches in a key-value preference store. The browser
 * identifier, the login, the account and the first step are stored under keys that begin with the
 * current mode, so changing the mode switches to another set of values. The status, typing, server
 * time and token keys have no such prefix and are shared between modes. In the overloaded pairs
 * the shorter form reads, and the longer one stores its value and hands it back.
 */
#include "data/source/operator_sp_data_source.h"

#include "core/random_code.h"

namespace nuvaro {

QString modePrefixed(const PreferenceStore &store, const QString &suffix) {
    // With no mode stored the key is the bare suffix; with the mode "test", AU becomes testAU.
    return store.getString(QStringLiteral("mode")).value_or(QString()) + suffix;
}

QString browserIdentifier(PreferenceStore &store, int length) {
    const QString key = modePrefixed(store, QStringLiteral("BrowserId"));
    // An empty stored text counts as missing and is replaced. Once an identifier exists, length
    // has no effect.
    if (const auto stored = store.getString(key); stored && !stored->isEmpty())
        return *stored;
    const QString created = generateCode(length);
    store.setString(key, created);
    return created;
}

QString OperatorSpDataSource::modeKey(const QString &suffix) const { return modePrefixed(m_store, suffix); }

QString OperatorSpDataSource::broswerId() { return browserIdentifier(m_store, kBrowserIdLength); }

std::optional<QString> OperatorSpDataSource::getLogin() {
    // Called for its side effect: it creates the identifier for this mode if there is none yet.
    broswerId();
    return m_store.getString(modeKey(QStringLiteral("AU")));
}

bool OperatorSpDataSource::saveLogin(const QString &au) {
    broswerId();
    m_store.setString(modeKey(QStringLiteral("AU")), au);
    return true;
}

// Kept under a different key from the login, so saveLogin does not change what this returns.
std::optional<QString> OperatorSpDataSource::au() { return m_store.getString(modeKey(QStringLiteral("myAu"))); }

QString OperatorSpDataSource::au(const QString &au) {
    m_store.setString(modeKey(QStringLiteral("myAu")), au);
    return au;
}

bool OperatorSpDataSource::setFirstStep(const QString &text) {
    m_store.setString(modeKey(QStringLiteral("firstStep")), text);
    return true;
}

// Counts as on until a value has been stored.
bool OperatorSpDataSource::status() { return m_store.getBool(QStringLiteral("status")).value_or(true); }

bool OperatorSpDataSource::status(bool value) {
    m_store.setBool(QStringLiteral("status"), value);
    return value;
}

QString OperatorSpDataSource::typingTime() {
    return m_store.getString(QStringLiteral("typing")).value_or(QStringLiteral("0"));
}

QString OperatorSpDataSource::typingTime(const QString &value) {
    m_store.setString(QStringLiteral("typing"), value);
    return value;
}

std::optional<QString> OperatorSpDataSource::serverTime(const QString &key) { return m_store.getString(key); }

QString OperatorSpDataSource::serverTime(const QString &key, const QString &value) {
    m_store.setString(key, value);
    return value;
}

// Passing true clears the flag and returns nothing, but leaves the token stored. Passing false
// returns the token only while the flag is set, and a flag that was never stored counts as
// cleared.
std::optional<QString> OperatorSpDataSource::needToAddFCMToken(bool done) {
    if (done) {
        m_store.setBool(QStringLiteral("needToSet"), false);
        return std::nullopt;
    }
    if (m_store.getBool(QStringLiteral("needToSet")).value_or(false))
        return m_store.getString(QStringLiteral("myToken"));
    return std::nullopt;
}

} // namespace nuvaro
