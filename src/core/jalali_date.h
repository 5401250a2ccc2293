#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvaro {

// Service times are local "yyyy-MM-dd HH:mm:ss" texts; none when the text is not such a time.
std::optional<QDateTime> parseServiceTime(const QString &text);

struct JalaliDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

JalaliDate toJalali(const QDate &date);
QString jalaliMonthName(int month);

// These return "" for a text that is not a service time.
QString timeStringToPersianDateString(const QString &time);
QString timeStringToPersianDateFullString(const QString &time);
QString timeStringToPersianDateHMString(const QString &time);

} // namespace nuvaro
