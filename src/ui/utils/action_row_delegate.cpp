/*
 * Paints list rows with a glyph, a title, an optional detail line and an action at the end side,
 * and reports clicks on that action. Positions are worked out for left-to-right and then mirrored
 * by visualRect() for right-to-left. paint() and editorEvent() both take the action's place from
 * actionArea(), so the clickable area matches the drawn one.
 */
#include "ui/utils/action_row_delegate.h"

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

ActionRowDelegate::ActionRowDelegate(const QString &icon, const QString &actionText, Tone tone, bool dark,
                                     QObject *parent)
    : QStyledItemDelegate(parent)
    , m_icon(icon)
    , m_actionText(actionText)
    , m_tone(tone)
    , m_dark(dark) {}

// Takes the larger of a fixed height and what the font needs. With a font 20 high, one line gives
// max(48, 44) = 48 and two lines give max(60, 64) = 64.
QSize ActionRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    const int lines = m_detailRole < 0 ? 1 : 2;
    return {option.rect.width(),
            std::max(kRowHeight + (lines - 1) * 12, lines * option.fontMetrics.height() + 2 * kPadding)};
}

// With no action text the rectangle is null: nothing is drawn, no click falls inside it, and it
// takes no width from the title. A text 52 wide gets 76 with its padding.
QRect ActionRowDelegate::actionArea(const QStyleOptionViewItem &option) const {
    if (m_actionText.isEmpty()) return {};
    const int width = option.fontMetrics.horizontalAdvance(m_actionText) + 2 * kPadding;
    const QRect ltr(option.rect.right() - width, option.rect.top(), width, option.rect.height());
    return QStyle::visualRect(option.direction, option.rect, ltr);
}

void ActionRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    // The view paints its rows with one painter, so the pen and font set here must not leak into
    // the next row.
    painter->save();
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    const QRect iconLtr(row.left() + kPadding, row.center().y() - kIcon / 2, kIcon, kIcon);
    const QVariant named = index.data(Qt::DecorationRole);
    // A decoration that is not a string, or is missing, falls back to the delegate's own glyph.
    const QString icon = named.typeId() == QMetaType::QString ? named.toString() : m_icon;
    paintMaterialIcon(painter, QStyle::visualRect(option.direction, row, iconLtr), icon, theme.primary(),
                      kIcon);
    const QRect action = actionArea(option);
    painter->setFont(option.font);
    if (!action.isNull()) {
        painter->setPen(m_tone == Tone::Danger ? theme.danger() : theme.primary());
        painter->drawText(action, Qt::AlignCenter, m_actionText);
    }
    const int titleLeft = iconLtr.right() + kPadding;
    // In a row 400 wide starting at 0, the title begins at 31 + 12 = 43; with an action 76 wide it
    // gets 399 - 43 - 76 - 12 = 268. It never gets less than 40.
    const int titleWidth = std::max(40, row.right() - titleLeft - action.width() - kPadding);
    const QString detail = m_detailRole < 0 ? QString() : index.data(m_detailRole).toString();
    // With a detail, a row 64 high gives the title 34 and starts the detail at 36. A row whose
    // detail is empty centres its title over the full height.
    const int titleHeight = detail.isEmpty() ? row.height() : row.height() / 2 + 2;
    const QRect titleLtr(titleLeft, row.top(), titleWidth, titleHeight);
    const int titleAlign = detail.isEmpty() ? Qt::AlignVCenter : Qt::AlignBottom;
    painter->setPen(theme.text());
    painter->drawText(QStyle::visualRect(option.direction, row, titleLtr), titleAlign | Qt::AlignLeading,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, titleWidth));
    if (!detail.isEmpty()) {
        const QRect detailLtr(titleLeft, row.top() + titleHeight + 2, titleWidth,
                              row.height() - titleHeight - 2);
        painter->setPen(theme.mutedText());
        // simplified() turns line breaks and runs of spaces into single spaces, so a longer text
        // fits the one line before it is elided.
        painter->drawText(QStyle::visualRect(option.direction, row, detailLtr),
                          Qt::AlignTop | Qt::AlignLeading,
                          option.fontMetrics.elidedText(detail.simplified(), Qt::ElideRight, titleWidth));
    }
    painter->restore();
}

bool ActionRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                    const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left-button release over the action counts, and returning true consumes it; the
        // rest goes to the base class.
        if (mouse->button() == Qt::LeftButton && actionArea(option).contains(mouse->position().toPoint())) {
            Q_EMIT actionRequested(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace nuvaro
