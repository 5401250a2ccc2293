/*
 * Answers a view's questions about one category row: the title serves as both display and
 * accessible text, and an invalid row or unknown role yields an empty variant.
 */
#include "ui/help_center/category_list_model.h"

namespace nuvaro {

QVariant CategoryListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HelpCat &category = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return category.title;
    case DescriptionRole:
        return category.content;
    case CodeRole:
        return category.code;
    default:
        return {};
    }
}

} // namespace nuvaro
