#pragma once

#include "data/json.h"

namespace nuvaro {

// One page view of a visitor.
struct Visit {
    QString page;
    QString time;

    static Visit fromJson(const Json &object);

    friend bool operator==(const Visit &, const Visit &) = default;
};

} // namespace nuvaro
