/*
 * Answers views with a hook's message, as both the display and the accessible text.
 */
#include "ui/hooks/hook_list_model.h"

namespace nuvaro {

QVariant HookListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return row(index.row()).m;
    return {};
}

} // namespace nuvaro
