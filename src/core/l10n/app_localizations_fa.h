/*
 * Describes the right-to-left "fa" locale, with its text overrides generated from the shared
 * NUVARO_TEXT_KEYS list.
 */
#pragma once

#include "core/l10n/app_localizations.h"

namespace nuvaro {

class AppLocalizationsFa : public AppLocalizations {
public:
    QString localeName() const override { return QStringLiteral("fa"); }
    bool isRightToLeft() const override { return true; }

    NUVARO_TEXT_KEYS(NUVARO_OVERRIDE_TEXT)
};

} // namespace nuvaro
