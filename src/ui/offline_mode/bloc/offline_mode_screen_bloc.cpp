#include "ui/offline_mode/bloc/offline_mode_screen_bloc.h"

#include "app/app_context.h"

namespace nuvaro {

FormDraft::Keys OfflineModeNames::keys() {
    return {&WiConfig::omShowMessage, &WiConfig::omMessage, &WiConfig::omFields};
}

// The show-widget value has no control on the screen; it goes round unchanged.
void OfflineModeNames::applySwitches(FormDraft &draft, const OfflineModeBoolChanged &changed) {
    draft.setFlag(&WiConfig::omShowWidget, changed.showWidget);
    draft.setShowMessage(changed.showMessage);
}

OfflineModeShowData OfflineModeNames::showData(const FormDraft &draft) {
    OfflineModeShowData shown;
    shown.showWidget = draft.config().omShowWidget;
    shown.showMessage = draft.showMessage();
    shown.message = draft.message();
    shown.fields = draft.fields();
    return shown;
}

// The show-widget value goes round as the screen last had it.
OfflineModeBoolChanged OfflineModeNames::switchedFrom(const OfflineModeShowData &shown, bool showMessage) {
    return {shown.showWidget, showMessage};
}

std::shared_ptr<OfflineModeScreenBloc> OfflineModeScreenBloc::create(AppContext &context) {
    return std::make_shared<OfflineModeScreenBloc>(ScreenRepositories::of(context),
                                                   &context.connectionNotice());
}

} // namespace nuvaro
