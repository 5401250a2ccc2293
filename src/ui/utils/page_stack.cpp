/*
 * Keeps pages in index order, the last index being the top, and reports the new depth after a push
 * or a pop.
 */
#include "ui/utils/page_stack.h"

namespace nuvaro {

PageStack::PageStack(QWidget *first, QWidget *parent)
    : QStackedWidget(parent) {
    if (first)
        push(first);
}

void PageStack::push(QWidget *page) {
    addWidget(page);
    setCurrentWidget(page);
    Q_EMIT depthChanged(count());
}

bool PageStack::pop() {
    if (count() <= 1)
        return false;
    QWidget *page = widget(count() - 1);
    removeWidget(page);
    // Deletion waits for the event loop, so a page's own button can pop it.
    page->deleteLater();
    setCurrentIndex(count() - 1);
    Q_EMIT depthChanged(count());
    return true;
}

void PageStack::popToFirst() {
    while (pop()) {
    }
}

} // namespace nuvaro
