/*
 * The two requests of the rating screen: load, or store both values together.
 */
#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct RatingLoadRequest {};
struct RatingSet {
    bool flag = false;
    QString message;
};

using RatingEvent = std::variant<RatingLoadRequest, RatingSet>;

} // namespace nuvaro
