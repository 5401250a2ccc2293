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

} // namespace nuvaro
