/*
 * Reads service times and writes them as Jalali text. The three timeString functions share one
 * path: parseServiceTime() reads the text, and a failure there ends in an empty string. Two of
 * them then pass the Gregorian day through toJalali() and pad the parts with the small helpers.
 * fromJalali() is the way back, which dayStartSeconds() uses to reach a point in time.
 */
#include "core/jalali_date.h"

#include <QCalendar>

#include <array>

namespace nuvaro {

std::optional<QDateTime> parseServiceTime(const QString &text) {
    const QString trimmed = text.trimmed();
    QDateTime parsed = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid()) {
        // Tolerate the ISO forms (a "T" separator, fractions of a second, a date alone).
        QString iso = trimmed;
        // Index 10 is just past "yyyy-MM-dd", so "2024-09-26 10:30:00.250", which the exact format
        // above refuses, gets its ISO separator here.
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
    return jalali.dateFromParts(date.year, date.month, date.day);
}

qint64 dayStartSeconds(const JalaliDate &date) {
    return fromJalali(date).startOfDay().toSecsSinceEpoch();
}

QString jalaliSlashed(const JalaliDate &date) {
    return QStringLiteral("%1/%2/%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString jalaliMonthName(int month) {
    static const std::array<QString, 12> names = {
        QStringLiteral("فروردین"), QStringLiteral("اردیبهشت"), QStringLiteral("خرداد"),
        QStringLiteral("تیر"),     QStringLiteral("مرداد"),    QStringLiteral("شهریور"),
        QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
        QStringLiteral("دی"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند")};
    // Months count from 1 and the array from 0; a number outside 1 to 12 gives an empty string
    // instead of an index past the array.
    if (month < 1 || month > 12) return {};
    return names[static_cast<std::size_t>(month - 1)];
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

// The clock comes first, then the date: "2024-09-26 10:30:00" gives "10:30 1403/07/05".
QString timeStringToPersianDateString(const QString &time) {
    const auto parsed = parseServiceTime(time);
    if (!parsed) return {};
    const JalaliDate date = toJalali(parsed->date());
    return hoursAndMinutes(*parsed) + u' ' + fourDigits(date.year) + u'/' + twoDigits(date.month) + u'/' +
           twoDigits(date.day);
}

// The same day here gives "05", the name of month 7 and "1403", separated by spaces and without
// the clock.
QString timeStringToPersianDateFullString(const QString &time) {
    const auto parsed = parseServiceTime(time);
    if (!parsed) return {};
    const JalaliDate date = toJalali(parsed->date());
    return twoDigits(date.day) + u' ' + jalaliMonthName(date.month) + u' ' + fourDigits(date.year);
}

// Needs no calendar conversion, since only the hour and minute are shown; seconds are dropped, not
// rounded.
QString timeStringToPersianDateHMString(const QString &time) {
    const auto parsed = parseServiceTime(time);
    return parsed ? hoursAndMinutes(*parsed) : QString();
}

} // namespace nuvaro
