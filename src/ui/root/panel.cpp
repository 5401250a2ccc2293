#include "ui/root/panel.h"

#include "app/app_context.h"
#include "ui/home/home_screen.h"
#include "ui/login/login.h"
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
    } else {
        auto *login = new Login(context, dark, rp, this);
        // Signing in replaces the sign-in screen; there is no way back to it by navigation.
        connect(login, &Login::openApp, this, [this, &context, dark, login] {
            auto *home = new HomeScreen(context, dark, this);
            delete this->layout()->replaceWidget(login, home); // the old layout item is ours to delete
            login->hide();
            login->deleteLater();
            m_first = home;
            m_signedIn = true;
            home->show();
        });
        m_first = login;
    }
    layout->addWidget(m_first);
}

void Panel::applyTheme(bool dark) {
    const Theme theme = Theme::forMode(dark);
    QApplication::setPalette(theme.palette());
    qApp->setStyleSheet(theme.styleSheet());
}

} // namespace nuvaro
