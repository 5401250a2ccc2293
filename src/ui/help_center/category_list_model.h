#pragma once

#include "data/help_cat.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// A widget's help-center categories in their order: the title, with the description as the detail.
class CategoryListModel : public KeyedListModel<HelpCat> {
    Q_OBJECT
public:
    enum Role { DescriptionRole = Qt::UserRole + 1, CodeRole };

    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const HelpCat &category) const override { return category.code; }
};

} // namespace nuvaro
