/*
 * Paints a membership row and handles presses and tooltips on the areas inside it, without child
 * widgets. actionArea() gives the rectangles that paintActions(), editorEvent() and helpEvent()
 * share, so what is drawn and what reacts stay in the same place. Geometry is worked out left to
 * right and then mirrored by QStyle::visualRect() for right-to-left rows. A press is only
 * reported, through actionPressed(); with check boxes, events go straight to the base class.
 */
#include "ui/pickers/membership_delegate.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"
#include "ui/pickers/membership_list_model.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace nuvaro {
namespace {

constexpr int kPicture = 55;
constexpr int kPadding = 12;
constexpr int kButton = 36;
constexpr int kCheck = 20;

QFont boldFont(const QFont &base) {
    QFont bold = base;
    bold.setBold(true);
    return bold;
}

} // namespace

MembershipDelegate::MembershipDelegate(Ending ending, Texts texts, PictureCache &pictures,
                                       QUrl fallbackPicture, bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_ending(ending)
    , m_texts(std::move(texts))
    , m_pictures(pictures)
    , m_fallback(std::move(fallbackPicture))
    , m_dark(dark) {}

bool MembershipDelegate::removable(const QModelIndex &index) {
    // Any grade other than exactly "creator" counts as removable, an empty one included.
    return index.data(MembershipListModel::GradeRole).toString() != QLatin1String("creator");
}

QSize MembershipDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // 55 + 2 * 12 - 4 makes a row 75 high whatever the font, which leaves 10 above and below the
    // picture.
    return {option.rect.width(), kPicture + 2 * kPadding - 4};
}

// The space on the end side that text must keep out of. It has to agree with actionArea(), which
// reserves the same last slot: a creator's mark 50 wide gives 36 + 58 + 12 = 106, and one of 28 or
// less gives 84.
int MembershipDelegate::endWidth(const QStyleOptionViewItem &option) const {
    if (m_ending == Ending::CheckBox) return kCheck + kPadding;
    const int creator = option.fontMetrics.horizontalAdvance(m_texts.creator) + 8;
    return kButton + std::max(kButton, creator) + kPadding;
}

// The end side holds, from the end: removal (or the creator's mark), then statistics.
QRect MembershipDelegate::actionArea(const QStyleOptionViewItem &option, Action action) const {
    const QRect row = option.rect;
    const int top = row.center().y() - kButton / 2;
    // The slot is as wide for the delete icon as for the creator's mark, so the statistics icons
    // stand in one column down the list. With right() at 399 and a slot of 58, removal starts at
    // 329 and statistics at 293.
    const int removeWidth = std::max(kButton, option.fontMetrics.horizontalAdvance(m_texts.creator) + 8);
    const QRect removeLtr(row.right() - kPadding - removeWidth, top, removeWidth, kButton);
    const QRect statisticsLtr(removeLtr.left() - kButton, top, kButton, kButton);
    return QStyle::visualRect(option.direction, row, action == Action::Remove ? removeLtr : statisticsLtr);
}

void MembershipDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    // The view paints other rows with the same painter, so the font, pen, brush and hint changed
    // from here on, also by the helpers, are put back by restore().
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());

    const QRect pictureLtr(row.left() + kPadding, row.center().y() - kPicture / 2, kPicture, kPicture);
    const QRect pictureRect = QStyle::visualRect(option.direction, row, pictureLtr);
    const QPixmap picture =
        m_pictures.picture(index.data(MembershipListModel::PictureRole).toUrl(), m_fallback);
    QPainterPath circle;
    circle.addEllipse(QRectF(pictureRect));
    // Until the picture comes, the circle shows; on a highlighted row the highlight's colour would hide it.
    const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    painter->fillPath(circle, highlighted ? theme.page() : theme.border());
    if (!picture.isNull()) painter->drawPixmap(pictureRect, roundPixmap(picture, kPicture));

    const int textLeft = pictureLtr.right() + kPadding;
    // In a row from 0 to 399 with an end side of 106, text starts at 78 and gets 203. The floor of
    // 40 keeps the width positive when the row is too narrow for the subtraction.
    const int textWidth = std::max(40, row.right() - textLeft - endWidth(option) - kPadding);
    const int lineHeight = option.fontMetrics.height();
    const QString post = index.data(MembershipListModel::PostRole).toString();
    // A name alone is centred; with a post, it moves up a whole line. At a line height of 20 the
    // name then starts 20 above the middle and the post 2 below it.
    const int textTop = row.center().y() - (post.isEmpty() ? lineHeight / 2 : lineHeight);
    const QFont bold = boldFont(option.font);
    painter->setFont(bold);
    painter->setPen(theme.text());
    const QRect nameLtr(textLeft, textTop, textWidth, lineHeight);
    // The name is cut with the bold font's metrics, because option.fontMetrics measures the plain
    // font and would cut at the wrong place.
    painter->drawText(QStyle::visualRect(option.direction, row, nameLtr), Qt::AlignVCenter | Qt::AlignLeading,
                      QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, textWidth));
    if (!post.isEmpty()) {
        painter->setFont(option.font);
        painter->setPen(theme.mutedText());
        const QRect postLtr(textLeft, textTop + lineHeight + 2, textWidth, lineHeight);
        painter->drawText(QStyle::visualRect(option.direction, row, postLtr),
                          Qt::AlignVCenter | Qt::AlignLeading,
                          option.fontMetrics.elidedText(post, Qt::ElideRight, textWidth));
    }
    if (m_ending == Ending::CheckBox)
        paintCheckBox(painter, option, index.data(MembershipListModel::CheckedRole).toBool());
    else
        paintActions(painter, option, index);
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

void MembershipDelegate::paintActions(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    // Unavailable statistics are dimmed, yet still seen on a highlighted row, which is about the border's
    // colour.
    QColor unavailable = theme.mutedText();
    unavailable.setAlpha(100);
    paintMaterialIcon(painter, actionArea(option, Action::Statistics),
                      QStringLiteral("insert_chart_outlined"), m_statistics ? theme.primary() : unavailable,
                      22);
    const QRect remove = actionArea(option, Action::Remove);
    // In the creator's row the same slot holds a word instead of the icon, and editorEvent() and
    // helpEvent() make the same test, so the word neither removes nor offers removal.
    if (removable(index)) {
        paintMaterialIcon(painter, remove, QStringLiteral("delete_outline"), theme.danger(), 22);
        return;
    }
    painter->setFont(option.font);
    painter->setPen(theme.mutedText());
    painter->drawText(remove, Qt::AlignCenter, m_texts.creator);
}

void MembershipDelegate::paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option,
                                       bool checked) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    const QRect boxLtr(row.right() - kPadding - kCheck, row.center().y() - kCheck / 2, kCheck, kCheck);
    const QRect box = QStyle::visualRect(option.direction, row, boxLtr);
    painter->setPen(QPen(checked ? theme.primary() : theme.mutedText(), 2));
    painter->setBrush(checked ? theme.primary() : Qt::transparent);
    // The pen is 2 wide and centred on the outline, so the inset of 1 keeps the whole stroke
    // inside the box.
    painter->drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 4, 4);
    if (checked) paintMaterialIcon(painter, box, QStringLiteral("check"), theme.onPrimary(), 16);
}

bool MembershipDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (m_ending == Ending::Actions && event->type() == QEvent::MouseButtonRelease) {
        // The position and option.rect are both in the viewport's coordinates, so they compare
        // directly. Returning true tells the view that the event was used here; anything that hits
        // no active area falls through to the base class.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (removable(index) && actionArea(option, Action::Remove).contains(at)) {
            Q_EMIT actionPressed(index, Action::Remove);
            return true;
        }
        if (m_statistics && actionArea(option, Action::Statistics).contains(at)) {
            Q_EMIT actionPressed(index, Action::Statistics);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool MembershipDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                   const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (m_ending == Ending::Actions && event->type() == QEvent::ToolTip) {
        if (removable(index) && actionArea(option, Action::Remove).contains(event->pos())) {
            // The hit test uses the position within the view, while showText() needs the global
            // one.
            QToolTip::showText(event->globalPos(), m_texts.remove, view);
            return true;
        }
        // Unlike a press, the tooltip does not depend on m_statistics, so a dimmed icon still says
        // what it is.
        if (actionArea(option, Action::Statistics).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), m_texts.statistics, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace nuvaro
