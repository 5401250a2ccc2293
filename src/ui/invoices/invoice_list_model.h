#pragma once

#include "data/invoice.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// Invoices in the order given, each read as its code; the status decides its badge.
class InvoiceListModel : public KeyedListModel<Invoice> {
    Q_OBJECT
public:
    enum Role { StatusRole = Qt::UserRole + 1 };

    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const Invoice &invoice) const override { return invoice.code; }
};

} // namespace nuvaro
