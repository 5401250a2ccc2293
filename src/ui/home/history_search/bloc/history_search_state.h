#pragma once

#include "data/source/message_search_index.h"

#include <QList>
#include <QString>

#include <variant>

namespace nuvaro {

// The messages of one conversation that a search found, newest first.
struct HistorySearchGroup {
    QString channel;
    QString visitorAu;
    QString widgetAu;
    QString name; // the visitor's name as the conversation list shows it; empty when it has none
    QList<HistoryHit> hits;
};

struct HistorySearchIdle {}; // nothing typed yet
struct HistorySearchFound {
    QString query;
    QList<HistorySearchGroup> groups;
};
struct HistorySearchNothingFound {
    QString query;
};
struct HistorySearchUnavailable {}; // this store keeps no index
struct HistorySearchFailed {
    QString query;
};

using HistorySearchState = std::variant<HistorySearchIdle, HistorySearchFound, HistorySearchNothingFound,
                                        HistorySearchUnavailable, HistorySearchFailed>;

} // namespace nuvaro
