#include "ui/home/new_widget_rule.h"

#include "ui/utils/ui_context.h"

#include <QCoreApplication>
#include <QTimer>

namespace nuvaro {

void followNewWidget(UiContext &ui, QWidget *from, const std::optional<MWidget> &created,
                     bool showInstallation, const std::function<void()> &noWidget) {
    if (!restartsAfterNewWidget(created)) {
        if (noWidget) noWidget();
        return;
    }
    // Later, not now: the screen that hands the widget over is still being taken away.
    auto restart = [&ui] {
        QTimer::singleShot(0, QCoreApplication::instance(), [&ui] {
            if (ui.restart) ui.restart();
        });
    };
    if (showInstallation && ui.openers.installation)
        ui.openers.installation(from, *created, restart);
    else
        restart();
}

} // namespace nuvaro
