#include "ui/root/panel.h"

#include "app/app_context.h"
#include "ui/root/home_placeholder.h"
#include "ui/root/login_placeholder.h"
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
    if (signedIn)
        m_first = new HomePlaceholder(context, dark, this);
    else
        m_first = new LoginPlaceholder(context, dark, rp, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_first);
}

void Panel::applyTheme(bool dark) {
    const Theme theme = Theme::forMode(dark);
    QApplication::setPalette(theme.palette());
    qApp->setStyleSheet(theme.styleSheet());
}

} // namespace nuvaro
