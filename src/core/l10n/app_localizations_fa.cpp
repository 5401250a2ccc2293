#include "core/l10n/app_localizations_fa.h"

namespace nuvaro {

QString AppLocalizationsFa::needRefreshTitle() const {
    return QStringLiteral("صفحه نیازمند بارگزاری مجدد است");
}
QString AppLocalizationsFa::needRefreshExplanation() const {
    return QStringLiteral("شما پنجره نوارو را تغییر سایز داده اید. از این رو باید صفحه را رفرش کنید");
}
QString AppLocalizationsFa::needRefreshButton() const {
    return QStringLiteral("بارگزاری مجدد");
}
QString AppLocalizationsFa::clockRangeFrom() const {
    return QStringLiteral("از");
}
QString AppLocalizationsFa::clockRangeTo() const {
    return QStringLiteral("تا");
}
QString AppLocalizationsFa::clockRangeOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::copyButton() const {
    return QStringLiteral("Copy");
}
QString AppLocalizationsFa::signInPlaceholder() const {
    return QStringLiteral("ورود به نوارو");
}
QString AppLocalizationsFa::homePlaceholder() const {
    return QStringLiteral("گفتگوها");
}
QString AppLocalizationsFa::connectionProblem() const {
    return QStringLiteral("مشکل در ارتباط با سرور");
}
QString AppLocalizationsFa::streamLive() const {
    return QStringLiteral("آنلاین");
}
QString AppLocalizationsFa::streamConnecting() const {
    return QStringLiteral("در حال اتصال…");
}
QString AppLocalizationsFa::streamOffline() const {
    return QStringLiteral("قطع ارتباط؛ تلاش دوباره…");
}

} // namespace nuvaro
