#pragma once

#include "core/bloc_base.h"
#include "ui/analytics/range_stats_screen.h"

#include <memory>

namespace nuvaro {

// A statistics screen over its state holder: the holder's states drawn on the shared body, the body's
// choices sent as the holder's events. The screen itself says what its figures are.
template <class StatsBloc>
class RangeStatsScreenOf : public RangeStatsScreen {
    using Names = typename StatsBloc::NameSet;

public:
    using Record = typename Names::Record;

    ~RangeStatsScreenOf() override { m_bloc->close(); }

    StatsBloc &bloc() const { return *m_bloc; }

    void showState(const typename Names::State &state) {
        const auto *loaded = std::get_if<typename Names::Loaded>(&state);
        if (!loaded) {
            showLoading();
            return;
        }
        std::optional<std::vector<StatRow>> tiles;
        if (loaded->record) tiles = tileRows(*loaded->record, texts());
        showResults(loaded->busy, loaded->failed, tiles);
    }

protected:
    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    RangeStatsScreenOf(UiContext &context, const QString &title, const QString &subtitle, bool dark,
                       QWidget *parent, std::shared_ptr<StatsBloc> bloc, bool load)
        : RangeStatsScreen(context, title, subtitle, dark, parent)
        , m_bloc(std::move(bloc)) {
        connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
        showLoading();
        if (load) m_bloc->add(typename Names::Load{});
    }

    virtual std::vector<StatRow> tileRows(const Record &record, const AppLocalizations &texts) const = 0;

    void sendLoad() override { m_bloc->add(typename Names::Load{}); }
    void sendGet(const JalaliRange &range) override {
        m_bloc->add(typename Names::Get{range.start, range.end});
    }

private:
    std::shared_ptr<StatsBloc> m_bloc;
};

} // namespace nuvaro
