#pragma once

#include <QList>

namespace nuvaro {

// The item at `from` taken out and put in at the drop position `dropAt` (0 … size, counted before it is
// taken out): dropped below itself it lands one place higher, as the rows between close up. A position
// past either end puts it last.
template <class T>
QList<T> movedInList(QList<T> items, int from, int dropAt) {
    if (from < 0 || from >= items.size()) return items;
    T moving = items.takeAt(from);
    const int to = dropAt > from ? dropAt - 1 : dropAt;
    if (to < 0 || to > items.size())
        items.append(std::move(moving));
    else
        items.insert(to, std::move(moving));
    return items;
}

} // namespace nuvaro
