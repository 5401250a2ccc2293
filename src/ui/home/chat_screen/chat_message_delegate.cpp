/*
 * Lays out and paints the rows of the chat list and tells what lies under a point. measure() works
 * out the rectangles of a row, relative to its top left corner, and geometry() keeps them in the
 * row's cache for one width; painting, size hints, hit tests and text selection all read them, so
 * a click lands on what was drawn. Text rows also share a QTextDocument, built when first needed
 * and held weakly by the row. ChatLook supplies colours, pictures and the widest bubble, and the
 * model supplies the clock for fading rows in and out.
 */
#include "ui/home/chat_screen/chat_message_delegate.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "core/service_time.h"
#include "data/json.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/file_widget.h"
#include "ui/home/chat_screen/player_widget.h"
#include "ui/home/chat_screen/reply_widget.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/copyable_selectable_text.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace nuvaro {
namespace {

// In a list wider than this the rows keep to a centred column.
constexpr int kColumn = 960;
constexpr int kSide = 8;
constexpr int kAvatar = 35;
constexpr int kButton = 24;
constexpr int kPadX = 12;
constexpr int kPadY = 8;
constexpr int kGap = 4;
constexpr int kRowGap = 8;
constexpr int kRetryLine = 20;
constexpr int kLabel = 30;
constexpr int kSeen = 24;

QColor operatorBubble(bool dark) {
    return dark ? QColor::fromRgba(0xFF2C303A) : QColor::fromRgba(0xFFF0F2F5);
}

// Turns a JSON list of name and value objects into HTML, each name bold above its value. A number
// is shown as written in JSON, so a value of 30 becomes "30". Data of another shape gives an empty
// string, on which document() shows the raw text instead.
QString fieldsHtml(const QString &data) {
    // Parsing without exceptions yields a discarded value on bad input, and that is not an array.
    const Json parsed = Json::parse(data.toStdString(), nullptr, false);
    if (!parsed.is_array()) return QString();
    QString html;
    for (const Json &entry : parsed) {
        if (!entry.is_object()) return QString();
        const auto text = [&](const char *name) {
            const auto found = entry.find(name);
            // A missing name or value leaves its place blank and does not spoil the rest of the
            // list.
            if (found == entry.end()) return QString();
            return found->is_string() ? QString::fromStdString(found->get<std::string>())
                                      : QString::fromStdString(found->dump());
        };
        if (!html.isEmpty()) html += QStringLiteral("<br>");
        html += QStringLiteral("<b>") + neutralizeBidiControls(text("name")).toHtmlEscaped() +
                QStringLiteral("</b><br>") + CopyableSelectableText::toHtml(text("value"));
    }
    return html;
}

// How much of a row is visible, from 0 to 1; a time of 0 means it was never set. With 200 ms both
// ways, a row born 50 ms ago is at 0.25 and one that left 50 ms ago at 0.75. Leaving goes before
// arriving, and a duration of 0 means gone at once or fully there at once.
qreal fade(const ChatRow &row, qint64 now, int inMs, int outMs) {
    if (row.leftAt != 0)
        return outMs <= 0 ? 0.0 : std::clamp(1.0 - double(now - row.leftAt) / outMs, 0.0, 1.0);
    if (row.bornAt != 0 && inMs > 0) return std::clamp(double(now - row.bornAt) / inMs, 0.0, 1.0);
    return 1.0;
}

// Null for an index of any other model, which the callers take as nothing to draw.
const ChatMessageModel *modelOf(const QModelIndex &index) {
    return qobject_cast<const ChatMessageModel *>(index.model());
}

// Parts are drawn after icons, which leave the painter on the icon face: text starts from the text face.
QFont textFont() {
    return QFont(AppFonts::textFamily());
}

// The small face of the line under a message that was not sent.
QFont retryFont() {
    QFont font = textFont();
    font.setPixelSize(12);
    return font;
}

// The kinds whose bubble holds a text document (a "fields" list is one too).
bool drawnAsText(const ChatRow &row) {
    return row.kind == ChatRow::Kind::Text || row.kind == ChatRow::Kind::Fields;
}

int clampedPosition(const QTextDocument *text, int position) {
    // The count includes the closing paragraph mark, so the last place a cursor may stand is one
    // less; an empty document has only place 0.
    return std::clamp(position, 0, std::max(0, text->characterCount() - 1));
}

QTextCursor cursorBetween(QTextDocument *text, int anchor, int position) {
    QTextCursor cursor(text);
    // The anchor may lie after the position, as in a drag backwards; the cursor keeps that order.
    cursor.setPosition(clampedPosition(text, anchor));
    cursor.setPosition(clampedPosition(text, position), QTextCursor::KeepAnchor);
    return cursor;
}

// A text beyond the most a bubble shows, cut at a space near the limit and marked as cut.
QString shownPart(const QString &text) {
    constexpr int kMost = ChatMessageDelegate::kMostShownCharacters;
    if (text.size() <= kMost) return text;
    qsizetype cut = kMost;
    const qsizetype space = text.lastIndexOf(u' ', kMost);
    // A space up to 199 characters before the limit is a good place to cut. One further back would
    // lose too much, so the text is then cut at the limit itself.
    if (space > kMost - 200) cut = space;
    if (text.at(cut - 1).isHighSurrogate()) --cut; // never half a character
    return text.left(cut) + QStringLiteral(" …");
}

} // namespace

QUrl ChatLook::operatorPicture(const QString &name) const {
    return servicePicture(serviceBase, name);
}

ChatMessageDelegate::ChatMessageDelegate(QObject *parent)
    : QStyledItemDelegate(parent) {}

// Gives the laid out text of a row, building it when the last one has been let go. The caller gets
// a bare pointer that lasts only while m_laidOut holds the document, so it is to be used at once
// and not stored.
QTextDocument *ChatMessageDelegate::document(const ChatRow &row) const {
    std::shared_ptr<QTextDocument> document = row.cache.document.lock();
    if (!document) {
        // Counts the documents alive; the deleter below takes each one off again when its last
        // owner lets go.
        ++*m_liveTexts;
        // The deleter carries its own copy of m_liveTexts and does not reach through the delegate.
        document.reset(new QTextDocument, [live = m_liveTexts](QTextDocument *gone) {
            --*live;
            delete gone;
        });
        document->setDocumentMargin(0);
        QFont font = document->defaultFont();
        font.setPixelSize(14);
        document->setDefaultFont(font);
        // Stays empty for ordinary text and for fields that cannot be read, and both then go
        // through the plain way below.
        QString html = row.kind == ChatRow::Kind::Fields ? fieldsHtml(row.message.data) : QString();
        if (html.isEmpty()) html = CopyableSelectableText::toHtml(shownPart(row.message.data));
        const bool visitor = row.side == ChatRow::Side::Visitor;
        const QColor text = visitor ? QColor(Qt::white) : Theme::forMode(m_look.dark).text();
        // Has to come before setHtml(), because a default style sheet does not reach content that
        // is already there. The colour is thus fixed when the document is built.
        document->setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(text.name()));
        if (visitor) html.replace(QStringLiteral("#448AFF"), QStringLiteral("#FFFFFF"));
        document->setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
        row.cache.document = document;
    }
    m_laidOut.keep(document);
    return document.get();
}

QSize ChatMessageDelegate::contentSize(const ChatRow &row) const {
    const int widest = m_look.maxBubble;
    if (drawnAsText(row)) {
        // Laid out at the widest first, then at the width its longest line needs: the bubble hugs the text.
        QTextDocument *text = document(row);
        // With a widest bubble of 400 the text may take 376. If its longest line needs 120.3, the
        // width becomes 121, rounded up so that the line does not wrap.
        const int widestText = widest - 2 * kPadX;
        text->setTextWidth(widestText);
        const int width = std::min(widestText, int(std::ceil(text->idealWidth())));
        text->setTextWidth(width);
        return {width, int(std::ceil(text->size().height()))};
    }
    switch (row.kind) {
    case ChatRow::Kind::File:
        return FileWidget(m_look).size(*row.file);
    case ChatRow::Kind::Voice:
        return PlayerWidget(m_look).size(2 * kPadX);
    case ChatRow::Kind::Article:
        return {std::min(widest - 2 * kPadX, 260), 44};
    // Labels and seen lines do not come here; measure() has finished with them before.
    default:
        return {0, 0};
    }
}

// The reference leads into the row's cache and holds until the row is measured for another width.
const ChatRowGeometry &ChatMessageDelegate::geometry(const ChatRow &row, int width) const {
    // Only the width is compared. A change of the row's content or of the look is not noticed
    // here, so the cached width must be reset for it to show.
    if (row.cache.width != width) {
        row.cache.geometry = measure(row, width);
        row.cache.width = width;
    }
    return row.cache.geometry;
}

// Places every part of a row; rectangles that do not apply stay null and so contain no point. In a
// list 1200 wide the column is 960, and its content runs from 128 to 1072.
ChatRowGeometry ChatMessageDelegate::measure(const ChatRow &row, int width) const {
    ChatRowGeometry g;
    const int column = std::min(width, kColumn);
    const int left = (width - column) / 2 + kSide;
    const int right = (width + column) / 2 - kSide;
    if (row.kind == ChatRow::Kind::Label) {
        g.size = {width, kLabel};
        g.content = QRect(left, 0, right - left, kLabel);
        return g;
    }
    if (row.kind == ChatRow::Kind::Seen) {
        g.size = {width, kSeen};
        // Leaves out the avatar, the menu and their gaps, so the line ends where the operator's
        // bubbles end.
        g.content = QRect(left, 0, right - left - kAvatar - kButton - 2 * kGap, kSeen);
        return g;
    }
    const QSize content = contentSize(row);
    int inner = content.width();
    int previewWidth = 0;
    if (row.replied) {
        previewWidth = ReplyWidget::width(*row.replied, m_look.maxBubble - 2 * kPadX);
        // A short answer to a long message widens its bubble to fit the preview; the content keeps
        // its own width.
        inner = std::max(inner, previewWidth);
    }
    const int bubbleWidth = inner + 2 * kPadX;
    const int bubbleHeight = content.height() + 2 * kPadY + (row.replied ? ReplyWidget::kHeight + kGap : 0);
    const int rowTop = kRowGap / 2;
    // The visitor stands on the left with the reply button after the bubble. The operator's row is
    // built from the right edge inwards: avatar, menu, bubble.
    if (row.side == ChatRow::Side::Visitor) {
        g.bubble = QRect(left, rowTop, bubbleWidth, bubbleHeight);
        g.reply = QRect(g.bubble.right() + kGap, rowTop + (bubbleHeight - kButton) / 2, kButton, kButton);
    } else {
        g.avatar = QRect(right - kAvatar, rowTop, kAvatar, kAvatar);
        g.menu = QRect(g.avatar.left() - kGap - kButton, rowTop + (kAvatar - kButton) / 2, kButton, kButton);
        g.bubble = QRect(g.menu.left() - kGap - bubbleWidth, rowTop, bubbleWidth, bubbleHeight);
    }
    int top = g.bubble.top() + kPadY;
    if (row.replied) {
        g.preview = QRect(g.bubble.left() + kPadX, top, previewWidth, ReplyWidget::kHeight);
        top += ReplyWidget::kHeight + kGap;
    }
    g.content = QRect(QPoint(g.bubble.left() + kPadX, top), content);
    if (!drawnAsText(row)) {
        if (row.kind == ChatRow::Kind::File) g.file = g.content;
        if (row.kind == ChatRow::Kind::Article) g.article = g.content;
        if (row.kind == ChatRow::Kind::Voice) {
            const PlayerWidget::Parts player = PlayerWidget::parts(g.content);
            g.play = player.play;
            g.slider = player.slider;
        }
    }
    // An operator's row is never lower than the avatar: a text 17 high makes a bubble of 33, the
    // avatar raises that to 35, and the gap makes the row 43.
    int height = std::max(g.bubble.height(), g.avatar.isNull() ? 0 : kAvatar);
    if (row.delivery == ChatRow::Delivery::NotSent) {
        // Under a short message the line is wider than the bubble: it reaches out from the bubble's end.
        const QFontMetrics metrics(retryFont());
        const int lineWidth = std::max(g.bubble.width(), metrics.horizontalAdvance(retryText()) + 2);
        const int lineHeight = std::max(kRetryLine, metrics.height());
        // QRect::right() is the last column inside, so the 1 makes both ends meet exactly. A line
        // wider than the bubble grows to the left from there.
        g.retry = QRect(g.bubble.right() + 1 - lineWidth, g.bubble.bottom() + 2, lineWidth, lineHeight);
        height = std::max(height, g.bubble.height() + 2 + lineHeight);
    }
    g.size = {width, height + kRowGap};
    return g;
}

QString ChatMessageDelegate::retryText() const {
    if (!m_look.texts) return {};
    return m_look.texts->chatNotSent() + QStringLiteral(" · ") + m_look.texts->chatSendAgain();
}

QSize ChatMessageDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const ChatMessageModel *model = modelOf(index);
    if (!model) return {};
    const ChatRow &row = model->row(index.row());
    // The view may ask before it has given the row a width; a guess somewhat wider than the widest
    // bubble then serves.
    const int width = option.rect.width() > 0 ? option.rect.width() : m_look.maxBubble + 200;
    QSize size = geometry(row, width).size;
    const qreal shown = fade(row, model->clock(), model->fadeInMs(), model->fadeOutMs());
    // The row takes less height while it fades, so its neighbours close up smoothly. The cached
    // geometry stays at full size.
    if (shown < 1.0) size.setHeight(int(size.height() * shown));
    return size;
}

QUrl ChatMessageDelegate::pictureAddress(const ChatRow &row) const {
    if (!row.file) return {};
    return FileWidget(m_look).pictureAddress(*row.file);
}

QString ChatMessageDelegate::seenText(const ChatRow &row) const {
    if (!m_look.texts) return {};
    return timeAgoFull(*m_look.texts, serviceTimeMs(row.message.time.value_or(QString())));
}

void ChatMessageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const {
    const ChatMessageModel *model = modelOf(index);
    if (!model) return;
    const ChatRow &row = model->row(index.row());
    const Theme theme = Theme::forMode(m_look.dark);
    // Taken for the same width the view gave the row, so the rectangles match those hitTest()
    // uses.
    const ChatRowGeometry &g = geometry(row, option.rect.width());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(fade(row, model->clock(), model->fadeInMs(), model->fadeOutMs()));
    // A fading row is lower than its content, which is still drawn at full size; the clip keeps it
    // off the next row. Clip and highlight come before the translation because they use the view's
    // coordinates.
    painter->setClipRect(option.rect);
    if (!m_highlightedKey.isEmpty() && row.key == m_highlightedKey) {
        QColor tint = theme.primary();
        tint.setAlpha(m_look.dark ? 60 : 36);
        painter->fillRect(option.rect, tint);
    }
    // From here on everything is drawn relative to the row, as measure() placed it.
    painter->translate(option.rect.topLeft());

    QFont small = option.font;
    small.setPixelSize(12);
    if (row.kind == ChatRow::Kind::Label) {
        painter->setFont(small);
        painter->setPen(theme.mutedText());
        painter->drawText(g.content, Qt::AlignCenter, row.message.data);
        painter->restore();
        return;
    }
    if (row.kind == ChatRow::Kind::Seen) {
        painter->setFont(small);
        painter->setPen(theme.mutedText());
        const QString since = seenText(row);
        const int textWidth = QFontMetrics(small).horizontalAdvance(since);
        // Set against the right end at its exact width, so the icon can stand directly before the
        // words.
        const QRect text(g.content.right() - textWidth, g.content.top(), textWidth, g.content.height());
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignRight, since);
        paintMaterialIcon(painter, QRect(text.left() - 22, text.top(), 20, text.height()),
                          QStringLiteral("visibility"), theme.mutedText(), 16);
        painter->restore();
        return;
    }

    const bool visitor = row.side == ChatRow::Side::Visitor;
    painter->setPen(Qt::NoPen);
    // Some files are drawn without a bubble behind them; FileWidget decides which.
    const bool bare = row.file && FileWidget(m_look).drawnBare(*row.file);
    if (!bare) {
        painter->setBrush(visitor ? ChatLook::visitorBubble() : operatorBubble(m_look.dark));
        painter->drawRoundedRect(g.bubble, 12, 12);
    }
    if (row.replied) ReplyWidget::paint(painter, g.preview, *row.replied, visitor, theme, small);
    paintBubbleContent(painter, row, g);

    if (visitor) {
        paintMaterialIcon(painter, g.reply, QStringLiteral("reply"), theme.mutedText(), 20);
    } else {
        QUrl avatar;
        // The bot has no picture of its own, the operator's own comes from the look, and others
        // are found by their au. An unknown sender gets "none" as well.
        if (row.message.from == QStringLiteral("BOT"))
            avatar = m_look.operatorPicture(QStringLiteral("none"));
        else if (row.message.from == m_look.ownAu)
            avatar = m_look.operatorPicture(m_look.ownPicture);
        else
            avatar = m_look.operatorPicture(
                m_look.operatorPictures.value(row.message.from.value_or(QString()), QStringLiteral("none")));
        const QPixmap picture =
            m_look.pictures ? m_look.pictures->picture(avatar, m_look.operatorPicture(QStringLiteral("none")))
                            : QPixmap();
        // With no cache or no picture to show, a plain disc keeps the avatar's place.
        if (!picture.isNull()) {
            painter->drawPixmap(g.avatar, roundPixmap(picture, kAvatar));
        } else {
            painter->setBrush(theme.border());
            painter->drawEllipse(g.avatar);
        }
        // The menu's place doubles as the delivery mark. hitTest() answers Menu there in every
        // state, so whoever handles the click must look at the delivery.
        if (row.delivery == ChatRow::Delivery::Stored)
            paintMaterialIcon(painter, g.menu, QStringLiteral("more_vert"), theme.mutedText(), 20);
        else if (row.delivery == ChatRow::Delivery::Sending)
            paintMaterialIcon(painter, g.menu, QStringLiteral("schedule"), theme.mutedText(), 16);
        else
            paintMaterialIcon(painter, g.menu, QStringLiteral("error_outline"), theme.danger(), 20);
    }
    if (row.delivery == ChatRow::Delivery::NotSent) {
        painter->setFont(retryFont());
        painter->setPen(theme.danger());
        painter->drawText(g.retry, Qt::AlignVCenter | Qt::AlignRight, retryText());
    }
    painter->restore();
}

// Draws what stands inside the bubble, in the row's coordinates; the bubble and the reply preview
// are already painted by then.
void ChatMessageDelegate::paintBubbleContent(QPainter *painter, const ChatRow &row,
                                             const ChatRowGeometry &g) const {
    if (drawnAsText(row)) {
        QTextDocument *text = document(row);
        // The document may have been rebuilt since the row was measured and would then have no
        // width, so its lines would not break as measured.
        text->setTextWidth(g.content.width());
        painter->save();
        painter->translate(g.content.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        const bool visitor = row.side == ChatRow::Side::Visitor;
        context.palette.setColor(QPalette::Text,
                                 visitor ? QColor(Qt::white) : Theme::forMode(m_look.dark).text());
        // The selection belongs to one row, known by its key, and its ends are positions in the
        // shown document.
        if (m_selection.key == row.key && !m_selection.isEmpty()) {
            // Marked in the bubble's colours turned around, so that it reads on either side.
            QAbstractTextDocumentLayout::Selection marked;
            marked.cursor = cursorBetween(text, m_selection.anchor, m_selection.position);
            const QColor primary = Theme::forMode(m_look.dark).primary();
            marked.format.setBackground(visitor ? QColor(Qt::white) : primary);
            marked.format.setForeground(visitor ? ChatLook::visitorBubble() : QColor(Qt::white));
            context.selections.append(marked);
        }
        text->documentLayout()->draw(painter, context);
        painter->restore();
        return;
    }
    switch (row.kind) {
    case ChatRow::Kind::File:
        FileWidget(m_look).paint(painter, g.file, *row.file, row.side == ChatRow::Side::Visitor);
        break;
    case ChatRow::Kind::Voice:
        PlayerWidget(m_look).paint(painter, {g.play, g.slider}, row.message.id,
                                   row.side == ChatRow::Side::Visitor);
        break;
    case ChatRow::Kind::Article: {
        const Theme theme = Theme::forMode(m_look.dark);
        const bool visitor = row.side == ChatRow::Side::Visitor;
        const QColor ink = visitor ? QColor(Qt::white) : theme.text();
        QFont bold = textFont();
        bold.setPixelSize(14);
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(ink);
        const QString title = QStringLiteral("\"%1\"").arg(m_look.articleTitles.value(row.message.data));
        // The icon takes 24 and a gap of 4. Title and second line share the height of 44 from
        // contentSize(): the title fills 0 to 21, the line below it 23 to 42.
        const QRect top(g.article.left() + 28, g.article.top(), g.article.width() - 28, 22);
        paintMaterialIcon(painter, QRect(g.article.left(), g.article.top(), 24, 22),
                          QStringLiteral("article"), ink, 20);
        // Set again because painting the icon changed the painter's font.
        painter->setFont(bold);
        painter->setPen(ink);
        painter->drawText(top, Qt::AlignVCenter | Qt::AlignLeading,
                          QFontMetrics(bold).elidedText(title, Qt::ElideRight, top.width()));
        QFont plain = bold;
        plain.setBold(false);
        plain.setPixelSize(12);
        painter->setFont(plain);
        painter->setPen(visitor ? ink : theme.primary());
        painter->drawText(QRect(top.left(), top.bottom() + 2, top.width(), 20),
                          Qt::AlignVCenter | Qt::AlignLeading,
                          m_look.texts ? m_look.texts->chatReadArticle() : QString());
        break;
    }
    default:
        break;
    }
}

bool ChatMessageDelegate::hasText(const ChatRow &row) {
    return drawnAsText(row);
}

// Gives the cursor position nearest to a point in the row, or -1 when the row holds no text.
int ChatMessageDelegate::textPosition(const ChatRow &row, int width, const QPoint &point) const {
    if (!drawnAsText(row)) return -1;
    const ChatRowGeometry &g = geometry(row, width);
    QTextDocument *text = document(row);
    text->setTextWidth(g.content.width());
    const QPointF inside = point - g.content.topLeft();
    // Above the text is its start and below it its end, as a drag past the bubble means.
    if (inside.y() < 0) return 0;
    if (inside.y() >= text->size().height()) return clampedPosition(text, text->characterCount());
    // The fuzzy hit accepts points beside a line and takes the nearest character, so a drag need
    // not stay on the letters.
    return clampedPosition(text, text->documentLayout()->hitTest(inside, Qt::FuzzyHit));
}

std::pair<int, int> ChatMessageDelegate::wordAt(const ChatRow &row, int position) const {
    // Accepts the -1 of textPosition() and answers it with an empty range.
    if (!drawnAsText(row) || position < 0) return {0, 0};
    QTextCursor cursor(document(row));
    cursor.setPosition(clampedPosition(document(row), position));
    cursor.select(QTextCursor::WordUnderCursor);
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

QString ChatMessageDelegate::textBetween(const ChatRow &row, int anchor, int position) const {
    if (!drawnAsText(row)) return QString();
    // What is copied is what was written: the only direction controls left in a shown text are the
    // isolates added around its links for showing it.
    return neutralizeBidiControls(cursorBetween(document(row), anchor, position).selection().toPlainText());
}

// Names the part under a point given in the row's own coordinates. The bubble is asked last,
// because the player, file, article and links all lie inside it and would otherwise be hidden by
// it.
ChatMessageDelegate::Hit ChatMessageDelegate::hitTest(const ChatRow &row, int width,
                                                      const QPoint &point) const {
    Hit hit;
    // These rows have nothing to click, so the hit stays as it was made.
    if (row.kind == ChatRow::Kind::Label || row.kind == ChatRow::Kind::Seen) return hit;
    const ChatRowGeometry &g = geometry(row, width);
    if (g.retry.contains(point)) return {Part::Retry, {}, 0};
    if (g.menu.contains(point) || g.avatar.contains(point)) return {Part::Menu, {}, 0};
    if (g.reply.contains(point)) return {Part::Reply, {}, 0};
    if (g.play.contains(point)) return {Part::Play, {}, 0};
    if (g.slider.contains(point))
        return {Part::Slider, {}, PlayerWidget(m_look).seekAt({g.play, g.slider}, row.message.id, point)};
    if (g.file.contains(point)) return {Part::File, {}, 0};
    if (g.article.contains(point)) return {Part::Article, {}, 0};
    if (drawnAsText(row) && g.content.contains(point)) {
        QTextDocument *text = document(row);
        // Needed for the same reason as in painting: a link is found only where the lines break as
        // drawn.
        text->setTextWidth(g.content.width());
        const QString anchor = text->documentLayout()->anchorAt(point - g.content.topLeft());
        // Tolerant parsing also takes addresses that are not strictly encoded. Text without a link
        // falls through and counts as the bubble.
        if (!anchor.isEmpty()) return {Part::Link, QUrl(anchor, QUrl::TolerantMode), 0};
    }
    if (g.bubble.contains(point)) return {Part::Bubble, {}, 0};
    return hit;
}

} // namespace nuvaro
