#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

namespace nuvaro {

// Which stream events are new. The service stamps every event with its clock; an event not stamped after the
// last one handled was handled already (a second delivery) or is stale. One event stamped far ahead of the
// service's clock (a clock that jumped, a forged event) must not become that mark: every later event would
// look stale until the console restarted. So the mark only moves to times the service's clock can have
// reached: at most a minute past it. Such an event is still handled (once: its time is remembered); it just
// does not move the mark.
//
// The service's clock is what the console knows of it: the time of the last event taken as the mark, moved
// on by the time that passed here since, and never behind this machine's clock (the service's times are in
// the same time as the console's).
class EventTimeFilter {
public:
    static constexpr qint64 kLeewayMs = 60 * 1000;

    // `now`: milliseconds since the epoch on this machine.
    explicit EventTimeFilter(std::function<qint64()> now)
        : m_now(std::move(now)) {}

    // Whether an event of this time is to be handled.
    bool take(qint64 time);
    // The time of the last event taken as the mark; 0 before any.
    qint64 last() const { return m_last; }
    qint64 serviceNow() const;
    int beyondClock() const { return m_beyondClock; }

private:
    std::function<qint64()> m_now;
    qint64 m_last = 0;
    qint64 m_lastTakenAt = 0; // this machine's time when the mark last moved
    int m_beyondClock = 0;
    QList<qint64> m_beyondTimes; // the latest few handled beyond the clock, so a second delivery is dropped
};

} // namespace nuvaro
