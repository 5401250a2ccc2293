#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvaro {

class AppLocalizations;

// Service times are local "yyyy-MM-dd HH:mm:ss" texts; none when the text is not such a time.
std::optional<QDateTime> parseServiceTime(const QString &text);

struct JalaliDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const JalaliDate &, const JalaliDate &) = default;
    friend auto operator<=>(const JalaliDate &, const JalaliDate &) = default;
};

JalaliDate toJalali(const QDate &date);
// The Gregorian day of a Jalali one; an invalid date when there is no such day.
QDate fromJalali(const JalaliDate &date);
// The local midnight that starts the day, in whole seconds since 1970-01-01 00:00 UTC. A day whose midnight
// a clock change skips starts at its first moment that exists.
qint64 dayStartSeconds(const JalaliDate &date);
// "1403/07/05": four-digit year, two-digit month and day.
QString jalaliSlashed(const JalaliDate &date);
// The name of a Jalali month (1 to 12) in the text set: "مهر", or "Mehr" in English; "" for any other.
QString jalaliMonthName(const AppLocalizations &texts, int month);

// These return "" for a text that is not a service time.
QString timeStringToPersianDateString(const QString &time);
// "15 مهر 1402", the month named in the text set.
QString timeStringToPersianDateFullString(const AppLocalizations &texts, const QString &time);
QString timeStringToPersianDateHMString(const QString &time);

} // namespace nuvaro
