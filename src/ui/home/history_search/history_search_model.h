#pragma once

#include "core/search_highlights.h"
#include "ui/home/history_search/bloc/history_search_state.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace nuvaro {

// The found messages as one list: a heading row per conversation, then its messages. Headings cannot be
// chosen; a message row knows its conversation and its key in that conversation's box.
class HistorySearchModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        HeadingRole = Qt::UserRole + 1, // bool: a conversation's heading
        MarksRole,                      // QVariantList of QPoint(start, length): the matched words
        TimeRole,                       // the message's service time
        CountRole,                      // on a heading: how many of its messages were found
    };

    using QAbstractListModel::QAbstractListModel;

    void show(const QString &query, QList<HistorySearchGroup> groups);
    void clear();
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool isHeading(int row) const;
    // The row's conversation and message; none on a heading or outside the list.
    const HistorySearchGroup *groupAt(int row) const;
    const HistoryHit *hitAt(int row) const;
    // The next message row from `row` in direction `step`, or -1 when there is none.
    int messageRowFrom(int row, int step) const;
    const QString &query() const { return m_query; }

private:
    struct Row {
        int group;
        int hit; // -1 on the heading
    };
    // A message row's line, made when it is first drawn.
    const SearchSnippet &snippetAt(int row) const;
    QString m_query;
    QList<HistorySearchGroup> m_groups;
    QList<Row> m_rows;
    mutable std::vector<std::optional<SearchSnippet>> m_snippets; // by row
};

} // namespace nuvaro
