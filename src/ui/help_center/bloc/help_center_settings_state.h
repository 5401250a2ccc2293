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
    // The last change was stored, but not the widget's featured articles that follow it; the widget's are
    // what the service holds.
    bool featuredStoreFailed = false;

    friend bool operator==(const HelpCenterSettingsLoaded &, const HelpCenterSettingsLoaded &) = default;
};

// The help center could not be read: nothing is offered for change until a read succeeds.
struct HelpCenterSettingsLoadFailed {};

using HelpCenterSettingsState =
    std::variant<HelpCenterSettingsInitial, HelpCenterSettingsLoaded, HelpCenterSettingsLoadFailed>;

} // namespace nuvaro
