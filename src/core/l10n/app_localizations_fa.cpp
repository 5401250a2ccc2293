/*
 * Supplies the Persian wording of the user interface, one parameterless const method per text. The
 * methods touch no member state and call no other method of the class, so they can be called in
 * any order and give the same result each time. Nearly all return a string fixed at compile time;
 * one joins two parts at run time. Variable parts are left as Qt place markers (%1 to %3) or as
 * plain words such as NAME or TITLE, and whoever asks for the text must fill them in before it is
 * shown. Some texts also promise behaviour, such as a retry or a kept draft, so wording and
 * behaviour have to change together.
 */
#include "core/l10n/app_localizations_fa.h"

#include "core/bidi_text.h"

namespace nuvaro {

QString AppLocalizationsFa::needRefreshTitle() const {
    return QStringLiteral("صفحه نیازمند بارگزاری مجدد است");
}
// The sentence names a window resize as the cause. It therefore fits a refresh request raised by
// resizing and would tell the user something untrue if reused for another reason to reload.
QString AppLocalizationsFa::needRefreshExplanation() const {
    return QStringLiteral("شما پنجره نوارو را تغییر سایز داده اید. از این رو باید صفحه را رفرش کنید");
}
QString AppLocalizationsFa::needRefreshButton() const {
    return QStringLiteral("بارگزاری مجدد");
}
// A bare preposition, "from", with no place marker. The time has to stand beside it as a separate
// item: QString::arg on a text without a marker changes nothing and logs a missing-argument
// warning.
QString AppLocalizationsFa::clockRangeFrom() const {
    return QStringLiteral("از");
}
QString AppLocalizationsFa::clockRangeTo() const {
    return QStringLiteral("تا");
}
// The same confirm word is returned by many other methods, such as okButton and chatOk. Each
// dialog has its own method, so one button can be reworded without touching the rest, but a change
// meant for all of them has to be made in each.
QString AppLocalizationsFa::clockRangeOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::copyButton() const {
    return QStringLiteral("کپی");
}
QString AppLocalizationsFa::signInPlaceholder() const {
    return QStringLiteral("ورود به نوارو");
}
QString AppLocalizationsFa::connectionProblem() const {
    return QStringLiteral("مشکل در ارتباط با سرور");
}
// Written in the past tense: the damage was found and has already been dealt with.
// storeDamagedLaterMessage is the wording for damage that will be handled at the next start.
QString AppLocalizationsFa::storeDamagedTitle() const {
    return QStringLiteral("داده‌های محلی آسیب دیده بود");
}
// The path goes in at %1, after a line break. Keeping it on a line of its own stops the
// left-to-right path from being mixed into the right-to-left sentence. The text says that the old
// file was set aside, a new store was built and the conversations will come from the server again,
// so it is true only once the first two steps have been done.
QString AppLocalizationsFa::storeDamagedMessage() const {
    return QStringLiteral("داده‌های محلی نوارو خوانده نشد؛ از این رو کنار گذاشته شد و از نو ساخته شد. گفتگوها و پیام‌ها دوباره از سرور دریافت می‌شوند. فایل آسیب‌دیده در این مسیر نگه داشته شده است:\n%1");
}
// storeBusy, storeFull and storeFailed differ in the cause they give but share one promise: new
// messages are held and saved later. A caller that drops pending writes must not show any of the
// three.
QString AppLocalizationsFa::storeBusy() const {
    return QStringLiteral("برنامه دیگری از داده‌های محلی استفاده می‌کند؛ پیام‌های جدید نگه داشته می‌شوند و پس از آزاد شدن ذخیره خواهند شد");
}
QString AppLocalizationsFa::storeFull() const {
    return QStringLiteral("دیسک پر است؛ پیام‌های جدید نگه داشته می‌شوند و پس از آزاد شدن فضا ذخیره خواهند شد");
}
// The general case, for when neither another program nor a full disk is the known cause. It says
// that saving will be tried again, so it needs a retry behind it.
QString AppLocalizationsFa::storeFailed() const {
    return QStringLiteral("داده‌های محلی اکنون ذخیره نمی‌شوند؛ پیام‌های جدید نگه داشته می‌شوند و ذخیره دوباره امتحان می‌شود");
}
// Closes the story that the three held-message notices open: the waiting messages have now been
// stored. Shown without one of those before it, the user would not know which messages are meant.
QString AppLocalizationsFa::storeWritesSaved() const {
    return QStringLiteral("پیام‌های در انتظار ذخیره شدند");
}
// Says that nothing changed as well as that the server refused. It suits a request the server
// turned down as a whole, not one that was partly carried out.
QString AppLocalizationsFa::serviceRefused() const {
    return QStringLiteral("سرور این درخواست را نپذیرفت؛ چیزی تغییر نکرد");
}
QString AppLocalizationsFa::streamLive() const {
    return QStringLiteral("متصل");
}
// Ends in the single ellipsis character, not three dots. A test or search that compares this text
// must use the same character.
QString AppLocalizationsFa::streamConnecting() const {
    return QStringLiteral("در حال اتصال…");
}
// Says the connection is lost and that another attempt is under way, so it belongs to a state in
// which reconnecting goes on. streamRefused leaves the retry out.
QString AppLocalizationsFa::streamOffline() const {
    return QStringLiteral("قطع ارتباط؛ تلاش دوباره…");
}
// Describes a link that works again but has missed messages still coming in. It sits between
// streamConnecting and streamLive: showing "connected" at this point would suggest that the list
// is already complete.
QString AppLocalizationsFa::streamCatchingUp() const {
    return QStringLiteral("در حال دریافت پیام‌های جامانده…");
}
// Opens like streamOffline, but then gives the server's refusal as the reason and promises no
// further attempt.
QString AppLocalizationsFa::streamRefused() const {
    return QStringLiteral("قطع ارتباط: سرور اتصال را نپذیرفت");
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
// Sign-up link, heading and button all use this one word, from three methods: loginSignupLink,
// signupHeading and signupButton. Rewording one leaves the link and the page it names with
// different labels.
QString AppLocalizationsFa::loginSignupLink() const {
    return QStringLiteral("عضویت");
}
QString AppLocalizationsFa::loginOr() const {
    return QStringLiteral("یا");
}
// forgetHeading returns the same words, so the link and the heading of the page match. Keep the
// two equal when either is edited.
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
// The text is just "sign in", the same as loginHeading and loginButton; the idea of going back is
// in the method's name and not in what the user reads.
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
// The rule is spelled out as at least 8 characters with digits and English letters. For example,
// abcd1234 meets it, abcdefgh lacks a digit and abc123 is too short. The 8 is part of the
// sentence, so a change to the check that enforces the rule needs an edit here too.
QString AppLocalizationsFa::passwordRule() const {
    return QStringLiteral("رمز عبور باید حداقل 8 حرف و شامل اعداد و حروف انگلیسی باشد");
}
// A full sentence that asks the user to enter a valid address. fieldMailInvalid says the same as a
// short statement, which takes less room beside an input field.
QString AppLocalizationsFa::invalidMail() const {
    return QStringLiteral("لطفا ایمیل معتبر وارد کنید");
}
QString AppLocalizationsFa::unknownError() const {
    return QStringLiteral("متأسفانه خطای ناشناخته‌ای رخ داد");
}
QString AppLocalizationsFa::signupDone() const {
    return QStringLiteral("ثبت نام شما انجام شد. اکنون میتوانید با ایمیل و رمز عبور خود وارد سامانه شوید");
}
QString AppLocalizationsFa::mailUnknown() const {
    return QStringLiteral("ایمیل وارد شده در نوارو وجود ندارد");
}
// Ends with the preposition "to", so the address must follow it. There is neither a marker nor a
// trailing space in the text: the caller appends the address and supplies the gap itself.
QString AppLocalizationsFa::recoverySentTo() const {
    return QStringLiteral("ایمیل حاوی لینک تائید ارسال شد به");
}
QString AppLocalizationsFa::passwordChanged() const {
    return QStringLiteral("رمز عبور حساب کاربری شما تغییر یافت");
}
QString AppLocalizationsFa::loginFailedTitle() const {
    return QStringLiteral("خطا");
}
// Names user name and password together and does not say which of them was wrong. Keep that when
// rewording, or the message starts to tell which addresses have an account.
QString AppLocalizationsFa::loginFailedMessage() const {
    return QStringLiteral("نام کاربری یا رمز عبور اشتباه است");
}
QString AppLocalizationsFa::fieldEmpty() const {
    return QStringLiteral("این مورد را پر کنید");
}
QString AppLocalizationsFa::fieldMailInvalid() const {
    return QStringLiteral("ایمیل معتبر نیست");
}
QString AppLocalizationsFa::convTabChat() const {
    return QStringLiteral("چت");
}
QString AppLocalizationsFa::convTabArchive() const {
    return QStringLiteral("آرشیو");
}
QString AppLocalizationsFa::convTabOnline() const {
    return QStringLiteral("کاربران آنلاین");
}
QString AppLocalizationsFa::convTabPartners() const {
    return QStringLiteral("همکاران");
}
QString AppLocalizationsFa::convSegmentMe() const {
    return QStringLiteral("من");
}
QString AppLocalizationsFa::convSegmentWaiting() const {
    return QStringLiteral("انتظار");
}
QString AppLocalizationsFa::convSegmentOther() const {
    return QStringLiteral("سایر");
}
QString AppLocalizationsFa::convSegmentConversations() const {
    return QStringLiteral("مکالمات");
}
QString AppLocalizationsFa::convSegmentVisits() const {
    return QStringLiteral("بازدید ها");
}
QString AppLocalizationsFa::convSegmentBlocked() const {
    return QStringLiteral("لیست سیاه");
}
QString AppLocalizationsFa::convEmpty() const {
    return QStringLiteral("هنوز بازدید کننده ای نیست!");
}
QString AppLocalizationsFa::convBilling() const {
    return QStringLiteral("خرید و صورتحساب");
}
// Gives the present state, online, and puts the action, "change", in brackets. convAvailableOff
// does the same for offline. The state is what is true now, not what a click will lead to, so
// swapping the two reverses the meaning.
QString AppLocalizationsFa::convAvailableOn() const {
    return QStringLiteral("وضعیت آنلاین (تغییر)");
}
QString AppLocalizationsFa::convAvailableOff() const {
    return QStringLiteral("وضعیت آفلاین (تغییر)");
}
QString AppLocalizationsFa::convLogout() const {
    return QStringLiteral("خروج از حساب");
}
QString AppLocalizationsFa::convDayMode() const {
    return QStringLiteral("حالت روز");
}
QString AppLocalizationsFa::convNightMode() const {
    return QStringLiteral("حالت شب");
}
QString AppLocalizationsFa::convAppSettings() const {
    return QStringLiteral("تنظیمات اپ");
}
QString AppLocalizationsFa::convWidgetSettings() const {
    return QStringLiteral("تنظیمات ویجت");
}
QString AppLocalizationsFa::convNewWidget() const {
    return QStringLiteral("ویجت جدید");
}
QString AppLocalizationsFa::convAllWidgets() const {
    return QStringLiteral("همه ویجت ها");
}
QString AppLocalizationsFa::convCloseAll() const {
    return QStringLiteral("بستن همه");
}
// %1 is the number closed and %2 the number attempted. With 3 and 5 it reads "3 of 5 conversations
// were closed". Markers are filled by number, so the lower one takes the first argument wherever
// it stands in the sentence.
QString AppLocalizationsFa::convClosedCount() const {
    return QStringLiteral("%1 از %2 مکالمه بسته شد.");
}
// The marker stands after a colon, outside the grammar of the sentence, so one entry or a joined
// list both read correctly. It completes convClosedCount when the two numbers there differ.
QString AppLocalizationsFa::convNotClosed() const {
    return QStringLiteral("بسته نشد: %1");
}
// Tells the user to press for another try, so the place that shows it has to react to a press.
// convVisitsFailed reports its failure without that invitation.
QString AppLocalizationsFa::convListFailed() const {
    return QStringLiteral("فهرست مکالمات خوانده نشد. برای تلاش دوباره بزنید.");
}
QString AppLocalizationsFa::convVisitsFailed() const {
    return QStringLiteral("بازدیدها خوانده نشد.");
}
// States two facts: the service refused the move and the conversation stayed where it was. A list
// that has already moved the row must put it back before this is shown.
QString AppLocalizationsFa::homeMoveRefused() const {
    return QStringLiteral("مکالمه منتقل نشد: سرویس آن را نپذیرفت و مکالمه سر جای خود ماند.");
}
QString AppLocalizationsFa::chatCloseRefused() const {
    return QStringLiteral("مکالمه بسته نشد: سرویس آن را نپذیرفت.");
}
// Refusals for closing, blocking and moving have separate texts because each names the action that
// did not happen. A general message would leave the user unsure which request failed.
QString AppLocalizationsFa::chatBlockRefused() const {
    return QStringLiteral("کاربر مسدود نشد: سرویس آن را نپذیرفت.");
}
QString AppLocalizationsFa::convSearch() const {
    return QStringLiteral("جستجو در کابران");
}
QString AppLocalizationsFa::convCancelMove() const {
    return QStringLiteral("لغو");
}
QString AppLocalizationsFa::convNoMessage() const {
    return QStringLiteral("بدون پیام");
}
QString AppLocalizationsFa::convPicture() const {
    return QStringLiteral("تصویر");
}
QString AppLocalizationsFa::convVoice() const {
    return QStringLiteral("صدا");
}
QString AppLocalizationsFa::convFile() const {
    return QStringLiteral("فایل");
}
QString AppLocalizationsFa::convNoOperator() const {
    return QStringLiteral("خطا");
}
// A general word, "visitor", usable wherever a name is expected. Keep it a noun without
// punctuation so that it still reads well inside a sentence such as the one in chatBlockAsk.
QString AppLocalizationsFa::convUnknownVisitor() const {
    return QStringLiteral("بازدیدکننده");
}
// Lists what the search covers: name, mail, phone, IP address or message. If a field is added to
// or taken out of the search, this list has to follow, or users will look for things it can't
// find.
QString AppLocalizationsFa::convSearchPlaceholder() const {
    return QStringLiteral("جستجو در نام، ایمیل، تلفن، آی‌پی یا پیام");
}
QString AppLocalizationsFa::convNoResults() const {
    return QStringLiteral("نتیجه‌ای پیدا نشد");
}
QString AppLocalizationsFa::convOperatorMenu() const {
    return QStringLiteral("منوی اپراتور");
}
QString AppLocalizationsFa::convListMenu() const {
    return QStringLiteral("منوی فهرست");
}
QString AppLocalizationsFa::homeChatPlaceholder() const {
    return QStringLiteral("لطفا یک مکالمه را انتخاب کنید");
}
QString AppLocalizationsFa::noChargeTitle() const {
    return QStringLiteral("پایان شارژ حساب");
}
// The sentence sends the user to the purchase section by its label, the wording that convBilling
// and walTitle also return. Renaming the section means changing all three.
QString AppLocalizationsFa::noChargeText() const {
    // Adjacent literals are joined by the compiler into one string. The first piece ends in a
    // space, and without it the last word before the break would run into the first word after it.
    return QStringLiteral("شارژ مکالمه حساب شما به پایان رسیده است. برای استفاده از نوارو از بخش خرید و "
                          "صورتحساب، حساب خود را شارژ نمائید. ");
}
QString AppLocalizationsFa::noChargeButton() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::noWidgetTitle() const {
    return QStringLiteral("ویجتی وجود ندارد");
}
// Describes two steps in order: create a widget, then add it to the user's own project. The
// question of how is left to the install texts further down.
QString AppLocalizationsFa::noWidgetText() const {
    return QStringLiteral("برای شروع چت با کاربران خود باید یک ویجت ایجاد کنید و آن را به پروژه خود اضافه "
                          "کنید تا افزونه بر روی آن نصب شود");
}
QString AppLocalizationsFa::noWidgetButton() const {
    return QStringLiteral("ترتیبش رو بده!");
}
QString AppLocalizationsFa::retryButton() const {
    return QStringLiteral("تلاش دوباره");
}
QString AppLocalizationsFa::homeLoadFailed() const {
    return QStringLiteral("گفتگوها بارگذاری نشد");
}
// Asks the user to complete their profile before starting, while homeNewWidgetPending asks for a
// widget. They describe different missing steps, so the one shown must match the step that is
// really open.
QString AppLocalizationsFa::homeFirstStepPending() const {
    return QStringLiteral("برای شروع، نمایه خود را کامل کنید");
}
QString AppLocalizationsFa::homeNewWidgetPending() const {
    return QStringLiteral("برای شروع یک ویجت بسازید");
}
QString AppLocalizationsFa::homeBack() const {
    return QStringLiteral("بازگشت");
}
// The count follows a colon. Written this way the phrase needs no agreement with the number and
// reads equally well for 0, 1 or 25.
QString AppLocalizationsFa::trayUnanswered() const {
    return QStringLiteral("گفتگوی بی‌پاسخ: %1");
}

QString AppLocalizationsFa::chatToday() const {
    return QStringLiteral("امروز");
}
QString AppLocalizationsFa::chatPicture() const {
    return QStringLiteral("تصویر");
}
QString AppLocalizationsFa::chatFile() const {
    return QStringLiteral("فایل");
}
QString AppLocalizationsFa::chatArticle() const {
    return QStringLiteral("مقاله");
}
QString AppLocalizationsFa::chatVoice() const {
    return QStringLiteral("صدا");
}
// "No message yet", for a conversation that may still get one. convNoMessage says "without
// message", which makes no such promise.
QString AppLocalizationsFa::chatNoMessage() const {
    return QStringLiteral("هنوز پیامی نیست");
}
QString AppLocalizationsFa::chatReadArticle() const {
    return QStringLiteral("خواندن مقاله");
}
QString AppLocalizationsFa::chatDelete() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::chatEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::chatReply() const {
    return QStringLiteral("پاسخ");
}
QString AppLocalizationsFa::chatCopy() const {
    return QStringLiteral("کپی");
}
// Ends in "to" and expects the name or text being answered after it. The string has no trailing
// space, so the gap must come from the layout or from the caller.
QString AppLocalizationsFa::chatReplyTo() const {
    return QStringLiteral("پاسخ به");
}
// Unlike chatReplyTo, this is a complete word, the same one chatEdit returns, and it needs nothing
// after it.
QString AppLocalizationsFa::chatEditOn() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::chatProcessingResult() const {
    return QStringLiteral("نتیجه پردازش:");
}
// Tells the operator that typing a dot opens the quick replies. The trigger itself is not part of
// this text, so a change of trigger character must be repeated here.
QString AppLocalizationsFa::chatInputPlaceholder() const {
    return QStringLiteral("برای دسترسی به پاسخ سریع نقطه بگذارید");
}
QString AppLocalizationsFa::chatUploading() const {
    return QStringLiteral("در حال ارسال");
}
QString AppLocalizationsFa::chatRecording() const {
    return QStringLiteral("در حال ضبط");
}
QString AppLocalizationsFa::chatNoRecents() const {
    return QStringLiteral("بدون مورد اخیر");
}
QString AppLocalizationsFa::chatArticles() const {
    return QStringLiteral("مقاله");
}
QString AppLocalizationsFa::chatErrorTitle() const {
    return QStringLiteral("خطا");
}
// The limit of 4 megabytes is written into the sentence and there is no marker. A different limit
// can't be passed in; the text itself has to be edited. walUploadValue is the wording that takes a
// number.
QString AppLocalizationsFa::chatUploadTooLarge() const {
    return QStringLiteral("امکان ارسال فایل با این حجم وجود ندارد ( حداکثر 4 مگابایت )");
}
QString AppLocalizationsFa::chatOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::chatCloseConversation() const {
    return QStringLiteral("بستن مکالمه");
}
// Closes the conversation in all teams, where chatCloseConversation speaks of the conversation
// alone. chatCloseAllTeamsAsk is the question that fits this wider action.
QString AppLocalizationsFa::chatCloseAllTeams() const {
    return QStringLiteral("بستن همه تیم ها");
}
QString AppLocalizationsFa::chatMove() const {
    return QStringLiteral("انتقال مکالمه");
}
// The 24 hours are part of the label. They tell the operator how long the bot stays silent, so the
// figure must match the period that is actually applied.
QString AppLocalizationsFa::chatCancelBot() const {
    return QStringLiteral("لغو پاسخ ربات (24ساعت)");
}
QString AppLocalizationsFa::chatBlock() const {
    return QStringLiteral("بلاک کردن");
}
// The noun comes first and the kind follows it, as Persian puts a modifier after its noun. With
// PDF as %1 the label reads as "file PDF", which is the natural order here.
QString AppLocalizationsFa::chatFileKind() const {
    return QStringLiteral("فایل %1");
}
QString AppLocalizationsFa::chatNotSent() const {
    return QStringLiteral("ارسال نشد");
}
QString AppLocalizationsFa::chatSendAgain() const {
    return QStringLiteral("ارسال دوباره");
}
// The quotation marks « and » set the file name off from the sentence. Names can hold spaces or
// Latin letters, and without the marks it would be hard to see where the name ends.
QString AppLocalizationsFa::chatFileNotSent() const {
    return QStringLiteral("فایل «%1» ارسال نشد");
}
// Has no marker, unlike chatFileNotSent: it speaks of "the voice message" and does not name a
// file.
QString AppLocalizationsFa::chatVoiceNotSent() const {
    return QStringLiteral("پیام صوتی ارسال نشد");
}
// Says that the message stayed as it was. Where the new text has already been put on screen, the
// old text must be restored for this to be true.
QString AppLocalizationsFa::chatEditNotStored() const {
    return QStringLiteral("ویرایش ذخیره نشد؛ پیام همان‌گونه که بود ماند");
}
QString AppLocalizationsFa::chatDeleteNotStored() const {
    return QStringLiteral("پیام حذف نشد");
}
// Means letting go of something, not closing a window, for which chatClose has its own word. It
// fits an item that failed and is now given up.
QString AppLocalizationsFa::chatDismiss() const {
    return QStringLiteral("رها کردن");
}
// Three recording failures are kept apart. This one and chatNoEncoder say that recording is not
// possible on the device, while chatMicrophoneError says that it did not start and gives the user
// something to check, the microphone permission.
QString AppLocalizationsFa::chatNoMicrophone() const {
    return QStringLiteral("میکروفونی پیدا نشد؛ ضبط صدا ممکن نیست");
}
QString AppLocalizationsFa::chatNoEncoder() const {
    return QStringLiteral("این دستگاه رمزگذار صدا ندارد؛ ضبط صدا ممکن نیست");
}
QString AppLocalizationsFa::chatMicrophoneError() const {
    return QStringLiteral("ضبط صدا شروع نشد؛ دسترسی به میکروفون را بررسی کنید");
}
QString AppLocalizationsFa::chatNoArticleFound() const {
    return QStringLiteral("مقاله‌ای با این عنوان پیدا نشد");
}
QString AppLocalizationsFa::chatDownload() const {
    return QStringLiteral("دریافت");
}
QString AppLocalizationsFa::chatClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::chatBack() const {
    return QStringLiteral("بازگشت");
}
QString AppLocalizationsFa::chatMenu() const {
    return QStringLiteral("گزینه‌های مکالمه");
}
QString AppLocalizationsFa::chatSend() const {
    return QStringLiteral("ارسال");
}
QString AppLocalizationsFa::chatAttach() const {
    return QStringLiteral("پیوست فایل");
}
QString AppLocalizationsFa::chatRecordVoice() const {
    return QStringLiteral("ضبط صدا");
}
// The label says "end recording and send", so the action behind it must do both.
// chatDiscardRecording is the way to stop without sending; mixing up the two would send a
// recording the operator wanted gone.
QString AppLocalizationsFa::chatStopRecording() const {
    return QStringLiteral("پایان ضبط و ارسال");
}
QString AppLocalizationsFa::chatDiscardRecording() const {
    return QStringLiteral("دور انداختن ضبط");
}
QString AppLocalizationsFa::chatEmoji() const {
    return QStringLiteral("شکلک");
}
QString AppLocalizationsFa::chatFillReply() const {
    return QStringLiteral("درج در متن");
}
// Wording for the moment a file is held over the chat: letting go sends it. Keep it in step with
// what the drop really does, for example if it opens the preview named by chatAttachPreview first.
QString AppLocalizationsFa::chatDropToSend() const {
    return QStringLiteral("رها کنید تا ارسال شود");
}
QString AppLocalizationsFa::chatTypingNow() const {
    return QStringLiteral("در حال نوشتن");
}
QString AppLocalizationsFa::chatChooseFile() const {
    return QStringLiteral("انتخاب فایل");
}

QString AppLocalizationsFa::navBack() const {
    return QStringLiteral("بازگشت");
}
QString AppLocalizationsFa::tryAgain() const {
    return QStringLiteral("تلاش دوباره");
}
QString AppLocalizationsFa::infoName() const {
    return QStringLiteral("نام");
}
QString AppLocalizationsFa::infoPhone() const {
    return QStringLiteral("شماره تلفن");
}
QString AppLocalizationsFa::infoMail() const {
    return QStringLiteral("ایمیل");
}
QString AppLocalizationsFa::infoSaveData() const {
    return QStringLiteral("ذخیره اطلاعات");
}
QString AppLocalizationsFa::infoSaveFailed() const {
    return QStringLiteral("اطلاعات ذخیره نشد؛ دوباره تلاش کنید");
}
QString AppLocalizationsFa::infoIp() const {
    return QStringLiteral("آی پی");
}
QString AppLocalizationsFa::infoBrowser() const {
    return QStringLiteral("مرورگر");
}
QString AppLocalizationsFa::infoOs() const {
    return QStringLiteral("سیستم عامل");
}
QString AppLocalizationsFa::infoViewStatistics() const {
    return QStringLiteral("مشاهده آمار");
}
QString AppLocalizationsFa::infoStatisticsFailed() const {
    return QStringLiteral("آمار بازدید دریافت نشد");
}
QString AppLocalizationsFa::infoVisits() const {
    return QStringLiteral("بازدید ها");
}
QString AppLocalizationsFa::infoActiveOn() const {
    return QStringLiteral("فعال در صفحه");
}
QString AppLocalizationsFa::infoDetails() const {
    return QStringLiteral("(جزئیات)");
}
QString AppLocalizationsFa::infoLocation() const {
    return QStringLiteral("موقعیت");
}
QString AppLocalizationsFa::infoSatisfaction() const {
    return QStringLiteral("رضایتمندی کاربر از شما");
}
QString AppLocalizationsFa::infoNewTag() const {
    return QStringLiteral("تگ جدید");
}
// The tag name sits inside quotation marks, so a tag of several words still reads as one name. The
// marker must be filled, since the text is meant to tell which tag will go.
QString AppLocalizationsFa::infoRemoveTag() const {
    return QStringLiteral("حذف تگ «%1»");
}
// Tells the user that the earlier list is back. The view has to return to the tags it had before
// the edit; leaving the new ones on screen would contradict the message.
QString AppLocalizationsFa::infoTagNotStored() const {
    return QStringLiteral("تگ‌ها ذخیره نشد؛ فهرست پیشین برگشت");
}
// Points to a button at the bottom of the page. The same sentence is used by hcEmpty, so moving
// the button on either screen makes that screen's text wrong.
QString AppLocalizationsFa::infoEmptyList() const {
    return QStringLiteral("لیست خالی است! برای افزودن بر روی دکمه پایین صفحه کلیک کنید");
}
QString AppLocalizationsFa::infoClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::quickReplyTitle() const {
    return QStringLiteral("پاسخ آماده");
}
// Refers to the add button by its name, the word that quickReplyAdd shows after a plus sign.
// asEmpty and hooksEmpty carry the same sentence and depend on their own add buttons in the same
// way.
QString AppLocalizationsFa::quickReplyEmpty() const {
    return QStringLiteral("لیست خالی است. جهت افزودن آیتم جدید روی دکمه افزودن کلیک کنید");
}
QString AppLocalizationsFa::quickReplyEdit() const {
    return QStringLiteral("ویرایش");
}
// The plus sign is part of the string. A button that also draws a plus icon would show it twice.
QString AppLocalizationsFa::quickReplyAdd() const {
    return QStringLiteral("+ افزودن");
}
QString AppLocalizationsFa::quickReplyFieldTitle() const {
    return QStringLiteral("عنوان");
}
QString AppLocalizationsFa::quickReplyContent() const {
    return QStringLiteral("متن پاسخ آماده را وارد کنید");
}
QString AppLocalizationsFa::quickReplyOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::quickReplyCancel() const {
    return QStringLiteral("انصراف");
}
QString AppLocalizationsFa::quickReplyDelete() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::quickReplyLoadFailed() const {
    return QStringLiteral("پاسخ‌های آماده دریافت نشد");
}
QString AppLocalizationsFa::quickReplyStoreFailed() const {
    return QStringLiteral("تغییر ذخیره نشد؛ دوباره تلاش کنید");
}
QString AppLocalizationsFa::ratingTitle() const {
    return QStringLiteral("نظرسنجی");
}
// Unlike the labels around it, this speaks to the visitor: it asks them to rate the answers of
// "this operator". It is complete as it stands and has no marker for a name.
QString AppLocalizationsFa::ratingDefaultMessage() const {
    return QStringLiteral(
        "به منظور افزایش سطح کیفیت پشتیبانی، لطفا میزان رضایت خود را از پاسخ این اپراتور ارزیابی کنید");
}
QString AppLocalizationsFa::ratingShowSwitch() const {
    return QStringLiteral("نمایش نظرسنجی هنگام بسته شدن مکالمه");
}
QString AppLocalizationsFa::ratingOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::ratingLoadFailed() const {
    return QStringLiteral("تنظیمات نظرسنجی دریافت نشد");
}
QString AppLocalizationsFa::ratingStoreFailed() const {
    return QStringLiteral("تنظیمات ذخیره نشد؛ دوباره تلاش کنید");
}

QString AppLocalizationsFa::wiSettingsTitle() const {
    return QStringLiteral("تنظیمات ویجت");
}
// Training has three texts that follow its state. This one invites a click to submit the latest
// articles and answers, wiSettingsTrainRunning asks the user to stay on the page, and
// wiSettingsTrainFailed invites another click. The first and last need a clickable area.
QString AppLocalizationsFa::wiSettingsTrainWaiting() const {
    return QStringLiteral("برای ثبت آخرین تغییرات در بخش مقالات و پاسخ های هوش مصنوعی مجددا داده ها را برای "
                          "آموزش ثبت کنید (برای آموزش کلیک کنید)");
}
QString AppLocalizationsFa::wiSettingsTrainRunning() const {
    return QStringLiteral("درحال آموزش... لطفا از صفحه خارج نشوید");
}
QString AppLocalizationsFa::wiSettingsTrainFailed() const {
    return QStringLiteral("آموزش ثبت نشد؛ برای تلاش دوباره کلیک کنید");
}
QString AppLocalizationsFa::wiSettingsEditWidget() const {
    return QStringLiteral("ویرایش ویجت");
}
QString AppLocalizationsFa::wiSettingsOperators() const {
    return QStringLiteral("اپراتور ها");
}
QString AppLocalizationsFa::wiSettingsMore() const {
    return QStringLiteral("بیشتر");
}
QString AppLocalizationsFa::wiSettingsSupportData() const {
    return QStringLiteral("داده های پشتیبانی");
}
QString AppLocalizationsFa::wiSettingsOptions() const {
    return QStringLiteral("امکانات");
}
QString AppLocalizationsFa::wiSettingsScenarios() const {
    return QStringLiteral("سناریو ها");
}
QString AppLocalizationsFa::wiSettingsAdvanced() const {
    return QStringLiteral("پیشرفته");
}
QString AppLocalizationsFa::wiSettingsDepartments() const {
    return QStringLiteral("دپارتمان ها");
}
QString AppLocalizationsFa::wiSettingsWidgetStatistics() const {
    return QStringLiteral("آمار ویجت");
}
QString AppLocalizationsFa::wiSettingsMyStatistics() const {
    return QStringLiteral("آمار من");
}
QString AppLocalizationsFa::wiSettingsQuickReply() const {
    return QStringLiteral("پاسخ آماده");
}
QString AppLocalizationsFa::wiSettingsAiCharge() const {
    return QStringLiteral("شارژ پنل هوش مصنوعی");
}
QString AppLocalizationsFa::wiSettingsAiConfig() const {
    return QStringLiteral("تنظیمات و پیکربندی ربات");
}
QString AppLocalizationsFa::wiSettingsBotAnswers() const {
    return QStringLiteral("پاسخ های ربات");
}
QString AppLocalizationsFa::wiSettingsHelpCenter() const {
    return QStringLiteral("مرکز راهنما");
}
QString AppLocalizationsFa::wiSettingsHooks() const {
    return QStringLiteral("قلاب ها");
}
QString AppLocalizationsFa::wiSettingsMenuMessage() const {
    return QStringLiteral("پیام گزینه ای");
}
QString AppLocalizationsFa::wiSettingsAssign() const {
    return QStringLiteral("اختصاص صفحه به اپراتور");
}
QString AppLocalizationsFa::wiSettingsGroupMessage() const {
    return QStringLiteral("ارسال پیام گروهی");
}
QString AppLocalizationsFa::wiSettingsMail() const {
    return QStringLiteral("ارسال ایمیل");
}
QString AppLocalizationsFa::wiSettingsRating() const {
    return QStringLiteral("نظرسنجی");
}
QString AppLocalizationsFa::wiSettingsBeforeStart() const {
    return QStringLiteral("قبل از شروع چت");
}
QString AppLocalizationsFa::wiSettingsOffline() const {
    return QStringLiteral("حالت آفلاین");
}
QString AppLocalizationsFa::wiSettingsEndOfConversation() const {
    return QStringLiteral("پایان مکالمه");
}
QString AppLocalizationsFa::wiSettingsWorkingHour() const {
    return QStringLiteral("ساعات کاری");
}
QString AppLocalizationsFa::wiSettingsInstall() const {
    return QStringLiteral("نصب و راه اندازی");
}
QString AppLocalizationsFa::wiSettingsApi() const {
    return QStringLiteral("ارتباط با API");
}
QString AppLocalizationsFa::wiSettingsDelete() const {
    return QStringLiteral("حذف ویجت");
}
QString AppLocalizationsFa::wiSettingsDeniedTitle() const {
    return QStringLiteral("عدم دسترسی!");
}
// Addresses the user as an answering operator and gives that role as the reason. It is wrong for
// access refused on other grounds.
QString AppLocalizationsFa::wiSettingsDeniedText() const {
    return QStringLiteral("شما به عنوان اپراتور پاسخگو، به این بخش دسترسی ندارید!");
}
QString AppLocalizationsFa::wiSettingsOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::wiSettingsNo() const {
    return QStringLiteral("خیر");
}
QString AppLocalizationsFa::wiSettingsYesDelete() const {
    return QStringLiteral("بله، حذف شود");
}
QString AppLocalizationsFa::wiSettingsWarning() const {
    return QStringLiteral("هشدار!");
}
// Deleting a widget has two questions. This short one names the action, and wiSettingsDeleteAlert
// then spells out the loss. Both can be answered with wiSettingsYesDelete and wiSettingsNo.
QString AppLocalizationsFa::wiSettingsDeleteAsk() const {
    return QStringLiteral("ایا میخواهید این ویجت را حذف کنید؟");
}
QString AppLocalizationsFa::wiSettingsAlert() const {
    return QStringLiteral("خطار!");
}
// States the consequence, that all messages and statistics of the widget go and can't be brought
// back, and then ends in a question. It therefore has to be shown before the deletion starts and
// needs a way to say no.
QString AppLocalizationsFa::wiSettingsDeleteAlert() const {
    return QStringLiteral("تمام پیام ها و آمار مربوط به این ویجت حذف خواهند شد و به هیچ وجه قابل بازگشت "
                          "نخواهد بود. آیا حذف شود؟");
}
QString AppLocalizationsFa::wiSettingsLoadFailed() const {
    return QStringLiteral("ویجت دریافت نشد");
}
// Says that a section is not in this version yet, for entries that can be seen but lead nowhere.
// Once a section opens, this text should no longer be reached from it.
QString AppLocalizationsFa::wiSettingsNotYet() const {
    return QStringLiteral("این بخش هنوز در این نسخه نیست");
}

QString AppLocalizationsFa::installTitle() const {
    return QStringLiteral("نصب و راه اندازی");
}
// The name of the markup language stays in Latin letters, as in wiSettingsApi. Translating such
// terms would make them harder to recognise.
QString AppLocalizationsFa::installHtmlCode() const {
    return QStringLiteral("کد HTML");
}
QString AppLocalizationsFa::installHtmlHint() const {
    return QStringLiteral("میتوانید کد زیر را در قالب سایت خود قرار دهید");
}
QString AppLocalizationsFa::installCopy() const {
    return QStringLiteral("کپی");
}
QString AppLocalizationsFa::installExtensions() const {
    return QStringLiteral("افزونه");
}
QString AppLocalizationsFa::installExtensionsHint() const {
    return QStringLiteral("شما میتوانید در پلتفرم هایی مانند وردپرس از افزونه برای نصب نوارو استفاده کنید");
}
QString AppLocalizationsFa::installSpecialPage() const {
    return QStringLiteral("آدرس صفحه اختصاصی");
}
QString AppLocalizationsFa::installSpecialPageHint() const {
    return QStringLiteral("لینک زیر، آدرس مستقیم صفحه چت با اپراتور است");
}
QString AppLocalizationsFa::installOpenPage() const {
    return QStringLiteral("بازکردن صفحه");
}
QString AppLocalizationsFa::installOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::installDownloadPlugin() const {
    return QStringLiteral("دانلود پلاگین");
}
QString AppLocalizationsFa::installClose() const {
    return QStringLiteral("بستن");
}
// One long guide with two tokens, <FILE> and <CODE>, at the points where the download and the
// account code belong. They are plain text to QString::arg, so the caller has to split or replace
// them. In a widget that reads rich text an unreplaced token would be taken for an unknown tag and
// not be shown. Each token occurs once.
QString AppLocalizationsFa::installWordpressSteps() const {
    // The breaks between the source pieces do not appear on screen; line breaks come from \n
    // alone. Most pieces end in a space to keep words apart. The English names in brackets are
    // there so the reader can match them with an English WordPress menu, so they should not be
    // translated.
    return QStringLiteral(
        "برای نصب نوارو بر روی سایت وردپرسی خود طبق مراحل زیر پیش روی کنید:\n\nدر قدم اول وارد پنل وردپرس "
        "شوید و در پنل کناری بر روی پلاگین (Plugin) کلیک نمایید و در زیر شاخه ها بر روی افزودن جدید (Add "
        "New) کلیک کنید.\nسپس در قسمت بالا بر روی آپلود افزونه (Upload Plugin) کلیک کنید و فایل زیر را در آن "
        "آپلود کنید و سپس روی نصب (Install Now) بزنید و در صفحه جدید بر روی فعالسازی پلاگین (Activate "
        "Plugin) کلیک کنید.<FILE>\nحالا مجددا از منوی کناری بر روی تنظیمات (Settings) کلیک کنید و از قسمت "
        "زیر شاخه های بر روی Nuvaro Live Chat کلیک کنید.\nدرصفحه باز شده در فیلد Your Nuvaro ID کد زیر را "
        "وارد کنید. (ترجیحا کپی و paste کنید تا مشکلی به وجود نیاید) و سپس بر روی ذخیره تغییرات (Save "
        "Changes) کلیک کنید.<CODE>\n\nتبریک! نوارو به همین سادگی بر روی وبسایت شما نصب شد... حالا میتوانید "
        "به راحتی این ویجت را از پنل نوارو شخصی سازی کنید و از آن برای افزایش فروش خود استفاده نمایید.");
}

QString AppLocalizationsFa::wiDeleteTitle() const {
    return QStringLiteral("حذف ویجت");
}
// Asks the user not to leave until the process is finished. It must be taken down on failure too,
// when wiDeleteFailed applies, or the user would go on waiting.
QString AppLocalizationsFa::wiDeleteInProgress() const {
    return QStringLiteral("در حال حذف ویجت، لطفاً تا زمانی که فرآیند کامل نشده است، صفحه را ترک نکنید");
}
// Gives the missing confirmation from the service as the reason. The widget should therefore still
// be listed after this message.
QString AppLocalizationsFa::wiDeleteFailed() const {
    return QStringLiteral("ویجت حذف نشد؛ سرویس حذف را تأیید نکرد");
}

QString AppLocalizationsFa::wiInfoTitle() const {
    return QStringLiteral("جزئیات ویجت");
}
QString AppLocalizationsFa::wiInfoNewSubtitle() const {
    return QStringLiteral("ویجت جدید");
}
QString AppLocalizationsFa::wiInfoName() const {
    return QStringLiteral("نام ویجت");
}
QString AppLocalizationsFa::wiInfoNameHint() const {
    return QStringLiteral("مثال : لومو");
}
QString AppLocalizationsFa::wiInfoSinglePage() const {
    return QStringLiteral("حالت تک صفحه ای");
}
QString AppLocalizationsFa::wiInfoLandingPage() const {
    return QStringLiteral("حالت صفحه فرود");
}
// Together with wiInfoShowOperators this speaks of the landing page, so both options have a
// meaning when that mode, labelled by wiInfoLandingPage, is in use.
QString AppLocalizationsFa::wiInfoShowLogo() const {
    return QStringLiteral("نمایش لوگو در صفحه فرود");
}
QString AppLocalizationsFa::wiInfoUploadLogo() const {
    return QStringLiteral("لوگوی خود را آپلود کنید");
}
QString AppLocalizationsFa::wiInfoShowOperators() const {
    return QStringLiteral("نمایش پروفایل اپراتور ها در صفحه فرود");
}
QString AppLocalizationsFa::wiInfoColorTheme() const {
    return QStringLiteral("رنگ تم");
}
QString AppLocalizationsFa::wiInfoPickColor() const {
    return QStringLiteral("انتخاب رنگ");
}
QString AppLocalizationsFa::wiInfoLanguage() const {
    return QStringLiteral("زبان ویجت");
}
QString AppLocalizationsFa::wiInfoVoice() const {
    return QStringLiteral("امکان ارسال صدا");
}
QString AppLocalizationsFa::wiInfoFile() const {
    return QStringLiteral("امکان ارسال فایل");
}
QString AppLocalizationsFa::wiInfoHeadTitle() const {
    return QStringLiteral("سر تیتر");
}
QString AppLocalizationsFa::wiInfoDescription() const {
    return QStringLiteral("متن توضیح");
}
QString AppLocalizationsFa::wiInfoPosition() const {
    return QStringLiteral("موقعیت ویجت");
}
QString AppLocalizationsFa::wiInfoRight() const {
    return QStringLiteral("راست");
}
QString AppLocalizationsFa::wiInfoLeft() const {
    return QStringLiteral("چپ");
}
QString AppLocalizationsFa::wiInfoBottomMargin() const {
    return QStringLiteral("فاصله دکمه پشتیبانی از پایین صفحه");
}
// POSITION is a token for the chosen side, not a Qt marker: QString::arg would leave it in place,
// so it takes a text replacement. With the word from wiInfoRight it reads "distance of the support
// button from the right of the page". The token must stay in capitals and unchanged.
QString AppLocalizationsFa::wiInfoSideMargin() const {
    return QStringLiteral("فاصله دکمه پشتیبانی از POSITION صفحه");
}
QString AppLocalizationsFa::wiInfoPattern() const {
    return QStringLiteral("الگوی پس زمینه");
}
QString AppLocalizationsFa::wiInfoArticles() const {
    return QStringLiteral("مقالات صفحه اصلی");
}
QString AppLocalizationsFa::wiInfoDeleteArticle() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::wiInfoAddArticle() const {
    return QStringLiteral("+ افزودن مقاله");
}
// About the help centre articles that can be picked here, not about the widget itself.
// wiInfoLoadFailed covers the widget's own details, so one can fail while the other loads.
QString AppLocalizationsFa::wiInfoArticlesFailed() const {
    return QStringLiteral("مقالات مرکز راهنما خوانده نشد.");
}
QString AppLocalizationsFa::wiInfoOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::wiInfoLoadFailed() const {
    return QStringLiteral("جزئیات ویجت خوانده نشد.");
}
// Saving can fail in separate places: the settings here, then creation, picture and logo in the
// methods after it. Separate texts let the user see which part is missing when the others went
// through.
QString AppLocalizationsFa::wiInfoStoreFailed() const {
    return QStringLiteral("تغییرات ذخیره نشد. دوباره تلاش کنید.");
}
QString AppLocalizationsFa::wiInfoCreateFailed() const {
    return QStringLiteral("ویجت ساخته نشد. دوباره تلاش کنید.");
}
QString AppLocalizationsFa::wiInfoPictureFailed() const {
    return QStringLiteral("تصویر ویجت ذخیره نشد.");
}
QString AppLocalizationsFa::wiInfoLogoFailed() const {
    return QStringLiteral("لوگو ذخیره نشد.");
}
QString AppLocalizationsFa::wiInfoSaved() const {
    return QStringLiteral("ذخیره شد");
}
// The file was chosen but could not be read as an image. wiInfoPictureFailed is for an image that
// could not be stored, so trying again with the same file makes sense there but not here.
QString AppLocalizationsFa::wiInfoImageUnreadable() const {
    return QStringLiteral("این فایل تصویری نیست که بشود خواند.");
}
QString AppLocalizationsFa::wiInfoChoosePicture() const {
    return QStringLiteral("انتخاب تصویر ویجت");
}
QString AppLocalizationsFa::wiInfoRemovePicture() const {
    return QStringLiteral("حذف تصویر ویجت");
}
QString AppLocalizationsFa::wiInfoChooseLogo() const {
    return QStringLiteral("انتخاب لوگو");
}
// Just the word "images", without file patterns. To serve as a filter in a Qt file dialog it needs
// a bracketed pattern list after it; opiImageFilter already contains one.
QString AppLocalizationsFa::wiInfoImageFiles() const {
    return QStringLiteral("تصویرها");
}
QString AppLocalizationsFa::wiInfoCancel() const {
    return QStringLiteral("انصراف");
}
QString AppLocalizationsFa::wiInfoColorOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::wiInfoHexField() const {
    return QStringLiteral("کد رنگ");
}
QString AppLocalizationsFa::wiInfoHue() const {
    return QStringLiteral("فام");
}
// Names the two values that are picked together in one area, saturation and brightness. The third
// value, hue, has its own label in wiInfoHue.
QString AppLocalizationsFa::wiInfoColorArea() const {
    return QStringLiteral("اشباع و روشنی");
}
// The words shown are "suggested colours". Go by this and not by the method name when deciding
// which colours to list under it.
QString AppLocalizationsFa::wiInfoRecentColors() const {
    return QStringLiteral("رنگ‌های پیشنهادی");
}

QString AppLocalizationsFa::wiOpTitle() const {
    return QStringLiteral("اپراتور ها");
}
QString AppLocalizationsFa::wiOpAdd() const {
    return QStringLiteral("+ افزودن اپراتور");
}
QString AppLocalizationsFa::wiOpDeleteTitle() const {
    return QStringLiteral("هشدار!");
}
// The question is about cutting off an operator's access, and wiOpYesDelete answers in the same
// terms. Neither says that the operator's account is deleted, so they should not be reused for
// that.
QString AppLocalizationsFa::wiOpDeleteAsk() const {
    return QStringLiteral("میخواهید دسترسی این اپراتور را قطع کنید؟");
}
QString AppLocalizationsFa::wiOpNo() const {
    return QStringLiteral("خیر");
}
QString AppLocalizationsFa::wiOpYesDelete() const {
    return QStringLiteral("بله، قطع شود");
}
QString AppLocalizationsFa::wiOpStatistics() const {
    return QStringLiteral("آمار اپراتور");
}
QString AppLocalizationsFa::wiOpRemove() const {
    return QStringLiteral("قطع دسترسی");
}
QString AppLocalizationsFa::wiOpCreator() const {
    return QStringLiteral("سازنده");
}
QString AppLocalizationsFa::wiOpLoadFailed() const {
    return QStringLiteral("فهرست اپراتورها خوانده نشد.");
}
// Claims that the list on screen is the one the service holds. After a failed removal the operator
// must therefore be shown again.
QString AppLocalizationsFa::wiOpRemoveFailed() const {
    return QStringLiteral("دسترسی این اپراتور قطع نشد؛ فهرست همان است که سرویس دارد.");
}
QString AppLocalizationsFa::addOpTitle() const {
    return QStringLiteral("افزودن اپراتور");
}
QString AppLocalizationsFa::addOpMail() const {
    return QStringLiteral("ایمیل");
}
QString AppLocalizationsFa::addOpOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::addOpPassword() const {
    return QStringLiteral("رمز عبور");
}
QString AppLocalizationsFa::addOpRepeat() const {
    return QStringLiteral("تکرار رمز");
}
QString AppLocalizationsFa::addOpErrorTitle() const {
    return QStringLiteral("خطا");
}
// Explains why password fields appear: the address has no account yet, so a new operator needs
// one. For an address that has an account this text and the two password fields have no purpose.
QString AppLocalizationsFa::addOpNewAccount() const {
    return QStringLiteral("این ایمیل هنوز حساب ندارد؛ برای اپراتور جدید رمز عبور بگذارید.");
}
// The address could not be looked up, so it is not known whether an account exists.
// addOpCreateFailed is for the later step, when adding the operator itself failed.
QString AppLocalizationsFa::addOpCheckFailed() const {
    return QStringLiteral("ایمیل بررسی نشد. دوباره تلاش کنید.");
}
QString AppLocalizationsFa::addOpCreateFailed() const {
    return QStringLiteral("اپراتور افزوده نشد. دوباره تلاش کنید.");
}
QString AppLocalizationsFa::depTitle() const {
    return QStringLiteral("دپارتمان ها");
}
// Departments depend on landing page mode, and the note names that mode in the same words as
// wiInfoLandingPage. It also invites a click, so it has to lead to the setting.
QString AppLocalizationsFa::depLandingNote() const {
    return QStringLiteral("برای استفاده از قابلیت دپارتمان بندی نیاز است تا حتما ویجت خود را در حالت صفحه "
                          "فرود قرار دهید (برای تنظیم کلیک کنید)");
}
QString AppLocalizationsFa::depSelectOperators() const {
    return QStringLiteral("انتخاب اپراتور ها");
}
QString AppLocalizationsFa::depEditTitle() const {
    return QStringLiteral("ویرایش عنوان و توضیحات");
}
QString AppLocalizationsFa::depDelete() const {
    return QStringLiteral("حذف");
}
// Here the plus is at the end of the string, while other add labels begin with it. In a
// right-to-left line the first character stands on the right, so this one shows its plus on the
// left.
QString AppLocalizationsFa::depNew() const {
    return QStringLiteral("دپارتمان جدید +");
}
QString AppLocalizationsFa::depDeleteTitle() const {
    return QStringLiteral("هشدار!");
}
// Says "this item" and not what it is. hcDeleteAsk and menuDeleteAsk use the same sentence, so the
// user has to see from the context what will be deleted.
QString AppLocalizationsFa::depDeleteAsk() const {
    return QStringLiteral("میخواهید این مورد را حذف کنید؟");
}
QString AppLocalizationsFa::depNo() const {
    return QStringLiteral("خیر");
}
QString AppLocalizationsFa::depYesDelete() const {
    return QStringLiteral("بله، حذف شود");
}
QString AppLocalizationsFa::depSelectAll() const {
    return QStringLiteral("انتخاب همه");
}
QString AppLocalizationsFa::depOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::depChangeEmoji() const {
    return QStringLiteral("تغییر ایموجی");
}
QString AppLocalizationsFa::depFieldTitle() const {
    return QStringLiteral("عنوان");
}
QString AppLocalizationsFa::depFieldDescription() const {
    return QStringLiteral("توضیحات");
}
QString AppLocalizationsFa::depClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::depMoveUp() const {
    return QStringLiteral("انتقال به بالا");
}
QString AppLocalizationsFa::depMoveDown() const {
    return QStringLiteral("انتقال به پایین");
}
QString AppLocalizationsFa::depEmpty() const {
    return QStringLiteral("هنوز دپارتمانی ساخته نشده است.");
}
// Says that the list is the stored one. A change that was not accepted, such as a new order after
// depMoveUp, has to be undone on screen for that to hold.
QString AppLocalizationsFa::depStoreFailed() const {
    return QStringLiteral("تغییر دپارتمان ها ذخیره نشد؛ فهرست همان است که ذخیره شده.");
}
QString AppLocalizationsFa::depLoadFailed() const {
    return QStringLiteral("اپراتورهای ویجت خوانده نشدند.");
}
QString AppLocalizationsFa::whTitle() const {
    return QStringLiteral("ساعات کاری");
}
QString AppLocalizationsFa::whSet() const {
    return QStringLiteral("تنظیم ساعت کاری");
}
// The day names run from Saturday to Friday, the order of the Iranian week. statsWeekdayInitials
// uses the same order, so an index that counts from Sunday or Monday has to be shifted first.
QString AppLocalizationsFa::whSaturday() const {
    return QStringLiteral("شنبه");
}
QString AppLocalizationsFa::whSunday() const {
    return QStringLiteral("یکشنبه");
}
QString AppLocalizationsFa::whMonday() const {
    return QStringLiteral("دوشنبه");
}
QString AppLocalizationsFa::whTuesday() const {
    return QStringLiteral("سه شنبه");
}
QString AppLocalizationsFa::whWednesday() const {
    return QStringLiteral("چهارشنبه");
}
QString AppLocalizationsFa::whThursday() const {
    return QStringLiteral("پنجشنبه");
}
QString AppLocalizationsFa::whFriday() const {
    return QStringLiteral("جمعه");
}
QString AppLocalizationsFa::whFrom() const {
    return QStringLiteral("از");
}
QString AppLocalizationsFa::whTo() const {
    return QStringLiteral("تا");
}
QString AppLocalizationsFa::whOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::whStoreFailed() const {
    return QStringLiteral("ساعات کاری ذخیره نشد. دوباره تلاش کنید.");
}
// The unsent answer is put at the end, after a colon, so the operator can still read and copy what
// was typed. The reason given is that the conversation is no longer in the inbox; it doesn't suit
// a plain network failure.
QString AppLocalizationsFa::notificationAnswerNotSent() const {
    return QStringLiteral("پاسخ اعلان فرستاده نشد: مکالمه آن دیگر در صندوق نیست. متن پاسخ: %1");
}
QString AppLocalizationsFa::whCopyToEveryDay() const {
    return QStringLiteral("کپی این ساعت‌ها برای همه روزها");
}
QString AppLocalizationsFa::asTitle() const {
    return QStringLiteral("اختصاص صفحه به اپراتور");
}
// A fragment that continues asIf and is completed by a value: "in case", "the page address
// contains", then for example /shop. asEquals fits the same slot and asks for an exact match.
// Neither ends in a space or has a marker, so the parts must be set apart by the layout.
QString AppLocalizationsFa::asContains() const {
    return QStringLiteral("آدرس صفحه شامل");
}
QString AppLocalizationsFa::asEquals() const {
    return QStringLiteral("آدرس صفحه برابر بود با");
}
QString AppLocalizationsFa::asEmpty() const {
    return QStringLiteral("لیست خالی است. جهت افزودن آیتم جدید روی دکمه افزودن کلیک کنید");
}
QString AppLocalizationsFa::asAdd() const {
    return QStringLiteral("+ افزودن");
}
QString AppLocalizationsFa::asAllOperators() const {
    return QStringLiteral("همه ی اپراتور ها");
}
QString AppLocalizationsFa::asMore() const {
    return QStringLiteral("بیشتر");
}
QString AppLocalizationsFa::asEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::asDelete() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::asIf() const {
    return QStringLiteral("درصورتیکه");
}
// A prompt for when no condition has been picked. asEnterValue is the matching prompt for the
// value, and conditionChoose and conditionEnterValue repeat both for the condition editor.
QString AppLocalizationsFa::asChooseCondition() const {
    return QStringLiteral("یک شرط را انتخاب کنید");
}
QString AppLocalizationsFa::asEnterValue() const {
    return QStringLiteral("مقدار را وارد کنید");
}
QString AppLocalizationsFa::asOperators() const {
    return QStringLiteral("اپراتور ها");
}
QString AppLocalizationsFa::asOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::asClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::asStoreFailed() const {
    return QStringLiteral("قوانین ذخیره نشد؛ فهرست همان است که ذخیره شده.");
}
QString AppLocalizationsFa::asLoadFailed() const {
    return QStringLiteral("قوانین ویجت خوانده نشد.");
}

// Matches the label of the settings entry in wiSettingsOffline, as bsTitle matches
// wiSettingsBeforeStart. Change such a title together with its entry, so that users land on a page
// named like the item they chose.
QString AppLocalizationsFa::omTitle() const {
    return QStringLiteral("حالت آفلاین");
}
QString AppLocalizationsFa::bsTitle() const {
    return QStringLiteral("قبل از شروع چت");
}
QString AppLocalizationsFa::formShowMessage() const {
    return QStringLiteral("نمایش پیام");
}
QString AppLocalizationsFa::formMessageText() const {
    return QStringLiteral("متن پیام");
}
QString AppLocalizationsFa::formGetData() const {
    return QStringLiteral("دریافت اطلاعات با فرم");
}
QString AppLocalizationsFa::formEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::formNewField() const {
    return QStringLiteral("+ فیلد جدید");
}
QString AppLocalizationsFa::formOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::formNoFields() const {
    return QStringLiteral("فرم هنوز فیلدی ندارد.");
}
// Promises that the edits are still in place, so the form must not be reset or loaded again after
// a failed save.
QString AppLocalizationsFa::formStoreFailed() const {
    return QStringLiteral(
        "تغییرات ذخیره نشد؛ ویرایش‌ها سر جایشان است. دوباره "
        "تلاش "
        "کنید.");
}
// The choices for what an answer is saved as, under the label fieldSaveAs. "None" is a real
// choice, for a field whose answer is not stored as name, mail or phone, and should stay
// selectable.
QString AppLocalizationsFa::fieldKindNothing() const {
    return QStringLiteral("هیچکدام");
}
QString AppLocalizationsFa::fieldKindName() const {
    return QStringLiteral("نام کاربر");
}
QString AppLocalizationsFa::fieldKindMail() const {
    return QStringLiteral("ایمیل");
}
QString AppLocalizationsFa::fieldKindPhone() const {
    return QStringLiteral("شماره تلفن");
}
QString AppLocalizationsFa::fieldTitle() const {
    return QStringLiteral("عنوان");
}
QString AppLocalizationsFa::fieldMandatory() const {
    return QStringLiteral("اجباری");
}
QString AppLocalizationsFa::fieldSaveAs() const {
    return QStringLiteral("ذخیره به عنوان");
}
QString AppLocalizationsFa::fieldOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::fieldCancel() const {
    return QStringLiteral("انصراف");
}
QString AppLocalizationsFa::fieldDelete() const {
    return QStringLiteral("حذف فیلد");
}
QString AppLocalizationsFa::mailScreenTitle() const {
    return QStringLiteral("ارسال ایمیل");
}
QString AppLocalizationsFa::mailSwitch() const {
    return QStringLiteral("ارسال ایمیل به کاربر آفلاین");
}
QString AppLocalizationsFa::mailTitleLabel() const {
    return QStringLiteral("عنوان ایمیل");
}
QString AppLocalizationsFa::mailContentHint() const {
    return QStringLiteral("متن پیام");
}
// NAME is a fixed token and not a marker, so QString::arg does not fill it. mailDefaultText uses
// the same token, and one replacement rule can serve both. If users can edit the text, the token
// must survive unchanged for the replacement to work.
QString AppLocalizationsFa::mailDefaultTitle() const {
    return QStringLiteral("پیام جدید در NAME");
}
// Tells the reader to click the button below, so the mail has to carry a button after this text.
QString AppLocalizationsFa::mailDefaultText() const {
    return QStringLiteral("شما پیام جدید در NAME دارید، برای مشاهده بر روی دکمه زیر کلیک کنید.");
}
QString AppLocalizationsFa::mailOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::mailStoreFailed() const {
    return QStringLiteral("تنظیمات ایمیل ذخیره نشد. دوباره تلاش کنید.");
}
QString AppLocalizationsFa::mailLoadFailed() const {
    return QStringLiteral("تنظیمات ایمیل خوانده نشد.");
}

QString AppLocalizationsFa::hooksTitle() const {
    return QStringLiteral("قلاب ها");
}
QString AppLocalizationsFa::hooksEmpty() const {
    return QStringLiteral("لیست خالی است. جهت افزودن آیتم جدید روی دکمه افزودن کلیک کنید");
}
QString AppLocalizationsFa::hooksAdd() const {
    return QStringLiteral("+ افزودن");
}
QString AppLocalizationsFa::hooksNewHook() const {
    return QStringLiteral("قلاب جدید");
}
QString AppLocalizationsFa::hooksMore() const {
    return QStringLiteral("بیشتر");
}
QString AppLocalizationsFa::hooksEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::hooksDelete() const {
    return QStringLiteral("حذف");
}
// After a failed change the list is the one the server kept, so the attempted edit is gone and
// must be made again. menuStoreFailed says the opposite: there the edits are still on screen.
QString AppLocalizationsFa::hooksStoreFailed() const {
    return QStringLiteral("تغییر قلاب ها ذخیره نشد؛ لیست همان است که سرور نگه داشته. دوباره امتحان کنید.");
}
// Says that nothing changes until the hooks have been read. Adding or editing must stay blocked in
// that state: saving a list that was never loaded could replace the stored one with an almost
// empty one.
QString AppLocalizationsFa::hooksLoadFailed() const {
    return QStringLiteral("قلاب ها خوانده نشد. تا خوانده نشوند چیزی تغییر نمی کند.");
}
// The option limits display to one time. It is a statement that can be switched on or off, not a
// question, so it suits a switch or a check box.
QString AppLocalizationsFa::hookShowOnce() const {
    return QStringLiteral("فقط یک بار نمایش داده شود");
}
QString AppLocalizationsFa::hookMessageText() const {
    return QStringLiteral("متن پیام");
}
QString AppLocalizationsFa::hookConditions() const {
    return QStringLiteral("شرط ها");
}
QString AppLocalizationsFa::hookDeleteCondition() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::hookNewCondition() const {
    return QStringLiteral("+ شرط جدید");
}
QString AppLocalizationsFa::hookOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::conditionIf() const {
    return QStringLiteral("درصورتیکه");
}
QString AppLocalizationsFa::conditionChoose() const {
    return QStringLiteral("یک شرط را انتخاب کنید");
}
QString AppLocalizationsFa::conditionEnterValue() const {
    return QStringLiteral("مقدار را وارد کنید");
}
QString AppLocalizationsFa::conditionOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::conditionClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::menuTitle() const {
    return QStringLiteral("پیام گزینه ای");
}
QString AppLocalizationsFa::menuNoGroup() const {
    return QStringLiteral("هنوز مجموعه ای نساختید");
}
QString AppLocalizationsFa::menuNoGroupHint() const {
    return QStringLiteral(
        "یک مجموعه بسازید تا بتوانید یک پروسه کامل پرسش و پاسخ کاربران خود را اتوماتیک کنید");
}
QString AppLocalizationsFa::menuAddGroup() const {
    return QStringLiteral("ساخت مجموعه جدید");
}
QString AppLocalizationsFa::menuMore() const {
    return QStringLiteral("بیشتر");
}
QString AppLocalizationsFa::menuSave() const {
    return QStringLiteral("ذخیره");
}
// Another text that ends in "to". The name of the place to return to has to follow, with a gap
// that this string does not include.
QString AppLocalizationsFa::menuBackTo() const {
    return QStringLiteral("بازگشت به");
}
QString AppLocalizationsFa::menuGroupName() const {
    return QStringLiteral("نام مجموعه");
}
QString AppLocalizationsFa::menuButtonTitle() const {
    return QStringLiteral("عنوان دکمه");
}
QString AppLocalizationsFa::menuQuestionText() const {
    return QStringLiteral("متن پرسش یا پیامی که میخواهید به کاربر نمایش داده شود");
}
// The two spaces after the colon belong to the string and keep the value that follows at a
// distance. Trimming the text, or an editor that removes trailing spaces, would close that gap.
QString AppLocalizationsFa::menuCommand() const {
    return QStringLiteral("وظیفه:  ");
}
QString AppLocalizationsFa::menuButtons() const {
    return QStringLiteral("دکمه ها");
}
QString AppLocalizationsFa::menuNewButton() const {
    return QStringLiteral("+ دکمه جدید");
}
QString AppLocalizationsFa::menuAllOperators() const {
    return QStringLiteral("همه ی اپراتور ها");
}
QString AppLocalizationsFa::menuOperators() const {
    return QStringLiteral("اپراتور ها");
}
QString AppLocalizationsFa::menuLinkHint() const {
    return QStringLiteral("لینک شما");
}
// Left in Latin letters on purpose of its use: it shows what an event identifier looks like, and a
// translated example would suggest a form with spaces or Persian letters.
QString AppLocalizationsFa::menuEventHint() const {
    return QStringLiteral("my_event");
}
// Two schemes are accepted, http and https. artLinkRefused has the same wording; if the accepted
// schemes change, both need the new list, as does menuLinkInvalid.
QString AppLocalizationsFa::menuLinkRefused() const {
    return QStringLiteral("فقط لینک های http و https پذیرفته می شوند.");
}
QString AppLocalizationsFa::menuConditions() const {
    return QStringLiteral("شرایط نمایش");
}
QString AppLocalizationsFa::menuNewCondition() const {
    return QStringLiteral("+ شرط جدید");
}
QString AppLocalizationsFa::menuDelete() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::menuDeleteTitle() const {
    return QStringLiteral("هشدار!");
}
QString AppLocalizationsFa::menuDeleteAsk() const {
    return QStringLiteral("میخواهید این مورد را حذف کنید؟");
}
QString AppLocalizationsFa::menuNo() const {
    return QStringLiteral("خیر");
}
QString AppLocalizationsFa::menuYesDelete() const {
    return QStringLiteral("بله، حذف شود");
}
// Starting text for a new group, the same words as the field label in menuGroupName.
// menuNewGroupMessage and menuNewButtonTitle do the same for the question and the button, so new
// entries are not blank.
QString AppLocalizationsFa::menuNewGroupTitle() const {
    return QStringLiteral("نام مجموعه");
}
QString AppLocalizationsFa::menuNewGroupMessage() const {
    return QStringLiteral("پرسش مربوط به این مورد");
}
QString AppLocalizationsFa::menuNewButtonTitle() const {
    return QStringLiteral("گزینه جدید");
}
QString AppLocalizationsFa::menuAddGroupShort() const {
    return QStringLiteral("مجموعه جدید");
}
// The changes are still on screen and can be saved again. A reload at this point would throw away
// the draft the message speaks about.
QString AppLocalizationsFa::menuStoreFailed() const {
    return QStringLiteral("منو ذخیره نشد؛ تغییرات شما هنوز اینجاست. دوباره امتحان کنید.");
}
QString AppLocalizationsFa::menuLoadFailed() const {
    return QStringLiteral("منو خوانده نشد. تا خوانده نشود چیزی تغییر نمی کند.");
}
// %1 is the title of the button with the bad link, which is what lets the user find it in a menu
// of many buttons. The whole menu was not saved, not just that button.
QString AppLocalizationsFa::menuLinkInvalid() const {
    return QStringLiteral("لینک دکمه «%1» معتبر نیست؛ منو ذخیره نشد. یک لینک http یا https وارد کنید.");
}
// Asks whether to leave without saving. unsavedStay and unsavedLeave answer it in plain words,
// where a simple yes or no could be misread.
QString AppLocalizationsFa::menuDiscardAsk() const {
    return QStringLiteral("تغییرات منو ذخیره نشده اند. بدون ذخیره خارج می شوید؟");
}

QString AppLocalizationsFa::dfTitle() const {
    return QStringLiteral("جریان گفتگو");
}
QString AppLocalizationsFa::dfRoot() const {
    return QStringLiteral("بخش اصلی");
}
QString AppLocalizationsFa::dfMore() const {
    return QStringLiteral("بیشتر");
}
QString AppLocalizationsFa::dfEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::dfDelete() const {
    return QStringLiteral("حذف");
}
// Besides telling the user that nothing has been entered, it says that visitors do not see these
// questions and answers directly. That is worth keeping in a shorter version, since the help
// centre works the other way.
QString AppLocalizationsFa::dfEmpty() const {
    return QStringLiteral(
        "متن پرسش و پاسخ ربات ثبت نشده است. در این بخش می توانید با اضافه کردن پرسش و پاسخ، ربات خود را "
        "قدرتمندتر کنید. (این موارد به طور مستقیم توسط کاربران قابل مشاهده نیستند)");
}
QString AppLocalizationsFa::dfAddNew() const {
    return QStringLiteral("+ ایجاد پرسش و پاسخ جدید در همینجا");
}
QString AppLocalizationsFa::dfQuestionTitle() const {
    return QStringLiteral("عنوان پرسش");
}
QString AppLocalizationsFa::dfAnswerHint() const {
    return QStringLiteral("متن پاسخ را وارد کنید");
}
QString AppLocalizationsFa::dfOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::dfCancel() const {
    return QStringLiteral("انصراف");
}
// Here too the list shown must be the server's after a failure, as in hooksStoreFailed.
// dfLoadFailed adds that nothing changes while the answers are unread.
QString AppLocalizationsFa::dfStoreFailed() const {
    return QStringLiteral("پاسخ های ربات ذخیره نشد؛ لیست همان است که سرور نگه داشته. دوباره امتحان کنید.");
}
QString AppLocalizationsFa::dfLoadFailed() const {
    return QStringLiteral("پاسخ های ربات خوانده نشد. تا خوانده نشوند چیزی تغییر نمی کند.");
}
QString AppLocalizationsFa::hcTitle() const {
    return QStringLiteral("مرکز راهنما");
}
// Shown while an article is being picked to attach, not while the help centre is being edited. In
// that mode choosing an entry should attach it.
QString AppLocalizationsFa::hcAttachBanner() const {
    return QStringLiteral("لطفا برای پیوست مقاله، یک مورد را انتخاب کنید");
}
QString AppLocalizationsFa::hcEmpty() const {
    return QStringLiteral("لیست خالی است! برای افزودن بر روی دکمه پایین صفحه کلیک کنید");
}
QString AppLocalizationsFa::hcAddCategory() const {
    return QStringLiteral("+ دسته بندی جدید");
}
QString AppLocalizationsFa::hcQuestions() const {
    return QStringLiteral("سوالات مربوط به دسته بندی");
}
QString AppLocalizationsFa::hcEditCategory() const {
    return QStringLiteral("ویرایش عنوان و توضیحات");
}
QString AppLocalizationsFa::hcDelete() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::hcAlert() const {
    return QStringLiteral("هشدار!");
}
QString AppLocalizationsFa::hcDeleteAsk() const {
    return QStringLiteral("میخواهید این مورد را حذف کنید؟");
}
QString AppLocalizationsFa::hcNo() const {
    return QStringLiteral("خیر");
}
QString AppLocalizationsFa::hcYesDelete() const {
    return QStringLiteral("بله، حذف شود");
}
QString AppLocalizationsFa::hcCatTitle() const {
    return QStringLiteral("عنوان");
}
QString AppLocalizationsFa::hcCatTitleHint() const {
    return QStringLiteral("مثال : دسته بندی حسابداری");
}
QString AppLocalizationsFa::hcCatDescription() const {
    return QStringLiteral("متن توضیح");
}
QString AppLocalizationsFa::hcCatDescriptionHint() const {
    return QStringLiteral("تمام سوالات درمورد حسابداری در این دسته بندی است");
}
QString AppLocalizationsFa::hcOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::hcClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::hcMore() const {
    return QStringLiteral("بیشتر");
}
QString AppLocalizationsFa::hcAddArticle() const {
    return QStringLiteral("+ افزودن مقاله جدید");
}
// Says that the server's version has been read again. It should appear after that reading has
// worked; if that fails as well, hcLoadFailed is the fitting text.
QString AppLocalizationsFa::hcStoreFailed() const {
    return QStringLiteral("مرکز راهنما ذخیره نشد؛ آنچه سرور نگه داشته دوباره خوانده شد.");
}
QString AppLocalizationsFa::hcLoadFailed() const {
    return QStringLiteral("مرکز راهنما خوانده نشد. تا خوانده نشود چیزی تغییر نمی کند.");
}
// Covers a partial success: the help centre was saved but the widget's featured articles were not.
// Reporting it with hcStoreFailed would make the user repeat work that is already stored.
QString AppLocalizationsFa::hcFeaturedNotStored() const {
    return QStringLiteral(
        "مرکز راهنما ذخیره شد، اما مقاله های منتخب ابزارک ذخیره نشد؛ آنچه سرور نگه داشته نمایش داده می شود.");
}
QString AppLocalizationsFa::artMakerTitle() const {
    return QStringLiteral("افزودن مقاله جدید");
}
QString AppLocalizationsFa::artEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::artDelete() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::artSubmit() const {
    return QStringLiteral("ثبت مقاله");
}
QString AppLocalizationsFa::artDeleteArticle() const {
    return QStringLiteral("حذف مقاله");
}
QString AppLocalizationsFa::artError() const {
    return QStringLiteral("خطا");
}
QString AppLocalizationsFa::artEnterTitle() const {
    return QStringLiteral("عنوان را وارد کنید");
}
QString AppLocalizationsFa::artEnterParagraph() const {
    return QStringLiteral("پاراگراف را وارد نمایید");
}
QString AppLocalizationsFa::artOk() const {
    return QStringLiteral("تائید");
}
// TITLE is a token to be replaced with the kind of link wanted. With the word from artImage it
// becomes "please enter the direct link of the image", and artVideo fits the same place.
// QString::arg does not recognise it.
QString AppLocalizationsFa::artLinkTemplate() const {
    return QStringLiteral("لطفا لینک مستقیم TITLE را وارد کنید");
}
QString AppLocalizationsFa::artImage() const {
    return QStringLiteral("تصویر");
}
QString AppLocalizationsFa::artVideo() const {
    return QStringLiteral("ویدیو");
}
QString AppLocalizationsFa::artAparatHint() const {
    return QStringLiteral("کد ifram ویدیو آپارات");
}
QString AppLocalizationsFa::artLinkRefused() const {
    return QStringLiteral("فقط لینک های http و https پذیرفته می شوند.");
}
// Stricter than artLinkRefused: frame code has to use an https address, and http is not accepted.
// Keep the two rules apart when editing.
QString AppLocalizationsFa::artFrameRefused() const {
    return QStringLiteral("فقط کد iframe با نشانی https پذیرفته می شود.");
}
QString AppLocalizationsFa::artAddElement() const {
    return QStringLiteral("افزودن بخش");
}
QString AppLocalizationsFa::artBack() const {
    return QStringLiteral("بازگشت");
}
QString AppLocalizationsFa::elTitle() const {
    return QStringLiteral("عنوان");
}
QString AppLocalizationsFa::elParagraph() const {
    return QStringLiteral("پاراگراف");
}
QString AppLocalizationsFa::elPicture() const {
    return QStringLiteral("تصویر");
}
QString AppLocalizationsFa::elVideo() const {
    return QStringLiteral("ویدیو");
}
QString AppLocalizationsFa::elAparat() const {
    return QStringLiteral("ویدیو آپارت");
}

QString AppLocalizationsFa::botCfgTitle() const {
    return QStringLiteral("تنظیمات و پیکربندی ربات");
}
QString AppLocalizationsFa::botCfgStatus() const {
    return QStringLiteral("وضعیت");
}
QString AppLocalizationsFa::botCfgOffline() const {
    return QStringLiteral("فقط زمانیکه آفلاین هستیم پاسخ بده");
}
// The 24 is written in Persian digits here but in Latin digits in chatCancelBot. A search for one
// form does not find the other.
QString AppLocalizationsFa::botCfgMaxAnswers() const {
    return QStringLiteral("حداکثر تعداد پاسخ به کاربر در ۲۴ ساعت");
}
QString AppLocalizationsFa::botCfgCreativity() const {
    return QStringLiteral("خلاقیت در پاسخگویی");
}
QString AppLocalizationsFa::botCfgPrompt() const {
    return QStringLiteral("پرامپت اولیه");
}
QString AppLocalizationsFa::botCfgOk() const {
    return QStringLiteral("تائید");
}
// Says the changes are still there, so the form keeps its values after a failed save.
// botCfgLoadFailed is the counterpart for settings that never arrived.
QString AppLocalizationsFa::botCfgStoreFailed() const {
    return QStringLiteral("تنظیمات ربات ذخیره نشد؛ تغییرات شما هنوز اینجاست. دوباره تلاش کنید.");
}
QString AppLocalizationsFa::aiChargeTitle() const {
    return QStringLiteral("شارژ پنل هوش مصنوعی");
}
QString AppLocalizationsFa::aiRemaining() const {
    return QStringLiteral("اعتبار باقیمانده");
}
QString AppLocalizationsFa::aiIncrease() const {
    return QStringLiteral("افزایش اعتبار");
}
QString AppLocalizationsFa::aiDollar() const {
    return QStringLiteral("دلار");
}
// The estimate of about 200 questions and answers is fixed text, so it goes with one amount of
// credit. If the amount or the price changes, the number has to be worked out and edited by hand.
QString AppLocalizationsFa::aiEstimate() const {
    return QStringLiteral("تقریبا 200 پرسش و پاسخ با انقضای نامحدود");
}
QString AppLocalizationsFa::aiMakeInvoice() const {
    return QStringLiteral("ساخت صورتحساب");
}
// Links two facts: the dollar price could not be read, and so no invoice can be made for now. The
// action behind aiMakeInvoice should be unavailable while this is shown.
QString AppLocalizationsFa::aiPriceUnknown() const {
    return QStringLiteral("قیمت دلار خوانده نشد؛ فعلا نمی توان صورتحساب ساخت.");
}
QString AppLocalizationsFa::aiLoadFailed() const {
    return QStringLiteral("اعتبار و صورتحساب های هوش مصنوعی خوانده نشد.");
}
QString AppLocalizationsFa::aiAddFailed() const {
    return QStringLiteral("صورتحساب ساخته نشد. دوباره تلاش کنید.");
}
QString AppLocalizationsFa::invNone() const {
    return QStringLiteral("شما تا به حال خریدی نداشته اید");
}
// Together with invPurchased this gives the two states of an invoice, waiting and paid. invPay
// makes sense for the first one.
QString AppLocalizationsFa::invWaiting() const {
    return QStringLiteral("در انتظار");
}
QString AppLocalizationsFa::invPurchased() const {
    return QStringLiteral("پرداخت شده");
}
QString AppLocalizationsFa::invMore() const {
    return QStringLiteral("بیشتر");
}
QString AppLocalizationsFa::invPayable() const {
    return QStringLiteral("مبلغ قابل پرداخت");
}
QString AppLocalizationsFa::invPay() const {
    return QStringLiteral("پرداخت");
}
QString AppLocalizationsFa::invClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::groupTitle() const {
    return QStringLiteral("ارسال پیام گروهی");
}
QString AppLocalizationsFa::groupMessage() const {
    return QStringLiteral("متن پیام");
}
QString AppLocalizationsFa::groupFilters() const {
    return QStringLiteral("فیلتر ها");
}
QString AppLocalizationsFa::groupByVisits() const {
    return QStringLiteral("فیلتر بر اساس تعداد بازدید");
}
// Means strictly more than the number entered. With 5, a visitor with 5 visits is left out and one
// with 6 is included. groupReachVisits repeats this wording in the confirmation, so the filter has
// to compare in the same way.
QString AppLocalizationsFa::groupVisitsMore() const {
    return QStringLiteral("تعداد بازدید بیشتر از");
}
// Either a phone number or a mail address is enough. Testing for both would reach fewer people
// than the text says.
QString AppLocalizationsFa::groupHasContact() const {
    return QStringLiteral("کاربر باید شماره تلفن یا ایمیل ثبت شده در پشتیبانی داشته باشد");
}
QString AppLocalizationsFa::groupHasConv() const {
    return QStringLiteral("کاربر باید سابقه گفتگو با یکی از پشتیبان ها را داشته باشد");
}
QString AppLocalizationsFa::groupSend() const {
    return QStringLiteral("ارسال به همه");
}
QString AppLocalizationsFa::groupSuccess() const {
    return QStringLiteral("موفقیت آمیز");
}
QString AppLocalizationsFa::groupSent() const {
    return QStringLiteral("پیام ارسال شد");
}
QString AppLocalizationsFa::groupError() const {
    return QStringLiteral("خطا");
}
QString AppLocalizationsFa::groupOk() const {
    return QStringLiteral("تائید");
}

QString AppLocalizationsFa::botCfgLoadFailed() const {
    return QStringLiteral("تنظیمات ربات خوانده نشد.");
}

QString AppLocalizationsFa::statsOpTitle() const {
    return QStringLiteral("آمار اپراتور");
}
QString AppLocalizationsFa::statsWidgetTitle() const {
    return QStringLiteral("آمار ویجت");
}
QString AppLocalizationsFa::statsFrom() const {
    return QStringLiteral("از");
}
QString AppLocalizationsFa::statsTo() const {
    return QStringLiteral("تا");
}
QString AppLocalizationsFa::statsRange() const {
    return QStringLiteral("بازه زمانی");
}
// Warns that processing may take minutes and asks the user to stay. statsFailed has to replace it
// if the request fails.
QString AppLocalizationsFa::statsBusy() const {
    return QStringLiteral("درحال پردازش اطلاعات هستیم، به دلیل رمزنگاری پیچیده اطلاعات این فرآیند ممکن است "
                          "دقایقی طول بکشد لطفا صفحه را ترک نکنید");
}
QString AppLocalizationsFa::statsView() const {
    return QStringLiteral("مشاهده آمار");
}
QString AppLocalizationsFa::statsFailed() const {
    return QStringLiteral("آمار این بازه دریافت نشد.");
}
QString AppLocalizationsFa::statsPickerTitle() const {
    return QStringLiteral("انتخاب بازه");
}
// The range is picked in two steps, first day and then last day, and statsPickLast takes over
// after the first choice. The prompt has to change between them, as the same calendar serves both.
QString AppLocalizationsFa::statsPickFirst() const {
    return QStringLiteral("روز اول بازه را انتخاب کنید");
}
QString AppLocalizationsFa::statsPickLast() const {
    return QStringLiteral("روز آخر بازه را انتخاب کنید");
}
QString AppLocalizationsFa::statsPickerOk() const {
    return QStringLiteral("تایید");
}
QString AppLocalizationsFa::statsPickerCancel() const {
    return QStringLiteral("انصراف");
}
QString AppLocalizationsFa::statsPreviousMonth() const {
    return QStringLiteral("ماه قبل");
}
QString AppLocalizationsFa::statsNextMonth() const {
    return QStringLiteral("ماه بعد");
}
// Seven initials in one string, Saturday first, separated by ASCII commas without spaces.
// Splitting at the comma gives index 0 for Saturday, 2 for Monday and 6 for Friday. The Persian
// comma would not be found by such a split, and a space would become part of an initial.
QString AppLocalizationsFa::statsWeekdayInitials() const {
    return QStringLiteral("ش,ی,د,س,چ,پ,ج");
}
// The twelve months of the Solar Hijri calendar in order, in the same comma-separated form. A
// month number m is found at index m - 1, so month 7 is at index 6, Mehr. Gregorian month numbers
// can't be used here without converting the date first.
QString AppLocalizationsFa::statsMonthNames() const {
    return QStringLiteral("فروردین,اردیبهشت,خرداد,تیر,مرداد,شهریور,مهر,آبان,آذر,دی,بهمن,اسفند");
}
QString AppLocalizationsFa::statsParticipation() const {
    return QStringLiteral("درصد مشارکت در پاسخگویی");
}
QString AppLocalizationsFa::statsTotalActivity() const {
    return QStringLiteral("کل زمان فعالیت");
}
QString AppLocalizationsFa::statsAveragePerDay() const {
    return QStringLiteral("میانگین زمان در روز");
}
QString AppLocalizationsFa::statsSatisfaction() const {
    return QStringLiteral("امتیاز نظر سنجی کاربران");
}
QString AppLocalizationsFa::statsAccepted() const {
    return QStringLiteral("مکالمات قبول شده");
}
QString AppLocalizationsFa::statsResponseTime() const {
    return QStringLiteral("میانگین زمان پاسخ");
}
QString AppLocalizationsFa::statsCloseTime() const {
    return QStringLiteral("میانگین زمان بستن گفتگو");
}
QString AppLocalizationsFa::statsSent() const {
    return QStringLiteral("تعداد پیام ارسالی");
}
QString AppLocalizationsFa::statsReceived() const {
    return QStringLiteral("تعداد پیام دریافتی");
}
// The total that goes with statsSent and statsReceived, so it should equal their sum: 40 sent and
// 25 received make 65.
QString AppLocalizationsFa::statsAll() const {
    return QStringLiteral("کل پیام ها");
}
QString AppLocalizationsFa::statsNewPerDay() const {
    return QStringLiteral("میانگین کاربر جدید در روز");
}
// New users are split into those with a conversation and those without one, and statsTotalNew
// labels the whole. Someone counted in one group should not appear in the other.
QString AppLocalizationsFa::statsWithConversation() const {
    return QStringLiteral("کاربران دارای مکالمه");
}
QString AppLocalizationsFa::statsWithoutConversation() const {
    return QStringLiteral("کاربر بدون مکالمه");
}
QString AppLocalizationsFa::statsTotalNew() const {
    return QStringLiteral("کل کاربران جدید");
}

QString AppLocalizationsFa::walTitle() const {
    return QStringLiteral("خرید و صورتحساب");
}
QString AppLocalizationsFa::walRemaining() const {
    return QStringLiteral("اعتبار باقیمانده");
}
QString AppLocalizationsFa::walConversations() const {
    return QStringLiteral("تعداد مکالمات");
}
QString AppLocalizationsFa::walArchive() const {
    return QStringLiteral("مدت زمان آرشیو مکالمات");
}
QString AppLocalizationsFa::walUpload() const {
    return QStringLiteral("حداکثر میزان آپلود در هر فایل");
}
QString AppLocalizationsFa::walOperators() const {
    return QStringLiteral("تعداد اپراتور مجاز");
}
// Persian keeps a noun singular after a number, so this text and walCountValueOne are identical: 1
// and 20 take the same form. Both methods exist because the choice by count is made outside, and
// other languages may need two forms.
QString AppLocalizationsFa::walCountValue() const {
    return QStringLiteral("%1 عدد");
}
QString AppLocalizationsFa::walMonthsValue() const {
    return QStringLiteral("%1 ماه");
}
// Built in two parts so that "%1 MB" goes through isolateLtr before it is joined to the Persian
// word for "up to". In a right-to-left line the bidirectional rules would otherwise show MB on the
// left of the number. The marker is inside the wrapped part, so a 20 filled in later lands there
// too and reads "20 MB".
QString AppLocalizationsFa::walUploadValue() const {
    // Runs on each call and allocates a new string. Fill in %1 on the result, not before, since
    // the wrapped text is fixed here.
    return QStringLiteral("تا ") + isolateLtr(QStringLiteral("%1 MB"));
}
QString AppLocalizationsFa::walUnlimited() const {
    return QStringLiteral("نامحدود");
}
QString AppLocalizationsFa::walCountValueOne() const {
    return QStringLiteral("%1 عدد");
}
QString AppLocalizationsFa::walMonthsValueOne() const {
    return QStringLiteral("%1 ماه");
}
// Still holds a marker although it is the wording for a single byte. The caller has to pass the
// number, or %1 will be seen on screen.
QString AppLocalizationsFa::fileSizeOneByte() const {
    return QStringLiteral("%1 بایت");
}
QString AppLocalizationsFa::walUpgrade() const {
    return QStringLiteral("ارتقاء");
}
QString AppLocalizationsFa::walLoadFailed() const {
    return QStringLiteral("اطلاعات خرید و صورتحساب دریافت نشد.");
}
QString AppLocalizationsFa::walNoPlan() const {
    return QStringLiteral("هنوز طرحی برای این حساب ساخته نشده است.");
}
QString AppLocalizationsFa::walAddFailed() const {
    return QStringLiteral("صورتحساب ساخته نشد.");
}
// A unit without a marker, like planArchive and planUpload, so the number has to be placed before
// it. walCountValue and walMonthsValue carry their number inside.
QString AppLocalizationsFa::planConversations() const {
    return QStringLiteral("مکالمه");
}
QString AppLocalizationsFa::planArchive() const {
    return QStringLiteral("ماه آرشیو");
}
QString AppLocalizationsFa::planUpload() const {
    return QStringLiteral("مگ آپلود");
}
QString AppLocalizationsFa::planNoBrand() const {
    return QStringLiteral("حذف متن قدرت یافته از نوارو");
}
// The second percent sign is the one the user sees. QString::arg replaces %1 and leaves the other
// alone because no digit follows it, so 20 gives "20% discount" in Persian. Do not double it as in
// printf, or two signs would appear.
QString AppLocalizationsFa::planDiscount() const {
    return QStringLiteral("%1% تخفیف");
}
QString AppLocalizationsFa::appsTitle() const {
    return QStringLiteral("تنظیمات اپ");
}
QString AppLocalizationsFa::appsSounds() const {
    return QStringLiteral("افکت های صوتی");
}
QString AppLocalizationsFa::appsNewMessage() const {
    return QStringLiteral("صدای پیام جدید");
}
QString AppLocalizationsFa::appsNewVisitor() const {
    return QStringLiteral("صدای بازدید کننده جدید");
}
QString AppLocalizationsFa::appsInConversation() const {
    return QStringLiteral("صدای دریافت پیام در حین مکالمه");
}
QString AppLocalizationsFa::appsEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::appsNotifications() const {
    return QStringLiteral("اعلانات");
}
QString AppLocalizationsFa::appsWaitingNotif() const {
    return QStringLiteral("دریافت اعلان از لیست در انتظار");
}
QString AppLocalizationsFa::appsMyNotif() const {
    return QStringLiteral("دریافت اعلان برای گفتگو های من");
}
QString AppLocalizationsFa::appsOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::appsElse() const {
    return QStringLiteral("دنبال چیز دیگری می گردید؟");
}
// Takes the widget's name at the end. Without a name it would read like wiSettingsTitle, and with
// several widgets the links could not be told apart.
QString AppLocalizationsFa::appsWidgetLink() const {
    return QStringLiteral("تنظیمات ویجت %1");
}
QString AppLocalizationsFa::appsSilent() const {
    return QStringLiteral("بی صدا");
}
// Sounds are offered by number, with appsSilent as the choice for none. Use numbers that start at
// 1 if the list is to look natural; silence should not get a number.
QString AppLocalizationsFa::appsSoundNumber() const {
    return QStringLiteral("صدای شماره %1");
}
QString AppLocalizationsFa::appsSaveFailed() const {
    return QStringLiteral("تنظیمات ذخیره نشد.");
}
QString AppLocalizationsFa::opiTitle() const {
    return QStringLiteral("جزئیات اپراتور");
}
QString AppLocalizationsFa::opiName() const {
    return QStringLiteral("نام اپراتور");
}
QString AppLocalizationsFa::opiPost() const {
    return QStringLiteral("موقعیت شغلی");
}
QString AppLocalizationsFa::opiOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::opiChangePicture() const {
    return QStringLiteral("تغییر تصویر");
}
QString AppLocalizationsFa::opiRemovePicture() const {
    return QStringLiteral("حذف تصویر");
}
QString AppLocalizationsFa::opiChoosePicture() const {
    return QStringLiteral("انتخاب تصویر");
}
// A Qt file dialog filter: a name, then patterns in ASCII brackets, separated by spaces. The name
// may be translated but brackets and patterns must stay as they are, or the dialog filters
// wrongly. Listing a format does not make it readable; that depends on the image plugins, and
// opiPictureUnreadable covers the failure.
QString AppLocalizationsFa::opiImageFilter() const {
    return QStringLiteral("تصاویر (*.png *.jpg *.jpeg *.webp *.bmp *.gif)");
}
QString AppLocalizationsFa::opiLoadFailed() const {
    return QStringLiteral("اطلاعات اپراتور دریافت نشد.");
}
QString AppLocalizationsFa::opiPictureFailed() const {
    return QStringLiteral("تصویر ذخیره نشد.");
}
QString AppLocalizationsFa::opiPictureUnreadable() const {
    return QStringLiteral("این فایل تصویری نیست که بتوان آن را خواند.");
}
QString AppLocalizationsFa::opiSaveFailed() const {
    return QStringLiteral("تغییرات ذخیره نشد.");
}
QString AppLocalizationsFa::storeHeldNotKeptTitle() const {
    return QStringLiteral("تغییرات نگه داشته نشد");
}
// The worst storage case: neither the local data nor the file that holds unsaved changes for the
// next run could be written. It says plainly that unsent messages and other changes on this
// computer are lost, so it must not be shown while one of the two copies still exists.
QString AppLocalizationsFa::storeHeldNotKeptMessage() const {
    return QStringLiteral("نه داده‌های محلی نوشته شد و نه فایلی که تغییرات ذخیره‌نشده را برای اجرای بعدی نگه می‌دارد. پیام‌هایی که نوشته شده و هنوز فرستاده نشده‌اند و دیگر تغییرات این رایانه از دست رفتند.");
}
// About the changes kept at the last exit, not the main local data, for which storeDamagedMessage
// exists. They were not added, and the file stays at the path given by %1, again on its own line.
QString AppLocalizationsFa::storeJournalDamagedMessage() const {
    return QStringLiteral("تغییراتی که هنگام بستن قبلی نوارو نگه داشته شد (مانند پیام‌هایی که هنوز فرستاده نشده بودند) خوانده نشد و افزوده نشد. فایل در این مسیر نگه داشته شده است:\n%1");
}
QString AppLocalizationsFa::unconfiguredTitle() const {
    return QStringLiteral("نوارو هنوز تنظیم نشده است");
}
// Three markers: %1 is the name of the setting, %2 the text its line must begin with, and %3 the
// path of the file. Pass all three in one arg call. In a chain of calls a value that itself
// contains something like %2 would be replaced by the next one.
QString AppLocalizationsFa::unconfiguredSetting() const {
    return QStringLiteral("تنظیم «%1» وارد نشده یا درست نیست. آن را در این فایل بنویسید، در یک خط با «%2» و سپس مقداری که سرویس نوارو به شما داده است:\n%3");
}
// For a file that can't be read at all, where naming a single setting would be no help. It offers
// two ways out, repairing or removing the file at %1.
QString AppLocalizationsFa::unconfiguredFile() const {
    return QStringLiteral("فایل تنظیمات خوانده نمی‌شود. آن را درست کنید یا بردارید:\n%1");
}
// Leads to a sample that contains every setting. It adds to the two messages before it and doesn't
// say what is wrong by itself.
QString AppLocalizationsFa::unconfiguredExample() const {
    return QStringLiteral("نمونه‌ای با همه تنظیم‌ها:\n%1");
}

// Gives the state alone, "you: online", where convAvailableOn also adds the word for changing it.
// Use that one when a click should change the state.
QString AppLocalizationsFa::homeAvailableOn() const {
    return QStringLiteral("شما: آنلاین");
}
QString AppLocalizationsFa::homeAvailableOff() const {
    return QStringLiteral("شما: آفلاین");
}
QString AppLocalizationsFa::infoColleague() const {
    return QStringLiteral("همکار");
}
QString AppLocalizationsFa::chatCopySelection() const {
    return QStringLiteral("کپی بخش انتخاب‌شده");
}

QString AppLocalizationsFa::timeJustNow() const {
    return QStringLiteral("همین الان");
}
// One day back has its own word, so timeDaysAgo is meant for 2 or more. Passing 1 there would give
// "1 day ago", which is understandable but less natural.
QString AppLocalizationsFa::timeYesterday() const {
    return QStringLiteral("دیروز");
}
QString AppLocalizationsFa::timeDaysAgo() const {
    return QStringLiteral("%1 روز پیش");
}
// The 1 is part of the text and there is no marker, as in timeYearAgo, timeHourAgo and
// timeMinuteAgo. Calling arg on one of these changes nothing and logs a warning; choose the plural
// method when there is a number to fill in.
QString AppLocalizationsFa::timeMonthAgo() const {
    return QStringLiteral("1 ماه پیش");
}
QString AppLocalizationsFa::timeMonthsAgo() const {
    return QStringLiteral("%1 ماه پیش");
}
QString AppLocalizationsFa::timeYearAgo() const {
    return QStringLiteral("1 سال پیش");
}
QString AppLocalizationsFa::timeYearsAgo() const {
    return QStringLiteral("%1 سال پیش");
}
// The unit is cut to its first letter and set directly after the number: 3 gives "3" and the
// letter for hour, then "ago". timeMinutesShort does the same for minutes. A letter right behind
// %1 is harmless, but a digit there would be read as part of the marker number.
QString AppLocalizationsFa::timeHoursShort() const {
    return QStringLiteral("%1س پیش");
}
QString AppLocalizationsFa::timeMinutesShort() const {
    return QStringLiteral("%1د پیش");
}
QString AppLocalizationsFa::timeHourAgo() const {
    return QStringLiteral("1 ساعت پیش");
}
QString AppLocalizationsFa::timeHoursAgo() const {
    return QStringLiteral("%1 ساعت پیش");
}
QString AppLocalizationsFa::timeMinuteAgo() const {
    return QStringLiteral("1 دقیقه پیش");
}
QString AppLocalizationsFa::timeMinutesAgo() const {
    return QStringLiteral("%1 دقیقه پیش");
}
QString AppLocalizationsFa::priceTomans() const {
    return QStringLiteral("%1 تومان");
}
// The number counts thousands, not tomans: 45 stands for 45,000. Passing the full price would show
// it a thousand times too high.
QString AppLocalizationsFa::priceThousandTomans() const {
    return QStringLiteral("%1 هزار تومان");
}
// Fits prices that are whole millions, so 2,000,000 is passed as 2. With a remainder
// priceMillionThousandTomans is needed, or part of the price is lost.
QString AppLocalizationsFa::priceMillionTomans() const {
    return QStringLiteral("%1 میلیون تومان");
}
// %1 takes the millions and %2 the remaining thousands. For 1,250,000 that is 1 and 250, from
// 1,250,000 / 1,000,000 and the remaining 250,000 / 1,000. With no thousands left the text would
// say "and 0 thousand", so priceMillionTomans should be used there.
QString AppLocalizationsFa::priceMillionThousandTomans() const {
    return QStringLiteral("%1 میلیون و %2 هزار تومان");
}

QString AppLocalizationsFa::askNo() const {
    return QStringLiteral("خیر");
}
// The count is in the question so that the user sees how much will be closed, for example 12. It
// speaks of this list, so it must be the number in the list shown and not of all conversations.
QString AppLocalizationsFa::convCloseAllAsk() const {
    return QStringLiteral("همه %1 مکالمه این فهرست بسته شوند؟");
}
QString AppLocalizationsFa::convCloseAllYes() const {
    return QStringLiteral("بله، همه بسته شوند");
}
// %1 is the person and %2 the number of teams. Names are free text: fill both markers in one arg
// call, because in a chain a name containing %2 would take the place of the number.
QString AppLocalizationsFa::chatCloseAllTeamsAsk() const {
    return QStringLiteral("مکالمه با %1 در همه %2 تیم بسته شود؟");
}
QString AppLocalizationsFa::chatCloseAllTeamsYes() const {
    return QStringLiteral("بله، در همه تیم ها");
}
// Explains the result before asking for consent: the conversation ends and goes to the blacklist.
// The list is called by the name convSegmentBlocked returns, so the two should stay the same.
QString AppLocalizationsFa::chatBlockAsk() const {
    return QStringLiteral("%1 بلاک شود؟ مکالمه پایان می یابد و به لیست سیاه می رود.");
}
QString AppLocalizationsFa::chatBlockYes() const {
    return QStringLiteral("بله، بلاک شود");
}
QString AppLocalizationsFa::groupSendAsk() const {
    return QStringLiteral("این پیام برای همه بازدیدکنندگان %1 فرستاده شود؟");
}
// Ends in "who:" and is incomplete without at least one of the three clauses that follow,
// groupReachVisits, groupReachContact and groupReachConversation. With no filter set, groupSendAsk
// is the right question, as it speaks of all visitors of %1.
QString AppLocalizationsFa::groupSendAskFiltered() const {
    return QStringLiteral("این پیام برای بازدیدکنندگانی از %1 فرستاده شود که:");
}
// The clauses have no capital start or full stop, and their verbs are plural to agree with
// "visitors" in the question. Edit all three together to keep them interchangeable as list items.
QString AppLocalizationsFa::groupReachVisits() const {
    return QStringLiteral("بیش از %1 بازدید داشته اند");
}
QString AppLocalizationsFa::groupReachContact() const {
    return QStringLiteral("شماره تلفن یا ایمیل ثبت کرده اند");
}
QString AppLocalizationsFa::groupReachConversation() const {
    return QStringLiteral("با یکی از پشتیبان ها گفتگو داشته اند");
}
QString AppLocalizationsFa::groupSendYes() const {
    return QStringLiteral("بله، ارسال شود");
}
QString AppLocalizationsFa::unsavedTitle() const {
    return QStringLiteral("تغییرات ذخیره نشده");
}
QString AppLocalizationsFa::unsavedStay() const {
    return QStringLiteral("ماندن");
}
QString AppLocalizationsFa::unsavedLeave() const {
    return QStringLiteral("خروج بدون ذخیره");
}
QString AppLocalizationsFa::wiInfoUnsavedAsk() const {
    return QStringLiteral("تغییرات ویجت ذخیره نشده اند. بدون ذخیره خارج می شوید؟");
}
// Persian comma and a space, for joining parts into one text that is read aloud. It is not the
// separator of statsWeekdayInitials or statsMonthNames, which use the ASCII comma, so it can't be
// used to split those.
QString AppLocalizationsFa::accessibleSeparator() const {
    return QStringLiteral("، ");
}
QString AppLocalizationsFa::convUnread() const {
    return QStringLiteral("خوانده‌نشده");
}
QString AppLocalizationsFa::convClearSearch() const {
    return QStringLiteral("پاک کردن جستجو");
}
QString AppLocalizationsFa::chatMessageField() const {
    return QStringLiteral("پیام");
}
// Names for senders who are not shown by their own name. chatOperatorSender is the general word
// for an operator and has no marker, so it can't tell two operators apart.
QString AppLocalizationsFa::chatBotSender() const {
    return QStringLiteral("ربات");
}
QString AppLocalizationsFa::chatOperatorSender() const {
    return QStringLiteral("اپراتور");
}
QString AppLocalizationsFa::chatEmojiRecent() const {
    return QStringLiteral("اخیر");
}
QString AppLocalizationsFa::chatEmojiSmileys() const {
    return QStringLiteral("شکلک‌ها و احساسات");
}
QString AppLocalizationsFa::chatEmojiNature() const {
    return QStringLiteral("حیوانات و طبیعت");
}
QString AppLocalizationsFa::chatEmojiFood() const {
    return QStringLiteral("غذا و نوشیدنی");
}
QString AppLocalizationsFa::chatEmojiActivities() const {
    return QStringLiteral("فعالیت‌ها");
}
QString AppLocalizationsFa::chatEmojiTravel() const {
    return QStringLiteral("سفر و مکان‌ها");
}
QString AppLocalizationsFa::chatEmojiObjects() const {
    return QStringLiteral("اشیا");
}
QString AppLocalizationsFa::chatEmojiSymbols() const {
    return QStringLiteral("نمادها");
}
QString AppLocalizationsFa::chatEmojiFlags() const {
    return QStringLiteral("پرچم‌ها");
}
QString AppLocalizationsFa::chatEmojiBackspace() const {
    return QStringLiteral("پاک کردن");
}
QString AppLocalizationsFa::ratingMessageField() const {
    return QStringLiteral("متن درخواست امتیاز");
}
QString AppLocalizationsFa::trayOpen() const {
    return QStringLiteral("باز کردن نوارو");
}
// Really ends the program. With the option labelled by appsCloseToTray switched on, closing the
// window leaves it running, so this entry is needed as a way out.
QString AppLocalizationsFa::trayQuit() const {
    return QStringLiteral("خروج");
}
QString AppLocalizationsFa::appsCloseToTray() const {
    return QStringLiteral("با بستن پنجره، در سینی سیستم کار کند");
}
QString AppLocalizationsFa::convFollowDesktop() const {
    return QStringLiteral("هم‌رنگ با میزکار");
}
QString AppLocalizationsFa::notificationReplyLabel() const {
    return QStringLiteral("پاسخ");
}
QString AppLocalizationsFa::convWaited() const {
    return QStringLiteral("%1 دقیقه در انتظار");
}
// A sentence without a subject: "has been waiting for an answer for %1 minutes". The visitor's
// name has to appear elsewhere, for example as the title, or the reader can't tell who is waiting.
QString AppLocalizationsFa::waitingReminderBody() const {
    return QStringLiteral("%1 دقیقه است که منتظر پاسخ است");
}
QString AppLocalizationsFa::appsWaitingReminder() const {
    return QStringLiteral("یادآوری بازدیدکننده‌هایی که منتظر مانده‌اند");
}
// This setting is in seconds, while convWaited and waitingReminderBody speak of minutes. An
// interval of 300 entered here means 5 there, so convert between the two.
QString AppLocalizationsFa::appsWaitingReminderSeconds() const {
    return QStringLiteral("یادآوری دوباره پس از (ثانیه)");
}
QString AppLocalizationsFa::appsWriting() const {
    return QStringLiteral("نوشتن");
}
QString AppLocalizationsFa::appsSpellCheck() const {
    return QStringLiteral("خط کشیدن زیر واژه‌های فارسی و انگلیسی نادرست");
}
QString AppLocalizationsFa::spellAddToDictionary() const {
    return QStringLiteral("افزودن به واژه‌نامه");
}
QString AppLocalizationsFa::spellNoSuggestions() const {
    return QStringLiteral("پیشنهادی نیست");
}
QString AppLocalizationsFa::spellAddFailed() const {
    return QStringLiteral("واژه در واژه‌نامهٔ شما نگه داشته نشد.");
}
QString AppLocalizationsFa::chatAttachPreview() const {
    return QStringLiteral("فایل آمادهٔ ارسال");
}
QString AppLocalizationsFa::chatAttachCancel() const {
    return QStringLiteral("انصراف");
}
QString AppLocalizationsFa::chatAttachUnreadable() const {
    return QStringLiteral("این فایل خوانده نشد و ارسال نمی‌شود.");
}
// Counts the files that are waiting besides the one being previewed. With three files chosen, the
// first preview shows 2, the next 1, and the last should not show this line at all.
QString AppLocalizationsFa::chatAttachQueued() const {
    return QStringLiteral("%1 فایل دیگر در نوبت");
}

// Here singular and plural do differ, because the Persian verb agrees with its subject. Use this
// for one colleague and chatColleaguesViewing for several names joined into %1; the typing texts
// work the same way.
QString AppLocalizationsFa::chatColleagueViewing() const {
    return QStringLiteral("%1 این گفتگو را می‌بیند");
}
QString AppLocalizationsFa::chatColleaguesViewing() const {
    return QStringLiteral("%1 این گفتگو را می‌بینند");
}
QString AppLocalizationsFa::chatColleagueTyping() const {
    return QStringLiteral("%1 در حال نوشتن است…");
}
QString AppLocalizationsFa::chatColleaguesTyping() const {
    return QStringLiteral("%1 در حال نوشتن هستند…");
}
// A warning for the moment before sending: someone else is also writing in this conversation, so
// look again first. It is of use only while the operator's own text is still unsent.
QString AppLocalizationsFa::chatColleagueTypedHere() const {
    return QStringLiteral("%1 هم در این گفتگو می‌نویسد؛ پیش از فرستادن دوباره نگاه کنید.");
}
// Stands in for a name that is not known. It fits as %1 in the singular texts, giving "a colleague
// is typing", and should stay a phrase that works at the start of a sentence.
QString AppLocalizationsFa::chatColleagueUnnamed() const {
    return QStringLiteral("یک همکار");
}
QString AppLocalizationsFa::statsTrendHint() const {
    return QStringLiteral("برای دیدن هر رقم روزبه‌روز، روی آن بزنید.");
}
QString AppLocalizationsFa::statsTrendChart() const {
    return QStringLiteral("نمودار روزبه‌روز");
}
QString AppLocalizationsFa::statsTrendTitle() const {
    return QStringLiteral("%1، روزبه‌روز");
}
// %1 appears twice, and one arg value replaces both. With a limit of 30 and a range of 45 days it
// reads: no more than 30 days, these are the last 30 days of the range, from %2 to %3. %2 must
// therefore be the first day drawn and not the start of the range the user chose.
QString AppLocalizationsFa::statsTrendCovers() const {
    return QStringLiteral("روند بیش از %1 روز را نشان نمی‌دهد: این %1 روز آخر بازه است، از %2 تا %3.");
}
// Progress as days read out of days wanted, for example 4 of 30. Both numbers are needed, in that
// order.
QString AppLocalizationsFa::statsTrendReading() const {
    return QStringLiteral("در حال دریافت روزها: %1 از %2");
}
// Lists the days that could not be fetched and says that their places are marked in the chart. The
// chart has to draw that mark; a gap or a zero would not match the text.
QString AppLocalizationsFa::statsTrendFailedDays() const {
    return QStringLiteral("روزهای دریافت‌نشده: %1. جای آن‌ها در نمودار نشان‌دار است.");
}
QString AppLocalizationsFa::statsTrendDayWaiting() const {
    return QStringLiteral("در حال دریافت");
}
QString AppLocalizationsFa::statsTrendDayFailed() const {
    return QStringLiteral("دریافت نشد");
}
// For a day that was read but has no number. Together with statsTrendDayWaiting and
// statsTrendDayFailed it keeps three kinds of missing value apart, so none of them is taken for a
// real zero.
QString AppLocalizationsFa::statsTrendNoFigure() const {
    return QStringLiteral("بدون رقم");
}
// The day goes first and its value second. The value can also be one of the three state texts
// above, which are short enough to follow a colon.
QString AppLocalizationsFa::statsTrendDayValue() const {
    return QStringLiteral("%1: %2");
}
QString AppLocalizationsFa::statsExport() const {
    return QStringLiteral("ذخیره به صورت CSV");
}
QString AppLocalizationsFa::statsExportTitle() const {
    return QStringLiteral("ذخیرهٔ آمار");
}
// Another Qt file dialog filter. The pattern in brackets has to remain *.csv in ASCII, while the
// words before it may change.
QString AppLocalizationsFa::statsExportFilter() const {
    return QStringLiteral("فایل CSV (*.csv)");
}
// A base name without an extension. The caller must add .csv if the suggested file is to match
// statsExportFilter.
QString AppLocalizationsFa::statsExportFileName() const {
    return QStringLiteral("آمار");
}
QString AppLocalizationsFa::statsExportSaved() const {
    return QStringLiteral("در %1 ذخیره شد.");
}
// The cause follows the colon, where statsExportSaved takes the location in the middle of its
// sentence. The two markers look alike but expect different things.
QString AppLocalizationsFa::statsExportFailed() const {
    return QStringLiteral("فایل نوشته نشد: %1");
}
// First cell of the exported heading row, with statsCsvValue as the second. Neither contains a
// comma, a quotation mark or a line break, so they can be written to CSV without quoting; keep it
// that way or quote them.
QString AppLocalizationsFa::statsCsvFigure() const {
    return QStringLiteral("شاخص");
}
QString AppLocalizationsFa::statsCsvValue() const {
    return QStringLiteral("مقدار");
}
QString AppLocalizationsFa::endConvSwitch() const {
    return QStringLiteral("ارسال پیام پایان مکالمه به بازدیدکننده");
}
// Sets out an order: the message is sent first and the conversation is closed after it. Code that
// closes a conversation has to follow that order for the hint to be true.
QString AppLocalizationsFa::endConvHint() const {
    return QStringLiteral("وقتی مکالمه‌ای را می‌بندید، این پیام پیش از بسته شدن برای بازدیدکننده فرستاده "
                          "می‌شود.");
}
QString AppLocalizationsFa::endConvTextField() const {
    return QStringLiteral("متن پیام پایان مکالمه");
}
// Default text read by the visitor, not by the operator, hence the thanks and the offer of further
// help. It has no marker or token and can be sent as it is.
QString AppLocalizationsFa::endConvDefaultText() const {
    return QStringLiteral("از گفتگو با شما سپاسگزاریم. اگر سوال دیگری داشتید، در خدمت شما هستیم.");
}
QString AppLocalizationsFa::endConvOk() const {
    return QStringLiteral("تائید");
}
QString AppLocalizationsFa::endConvLoadFailed() const {
    return QStringLiteral("تنظیمات پایان مکالمه دریافت نشد");
}
QString AppLocalizationsFa::endConvStoreFailed() const {
    return QStringLiteral("تنظیمات ذخیره نشد؛ دوباره تلاش کنید");
}
QString AppLocalizationsFa::endConvDiscardAsk() const {
    return QStringLiteral("تغییرات پیام پایان مکالمه ذخیره نشده اند. بدون ذخیره خارج می شوید؟");
}
// The conversation was closed but the final message is still in the queue and will go out later.
// It is a notice and not an error, and it holds only if the queue keeps the message after the
// closing.
QString AppLocalizationsFa::endConvMessageWaits() const {
    return QStringLiteral(
        "مکالمه بسته شد، اما پیام پایان مکالمه فرستاده نشد؛ در صف ارسال مانده و بعدا فرستاده می شود.");
}
QString AppLocalizationsFa::menuConditionEdit() const {
    return QStringLiteral("ویرایش");
}
QString AppLocalizationsFa::menuConditionRemove() const {
    return QStringLiteral("حذف");
}
QString AppLocalizationsFa::menuConditionRemoveTitle() const {
    return QStringLiteral("حذف شرط");
}
// %1 names the condition, and the question adds that the value entered for it goes too.
// menuConditionKeep offers the way back in words that can't be mistaken for agreement.
QString AppLocalizationsFa::menuConditionRemoveAsk() const {
    return QStringLiteral("شرط «%1» با مقداری که برایش نوشته‌اید حذف شود؟");
}
QString AppLocalizationsFa::menuConditionKeep() const {
    return QStringLiteral("نگه داشتن");
}
QString AppLocalizationsFa::menuConditionRemoveYes() const {
    return QStringLiteral("بله، حذف شود");
}
// Refuses any picture address that is not a web address, and says the link was not kept. The field
// should not go on holding it.
QString AppLocalizationsFa::artPictureRefused() const {
    return QStringLiteral("تصویر فقط از نشانی وب https یا http نمایش داده می شود؛ این لینک نگه داشته نشد.");
}
// Goes with artPictureRefused to cover three cases: an https link is kept as it is, an http link
// is kept in its https form with this notice, and anything else is refused. What gets stored must
// be the https form.
QString AppLocalizationsFa::artPictureUpgraded() const {
    return QStringLiteral("صفحه مقاله تصویر را فقط از نشانی امن نشان می دهد؛ این لینک با https نگه داشته می شود.");
}
// Says that a widget without a name is not saved, so an empty name has to stop the save before
// anything is sent.
QString AppLocalizationsFa::wiInfoNameNeeded() const {
    return QStringLiteral("نام ویجت را بنویسید؛ ویجت بدون نام ذخیره نمی شود.");
}
// States that nothing was sent. The membership check must therefore come before the request to add
// the operator, not after it.
QString AppLocalizationsFa::addOpAlreadyMember() const {
    return QStringLiteral("این اپراتور هم اکنون عضو این ویجت است؛ چیزی فرستاده نشد.");
}
QString AppLocalizationsFa::copiedNotice() const {
    return QStringLiteral("کپی شد");
}
QString AppLocalizationsFa::linkNotOpenedTitle() const {
    return QStringLiteral("نشانی باز نشد");
}
// The address stands between two line breaks, so it keeps a line of its own inside the
// right-to-left text and is easy to select. The text covers browser and mail links alike, and then
// suggests copying, which linkNotOpenedCopy offers.
QString AppLocalizationsFa::linkNotOpenedText() const {
    return QStringLiteral("هیچ مرورگر یا برنامه ایمیلی این نشانی را باز نکرد:\n%1\nمی توانید آن را کپی کنید "
                          "و خودتان باز کنید.");
}
QString AppLocalizationsFa::linkNotOpenedClose() const {
    return QStringLiteral("بستن");
}
QString AppLocalizationsFa::linkNotOpenedCopy() const {
    return QStringLiteral("کپی نشانی");
}

QString AppLocalizationsFa::historySearchTitle() const {
    return QStringLiteral("جستجو در همهٔ پیام‌ها");
}
QString AppLocalizationsFa::historySearchPlaceholder() const {
    return QStringLiteral("واژه‌هایی از هر پیامِ هر گفتگو");
}
// Prompt for a search field that is still empty. Showing historySearchNoResults there would claim
// that a search was made.
QString AppLocalizationsFa::historySearchEmpty() const {
    return QStringLiteral("چند واژه بنویسید تا در همهٔ پیام‌های نگه‌داشته جستجو شود.");
}
QString AppLocalizationsFa::historySearchNoResults() const {
    return QStringLiteral("هیچ پیامی این واژه‌ها را ندارد.");
}
// Says that message search can't work on this computer, so it offers no retry. historySearchFailed
// is for one search that went wrong and does ask for another attempt.
QString AppLocalizationsFa::historySearchUnavailable() const {
    return QStringLiteral("جستجوی پیام‌ها روی این رایانه ممکن نیست.");
}
QString AppLocalizationsFa::historySearchFailed() const {
    return QStringLiteral("جستجوی پیام‌ها انجام نشد. دوباره تلاش کنید.");
}
// The count alone, without a verb. It needs no special form for 1, as the noun stays singular
// after any number.
QString AppLocalizationsFa::historySearchCount() const {
    return QStringLiteral("%1 پیام");
}
QString AppLocalizationsFa::historySearchClose() const {
    return QStringLiteral("بستن");
}
// Future wording for damage that is noticed while the program runs: the data will be set aside and
// rebuilt at the next start, and then loaded from the server again. There is no path marker,
// because nothing has been moved yet. storeDamagedMessage reports the same steps once they are
// done.
QString AppLocalizationsFa::storeDamagedLaterMessage() const {
    return QStringLiteral("بخشی از داده‌های محلی نوارو خوانده نمی‌شود. در شروع بعدی نوارو کنار گذاشته می‌شود و از نو ساخته می‌شود؛ آنگاه گفتگوها و پیام‌ها دوباره از سرور دریافت می‌شوند.");
}

} // namespace nuvaro
