#pragma once

#include "data/m_widget.h"
#include "ui/analytics/range_stats_screen_of.h"
#include "ui/widget_analytics/bloc/widget_analytics_bloc.h"

namespace nuvaro {

// How one widget was used over a chosen range of days.
class WidgetAnalyticsScreen : public RangeStatsScreenOf<WidgetAnalyticsBloc> {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WidgetAnalyticsScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);

protected:
    std::vector<StatRow> tileRows(const WidgetAnalyticsModel &record,
                                  const AppLocalizations &texts) const override;
    void refreshPicture() override;

private:
    Setup m_setup;
};

} // namespace nuvaro
