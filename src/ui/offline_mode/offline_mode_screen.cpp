/*
 * Builds the offline form screen by handing the shared form screen its title, the "offlineMode"
 * name and a bloc made from the app context.
 */
#include "ui/offline_mode/offline_mode_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/ui_context.h"

namespace nuvaro {

OfflineModeScreen::OfflineModeScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : VisitorFormScreenOf(context, std::move(setup), context.texts().omTitle(), QStringLiteral("offlineMode"),
                          parent, OfflineModeScreenBloc::create(context.app()), load) {}

} // namespace nuvaro
