#pragma once

#include "data/m_widget.h"
#include "ui/analytics/range_stats_screen.h"
#include "ui/widget_analytics/bloc/widget_analytics_state.h"

#include <memory>

namespace nuvaro {

class WidgetAnalyticsBloc;

// How one widget was used over a chosen range of days.
class WidgetAnalyticsScreen : public RangeStatsScreen {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WidgetAnalyticsScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WidgetAnalyticsScreen() override;

    WidgetAnalyticsBloc &bloc() const { return *m_bloc; }
    void showState(const WidgetAnalyticsState &state);

    static std::vector<StatRow> tileRows(const WidgetAnalyticsModel &record, const AppLocalizations &texts);

protected:
    void sendLoad() override;
    void sendGet(const JalaliRange &range) override;
    void refreshPicture() override;

private:
    Setup m_setup;
    std::shared_ptr<WidgetAnalyticsBloc> m_bloc;
};

} // namespace nuvaro
