/*
 * Paints a reply as a bold title above at most two lines of content, with the edit text and a
 * chevron on the end side. sizeHint() and paint() both get their lines from firstLines() at the
 * width textWidth() gives, so the height asked for matches what is drawn. Positions are computed
 * left to right and mirrored by QStyle::visualRect(). The lines are not cached; each call lays the
 * content out again.
 */
#include "ui/quick_reply/quick_reply_delegate.h"

#include "core/bidi_text.h"

#include "ui/quick_reply/quick_reply_list_model.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>
#include <QTextLayout>

namespace nuvaro {
namespace {

constexpr int kPadding = 12;
constexpr int kChevron = 20;
constexpr int kContentLines = 2;

QFont titleFont(const QFont &base) {
    QFont bold = base;
    bold.setBold(true);
    return bold;
}

} // namespace

QuickReplyDelegate::QuickReplyDelegate(const QString &editText, bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_editText(editText)
    , m_dark(dark) {}

QStringList QuickReplyDelegate::firstLines(const QString &text, const QFont &font, int width, int count) {
    QString flat = text;
    // A line break becomes a space, so short paragraphs share a line instead of using up the
    // count.
    flat.replace(u'\n', u' ');
    QTextLayout layout(flat, font);
    QStringList lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // The line is filled when its width is set, so this must come before textLength() is read.
        line.setLineWidth(width);
        // The last line allowed takes all the remaining text and elides it, so an ellipsis appears
        // only when something is cut. With a count of 2, the first line is kept as wrapped and the
        // second is handled here.
        if (lines.size() == count - 1) {
            const QString rest = flat.mid(line.textStart());
            lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(flat.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int QuickReplyDelegate::textWidth(const QStyleOptionViewItem &option) const {
    // An edit text 30 wide takes 30 + 20 + 12 = 62, so a row of 400 leaves 400 - 36 - 62 = 302 for
    // the reply.
    const int edit = option.fontMetrics.horizontalAdvance(m_editText) + kChevron + kPadding;
    return std::max(option.rect.width() - 3 * kPadding - edit, 40);
}

QSize QuickReplyDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QStringList lines = firstLines(index.data(QuickReplyListModel::ContentRole).toString(), option.font,
                                         textWidth(option), kContentLines);
    const int lineHeight = option.fontMetrics.height();
    // With a line height of 20 and two lines this is 24 + 20 + 4 + 40 = 88. At least one line is
    // counted, so a row keeps room for content even when there is none.
    return {option.rect.width(),
            2 * kPadding + lineHeight + 4 + int(std::max<qsizetype>(lines.size(), 1)) * lineHeight};
}

void QuickReplyDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    painter->save();
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    // The end side: "Edit" and the chevron pointing onwards.
    const int editWidth = option.fontMetrics.horizontalAdvance(m_editText);
    const QRect chevronLtr(row.right() - kPadding - kChevron, row.center().y() - kChevron / 2, kChevron,
                           kChevron);
    const QRect chevron = QStyle::visualRect(option.direction, row, chevronLtr);
    paintMaterialIcon(painter, chevron, onwardsChevron(), theme.primary(), kChevron);
    painter->setFont(option.font);
    painter->setPen(theme.primary());
    const QRect editLtr(chevronLtr.left() - 4 - editWidth, row.top(), editWidth, row.height());
    painter->drawText(QStyle::visualRect(option.direction, row, editLtr), Qt::AlignCenter, m_editText);

    const int width = textWidth(option);
    const int lineHeight = option.fontMetrics.height();
    const QRect titleLtr(row.left() + kPadding, row.top() + kPadding, width, lineHeight);
    painter->setFont(titleFont(option.font));
    painter->setPen(theme.text());
    const QString title =
        QFontMetrics(titleFont(option.font))
            .elidedText(index.data(QuickReplyListModel::TitleRole).toString(), Qt::ElideRight, width);
    // Each reply reads in its own language's direction, from the list's start side.
    painter->drawText(QStyle::visualRect(option.direction, row, titleLtr),
                      Qt::AlignVCenter | Qt::AlignLeading, isolateFirstStrong(title));
    painter->setFont(option.font);
    painter->setPen(theme.mutedText());
    const QStringList lines = firstLines(index.data(QuickReplyListModel::ContentRole).toString(), option.font,
                                         width, kContentLines);
    for (int i = 0; i < lines.size(); ++i) {
        // bottom() is the last pixel inside the title, so adding 5 leaves the gap of 4 that
        // sizeHint() counts. At a line height of 20 the lines start 36 and 56 below the row's top,
        // and 12 remain under them.
        const QRect lineLtr(titleLtr.left(), titleLtr.bottom() + 5 + i * lineHeight, width, lineHeight);
        painter->drawText(QStyle::visualRect(option.direction, row, lineLtr),
                          Qt::AlignVCenter | Qt::AlignLeading, isolateFirstStrong(lines.at(i)));
    }
    painter->restore();
}

} // namespace nuvaro
