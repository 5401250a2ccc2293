/*
 * Paints a rainbow bar with a round mark and turns mouse positions and arrow keys into a hue from
 * 0 to 359. User input runs through pick, which stores the clamped hue and then emits it; setHue
 * on its own is the silent way in for code. Painting and mouse handling use the same inset of half
 * the height, so the mark sits under the pointer.
 */
#include "ui/utils/color_picker/hue_strip.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nuvaro {
namespace {

constexpr int kBarHeight = 12;

} // namespace

HueStrip::HueStrip(QWidget *parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setLayoutDirection(Qt::LeftToRight);
    setFixedHeight(sizeHint().height());
}

void HueStrip::setHue(int hue) {
    m_hue = std::clamp(hue, 0, 359);
    update();
}

void HueStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int inset = height() / 2;
    const QRectF bar(inset, (height() - kBarHeight) / 2.0, width() - 2 * inset, kBarHeight);
    QLinearGradient rainbow(bar.topLeft(), bar.topRight());
    // Seven stops 60 degrees apart; the last is held at 359 because fromHsv does not take 360 as a
    // distinct end.
    for (int step = 0; step <= 6; ++step)
        rainbow.setColorAt(step / 6.0, QColor::fromHsv(std::min(step * 60, 359), 255, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rainbow);
    painter.drawRoundedRect(bar, kBarHeight / 2.0, kBarHeight / 2.0);
    // At 300 by 22 the inset is 11 and the bar 278 wide, so hue 180 puts the mark near x 150.
    const QPointF mark(bar.left() + bar.width() * m_hue / 359.0, height() / 2.0);
    painter.setPen(QPen(hasFocus() ? QColor(0, 0, 0, 160) : QColor(0, 0, 0, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(mark, inset - 1.5, inset - 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(m_hue, 255, 255));
    painter.drawEllipse(mark, inset - 5.0, inset - 5.0);
}

void HueStrip::mousePressEvent(QMouseEvent *event) {
    // A press is handled as a move, since buttons() already includes the button just pressed.
    if (event->button() == Qt::LeftButton) mouseMoveEvent(event);
}

void HueStrip::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const int inset = height() / 2;
    // The inverse of the mark's position: x 150 gives 139 / 278, or 0.5, and hue 180. Points
    // beyond the bar are clamped to its ends, and the divisor is at least 1 for very narrow
    // widgets.
    const double share = (event->position().x() - inset) / std::max(1, width() - 2 * inset);
    pick(int(std::lround(std::clamp(share, 0.0, 1.0) * 359)));
}

void HueStrip::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Left)
        pick(m_hue - 1);
    else if (event->key() == Qt::Key_Right)
        pick(m_hue + 1);
    else
        QWidget::keyPressEvent(event);
}

void HueStrip::pick(int hue) {
    // Clamping means the arrows stop at 0 and 359 and do not wrap round; the signal carries the
    // clamped hue.
    setHue(hue);
    Q_EMIT picked(m_hue);
}

} // namespace nuvaro
