/*
 * Declares a page that reports two typed passwords in one signal and leaves the checks to the
 * receiver.
 */
#pragma once

#include "ui/login/login_page.h"

namespace nuvaro {

class PassFilledInput;

// The new-password page opened by a reset code.
class Forget2Part : public LoginPage {
    Q_OBJECT
public:
    Forget2Part(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    PassFilledInput *password() const { return m_password; }
    PassFilledInput *repeat() const { return m_repeat; }

Q_SIGNALS:
    // Carries both texts unchecked: they may be empty or differ.
    void changeRequested(const QString &password, const QString &repeat);

private:
    PassFilledInput *m_password;
    PassFilledInput *m_repeat;
};

} // namespace nuvaro
