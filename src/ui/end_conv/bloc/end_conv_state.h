#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct EndConvInitial {};
// What the service holds for the widget, and the store that may be running on top of it.
struct EndConvLoaded {
    bool eoc = false;
    QString eocText;
    QString lang; // the site widget's language, which the closing message is written in
    bool saving = false;
    bool storeFailed = false; // the last store was not taken; the values above are still the service's

    friend bool operator==(const EndConvLoaded &, const EndConvLoaded &) = default;
};
// The widget could not be fetched; the screen offers to try again.
struct EndConvLoadFailed {};

using EndConvState = std::variant<EndConvInitial, EndConvLoaded, EndConvLoadFailed>;

} // namespace nuvaro
