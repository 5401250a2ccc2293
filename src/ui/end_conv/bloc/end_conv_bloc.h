#pragma once

#include "ui/end_conv/bloc/end_conv_event.h"
#include "ui/end_conv/bloc/end_conv_state.h"
#include "ui/widget_values_bloc.h"

#include <memory>

namespace nuvaro {

class AppContext;

struct EndConvNames {
    using Event = EndConvEvent;
    using State = EndConvState;
    using LoadRequest = EndConvLoadRequest;
    using Set = EndConvSet;
    using Initial = EndConvInitial;
    using Loaded = EndConvLoaded;
    using LoadFailed = EndConvLoadFailed;

    static EndConvLoaded read(const WiConfig &config);
    static void write(WiConfig &config, const EndConvSet &values);
};

// Whether a widget's conversations end with a message to the visitor when an operator closes them, and
// its text.
class EndConvBloc : public WidgetValuesBloc<EndConvNames> {
public:
    using WidgetValuesBloc::WidgetValuesBloc;
    static std::shared_ptr<EndConvBloc> create(AppContext &context, MWidget widget);
};

} // namespace nuvaro
