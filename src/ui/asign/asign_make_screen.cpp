/*
 * A dialog that builds one assignment rule in m_rule, starting from an existing rule or from
 * nothing. While m_rule is empty only the condition button is offered; choosing a condition
 * creates the rule, and redraw then reveals the value and operators. Typing and the operators
 * chooser write straight into m_rule, so confirm has only to check it and give it a tag. The
 * static make runs the dialog and hands the finished rule back.
 */
#include "ui/asign/asign_make_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/random_code.h"
#include "ui/asign/asign_list_model.h"
#include "ui/pickers/operators_row.h"
#include "ui/departements/departement_operators_screen.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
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

constexpr int kNarrowScreen = 948;
constexpr int kFace = 27;

} // namespace

AsignMakeScreen::AsignMakeScreen(UiContext &context, std::optional<Asign> rule, QList<Di> memberships,
                                 bool dark, QWidget *parent, OperatorsChooser chooser)
    : OverlayDialog(parent, true)
    , m_context(context)
    , m_rule(std::move(rule))
    , m_memberships(std::move(memberships))
    , m_dark(dark)
    , m_chooser(std::move(chooser)) {
    const AppLocalizations &texts = context.texts();
    const Theme theme = Theme::forMode(dark);
    const int screenWidth = parent ? parent->window()->width() : 1000;
    // A window 800 wide gives a card of 780; from 948 upwards, or without a parent, the card is
    // 460.
    card()->setFixedWidth(screenWidth < kNarrowScreen ? screenWidth - 20 : 460);
    card()->setMinimumHeight(300);

    auto *top = new QHBoxLayout;
    auto *ifLabel = new QLabel(texts.asIf(), card());
    top->addWidget(ifLabel);
    m_condition = new QPushButton(card());
    m_condition->setObjectName(QStringLiteral("asCondition"));
    m_conditionMenu = new QMenu(m_condition);
    for (const QString &code : {QStringLiteral("contains"), QStringLiteral("equals")}) {
        QAction *action =
            m_conditionMenu->addAction(materialIcon(QStringLiteral("help_outline"), theme.primary()),
                                       AsignListModel::conditionText(texts, code));
        // The check marks are set in redraw, which compares the code stored as the action's data
        // with the rule's.
        action->setCheckable(true);
        action->setData(code);
        connect(action, &QAction::triggered, this, [this, code] { chooseCondition(code); });
    }
    m_condition->setMenu(m_conditionMenu);
    top->addWidget(m_condition, 1);
    QToolButton *close = iconToolButton(QStringLiteral("close"), theme.danger(), texts.asClose(), 22, card());
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(close, 0, Qt::AlignTop);
    cardLayout()->addLayout(top);

    m_value = new QLineEdit(card());
    m_value->setObjectName(QStringLiteral("asValue"));
    m_value->setPlaceholderText(texts.asEnterValue());
    m_value->setAccessibleName(texts.asEnterValue());
    m_value->setMinimumHeight(40);
    // Page addresses read left to right in either language.
    m_value->setLayoutDirection(Qt::LeftToRight);
    context.focus().setGlobalFocous(m_value, QStringLiteral("conditionTextValue"), false);
    // m_ok is created further down, so the field's text must not be set before then: this handler
    // would use an unset pointer.
    connect(m_value, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Without a rule there is nowhere to keep the text; the field is hidden at that stage
        // anyway.
        if (!m_rule) return;
        m_rule->value = text;
        m_ok->setVisible(!text.isEmpty());
    });
    connect(m_value, &QLineEdit::returnPressed, this, &AsignMakeScreen::confirm);
    cardLayout()->addWidget(m_value);
    cardLayout()->addWidget(buildOperatorsRow());
    cardLayout()->addStretch(1);
    m_ok = new QPushButton(texts.asOk(), card());
    m_ok->setObjectName(QStringLiteral("asOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setMinimumHeight(44);
    connect(m_ok, &QPushButton::clicked, this, &AsignMakeScreen::confirm);
    cardLayout()->addWidget(m_ok);
    // Needs all the widgets above to exist, and fills the field when an existing rule is edited.
    redraw();
    if (m_rule)
        m_value->setFocus();
    else
        m_condition->setFocus();
}

QPushButton *AsignMakeScreen::buildOperatorsRow() {
    const AppLocalizations &texts = m_context.texts();
    m_operators =
        new OperatorsRow(m_context, texts.asAllOperators(), texts.asOperators(), kFace, m_dark, card());
    m_operators->setObjectName(QStringLiteral("asOperators"));
    connect(m_operators, &QPushButton::clicked, this, &AsignMakeScreen::chooseOperators);
    return m_operators;
}

void AsignMakeScreen::chooseCondition(const QString &code) {
    // A new rule has only its code; the empty tag is what confirm later takes as the sign of a new
    // one. Changing the condition of an existing rule keeps its value, tag and operators.
    if (!m_rule)
        m_rule = Asign{code, QString(), QString(), {}};
    else
        m_rule->code = code;
    redraw();
    m_value->setFocus();
}

void AsignMakeScreen::chooseOperators() {
    if (!m_rule) return;
    // The department chooser works on a Team, so the rule's operators travel in one made for this
    // call. Only partners is read back; code and image never reach the rule.
    Team fake;
    fake.code = QStringLiteral("fake");
    fake.image = QStringLiteral(":)");
    fake.partners = m_rule->operators;
    const std::optional<Team> chosen =
        m_chooser ? m_chooser(this, fake, m_memberships)
                  : DepartementOperatorsScreen::choose(m_context, this, fake, m_memberships, m_dark);
    // Cancelling gives none and leaves the operators as they were, unlike a chosen empty list,
    // which the list of rules shows as all operators.
    if (!chosen) return;
    m_rule->operators = chosen->partners;
    redraw();
}

void AsignMakeScreen::redraw() {
    const AppLocalizations &texts = m_context.texts();
    const bool working = m_rule.has_value();
    m_condition->setText(working ? AsignListModel::conditionText(texts, m_rule->code)
                                 : texts.asChooseCondition());
    for (QAction *action : m_conditionMenu->actions())
        action->setChecked(working && action->data().toString() == m_rule->code);
    m_value->setVisible(working);
    m_operators->setVisible(working);
    // Filled only when empty, so switching the condition keeps what was typed. A field the user
    // cleared stays empty, since the handler has already cleared the rule's value too.
    if (working && m_value->text().isEmpty()) m_value->setText(m_rule->value);
    m_ok->setVisible(working && !m_value->text().isEmpty());
    refreshFaces();
}

void AsignMakeScreen::refreshFaces() {
    m_operators->setOperators(m_rule ? m_rule->operators : QStringList(), m_memberships);
}

void AsignMakeScreen::confirm() {
    // Return in the field also comes here, even while OK is hidden, so the conditions for showing
    // OK are checked again.
    if (!m_rule || m_value->text().isEmpty()) return;
    // An edited rule keeps its tag, which is the key the list model knows it by; only a new one
    // gets a generated tag.
    if (m_rule->tag.isEmpty()) m_rule->tag = generateCode(10);
    accept();
}

std::optional<Asign> AsignMakeScreen::make(UiContext &context, QWidget *parent, std::optional<Asign> rule,
                                           const QList<Di> &memberships, bool dark) {
    AsignMakeScreen maker(context, std::move(rule), memberships, dark, parent);
    if (maker.exec() != QDialog::Accepted) return std::nullopt;
    // working() refers into the dialog, which ends with this function; returning by value copies
    // the rule out first.
    return maker.working();
}

} // namespace nuvaro
