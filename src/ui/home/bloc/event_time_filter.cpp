/*
 * Tells new event times from repeated or stale ones by a moving mark and a short list of times
 * beyond the clock.
 */
#include "ui/home/bloc/event_time_filter.h"

#include "ui/home/bloc/stream_event_decoder.h"

#include <algorithm>

namespace nuvaro {
namespace {

constexpr qsizetype kBeyondRemembered = 32;

} // namespace

qint64 EventTimeFilter::serviceNow() const {
    const qint64 here = m_now();
    if (m_last == 0) return here;
    // With the mark 5000 taken at local 2000, a local 2300 gives max(2300, 5300) = 5300.
    return std::max(here, m_last + (here - m_lastTakenAt));
}

bool EventTimeFilter::take(qint64 time) {
    if (time <= m_last) return false;
    if (time > serviceNow() + kLeewayMs) {
        if (m_beyondTimes.contains(time)) return false;
        // Dropping the oldest before the append keeps the list at 32 times.
        if (m_beyondTimes.size() == kBeyondRemembered) m_beyondTimes.removeFirst();
        m_beyondTimes.append(time);
        if (m_beyondClock++ == 0)
            qCWarning(lcStream)
                << "stream: an event stamped beyond the service's clock is handled without moving the mark";
        return true;
    }
    m_last = time;
    m_lastTakenAt = m_now();
    return true;
}

} // namespace nuvaro
