#pragma once

#include "data/help_cat.h"

#include <optional>
#include <variant>

namespace nuvaro {

struct HelpCenterSettingsInitial {};
struct HelpCenterSettingsLoaded {
    QList<HelpCat> categories;
    std::optional<QString> reopen; // the category whose articles open again
    bool saving = false;
    bool storeFailed = false; // the last change was not stored; the list was read again from the service

    friend bool operator==(const HelpCenterSettingsLoaded &, const HelpCenterSettingsLoaded &) = default;
};

using HelpCenterSettingsState = std::variant<HelpCenterSettingsInitial, HelpCenterSettingsLoaded>;

} // namespace nuvaro
