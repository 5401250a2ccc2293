/*
 * Carries the screen's two requests: a load without dates, and figures for given start and end
 * days.
 */
#pragma once

#include "core/jalali_date.h"

#include <variant>

namespace nuvaro {

struct WidgetAnalyticsLoadEvent {};
struct WidgetAnalyticsGetAnalyticsEvent {
    JalaliDate start;
    JalaliDate end;
};

using WidgetAnalyticsEvent = std::variant<WidgetAnalyticsLoadEvent, WidgetAnalyticsGetAnalyticsEvent>;

} // namespace nuvaro
