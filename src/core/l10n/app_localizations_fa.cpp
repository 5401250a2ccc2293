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
QString AppLocalizationsFa::loginMainPage() const {
    return QStringLiteral("صفحه اصلی");
}
QString AppLocalizationsFa::loginTitle() const {
    return QStringLiteral("ورود به حساب");
}
QString AppLocalizationsFa::loginHeading() const {
    return QStringLiteral("ورود");
}
QString AppLocalizationsFa::loginMail() const {
    return QStringLiteral("ایمیل");
}
QString AppLocalizationsFa::loginPassword() const {
    return QStringLiteral("رمز عبور");
}
QString AppLocalizationsFa::loginButton() const {
    return QStringLiteral("ورود");
}
QString AppLocalizationsFa::loginSignupLink() const {
    return QStringLiteral("عضویت");
}
QString AppLocalizationsFa::loginOr() const {
    return QStringLiteral("یا");
}
QString AppLocalizationsFa::loginForgetLink() const {
    return QStringLiteral("فراموشی رمز عبور");
}
QString AppLocalizationsFa::signupHeading() const {
    return QStringLiteral("عضویت");
}
QString AppLocalizationsFa::signupName() const {
    return QStringLiteral("نام اپراتور");
}
QString AppLocalizationsFa::signupRepeat() const {
    return QStringLiteral("تکرار رمز");
}
QString AppLocalizationsFa::signupButton() const {
    return QStringLiteral("عضویت");
}
QString AppLocalizationsFa::backToLogin() const {
    return QStringLiteral("ورود");
}
QString AppLocalizationsFa::forgetHeading() const {
    return QStringLiteral("فراموشی رمز عبور");
}
QString AppLocalizationsFa::forgetButton() const {
    return QStringLiteral("ارسال ایمیل ریکاوری");
}
QString AppLocalizationsFa::newPassword() const {
    return QStringLiteral("رمز جدید");
}
QString AppLocalizationsFa::newPasswordRepeat() const {
    return QStringLiteral("تکرار رمز");
}
QString AppLocalizationsFa::changePasswordButton() const {
    return QStringLiteral("تغییر رمز");
}
QString AppLocalizationsFa::errorTitle() const {
    return QStringLiteral("خطا");
}
QString AppLocalizationsFa::successTitle() const {
    return QStringLiteral("موفقیت آمیز");
}
QString AppLocalizationsFa::okButton() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::passwordsDiffer() const {
    return QStringLiteral("رمز عبور و تکرار آن یکسان نیست");
}
QString AppLocalizationsFa::passwordRule() const {
    return QStringLiteral("رمز عبور باید حداقل 8 حرف و شامل اعداد و حروف انگلیسی باشد");
}
QString AppLocalizationsFa::invalidMail() const {
    return QStringLiteral("لطفا ایمیل معتبر وارد کنید");
}
QString AppLocalizationsFa::unknownError() const {
    return QStringLiteral("Unfortunately, an unknown error has occurred");
}
QString AppLocalizationsFa::signupDone() const {
    return QStringLiteral("ثبت نام شما انجام شد. اکنون میتوانید با ایمیل و رمز عبور خود وارد سامانه شوید");
}
QString AppLocalizationsFa::mailUnknown() const {
    return QStringLiteral("ایمیل وارد شده در نوارو وجود ندارد");
}
QString AppLocalizationsFa::recoverySentTo() const {
    return QStringLiteral("ایمیل حاوی لینک تائید ارسال شد به");
}
QString AppLocalizationsFa::passwordChanged() const {
    return QStringLiteral("رمز عبور حساب کاربری شما تغییر یافت");
}
QString AppLocalizationsFa::loginFailedTitle() const {
    return QStringLiteral("خطا");
}
QString AppLocalizationsFa::loginFailedMessage() const {
    return QStringLiteral("نام کاربری یا رمز عبور اشتباه است");
}
QString AppLocalizationsFa::fieldEmpty() const {
    return QStringLiteral("این مورد را پر کنید");
}
QString AppLocalizationsFa::fieldMailInvalid() const {
    return QStringLiteral("ایمیل معتبر نیست");
}

} // namespace nuvaro
