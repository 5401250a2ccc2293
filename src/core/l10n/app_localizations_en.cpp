#include "core/l10n/app_localizations_en.h"

namespace nuvaro {

QString AppLocalizationsEn::needRefreshTitle() const {
    return QStringLiteral("Refresh is required");
}
QString AppLocalizationsEn::needRefreshExplanation() const {
    return QStringLiteral("You have resized the Nuvaro window. So you have to refresh the page");
}
QString AppLocalizationsEn::needRefreshButton() const {
    return QStringLiteral("Refresh Page");
}
QString AppLocalizationsEn::clockRangeFrom() const {
    return QStringLiteral("From");
}
QString AppLocalizationsEn::clockRangeTo() const {
    return QStringLiteral("To");
}
QString AppLocalizationsEn::clockRangeOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::copyButton() const {
    return QStringLiteral("Copy");
}
QString AppLocalizationsEn::signInPlaceholder() const {
    return QStringLiteral("Sign in to Nuvaro");
}
QString AppLocalizationsEn::homePlaceholder() const {
    return QStringLiteral("Conversations");
}
QString AppLocalizationsEn::connectionProblem() const {
    return QStringLiteral("Connection problem");
}
QString AppLocalizationsEn::streamLive() const {
    return QStringLiteral("Live");
}
QString AppLocalizationsEn::streamConnecting() const {
    return QStringLiteral("Connecting…");
}
QString AppLocalizationsEn::streamOffline() const {
    return QStringLiteral("Offline; retrying…");
}
QString AppLocalizationsEn::loginMainPage() const {
    return QStringLiteral("Main page");
}
QString AppLocalizationsEn::loginTitle() const {
    return QStringLiteral("Login to account");
}
QString AppLocalizationsEn::loginHeading() const {
    return QStringLiteral("Login");
}
QString AppLocalizationsEn::loginMail() const {
    return QStringLiteral("Mail");
}
QString AppLocalizationsEn::loginPassword() const {
    return QStringLiteral("Password");
}
QString AppLocalizationsEn::loginButton() const {
    return QStringLiteral("Login");
}
QString AppLocalizationsEn::loginSignupLink() const {
    return QStringLiteral("Sign up");
}
QString AppLocalizationsEn::loginOr() const {
    return QStringLiteral("or");
}
QString AppLocalizationsEn::loginForgetLink() const {
    return QStringLiteral("Forget password");
}
QString AppLocalizationsEn::signupHeading() const {
    return QStringLiteral("Sign-up");
}
QString AppLocalizationsEn::signupName() const {
    return QStringLiteral("Operator Name");
}
QString AppLocalizationsEn::signupRepeat() const {
    return QStringLiteral("Repeat pass");
}
QString AppLocalizationsEn::signupButton() const {
    return QStringLiteral("Sign up");
}
QString AppLocalizationsEn::backToLogin() const {
    return QStringLiteral("Login");
}
QString AppLocalizationsEn::forgetHeading() const {
    return QStringLiteral("Forget password");
}
QString AppLocalizationsEn::forgetButton() const {
    return QStringLiteral("Send recovery mail");
}
QString AppLocalizationsEn::newPassword() const {
    return QStringLiteral("New password");
}
QString AppLocalizationsEn::newPasswordRepeat() const {
    return QStringLiteral("Repeat new pass");
}
QString AppLocalizationsEn::changePasswordButton() const {
    return QStringLiteral("Change Password");
}
QString AppLocalizationsEn::errorTitle() const {
    return QStringLiteral("Error");
}
QString AppLocalizationsEn::successTitle() const {
    return QStringLiteral("Success");
}
QString AppLocalizationsEn::okButton() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::passwordsDiffer() const {
    return QStringLiteral("The password and its repetition are not the same");
}
QString AppLocalizationsEn::passwordRule() const {
    return QStringLiteral(
        "The password must be at least 8 characters long and contain English letters and numbers");
}
QString AppLocalizationsEn::invalidMail() const {
    return QStringLiteral("Please enter a valid email");
}
QString AppLocalizationsEn::unknownError() const {
    return QStringLiteral("Unfortunately, an unknown error has occurred");
}
QString AppLocalizationsEn::signupDone() const {
    return QStringLiteral(
        "Your registration has been completed. Now you can enter the system with your email and password");
}
QString AppLocalizationsEn::mailUnknown() const {
    return QStringLiteral("This mail doesn`t exist");
}
QString AppLocalizationsEn::recoverySentTo() const {
    return QStringLiteral("The e-mail was sent to");
}
QString AppLocalizationsEn::passwordChanged() const {
    return QStringLiteral("Your account password changed successfully");
}
QString AppLocalizationsEn::loginFailedTitle() const {
    return QStringLiteral("Login Failed");
}
QString AppLocalizationsEn::loginFailedMessage() const {
    return QStringLiteral("The username or password is incorrect");
}
QString AppLocalizationsEn::fieldEmpty() const {
    return QStringLiteral("Fill this in");
}
QString AppLocalizationsEn::fieldMailInvalid() const {
    return QStringLiteral("This is not a valid mail");
}

} // namespace nuvaro
