#pragma once

#include "core/bloc.h"
#include "ui/home/history_search/bloc/history_search_event.h"
#include "ui/home/history_search/bloc/history_search_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// Searches every message the console keeps, of every conversation, and groups what it finds by
// conversation, the conversation whose messages came last first.
class HistorySearchBloc : public Bloc<HistorySearchEvent, HistorySearchState> {
public:
    // How many messages one search shows at most: the newest ones.
    static constexpr int kMostHits = 200;

    HistorySearchBloc(ScreenRepositories repositories, ConnectionNotice *notice);
    static std::shared_ptr<HistorySearchBloc> create(AppContext &context);

    // What a found message's conversation is called, and whose it is (the visitor, the widget).
    static HistorySearchGroup groupOf(const HistoryHit &hit);

protected:
    QCoro::Task<> handle(HistorySearchEvent event) override;

private:
    void search(const QString &text);
    QList<HistorySearchGroup> grouped(const QList<HistoryHit> &hits);

    ScreenRepositories m_repositories;
};

} // namespace nuvaro
