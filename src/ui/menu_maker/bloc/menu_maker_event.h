#pragma once

#include "data/menu_chat.h"

#include <variant>

namespace nuvaro {

struct MenuMakerEventLoadAll {};
struct MenuMakerEventSaveAll {};
// Adds the group and opens it.
struct MenuMakerNewGroup {
    MenuChat item;
};
// Adds the button; the parent comes with the button's code in its menu.
struct MenuMakerNewItem {
    MenuChat parent;
    MenuChat item;
};
struct MenuMakerEventChangeItem {
    MenuChat item;
};
// Opens the item with the code: back along the path when it is on it, further in otherwise.
struct MenuMakerEventChangePosition {
    QString code;
};
struct MenuMakerEventDeleteItem {
    QString code;
};

using MenuMakerEvent =
    std::variant<MenuMakerEventLoadAll, MenuMakerEventSaveAll, MenuMakerNewGroup, MenuMakerNewItem,
                 MenuMakerEventChangeItem, MenuMakerEventChangePosition, MenuMakerEventDeleteItem>;

} // namespace nuvaro
