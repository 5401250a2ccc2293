/*
 * Identifies the "en" locale as left-to-right and passes NUVARO_OVERRIDE_TEXT through
 * NUVARO_TEXT_KEYS to generate the remaining members.
 */
#pragma once

#include "core/l10n/app_localizations.h"

namespace nuvaro {

class AppLocalizationsEn : public AppLocalizations {
public:
    QString localeName() const override { return QStringLiteral("en"); }
    bool isRightToLeft() const override { return false; }

    NUVARO_TEXT_KEYS(NUVARO_OVERRIDE_TEXT)
};

} // namespace nuvaro
