/*
 * Draws the form that gives an operator access to a widget and turns its input into bloc events.
 * While the password part is hidden, confirm asks the bloc to check the mail; once it shows,
 * confirm asks for a new account. Answers come back as bloc states through onState to showState,
 * which switches the password part, the busy button and the problem line. Whether the password
 * part is hidden is therefore the screen's own record of the step it is in. Leaving is only
 * requested, through closeRequested.
 */
#include "ui/add_operator/add_operator_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/add_operator/bloc/add_operator_bloc.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/ui_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 500;

} // namespace

// The constructor body reads m_setup, because the setup parameter has already been moved from.
AddOperatorScreen::AddOperatorScreen(UiContext &context, Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(AddOperatorBloc::create(context.app())) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.addOpTitle(), m_setup.widget.name,
                                                   texts.addOpCreateFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &AddOperatorScreen::closeRequested);
    QWidget *form = buildForm(frame.pages);
    frame.pages->addWidget(form);
    frame.pages->setCurrentWidget(form);
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &AddOperatorScreen::onState);
    // Drawn by hand so the form starts with the password part hidden. It has to follow buildForm,
    // since showState uses widgets that have no value until then.
    showState(AddOperatorInitial{});
    m_mail->setFocus();
}

// The bloc is shared, so dropping this pointer need not end it; it is closed explicitly.
AddOperatorScreen::~AddOperatorScreen() {
    m_bloc->close();
}

QWidget *AddOperatorScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 24, 0, 16);
    column->setSpacing(12);
    m_mail = field(texts.addOpMail(), QStringLiteral("addOperatorMail"), form, column);
    m_mail->setPlaceholderText(QStringLiteral("operator@example.com"));
    // Mail addresses read left to right in either language.
    m_mail->setLayoutDirection(Qt::LeftToRight);
    m_mail->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // The note and both password fields share one parent, so a single setVisible switches them
    // together and its hidden flag answers asksForPassword.
    m_passwordPart = new QWidget(form);
    auto *passwords = new QVBoxLayout(m_passwordPart);
    passwords->setContentsMargins(0, 0, 0, 0);
    passwords->setSpacing(12);
    auto *note = new QLabel(texts.addOpNewAccount(), m_passwordPart);
    note->setWordWrap(true);
    note->setProperty("role", QStringLiteral("muted"));
    passwords->addWidget(note);
    m_password =
        field(texts.addOpPassword(), QStringLiteral("addOperatorPassword"), m_passwordPart, passwords);
    m_repeat = field(texts.addOpRepeat(), QStringLiteral("addOperatorRepeat"), m_passwordPart, passwords);
    for (QLineEdit *secret : {m_password, m_repeat}) {
        secret->setEchoMode(QLineEdit::Password);
        secret->setLayoutDirection(Qt::LeftToRight);
    }
    column->addWidget(m_passwordPart);
    m_problem = dangerLine(QString(), m_setup.dark, form);
    column->addWidget(m_problem);
    column->addSpacing(6);
    m_ok = new BusyButton(texts.addOpOk(), form);
    m_ok->setObjectName(QStringLiteral("addOperatorOk"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &AddOperatorScreen::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addStretch(1);
    for (QLineEdit *input : {m_mail, m_password, m_repeat})
        connect(input, &QLineEdit::returnPressed, this, &AddOperatorScreen::confirm);
    // textEdited reports typing only, not setText. The already-member line comes from the screen
    // and not from a bloc state, so it is recognised by its text and cleared here. The bloc hears
    // of edits only in the password step, trimmed as in confirm, so a trailing space does not
    // count as another address.
    connect(m_mail, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_problem->text() == m_context.texts().addOpAlreadyMember()) setBannerVisible(m_problem, false);
        if (asksForPassword()) m_bloc->add(AddOperatorMailChanged{text.trimmed()});
    });
    onCtrlEnter(form, [this] { confirm(); });
    return centeredColumn(form, kFormWidth, parent);
}

// The caption sits close to its own field, apart from the rows around it.
QLineEdit *AddOperatorScreen::field(const QString &label, const QString &name, QWidget *parent,
                                    QVBoxLayout *column) {
    auto *pair = new QVBoxLayout;
    pair->setSpacing(6);
    pair->addWidget(new QLabel(label, parent));
    auto *input = new QLineEdit(parent);
    input->setObjectName(name);
    input->setMinimumHeight(40);
    input->setAccessibleName(label);
    pair->addWidget(input);
    column->addLayout(pair);
    return input;
}

bool AddOperatorScreen::asksForPassword() const {
    // isHidden reads the part's own flag. isVisible would also be false while the screen itself is
    // not shown yet, and the step would be misread.
    return !m_passwordPart->isHidden();
}

void AddOperatorScreen::onState() {
    showState(m_bloc->state());
}

void AddOperatorScreen::showState(const AddOperatorState &state) {
    if (std::holds_alternative<AddOperatorOk>(state)) {
        m_ok->setBusy(false);
        // Later, not now: the state holder is still inside the handler that said so.
        QTimer::singleShot(0, this, &AddOperatorScreen::closeRequested);
        return;
    }
    // With AddOperatorOk handled above, exactly one of these two pointers is set; the conditional
    // expressions below rely on that.
    const auto *creating = std::get_if<AddOperatorCreate>(&state);
    const auto *asking = std::get_if<AddOperatorInitial>(&state);
    // Has to be read before setVisible changes the answer. Going from the mail step to the
    // password step gives true; a weak password, which goes from one AddOperatorCreate to another,
    // gives false, so focus is not moved again.
    const bool wasAsking = !asksForPassword();
    m_passwordPart->setVisible(creating);
    m_ok->setBusy(creating ? creating->busy : asking->busy);
    showProblem(creating ? creating->problem : asking->problem);
    // Waiting for the answer, the operator goes on to the password; one who has since corrected the address
    // keeps typing it.
    const bool waited = m_mail->hasFocus() && m_mail->text().trimmed() == m_askedMail;
    if (creating && wasAsking && (waited || !typingElsewhere(m_password))) m_password->setFocus();
}

void AddOperatorScreen::showProblem(AddOperatorProblem problem) {
    const AppLocalizations &texts = m_context.texts();
    switch (problem) {
    case AddOperatorProblem::None:
        // The old text stays in the hidden label. A busy state carries None by default, so
        // starting a new request also takes away the previous message.
        setBannerVisible(m_problem, false);
        return;
    case AddOperatorProblem::CheckFailed:
        m_problem->setText(texts.addOpCheckFailed());
        break;
    case AddOperatorProblem::CreateFailed:
        m_problem->setText(texts.addOpCreateFailed());
        break;
    case AddOperatorProblem::WeakPassword:
        m_problem->setText(texts.passwordRule());
        break;
    }
    setBannerVisible(m_problem, true);
}

// Letter case does not make another mail address.
bool AddOperatorScreen::isMember(const QString &mail) const {
    // Entries without op are skipped. The stored address is trimmed here, but the argument is
    // expected to be trimmed already, as confirm does.
    return std::any_of(m_setup.members.begin(), m_setup.members.end(), [&mail](const Di &member) {
        return member.op && member.op->mail.trimmed().compare(mail, Qt::CaseInsensitive) == 0;
    });
}

// Answers without the bloc, so no request is sent and no state changes. The whole address is
// selected so that the next key replaces it.
void AddOperatorScreen::sayAlreadyMember() {
    m_problem->setText(m_context.texts().addOpAlreadyMember());
    setBannerVisible(m_problem, true);
    m_mail->setFocus();
    m_mail->selectAll();
}

// Shared by the button, Enter in each field and Ctrl+Enter. The first confirmation checks the
// address; after the bloc has answered with AddOperatorCreate, the next one sends the address with
// the password.
void AddOperatorScreen::confirm() {
    // The keyboard routes do not pass through pressedWhenIdle, so the busy state has to be tested
    // here too.
    if (m_ok->isBusy()) return;
    const QString mail = m_mail->text().trimmed();
    if (mail.isEmpty()) return;
    if (!asksForPassword()) {
        if (isMember(mail)) {
            sayAlreadyMember();
            return;
        }
        // Stored before the event is sent, because showState compares the field with it when the
        // answer arrives.
        m_askedMail = mail;
        m_bloc->add(AddOperatorCheckMail{m_setup.widget, mail});
        return;
    }
    if (m_password->text().isEmpty() || m_repeat->text().isEmpty()) return;
    // Only equality is checked here; the strength rule belongs to the bloc, which reports
    // WeakPassword.
    if (m_password->text() != m_repeat->text()) {
        const AppLocalizations &texts = m_context.texts();
        oneBtnDialog(this, texts.addOpErrorTitle(), texts.passwordsDiffer(), texts.addOpOk());
        return;
    }
    m_bloc->add(AddOperatorCreateNew{mail, m_password->text()});
}

void AddOperatorScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
