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

// Deletes a widget, asking the service again after a growing pause until it confirms, the tries run out or
// the screen goes; only a confirmed deletion restarts the app.
class WiDeleteBloc : public Bloc<WiDeleteEvent, WiDeleteState> {
public:
    using Repositories = ScreenRepositories;
    struct Platform {
        std::function<QCoro::Task<>(int ms)> wait; // the pause between two tries
        std::function<void()> restart;             // the app starts again from its first screen
    };

    static constexpr int kTries = 10;
    static constexpr int kFirstPauseMs = 1000;
    static constexpr int kLongestPauseMs = 30000;

    WiDeleteBloc(Repositories repositories, MWidget widget, Platform platform,
                 ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WiDeleteBloc> create(AppContext &context, MWidget widget,
                                                std::function<void()> restart);

    // The pause after the try numbered `attempt` (from 1) failed.
    static int pauseAfter(int attempt);

protected:
    QCoro::Task<> handle(WiDeleteEvent event) override;

private:
    Repositories m_repositories;
    MWidget m_widget;
    Platform m_platform;
    bool m_running = false;
};

} // namespace nuvaro
