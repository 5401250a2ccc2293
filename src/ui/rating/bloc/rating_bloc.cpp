/*
 * Ties the generic widget-values state holder to two fields of the configuration, copying them
 * into a loaded state and back from a set event.
 */
#include "ui/rating/bloc/rating_bloc.h"

#include "app/app_context.h"

namespace nuvaro {

// saving and storeFailed keep their false defaults, so freshly read values show no store under
// way.
RatingLoaded RatingNames::read(const WiConfig &config) {
    RatingLoaded loaded;
    loaded.rating = config.rating;
    loaded.ratingmessage = config.ratingmessage;
    return loaded;
}

void RatingNames::write(WiConfig &config, const RatingSet &values) {
    config.rating = values.flag;
    config.ratingmessage = values.message;
}

std::shared_ptr<RatingBloc> RatingBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<RatingBloc>(ScreenRepositories::of(context), std::move(widget),
                                        &context.connectionNotice());
}

} // namespace nuvaro
