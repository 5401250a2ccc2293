/*
 * Builds the page that asks for a mail address and reports it, or the wish to go back to signing
 * in, through signals.
 */
#include "ui/login/forget_pass_part.h"

#include "core/l10n/app_localizations.h"
#include "ui/login/mail_filled_input.h"
#include "ui/utils/busy_button.h"

#include <QPushButton>

namespace nuvaro {

ForgetPassPart::ForgetPassPart(const AppLocalizations &texts, bool dark, QWidget *parent)
    : LoginPage(texts, dark, parent) {
    addHeading(texts.forgetHeading());
    m_mail = addField<MailFilledInput>(texts.loginMail());
    connect(addMainButton(texts.forgetButton()), &BusyButton::pressedWhenIdle, this, [this] {
        // With an empty field the press does nothing: no signal goes out and no note appears.
        if (!m_mail->text().isEmpty()) Q_EMIT recoveryRequested(m_mail->text());
    });
    QPushButton *login = addLink(texts.backToLogin());
    addLinkRow({login});
    connect(login, &QPushButton::clicked, this, &ForgetPassPart::signinClicked);
}

} // namespace nuvaro
