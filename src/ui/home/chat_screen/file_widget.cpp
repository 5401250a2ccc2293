/*
 * Measures and paints a file message, choosing between picture and card by the same address check
 * in both, so the space reserved fits what is drawn. The ChatLook is held by reference and must
 * outlive the widget; it supplies the bubble width, colours, texts and picture cache. Both size()
 * and paint() ask that cache for the pixmap. While it has none, a placeholder stands in, and the
 * measured height can change once the picture is there.
 */
#include "ui/home/chat_screen/file_widget.h"

#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "ui/home/chat_screen/chat_look.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nuvaro {

FileWidget::FileWidget(const ChatLook &look)
    : m_look(look) {}

QUrl FileWidget::pictureAddress(const FileMessage &file) const {
    return trustedMediaAddress(file.url, m_look.serviceBase, m_look.fileHost);
}

// isPicture() goes by the name's extension alone, so a picture whose address is refused still
// needs the second test and is drawn as a card.
bool FileWidget::drawnBare(const FileMessage &file) const {
    return file.isPicture() && pictureAddress(file).isValid();
}

QSize FileWidget::size(const FileMessage &file) const {
    const int widest = m_look.maxBubble;
    if (file.isPicture()) {
        const int width = std::max(120, widest - 100);
        const QUrl address = pictureAddress(file);
        const QPixmap picture =
            address.isValid() && m_look.pictures ? m_look.pictures->picture(address) : QPixmap();
        // No pixmap yet: 160 leaves room for the placeholder, 48 for the card that replaces a
        // refused picture. The width test also guards the division below.
        if (picture.isNull() || picture.width() == 0) return {width, address.isValid() ? 160 : 48};
        // Height follows the picture's proportions up to 1.2 times the width. With maxBubble 400
        // the width is 300: a 600x400 picture gets 200, a 600x900 one would need 450 and is held
        // to 360.
        return {width, std::min(int(width * 1.2), picture.height() * width / picture.width())};
    }
    const int name = widest > 300 ? 200 : std::max(60, widest - 150);
    return {40 + 10 + name, 44};
}

void FileWidget::paint(QPainter *painter, const QRect &rect, const FileMessage &file,
                       bool onVisitorBubble) const {
    const QUrl address = file.isPicture() ? pictureAddress(file) : QUrl();
    if (address.isValid())
        paintPicture(painter, rect, address);
    else
        paintCard(painter, rect, file, onVisitorBubble);
}

void FileWidget::paintPicture(QPainter *painter, const QRect &rect, const QUrl &address) const {
    const Theme theme = Theme::forMode(m_look.dark);
    const QPixmap picture = m_look.pictures ? m_look.pictures->picture(address) : QPixmap();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect), 10, 10);
    painter->save();
    // Intersecting keeps a clip already set on the painter; restore() then takes the rounded one
    // off again.
    painter->setClipPath(clip, Qt::IntersectClip);
    if (picture.isNull()) {
        painter->fillRect(rect, theme.hover());
        paintMaterialIcon(painter, rect, QStringLiteral("image"), theme.mutedText(), 40);
    } else {
        painter->drawPixmap(rect, picture);
    }
    painter->restore();
}

void FileWidget::paintCard(QPainter *painter, const QRect &rect, const FileMessage &file,
                           bool onVisitorBubble) const {
    const Theme theme = Theme::forMode(m_look.dark);
    const QColor ink = onVisitorBubble ? QColor(Qt::white) : theme.text();
    const QRect circle(rect.left(), rect.top() + 2, 40, 40);
    painter->setPen(Qt::NoPen);
    painter->setBrush(onVisitorBubble ? QColor(255, 255, 255, 60) : theme.primary());
    painter->drawEllipse(circle);
    paintMaterialIcon(painter, circle, QStringLiteral("insert_drive_file"), Qt::white, 22);
    // The icon leaves the painter on its own face: the card's lines start from the text face.
    QFont bold(AppFonts::textFamily());
    bold.setPixelSize(13);
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(ink);
    // Mirrors the 40 + 10 + name of size(): in a card 250 wide, right() is left + 249 and the
    // circle ends at left + 39, which leaves 200 for the name.
    const QRect name(circle.right() + 10, rect.top(), rect.right() - circle.right() - 10, 22);
    painter->drawText(name, Qt::AlignVCenter | Qt::AlignLeading,
                      QFontMetrics(bold).elidedText(file.name, Qt::ElideMiddle, name.width()));
    QFont plain = bold;
    plain.setBold(false);
    plain.setPixelSize(11);
    painter->setFont(plain);
    const QString extension = file.extension().toUpper();
    const QString kind = m_look.texts ? m_look.texts->chatFileKind().arg(extension) : extension;
    const QString details = kind + QStringLiteral("  ") + getFileSizeString(file.size).toUpper();
    painter->drawText(QRect(name.left(), name.bottom() + 1, name.width(), 20),
                      Qt::AlignVCenter | Qt::AlignLeading, details);
}

} // namespace nuvaro
