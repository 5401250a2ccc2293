#include "ui/help_center/article_element_delegate.h"

#include "core/bidi_text.h"

#include "core/l10n/app_localizations.h"
#include "ui/help_center/article_element_model.h"
#include "ui/help_center/article_element_painting.h"
#include "ui/help_center/help_center_edits.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace nuvaro {
namespace {

namespace look = article_element_painting;

constexpr int kPadding = 12;
constexpr int kActionHeight = 30;
constexpr int kTextFlags = Qt::TextWordWrap;

QString typeOf(const QModelIndex &index) {
    return index.data(ArticleElementModel::TypeRole).toString();
}

} // namespace

// The texts and the picture cache are kept as references and must outlive the delegate. The view
// is its parent, and also the context of the connection, which therefore ends with the view.
ArticleElementDelegate::ArticleElementDelegate(const AppLocalizations &texts, PictureCache &pictures,
                                               bool dark, QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_texts(texts)
    , m_pictures(pictures)
    , m_dark(dark)
    , m_view(view) {
    // A picture that arrives changes its row's height as well as its look.
    connect(&pictures, &PictureCache::ready, view, [view] {
        // The new layout asks for size hints again; a repaint alone would draw the picture in a
        // row of the old height.
        view->doItemsLayout();
        view->viewport()->update();
    });
}

// A null pixmap means either that the data gives no address or that the cache has no picture for
// it. paintContent() tells the two apart by asking for the address again.
QPixmap ArticleElementDelegate::picture(const QString &data) const {
    const auto address = help_center_edits::pictureAddress(data);
    return address ? m_pictures.picture(*address) : QPixmap();
}

QSize ArticleElementDelegate::contentSize(const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const {
    // Asked for a size, a row has no width of its own yet: it takes the list's.
    const int rowWidth = option.rect.width() > 0 ? option.rect.width() : m_view->viewport()->width();
    // A row 550 wide leaves 526 for content. The floor of 40 keeps the width positive in a very
    // narrow list: a row of 20 would otherwise give -4.
    const int width = std::max(40, rowWidth - 2 * kPadding);
    const QString type = typeOf(index);
    if (look::isText(type)) {
        const QString data = index.data().toString();
        const QString shown = data.isEmpty() ? look::textPlaceholder(type, m_texts) : data;
        const QFontMetrics metrics(look::textFont(type, option.font));
        // The tall rectangle lets the text wrap to as many lines as it needs. Font, width and wrap
        // flag must match those in paintContent(), or the text would be cut off or leave a gap.
        return {width, metrics.boundingRect(QRect(0, 0, width, 100000), kTextFlags, shown).height()};
    }
    if (type == QLatin1String("picture")) {
        const QPixmap shown = picture(index.data().toString());
        // With no pixmap to show, the row takes the fixed media height below, the size of the box
        // drawn in its place.
        if (!shown.isNull()) return look::pictureSize(shown, width);
    }
    if (type == QLatin1String("picture") || type == QLatin1String("video") || type == QLatin1String("aparat"))
        return {width, look::kMediaHeight};
    // An unknown type has no content height and nothing is painted for it, but its row still has
    // the action strip.
    return {width, 0};
}

// Adds the top padding, a gap, the action strip and a bottom margin: content 200 high gives 12 +
// 200 + 6 + 30 + 4 = 252.
QSize ArticleElementDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QSize content = contentSize(option, index);
    return {content.width() + 2 * kPadding, kPadding + content.height() + 6 + kActionHeight + 4};
}

// Places an action `offset` pixels from the leading edge, measured up from the bottom of the row,
// and mirrors it for right-to-left layouts. In a row at y 0 that is 252 high, bottom() is 251, so
// the area starts at 217, under content that ends at 211.
QRect ArticleElementDelegate::actionArea(const QStyleOptionViewItem &option, const QString &text,
                                         int offset) const {
    const int width = option.fontMetrics.horizontalAdvance(text) + 2 * kPadding;
    const QRect ltr(option.rect.left() + offset, option.rect.bottom() - 4 - kActionHeight, width,
                    kActionHeight);
    return QStyle::visualRect(option.direction, option.rect, ltr);
}

QRect ArticleElementDelegate::editArea(const QStyleOptionViewItem &option) const {
    return actionArea(option, m_texts.artEdit(), 0);
}

QRect ArticleElementDelegate::deleteArea(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    // The null rectangle contains no point, so the first row neither shows the action nor reacts
    // to a click there.
    if (index.row() == 0) return {};
    return actionArea(option, m_texts.artDelete(), editArea(option).width());
}

void ArticleElementDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    painter->save();
    if (option.state & QStyle::State_Selected) painter->fillRect(row, theme.hover());
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    const QSize content = contentSize(option, index);
    // Worked out left to right and mirrored afterwards, so that a picture narrower than the row
    // sits at the right in a right-to-left layout.
    const QRect contentLtr(row.left() + kPadding, row.top() + kPadding, content.width(), content.height());
    paintContent(painter, QStyle::visualRect(option.direction, row, contentLtr), option, index);
    // paintContent() may have left a title's font set. The labels need option.font, the one their
    // areas were measured with.
    painter->setFont(option.font);
    painter->setPen(theme.primary());
    painter->drawText(editArea(option), Qt::AlignCenter, m_texts.artEdit());
    const QRect remove = deleteArea(option, index);
    if (!remove.isNull()) {
        painter->setPen(theme.danger());
        painter->drawText(remove, Qt::AlignCenter, m_texts.artDelete());
    }
    painter->restore();
}

void ArticleElementDelegate::paintContent(QPainter *painter, const QRect &area,
                                          const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QString type = typeOf(index);
    const QString data = index.data().toString();
    if (look::isText(type)) {
        painter->setFont(look::textFont(type, option.font));
        painter->setPen(data.isEmpty() ? theme.mutedText() : theme.text());
        // A paragraph reads in its own language's direction, from that language's side, as it does in
        // its editor; every wrapped line follows the painter's direction. The placeholder is the window's.
        const QString shown = data.isEmpty() ? look::textPlaceholder(type, m_texts) : data;
        painter->setLayoutDirection(firstStrongDirection(data).value_or(option.direction));
        painter->drawText(area, Qt::AlignLeading | Qt::AlignTop | kTextFlags, shown);
        return;
    }
    if (type == QLatin1String("picture")) {
        const QPixmap shown = picture(data);
        if (!shown.isNull()) {
            look::paintPicture(painter, area, shown);
            return;
        }
        const bool waiting = help_center_edits::pictureAddress(data).has_value();
        look::paintMediaBox(painter, area, waiting ? look::Mark::Waiting : look::Mark::Missing, theme);
        return;
    }
    if (type == QLatin1String("video") || type == QLatin1String("aparat"))
        look::paintMediaBox(painter, area, data.trimmed().isEmpty() ? look::Mark::Missing : look::Mark::Play,
                            theme);
}

bool ArticleElementDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast holds because the event type has just been checked.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && editArea(option).contains(at)) {
            // A slot may change the model before the signal returns, so the index is not used
            // afterwards.
            Q_EMIT editRequested(index);
            return true;
        }
        if (mouse->button() == Qt::LeftButton && deleteArea(option, index).contains(at)) {
            Q_EMIT deleteRequested(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace nuvaro
