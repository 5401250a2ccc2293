/*
 * Gives a valid row's article title for display and accessibility, and an empty value for anything
 * else.
 */
#include "ui/help_center/article_list_model.h"

namespace nuvaro {

QVariant ArticleListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return row(index.row()).title;
    return {};
}

} // namespace nuvaro
