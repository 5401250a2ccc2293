#pragma once

#include <QStyledItemDelegate>

namespace nuvaro {

// An article row: the article glyph, its title, and, where articles can be taken off, "Delete" on the end
// side. A divider follows each row.
class HomeArticleDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `deleteText` empty: the rows offer no deletion.
    HomeArticleDelegate(const QString &deleteText, bool dark, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where "Delete" is drawn in a row.
    QRect deleteArea(const QStyleOptionViewItem &option) const;

Q_SIGNALS:
    void deleteRequested(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QString m_deleteText;
    bool m_dark;
};

} // namespace nuvaro
