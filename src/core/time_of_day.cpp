/*
 * Converts between minutes, hour and minute pairs and padded text: 125 minutes become 2 and 5,
 * written "02:05".
 */
#include "core/time_of_day.h"

namespace nuvaro {

QString timeOfDayToString(TimeOfDay time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute, 2, 10, QLatin1Char('0'));
}

TimeOfDay intToTime(int minutes) {
    return {minutes / 60, minutes % 60};
}

int timeOfDayToMinutes(TimeOfDay time) {
    return time.hour * 60 + time.minute;
}

} // namespace nuvaro
