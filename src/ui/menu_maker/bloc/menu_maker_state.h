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

    friend bool operator==(const MenuMakerItemLoaded &, const MenuMakerItemLoaded &) = default;
};

using MenuMakerState = std::variant<MenuMakerInitial, MenuMakerItemLoaded>;

} // namespace nuvaro
