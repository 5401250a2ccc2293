/*
 * Answers the view's roles from a HelpElement: its data for display and accessibility, its type
 * for TypeRole, and an empty value otherwise.
 */
#include "ui/help_center/article_element_model.h"

namespace nuvaro {

QVariant ArticleElementModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HelpElement &element = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return element.data;
    case TypeRole:
        return element.type;
    default:
        return {};
    }
}

} // namespace nuvaro
