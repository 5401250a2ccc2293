#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/screen_repositories.h"
#include "ui/wi_delete/bloc/wi_delete_event.h"
#include "ui/wi_delete/bloc/wi_delete_state.h"

#include <functional>
#include <memory>

namespace nuvaro {

class AppContext;

// Deletes a widget, asking the service again after a growing pause until it confirms or the tries run out,
// also after the screen went; only a confirmed deletion restarts the app. Tries that run out after the
// screen went are said in the window's notice, as nothing else shows them then.
class WiDeleteBloc : public Bloc<WiDeleteEvent, WiDeleteState> {
public:
    using Repositories = ScreenRepositories;
    struct Platform {
        std::function<QCoro::Task<>(int ms)> wait; // the pause between two tries
        std::function<void()> restart;             // the app starts again from its first screen
        std::function<void()> gaveUp;              // says that the widget was not deleted
        // False once the app that the tries work through is gone (none: it lives as long as they do).
        std::function<bool()> appAlive;
    };

    static constexpr int kTries = 10;
    static constexpr int kFirstPauseMs = 1000;
    static constexpr int kLongestPauseMs = 30000;

    WiDeleteBloc(Repositories repositories, MWidget widget, Platform platform,
                 ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WiDeleteBloc> create(AppContext &context, MWidget widget,
                                                std::function<void()> restart, std::function<void()> gaveUp);

    // The pause after the try numbered `attempt` (from 1) failed.
    static int pauseAfter(int attempt);

protected:
    QCoro::Task<> handle(WiDeleteEvent event) override;

private:
    bool appAlive() const { return !m_platform.appAlive || m_platform.appAlive(); }

    Repositories m_repositories;
    MWidget m_widget;
    Platform m_platform;
    bool m_running = false;
};

} // namespace nuvaro
