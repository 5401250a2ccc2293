/*
 * Sends one message to a widget's visitors and reports progress as states: GroupMessSending while
 * the request runs, then GroupMessInitial carrying "sent" or "error". An event other than a send
 * resets the state to a plain GroupMessInitial.
 */
#include "ui/group_mess/bloc/group_mess_bloc.h"

#include "app/app_context.h"
#include "data/repository/visitor_repository.h"

namespace nuvaro {
namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

GroupMessBloc::GroupMessBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget)) {}

std::shared_ptr<GroupMessBloc> GroupMessBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<GroupMessBloc>(ScreenRepositories::of(context), std::move(widget),
                                           &context.connectionNotice());
}

QCoro::Task<> GroupMessBloc::handle(GroupMessEvent event) {
    if (auto *sending = std::get_if<GroupMessSendEvent>(&event)) {
        auto work = send(std::move(*sending));
        co_await std::move(work);
    } else {
        emitState(GroupMessInitial{});
    }
}

QCoro::Task<> GroupMessBloc::send(GroupMessSendEvent event) {
    // The state doubles as the lock: a send that arrives during another is dropped, so a double
    // press does not send the text twice.
    if (std::holds_alternative<GroupMessSending>(state())) co_return;
    emitState(GroupMessSending{});
    // The filters go out as text. A negative count is raised to 0, so -3 becomes "0" and 5 stays
    // "5".
    auto sending = m_repositories.visitors.sendToAll(event.message, m_widget.au,
                                                     QString::number(std::max(0, event.visitCount)),
                                                     flag(event.hasData), flag(event.hasConv));
    const bool sent = co_await orOnFailure(std::move(sending));
    // Both outcomes leave GroupMessSending, which lets the next send through.
    emitState(GroupMessInitial{sent ? QStringLiteral("sent") : QStringLiteral("error")});
}

} // namespace nuvaro
