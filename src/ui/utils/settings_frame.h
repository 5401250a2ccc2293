#pragma once

class QStackedWidget;
class QString;
class QWidget;

namespace nuvaro {

class AppLocalizations;
class RetryPanel;
class SettingsNavBar;

// What every settings screen is made of: the bar with Back over a stack of pages, which holds a turning
// arc for loading and a failure page that asks again. The screen adds its own pages to the stack.
struct SettingsFrame {
    SettingsNavBar *bar;
    QStackedWidget *pages;
    QWidget *loading;
    RetryPanel *failed;
};

// Lays the frame out in `screen`, which it names "page" so that it takes the page colour.
SettingsFrame buildSettingsFrame(QWidget *screen, const QString &title, const QString &subtitle,
                                 const QString &failure, const AppLocalizations &texts, bool dark);

} // namespace nuvaro
