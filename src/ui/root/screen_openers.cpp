/*
 * Gives the context one callback per screen; each builds its screen when called and hands it to
 * the navigator together with what to run on closing. The callbacks hold a plain pointer to the
 * context, so the context has to outlive them. Without a navigator they return at once, and the
 * caller's closing callback is not run. The dark setting is read at each call, so a screen gets
 * the value in force when it opens.
 */
#include "ui/root/screen_openers.h"

#include "app/app_context.h"
#include "data/repository/app_repository.h"
#include "ui/app_settings/app_settings_screen.h"
#include "ui/install_widget/install_widget_screen.h"
#include "ui/op_info/op_info_screen.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/ui_context.h"
#include "ui/wallet/wallet_screen.h"
#include "ui/widget_info/widget_info_screen.h"
#include "ui/widget_settings/widget_settings.h"

namespace nuvaro {

void installScreenOpeners(UiContext &context) {
    UiContext *ui = &context;
    context.openers.widgetSettings = [ui](QWidget *, const MWidget &widget, const QString &grade,
                                          const Operator &op, std::function<void()> closed) {
        if (!ui->navigator) return;
        WidgetSettings::Setup setup;
        // Only the widget's au goes into the setup, unlike the installation opener, which passes
        // the whole widget.
        setup.widgetAu = widget.au;
        setup.dark = ui->app().appRepository().dark();
        setup.grade = grade;
        setup.op = op;
        ui->navigator->open(new WidgetSettings(*ui, std::move(setup)), std::move(closed));
    };
    context.openers.newWidget = [ui](QWidget *, std::function<void(std::optional<MWidget>)> done) {
        if (!ui->navigator) return;
        auto *screen =
            new WidgetInfoScreen(*ui, {QStringLiteral("new"), ui->app().appRepository().dark(), {}, {}});
        // The signal handler and the closing callback share this holder, so the result does not
        // depend on the screen still being there. It starts empty: closing without creating a
        // widget gives the caller nullopt.
        auto created = std::make_shared<std::optional<MWidget>>();
        // Connected before the screen opens, so no widgetCreated is missed; if it came twice, the
        // later widget would win.
        QObject::connect(screen, &WidgetInfoScreen::widgetCreated, screen,
                         [created](const MWidget &widget) { *created = widget; });
        ui->navigator->open(screen, [created, done = std::move(done)] {
            if (done) done(*created);
        });
    };
    context.openers.installation = [ui](QWidget *, const MWidget &widget, std::function<void()> closed) {
        if (!ui->navigator) return;
        const bool dark = ui->app().appRepository().dark();
        ui->navigator->open(new InstallWidgetScreen(*ui, {widget, dark}), std::move(closed));
    };
    context.openers.profile = [ui](QWidget *, const QString &opAu, std::function<void()> closed) {
        if (!ui->navigator) return;
        const bool dark = ui->app().appRepository().dark();
        ui->navigator->open(new OpInfoScreen(*ui, {opAu, dark, {}}), std::move(closed));
    };
    context.openers.wallet = [ui](QWidget *, const Operator &op, std::function<void()> closed) {
        if (!ui->navigator) return;
        const bool dark = ui->app().appRepository().dark();
        ui->navigator->open(new WalletScreen(*ui, {op, dark, {}}), std::move(closed));
    };
    context.openers.appSettings = [ui](QWidget *, const Operator &op, const QList<Di> &memberships,
                                       const QList<MWidget> &widgets, std::function<void()> closed) {
        if (!ui->navigator) return;
        const bool dark = ui->app().appRepository().dark();
        ui->navigator->open(new AppSettingsScreen(*ui, {op, memberships, widgets, dark, {}}),
                            std::move(closed));
    };
}

} // namespace nuvaro
