#pragma once

#include <QStyledItemDelegate>
#include <QUrl>

namespace nuvaro {

class PictureCache;

// A rule row: its condition and value, under it who answers (the first operators' pictures, or "All
// Operators"), and "More" with a chevron on the end side.
class AsignDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Texts {
        QString allOperators;
        QString more;
    };

    AsignDelegate(Texts texts, PictureCache &pictures, QUrl fallbackPicture, bool dark,
                  QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Texts m_texts;
    PictureCache &m_pictures;
    QUrl m_fallback;
    bool m_dark;
};

} // namespace nuvaro
