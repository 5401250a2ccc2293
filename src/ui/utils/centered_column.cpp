/*
 * Wraps content in a holder whose row gives it the width up to its cap, and can put that holder in
 * a scroll area.
 */
#include "ui/utils/centered_column.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QWidget>

namespace nuvaro {

QWidget *centeredColumn(QWidget *content, int maxWidth, QWidget *parent) {
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(16, 0, 16, 0);
    row->addStretch(0);
    content->setParent(holder);
    content->setMaximumWidth(maxWidth);
    // The content alone has a stretch factor, so it grows first; past maxWidth the two side
    // spacers share what is left.
    row->addWidget(content, 1);
    row->addStretch(0);
    return holder;
}

QScrollArea *scrollingColumn(QWidget *content, int maxWidth, QWidget *parent) {
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(centeredColumn(content, maxWidth, scroll));
    scroll->widget()->setObjectName(QStringLiteral("page"));
    return scroll;
}

} // namespace nuvaro
