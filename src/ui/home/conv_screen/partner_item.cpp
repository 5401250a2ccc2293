/*
 * Paints one operator row as an item delegate: background, round picture, online dot and a single
 * elided line for the name. Each paint reads the text, the picture address and the marks from the
 * model's roles, so nothing about a row is kept here. Pictures come from the shared cache, and
 * while it gives a null pixmap an initial is drawn instead.
 */
#include "ui/home/conv_screen/partner_item.h"

#include "ui/home/conv_screen/conversation_item.h"
#include "ui/home/conv_screen/partner_list_model.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvaro {

PartnerItem::PartnerItem(bool dark, PictureCache &pictures, QUrl fallback, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_dark(dark)
    , m_pictures(pictures)
    , m_fallback(std::move(fallback)) {}

QSize PartnerItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // An option without a laid-out width falls back to 280; the height is fixed for each row.
    return {option.rect.width() > 0 ? option.rect.width() : 280, kHeight};
}

// Draws a picture cut to a circle, or a plain disc with an initial while it is not here.
void drawRoundPicture(QPainter *painter, const QRect &rect, const QPixmap &picture, const QString &name,
                      const Theme &theme) {
    QPainterPath circle;
    circle.addEllipse(rect);
    // The save and restore pair keeps the round clip and the pen from reaching what is painted
    // next.
    painter->save();
    painter->setClipPath(circle);
    if (!picture.isNull()) {
        // The target size is in device pixels, which keeps the picture sharp: 40 at a ratio of 2
        // is scaled to 80.
        painter->drawPixmap(rect, picture.scaled(rect.size() * painter->device()->devicePixelRatioF(),
                                                 Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    } else {
        painter->fillRect(rect, theme.border());
        painter->setPen(theme.mutedText());
        // An empty name leaves the plain disc.
        painter->drawText(rect, Qt::AlignCenter, name.left(1).toUpper());
    }
    painter->restore();
}

void PartnerItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const {
    using namespace item_paint;
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setLayoutDirection(option.direction);
    background(painter, option, index.data(PartnerListModel::SelectedRole).toBool(), m_dark);
    const QRect avatar = fromStart(row, option.direction, 12, row.top() + (row.height() - 40) / 2, 40, 40);
    const QString name = index.data(Qt::DisplayRole).toString();
    drawRoundPicture(painter, avatar,
                     m_pictures.picture(index.data(PartnerListModel::PictureRole).toUrl(), m_fallback), name,
                     theme);
    if (index.data(PartnerListModel::OnlineRole).toBool())
        dot(painter, avatar.bottomLeft() + QPoint(5, -5), 6, QColor::fromRgba(0xFF2FB344), theme.page());
    QFont face = option.font;
    face.setPixelSize(13);
    face.setBold(true);
    painter->setFont(face);
    painter->setPen(theme.text());
    const int start = 12 + 40 + 10;
    // The name starts after margin, picture and gap, 12 + 40 + 10 = 62, so a row 280 wide leaves
    // 280 - 62 - 12 = 206 pixels before the text is elided.
    const int width = row.width() - start - 12;
    textLine(painter, fromStart(row, option.direction, start, row.top(), width, row.height()),
             QFontMetrics(face).elidedText(name, Qt::ElideRight, width), option.direction);
    painter->restore();
}

} // namespace nuvaro
