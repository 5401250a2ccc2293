/*
 * Reads a widget's memberships and the widget itself, and removes an operator's access. handle()
 * sends each event to load() or remove(), and remove() ends by calling load(), so the list shown
 * after a removal comes from the service. The last pair read is kept in the members, for redrawing
 * while a removal runs.
 */
#include "ui/wi_operators/bloc/wi_operators_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

WiOperatorsBloc::WiOperatorsBloc(Repositories repositories, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories) {}

std::shared_ptr<WiOperatorsBloc> WiOperatorsBloc::create(AppContext &context) {
    return std::make_shared<WiOperatorsBloc>(ScreenRepositories::of(context), &context.connectionNotice());
}

QCoro::Task<> WiOperatorsBloc::handle(WiOperatorsEvent event) {
    // The local name hides the method, hence the explicit this-> in the call.
    if (const auto *load = std::get_if<WiOperatorsLoadPage>(&event))
        co_await this->load(load->au, false);
    else
        co_await remove(std::get<WiOperatorsDeleteVi>(std::move(event)).op);
}

QCoro::Task<> WiOperatorsBloc::load(QString au, bool removeFailed) {
    // A list already on screen stays there while it is read again; the loading state appears only
    // when there is none.
    if (!std::holds_alternative<WiOperatorsShowList>(state())) emitState(WiOperatorsInitial{});
    const QString browser = m_repositories.operators.broswerId();
    auto fetchMemberships = m_repositories.widgets.getDi(browser, au);
    QList<Di> memberships = co_await orOnFailure(std::move(fetchMemberships));
    std::optional<MWidget> widget;
    // Every widget has at least its creator: no membership means the list was not read.
    if (!memberships.isEmpty()) {
        auto fetchWidget = m_repositories.widgets.getWidget(browser, au);
        widget = co_await orOnFailure(std::move(fetchWidget));
    }
    if (!widget) {
        emitState(WiOperatorsClose{});
        co_return;
    }
    // Stored only once both reads succeeded, so the list and the widget belong together and a
    // failed read leaves the earlier pair.
    m_memberships = std::move(memberships);
    m_widget = std::move(widget);
    emitState(WiOperatorsShowList{m_memberships, *m_widget, false, removeFailed});
}

// Whatever the service answered, the list is read again so that it shows who still has access.
QCoro::Task<> WiOperatorsBloc::remove(Operator op) {
    const auto *shown = std::get_if<WiOperatorsShowList>(&state());
    // The removing flag in the state doubles as the lock: a second removal is dropped until the
    // list has been read again.
    if (!m_widget || !shown || shown->removing) co_return;
    emitState(WiOperatorsShowList{m_memberships, *m_widget, true, false});
    // Copied because load() replaces m_widget; the pointer to the shown state must not be used
    // after the emit above either.
    const QString widgetAu = m_widget->au;
    auto removal = m_repositories.operators.deleteDi(op.au, widgetAu);
    const bool removed = co_await orOnFailure(std::move(removal));
    co_await load(widgetAu, !removed);
}

} // namespace nuvaro
