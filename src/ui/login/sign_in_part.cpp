/*
 * Builds the sign-in page and turns its button and two links into signals, checking nothing
 * itself. Login calls markMissing or markBadMail later, when the state says a request was turned
 * down.
 */
#include "ui/login/sign_in_part.h"

#include "core/l10n/app_localizations.h"
#include "ui/login/mail_filled_input.h"
#include "ui/login/pass_filled_input.h"
#include "ui/utils/busy_button.h"

#include <QLabel>
#include <QPushButton>

namespace nuvaro {

SignInPart::SignInPart(const AppLocalizations &texts, bool dark, QWidget *parent)
    : LoginPage(texts, dark, parent) {
    addHeading(texts.loginHeading());
    m_mail = addField<MailFilledInput>(texts.loginMail());
    m_password = addField<PassFilledInput>(texts.loginPassword());
    connect(addMainButton(texts.loginButton()), &BusyButton::pressedWhenIdle, this,
            [this] { Q_EMIT signInRequested(m_mail->text(), m_password->text()); });
    QPushButton *signup = addLink(texts.loginSignupLink());
    QPushButton *forget = addLink(texts.loginForgetLink());
    auto *separator = new QLabel(texts.loginOr(), this);
    separator->setProperty("role", QStringLiteral("muted"));
    addLinkRow({signup, separator, forget});
    connect(signup, &QPushButton::clicked, this, &SignInPart::signupClicked);
    connect(forget, &QPushButton::clicked, this, &SignInPart::forgetClicked);
}

// Judges the fields by what they hold now; a field with text is skipped, and a note it already has
// is left alone.
void SignInPart::markMissing() {
    for (FilledInput *field : fields()) {
        if (field->text().isEmpty()) field->setProblem(m_texts.fieldEmpty());
    }
}

// Marks the field whatever it holds, since the caller has already found the mail to be bad.
void SignInPart::markBadMail() {
    m_mail->setProblem(m_texts.fieldMailInvalid());
}

} // namespace nuvaro
