#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct RatingInitial {};
// What the service holds for the widget, and the store that may be running on top of it.
struct RatingLoaded {
    bool rating = false;
    QString ratingmessage;
    bool saving = false;
    bool storeFailed = false; // the last store was not taken; the values above are still the service's

    friend bool operator==(const RatingLoaded &, const RatingLoaded &) = default;
};
// The widget could not be fetched; the screen offers to try again.
struct RatingLoadFailed {};

using RatingState = std::variant<RatingInitial, RatingLoaded, RatingLoadFailed>;

} // namespace nuvaro
