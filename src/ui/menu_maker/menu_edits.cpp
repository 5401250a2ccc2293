/*
 * Edits a menu held as one flat list, where the tree exists only as codes: an item that shows a
 * menu keeps its children's codes joined with '-' in the value of its first job. The edits work on
 * copies and hand back the result, except remove, which changes the caller's list in place.
 * Removal collects what lies below an item, decides what may go, and then strips the dead codes
 * from the menus that stay.
 */
#include "ui/menu_maker/menu_edits.h"

#include "core/link_text.h"
#include "core/random_code.h"

#include <QUrl>

#include <algorithm>

namespace nuvaro::menu_edits {
namespace {

// A count of 2 gives "name(3)": the new item is counted in.
QString numbered(const QString &name, qsizetype count) {
    return name + u'(' + QString::number(count + 1) + u')';
}

// Whether any item outside `leaving` lists `code` in its menu.
bool listedElsewhere(const QList<MenuChat> &items, const QString &code, const QSet<QString> &leaving) {
    for (const MenuChat &item : items) {
        if (!leaving.contains(item.code) && item.childCodes().contains(code)) return true;
    }
    return false;
}

// The codes below `code`, however deep, each once.
QSet<QString> below(const QList<MenuChat> &items, const QString &code) {
    QSet<QString> found;
    // A code is marked as found before it waits, so an item reached by two ways is walked once and
    // a menu that leads back to itself still comes to an end.
    QStringList waiting{code};
    while (!waiting.isEmpty()) {
        const QString next = waiting.takeFirst();
        for (const MenuChat &item : items) {
            if (item.code != next) continue;
            for (const QString &child : item.childCodes()) {
                if (child != code && !found.contains(child)) {
                    found.insert(child);
                    waiting.append(child);
                }
            }
        }
    }
    return found;
}

void unlist(QList<MenuChat> &items, const QString &code) {
    for (MenuChat &item : items) {
        // Other commands keep something else in the value, such as a link, which must not be
        // rewritten as a list of codes.
        if (!item.showsMenu()) continue;
        QStringList children = item.childCodes();
        if (children.removeOne(code)) item.jobs.first().v = children.join(u'-');
    }
}

// The row goes first because equal conditions can stand twice: with the same one at rows 0 and 2,
// a change to row 2 must not land on row 0. Gives -1 when the item no longer holds it.
qsizetype conditionAt(const MenuChat &item, qsizetype row, const Condition &was) {
    if (row >= 0 && row < item.conditions.size() && item.conditions.at(row) == was) return row;
    return item.conditions.indexOf(was);
}

} // namespace

MenuChat withConditionChanged(MenuChat item, qsizetype row, const Condition &was, const Condition &now) {
    const qsizetype at = conditionAt(item, row, was);
    if (at >= 0) item.conditions[at] = now;
    return item;
}

MenuChat withoutCondition(MenuChat item, qsizetype row, const Condition &was) {
    const qsizetype at = conditionAt(item, row, was);
    if (at >= 0) item.conditions.removeAt(at);
    return item;
}

MenuChat newGroup(const QList<MenuChat> &items, const QString &name, const QString &question) {
    MenuChat group;
    group.code = generateCode(10);
    group.title = numbered(name, std::count_if(items.cbegin(), items.cend(),
                                               [](const MenuChat &item) { return item.itsGroup; }));
    group.message = question;
    group.itsGroup = true;
    return group;
}

std::pair<MenuChat, MenuChat> newButton(const MenuChat &parent, const QString &name) {
    QStringList children = parent.childCodes();
    MenuChat button;
    button.code = generateCode(10);
    button.title = numbered(name, children.size());
    children.append(button.code);
    // Blank codes are dropped so that the join leaves no empty part between two '-' signs.
    children.removeIf([](const QString &child) { return child.trimmed().isEmpty(); });
    MenuChat changed = parent;
    if (!changed.jobs.isEmpty()) changed.jobs.first().v = children.join(u'-');
    return {changed, button};
}

MenuChat withCommand(MenuChat item, const Condition &command) {
    Condition fresh = command;
    fresh.v.clear();
    item.jobs = {fresh};
    return item;
}

QList<MenuChat> replaced(QList<MenuChat> items, const MenuChat &item) {
    for (MenuChat &held : items) {
        if (held.code == item.code) held = item;
    }
    return items;
}

// The pointer leads into the caller's list, so it holds only while that list lives unchanged.
const MenuChat *firstInvalidLink(const QList<MenuChat> &items) {
    const auto refused = std::find_if(items.cbegin(), items.cend(), [](const MenuChat &item) {
        return item.command() == QLatin1String("openLink") && !isWebLink(item.jobs.first().v);
    });
    return refused == items.cend() ? nullptr : &*refused;
}

QSet<QString> remove(QList<MenuChat> &items, const QString &code) {
    const QSet<QString> descendants = below(items, code);
    // Say A lists B and C, B lists D, and E lists C too. Removing A frees B, then D once B is
    // leaving, while C stays because E still lists it.
    QSet<QString> leaving{code};
    // An item goes once everything that lists it is going too; each pass may free the next level.
    for (bool more = true; more;) {
        more = false;
        for (const QString &child : descendants) {
            if (leaving.contains(child)) continue;
            const bool group = std::any_of(items.cbegin(), items.cend(), [&child](const MenuChat &item) {
                return item.code == child && item.itsGroup;
            });
            if (group || listedElsewhere(items, child, leaving)) continue;
            leaving.insert(child);
            more = true;
        }
    }
    items.removeIf([&leaving](const MenuChat &item) { return leaving.contains(item.code); });
    for (const QString &gone : leaving)
        unlist(items, gone);
    return leaving;
}

} // namespace nuvaro::menu_edits
