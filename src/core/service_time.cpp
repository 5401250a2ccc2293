/*
 * Checks and splits a fixed-layout timestamp, then turns its parts into epoch milliseconds through
 * the local time zone or into a plain count of seconds. Both conversions start from
 * serviceTimeParts and return -1 when it yields nothing.
 */
#include "core/service_time.h"

#include <QDateTime>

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
    return QDateTime(QDate(p[0], p[1], p[2]), QTime(p[3], p[4], p[5])).toMSecsSinceEpoch();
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
