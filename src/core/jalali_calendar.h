#pragma once

#include "core/jalali_date.h"

namespace nuvaro {

// A range of whole Jalali days, both ends included.
struct JalaliRange {
    JalaliDate start;
    JalaliDate end;

    friend bool operator==(const JalaliRange &, const JalaliRange &) = default;
};

int jalaliDaysInMonth(int year, int month);
JalaliDate jalaliToday();
JalaliDate jalaliAddDays(const JalaliDate &date, int days);
// The same day of another month; a day the month lacks becomes its last day.
JalaliDate jalaliAddMonths(const JalaliDate &date, int months);
// Where the day stands in its week, counted from Saturday (0) to Friday (6), as Jalali calendars draw it.
int jalaliWeekColumn(const JalaliDate &date);

} // namespace nuvaro
