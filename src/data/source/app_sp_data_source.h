#pragma once

#include "data/source/preference_store.h"

namespace nuvaro {

class AppSpDataSource {
public:
    explicit AppSpDataSource(PreferenceStore &store)
        : m_store(store) {}

    bool dark() const { return m_store.getBool(QStringLiteral("darkMode")).value_or(false); }
    // Choosing in the operator menu is what makes the colours hold against the desktop's.
    bool dark(bool value) {
        m_store.setBool(QStringLiteral("darkMode"), value);
        m_store.setBool(QStringLiteral("darkModeChosen"), true);
        return value;
    }
    // On unless the operator turned it off: closing the window leaves the console running in the tray.
    bool closeToTray() const { return m_store.getBool(QStringLiteral("closeToTray")).value_or(true); }
    bool closeToTray(bool value) {
        m_store.setBool(QStringLiteral("closeToTray"), value);
        return value;
    }

    // Installations from before the desktop was followed only ever wrote "darkMode" from the menu, so a
    // stored "darkMode" alone is an operator's choice too.
    bool darkChosen() const {
        return m_store.getBool(QStringLiteral("darkModeChosen"))
            .value_or(m_store.getBool(QStringLiteral("darkMode")).has_value());
    }
    void followDesktop() { m_store.setBool(QStringLiteral("darkModeChosen"), false); }

private:
    PreferenceStore &m_store;
};

} // namespace nuvaro
