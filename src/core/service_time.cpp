#include "core/service_time.h"

#include <QDateTime>
#include <QHash>

#include <chrono>
#include <cstdlib>
#include <string>
#include <limits>

namespace nuvaro {
namespace {

// The range must lie inside the text. Signs and spaces are refused, so the value is never
// negative.
bool number(const QString &text, qsizetype from, qsizetype length, int &value) {
    value = 0;
    for (qsizetype at = from; at < from + length; ++at) {
        const char16_t digit = text.at(at).unicode();
        if (digit < u'0' || digit > u'9') return false;
        value = value * 10 + (digit - u'0');
    }
    return true;
}

constexpr qint64 kDaySeconds = 86400;
constexpr qint64 kNoSteadyOffset = std::numeric_limits<qint64>::min();
// A change of the machine's zone file is taken within this long; a change of TZ at once.
constexpr auto kOffsetsKeptFor = std::chrono::seconds(60);

qint64 wallSeconds(const QDate &date, int hour, int minute, int second) {
    return date.toJulianDay() * kDaySeconds + hour * 3600 + minute * 60 + second;
}

qint64 offsetAt(const QDate &date, const QTime &time) {
    return wallSeconds(date, time.hour(), time.minute(), time.second()) -
           QDateTime(date, time).toSecsSinceEpoch();
}

// The local zone's distance from UTC all through one day, when its first and last second agree; none for a
// day that moves the clock (daylight saving), whose times are asked one by one. Asking the zone reads the
// zone's file each time, which lists of thousands of conversations cannot pay for every time.
qint64 steadyOffsetOf(const QDate &date) {
    thread_local QHash<qint64, qint64> offsets;
    thread_local auto filledAt = std::chrono::steady_clock::now();
    thread_local std::string zone;
    const auto now = std::chrono::steady_clock::now();
    const char *named = std::getenv("TZ");
    if (now - filledAt > kOffsetsKeptFor || zone != (named ? named : "")) {
        offsets.clear();
        filledAt = now;
        zone = named ? named : "";
    }
    const auto known = offsets.constFind(date.toJulianDay());
    if (known != offsets.constEnd()) return *known;
    const qint64 first = offsetAt(date, QTime(0, 0, 0));
    const qint64 offset = first == offsetAt(date, QTime(23, 59, 59)) ? first : kNoSteadyOffset;
    offsets.insert(date.toJulianDay(), offset);
    return offset;
}

} // namespace

std::optional<std::array<int, 6>> serviceTimeParts(const QString &text) {
    // The length is tested first, as at() needs a valid index.
    if (text.size() != 19 || text.at(4) != u'-' || text.at(7) != u'-' || text.at(10) != u' ' ||
        text.at(13) != u':' || text.at(16) != u':')
        return std::nullopt;
    std::array<int, 6> parts{};
    static constexpr qsizetype kStarts[] = {0, 5, 8, 11, 14, 17};
    static constexpr qsizetype kLengths[] = {4, 2, 2, 2, 2, 2};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!number(text, kStarts[i], kLengths[i], parts[i])) return std::nullopt;
    }
    // QDate knows the month lengths and leap years: 2023-02-29 is refused.
    if (!QDate::isValid(parts[0], parts[1], parts[2]) || parts[3] > 23 || parts[4] > 59 || parts[5] > 59)
        return std::nullopt;
    return parts;
}

qint64 serviceTimeMs(const QString &text) {
    const auto parts = serviceTimeParts(text);
    if (!parts) return -1;
    const auto &p = *parts;
    const QDate date(p[0], p[1], p[2]);
    if (const qint64 offset = steadyOffsetOf(date); offset != kNoSteadyOffset)
        return (wallSeconds(date, p[3], p[4], p[5]) - offset) * 1000;
    return QDateTime(date, QTime(p[3], p[4], p[5])).toMSecsSinceEpoch();
}

} // namespace nuvaro

namespace nuvaro {

qint64 serviceClockSeconds(const QString &text) {
    const auto parts = serviceTimeParts(text);
    if (!parts) return -1;
    const auto &p = *parts;
    // Days are counted from the Julian day, not 1970, so only differences are meaningful: 23:59:50
    // to 00:00:10 the next day gives 20.
    return QDate(p[0], p[1], p[2]).toJulianDay() * 86400 + p[3] * 3600 + p[4] * 60 + p[5];
}

} // namespace nuvaro
