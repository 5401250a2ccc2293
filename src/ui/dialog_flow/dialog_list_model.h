#pragma once

#include "data/m_dialog.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// Bot answers as rows: the question's title, and its answer under it.
class DialogListModel : public KeyedListModel<MDialog> {
    Q_OBJECT
public:
    enum Role { AnswerRole = Qt::UserRole + 1 };

    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const MDialog &node) const override { return node.c; }
};

} // namespace nuvaro
