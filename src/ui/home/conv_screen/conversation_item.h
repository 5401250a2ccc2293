#pragma once

#include <QStyledItemDelegate>

namespace nuvaro {

class Theme;

// Paints one conversation of a list: avatar with its online dot and bot badge, name with the status mark
// and time, the last message, and the page an online visitor is on.
class ConversationItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 75;

    explicit ConversationItem(bool dark, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    bool m_dark;
};

// Small painting pieces shared by the list items.
namespace item_paint {
void background(QPainter *painter, const QStyleOptionViewItem &option, bool selected, bool dark);
void icon(QPainter *painter, const QRect &rect, const QString &name, const QColor &color, int size);
// The face of a colleague who has the conversation open, on the avatar's top corner that the bot badge
// leaves free.
void colleagueFace(QPainter *painter, const QRect &avatar, const QString &initial, const QFont &font,
                   const Theme &theme);
void dot(QPainter *painter, const QPoint &centre, int radius, const QColor &color, const QColor &ring);
// A rectangle placed from the start edge of `row`, mirrored for right-to-left rows.
QRect fromStart(const QRect &row, Qt::LayoutDirection direction, int offset, int top, int width, int height);
// One line of text on the row's start side, read in its own direction: an English message in a Persian list
// keeps its full stop at its end.
void textLine(QPainter *painter, const QRect &rect, const QString &text, Qt::LayoutDirection rowDirection);
} // namespace item_paint

} // namespace nuvaro
