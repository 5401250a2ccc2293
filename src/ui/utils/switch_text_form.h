#pragma once

#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace nuvaro {

class BusyButton;
class ToggleSwitch;
class UiContext;

// The form of a screen that switches one message of a widget on or off and edits its text: the switch, an
// optional hint, the text (it reads in its own direction and is spell-checked), the line that says a store
// was refused, and OK.
struct SwitchTextForm {
    struct Texts {
        QString switchLabel;
        QString hint;  // none when empty
        QString field; // the text's name for screen readers
        QString storeFailed;
        QString ok;
    };

    QWidget *form = nullptr;
    ToggleSwitch *flag = nullptr;
    QPlainTextEdit *text = nullptr;
    QLabel *storeFailed = nullptr;
    BusyButton *ok = nullptr;

    // `name` prefixes the parts' object names ("Switch", "Message", "Ok"); `focusKey` registers the text
    // as the input the keyboard comes back to. `changed` runs on every edit, `confirm` on OK and Ctrl+Enter.
    static SwitchTextForm build(UiContext &context, const Texts &texts, const QString &name,
                                const QString &focusKey, bool dark, std::function<void()> changed,
                                std::function<void()> confirm);
};

} // namespace nuvaro
