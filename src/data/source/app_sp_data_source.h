/*
 * Reads and writes the dark mode flag straight through the preference store.
 */
#pragma once

#include "data/source/preference_store.h"

namespace nuvaro {

class AppSpDataSource {
public:
    explicit AppSpDataSource(PreferenceStore &store)
        : m_store(store) {}

    // A flag never stored reads as false.
    bool dark() const { return m_store.getBool(QStringLiteral("darkMode")).value_or(false); }
    bool dark(bool value) {
        m_store.setBool(QStringLiteral("darkMode"), value);
        return value;
    }

private:
    PreferenceStore &m_store;
};

} // namespace nuvaro
