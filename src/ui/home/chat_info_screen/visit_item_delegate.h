#pragma once

#include <QStyledItemDelegate>

namespace nuvaro {

// One page view: an eye, the address cut in the middle when long, and the date on the far side.
class VisitItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    VisitItemDelegate(bool dark, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool m_dark;
};

} // namespace nuvaro
