/*
 * Copies the bot's fields between a widget's configuration and the values that the shared bloc
 * loads and stores. Writing touches just these five fields and leaves the rest of the
 * configuration as it was.
 */
#include "ui/bot_config/bloc/bot_config_bloc.h"

#include "app/app_context.h"

#include <algorithm>
#include <cmath>

namespace nuvaro {

BotConfigLoaded BotConfigNames::read(const WiConfig &config) {
    BotConfigLoaded loaded;
    loaded.prompt = config.prompt;
    loaded.temp = config.temp;
    loaded.btact = config.btact;
    loaded.btactWO = config.btactWO;
    loaded.mrph = config.mrph;
    return loaded;
}

void BotConfigNames::write(WiConfig &config, const BotConfigEventSetData &values) {
    // Limited first, then cut towards zero: 7.9 is stored as 7, 12.0 as 10.
    config.temp = int(std::trunc(std::clamp(values.temp, 0.0, 10.0)));
    config.mrph = values.mrph;
    config.btact = values.btact;
    config.btactWO = values.btactWO;
    config.prompt = values.prompt;
}

std::shared_ptr<BotConfigBloc> BotConfigBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<BotConfigBloc>(ScreenRepositories::of(context), std::move(widget),
                                           &context.connectionNotice());
}

} // namespace nuvaro
