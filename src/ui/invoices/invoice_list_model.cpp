/*
 * Answers a view's questions about one row: its code as shown and spoken text, its raw status
 * under StatusRole, and an empty variant for other roles.
 */
#include "ui/invoices/invoice_list_model.h"

namespace nuvaro {

QVariant InvoiceListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Invoice &invoice = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return invoice.code;
    case StatusRole:
        return invoice.status;
    default:
        return {};
    }
}

} // namespace nuvaro
