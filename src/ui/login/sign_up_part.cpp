/*
 * Builds the sign-up page and sends its four texts on in one signal, unchecked; Login compares the
 * two passwords.
 */
#include "ui/login/sign_up_part.h"

#include "core/l10n/app_localizations.h"
#include "ui/login/mail_filled_input.h"
#include "ui/login/pass_filled_input.h"
#include "ui/utils/busy_button.h"

#include <QPushButton>

namespace nuvaro {

SignUpPart::SignUpPart(const AppLocalizations &texts, bool dark, QWidget *parent)
    : LoginPage(texts, dark, parent) {
    addHeading(texts.signupHeading());
    // The plain FilledInput takes any characters, so names in any script pass, unlike in the
    // filtered fields below.
    m_name = addField<FilledInput>(texts.signupName());
    m_mail = addField<MailFilledInput>(texts.loginMail());
    m_password = addField<PassFilledInput>(texts.loginPassword());
    m_repeat = addField<PassFilledInput>(texts.signupRepeat());
    connect(addMainButton(texts.signupButton()), &BusyButton::pressedWhenIdle, this, [this] {
        Q_EMIT signUpRequested(m_name->text(), m_mail->text(), m_password->text(), m_repeat->text());
    });
    QPushButton *login = addLink(texts.backToLogin());
    addLinkRow({login});
    connect(login, &QPushButton::clicked, this, &SignUpPart::signinClicked);
}

// Goes through fields() and not the members, so a field added in the constructor is covered
// without a change here.
void SignUpPart::markMissing() {
    for (FilledInput *field : fields()) {
        if (field->text().isEmpty()) field->setProblem(m_texts.fieldEmpty());
    }
}

} // namespace nuvaro
