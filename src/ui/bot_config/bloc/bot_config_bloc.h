#pragma once

#include "ui/bot_config/bloc/bot_config_event.h"
#include "ui/bot_config/bloc/bot_config_state.h"
#include "ui/widget_values_bloc.h"

#include <memory>

namespace nuvaro {

class AppContext;

struct BotConfigNames {
    using Event = BotConfigEvent;
    using State = BotConfigState;
    using LoadRequest = BotConfigEventGetData;
    using Set = BotConfigEventSetData;
    using Initial = BotConfigInitial;
    using Loaded = BotConfigLoaded;
    using LoadFailed = BotConfigLoadFailed;

    static BotConfigLoaded read(const WiConfig &config);
    static void write(WiConfig &config, const BotConfigEventSetData &values);
};

// How a widget's AI bot answers: whether it is on, only while no operator is online, how often to one
// visitor, how freely, and from which prompt.
class BotConfigBloc : public WidgetValuesBloc<BotConfigNames> {
public:
    using WidgetValuesBloc::WidgetValuesBloc;
    static std::shared_ptr<BotConfigBloc> create(AppContext &context, MWidget widget);
};

} // namespace nuvaro
