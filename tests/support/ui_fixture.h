/*
 * Builds what a screen needs in order of dependence: the context, the texts, the focus registry on
 * the context's interface state, then the UiContext on top. reset() takes them down from the far
 * end, leaving only the texts.
 */
#pragma once

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/ui_context.h"

#include <memory>

namespace nuvaro::test {

// What the screens are given, over a context of the test's own.
struct UiFixture {
    std::unique_ptr<AppContext> app;
    std::unique_ptr<AppLocalizations> texts;
    std::unique_ptr<FocusRegistry> focus;
    std::unique_ptr<UiContext> ui;

    void make(const Config &config, const QString &language) {
        // Call reset() before a second make(): this assignment destroys the old context while the
        // old registry would still stand on it.
        app = std::make_unique<AppContext>(config);
        texts = AppLocalizations::lookupAppLocalizations(language);
        focus = std::make_unique<FocusRegistry>(app->interfaceState());
        ui = std::make_unique<UiContext>(*app, *texts, *focus);
    }
    void reset() {
        ui.reset();
        focus.reset();
        app.reset();
    }
};

} // namespace nuvaro::test
