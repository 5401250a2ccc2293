/*
 * Paints a round button from a background colour, a picture or a placeholder glyph, and a busy
 * veil. The setters store a value and ask for a repaint. The busy state has no field of its own:
 * it is read back from whether the indicator child is hidden.
 */
#include "ui/widget_info/round_picture_button.h"

#include "ui/utils/activity_indicator.h"
#include "ui/utils/material_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvaro {

RoundPictureButton::RoundPictureButton(int size, QWidget *parent)
    : QAbstractButton(parent)
    , m_size(size)
    , m_background(QColor::fromRgba(0xFF448AFF))
    , m_busy(new ActivityIndicator(size / 2, this)) {
    setFixedSize(size, size);
    m_busy->move((size - m_busy->sizeHint().width()) / 2, (size - m_busy->sizeHint().height()) / 2);
    m_busy->hide();
}

void RoundPictureButton::setPicture(const QPixmap &picture) {
    m_picture = picture;
    update();
}

void RoundPictureButton::setBackground(const QColor &color) {
    m_background = color;
    update();
}

void RoundPictureButton::setPlaceholder(const QString &icon, const QColor &color) {
    m_placeholder = icon;
    m_placeholderColor = color;
    update();
}

void RoundPictureButton::setBusy(bool busy) {
    m_busy->setVisible(busy);
    update();
}

bool RoundPictureButton::isBusy() const {
    // `isHidden` reflects the explicit show or hide. `isVisible` would also be false while a
    // parent is not shown.
    return !m_busy->isHidden();
}

void RoundPictureButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.fillPath(circle, m_background);
    if (!m_picture.isNull()) {
        painter.setClipPath(circle);
        // Expanding fills the circle and cuts the excess: a 200 × 100 picture in a 90 button
        // becomes 180 × 90, drawn from x = -45.
        const QPixmap filled =
            m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap((width() - filled.width()) / 2, (height() - filled.height()) / 2, filled);
        painter.setClipping(false);
    } else if (!m_placeholder.isEmpty()) {
        paintMaterialIcon(&painter, rect(), m_placeholder, m_placeholderColor, m_size * 4 / 10);
    }
    // The veil dims the picture, and the indicator stays clear because child widgets paint after
    // their parent.
    if (isBusy()) painter.fillPath(circle, QColor(255, 255, 255, 150));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawPath(circle);
    }
}

} // namespace nuvaro
