/*
 * Sets up the shared visitor form screen for the pre-chat form, giving it a title and a newly
 * created bloc.
 */
#include "ui/start_conv/start_conv_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/ui_context.h"

namespace nuvaro {

StartConvScreen::StartConvScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : VisitorFormScreenOf(context, std::move(setup), context.texts().bsTitle(), QStringLiteral("bfcTitle"),
                          parent, StartConvBloc::create(context.app()), load) {}

} // namespace nuvaro
