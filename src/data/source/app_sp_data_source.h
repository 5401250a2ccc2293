#pragma once

#include "data/source/preference_store.h"

namespace nuvaro {

class AppSpDataSource {
public:
    explicit AppSpDataSource(PreferenceStore &store)
        : m_store(store) {}

    bool dark() const { return m_store.getBool(QStringLiteral("darkMode")).value_or(false); }
    bool dark(bool value) {
        m_store.setBool(QStringLiteral("darkMode"), value);
        return value;
    }
    // Spell checking is on until the operator turns it off.
    bool spellCheck() const { return m_store.getBool(QStringLiteral("spellCheck")).value_or(true); }
    bool spellCheck(bool value) {
        m_store.setBool(QStringLiteral("spellCheck"), value);
        return value;
    }

private:
    PreferenceStore &m_store;
};

} // namespace nuvaro
