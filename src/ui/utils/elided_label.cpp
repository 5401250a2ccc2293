/*
 * Paints a label's text on one line, shortened with an ellipsis to fit the current width, while
 * text() keeps the full string.
 */
#include "ui/utils/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace nuvaro {

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The minimum is just the ellipsis and a little room, so a layout may shrink the label below its
// text.
QSize ElidedLabel::minimumSizeHint() const { return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + 4, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // The style draws the text, so the palette, disabled look and mirrored alignment still apply.
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::AlignVCenter,
                          palette(), isEnabled(), shown, foregroundRole());
}

} // namespace nuvaro
