#pragma once

#include <QStyledItemDelegate>

namespace nuvaro {

// Paints one tag as a rounded chip with its text and a cross on the end side.
class TagChipDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TagChipDelegate(bool dark, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The cross's place inside a chip drawn in `chip`.
    static QRect crossRect(const QRect &chip, Qt::LayoutDirection direction);

private:
    bool m_dark;
};

} // namespace nuvaro
