/*
 * Flattens the groups of a search into the rows of a list. show builds m_rows, whose entries are
 * pairs of indexes into m_groups, and the lookups by row go through it. A message's snippet is cut
 * when first asked for and kept until the next show, which replaces query, groups, rows and
 * snippets within one model reset so that they stay in step.
 */
#include "ui/home/history_search/history_search_model.h"

#include <QPoint>

namespace nuvaro {

void HistorySearchModel::show(const QString &query, QList<HistorySearchGroup> groups) {
    beginResetModel();
    m_query = query;
    m_groups = std::move(groups);
    m_rows.clear();
    for (int group = 0; group < m_groups.size(); ++group) {
        // Groups with two hits and one hit give {0,-1} {0,0} {0,1} {1,-1} {1,0}.
        m_rows.append({group, -1});
        for (int hit = 0; hit < m_groups[group].hits.size(); ++hit)
            m_rows.append({group, hit});
    }
    m_snippets.assign(static_cast<std::size_t>(m_rows.size()), std::nullopt);
    endResetModel();
}

void HistorySearchModel::clear() {
    show(QString(), {});
}

int HistorySearchModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

bool HistorySearchModel::isHeading(int row) const {
    return row >= 0 && row < m_rows.size() && m_rows[row].hit < 0;
}

const HistorySearchGroup *HistorySearchModel::groupAt(int row) const {
    if (row < 0 || row >= m_rows.size()) return nullptr;
    return &m_groups[m_rows[row].group];
}

const HistoryHit *HistorySearchModel::hitAt(int row) const {
    if (row < 0 || row >= m_rows.size() || m_rows[row].hit < 0) return nullptr;
    return &m_groups[m_rows[row].group].hits[m_rows[row].hit];
}

int HistorySearchModel::messageRowFrom(int row, int step) const {
    // From row -1 with step 1, row 0 is tried first; it is a heading, so the answer is 1. step
    // must not be 0, or a heading would be tried forever.
    for (int at = row + step; at >= 0 && at < m_rows.size(); at += step) {
        if (!isHeading(at)) return at;
    }
    return -1;
}

const SearchSnippet &HistorySearchModel::snippetAt(int row) const {
    // For message rows only: hitAt is null on a heading, and the row is not checked here. data
    // calls this only after it has a hit.
    std::optional<SearchSnippet> &snippet = m_snippets[static_cast<std::size_t>(row)];
    if (!snippet) snippet = searchSnippet(hitAt(row)->text, m_query);
    return *snippet;
}

Qt::ItemFlags HistorySearchModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (isHeading(index.row())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant HistorySearchModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const HistorySearchGroup &group = m_groups[m_rows[index.row()].group];
    const HistoryHit *hit = hitAt(index.row());
    switch (role) {
    case HeadingRole:
        return hit == nullptr;
    case CountRole:
        return static_cast<int>(group.hits.size());
    case TimeRole:
        return hit ? hit->time : QString();
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return hit ? snippetAt(index.row()).text : group.name;
    case MarksRole: {
        if (!hit) return {};
        QVariantList marks;
        for (const auto &[start, length] : snippetAt(index.row()).marks)
            marks.append(QPoint(start, length));
        return marks;
    }
    default:
        return {};
    }
}

} // namespace nuvaro
