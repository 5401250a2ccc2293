/*
 * Filters a conversation list by folding both the typed text and a row's SearchTextRole in the
 * same way and testing whether one contains the other.
 */
#include "ui/home/conv_screen/conversation_search_proxy.h"

#include "core/search_folding.h"
#include "ui/home/conv_screen/conversation_rows_model.h"

namespace nuvaro {

QString ConversationSearchProxy::normalised(const QString &text) {
    return foldForSearch(text);
}

void ConversationSearchProxy::setNeedle(const QString &text) {
    const QString needle = normalised(text);
    // Compared after folding: text that folds to the same needle does not filter the list again.
    if (needle == m_needle) return;
    m_needle = needle;
    invalidateRowsFilter();
}

bool ConversationSearchProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (m_needle.isEmpty()) return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return normalised(row.data(ConversationRowsModel::SearchTextRole).toString()).contains(m_needle);
}

} // namespace nuvaro
