/*
 * Paints one row of a conversation list straight from the model's roles, with no widget behind it.
 * paint() works from the background up: row fill, avatar disc with its marks, then two or three
 * lines of text whose top is moved down line by line. The item_paint helpers take finished
 * rectangles and leave their pen, brush or font on the painter, so each step sets what it needs
 * before drawing. Horizontal places in the row are given as offsets from the leading edge and
 * turned into real rectangles by fromStart(), which mirrors them in right-to-left layouts.
 */
#include "ui/home/conv_screen/conversation_item.h"

#include "core/bidi_text.h"
#include "ui/home/conv_screen/conversation_rows_model.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvaro {
namespace {

// Pixels. Together they put the text 12 + 44 + 10 = 66 from the leading edge of the row.
constexpr int kPadding = 12;
constexpr int kAvatar = 44;
constexpr int kGap = 10;
const QColor kGreen = QColor::fromRgba(0xFF2FB344);
const QColor kBlue = QColor::fromRgba(0xFF448AFF);
const QColor kColleague = QColor::fromRgba(0xFFF08C00);

} // namespace

namespace item_paint {

// Selection wins over hover, and a row with neither keeps an invalid colour, so whatever lies
// beneath stays visible. Leaves the border pen set.
void background(QPainter *painter, const QStyleOptionViewItem &option, bool selected, bool dark) {
    const Theme theme = Theme::forMode(dark);
    QColor fill;
    if (selected)
        fill = dark ? QColor::fromRgba(0xFF27344D) : QColor::fromRgba(0xFFE3EEFF);
    else if (option.state & QStyle::State_MouseOver)
        fill = theme.hover();
    if (fill.isValid()) painter->fillRect(option.rect, fill);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(theme.primary(), 1));
        // A one pixel outline reaches one pixel past the rectangle's size, so the rectangle is
        // shrunk to keep the frame inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->setPen(theme.border());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
}

void icon(QPainter *painter, const QRect &rect, const QString &name, const QColor &color, int size) {
    paintMaterialIcon(painter, rect, name, color, size);
}

// The ring's pen is centred on the edge, so the mark reaches one pixel beyond the radius: 7 for a
// radius of 6. The brush is cleared afterwards so that later outlines are not filled.
void dot(QPainter *painter, const QPoint &centre, int radius, const QColor &color, const QColor &ring) {
    painter->setPen(QPen(ring, 2));
    painter->setBrush(color);
    painter->drawEllipse(centre, radius, radius);
    painter->setBrush(Qt::NoBrush);
}

// QRect::right() is left + width - 1, hence the + 1. In a row from 0 to 299, offset 12 and width
// 44 give 12 to 55 left-to-right and 244 to 287 right-to-left, with 12 pixels free outside either
// one.
QRect fromStart(const QRect &row, Qt::LayoutDirection direction, int offset, int top, int width, int height) {
    if (direction == Qt::RightToLeft) return QRect(row.right() - offset - width + 1, top, width, height);
    return QRect(row.left() + offset, top, width, height);
}

// The text's own direction orders its words, while the row's direction picks the side.
// AlignAbsolute stops Qt from flipping that side again, so a Hebrew name in a left-to-right row
// still sits at the left. The row's direction is put back for the drawing that follows.
void textLine(QPainter *painter, const QRect &rect, const QString &text, Qt::LayoutDirection rowDirection) {
    painter->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const Qt::Alignment side = rowDirection == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter->drawText(rect, int(Qt::AlignAbsolute | side | Qt::AlignVCenter | Qt::TextSingleLine), text);
    painter->setLayoutDirection(rowDirection);
}

void colleagueFace(QPainter *painter, const QRect &avatar, const QString &initial, const QFont &font,
                   const Theme &theme) {
    const QRect face(avatar.left() - 2, avatar.top() - 2, 18, 18);
    painter->setPen(QPen(theme.page(), 2));
    painter->setBrush(kColleague);
    painter->drawEllipse(face);
    // Without a letter a person icon stands in, so the colleague still shows.
    if (initial.isEmpty()) {
        icon(painter, face, QStringLiteral("person"), Qt::white, 12);
        return;
    }
    QFont letter = font;
    letter.setPixelSize(10);
    letter.setBold(true);
    painter->setFont(letter);
    painter->setPen(Qt::white);
    painter->drawText(face, Qt::AlignCenter, initial);
}

} // namespace item_paint

ConversationItem::ConversationItem(bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_dark(dark) {}

// The fallback of 280 serves when the option carries no width yet. The height does not depend on
// the index, so rows with and without a page are equally tall.
QSize ConversationItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {option.rect.width() > 0 ? option.rect.width() : 280, kHeight};
}

void ConversationItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    using Rows = ConversationRowsModel;
    using namespace item_paint;
    const Theme theme = Theme::forMode(m_dark);
    const Qt::LayoutDirection direction = option.direction;
    const QRect row = option.rect;
    const bool unread = index.data(Rows::UnreadRole).toBool();
    const bool wroteLast = index.data(Rows::WroteLastRole).toBool();
    // Bold text and the red dot need both flags; an unread row without wroteLast stays plain.
    const bool strong = unread && wroteLast;
    const bool online = index.data(Rows::OnlineRole).toBool();
    const QString page = index.data(Rows::PageRole).toString();
    const bool visitsMode = index.data(Rows::VisitsModeRole).toBool();

    // The view's painter goes on to other rows, so the changes to pen, font and direction made
    // here must be undone by the restore() at the end. An early return in between would have to
    // restore too.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setLayoutDirection(direction);
    background(painter, option, index.data(Rows::SelectedRole).toBool(), m_dark);

    // Avatar: a blue disc with a person, the online dot and the bot badge.
    const QRect avatar =
        fromStart(row, direction, kPadding, row.top() + (row.height() - kAvatar) / 2, kAvatar, kAvatar);
    // Drops the border pen left by background(), which would outline the disc.
    painter->setPen(Qt::NoPen);
    painter->setBrush(kBlue);
    painter->drawEllipse(avatar);
    icon(painter, avatar, QStringLiteral("person"), Qt::white, 26);
    // The marks hang on the avatar's real corners and do not mirror: online at bottom left, bot at
    // top right, colleague at top left. They therefore never share a corner.
    if (online) dot(painter, avatar.bottomLeft() + QPoint(6, -6), 6, kGreen, theme.page());
    // Zero or a missing value means no badge; 2 gives the danger colour and other values blue.
    if (const int bot = index.data(Rows::BotRole).toInt()) {
        const QRect badge(avatar.right() - 16, avatar.top() - 2, 18, 18);
        painter->setPen(QPen(theme.page(), 2));
        painter->setBrush(bot == 2 ? theme.danger() : kBlue);
        painter->drawEllipse(badge);
        icon(painter, badge, QStringLiteral("smart_toy"), Qt::white, 12);
    }

    // A colleague who has the conversation open: a small face with their letter on the other top corner.
    const QVariant colleague = index.data(Rows::ColleagueFaceRole);
    // Validity decides, not content: an empty but valid string still draws a face.
    if (colleague.isValid()) colleagueFace(painter, avatar, colleague.toString(), option.font, theme);

    // Text block beside the avatar: three lines with a page, two without, centred in the row.
    const int textStart = kPadding + kAvatar + kGap;
    const int textWidth = row.width() - textStart - kPadding;
    const int lines = page.isEmpty() ? 2 : 3;
    const int lineHeight = 20;
    int top = row.top() + (row.height() - lines * lineHeight) / 2;

    QFont base = option.font;
    base.setPixelSize(13);
    QFont nameFont = base;
    nameFont.setBold(strong);
    QFont small = base;
    small.setPixelSize(11);
    const QFontMetrics smallMetrics(small);

    // First line: name, then at the far end the time and the status mark.
    const QString time = index.data(Rows::TimeRole).toString();
    const int timeWidth = time.isEmpty() ? 0 : smallMetrics.horizontalAdvance(time) + 4;
    const int markSize = 16;
    // With a row 300 wide the text has 222; a time taking 30 leaves the name 222 - 30 - 16 - 8 =
    // 168. In a very narrow row the result is held at 0.
    const int nameWidth = std::max(0, textWidth - timeWidth - markSize - 8);
    painter->setFont(nameFont);
    painter->setPen(theme.text());
    const QRect nameRect = fromStart(row, direction, textStart, top, nameWidth, lineHeight);
    // Controls are neutralized before eliding, so the text that is measured is the text that is
    // drawn.
    textLine(painter, nameRect,
             QFontMetrics(nameFont).elidedText(neutralizeBidiControls(index.data(Qt::DisplayRole).toString()),
                                               Qt::ElideRight, nameWidth),
             direction);
    const QRect markRect = fromStart(row, direction, textStart + textWidth - timeWidth - markSize,
                                     top + (lineHeight - markSize) / 2, markSize, markSize);
    // Visits mode is tested first and hides the answered or unanswered mark.
    if (visitsMode)
        icon(painter, markRect, QStringLiteral("visibility"), theme.mutedText(), 15);
    else if (wroteLast)
        icon(painter, markRect, QStringLiteral("call_missed"), theme.danger(), 15);
    else
        icon(painter, markRect, QStringLiteral("done"), kGreen, 15);
    if (!time.isEmpty()) {
        painter->setFont(small);
        painter->setPen(theme.mutedText());
        // AlignTrailing follows the painter's direction, which textLine() has put back to the
        // row's, so the time keeps to the far end in both layouts.
        painter->drawText(
            fromStart(row, direction, textStart + textWidth - timeWidth, top, timeWidth, lineHeight),
            Qt::AlignVCenter | Qt::AlignTrailing, time);
    }
    top += lineHeight;

    // Second line: the last message, with a red dot when it waits for an answer.
    QFont previewFont = base;
    previewFont.setBold(strong);
    painter->setFont(previewFont);
    painter->setPen(strong ? theme.text() : theme.mutedText());
    // 8 for the dot and 6 of space before it, so a long preview is cut before it reaches the dot.
    const int dotSpace = strong ? 14 : 0;
    // simplified() turns line breaks and runs of spaces into single spaces, so a message of
    // several lines fits on one.
    const QString preview =
        QFontMetrics(previewFont)
            .elidedText(neutralizeBidiControls(index.data(Rows::PreviewRole).toString()).simplified(),
                        Qt::ElideRight, textWidth - dotSpace);
    textLine(painter, fromStart(row, direction, textStart, top, textWidth - dotSpace, lineHeight), preview,
             direction);
    if (strong) {
        const QRect dotRect =
            fromStart(row, direction, textStart + textWidth - 8, top + lineHeight / 2 - 4, 8, 8);
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme.danger());
        painter->drawEllipse(dotRect);
    }
    top += lineHeight;

    // Third line: the page an online visitor is looking at.
    if (!page.isEmpty()) {
        // The icon's box is 16 wide and the text starts at 20, leaving a gap of 4.
        icon(painter, fromStart(row, direction, textStart, top + 2, 16, 16), QStringLiteral("link"),
             theme.mutedText(), 14);
        painter->setFont(small);
        painter->setPen(theme.mutedText());
        textLine(painter, fromStart(row, direction, textStart + 20, top, textWidth - 20, lineHeight),
                 smallMetrics.elidedText(page, Qt::ElideRight, textWidth - 20), direction);
    }
    painter->restore();
}

} // namespace nuvaro
