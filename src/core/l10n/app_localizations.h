#pragma once

#include <QString>

#include <memory>

namespace nuvaro {

// The console's screen texts. Every screen text exists in Persian and in English; screens ask the set in
// force and never hold literal text of their own.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // "fa" or "en"; any other code throws std::invalid_argument naming it.
    static std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &code);

    virtual QString localeName() const = 0;
    virtual bool isRightToLeft() const = 0;

    virtual QString needRefreshTitle() const = 0;
    virtual QString needRefreshExplanation() const = 0;
    virtual QString needRefreshButton() const = 0;
    virtual QString clockRangeFrom() const = 0;
    virtual QString clockRangeTo() const = 0;
    virtual QString clockRangeOk() const = 0;
    virtual QString copyButton() const = 0;
    virtual QString signInPlaceholder() const = 0;
    virtual QString homePlaceholder() const = 0;
    virtual QString connectionProblem() const = 0;
    virtual QString streamLive() const = 0;
    virtual QString streamConnecting() const = 0;
    virtual QString streamOffline() const = 0;

    virtual QString loginMainPage() const = 0;
    virtual QString loginTitle() const = 0;
    virtual QString loginHeading() const = 0;
    virtual QString loginMail() const = 0;
    virtual QString loginPassword() const = 0;
    virtual QString loginButton() const = 0;
    virtual QString loginSignupLink() const = 0;
    virtual QString loginOr() const = 0;
    virtual QString loginForgetLink() const = 0;
    virtual QString signupHeading() const = 0;
    virtual QString signupName() const = 0;
    virtual QString signupRepeat() const = 0;
    virtual QString signupButton() const = 0;
    virtual QString backToLogin() const = 0;
    virtual QString forgetHeading() const = 0;
    virtual QString forgetButton() const = 0;
    virtual QString newPassword() const = 0;
    virtual QString newPasswordRepeat() const = 0;
    virtual QString changePasswordButton() const = 0;
    virtual QString errorTitle() const = 0;
    virtual QString successTitle() const = 0;
    virtual QString okButton() const = 0;
    virtual QString passwordsDiffer() const = 0;
    virtual QString passwordRule() const = 0;
    virtual QString invalidMail() const = 0;
    virtual QString unknownError() const = 0;
    virtual QString signupDone() const = 0;
    virtual QString mailUnknown() const = 0;
    virtual QString recoverySentTo() const = 0;
    virtual QString passwordChanged() const = 0;
    virtual QString loginFailedTitle() const = 0;
    virtual QString loginFailedMessage() const = 0;
    virtual QString fieldEmpty() const = 0;
    virtual QString fieldMailInvalid() const = 0;
};

} // namespace nuvaro
