#pragma once

#include "app/app_context.h"
#include "core/bloc_base.h"
#include "ui/analytics/bloc/stats_trend_bloc.h"
#include "ui/analytics/range_stats_screen.h"
#include "ui/screen_repositories.h"
#include "ui/utils/ui_context.h"

#include <memory>

namespace nuvaro {

// A statistics screen over its state holder: the holder's states drawn on the shared body, the body's
// choices sent as the holder's events. The screen itself says what its figures are.
template <class StatsBloc>
class RangeStatsScreenOf : public RangeStatsScreen {
    using Names = typename StatsBloc::NameSet;

public:
    using Record = typename Names::Record;

    ~RangeStatsScreenOf() override {
        m_bloc->close();
        m_trend->close();
    }

    StatsBloc &bloc() const { return *m_bloc; }
    StatsTrendBloc &trend() const { return *m_trend; }

    void showState(const typename Names::State &state) {
        const auto *loaded = std::get_if<typename Names::Loaded>(&state);
        if (!loaded) {
            showLoading();
            return;
        }
        std::optional<std::vector<StatRow>> tiles;
        if (loaded->record) tiles = tileRows(*loaded->record, texts());
        showResults(loaded->busy, loaded->failed, tiles);
        // Tiles drawn afresh show the trend's figure as chosen again.
        view()->showTrend(m_trend->state());
    }

    void showTrend(const StatsTrendState &state) { view()->showTrend(state); }

protected:
    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    RangeStatsScreenOf(UiContext &context, const QString &title, const QString &subtitle, bool dark,
                       QWidget *parent, std::shared_ptr<StatsBloc> bloc, bool load)
        : RangeStatsScreen(context, title, subtitle, dark, parent)
        , m_bloc(std::move(bloc))
        , m_trend(StatsBloc::trendOf(ScreenRepositories::of(context.app()), m_bloc->subject(),
                                     &context.app().connectionNotice())) {
        connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
        connect(m_trend.get(), &BlocBase::stateChanged, this, [this] { showTrend(m_trend->state()); });
        showLoading();
        if (load) m_bloc->add(typename Names::Load{});
    }

    virtual std::vector<StatRow> tileRows(const Record &record, const AppLocalizations &texts) const = 0;

    void sendLoad() override {
        m_bloc->add(typename Names::Load{});
        m_trend->add(StatsTrendClearEvent{});
    }
    void sendTrend(const QString &figure, const JalaliRange &range) override {
        m_trend->add(StatsTrendChooseEvent{figure, range});
    }
    void sendTrendRetry() override { m_trend->add(StatsTrendRetryEvent{}); }
    void sendGet(const JalaliRange &range) override {
        m_bloc->add(typename Names::Get{range.start, range.end});
    }

private:
    std::shared_ptr<StatsBloc> m_bloc;
    std::shared_ptr<StatsTrendBloc> m_trend;
};

} // namespace nuvaro
