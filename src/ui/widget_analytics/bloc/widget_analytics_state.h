#pragma once

#include "data/widget_analytics_model.h"

#include <optional>
#include <variant>

namespace nuvaro {

struct WidgetAnalyticsInitial {};
struct WidgetAnalyticsLoaded {
    std::optional<WidgetAnalyticsModel> record;
    bool busy = false;
    bool failed = false; // the last request got no figures; the screen offers to ask again

    friend bool operator==(const WidgetAnalyticsLoaded &, const WidgetAnalyticsLoaded &) = default;
};

using WidgetAnalyticsState = std::variant<WidgetAnalyticsInitial, WidgetAnalyticsLoaded>;

} // namespace nuvaro
