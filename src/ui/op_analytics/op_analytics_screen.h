#pragma once

#include "data/operator.h"
#include "ui/analytics/range_stats_screen_of.h"
#include "ui/op_analytics/bloc/op_analytics_bloc.h"

namespace nuvaro {

// How the signed-in operator worked in one widget over a chosen range of days.
class OpAnalyticsScreen : public RangeStatsScreenOf<OpAnalyticsBloc> {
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
    const Setup &setup() const { return m_setup; }

protected:
    std::vector<StatRow> tileRows(const OpAnalyticsModel &record,
                                  const AppLocalizations &texts) const override;
    void refreshPicture() override;

private:
    Setup m_setup;
};

} // namespace nuvaro
