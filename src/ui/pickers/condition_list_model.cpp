/*
 * Feeds a flat list of conditions to a view, swapping the whole list through a model reset and
 * answering display and accessibility text row by row.
 */
#include "ui/pickers/condition_list_model.h"

#include "core/bidi_text.h"

namespace nuvaro {

void ConditionListModel::setConditions(const QList<Condition> &conditions) {
    // An equal list causes no reset, so the view keeps its selection and scroll position.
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
    const Condition &condition = m_conditions.at(index.row());
    // A value such as "/cart" reads in its own direction after the Persian words.
    if (role == Qt::DisplayRole) return condition.t + u' ' + isolateFirstStrong(condition.v);
    if (role == Qt::AccessibleTextRole) return condition.label();
    return {};
}

} // namespace nuvaro
