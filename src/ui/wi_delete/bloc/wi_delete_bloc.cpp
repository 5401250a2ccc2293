/*
 * Runs the deletion of one widget as a coroutine that tries up to kTries times, with pauses from
 * pauseAfter between the tries. Progress is reported through emitted states, while the effects
 * outside the bloc, such as restarting or giving notice, go through the Platform callbacks that
 * create fills in. Each wait is followed by a check that the app still exists.
 */
#include "ui/wi_delete/bloc/wi_delete_bloc.h"

#include "app/app_context.h"
#include "core/connection_notice.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

#include <QCoroTimer>
#include <QPointer>

#include <algorithm>

namespace nuvaro {

WiDeleteBloc::WiDeleteBloc(Repositories repositories, MWidget widget, Platform platform,
                           ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget))
    , m_platform(std::move(platform)) {}

std::shared_ptr<WiDeleteBloc> WiDeleteBloc::create(AppContext &context, MWidget widget,
                                                   std::function<void()> restart,
                                                   std::function<void()> gaveUp) {
    Platform platform;
    platform.wait = [](int ms) { return QCoro::sleepFor(std::chrono::milliseconds(ms)); };
    platform.restart = std::move(restart);
    platform.gaveUp = std::move(gaveUp);
    // The notice lives and dies with the context: once it is gone, so are the repositories.
    const QPointer<ConnectionNotice> notice(&context.connectionNotice());
    platform.appAlive = [notice] { return !notice.isNull(); };
    return std::make_shared<WiDeleteBloc>(ScreenRepositories::of(context), std::move(widget),
                                          std::move(platform), &context.connectionNotice());
}

// Doubles the pause from one second and caps it: tries 1, 2 and 5 give 1000, 2000 and 16000 ms,
// and try 6 reaches 32000, cut to 30000. The loop stops doubling at the cap, so a large attempt
// cannot overflow.
int WiDeleteBloc::pauseAfter(int attempt) {
    int pause = kFirstPauseMs;
    for (int i = 1; i < attempt && pause < kLongestPauseMs; ++i)
        pause *= 2;
    return std::min(pause, kLongestPauseMs);
}

QCoro::Task<> WiDeleteBloc::handle(WiDeleteEvent) {
    // A request that arrives while the tries are running is dropped, so two loops never overlap.
    if (m_running) co_return;
    m_running = true;
    emitState(WiDeleteRequested{});
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        auto remove = m_repositories.widgets.deleteWi(m_repositories.operators.broswerId(), m_widget.au);
        const bool deleted = co_await orOnFailure(std::move(remove));
        // The app may have gone during the wait; nothing more is emitted or called then.
        if (!appAlive()) co_return;
        if (deleted) {
            m_running = false;
            emitState(WiDeleteDeleted{});
            if (m_platform.restart) m_platform.restart();
            co_return;
        }
        // No pause follows the last try.
        if (attempt < kTries) co_await m_platform.wait(pauseAfter(attempt));
        if (!appAlive()) co_return;
    }
    // Cleared before the failed state is emitted, so that a retry is accepted again.
    m_running = false;
    // With the screen there, it shows the failure and offers to start again; without it, the notice says it.
    if (isClosed() && m_platform.gaveUp) m_platform.gaveUp();
    emitState(WiDeleteFailed{});
}

} // namespace nuvaro
