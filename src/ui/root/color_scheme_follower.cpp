#include "ui/root/color_scheme_follower.h"

#include "app/app_context.h"
#include "app/desktop_color_scheme.h"
#include "data/repository/app_repository.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace nuvaro {
namespace {

bool holdsTypedText(QWidget *focus) {
    if (const auto *line = qobject_cast<QLineEdit *>(focus))
        return !line->isReadOnly() && !line->text().isEmpty();
    if (const auto *rich = qobject_cast<QTextEdit *>(focus))
        return !rich->isReadOnly() && !rich->document()->isEmpty();
    if (const auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return !plain->isReadOnly() && !plain->document()->isEmpty();
    return false;
}

// A message composed and left for a moment (the operator clicked the inbox or looked something up) is
// still being written, though its field lost the focus.
bool holdsLeftText(const QWidget *window) {
    const auto left = [](const auto *edit) {
        return edit->isVisible() && !edit->isReadOnly() && !edit->document()->isEmpty();
    };
    const auto riches = window->findChildren<QTextEdit *>();
    const auto plains = window->findChildren<QPlainTextEdit *>();
    return std::any_of(riches.cbegin(), riches.cend(), left) || std::any_of(plains.cbegin(), plains.cend(), left);
}

} // namespace

ColorSchemeFollower::ColorSchemeFollower(UiContext &context, DesktopColorScheme &desktop, int startWaitMs,
                                         QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_desktop(desktop) {
    m_waiting.setSingleShot(true);
    m_waiting.setInterval(kBusyRetryMs);
    connect(&m_waiting, &QTimer::timeout, this, &ColorSchemeFollower::rebuildWhenFree);
    connect(&desktop, &DesktopColorScheme::schemeChanged, this, &ColorSchemeFollower::follow);
    desktop.read();
    desktop.waitSettled(startWaitMs);
    m_context.app().appRepository().setDesktopDark(desktop.prefersDark());
}

void ColorSchemeFollower::follow() {
    AppRepository &app = m_context.app().appRepository();
    // While a rebuild waits, the interface still shows the colours from before the wait began.
    if (!m_waiting.isActive()) m_shownDark = app.dark();
    app.setDesktopDark(m_desktop.prefersDark());
    // Every screen takes its colours when it is built, so new colours need the interface built again; a
    // desktop that turned back before the operator was free needs none.
    if (app.dark() != m_shownDark)
        rebuildWhenFree();
    else
        m_waiting.stop();
}

void ColorSchemeFollower::rebuildWhenFree() {
    if (operatorIsBusy()) {
        m_waiting.start();
        return;
    }
    if (m_context.restart) m_context.restart();
}

bool ColorSchemeFollower::operatorIsBusy() {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return true;
    // Any window's field, not only the active one's: the console may be behind another program.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && (holdsTypedText(window->focusWidget()) || holdsLeftText(window))) return true;
    }
    return false;
}

} // namespace nuvaro
