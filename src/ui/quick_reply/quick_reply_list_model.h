#pragma once

#include "data/quick_reply.h"
#include "ui/utils/keyed_list_model.h"

namespace nuvaro {

// A widget's quick replies in the service's order.
class QuickReplyListModel : public KeyedListModel<QuickReply> {
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, ContentRole };

    explicit QuickReplyListModel(QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    QString key(const QuickReply &reply) const override { return reply.id; }
};

} // namespace nuvaro
