#pragma once

#include "data/condition.h"

namespace nuvaro {

// An item of a widget's chat menu: a group (a question set at the top) or a button under a question. The
// tree is stored flat; an item's children are the items whose codes its "showMenu" command lists.
struct MenuChat {
    QString code;
    QString title;
    bool itsGroup = false;
    QString message;
    QList<Condition> jobs; // the command; only the first counts
    QList<Condition> conditions;

    static inline const QString kShowMenu = QStringLiteral("showMenu");
    static inline const QString kRootCode = QStringLiteral("main");

    static MenuChat fromJson(const Json &object);
    Json toJson() const;
    // The top of the tree, never stored.
    static MenuChat root();

    // The first command's code; empty without a command.
    QString command() const { return jobs.isEmpty() ? QString() : jobs.first().c; }
    bool showsMenu() const { return command() == kShowMenu; }
    // The children's codes when the command shows a menu: its value split at "-", empty parts dropped.
    QStringList childCodes() const;

    // The five commands in the order they are offered, with the texts of the language.
    static QList<Condition> commandCatalogue(bool persian);

    static Json listToJson(const QList<MenuChat> &items);

    friend bool operator==(const MenuChat &, const MenuChat &) = default;
};

// A command value's codes: split at "-", empty parts dropped.
QStringList splitCodes(const QString &value);

} // namespace nuvaro
