/*
 * Paints a checkable card with a picture on top and a name below. The checked state decides the
 * fill, the outline width and the weight and colour of the name, while focus alone just recolours
 * the outline. Until a picture is set, a plain block holds its place, so the layout does not move
 * when one arrives.
 */
#include "ui/widget_info/tab_mode_card.h"

#include "ui/utils/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvaro {
namespace {

constexpr int kPictureHeight = 110;
constexpr int kPadding = 10;
constexpr int kRadius = 12;

} // namespace

TabModeCard::TabModeCard(const QString &value, const QString &name, bool dark, QWidget *parent)
    : QAbstractButton(parent)
    , m_value(value)
    , m_dark(dark) {
    setText(name);
    setAccessibleName(name);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TabModeCard::setPicture(const QPixmap &picture) {
    m_picture = picture;
    update();
}

QSize TabModeCard::sizeHint() const {
    // The three paddings lie above the picture, between picture and name, and below the name. A
    // font 16 high gives 110 + 30 + 16 = 156.
    return {180, kPictureHeight + 3 * kPadding + fontMetrics().height()};
}

void TabModeCard::paintEvent(QPaintEvent *) {
    const Theme theme = Theme::forMode(m_dark);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(isChecked() || hasFocus() ? theme.primary() : theme.border(), isChecked() ? 2 : 1));
    painter.setBrush(isChecked() ? theme.hover() : theme.input());
    painter.drawRoundedRect(card, kRadius, kRadius);
    const QRect pictureArea(kPadding, kPadding, width() - 2 * kPadding, kPictureHeight);
    if (!m_picture.isNull()) {
        // The whole picture stays in view, so it may be narrower or lower than its area and is
        // centred below.
        const QPixmap fitted =
            m_picture.scaled(pictureArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QRect at(QPoint(pictureArea.center().x() - fitted.width() / 2,
                              pictureArea.center().y() - fitted.height() / 2),
                       fitted.size());
        painter.drawPixmap(at, fitted);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.bar());
        painter.drawRoundedRect(pictureArea, 8, 8);
    }
    QFont font = this->font();
    font.setBold(isChecked());
    painter.setFont(font);
    painter.setPen(isChecked() ? theme.primary() : theme.text());
    // `QRect::bottom()` is top + height - 1, here 119, so the name starts at 129. A card 156 high
    // leaves it 17 pixels.
    const QRect nameArea(kPadding, pictureArea.bottom() + kPadding, width() - 2 * kPadding,
                         height() - pictureArea.bottom() - 2 * kPadding);
    painter.drawText(nameArea, Qt::AlignCenter,
                     QFontMetrics(font).elidedText(text(), Qt::ElideRight, nameArea.width()));
}

} // namespace nuvaro
