#include "ui/root/panel.h"

#include "app/app_context.h"
#include "ui/home/home_screen.h"
#include "ui/login/login.h"
#include "ui/root/screen_openers.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QVBoxLayout>

namespace nuvaro {

Panel::Panel(UiContext &context, const std::optional<QString> &rp, bool signedIn, QWidget *parent)
    : QWidget(parent)
    , m_signedIn(signedIn) {
    const bool dark = context.app().appRepository().dark();
    applyTheme(dark);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (signedIn) {
        m_first = new HomeScreen(context, dark, this);
        layout->addWidget(withNavigator(context, m_first));
    } else {
        auto *login = new Login(context, dark, rp, this);
        // Signing in replaces the sign-in screen; there is no way back to it by navigation.
        connect(login, &Login::openApp, this, [this, &context, dark, login] {
            auto *home = new HomeScreen(context, dark, this);
            QWidget *screens = withNavigator(context, home);
            delete this->layout()->replaceWidget(login, screens); // the old layout item is ours to delete
            login->hide();
            login->deleteLater();
            m_first = home;
            m_signedIn = true;
            screens->show();
        });
        m_first = login;
        layout->addWidget(m_first);
    }
}

void Panel::openResetCode(const QString &code) {
    if (auto *login = qobject_cast<Login *>(m_first); login && !m_signedIn) login->openResetCode(code);
}

// The inbox at the bottom of the window's screen stack, which the navigator opens screens over.
QWidget *Panel::withNavigator(UiContext &context, QWidget *home) {
    auto *stack = new PageStack(home, this);
    context.navigator = new ScreenNavigator(stack, stack);
    installScreenOpeners(context);
    return stack;
}

void Panel::applyTheme(bool dark) {
    const Theme theme = Theme::forMode(dark);
    QApplication::setPalette(theme.palette());
    qApp->setStyleSheet(theme.styleSheet());
}

} // namespace nuvaro
