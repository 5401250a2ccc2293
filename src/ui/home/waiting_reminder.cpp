#include "ui/home/waiting_reminder.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace nuvaro {
namespace {

QString idOf(const WaitingReminder::Waiting &conversation) {
    return conversation.au + u'\n' + conversation.widgetAu;
}

} // namespace

WaitingReminder::WaitingReminder(std::function<qint64()> now, QObject *parent)
    : QObject(parent)
    , m_now(std::move(now)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WaitingReminder::check);
}

void WaitingReminder::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // Switched on again: what waits is reminded of from now on, not for every interval that passed.
    if (enabled) {
        for (Tracked &tracked : m_tracked)
            tracked.dueMs = firstDue(tracked.conversation.sinceMs);
    }
    arm();
}

void WaitingReminder::setIntervalSeconds(int seconds) {
    const qint64 interval = std::max(1, seconds) * 1000LL;
    if (interval == m_intervalMs) return;
    m_intervalMs = interval;
    for (Tracked &tracked : m_tracked)
        tracked.dueMs = firstDue(tracked.conversation.sinceMs);
    arm();
}

void WaitingReminder::setWaiting(const QList<Waiting> &waiting) {
    QSet<QString> present;
    for (const Waiting &conversation : waiting) {
        const QString id = idOf(conversation);
        present.insert(id);
        auto tracked = m_tracked.find(id);
        if (tracked == m_tracked.end()) {
            m_tracked.insert(id, {conversation, firstDue(conversation.sinceMs)});
            continue;
        }
        // A new message of the visitor starts its wait again.
        if (tracked->conversation.sinceMs != conversation.sinceMs)
            tracked->dueMs = firstDue(conversation.sinceMs);
        tracked->conversation = conversation;
    }
    m_tracked.removeIf([&present](const auto &entry) { return !present.contains(entry.key()); });
    arm();
}

void WaitingReminder::check() {
    if (!m_enabled) return;
    const qint64 now = m_now();
    QList<std::pair<Waiting, qint64>> due;
    for (Tracked &tracked : m_tracked) {
        if (tracked.dueMs > now) continue;
        due.append({tracked.conversation, now - tracked.conversation.sinceMs});
        // Once per interval, even when the clock jumped over several (a suspended laptop).
        tracked.dueMs += m_intervalMs * (1 + (now - tracked.dueMs) / m_intervalMs);
    }
    // Signalled after the walk: whoever hears it may hand over a new list at once.
    for (const auto &[conversation, waited] : std::as_const(due))
        Q_EMIT remind(conversation, waited);
    arm();
}

qint64 WaitingReminder::firstDue(qint64 sinceMs) const {
    // The first reminder one interval into the wait; one found waiting for longer is reminded of at the
    // next whole interval, not at once (all those waiting at start would come at the same moment).
    const qint64 now = m_now();
    const qint64 first = sinceMs + m_intervalMs;
    if (first > now) return first;
    return first + m_intervalMs * (1 + (now - first) / m_intervalMs);
}

void WaitingReminder::arm() {
    m_timer.stop();
    if (!m_enabled || m_tracked.isEmpty()) return;
    qint64 next = std::numeric_limits<qint64>::max();
    for (const Tracked &tracked : std::as_const(m_tracked))
        next = std::min(next, tracked.dueMs);
    const qint64 wait = std::clamp<qint64>(next - m_now(), 0, std::numeric_limits<int>::max());
    m_timer.start(static_cast<int>(wait));
}

} // namespace nuvaro
