#pragma once

#include <functional>

class QAbstractItemView;
class QString;
class QMenu;
class QModelIndex;

namespace nuvaro {

// Opens a row's menu under the row, from its start edge inwards: a menu only grows rightwards from the
// point it is given, so in right-to-left text it starts a menu's width in from the row's right edge.
void popupUnderRow(QMenu *menu, QAbstractItemView *view, const QModelIndex &index);

// A row's usual menu, under the row: "Edit" with a pen, and "Delete" in red. It goes when closed.
void popupEditDeleteMenu(QAbstractItemView *view, const QModelIndex &index, const QString &editText,
                         const QString &deleteText, bool dark, std::function<void()> edit,
                         std::function<void()> remove);

} // namespace nuvaro
