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
    // On unless the operator turned it off: closing the window leaves the console running in the tray.
    bool closeToTray() const { return m_store.getBool(QStringLiteral("closeToTray")).value_or(true); }
    bool closeToTray(bool value) {
        m_store.setBool(QStringLiteral("closeToTray"), value);
        return value;
    }

private:
    PreferenceStore &m_store;
};

} // namespace nuvaro
