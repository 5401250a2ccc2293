#pragma once

#include <QString>

namespace nuvaro {

// A time of day as the working-hours editor stores it; hours are not wrapped at 24.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

QString timeOfDayToString(TimeOfDay time);
TimeOfDay intToTime(int minutes);
int timeOfDayToMinutes(TimeOfDay time);

} // namespace nuvaro
