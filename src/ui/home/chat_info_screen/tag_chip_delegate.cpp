/*
 * Measures and paints a tag as a rounded chip and works out where its cross lies. The gap between
 * chips is part of the item's own rectangle, so painting and hit testing both cut it off first.
 * The width in sizeHint() has to agree with the spaces taken in paint() and crossRect().
 */
#include "ui/home/chat_info_screen/tag_chip_delegate.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace nuvaro {
namespace {

constexpr int kHeight = 32;
constexpr int kPadding = 12;
constexpr int kCross = 18;
constexpr int kGap = 6; // between chips

} // namespace

TagChipDelegate::TagChipDelegate(bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_dark(dark) {}

QSize TagChipDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const int text = option.fontMetrics.horizontalAdvance(index.data().toString());
    // A text 40 wide gives an item of 88 x 38; without the gap the chip is 82 x 32, which leaves
    // exactly 40 for the text.
    return {kPadding + text + kGap + kCross + kPadding / 2 + kGap, kHeight + kGap};
}

QRect TagChipDelegate::crossRect(const QRect &chip, Qt::LayoutDirection direction) {
    const QRect body = chip.adjusted(0, 0, -kGap, -kGap);
    // For an item of 88 x 38 at 0,0 the cross starts at 57,7, with 7 pixels free above and below
    // it.
    const QRect inLeftToRight(body.right() - kPadding / 2 - kCross, body.center().y() - kCross / 2 + 1,
                              kCross, kCross);
    return QStyle::visualRect(direction, body, inLeftToRight);
}

void TagChipDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect body = option.rect.adjusted(0, 0, -kGap, -kGap);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half pixel puts the 1-wide outline on pixel centres, so antialiasing does not smear it
    // over two.
    shape.addRoundedRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5), kHeight / 2.0, kHeight / 2.0);
    const bool current = option.state & QStyle::State_HasFocus;
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->fillPath(shape, hovered ? theme.hover() : theme.bar());
    painter->setPen(QPen(current ? theme.primary() : theme.border(), 1));
    painter->drawPath(shape);
    const QRect cross = crossRect(option.rect, option.direction);
    paintMaterialIcon(painter, cross, QStringLiteral("cancel"), theme.mutedText(), kCross);
    // The icon leaves its face on the painter.
    painter->setFont(option.font);
    painter->setPen(theme.text());
    const QRect inLeftToRight(body.left() + kPadding, body.top(),
                              body.width() - kPadding - kGap - kCross - kPadding / 2, body.height());
    // Mirrored inside the body like the cross, so in a right-to-left layout the two swap sides and
    // still do not overlap.
    const QRect text = QStyle::visualRect(option.direction, body, inLeftToRight);
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignHCenter, index.data().toString());
    painter->restore();
}

} // namespace nuvaro
