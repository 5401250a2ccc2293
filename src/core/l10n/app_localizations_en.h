#pragma once

#include "core/l10n/app_localizations.h"

namespace nuvaro {

class AppLocalizationsEn : public AppLocalizations {
public:
    QString localeName() const override { return QStringLiteral("en"); }
    bool isRightToLeft() const override { return false; }
};

} // namespace nuvaro
