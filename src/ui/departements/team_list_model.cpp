/*
 * Answers a view's questions about one department row, giving the title both as visible text and
 * for screen readers. A row out of range or an unknown role gets an empty QVariant.
 */
#include "ui/departements/team_list_model.h"

namespace nuvaro {

TeamListModel::TeamListModel(QObject *parent)
    : KeyedListModel(parent) {}

QVariant TeamListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Team &team = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return team.title;
    case ContentRole:
        return team.content;
    case ImageRole:
        return team.image;
    case CodeRole:
        return team.code;
    default:
        return {};
    }
}

} // namespace nuvaro
