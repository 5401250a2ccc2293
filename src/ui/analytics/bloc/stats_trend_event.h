#pragma once

#include "core/jalali_calendar.h"

#include <QString>

#include <variant>

namespace nuvaro {

// One figure (named by its key in the statistics record) across the days of a range.
struct StatsTrendChooseEvent {
    QString figure;
    JalaliRange range;
};
// Reads again the days whose reading failed.
struct StatsTrendRetryEvent {};
// Another range is being looked at: the trend shown belongs to the old one.
struct StatsTrendClearEvent {};

using StatsTrendEvent = std::variant<StatsTrendChooseEvent, StatsTrendRetryEvent, StatsTrendClearEvent>;

} // namespace nuvaro
