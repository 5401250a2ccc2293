#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace nuvaro {

class AppLocalizations;
class PictureCache;

// An element of the article under edit, drawn as the article page draws it, with "Edit" under it and,
// for every element but the title, "Delete".
class ArticleElementDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ArticleElementDelegate(const AppLocalizations &texts, PictureCache &pictures, bool dark,
                           QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QRect editArea(const QStyleOptionViewItem &option) const;
    // None for the first element: the title stays.
    QRect deleteArea(const QStyleOptionViewItem &option, const QModelIndex &index) const;

Q_SIGNALS:
    void editRequested(const QModelIndex &index);
    void deleteRequested(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QSize contentSize(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintContent(QPainter *painter, const QRect &area, const QStyleOptionViewItem &option,
                      const QModelIndex &index) const;
    QRect actionArea(const QStyleOptionViewItem &option, const QString &text, int offset) const;
    QPixmap picture(const QString &data) const;

    const AppLocalizations &m_texts;
    PictureCache &m_pictures;
    bool m_dark;
    QAbstractItemView *m_view;
};

} // namespace nuvaro
