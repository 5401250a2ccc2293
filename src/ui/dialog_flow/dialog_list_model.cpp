/*
 * Supplies the texts of one bot answer's row. A node with an empty `t` is named by the first list
 * in `w`, joined with spaces.
 */
#include "ui/dialog_flow/dialog_list_model.h"

namespace nuvaro {

QVariant DialogListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const MDialog &node = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return node.t.isEmpty() && !node.w.isEmpty() ? node.w.first().join(u' ') : node.t;
    case AnswerRole:
        return node.r;
    default:
        return {};
    }
}

} // namespace nuvaro
