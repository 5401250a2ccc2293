#pragma once

#include "core/l10n/app_localizations.h"

namespace nuvaro {

class AppLocalizationsFa : public AppLocalizations {
public:
    QString localeName() const override { return QStringLiteral("fa"); }
    bool isRightToLeft() const override { return true; }

    QString needRefreshTitle() const override;
    QString needRefreshExplanation() const override;
    QString needRefreshButton() const override;
    QString clockRangeFrom() const override;
    QString clockRangeTo() const override;
    QString clockRangeOk() const override;
    QString copyButton() const override;
    QString signInPlaceholder() const override;
    QString homePlaceholder() const override;
    QString connectionProblem() const override;
    QString streamLive() const override;
    QString streamConnecting() const override;
    QString streamOffline() const override;

    QString loginMainPage() const override;
    QString loginTitle() const override;
    QString loginHeading() const override;
    QString loginMail() const override;
    QString loginPassword() const override;
    QString loginButton() const override;
    QString loginSignupLink() const override;
    QString loginOr() const override;
    QString loginForgetLink() const override;
    QString signupHeading() const override;
    QString signupName() const override;
    QString signupRepeat() const override;
    QString signupButton() const override;
    QString backToLogin() const override;
    QString forgetHeading() const override;
    QString forgetButton() const override;
    QString newPassword() const override;
    QString newPasswordRepeat() const override;
    QString changePasswordButton() const override;
    QString errorTitle() const override;
    QString successTitle() const override;
    QString okButton() const override;
    QString passwordsDiffer() const override;
    QString passwordRule() const override;
    QString invalidMail() const override;
    QString unknownError() const override;
    QString signupDone() const override;
    QString mailUnknown() const override;
    QString recoverySentTo() const override;
    QString passwordChanged() const override;
    QString loginFailedTitle() const override;
    QString loginFailedMessage() const override;
    QString fieldEmpty() const override;
    QString fieldMailInvalid() const override;
};

} // namespace nuvaro
