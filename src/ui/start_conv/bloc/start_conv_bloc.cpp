/*
 * Supplies the hooks that fit the shared visitor form bloc to the pre-chat form: which WiConfig
 * members belong to it, and how its switch, message and fields pass between draft, event and shown
 * state.
 */
#include "ui/start_conv/bloc/start_conv_bloc.h"

#include "app/app_context.h"

namespace nuvaro {

FormDraft::Keys StartConvNames::keys() {
    return {&WiConfig::bsShowMessage, &WiConfig::bsMessage, &WiConfig::bsFields};
}

void StartConvNames::applySwitches(FormDraft &draft, const StartConvBoolChanged &changed) {
    draft.setShowMessage(changed.showMessage);
}

StartConvShowData StartConvNames::showData(const FormDraft &draft) {
    // saving and storeFailed keep their false defaults here, as the draft holds neither.
    StartConvShowData shown;
    shown.showMessage = draft.showMessage();
    shown.message = draft.message();
    shown.fields = draft.fields();
    return shown;
}

// The form has a single switch, so nothing of the shown state needs carrying into the event.
StartConvBoolChanged StartConvNames::switchedFrom(const StartConvShowData &, bool showMessage) {
    return {showMessage};
}

std::shared_ptr<StartConvBloc> StartConvBloc::create(AppContext &context) {
    return std::make_shared<StartConvBloc>(ScreenRepositories::of(context), &context.connectionNotice());
}

} // namespace nuvaro
