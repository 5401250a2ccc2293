/*
 * Mirrors the key order of one segment of a shared ConversationIndex and turns its updates into Qt
 * row signals. Only keys are kept here; the records are looked up in the index when a row is asked
 * for. A batch that continues the count in m_opsSeen is applied step by step, and any other leads
 * to a full read.
 */
#include "ui/home/conv_screen/segment_list_model.h"

namespace nuvaro {

SegmentListModel::SegmentListModel(ConvSegment segment, Look look, const AppLocalizations &texts,
                                   QString fileHost, QObject *parent)
    : ConversationRowsModel(look, texts, std::move(fileHost), parent)
    , m_segment(segment) {}

int SegmentListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
}

const Visitor *SegmentListModel::visitorAt(int row) const {
    // The index is null until the first update with conversations arrives. The returned pointer
    // leads into the index entry, so it must not be held across updates.
    if (!m_index || row < 0 || row >= rowCount()) return nullptr;
    const ConversationIndex::Entry *entry = m_index->entry(m_keys[static_cast<size_t>(row)]);
    return entry ? &entry->visitor : nullptr;
}

qint64 SegmentListModel::lastMessageMsAt(int row) const {
    if (!m_index || row < 0 || row >= rowCount()) return -1;
    const ConversationIndex::Entry *entry = m_index->entry(m_keys[static_cast<size_t>(row)]);
    return entry ? entry->lastMessageMs : -1;
}

void SegmentListModel::follow(const ConvScreenValueUpdate &update) {
    if (!update.conversations) return;
    // A list that missed a step, or follows another index, reads its segment afresh.
    if (update.conversations != m_index || update.opsBegin != m_opsSeen) {
        readAll(update.conversations);
        // The fresh read stands in for this batch, so its steps count as seen. With 12 seen, a
        // batch beginning at 12 with 3 steps is applied and leaves 15; one beginning at 14 ends up
        // here.
        m_opsSeen = update.opsBegin + update.ops.size();
        return;
    }
    m_opsSeen = update.opsBegin + update.ops.size();
    for (const ConvListOp &op : update.ops) {
        if (op.kind == ConvListOp::Kind::Reset) {
            readAll(m_index); // a reset stands for everything up to now
            return;
        }
        // Steps of other segments are skipped but still counted above, since the count runs over
        // all segments.
        if (op.segment == m_segment) apply(op);
    }
}

void SegmentListModel::readAll(std::shared_ptr<const ConversationIndex> index) {
    beginResetModel();
    m_index = std::move(index);
    m_keys.clear();
    const int count = m_index->count(m_segment);
    m_keys.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row)
        m_keys.push_back(m_index->keyAt(m_segment, row));
    endResetModel();
}

// Rows in a step refer to the list as the step before left it, so order matters.
void SegmentListModel::apply(const ConvListOp &op) {
    const auto at = [this](int row) { return m_keys.begin() + row; };
    switch (op.kind) {
    case ConvListOp::Kind::Insert:
        beginInsertRows(QModelIndex(), op.row, op.row);
        m_keys.insert(at(op.row), op.key);
        endInsertRows();
        break;
    case ConvListOp::Kind::Remove:
        beginRemoveRows(QModelIndex(), op.row, op.row);
        m_keys.erase(at(op.row));
        endRemoveRows();
        break;
    case ConvListOp::Kind::Move:
        // Qt counts the destination before the row leaves.
        beginMoveRows(QModelIndex(), op.row, op.row, QModelIndex(), op.to > op.row ? op.to + 1 : op.to);
        // Moving row 1 to 3 in a, b, c, d tells Qt 4; erasing gives a, c, d and inserting at 3
        // gives a, c, d, b.
        m_keys.erase(at(op.row));
        m_keys.insert(at(op.to), op.key);
        endMoveRows();
        break;
    case ConvListOp::Kind::Update:
        Q_EMIT dataChanged(index(op.row), index(op.row));
        break;
    case ConvListOp::Kind::Reset:
        break;
    }
}

} // namespace nuvaro
