#pragma once

#include "data/m_widget.h"

#include <variant>

namespace nuvaro {

struct WorkingHoursInitial {};
// The widget with the hours as edited so far; nothing is stored until OK.
struct WorkingHoursShowData {
    MWidget widget;
    bool edited = false; // the hours differ from what the service was last given
    bool saving = false;
    bool storeFailed = false; // the last OK was not taken; the edits are kept for another try

    friend bool operator==(const WorkingHoursShowData &, const WorkingHoursShowData &) = default;
};

using WorkingHoursState = std::variant<WorkingHoursInitial, WorkingHoursShowData>;

} // namespace nuvaro
