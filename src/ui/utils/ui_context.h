#pragma once

#include "data/di.h"
#include "data/m_widget.h"
#include "data/operator.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace nuvaro {

class AppContext;
class AppLocalizations;
class TrayBadge;
class ConvScreen;
class DesktopNotifier;
class FocusRegistry;
class PictureCache;
class ScreenNavigator;
class SpellChecking;
class VoiceRecorder;

// The screens that other screens open; each is set once its screen exists, and an entry that opens a
// screen not set is shown disabled. `closed` runs when the opened screen goes.
struct ScreenOpeners {
    std::function<void(QWidget *from, const QString &opAu, std::function<void()> closed)> profile;
    std::function<void(QWidget *from, const Operator &op, std::function<void()> closed)> wallet;
    // With the operator's memberships and widgets, which the settings link to.
    std::function<void(QWidget *from, const Operator &op, const QList<Di> &memberships,
                       const QList<MWidget> &widgets, std::function<void()> closed)>
        appSettings;
    std::function<void(QWidget *from, const MWidget &widget, const QString &grade, const Operator &op,
                       std::function<void()> closed)>
        widgetSettings;
    // The widget details screen for a new widget; `done` gets the created widget, or none.
    std::function<void(QWidget *from, std::function<void(std::optional<MWidget>)> done)> newWidget;
    std::function<void(QWidget *from, const MWidget &widget, std::function<void()> closed)> installation;
};

// What the screens ask of the desktop: a chosen file, a chosen picture, a voice recording. Each one left
// unset is answered by the desktop's file dialog or the microphone; a test sets its own.
struct DesktopPickers {
    // The path of the chosen file, or "" when the user cancels.
    std::function<QString(QWidget *parent, const QString &title)> chooseFile;
    // The bytes of the chosen picture, or none when the user cancels.
    std::function<std::optional<QByteArray>(QWidget *parent, const QString &title)> chooseImage;
    std::function<VoiceRecorder *(QObject *parent)> makeRecorder;
};

// What every screen is given: the process-wide objects, the text set in force, the focus registry, and
// the hooks of the root (App restart, and the pop callbacks of the wide layout's side panels).
class UiContext {
public:
    UiContext(AppContext &app, const AppLocalizations &texts, FocusRegistry &focus);
    ~UiContext();

    AppContext &app() const { return m_app; }
    const AppLocalizations &texts() const { return m_texts; }
    FocusRegistry &focus() const { return m_focus; }
    PictureCache &pictures() const { return *m_pictures; }

    std::function<void()> restart;
    std::function<void()> chatPanelPop;
    std::function<void()> infoPanelPop;
    ScreenOpeners openers;
    DesktopPickers desktop;
    // Where whole screens open over the inbox; none before the operator is signed in.
    QPointer<ScreenNavigator> navigator;
    // Desktop notifications, where the desktop has a notification service.
    DesktopNotifier *notifier = nullptr;
    // The console's icon in the desktop's tray; none in tests and tools that do not make one.
    TrayBadge *tray = nullptr;
    // Ends the console the one proper way (what waits for the store is kept first); set by the window.
    std::function<void()> quit;
    // The conversation list shown, whose state holder owns the operator's availability.
    QPointer<ConvScreen> inbox;
    // Spell checking of the editors, where the console checks spelling.
    SpellChecking *spelling = nullptr;

private:
    AppContext &m_app;
    const AppLocalizations &m_texts;
    FocusRegistry &m_focus;
    std::unique_ptr<PictureCache> m_pictures;
};

} // namespace nuvaro
