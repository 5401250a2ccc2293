/*
 * Holds its visitors by value and serves them as rows to the shared base class. The setter
 * replaces the whole list and resets the model, unless the new list equals the old.
 */
#pragma once

#include "ui/home/conv_screen/conversation_rows_model.h"

namespace nuvaro {

// A short list of conversations held whole: the visits and the online visitors.
class VisitorListModel : public ConversationRowsModel {
    Q_OBJECT
public:
    using ConversationRowsModel::ConversationRowsModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_visitors.size());
    }
    const Visitor *visitorAt(int row) const override {
        // The pointer leads into m_visitors, so a setVisitors call with a different list ends its
        // use.
        return row >= 0 && row < m_visitors.size() ? &m_visitors[row] : nullptr;
    }
    void setVisitors(const QList<Visitor> &visitors) {
        if (visitors == m_visitors) return;
        beginResetModel();
        m_visitors = visitors;
        endResetModel();
    }

private:
    QList<Visitor> m_visitors;
};

} // namespace nuvaro
