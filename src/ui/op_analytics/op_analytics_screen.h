#pragma once

#include "data/operator.h"
#include "ui/analytics/range_stats_screen.h"
#include "ui/op_analytics/bloc/op_analytics_state.h"

#include <memory>

namespace nuvaro {

class OpAnalyticsBloc;

// How the signed-in operator worked in one widget over a chosen range of days.
class OpAnalyticsScreen : public RangeStatsScreen {
    Q_OBJECT
public:
    struct Setup {
        Operator op;
        QString widgetAu;
        bool dark = false;
        QString widgetName; // under the title, as every screen of a widget says whose it is
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    OpAnalyticsScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~OpAnalyticsScreen() override;

    OpAnalyticsBloc &bloc() const { return *m_bloc; }
    void showState(const OpAnalyticsState &state);

    static std::vector<StatRow> tileRows(const OpAnalyticsModel &record, const AppLocalizations &texts);

protected:
    void sendLoad() override;
    void sendGet(const JalaliRange &range) override;
    void refreshPicture() override;

private:
    Setup m_setup;
    std::shared_ptr<OpAnalyticsBloc> m_bloc;
};

} // namespace nuvaro
