#pragma once

#include <QStyledItemDelegate>

namespace nuvaro {

class AppLocalizations;

// An invoice in a list: its code, a badge that says whether it waits for payment or was paid, and
// "More" with an arrow on the end side.
class InvoiceRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    InvoiceRowDelegate(const AppLocalizations &texts, bool dark, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const AppLocalizations &m_texts;
    bool m_dark;
};

} // namespace nuvaro
