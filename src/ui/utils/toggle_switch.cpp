/*
 * Paints a checkable button as a rounded track with a round white knob. Checked state, enabled
 * state and focus come from QAbstractButton and the colours from the widget's palette, so each
 * paint reads them afresh and the class stores nothing but its scale.
 */
#include "ui/utils/toggle_switch.h"

#include <QPainter>

namespace nuvaro {

ToggleSwitch::ToggleSwitch(QWidget *parent, qreal scale)
    : QAbstractButton(parent)
    , m_scale(scale) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The Fixed size policy makes this the real size in a layout: 52 by 32 at scale 1, 36 by 22 at
// 0.7.
QSize ToggleSwitch::sizeHint() const { return {qRound(52 * m_scale), qRound(32 * m_scale)}; }

void ToggleSwitch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side so the focus outline is not clipped.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    const QColor on = palette().color(QPalette::Highlight);
    const QColor off = palette().color(QPalette::PlaceholderText);
    QColor fill = isChecked() ? on : off;
    if (!isEnabled())
        fill.setAlpha(90);
    painter.setPen(hasFocus() ? QPen(palette().color(QPalette::Text), 1.5) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    // At scale 1 the track runs from 1 to 51 and is 30 high, so the knob is 24 wide with a gap of
    // 3 around it: its left edge is at 4 on the left end and at 24 on the right.
    const qreal knob = track.height() - 6;
    // The knob sits at the "on" end: the right in left-to-right layouts, the left in right-to-left ones.
    const bool atRight = isChecked() != (layoutDirection() == Qt::RightToLeft);
    const qreal x = atRight ? track.right() - 3 - knob : track.left() + 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
}

} // namespace nuvaro
