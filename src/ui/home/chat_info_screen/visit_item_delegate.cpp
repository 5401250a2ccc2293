/*
 * Paints one page view as a fixed-height row: icon at the left, date at the right, and the address
 * in the space between. The date is measured first because the address gets only the width that
 * remains. Texts come from the model's PageRole and DateRole, colours from the theme.
 */
#include "ui/home/chat_info_screen/visit_item_delegate.h"

#include "core/bidi_text.h"

#include "ui/home/chat_info_screen/visit_list_model.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>

namespace nuvaro {
namespace {

constexpr int kHeight = 48;
constexpr int kIcon = 20;
constexpr int kMargin = 12;

} // namespace

VisitItemDelegate::VisitItemDelegate(bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_dark(dark) {}

// The height is the same for every row; the visit list relies on this when it asks for uniform
// item sizes.
QSize VisitItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {option.rect.width(), kHeight};
}

// Addresses read left to right in both languages, so the row is laid out the same in both.
void VisitItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    painter->save();
    // Selection wins over hover when a row has both states.
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft() + QPoint(kMargin, 0), row.bottomRight() - QPoint(kMargin, 0));
    const QRect eye(row.left() + kMargin, row.center().y() - kIcon / 2, kIcon, kIcon);
    paintMaterialIcon(painter, eye, QStringLiteral("visibility"), theme.primary(), kIcon);
    painter->setFont(option.font);
    // The date takes the direction of its month name: right to left in Persian, left to right in English.
    const QString date = isolateFirstStrong(index.data(VisitListModel::DateRole).toString());
    const int dateWidth = option.fontMetrics.horizontalAdvance(date);
    const QRect dateRect(row.right() - kMargin - dateWidth, row.top(), dateWidth, row.height());
    painter->setPen(theme.mutedText());
    painter->drawText(dateRect, Qt::AlignVCenter | Qt::AlignRight | Qt::TextForceLeftToRight, date);
    // One margin stays free on each side of the address. In a row from x 0 to 399 with a date 100
    // wide, the icon ends at 31 and the date starts at 287, so the address gets 287 - 31 - 24 =
    // 232 pixels from x 43.
    const QRect pageRect(eye.right() + kMargin, row.top(), dateRect.left() - eye.right() - 2 * kMargin,
                         row.height());
    const QString page = option.fontMetrics.elidedText(index.data(VisitListModel::PageRole).toString(),
                                                       Qt::ElideMiddle, pageRect.width());
    painter->setPen(theme.primary());
    painter->drawText(pageRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextForceLeftToRight, page);
    painter->restore();
}

} // namespace nuvaro
