#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct BotConfigInitial {};
// What the service holds for the widget's bot, and the store that may be running on top of it.
struct BotConfigLoaded {
    QString prompt;
    int temp = 9;
    bool btact = false;
    bool btactWO = false;
    int mrph = 6;
    bool saving = false;
    bool storeFailed = false; // the last store was not taken; the values above are still the service's

    friend bool operator==(const BotConfigLoaded &, const BotConfigLoaded &) = default;
};
// The widget could not be fetched; the screen offers to try again.
struct BotConfigLoadFailed {};

using BotConfigState = std::variant<BotConfigInitial, BotConfigLoaded, BotConfigLoadFailed>;

} // namespace nuvaro
