/*
 * Parses the service's time texts into QDateTime, converts between Gregorian and Jalali days
 * through QCalendar, and formats the results for display. The three timeString functions share one
 * path: parse, convert the date where one is shown, then pad and join the parts. A text that
 * cannot be parsed gives an empty string there.
 */
#include "core/jalali_date.h"

#include "core/l10n/app_localizations.h"

#include <QCalendar>
#include <QStringList>

namespace nuvaro {

std::optional<QDateTime> parseServiceTime(const QString &text) {
    const QString trimmed = text.trimmed();
    QDateTime parsed = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid()) {
        // Tolerate the ISO forms (a "T" separator, fractions of a second, a date alone).
        QString iso = trimmed;
        // "2023-03-21 09:05:00.250" fails the first format because of its fraction; with "T" at
        // index 10 the ISO parser takes it. A date alone has only 10 characters and is passed on
        // unchanged.
        if (iso.size() > 10 && iso.at(10) == u' ') iso[10] = u'T';
        parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    }
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

JalaliDate toJalali(const QDate &date) {
    static const QCalendar jalali(QCalendar::System::Jalali);
    const QCalendar::YearMonthDay parts = jalali.partsFromDate(date);
    return {parts.year, parts.month, parts.day};
}

QDate fromJalali(const JalaliDate &date) {
    static const QCalendar jalali(QCalendar::System::Jalali);
    // Parts that name no real day, such as month 13, give an invalid QDate.
    return jalali.dateFromParts(date.year, date.month, date.day);
}

// The day starts in the system's local time zone, so the same Jalali day gives different seconds
// on machines in different zones.
qint64 dayStartSeconds(const JalaliDate &date) {
    return fromJalali(date).startOfDay().toSecsSinceEpoch();
}

QString jalaliSlashed(const JalaliDate &date) {
    return QStringLiteral("%1/%2/%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString jalaliMonthName(const AppLocalizations &texts, int month) {
    const QStringList names = texts.statsMonthNames().split(u',');
    // The names come from one comma-separated text, so its length sets the highest valid month;
    // month 1 is at index 0. A month out of range gives an empty string.
    if (month < 1 || month > names.size()) return {};
    return names.at(month - 1);
}

namespace {

QString fourDigits(int year) {
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString hoursAndMinutes(const QDateTime &time) {
    return twoDigits(time.time().hour()) + u':' + twoDigits(time.time().minute());
}

} // namespace

// "2023-03-21 09:05:00" becomes "09:05 1402/01/01"; the clock time is taken as written, with no
// zone conversion.
QString timeStringToPersianDateString(const QString &time) {
    const auto parsed = parseServiceTime(time);
    if (!parsed) return {};
    const JalaliDate date = toJalali(parsed->date());
    return hoursAndMinutes(*parsed) + u' ' + fourDigits(date.year) + u'/' + twoDigits(date.month) + u'/' +
           twoDigits(date.day);
}

QString timeStringToPersianDateFullString(const AppLocalizations &texts, const QString &time) {
    const auto parsed = parseServiceTime(time);
    if (!parsed) return {};
    const JalaliDate date = toJalali(parsed->date());
    return twoDigits(date.day) + u' ' + jalaliMonthName(texts, date.month) + u' ' + fourDigits(date.year);
}

// Seconds are dropped, not rounded: 09:05:59 still shows "09:05".
QString timeStringToPersianDateHMString(const QString &time) {
    const auto parsed = parseServiceTime(time);
    return parsed ? hoursAndMinutes(*parsed) : QString();
}

} // namespace nuvaro
