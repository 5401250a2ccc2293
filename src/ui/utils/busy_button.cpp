#include "ui/utils/busy_button.h"

#include <QPainter>

namespace nuvaro {

BusyButton::BusyButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , m_text(text) {
    setAccessibleName(text); // said while it spins too, when it shows no text
    setProperty("role", QStringLiteral("filled"));
    setMinimumHeight(44);
    setCursor(Qt::PointingHandCursor);
    m_spin.setInterval(16);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 8) % 360;
        update();
    });
    connect(this, &QPushButton::clicked, this, [this] {
        if (!m_busy) Q_EMIT pressedWhenIdle();
    });
}

void BusyButton::setBusy(bool busy) {
    // A repeated call with the same state changes nothing.
    if (m_busy == busy) return;
    m_busy = busy;
    setText(busy ? QString() : m_text);
    setCursor(busy ? Qt::BusyCursor : Qt::PointingHandCursor);
    if (busy)
        m_spin.start();
    else
        m_spin.stop();
    update();
}

void BusyButton::setLabel(const QString &text) {
    m_text = text;
    setAccessibleName(text);
    if (!m_busy) setText(text);
}

void BusyButton::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event);
    if (!m_busy) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the minimum height of 44, a wider button gets an arc 24 across, centred in it.
    const int size = qMin(height(), width()) - 20;
    const QRectF arc((width() - size) / 2.0, (height() - size) / 2.0, size, size);
    painter.setPen(QPen(palette().color(QPalette::HighlightedText), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(arc, -m_angle * 16, 270 * 16);
}

} // namespace nuvaro
