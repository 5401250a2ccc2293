/*
 * Fills an empty screen widget with the bar and the page stack, and returns pointers to the parts
 * so the screen can connect their signals and switch pages. Qt parents own the parts; the struct
 * owns nothing.
 */
#include "ui/utils/settings_frame.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_nav_bar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {

SettingsFrame buildSettingsFrame(QWidget *screen, const QString &title, const QString &subtitle,
                                 const QString &failure, const AppLocalizations &texts, bool dark) {
    screen->setObjectName(QStringLiteral("page"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    screen->setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    SettingsFrame frame{};
    frame.bar = new SettingsNavBar(title, subtitle, texts, dark, screen);
    outer->addWidget(frame.bar);
    frame.pages = new QStackedWidget(screen);
    frame.loading = new QWidget(frame.pages);
    (new QVBoxLayout(frame.loading))->addWidget(new ActivityIndicator(36, frame.loading), 0, Qt::AlignCenter);
    // The first page added becomes the current one, so a new screen opens on the loading arc.
    frame.pages->addWidget(frame.loading);
    frame.failed = new RetryPanel(failure, texts.tryAgain(), dark, frame.pages);
    frame.pages->addWidget(frame.failed);
    outer->addWidget(frame.pages, 1);
    return frame;
}

} // namespace nuvaro
