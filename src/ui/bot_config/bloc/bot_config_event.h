#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct BotConfigEventGetData {};
// `temp`: the slider's position, 0 to 10; it is stored cut to a whole number.
struct BotConfigEventSetData {
    double temp = 9;
    int mrph = 6;
    bool btact = false;
    bool btactWO = false;
    QString prompt;
};

using BotConfigEvent = std::variant<BotConfigEventGetData, BotConfigEventSetData>;

} // namespace nuvaro
