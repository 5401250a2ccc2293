#pragma once

#include "ui/home/conv_screen/bloc/conv_screen_state.h"
#include "ui/home/conv_screen/conversation_rows_model.h"

#include <memory>
#include <vector>

namespace nuvaro {

// One segment of the stored conversations. It keeps the order of its rows itself and follows the state
// holder's steps one by one, so a change to one conversation touches one row.
class SegmentListModel : public ConversationRowsModel {
    Q_OBJECT
public:
    SegmentListModel(ConvSegment segment, Look look, const AppLocalizations &texts, QString fileHost,
                     QObject *parent = nullptr);

    ConvSegment segment() const { return m_segment; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    const Visitor *visitorAt(int row) const override;

    void follow(const ConvScreenValueUpdate &update);

protected:
    qint64 lastMessageMsAt(int row) const override;

private:
    void readAll(std::shared_ptr<const ConversationIndex> index);
    void apply(const ConvListOp &op);

    ConvSegment m_segment;
    std::shared_ptr<const ConversationIndex> m_index;
    std::vector<qint64> m_keys;
    qint64 m_opsSeen = -1;
};

} // namespace nuvaro
