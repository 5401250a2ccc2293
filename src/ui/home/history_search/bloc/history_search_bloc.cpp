/*
 * Turns typed text into one state of the history search: idle, failed, unavailable, nothing found,
 * or hits grouped by conversation. An event passes its text to search(), which asks the visitors
 * repository and hands the hits to grouped(). Groups stand in the order of their first hit, and
 * hits keep their order within a group.
 */
#include "ui/home/history_search/bloc/history_search_bloc.h"

#include "app/app_context.h"
#include "core/log_categories.h"

#include <QHash>

namespace nuvaro {

HistorySearchBloc::HistorySearchBloc(ScreenRepositories repositories, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories) {}

std::shared_ptr<HistorySearchBloc> HistorySearchBloc::create(AppContext &context) {
    return std::make_shared<HistorySearchBloc>(ScreenRepositories::of(context), &context.connectionNotice());
}

QCoro::Task<> HistorySearchBloc::handle(HistorySearchEvent event) {
    search(std::get<HistorySearchQueryChanged>(event).text);
    co_return;
}

void HistorySearchBloc::search(const QString &text) {
    // Text that yields no match expression leaves nothing to look for, so the store is not asked.
    if (MessageSearchIndex::matchExpression(text).isEmpty()) {
        emitState(HistorySearchIdle{});
        return;
    }
    std::optional<QList<HistoryHit>> hits;
    try {
        hits = m_repositories.visitors.searchHistory(text, kMostHits);
    } catch (const StoreError &error) {
        qCWarning(lcStore).noquote() << "store: the message history could not be searched:" << error.what();
        emitState(HistorySearchFailed{text});
        return;
    }
    // No list at all means the search is unavailable; an empty list means it ran and found
    // nothing.
    if (!hits)
        emitState(HistorySearchUnavailable{});
    else if (hits->isEmpty())
        emitState(HistorySearchNothingFound{text});
    else
        emitState(HistorySearchFound{text, grouped(*hits)});
}

HistorySearchGroup HistorySearchBloc::groupOf(const HistoryHit &hit) {
    HistorySearchGroup group;
    group.channel = hit.channel;
    // A conversation's channel joins the visitor's code and the widget's.
    const QStringList parts = hit.channel.split(u'-');
    // Without a visitor in the hit, the channel's first part is used: "v1-w1" gives visitor v1 and
    // widget w1. With one, the part that differs from it is the widget, whichever side it stands
    // on.
    group.visitorAu = hit.visitor.isEmpty() ? parts.value(0) : hit.visitor;
    for (const QString &part : parts) {
        if (part != group.visitorAu) group.widgetAu = part;
    }
    return group;
}

QList<HistorySearchGroup> HistorySearchBloc::grouped(const QList<HistoryHit> &hits) {
    QList<HistorySearchGroup> groups;
    QHash<QString, qsizetype> groupOfChannel;
    for (const HistoryHit &hit : hits) {
        auto known = groupOfChannel.constFind(hit.channel);
        if (known == groupOfChannel.constEnd()) {
            HistorySearchGroup group = groupOf(hit);
            // The name is looked up once per channel, not once per hit.
            if (const auto visitor = m_repositories.widgets.getVisitor(group.visitorAu))
                group.name = visitor->name.value_or(QString());
            // The size before the append is the new group's position. Positions are stored rather
            // than pointers, because a growing list may move its groups.
            known = groupOfChannel.insert(hit.channel, groups.size());
            groups.append(std::move(group));
        }
        groups[*known].hits.append(hit);
    }
    return groups;
}

} // namespace nuvaro
