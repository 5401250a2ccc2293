/*
 * Words the time elapsed between two millisecond timestamps, and formats durations as hours and
 * minutes. timeAgo and timeAgoFull both go through one function that picks the largest unit that
 * fits; they differ only in how hours and minutes are worded.
 */
#include "core/relative_time.h"

#include "core/l10n/app_localizations.h"

namespace nuvaro {
namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

enum class Length { Short, Full };

// English counts one apart from many; the Persian singular texts read the same as the counted ones.
QString counted(qint64 count, const QString &one, const QString &many) {
    return count == 1 ? one : many.arg(count);
}

// The tests run from the largest unit down, and each relies on the ones above having failed.
// Months count as 30 days and years as 365, so 45 days give one month and 364 days give 12 months.
QString relative(const AppLocalizations &texts, qint64 ms, qint64 nowMs, Length length) {
    const qint64 elapsed = nowMs - ms;
    const qint64 days = elapsed / kDay;
    const qint64 hours = elapsed / kHour;
    const qint64 minutes = elapsed / kMinute;
    const bool full = length == Length::Full;
    if (days > 364) return counted(days / 365, texts.timeYearAgo(), texts.timeYearsAgo());
    if (days > 29) return counted(days / 30, texts.timeMonthAgo(), texts.timeMonthsAgo());
    if (days > 1) return texts.timeDaysAgo().arg(days);
    // Yesterday means 24 to under 48 elapsed hours, whatever the calendar date.
    if (days == 1) return texts.timeYesterday();
    if (hours >= 1)
        return full ? counted(hours, texts.timeHourAgo(), texts.timeHoursAgo())
                    : texts.timeHoursShort().arg(hours);
    if (minutes >= 1)
        return full ? counted(minutes, texts.timeMinuteAgo(), texts.timeMinutesAgo())
                    : texts.timeMinutesShort().arg(minutes);
    return texts.timeJustNow();
}

} // namespace

qint64 currentTimeMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

QString timeAgo(const AppLocalizations &texts, qint64 ms, qint64 nowMs) {
    return relative(texts, ms, nowMs, Length::Short);
}

QString timeAgoFull(const AppLocalizations &texts, qint64 ms, qint64 nowMs) {
    return relative(texts, ms, nowMs, Length::Full);
}

QString formatDuration(std::chrono::milliseconds duration) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration).count();
    // The minutes left after whole hours: 125 minutes are 2 hours, and 125 - 120 leaves 5.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(duration).count() - 60 * hours;
    return QString::number(hours) + QStringLiteral("h ") + QString::number(minutes) + QStringLiteral("m");
}

} // namespace nuvaro
