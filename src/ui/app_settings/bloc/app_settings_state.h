#pragma once

#include "data/operator_settings.h"

#include <variant>

namespace nuvaro {

struct AppSettingsInitial {};
struct AppSettingsLoadAll {
    OperatorSettings settings;
    bool saved = true; // what is shown is what the service holds
    bool saving = false;
    bool saveFailed = false;

    friend bool operator==(const AppSettingsLoadAll &, const AppSettingsLoadAll &) = default;
};

using AppSettingsState = std::variant<AppSettingsInitial, AppSettingsLoadAll>;

} // namespace nuvaro
