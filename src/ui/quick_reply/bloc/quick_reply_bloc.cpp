/*
 * Keeps one widget's quick replies and moves between the list and the form. getData must come
 * first, since it remembers the widget whose au each later change is sent with. A successful fetch
 * or change replaces m_replies with the list in the answer and shows it. Failures leave m_replies
 * untouched, so cancelling the form can show the held list without asking the service.
 */
#include "ui/quick_reply/bloc/quick_reply_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

QuickReplyBloc::QuickReplyBloc(Repositories repositories, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories) {}

std::shared_ptr<QuickReplyBloc> QuickReplyBloc::create(AppContext &context) {
    return std::make_shared<QuickReplyBloc>(ScreenRepositories::of(context), &context.connectionNotice());
}

QCoro::Task<> QuickReplyBloc::handle(QuickReplyEvent event) {
    if (auto *get = std::get_if<QuickReplyGetData>(&event)) {
        co_await getData(std::move(get->widget));
    } else if (std::holds_alternative<QuickReplyAdd>(event)) {
        // A form state without a reply stands for a new one; editing passes the reply along
        // instead.
        emitState(QuickReplyAddState{});
    } else if (auto *edit = std::get_if<QuickReplyEdit>(&event)) {
        emitState(QuickReplyAddState{edit->reply, false, false});
    } else if (std::holds_alternative<QuickReplyAddCancel>(event)) {
        showHeldList();
    } else if (auto *stored = std::get_if<QuickReplyNew>(&event)) {
        co_await change(Change::Store, std::move(stored->reply));
    } else if (auto *removed = std::get_if<QuickReplyDelete>(&event)) {
        co_await change(Change::Delete, std::move(removed->reply));
    }
}

QCoro::Task<> QuickReplyBloc::getData(MWidget widget) {
    m_widget = std::move(widget);
    emitState(QuickReplyInitial{});
    auto fetch = m_repositories.widgets.getQuickReplies(m_repositories.operators.broswerId(), m_widget.au);
    std::optional<QList<QuickReply>> replies = co_await orOnFailure(std::move(fetch));
    if (!replies) {
        emitState(QuickReplyLoadFailed{});
        co_return;
    }
    m_replies = std::move(*replies);
    showHeldList();
}

QCoro::Task<> QuickReplyBloc::change(Change change, QuickReply reply) {
    // A second press while a store or deletion runs is dropped here, so a new reply is not added
    // twice.
    if (const auto *form = std::get_if<QuickReplyAddState>(&state()); form && form->busy) co_return;
    // The form stays on what it showed: a new reply stays new even while it is being stored.
    std::optional<QuickReply> shown;
    if (const auto *form = std::get_if<QuickReplyAddState>(&state())) shown = form->reply;
    // Besides marking the form busy, this clears the failure left by an earlier try.
    emitState(QuickReplyAddState{shown, true, false});
    const QString browser = m_repositories.operators.broswerId();
    WidgetRepository &widgets = m_repositories.widgets;
    // Deletion is tested first, so an empty id matters only when storing: id "" adds a reply,
    // while id "7" updates that one.
    auto store = change == Change::Delete ? widgets.deleteQuickReply(browser, m_widget.au, reply.id)
                 : reply.id.isEmpty()     ? widgets.addQuickReply(browser, m_widget.au, reply)
                                          : widgets.updateQuickReply(browser, m_widget.au, reply);
    std::optional<QList<QuickReply>> replies = co_await orOnFailure(std::move(store));
    if (!replies) {
        // The form comes back on the same reply, idle again and marked as failed.
        emitState(QuickReplyAddState{shown, false, true});
        co_return;
    }
    m_replies = std::move(*replies);
    showHeldList();
}

void QuickReplyBloc::showHeldList() {
    if (m_replies.isEmpty())
        emitState(QuickReplyEmptyState{});
    else
        emitState(QuickReplyShowList{m_replies});
}

} // namespace nuvaro
