#pragma once

#include "data/hook.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// A widget's hooks in their stored order, each read as its message.
class HookListModel : public KeyedListModel<Hook> {
    Q_OBJECT
public:
    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const Hook &hook) const override { return hook.t; }
};

} // namespace nuvaro
