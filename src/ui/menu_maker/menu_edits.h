#pragma once

#include "data/menu_chat.h"

#include <QSet>

namespace nuvaro {

// The changes the menu maker makes to a widget's flat menu list, apart from the screen that asks for them.
namespace menu_edits {

// A new group named "<name>(n)" where n counts the groups with it; it asks `question`.
MenuChat newGroup(const QList<MenuChat> &items, const QString &name, const QString &question);
// A new button under `parent` (whose command shows a menu), named "<name>(n)" where n counts the parent's
// children with it, and the parent with the button's code added to its command.
std::pair<MenuChat, MenuChat> newButton(const MenuChat &parent, const QString &name);
// The item with its command replaced by a fresh copy of `command`.
MenuChat withCommand(MenuChat item, const Condition &command);
// Every item with `item`'s code replaced by it.
QList<MenuChat> replaced(QList<MenuChat> items, const MenuChat &item);

// The item with its condition `was`, shown at `row`, replaced by `now` or taken out. The row is trusted only
// while it still holds `was`; otherwise the first condition equal to it is meant. Nothing changes when the
// item no longer holds it.
MenuChat withConditionChanged(MenuChat item, qsizetype row, const Condition &was, const Condition &now);
MenuChat withoutCondition(MenuChat item, qsizetype row, const Condition &was);

// The first item whose command opens a link that is not an http or https address (an empty one
// included); none when every link may be given to visitors.
const MenuChat *firstInvalidLink(const QList<MenuChat> &items);

// Takes out the item, its code from every menu that lists it, and the items below it that nothing else
// lists any more (a group stays: the top of the tree lists it). Returns the codes taken out.
QSet<QString> remove(QList<MenuChat> &items, const QString &code);

} // namespace menu_edits
} // namespace nuvaro
