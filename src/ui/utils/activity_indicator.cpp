/*
 * Draws a faint ring with an arc turning over it. A timer advances the angle and asks for a
 * repaint; the show and hide events start and stop it, and the angle is kept in between.
 */
#include "ui/utils/activity_indicator.h"

#include "ui/utils/theme.h"

#include <QPainter>

namespace nuvaro {

ActivityIndicator::ActivityIndicator(int size, QWidget *parent)
    : QWidget(parent)
    , m_size(size) {
    setFixedSize(size, size);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // 6 degrees every 16 ms makes a full turn in 60 ticks, a little under a second.
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

void ActivityIndicator::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_timer.start();
}

void ActivityIndicator::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    m_timer.stop();
}

void ActivityIndicator::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A size of 36 gives a pen of 3.6; sizes below 30 keep the minimum of 3.
    const qreal pen = std::max(3.0, m_size / 10.0);
    const QRectF arc = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlpha(40);
    painter.setPen(QPen(track, pen));
    painter.drawEllipse(arc);
    painter.setPen(QPen(QColor::fromRgba(0xFF007AFF), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise; the minus sign makes the arc turn
    // clockwise.
    painter.drawArc(arc, -m_angle * 16, 100 * 16);
}

} // namespace nuvaro
