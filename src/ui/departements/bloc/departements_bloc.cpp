/*
 * Turns reload and change events into states for the department list and stores changes one at a
 * time. Changes queue in m_waiting: the call that finds no store running works through the queue
 * from the front, while calls arriving during a store only append and leave.
 */
#include "ui/departements/bloc/departements_bloc.h"

#include "app/app_context.h"

namespace nuvaro {

DepartementsBloc::DepartementsBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : WidgetConfigBloc(repositories, std::move(widget), notice) {}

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
    auto reading = readFresh();
    if (co_await std::move(reading))
        show(false, false);
    else
        emitState(DepartementsLoadFailed{});
}

QCoro::Task<> DepartementsBloc::change(QList<Team> teams) {
    // A change is a whole list made from the one on screen, so it is dropped while loading or
    // after a failed read.
    if (!std::holds_alternative<DepartementsListOfDepartements>(state())) co_return;
    m_waiting.append(std::move(teams));
    if (m_saving) co_return; // the store under way takes it up when it ends
    while (!m_waiting.isEmpty()) {
        auto storing = store(m_waiting.takeFirst());
        if (!co_await std::move(storing)) m_waiting.clear();
    }
}

QCoro::Task<bool> DepartementsBloc::store(QList<Team> teams) {
    // Only a copy is edited: the other settings go along unchanged, and m_widget is not touched
    // here.
    WiConfig changed = m_widget.config;
    changed.departements = std::move(teams);
    std::function<void()> shown = [this] { show(true, false); };
    auto storing = storeConfig(std::move(changed), std::move(shown));
    const bool stored = co_await std::move(storing);
    // Draws m_widget as storeConfig left it, with the failure flag when the store was refused.
    show(false, !stored);
    co_return stored;
}

void DepartementsBloc::show(bool saving, bool storeFailed) {
    emitState(DepartementsListOfDepartements{m_widget, m_memberships, saving, storeFailed});
}

} // namespace nuvaro
