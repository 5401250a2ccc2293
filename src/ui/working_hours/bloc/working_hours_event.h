#pragma once

#include "data/working_h_range.h"

#include <variant>

namespace nuvaro {

struct WorkingHoursLoadAll {};
// The whole week as the screen now has it.
struct WorkingHoursEdited {
    WorkingHRange range;
};
struct WorkingHoursSave {};

using WorkingHoursEvent = std::variant<WorkingHoursLoadAll, WorkingHoursEdited, WorkingHoursSave>;

} // namespace nuvaro
