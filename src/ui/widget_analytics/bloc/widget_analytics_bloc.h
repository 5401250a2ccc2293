/*
 * Fits the shared range-statistics state holder to a single widget, by handing its template a
 * bundle of types and a fetch function.
 */
#pragma once

#include "data/m_widget.h"
#include "ui/analytics/range_stats_bloc.h"
#include "ui/widget_analytics/bloc/widget_analytics_event.h"
#include "ui/widget_analytics/bloc/widget_analytics_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

// Given to RangeStatsBloc as its template argument, so event, state and record types and `fetch`
// are bound at compile time, without virtual calls.
struct WidgetAnalyticsNames {
    using Event = WidgetAnalyticsEvent;
    using State = WidgetAnalyticsState;
    using Load = WidgetAnalyticsLoadEvent;
    using Get = WidgetAnalyticsGetAnalyticsEvent;
    using Loaded = WidgetAnalyticsLoaded;
    using Record = WidgetAnalyticsModel;
    using Subject = MWidget;

    static QCoro::Task<std::optional<WidgetAnalyticsModel>>
    fetch(ScreenRepositories repositories, const MWidget &widget, QString start, QString end);
};

// How one widget was used over a range of days.
class WidgetAnalyticsBloc : public RangeStatsBloc<WidgetAnalyticsNames> {
public:
    using RangeStatsBloc::RangeStatsBloc;
    static std::shared_ptr<WidgetAnalyticsBloc> create(AppContext &context, MWidget widget);
};

} // namespace nuvaro
