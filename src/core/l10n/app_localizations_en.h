#pragma once

#include "core/l10n/app_localizations.h"

namespace nuvaro {

class AppLocalizationsEn : public AppLocalizations {
public:
    QString localeName() const override { return QStringLiteral("en"); }
    bool isRightToLeft() const override { return false; }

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
};

} // namespace nuvaro
