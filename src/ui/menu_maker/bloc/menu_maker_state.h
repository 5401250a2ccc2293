#pragma once

#include "data/di.h"
#include "data/menu_chat.h"

#include <variant>

namespace nuvaro {

struct MenuMakerInitial {};
struct MenuMakerItemLoaded {
    QList<MenuChat> data;
    QList<MenuChat> path; // from the top of the tree to the open item
    bool changed = false; // something is not stored yet
    bool itemOpen = false;
    QList<Di> dis;
    bool saving = false;
    bool storeFailed = false; // the last Save was not taken; the changes are kept
    // A Save was held back because this button's link is not one a visitor may be sent to; its title.
    QString invalidLink;

    friend bool operator==(const MenuMakerItemLoaded &, const MenuMakerItemLoaded &) = default;
};

// The menu could not be read: nothing is offered for change until a read succeeds.
struct MenuMakerLoadFailed {};

using MenuMakerState = std::variant<MenuMakerInitial, MenuMakerItemLoaded, MenuMakerLoadFailed>;

} // namespace nuvaro
