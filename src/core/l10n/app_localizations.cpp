/*
 * Picks the text set for a language code and hands its ownership to the caller as a base pointer.
 */
#include "core/l10n/app_localizations.h"

#include "core/l10n/app_localizations_en.h"
#include "core/l10n/app_localizations_fa.h"

#include <stdexcept>

namespace nuvaro {

// The match is exact and case-sensitive: "fa" gives the Persian set, while "FA", "en_US" or an
// empty code reaches the throw.
std::unique_ptr<AppLocalizations> AppLocalizations::lookupAppLocalizations(const QString &code) {
    if (code == QStringLiteral("fa")) return std::make_unique<AppLocalizationsFa>();
    if (code == QStringLiteral("en")) return std::make_unique<AppLocalizationsEn>();
    throw std::invalid_argument(
        ("AppLocalizations.delegate failed to load unsupported locale \"" + code + "\"").toStdString());
}

} // namespace nuvaro
