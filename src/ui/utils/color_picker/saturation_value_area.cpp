/*
 * Paints the saturation and value plane of one hue and lets the mouse or arrow keys move a mark
 * over it. Both kinds of input end in pick, which stores clamped values through setSaturationValue
 * and then emits what was stored. The hue is set from outside and affects the painting alone;
 * changing it leaves the mark where it is.
 */
#include "ui/utils/color_picker/saturation_value_area.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nuvaro {
namespace {

constexpr double kStep = 0.01;
constexpr int kRadius = 8;

} // namespace

SaturationValueArea::SaturationValueArea(QWidget *parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    // Saturation grows to the right in either language: the picker is a picture, not text.
    setLayoutDirection(Qt::LeftToRight);
}

void SaturationValueArea::setHue(int hue) {
    m_hue = std::clamp(hue, 0, 359);
    update();
}

void SaturationValueArea::setSaturationValue(double saturation, double value) {
    m_saturation = std::clamp(saturation, 0.0, 1.0);
    m_value = std::clamp(value, 0.0, 1.0);
    update();
}

void SaturationValueArea::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath rounded;
    rounded.addRoundedRect(area, 8, 8);
    painter.setClipPath(rounded);
    // Three layers make the plane: the pure hue, white fading out to the right for saturation,
    // then black growing downwards for value. Black goes on last so that the bottom edge is black
    // at any saturation.
    painter.fillRect(area, QColor::fromHsv(m_hue, 255, 255));
    QLinearGradient toWhite(area.topLeft(), area.topRight());
    toWhite.setColorAt(0, Qt::white);
    toWhite.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(area, toWhite);
    QLinearGradient toBlack(area.topLeft(), area.bottomLeft());
    toBlack.setColorAt(0, QColor(0, 0, 0, 0));
    toBlack.setColorAt(1, Qt::black);
    painter.fillRect(area, toBlack);
    // The mark is drawn without the clip, so the rounded corners do not cut it; beyond the
    // widget's own edge it is still cut off.
    painter.setClipping(false);
    // Value counts up from the bottom while y grows downwards, hence 1 - value. At 300 by 240,
    // saturation 0.25 and value 0.75 put the mark at 75, 60.
    const QPointF mark(area.left() + m_saturation * area.width(), area.top() + (1 - m_value) * area.height());
    painter.setPen(QPen(Qt::white, 2.5));
    painter.setBrush(QColor::fromHsvF(m_hue / 359.0, m_saturation, m_value));
    painter.drawEllipse(mark, kRadius, kRadius);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0, 0, 0, 140), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark, kRadius + 2, kRadius + 2);
    }
}

void SaturationValueArea::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) pickAt(event->position());
}

void SaturationValueArea::mouseMoveEvent(QMouseEvent *event) {
    // A drag that began inside keeps reporting positions outside the square; pick brings them back
    // to the nearest edge.
    if (event->buttons() & Qt::LeftButton) pickAt(event->position());
}

void SaturationValueArea::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Left:
        pick(m_saturation - kStep, m_value);
        break;
    case Qt::Key_Right:
        pick(m_saturation + kStep, m_value);
        break;
    case Qt::Key_Up:
        pick(m_saturation, m_value + kStep);
        break;
    case Qt::Key_Down:
        pick(m_saturation, m_value - kStep);
        break;
    // Other keys go to the base class, so that they can travel on to the parent.
    default:
        QWidget::keyPressEvent(event);
    }
}

void SaturationValueArea::pickAt(const QPointF &point) {
    // Reverses the mark's position: the point 75, 60 in a square of 300 by 240 gives 0.25 and
    // 0.75. The lower bound of 1 avoids a division by zero.
    pick(point.x() / std::max(1, width()), 1 - point.y() / std::max(1, height()));
}

void SaturationValueArea::pick(double saturation, double value) {
    setSaturationValue(saturation, value);
    // Emits the members and not the arguments, which may lie outside 0 to 1. The signal also comes
    // when a key at an edge changes nothing.
    Q_EMIT picked(m_saturation, m_value);
}

} // namespace nuvaro
