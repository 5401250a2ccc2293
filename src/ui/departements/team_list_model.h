#pragma once

#include "data/team.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// A widget's departments in the order visitors are offered them.
class TeamListModel : public KeyedListModel<Team> {
    Q_OBJECT
public:
    enum Role { ContentRole = Qt::UserRole + 1, ImageRole, CodeRole };

    explicit TeamListModel(QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const Team &team) const override { return team.code; }
};

} // namespace nuvaro
