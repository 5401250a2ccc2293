#pragma once

#include "data/help_element.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// The elements of the article under edit, in their order.
class ArticleElementModel : public KeyedListModel<HelpElement> {
    Q_OBJECT
public:
    enum Role { TypeRole = Qt::UserRole + 1 };

    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const HelpElement &element) const override { return element.code; }
};

} // namespace nuvaro
