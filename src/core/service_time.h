#pragma once

#include <QString>

#include <array>
#include <optional>

namespace nuvaro {

// A service time "yyyy-MM-dd HH:mm:ss" read digit by digit: year, month, day, hour, minute, second. Lists
// of thousands of conversations read these on every change, where a general date parser is too slow.
std::optional<std::array<int, 6>> serviceTimeParts(const QString &text);
// The same time, taken as local time, in milliseconds since the epoch; -1 when it is not such a time.
qint64 serviceTimeMs(const QString &text);
// The same time as seconds on the wall clock, without asking the time zone: for the time between two service
// times, where asking the zone for each of thousands of messages costs more than everything else.
qint64 serviceClockSeconds(const QString &text);

} // namespace nuvaro
