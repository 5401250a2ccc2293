#pragma once

#include "ui/login/login_page.h"

namespace nuvaro {

class MailFilledInput;
class PassFilledInput;

class SignInPart : public LoginPage {
    Q_OBJECT
public:
    SignInPart(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    MailFilledInput *mail() const { return m_mail; }
    PassFilledInput *password() const { return m_password; }
    // Points out the empty fields, or the mail that does not look like one.
    void markMissing();
    void markBadMail();

Q_SIGNALS:
    void signInRequested(const QString &mail, const QString &password);
    void signupClicked();
    void forgetClicked();

private:
    MailFilledInput *m_mail;
    PassFilledInput *m_password;
};

} // namespace nuvaro
