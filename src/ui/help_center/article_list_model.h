#pragma once

#include "data/help_qustion.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// The articles of one help-center category, each read as its title.
class ArticleListModel : public KeyedListModel<HelpQustion> {
    Q_OBJECT
public:
    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const HelpQustion &article) const override { return article.code; }
};

} // namespace nuvaro
