#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"
#include "ui/screen_repositories.h"

namespace nuvaro {

// The state holder of a screen that sets a few values of a widget's configuration and stays open: it shows
// what the service holds, and a store that was not taken leaves those values as they were. `Names` gives
// the screen's events and states and where its values sit in the configuration.
//
// The whole widget is stored, so it is read fresh first: a copy from when the settings opened could undo
// what was changed elsewhere since.
template <class Names>
class WidgetValuesBloc : public Bloc<typename Names::Event, typename Names::State> {
public:
    using Event = typename Names::Event;
    using Loaded = typename Names::Loaded;
    using Repositories = ScreenRepositories;

    WidgetValuesBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr)
        : Bloc<Event, typename Names::State>(notice)
        , m_repositories(repositories)
        , m_widget(std::move(widget)) {}

    const MWidget &widget() const { return m_widget; }

protected:
    QCoro::Task<> handle(Event event) override {
        if (std::holds_alternative<typename Names::LoadRequest>(event)) {
            auto loading = load();
            co_await std::move(loading);
        } else {
            auto setting = set(std::get<typename Names::Set>(std::move(event)));
            co_await std::move(setting);
        }
    }

private:
    QCoro::Task<> load() {
        this->emitState(typename Names::Initial{});
        auto fetch = m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), m_widget.au);
        std::optional<MWidget> fresh = co_await this->orOnFailure(std::move(fetch));
        if (!fresh) {
            this->emitState(typename Names::LoadFailed{});
            co_return;
        }
        m_widget = std::move(*fresh);
        this->emitState(held());
    }

    QCoro::Task<> set(typename Names::Set values) {
        if (const auto *loaded = std::get_if<Loaded>(&this->state()); !loaded || loaded->saving) co_return;
        Loaded saving = held();
        saving.saving = true;
        this->emitState(saving);
        MWidget changed = m_widget;
        Names::write(changed.config, values);
        auto store =
            m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), changed, changed.au);
        const bool stored = co_await this->orOnFailure(std::move(store));
        if (stored) m_widget = std::move(changed);
        Loaded after = held();
        after.storeFailed = !stored;
        this->emitState(after);
    }

    Loaded held() const { return Names::read(m_widget.config); }

    Repositories m_repositories;
    MWidget m_widget;
};

} // namespace nuvaro
