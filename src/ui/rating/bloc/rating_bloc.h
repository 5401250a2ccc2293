#pragma once

#include "ui/rating/bloc/rating_event.h"
#include "ui/rating/bloc/rating_state.h"
#include "ui/widget_values_bloc.h"

#include <memory>

namespace nuvaro {

class AppContext;

struct RatingNames {
    using Event = RatingEvent;
    using State = RatingState;
    using LoadRequest = RatingLoadRequest;
    using Set = RatingSet;
    using Initial = RatingInitial;
    using Loaded = RatingLoaded;
    using LoadFailed = RatingLoadFailed;

    static RatingLoaded read(const WiConfig &config);
    static void write(WiConfig &config, const RatingSet &values);
};

// Whether a widget asks the visitor for a rating when a conversation closes, and the question it asks.
class RatingBloc : public WidgetValuesBloc<RatingNames> {
public:
    using WidgetValuesBloc::WidgetValuesBloc;
    static std::shared_ptr<RatingBloc> create(AppContext &context, MWidget widget);
};

} // namespace nuvaro
