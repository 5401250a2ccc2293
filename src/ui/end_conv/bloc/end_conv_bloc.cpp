/*
 * Copies the closing-message flag, text and language from a WiConfig into a loaded state, puts
 * only the flag and text back, and builds the state holder from the app's repositories and
 * connection notice.
 */
#include "ui/end_conv/bloc/end_conv_bloc.h"

#include "app/app_context.h"

namespace nuvaro {

EndConvLoaded EndConvNames::read(const WiConfig &config) {
    EndConvLoaded loaded;
    loaded.eoc = config.eoc;
    loaded.eocText = config.eocText;
    loaded.lang = config.lang;
    return loaded;
}

void EndConvNames::write(WiConfig &config, const EndConvSet &values) {
    config.eoc = values.flag;
    config.eocText = values.text;
}

std::shared_ptr<EndConvBloc> EndConvBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<EndConvBloc>(ScreenRepositories::of(context), std::move(widget),
                                         &context.connectionNotice());
}

} // namespace nuvaro
