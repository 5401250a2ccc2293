#pragma once

#include <QStyledItemDelegate>

namespace nuvaro {

// One quick reply: its title, at most two lines of its content, and "Edit" with a chevron on the end side.
class QuickReplyDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    QuickReplyDelegate(const QString &editText, bool dark, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The lines of `text` at `width`, at most `count` of them, the last one cut with an ellipsis when the
    // text goes on.
    static QStringList firstLines(const QString &text, const QFont &font, int width, int count);

private:
    int textWidth(const QStyleOptionViewItem &option) const;

    QString m_editText;
    bool m_dark;
};

} // namespace nuvaro
