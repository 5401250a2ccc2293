#pragma once

#include "core/integer_text.h"
#include "data/source/preference_store.h"

#include <algorithm>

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

    // The reminder of conversations left in Waiting, and how many seconds apart it comes.
    bool waitingReminder() const { return m_store.getBool(QStringLiteral("waitingReminder")).value_or(true); }
    void setWaitingReminder(bool on) { m_store.setBool(QStringLiteral("waitingReminder"), on); }
    int waitingReminderSeconds() const {
        const auto stored =
            parseInteger(m_store.getString(QStringLiteral("waitingReminderSeconds")).value_or(QString()));
        return stored ? clampedReminderSeconds(*stored) : kDefaultReminderSeconds;
    }
    void setWaitingReminderSeconds(qint64 seconds) {
        m_store.setString(QStringLiteral("waitingReminderSeconds"),
                          QString::number(clampedReminderSeconds(seconds)));
    }
    static int clampedReminderSeconds(qint64 seconds) {
        return static_cast<int>(std::clamp<qint64>(seconds, kMinReminderSeconds, kMaxReminderSeconds));
    }
    static constexpr int kDefaultReminderSeconds = 60;
    static constexpr int kMinReminderSeconds = 10;
    static constexpr int kMaxReminderSeconds = 3600;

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
