/*
 * Does day steps by way of the Gregorian date and month steps by plain arithmetic on Jalali parts.
 */
#include "core/jalali_calendar.h"

#include <QCalendar>

namespace nuvaro {

int jalaliDaysInMonth(int year, int month) {
    static const QCalendar jalali(QCalendar::System::Jalali);
    return jalali.daysInMonth(month, year);
}

JalaliDate jalaliToday() {
    return toJalali(QDate::currentDate());
}

JalaliDate jalaliAddDays(const JalaliDate &date, int days) {
    return toJalali(fromJalali(date).addDays(days));
}

JalaliDate jalaliAddMonths(const JalaliDate &date, int months) {
    // Months are counted from zero across years: 1403/11 plus 3 gives 16849, which splits into
    // year 1404 and month 2.
    const int index = date.year * 12 + (date.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return {year, month, qMin(date.day, jalaliDaysInMonth(year, month))};
}

// Saturday gives (6 + 1) % 7 = 0 and Friday (5 + 1) % 7 = 6.
int jalaliWeekColumn(const JalaliDate &date) {
    // Qt counts Monday as 1 and Sunday as 7; Saturday (6) opens the Jalali week.
    return (fromJalali(date).dayOfWeek() + 1) % 7;
}

} // namespace nuvaro
