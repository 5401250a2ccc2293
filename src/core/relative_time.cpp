/*
 * Words how long ago a moment was, in Persian, and writes a duration as hours and minutes. Both
 * timeAgo variants share one helper, which tries the units from years down to minutes and takes
 * the first that fits; they differ only in the wording of hours and minutes.
 */
#include "core/relative_time.h"

namespace nuvaro {
namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

enum class Length { Short, Full };

QString relative(qint64 ms, qint64 nowMs, Length length) {
    // A moment later than nowMs gives a negative span, which fails every test below and ends as
    // "just now".
    const qint64 elapsed = nowMs - ms;
    const qint64 days = elapsed / kDay;
    const qint64 hours = elapsed / kHour;
    const qint64 minutes = elapsed / kMinute;
    const bool full = length == Length::Full;
    if (days > 364) return QString::number(days / 365) + QStringLiteral(" سال پیش");
    // Months count as 30 days and years as 365, so 364 days read as 12 months.
    if (days > 29) return QString::number(days / 30) + QStringLiteral(" ماه پیش");
    if (days > 1) return QString::number(days) + QStringLiteral(" روز پیش");
    // Days are spans of 24 hours, not calendar dates: 30 hours read as yesterday, 20 hours as
    // hours.
    if (days == 1) return QStringLiteral("دیروز");
    if (hours >= 1)
        return QString::number(hours) + (full ? QStringLiteral(" ساعت پیش") : QStringLiteral("س پیش"));
    if (minutes >= 1)
        return QString::number(minutes) + (full ? QStringLiteral(" دقیقه پیش") : QStringLiteral("د پیش"));
    return QStringLiteral("همین الان");
}

} // namespace

qint64 currentTimeMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

QString timeAgo(qint64 ms, qint64 nowMs) {
    return relative(ms, nowMs, Length::Short);
}

QString timeAgoFull(qint64 ms, qint64 nowMs) {
    return relative(ms, nowMs, Length::Full);
}

QString formatDuration(std::chrono::milliseconds duration) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration).count();
    // 125 minutes give 2 hours and 125 - 120 = 5, so "2h 5m".
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(duration).count() - 60 * hours;
    return QString::number(hours) + QStringLiteral("h ") + QString::number(minutes) + QStringLiteral("m");
}

} // namespace nuvaro
