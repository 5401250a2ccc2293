/*
 * Declares the page that collects a name, a mail address and a password typed twice.
 */
#pragma once

#include "ui/login/login_page.h"

namespace nuvaro {

class MailFilledInput;
class PassFilledInput;

class SignUpPart : public LoginPage {
    Q_OBJECT
public:
    SignUpPart(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    FilledInput *name() const { return m_name; }
    MailFilledInput *mail() const { return m_mail; }
    PassFilledInput *password() const { return m_password; }
    PassFilledInput *repeat() const { return m_repeat; }
    // Puts a note on each field without text and leaves the others untouched.
    void markMissing();

Q_SIGNALS:
    // The texts may be empty and the passwords may differ; the receiver has to check.
    void signUpRequested(const QString &name, const QString &mail, const QString &password,
                         const QString &repeat);
    void signinClicked();

private:
    FilledInput *m_name;
    MailFilledInput *m_mail;
    PassFilledInput *m_password;
    PassFilledInput *m_repeat;
};

} // namespace nuvaro
