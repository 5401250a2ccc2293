#pragma once

#include "core/bloc.h"
#include "data/di.h"
#include "data/m_widget.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"
#include "ui/screen_repositories.h"

#include <functional>

namespace nuvaro {

// A state holder of a screen that edits part of a widget's configuration next to its operators and stores
// the whole widget for it. Stores start from the widget as the service held it when the screen loaded, not
// from the hub's copy, and one runs at a time so that undoing a refused one cannot undo another.
template <class Event, class State>
class WidgetConfigBloc : public Bloc<Event, State> {
protected:
    WidgetConfigBloc(ScreenRepositories repositories, MWidget widget, ConnectionNotice *notice)
        : Bloc<Event, State>(notice)
        , m_repositories(repositories)
        , m_widget(std::move(widget)) {}

    // Reads the widget's memberships and the widget itself; false when either was not read. Every widget
    // has at least its creator, so no membership means the list was not read.
    QCoro::Task<bool> readFresh() {
        const QString browser = m_repositories.operators.broswerId();
        auto fetchMemberships = m_repositories.widgets.getDi(browser, m_widget.au);
        QList<Di> memberships = co_await this->orOnFailure(std::move(fetchMemberships));
        if (memberships.isEmpty()) co_return false;
        auto fetchWidget = m_repositories.widgets.getWidget(browser, m_widget.au);
        std::optional<MWidget> fresh = co_await this->orOnFailure(std::move(fetchWidget));
        if (!fresh) co_return false;
        m_widget = std::move(*fresh);
        m_memberships = std::move(memberships);
        co_return true;
    }

    // Puts `changed` into the widget and stores it; `shown` draws the change at once. A refused store puts
    // the previous configuration back. False when refused.
    QCoro::Task<bool> storeConfig(WiConfig changed, std::function<void()> shown) {
        const WiConfig before = m_widget.config;
        m_widget.config = std::move(changed);
        m_saving = true;
        shown();
        auto store =
            m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), m_widget, m_widget.au);
        const bool stored = co_await this->orOnFailure(std::move(store));
        m_saving = false;
        if (!stored) m_widget.config = before;
        co_return stored;
    }

    ScreenRepositories m_repositories;
    MWidget m_widget;
    QList<Di> m_memberships;
    bool m_saving = false;
};

} // namespace nuvaro
