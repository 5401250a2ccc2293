/*
 * Builds a modal card with a catalogue menu, a value field and an OK button, and turns the choice
 * into an optional condition. The chosen entry and the field's text are the state: choose() and
 * fill() set the entry, redraw() derives texts, ticks and visibility from it, and result() joins
 * the two. OK and Return both go through confirm(), which accepts only when result() has something
 * to give. make() runs the dialog and reads the result afterwards.
 */
#include "ui/pickers/condition_maker_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kNarrowWindow = 948;

} // namespace

ConditionMakerScreen::ConditionMakerScreen(UiContext &context, bool dark, QWidget *parent)
    : OverlayDialog(parent, true)
    , m_context(context)
    , m_dark(dark) {
    const AppLocalizations &texts = context.texts();
    const Theme theme = Theme::forMode(dark);
    const int windowWidth = parent ? parent->window()->width() : 1000;
    // A window 400 wide gets a card of 380, one of 948 or more gets 460. The 1000 assumed without
    // a parent therefore selects 460.
    card()->setFixedWidth(windowWidth < kNarrowWindow ? windowWidth - 20 : 460);
    card()->setFixedHeight(300);

    auto *top = new QHBoxLayout;
    auto *heading = new QLabel(texts.conditionIf(), card());
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    top->addWidget(heading, 1);
    QToolButton *close =
        iconToolButton(QStringLiteral("close"), theme.danger(), texts.conditionClose(), 22, card());
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(close, 0, Qt::AlignTop);
    cardLayout()->addLayout(top);

    m_selector = new QPushButton(card());
    m_selector->setObjectName(QStringLiteral("conditionSelector"));
    m_selector->setMinimumHeight(44);
    m_menu = new QMenu(m_selector);
    for (const Condition &entry : Condition::catalogue(texts.isRightToLeft())) {
        QAction *action = m_menu->addAction(entry.t);
        action->setCheckable(true);
        action->setData(entry.c);
        // The code is copied into the lambda because entry is gone once the loop ends.
        connect(action, &QAction::triggered, this, [this, code = entry.c] { choose(code); });
    }
    m_selector->setMenu(m_menu);
    cardLayout()->addWidget(m_selector);

    m_value = new QLineEdit(card());
    m_value->setObjectName(QStringLiteral("conditionValue"));
    m_value->setPlaceholderText(texts.conditionEnterValue());
    m_value->setAccessibleName(texts.conditionEnterValue());
    m_value->setMinimumHeight(40);
    // Page addresses read left to right in either language.
    m_value->setLayoutDirection(Qt::LeftToRight);
    context.focus().setGlobalFocous(m_value, QStringLiteral("conditionTextValue"), false);
    connect(m_value, &QLineEdit::textChanged, this, &ConditionMakerScreen::redraw);
    connect(m_value, &QLineEdit::returnPressed, this, &ConditionMakerScreen::confirm);
    cardLayout()->addWidget(m_value);
    cardLayout()->addStretch(1);

    m_ok = new QPushButton(texts.conditionOk(), card());
    m_ok->setObjectName(QStringLiteral("conditionOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setMinimumHeight(44);
    connect(m_ok, &QPushButton::clicked, this, &ConditionMakerScreen::confirm);
    cardLayout()->addWidget(m_ok);
    // Comes after all widgets exist, since it touches the menu, the field and OK. With nothing
    // chosen yet it hides the last two.
    redraw();
    m_selector->setFocus();
}

// A fresh condition of the catalogue; what was typed stays for the next one that takes a value.
void ConditionMakerScreen::choose(const QString &code) {
    m_chosen = Condition::fromCatalogue(code, m_context.texts().isRightToLeft());
    showChosen();
}

void ConditionMakerScreen::fill(const Condition &condition) {
    // The value lives in the field alone, so the stored copy is emptied and result() puts the text
    // back. m_chosen is set before the text because a text change runs redraw(), which reads it.
    m_chosen = condition;
    m_chosen->v.clear();
    m_value->setText(condition.hv ? condition.v : QString());
    showChosen();
}

// The next thing to do after a choice: type its value, or confirm it.
void ConditionMakerScreen::showChosen() {
    redraw();
    if (m_chosen && m_chosen->hv)
        m_value->setFocus();
    else
        m_ok->setFocus();
}

std::optional<Condition> ConditionMakerScreen::result() const {
    if (!m_chosen) return std::nullopt;
    Condition made = *m_chosen;
    if (made.hv) {
        // Empty text means not ready yet: OK stays hidden and Return does nothing.
        if (m_value->text().isEmpty()) return std::nullopt;
        made.v = m_value->text();
    }
    return made;
}

void ConditionMakerScreen::redraw() {
    const Theme theme = Theme::forMode(m_dark);
    m_selector->setText(m_chosen ? m_chosen->t : m_context.texts().conditionChoose());
    QPalette palette = m_selector->palette();
    palette.setColor(QPalette::ButtonText, m_chosen ? theme.text() : theme.mutedText());
    m_selector->setPalette(palette);
    // Triggering a checkable action toggles it, so picking the current entry again would untick
    // it. Setting every action anew restores the tick and clears the previous one.
    for (QAction *action : m_menu->actions())
        action->setChecked(m_chosen && action->data().toString() == m_chosen->c);
    m_value->setVisible(m_chosen && m_chosen->hv);
    m_ok->setVisible(result().has_value());
}

void ConditionMakerScreen::confirm() {
    // Return in the field arrives here even while OK is hidden, so readiness is tested again.
    if (result()) accept();
}

std::optional<Condition> ConditionMakerScreen::make(UiContext &context, QWidget *parent, bool dark,
                                                    const std::optional<Condition> &start) {
    ConditionMakerScreen maker(context, dark, parent);
    if (start) maker.fill(*start);
    if (maker.exec() != QDialog::Accepted) return std::nullopt;
    // result() reads the field, so it must be called while the dialog still exists.
    return maker.result();
}

} // namespace nuvaro
