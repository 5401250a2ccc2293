/*
 * Builds row menus and places them at the row's bottom edge, in the viewport's coordinates first
 * and then on the screen.
 */
#include "ui/utils/row_menu.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QAbstractItemView>
#include <QMenu>

namespace nuvaro {

void popupUnderRow(QMenu *menu, QAbstractItemView *view, const QModelIndex &index) {
    const QRect rect = view->visualRect(index);
    const QPoint at = view->layoutDirection() == Qt::RightToLeft
                          ? QPoint(rect.right() + 1 - menu->sizeHint().width(), rect.bottom())
                          : rect.bottomLeft();
    menu->popup(view->viewport()->mapToGlobal(at));
}

void popupEditDeleteMenu(QAbstractItemView *view, const QModelIndex &index, const QString &editText,
                         const QString &deleteText, bool dark, std::function<void()> edit,
                         std::function<void()> remove) {
    const Theme theme = Theme::forMode(dark);
    // popup() returns while the menu is still open, so it lives on the heap and deletes itself on
    // closing.
    auto *menu = new QMenu(view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu->addAction(materialIcon(QStringLiteral("edit"), theme.text()), editText),
                     &QAction::triggered, view, std::move(edit));
    QObject::connect(
        menu->addAction(materialIcon(QStringLiteral("delete_outline"), theme.danger()), deleteText),
        &QAction::triggered, view, std::move(remove));
    popupUnderRow(menu, view, index);
}

} // namespace nuvaro
