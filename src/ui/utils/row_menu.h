#pragma once

class QAbstractItemView;
class QMenu;
class QModelIndex;

namespace nuvaro {

// Opens a row's menu under the row, from its start edge inwards: a menu only grows rightwards from the
// point it is given, so in right-to-left text it starts a menu's width in from the row's right edge.
void popupUnderRow(QMenu *menu, QAbstractItemView *view, const QModelIndex &index);

} // namespace nuvaro
