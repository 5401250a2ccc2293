#include "ui/departements/bloc/departements_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

DepartementsBloc::DepartementsBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget)) {}

std::shared_ptr<DepartementsBloc> DepartementsBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<DepartementsBloc>(ScreenRepositories::of(context), std::move(widget),
                                              &context.connectionNotice());
}

QCoro::Task<> DepartementsBloc::handle(DepartementsEvent event) {
    if (auto *changed = std::get_if<DepartementsEventTeamsChanged>(&event))
        co_await change(std::move(changed->teams));
    else
        co_await reload();
}

QCoro::Task<> DepartementsBloc::reload() {
    emitState(DepartementsInitial{});
    auto fetch = m_repositories.widgets.getDi(m_repositories.operators.broswerId(), m_widget.au);
    QList<Di> memberships = co_await orOnFailure(std::move(fetch));
    // Every widget has at least its creator: no membership means the list was not read.
    std::optional<MWidget> fresh;
    if (!memberships.isEmpty()) {
        // Stores write the whole widget: they start from what the service holds now, not from the hub's
        // copy, which may predate a change another screen stored since.
        auto fetchWidget =
            m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), m_widget.au);
        fresh = co_await orOnFailure(std::move(fetchWidget));
    }
    if (!fresh) {
        emitState(DepartementsLoadFailed{});
        co_return;
    }
    m_widget = std::move(*fresh);
    m_memberships = std::move(memberships);
    show(false, false);
}

// One change at a time: undoing a failed store must not undo a later change with it.
QCoro::Task<> DepartementsBloc::change(QList<Team> teams) {
    if (m_saving || !std::holds_alternative<DepartementsListOfDepartements>(state())) co_return;
    const QList<Team> before = m_widget.config.departements;
    m_widget.config.departements = std::move(teams);
    m_saving = true;
    show(true, false);
    auto store =
        m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), m_widget, m_widget.au);
    const bool stored = co_await orOnFailure(std::move(store));
    m_saving = false;
    if (!stored) m_widget.config.departements = before;
    show(false, !stored);
}

void DepartementsBloc::show(bool saving, bool storeFailed) {
    emitState(DepartementsListOfDepartements{m_widget, m_memberships, saving, storeFailed});
}

} // namespace nuvaro
