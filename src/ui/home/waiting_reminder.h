#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace nuvaro {

// Reminds of conversations left in Waiting: one that nobody took within the interval is named again, once
// per interval, until it leaves Waiting. It is told which conversations wait (and since when) whenever the
// list changes; time is read from its clock, so that a test can move it.
class WaitingReminder : public QObject {
    Q_OBJECT
public:
    struct Waiting {
        QString au;
        QString widgetAu;
        QString name;
        qint64 sinceMs = 0; // when the visitor began waiting (its last message)
    };

    explicit WaitingReminder(std::function<qint64()> now, QObject *parent = nullptr);

    // Tests and the gallery move time on with their own clock.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    void setEnabled(bool enabled);
    void setIntervalSeconds(int seconds);
    // The conversations in Waiting now; any missing from the last list were taken (or closed).
    void setWaiting(const QList<Waiting> &waiting);
    // Names every conversation whose reminder is due; the timer calls it, tests too.
    void check();
    // When the next check is armed, in milliseconds from now (-1: none).
    int nextCheckMs() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }

    static constexpr int kDefaultIntervalSeconds = 60;

Q_SIGNALS:
    void remind(const nuvaro::WaitingReminder::Waiting &conversation, qint64 waitedMs);

private:
    struct Tracked {
        Waiting conversation;
        qint64 dueMs = 0;
    };

    qint64 firstDue(qint64 sinceMs) const;
    void arm();

    std::function<qint64()> m_now;
    QHash<QString, Tracked> m_tracked; // by "au" and widget
    QTimer m_timer;
    qint64 m_intervalMs = kDefaultIntervalSeconds * 1000LL;
    bool m_enabled = true;
};

} // namespace nuvaro
