/*
 * Serves a list of conditions to Qt views as flat, read-only rows, replacing them all at once when
 * the list differs.
 */
#include "ui/hooks/condition_list_model.h"

namespace nuvaro {

void ConditionListModel::setConditions(const QList<Condition> &conditions) {
    // An equal list returns before the reset, since a reset makes views drop their selection and
    // current row.
    if (conditions == m_conditions) return;
    beginResetModel();
    m_conditions = conditions;
    endResetModel();
}

int ConditionListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_conditions.size());
}

QVariant ConditionListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_conditions.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_conditions.at(index.row()).label();
    return {};
}

} // namespace nuvaro
