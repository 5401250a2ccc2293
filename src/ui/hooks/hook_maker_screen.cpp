/*
 * Builds the form for one hook and edits m_hook, a copy of the hook given in the setup. The switch
 * and the condition list write to the copy as they change, while the message stays in its field
 * until confirm() reads it. redraw() follows each change of message or conditions and shows OK
 * only while ready() holds. Confirming emits the finished hook and then asks to close; Back and
 * Escape only ask to close.
 */
#include "ui/hooks/hook_maker_screen.h"

#include "core/l10n/app_localizations.h"
#include "core/random_code.h"
#include "ui/pickers/condition_list_model.h"
#include "ui/pickers/condition_maker_screen.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/fitted_list_view.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 600;

} // namespace

HookMakerScreen::HookMakerScreen(UiContext &context, Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_hook(m_setup.hook) {
    // A caller that passes no chooser gets the condition maker; dark is captured by value and the
    // context by reference, so the context must outlive this screen.
    if (!m_setup.chooseCondition) {
        m_setup.chooseCondition = [&context, dark = m_setup.dark](QWidget *from) {
            return ConditionMakerScreen::make(context, from, dark);
        };
    }
    const SettingsFrame frame = buildSettingsFrame(this, context.texts().hooksNewHook(), QString(), QString(),
                                                   context.texts(), m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &HookMakerScreen::closeRequested);
    QWidget *form = buildForm();
    frame.pages->addWidget(form);
    frame.pages->setCurrentWidget(form);
    redraw();
    m_message->setFocus();
}

QWidget *HookMakerScreen::buildForm() {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 24);
    column->setSpacing(12);
    m_once = addSwitchRow(column, texts.hookShowOnce(), QStringLiteral("hookOnce"), form);
    // Set before the signal is connected, so filling in the stored value does not count as a
    // change.
    m_once->setChecked(m_hook.o);
    connect(m_once, &ToggleSwitch::toggled, this, [this](bool once) { m_hook.o = once; });
    m_message = new QPlainTextEdit(m_hook.m, form);
    TextDirectionFollower::follow(m_message);
    checkSpelling(m_message, m_context);
    m_message->setObjectName(QStringLiteral("hookMessage"));
    m_message->setPlaceholderText(texts.hookMessageText());
    m_message->setAccessibleName(texts.hookMessageText());
    m_message->setTabChangesFocus(true);
    m_message->setFixedHeight(120);
    m_context.focus().setGlobalFocous(m_message, QStringLiteral("groupMessTitle"), false);
    // Connected after the field has its initial text: redraw() uses m_conditions and m_ok, which
    // are created further down.
    connect(m_message, &QPlainTextEdit::textChanged, this, &HookMakerScreen::redraw);
    column->addWidget(m_message);
    column->addWidget(sectionHeading(texts.hookConditions(), form));

    m_conditions = new ConditionListModel(this);
    m_conditionList = new FittedListView(form);
    m_conditionList->setObjectName(QStringLiteral("hookConditions"));
    m_conditionList->setModel(m_conditions);
    auto *delegate = new ActionRowDelegate(QStringLiteral("rule"), texts.hookDeleteCondition(),
                                           ActionRowDelegate::Tone::Danger, m_setup.dark, m_conditionList);
    m_conditionList->setItemDelegate(delegate);
    m_conditionList->setAccessibleName(texts.hookConditions());
    connect(delegate, &ActionRowDelegate::actionRequested, this,
            [this](const QModelIndex &index) { removeCondition(index.row()); });
    // Works only while the list itself has focus, so Delete in the message field still deletes
    // text. With no current row the index gives -1, which removeCondition() ignores.
    auto *remove = new QShortcut(QKeySequence::Delete, m_conditionList, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this,
            [this] { removeCondition(m_conditionList->currentIndex().row()); });
    column->addWidget(m_conditionList);
    m_newCondition = textButton(texts.hookNewCondition(), QStringLiteral("hookNewCondition"), form);
    connect(m_newCondition, &QPushButton::clicked, this, &HookMakerScreen::addCondition);
    column->addWidget(m_newCondition, 0, Qt::AlignLeading);

    m_ok = new QPushButton(texts.hookOk(), form);
    m_ok->setObjectName(QStringLiteral("hookOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &QPushButton::clicked, this, &HookMakerScreen::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addStretch(1);
    onCtrlEnter(form, [this] { confirm(); });

    return scrollingColumn(form, kFormWidth);
}

void HookMakerScreen::addCondition() {
    const QPointer<HookMakerScreen> alive(this); // the dialog runs its own event loop
    const std::optional<Condition> chosen = m_setup.chooseCondition(this);
    // The pointer is tested first, since m_hook is gone if the screen was destroyed while the
    // dialog ran.
    if (!alive || !chosen) return;
    m_hook.c.append(*chosen);
    redraw();
}

void HookMakerScreen::removeCondition(int row) {
    if (row < 0 || row >= m_hook.c.size()) return;
    // Copied, because a reference into the list would not survive the removal. With conditions
    // A/1, B/2, A/1, pressing row 0 leaves only B/2.
    const Condition pressed = m_hook.c.at(row);
    m_hook.c.removeIf(
        [&pressed](const Condition &held) { return held.c == pressed.c && held.v == pressed.v; });
    redraw();
}

void HookMakerScreen::redraw() {
    m_conditions->setConditions(m_hook.c);
    m_ok->setVisible(ready());
}

bool HookMakerScreen::ready() const {
    // Only an empty text is refused; a message of spaces counts.
    return !m_message->toPlainText().isEmpty() && !m_hook.c.isEmpty();
}

void HookMakerScreen::confirm() {
    // OK is hidden until the hook is ready, but the keyboard shortcut and outside callers get here
    // without it, so the test is repeated.
    if (!ready()) return;
    Hook made = m_hook;
    // An existing code is kept, so the hook replaces its old self in the widget's list; a new code
    // makes it an addition.
    if (made.t.isEmpty()) made.t = generateCode(10);
    made.m = m_message->toPlainText();
    Q_EMIT confirmed(made);
    // Emitted last, because a listener may dispose of the screen on this signal.
    Q_EMIT closeRequested();
}

void HookMakerScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
