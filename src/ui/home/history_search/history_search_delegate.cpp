/*
 * Paints the rows of the history search list and tells the view how tall each one is. paint and
 * sizeHint both ask HeadingRole which of the two row shapes applies, so height and drawing agree.
 * A message row first draws its time, through messageMs and timeText, and then its snippet in the
 * width that is left. Laid out text is kept in two caches filled from const methods; the font is
 * not part of their keys, so forgetLaidOutWhenFontChanges has to run before either is read.
 */
#include "ui/home/history_search/history_search_delegate.h"

#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "core/service_time.h"
#include "ui/home/history_search/history_search_model.h"
#include "ui/utils/theme.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QTextLayout>
#include <QtMath>

namespace nuvaro {
namespace {

constexpr int kSpacing = 16;

// The rectangle `inner` laid out at the leading or trailing side of `outer` as the reading direction has it.
QRect atSide(const QRect &outer, int width, bool leading, Qt::LayoutDirection direction) {
    const bool left = leading == (direction == Qt::LeftToRight);
    // QRect::right() is left + width - 1, hence the + 1: in an outer rectangle from 16 to 615, a
    // trailing width of 76 runs from 540 to 615.
    return left ? QRect(outer.left(), outer.top(), width, outer.height())
                : QRect(outer.right() - width + 1, outer.top(), width, outer.height());
}

} // namespace

HistorySearchDelegate::HistorySearchDelegate(const AppLocalizations &texts, bool dark, std::function<qint64()> now,
                                             QObject *parent)
    : QStyledItemDelegate(parent)
    , m_texts(texts)
    , m_dark(dark)
    , m_now(std::move(now)) {}

QSize HistorySearchDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const bool heading = index.data(HistorySearchModel::HeadingRole).toBool();
    return {option.rect.width(), heading ? kHeadingHeight : kMessageHeight};
}

void HistorySearchDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    // The same painter goes on to other rows, so what one row sets must be undone. paintMessage
    // leaves its clip rectangle set and counts on the restore below.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(HistorySearchModel::HeadingRole).toBool())
        paintHeading(painter, option, index);
    else
        paintMessage(painter, option, index);
    painter->restore();
}

// Asking the time zone for every row's time would cost more than the row's drawing: the wall clock's seconds
// are compared with now's, asked once a second.
qint64 HistorySearchDelegate::messageMs(const QString &time) const {
    // A negative reading is passed on as -1; paintMessage then draws no time and gives its width
    // to the snippet.
    const qint64 clock = serviceClockSeconds(time);
    if (clock < 0) return -1;
    const qint64 now = m_now();
    if (now / 1000 != m_nowSecond) {
        m_nowSecond = now / 1000;
        // Now is written as local wall clock text and read by the same function as the message's
        // time, so the two numbers share an origin and can be subtracted.
        m_nowClock = serviceClockSeconds(
            QDateTime::fromMSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    // A message of 10:03:30 seen at 10:05:00 is 90 seconds old, which gives now - 90000.
    return now - (m_nowClock - clock) * 1000;
}

void HistorySearchDelegate::paintHeading(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    painter->fillRect(option.rect, theme.bar());
    const QRect inner = option.rect.adjusted(kSpacing, 0, -kSpacing, 0);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(theme.text());
    const QString count = m_texts.historySearchCount().arg(index.data(HistorySearchModel::CountRole).toInt());
    // Measured in the plain font it is drawn in, not the bold one of the name. The name is elided
    // to what remains, so a long one is cut before the count.
    const int countWidth = QFontMetrics(option.font).horizontalAdvance(count) + kSpacing;
    const QRect name = atSide(inner, inner.width() - countWidth, true, option.direction);
    const QString shown = QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, name.width());
    painter->drawText(name, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, shown);
    painter->setFont(option.font);
    painter->setPen(theme.mutedText());
    painter->drawText(atSide(inner, countWidth, false, option.direction),
                      Qt::AlignVCenter | Qt::AlignTrailing | Qt::TextSingleLine, count);
}

void HistorySearchDelegate::paintMessage(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, theme.pressed());
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, theme.hover());
    const QRect inner = option.rect.adjusted(kSpacing, 0, -kSpacing, 0);

    // Has to come before timeText and snippetLine. Comparing the row's font is enough, since the
    // small font of the time is derived from it.
    forgetLaidOutWhenFontChanges(option.font);
    const qint64 ms = messageMs(index.data(HistorySearchModel::TimeRole).toString());
    const QString time = ms < 0 ? QString() : timeAgo(m_texts, ms, m_now());
    QFont small = option.font;
    small.setPixelSize(12);
    int timeWidth = 0;
    painter->setPen(theme.mutedText());
    if (!time.isEmpty()) {
        const QStaticText &shown = timeText(time, small, option.direction);
        const QSizeF size = shown.size();
        // Rounded up so that the strip is not narrower than the text: 41.3 pixels become 42 + 16 =
        // 58.
        timeWidth = qCeil(size.width()) + kSpacing;
        const QRect timeRect = atSide(inner, timeWidth, false, option.direction);
        const qreal left = option.direction == Qt::RightToLeft ? timeRect.left() : timeRect.right() + 1 - size.width();
        painter->setFont(small);
        painter->drawStaticText(QPointF(left, timeRect.top() + (timeRect.height() - size.height()) / 2), shown);
    }

    const QRect textRect = atSide(inner, inner.width() - timeWidth, true, option.direction);
    const QTextLayout &layout = snippetLine(option, index, textRect.width());
    if (layout.lineCount() == 0) return;
    const QTextLine line = layout.lineAt(0);
    painter->setPen(theme.text());
    // The line does not wrap and may be wider than its rectangle; the clip keeps it out of the
    // time.
    painter->setClipRect(textRect);
    const qreal top = textRect.top() + (textRect.height() - line.height()) / 2;
    layout.draw(painter, QPointF(textRect.left(), top));
}

void HistorySearchDelegate::forgetLaidOutWhenFontChanges(const QFont &font) const {
    if (font == m_laidOutFont) return;
    m_laidOutFont = font;
    // Clearing deletes the kept objects, so a reference from either cache must not be held across
    // this call.
    m_lines.clear();
    m_times.clear();
}

// The snippet in one line, its matched words bold on the primary colour's tint.
const QTextLayout &HistorySearchDelegate::snippetLine(const QStyleOptionViewItem &option, const QModelIndex &index,
                                                      int width) const {
    const QString snippet = index.data().toString();
    const QVariantList marks = index.data(HistorySearchModel::MarksRole).toList();
    QString key = snippet;
    // A null character parts the fields, so digits ending the snippet cannot run into the width:
    // width 300 adds a null and 300l, and a mark at 4 of length 3 adds a null and 4,3. The colours
    // can stay out of the key because m_dark does not change after construction.
    key += QChar(0) + QString::number(width) + (option.direction == Qt::RightToLeft ? u'r' : u'l');
    for (const QVariant &mark : marks) key += QChar(0) + QString::number(mark.toPoint().x()) + u',' + QString::number(mark.toPoint().y());
    if (const QTextLayout *kept = m_lines.object(key)) return *kept;

    const Theme theme = Theme::forMode(m_dark);
    QList<QTextLayout::FormatRange> formats;
    QColor tint = theme.primary();
    tint.setAlpha(m_dark ? 90 : 50);
    for (const QVariant &mark : marks) {
        QTextLayout::FormatRange range;
        // The model packs a match into a QPoint, x the start and y the length.
        range.start = mark.toPoint().x();
        range.length = mark.toPoint().y();
        range.format.setFontWeight(QFont::Bold);
        range.format.setBackground(tint);
        formats.append(range);
    }
    auto *layout = new QTextLayout(snippet, option.font);
    // The line reads in its own direction (a Persian message in the English console too) and stands at the
    // row's leading side.
    QTextOption textOption(Qt::AlignAbsolute | (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    textOption.setTextDirection(snippet.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    textOption.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(textOption);
    layout->setFormats(formats);
    // Keeps the shaped glyphs after endLayout; otherwise a kept layout would still be shaped again
    // when drawn.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setLineWidth(width);
    layout->endLayout();
    // The cache owns the layout from here. An entry costs 1 of 256, so it is accepted and found
    // again at once, but the insert may drop an older entry and with it a reference returned
    // earlier.
    m_lines.insert(key, layout);
    return *m_lines.object(key);
}

const QStaticText &HistorySearchDelegate::timeText(const QString &time, const QFont &font,
                                                   Qt::LayoutDirection direction) const {
    const QString key = time + (direction == Qt::RightToLeft ? u'r' : u'l');
    if (const QStaticText *kept = m_times.object(key)) return *kept;
    auto *text = new QStaticText(time);
    text->setTextFormat(Qt::PlainText);
    QTextOption textOption;
    textOption.setTextDirection(direction);
    textOption.setWrapMode(QTextOption::NoWrap);
    text->setTextOption(textOption);
    // Lays the text out in this font now, because paintMessage reads size() before it draws.
    text->prepare(QTransform(), font);
    m_times.insert(key, text);
    return *m_times.object(key);
}

} // namespace nuvaro
