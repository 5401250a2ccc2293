/*
 * Answers the view's and delegate's questions about one reply, giving title, content or both by
 * role.
 */
#include "ui/quick_reply/quick_reply_list_model.h"

namespace nuvaro {

QuickReplyListModel::QuickReplyListModel(QObject *parent)
    : KeyedListModel<QuickReply>(parent) {}

QVariant QuickReplyListModel::data(const QModelIndex &index, int role) const {
    // An index beyond the present rows yields an empty value, so row() is not called out of range.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const QuickReply &reply = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return reply.title;
    case ContentRole:
    case Qt::ToolTipRole:
        return reply.content;
    case Qt::AccessibleTextRole:
        return reply.title + QStringLiteral(": ") + reply.content;
    default:
        return {};
    }
}

} // namespace nuvaro
