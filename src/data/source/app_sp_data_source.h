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
    bool dark(bool value) {
        m_store.setBool(QStringLiteral("darkMode"), value);
        return value;
    }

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

private:
    PreferenceStore &m_store;
};

} // namespace nuvaro
