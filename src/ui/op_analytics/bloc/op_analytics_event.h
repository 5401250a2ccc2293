/*
 * Requests for operator statistics: a load without dates, or figures between two Jalali dates.
 */
#pragma once

#include "core/jalali_date.h"

#include <variant>

namespace nuvaro {

struct OpAnalyticsLoadEvent {};
struct OpAnalyticsGetAnalyticsEvent {
    JalaliDate start;
    JalaliDate end;
};

using OpAnalyticsEvent = std::variant<OpAnalyticsLoadEvent, OpAnalyticsGetAnalyticsEvent>;

} // namespace nuvaro
