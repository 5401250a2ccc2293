#include "ui/utils/switch_text_form.h"

#include "ui/utils/busy_button.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nuvaro {

SwitchTextForm SwitchTextForm::build(UiContext &context, const Texts &texts, const QString &name,
                                     const QString &focusKey, bool dark, std::function<void()> changed,
                                     std::function<void()> confirm) {
    SwitchTextForm made;
    made.form = new QWidget;
    auto *column = new QVBoxLayout(made.form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    made.flag = addSwitchRow(column, texts.switchLabel, name + QStringLiteral("Switch"), made.form);
    QObject::connect(made.flag, &ToggleSwitch::toggled, made.form, changed);
    if (!texts.hint.isEmpty()) {
        auto *hint = new QLabel(texts.hint, made.form);
        hint->setProperty("role", QStringLiteral("muted"));
        hint->setWordWrap(true);
        column->addWidget(hint);
    }
    made.text = new QPlainTextEdit(made.form);
    TextDirectionFollower::follow(made.text);
    checkSpelling(made.text, context);
    made.text->setObjectName(name + QStringLiteral("Message"));
    made.text->setTabChangesFocus(true);
    made.text->setAccessibleName(texts.field);
    context.focus().setGlobalFocous(made.text, focusKey, false);
    QObject::connect(made.text, &QPlainTextEdit::textChanged, made.form, changed);
    column->addWidget(made.text, 1);
    made.storeFailed = dangerLine(texts.storeFailed, dark, made.form);
    column->addWidget(made.storeFailed);
    made.ok = new BusyButton(texts.ok, made.form);
    made.ok->setObjectName(name + QStringLiteral("Ok"));
    made.ok->setFixedSize(180, 49);
    QObject::connect(made.ok, &BusyButton::pressedWhenIdle, made.form, confirm);
    column->addWidget(made.ok, 0, Qt::AlignHCenter);
    onCtrlEnter(made.form, std::move(confirm));
    return made;
}

} // namespace nuvaro
