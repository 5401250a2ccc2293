#include "ui/utils/row_menu.h"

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

} // namespace nuvaro
