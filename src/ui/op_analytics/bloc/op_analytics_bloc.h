#pragma once

#include "data/operator.h"
#include "ui/analytics/range_stats_bloc.h"
#include "ui/op_analytics/bloc/op_analytics_event.h"
#include "ui/op_analytics/bloc/op_analytics_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

// Whose statistics, and in which widget.
struct OpAnalyticsSubject {
    Operator op;
    QString widgetAu;
};

struct OpAnalyticsNames {
    using Event = OpAnalyticsEvent;
    using State = OpAnalyticsState;
    using Load = OpAnalyticsLoadEvent;
    using Get = OpAnalyticsGetAnalyticsEvent;
    using Loaded = OpAnalyticsLoaded;
    using Record = OpAnalyticsModel;
    using Subject = OpAnalyticsSubject;

    static QCoro::Task<std::optional<OpAnalyticsModel>>
    fetch(ScreenRepositories repositories, const OpAnalyticsSubject &subject, QString start, QString end);
};

// How the signed-in operator worked in one widget over a range of days.
class OpAnalyticsBloc : public RangeStatsBloc<OpAnalyticsNames> {
public:
    using RangeStatsBloc::RangeStatsBloc;
    static std::shared_ptr<OpAnalyticsBloc> create(AppContext &context, Operator op, QString widgetAu);
};

} // namespace nuvaro
