/*
 * Feeds the shared range-statistics state holder with one widget's figures, asking the widget
 * repository for them under the browser id that the operator repository supplies.
 */
#include "ui/widget_analytics/bloc/widget_analytics_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

QCoro::Task<std::optional<WidgetAnalyticsModel>> WidgetAnalyticsNames::fetch(ScreenRepositories repositories,
                                                                             const MWidget &widget,
                                                                             QString start, QString end) {
    // No co_await or co_return here, so this is a plain function that hands the repository's own
    // task to the caller.
    return repositories.widgets.getAnalytics(repositories.operators.broswerId(), widget.au, std::move(start),
                                             std::move(end));
}

std::shared_ptr<WidgetAnalyticsBloc> WidgetAnalyticsBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<WidgetAnalyticsBloc>(ScreenRepositories::of(context), std::move(widget),
                                                 &context.connectionNotice());
}

} // namespace nuvaro
