/*
 * Supplies what the shared range bloc needs for one operator's statistics: create fixes the
 * operator and widget as the subject, and fetch asks the operator repository for that pair between
 * two dates.
 */
#include "ui/op_analytics/bloc/op_analytics_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"

namespace nuvaro {

QCoro::Task<std::optional<OpAnalyticsModel>> OpAnalyticsNames::fetch(ScreenRepositories repositories,
                                                                     const OpAnalyticsSubject &subject,
                                                                     QString start, QString end) {
    // Hands back the repository's task without awaiting it, so an empty result reaches the caller
    // unchanged.
    return repositories.operators.getAnalytics(subject.op.au, subject.widgetAu, std::move(start),
                                               std::move(end));
}

std::shared_ptr<OpAnalyticsBloc> OpAnalyticsBloc::create(AppContext &context, Operator op, QString widgetAu) {
    return std::make_shared<OpAnalyticsBloc>(ScreenRepositories::of(context),
                                             OpAnalyticsSubject{std::move(op), std::move(widgetAu)},
                                             &context.connectionNotice());
}

} // namespace nuvaro
