#include "ui/root/color_scheme_follower.h"

#include "app/app_context.h"
#include "app/desktop_color_scheme.h"
#include "data/repository/app_repository.h"
#include "ui/utils/ui_context.h"

namespace nuvaro {

ColorSchemeFollower::ColorSchemeFollower(UiContext &context, DesktopColorScheme &desktop, int startWaitMs,
                                         QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_desktop(desktop) {
    connect(&desktop, &DesktopColorScheme::schemeChanged, this, &ColorSchemeFollower::follow);
    desktop.read();
    desktop.waitSettled(startWaitMs);
    m_context.app().appRepository().setDesktopDark(desktop.prefersDark());
}

void ColorSchemeFollower::follow() {
    AppRepository &app = m_context.app().appRepository();
    const bool before = app.dark();
    app.setDesktopDark(m_desktop.prefersDark());
    // Every screen takes its colours when it is built, so new colours need the interface built again.
    if (app.dark() != before && m_context.restart) m_context.restart();
}

} // namespace nuvaro
