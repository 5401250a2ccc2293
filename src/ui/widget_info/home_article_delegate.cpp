/*
 * Draws one article row with an icon, an elided title and an optional delete word, and turns a
 * click on that word into a signal. Painting and mouse handling take the word's place from the
 * same function, so the visible word and its clickable area agree. Positions are worked out left
 * to right and then mirrored for right-to-left layouts.
 */
#include "ui/widget_info/home_article_delegate.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace nuvaro {
namespace {

constexpr int kPadding = 12;
constexpr int kIcon = 20;
constexpr int kRowHeight = 48;

} // namespace

HomeArticleDelegate::HomeArticleDelegate(const QString &deleteText, bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_deleteText(deleteText)
    , m_dark(dark) {}

QSize HomeArticleDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // Grows with the font: a text height of 20 gives the minimum of 48, one of 30 gives 54.
    return {option.rect.width(), std::max(kRowHeight, option.fontMetrics.height() + 2 * kPadding)};
}

QRect HomeArticleDelegate::deleteArea(const QStyleOptionViewItem &option) const {
    // Without a delete word the area is null, which contains no point and has width 0, so nothing
    // is drawn or clicked and the title gets the space.
    if (m_deleteText.isEmpty()) return {};
    const int width = option.fontMetrics.horizontalAdvance(m_deleteText) + 2 * kPadding;
    // In a row from 0 to 299 with a word 40 wide, this covers 235 to 298, mirrored 1 to 64.
    const QRect ltr(option.rect.right() - width, option.rect.top(), width, option.rect.height());
    return QStyle::visualRect(option.direction, option.rect, ltr);
}

void HomeArticleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    painter->save();
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    const QRect iconLtr(row.left() + kPadding, row.center().y() - kIcon / 2, kIcon, kIcon);
    paintMaterialIcon(painter, QStyle::visualRect(option.direction, row, iconLtr), QStringLiteral("article"),
                      theme.primary(), kIcon);
    const QRect remove = deleteArea(option);
    painter->setFont(option.font);
    if (!remove.isNull()) {
        painter->setPen(theme.danger());
        painter->drawText(remove, Qt::AlignCenter, m_deleteText);
    }
    const int titleLeft = iconLtr.right() + kPadding;
    // The same row leaves 299 - 43 - 64 - 12 = 180 for the title, or 244 without the word; 40 is
    // the least it gets.
    const int titleWidth = std::max(40, row.right() - titleLeft - remove.width() - kPadding);
    const QRect titleLtr(titleLeft, row.top(), titleWidth, row.height());
    painter->setPen(theme.text());
    painter->drawText(QStyle::visualRect(option.direction, row, titleLtr),
                      Qt::AlignVCenter | Qt::AlignLeading,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, titleWidth));
    painter->restore();
}

bool HomeArticleDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && deleteArea(option).contains(mouse->position().toPoint())) {
            Q_EMIT deleteRequested(index);
            // Reported as handled, so the base class does not process this release too.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace nuvaro
