#pragma once

#include <QStyledItemDelegate>
#include <QUrl>

namespace nuvaro {

class PictureCache;

// Paints one fellow operator: picture with the online dot, and name.
class PartnerItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    PartnerItem(bool dark, PictureCache &pictures, QUrl fallback, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    bool m_dark;
    PictureCache &m_pictures;
    QUrl m_fallback;
};

} // namespace nuvaro
