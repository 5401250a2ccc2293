#pragma once

#include "data/help_cat.h"

#include <optional>
#include <variant>

namespace nuvaro {

struct HelpCenterSettingsEventLoad {};
// The whole new category list; `reopen` names the category whose articles show again once it is stored.
struct HelpCenterSettingsCatChanged {
    QList<HelpCat> categories;
    std::optional<QString> reopen;
};

using HelpCenterSettingsEvent = std::variant<HelpCenterSettingsEventLoad, HelpCenterSettingsCatChanged>;

} // namespace nuvaro
