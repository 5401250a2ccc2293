/*
 * Paints team rows and supplies the emoji font to other widgets. Each part of a row is first
 * placed as if read from left to right, then mirrored by visualRect() for right-to-left layouts.
 * The text gets the width left between circle and grip, so both are placed before it.
 */
#include "ui/departements/team_delegate.h"

#include "ui/departements/team_list_model.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>

namespace nuvaro {
namespace {

constexpr int kCircle = 55;
constexpr int kPadding = 12;
constexpr int kHandle = 20;
const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

} // namespace

QFont TeamDelegate::emojiFont(int pixels) {
    QFont font(kEmojiFamily);
    font.setPixelSize(pixels);
    return font;
}

QString TeamDelegate::emojiStyle(int pixels) {
    // Ends with a semicolon so that it can stand inside a larger rule, as in the emoji wheel's
    // style sheet.
    return QStringLiteral("font-family: \"%1\"; font-size: %2px;").arg(kEmojiFamily).arg(pixels);
}

TeamDelegate::TeamDelegate(bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_dark(dark) {}

QSize TeamDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // 55 + 24 - 4 makes rows 75 high, which leaves 10 above and below the circle.
    return {option.rect.width(), kCircle + 2 * kPadding - 4};
}

void TeamDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());
    const QRect circleLtr(row.left() + kPadding, row.center().y() - kCircle / 2, kCircle, kCircle);
    const QRect circle = QStyle::visualRect(option.direction, row, circleLtr);
    painter->setPen(Qt::NoPen);
    // On a highlighted row the circle takes the page's colour, or it would melt into the highlight.
    const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    // In dark mode the plain circle has the same colour as a selected row's background, hence the
    // switch.
    painter->setBrush(highlighted ? theme.page() : m_dark ? theme.pressed() : QColor::fromRgba(0xFFEEEEEE));
    painter->drawEllipse(circle);
    painter->setFont(emojiFont(26));
    painter->setPen(theme.text());
    painter->drawText(circle, Qt::AlignCenter, index.data(TeamListModel::ImageRole).toString());

    // The grip on the end side says the rows can be dragged.
    const QRect handleLtr(row.right() - kPadding - kHandle, row.center().y() - kHandle / 2, kHandle, kHandle);
    paintMaterialIcon(painter, QStyle::visualRect(option.direction, row, handleLtr),
                      QStringLiteral("drag_indicator"), theme.mutedText(), kHandle);

    const int textLeft = circleLtr.right() + kPadding;
    // In a row 500 wide the circle ends at 66, the text starts at 78 and the grip at 467, leaving
    // 377 for text. The floor of 40 keeps the width positive in very narrow rows.
    const int textWidth = std::max(40, handleLtr.left() - kPadding - textLeft);
    const int lineHeight = option.fontMetrics.height();
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(theme.text()); // the grip left its own colour on the pen
    // The title's box ends at the row's middle and the second line starts 2 below it, so the pair
    // stays centred whatever the font height.
    const QRect titleLtr(textLeft, row.center().y() - lineHeight, textWidth, lineHeight);
    painter->drawText(QStyle::visualRect(option.direction, row, titleLtr),
                      Qt::AlignVCenter | Qt::AlignLeading,
                      QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, textWidth));
    painter->setFont(option.font);
    painter->setPen(theme.mutedText());
    const QRect contentLtr(textLeft, row.center().y() + 2, textWidth, lineHeight);
    painter->drawText(QStyle::visualRect(option.direction, row, contentLtr),
                      Qt::AlignVCenter | Qt::AlignLeading,
                      option.fontMetrics.elidedText(index.data(TeamListModel::ContentRole).toString(),
                                                    Qt::ElideRight, textWidth));
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    // Pairs with save(), so the pens and fonts set here don't carry over to the next row.
    painter->restore();
}

} // namespace nuvaro
