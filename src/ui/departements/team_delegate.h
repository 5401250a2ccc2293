#pragma once

#include <QStyledItemDelegate>

namespace nuvaro {

// A department row: its emoji in a light circle, its name and the line under it.
class TeamDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TeamDelegate(bool dark, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool m_dark;
};

} // namespace nuvaro
