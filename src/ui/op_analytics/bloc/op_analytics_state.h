#pragma once

#include "data/op_analytics_model.h"

#include <optional>
#include <variant>

namespace nuvaro {

struct OpAnalyticsInitial {};
struct OpAnalyticsLoaded {
    std::optional<OpAnalyticsModel> record;
    bool busy = false;
    bool failed = false; // the last request got no figures; the screen offers to ask again

    friend bool operator==(const OpAnalyticsLoaded &, const OpAnalyticsLoaded &) = default;
};

using OpAnalyticsState = std::variant<OpAnalyticsInitial, OpAnalyticsLoaded>;

} // namespace nuvaro
