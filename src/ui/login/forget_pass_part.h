/*
 * Declares a one-field page whose signals ask for a recovery mail or for the sign-in page.
 */
#pragma once

#include "ui/login/login_page.h"

namespace nuvaro {

class MailFilledInput;

class ForgetPassPart : public LoginPage {
    Q_OBJECT
public:
    ForgetPassPart(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    MailFilledInput *mail() const { return m_mail; }

Q_SIGNALS:
    // The page emits this only with a non-empty mail.
    void recoveryRequested(const QString &mail);
    void signinClicked();

private:
    MailFilledInput *m_mail;
};

} // namespace nuvaro
