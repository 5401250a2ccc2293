/*
 * Lists the gallery scenes for signing in, the shared widgets and the common dialogs. allScenes()
 * returns a table of name, picture size and builder; a builder creates its widget only when it is
 * called, with the context that supplies texts and language. Short builders are lambdas in the
 * table, while the two pages that need a layout are functions above it. The dialog entries also
 * set the trailing flag to true, which the page entries leave at its default.
 */
#include "gallery.h"

#include "core/l10n/app_localizations.h"
#include "ui/login/login.h"
#include "ui/root/damaged_store_dialog.h"
#include "ui/utils/need_refresh.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/category_button.h"
#include "ui/utils/clock_range_dialog.h"
#include "ui/utils/copyable_selectable_text.h"
#include "ui/utils/light_input.h"
#include "ui/utils/light_input2.h"
#include "ui/utils/switch_category_button.h"
#include "ui/utils/ui_context.h"

#include <QLabel>
#include <QTextCursor>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

bool persian(const UiContext &context) {
    return context.texts().isRightToLeft();
}

// Chooses by the context's text direction, so the caller needs no language flag. Both strings are
// decoded as UTF-8, which the Persian literals depend on.
QString pick(const UiContext &context, const char *fa, const char *en) {
    return QString::fromUtf8(persian(context) ? fa : en);
}

// Stacks the shared inputs, buttons and selectable text on one page. Widgets created without a
// parent here get the page as parent when they are added to its layout, so deleting the page
// deletes them too.
QWidget *sharedWidgets(UiContext &context, bool dark) {
    auto *page = new QWidget;
    // The object name lets a style sheet address this page as #page, and the attribute makes the
    // widget draw its background from the style.
    page->setObjectName(QStringLiteral("page"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(new LightInput(pick(context, "فروشگاه من", "My shop"),
                                     pick(context, "مثلا: فروشگاه", "e.g. shop"),
                                     pick(context, "نام", "Name"), dark, nullptr));
    layout->addWidget(new LightInput(QString(), pick(context, "آدرس سایت", "Site address"),
                                     pick(context, "آدرس", "Address"), dark, nullptr));
    layout->addWidget(new LightInput2(pick(context, "عنوان", "Title"), dark, nullptr));
    layout->addWidget(new CategoryButton(pick(context, "ساعات کاری", "Working hours"),
                                         pick(context, "ویرایش", "Edit"), dark));
    layout->addWidget(new SwitchCategoryButton(pick(context, "حالت آفلاین", "Offline mode"),
                                               pick(context, "تنظیمات", "Settings"), dark, true));
    // Differs from the switch above in three ways: a sentence-long label, an empty second text and
    // false as its last argument. It shows how the row copes with text wider than the 520 pixel
    // page.
    layout->addWidget(new SwitchCategoryButton(
        pick(context, "ارسال گفتگوها به ایمیل بازدیدکننده پس از پایان گفتگو و بستن پنجره",
             "Mail the conversation to the visitor once it ends and the window closes"),
        QString(), dark, false));
    // The sample text mixes a number, a web address without a scheme and a mail address in one
    // sentence, in either writing direction.
    auto *text = new CopyableSelectableText(
        context.texts(),
        pick(context,
             "کد پیگیری سفارش شما 48213 است. جزئیات در www.example.com/orders یا support@example.com",
             "Your order number is 48213. Details at www.example.com/orders or support@example.com"),
        true, dark);
    layout->addWidget(text);
    // The stretch takes up the height left over, so the rows stay together at the top instead of
    // being spread over the page.
    layout->addStretch();
    return page;
}

// Shows the selectable text with part of it already selected. The selection is made in code, since
// no mouse or keyboard acts on the widget here.
QWidget *copyableWithSelection(UiContext &context, bool dark) {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 80, 24, 24);
    auto *text = new CopyableSelectableText(
        context.texts(),
        pick(context, "آدرس ما: خیابان آزادی، پلاک 12. سایت: https://www.example.com",
             "Our address: 12 Azadi Street. Site: https://www.example.com"),
        persian(context), dark, page);
    layout->addWidget(text);
    layout->addStretch();
    QTextCursor cursor = text->textCursor();
    // The anchor is set at the start of the text, and KeepAnchor leaves it there while the
    // position moves on three word steps, so what lies between them becomes the selection. With
    // MoveAnchor nothing would be selected.
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 3);
    // textCursor() returned a copy, so the selection shows only once the cursor is set back on the
    // widget.
    text->setTextCursor(cursor);
    return page;
}

} // namespace

// Order in this table is the order of the returned vector. Names should stay distinct, since a
// scene is picked by its name on the command line.
std::vector<Scene> allScenes() {
    return {
        {QStringLiteral("need-refresh"),
         {900, 600},
         [](UiContext &c, bool dark) -> QWidget * { return new NeedRefresh(c.texts(), dark); }},
        {QStringLiteral("sign-in"),
         {1000, 720},
         [](UiContext &c, bool dark) -> QWidget * { return new Login(c, dark, std::nullopt); }},
        {QStringLiteral("sign-up"),
         {1000, 720},
         [](UiContext &c, bool dark) -> QWidget * {
             // The login is constructed exactly as in the sign-in scene; the event added to its
             // bloc is what asks for the sign-up form. The forget-password scene works the same
             // way with another event.
             auto *login = new Login(c, dark, std::nullopt);
             login->bloc().add(LoginSignupClicked{});
             return login;
         }},
        {QStringLiteral("forget-password"),
         {1000, 720},
         [](UiContext &c, bool dark) -> QWidget * {
             auto *login = new Login(c, dark, std::nullopt);
             login->bloc().add(LoginForgetPasswordClicked{});
             return login;
         }},
        {QStringLiteral("new-password"),
         {1000, 720},
         [](UiContext &c, bool dark) -> QWidget * {
             // The reset code is the only difference from the sign-in scene, which passes nullopt.
             // No event is needed to reach the new password form.
             return new Login(c, dark, QStringLiteral("reset-code"));
         }},
        {QStringLiteral("shared-widgets"), {520, 560}, sharedWidgets},
        {QStringLiteral("copyable-selection"), {640, 220}, copyableWithSelection},
        {QStringLiteral("one-button-dialog"),
         {900, 600},
         [](UiContext &c, bool) -> QWidget * {
             // The dark flag is unnamed in the dialog builders because they have no use for it;
             // AlertDialog is not given one.
             return new AlertDialog(nullptr, pick(c, "خطا", "Error"),
                                    pick(c, "ایمیل وارد شده در نوارو وجود ندارد", "This mail doesn't exist"),
                                    {pick(c, "باشه", "OK")});
         },
         true},
        {QStringLiteral("two-button-dialog"),
         {900, 600},
         [](UiContext &c, bool) -> QWidget * {
             return new AlertDialog(nullptr, pick(c, "حذف اپراتور", "Remove operator"),
                                    pick(c, "آیا از حذف این اپراتور اطمینان دارید؟",
                                         "Are you sure you want to remove this operator?"),
                                    {pick(c, "بله", "Yes"), pick(c, "خیر", "No")});
         },
         true},
        {QStringLiteral("sign-in-failed-dialog"),
         {1000, 720},
         [](UiContext &c, bool) -> QWidget * {
             const AppLocalizations &t = c.texts();
             auto *dialog = new AlertDialog(nullptr, t.loginFailedTitle(), t.loginFailedMessage(),
                                            {t.loginForgetLink(), t.okButton()});
             // Both numbers are positions in the button list above: 0 is the forgotten password
             // link and 1 is OK. Reordering the list means changing them as well.
             dialog->setDestructive(0);
             dialog->setDefaultButton(1);
             return dialog;
         },
         true},
        {QStringLiteral("sign-up-done-dialog"),
         {1000, 720},
         [](UiContext &c, bool) -> QWidget * {
             const AppLocalizations &t = c.texts();
             return new AlertDialog(nullptr, t.successTitle(), t.signupDone(), {t.okButton()});
         },
         true},
        {QStringLiteral("password-rule-dialog"),
         {1000, 720},
         [](UiContext &c, bool) -> QWidget * {
             const AppLocalizations &t = c.texts();
             return new AlertDialog(nullptr, t.errorTitle(), t.passwordRule(), {t.okButton()});
         },
         true},
        {QStringLiteral("held-writes-not-kept-dialog"),
         {1000, 720},
         [](UiContext &c, bool) -> QWidget * {
             const AppLocalizations &t = c.texts();
             return new AlertDialog(nullptr, t.storeHeldNotKeptTitle(), t.storeHeldNotKeptMessage(), {t.okButton()});
         },
         true},
        {QStringLiteral("damaged-journal-dialog"),
         {1000, 720},
         [](UiContext &c, bool) -> QWidget * {
             const AppLocalizations &t = c.texts();
             // The path is a literal, so the message does not depend on the data directory of the
             // machine that runs the gallery. Its length also shows how the dialog handles one
             // long unbroken word.
             return new AlertDialog(
                 nullptr, t.storeDamagedTitle(),
                 withDamagedCopy(t.storeJournalDamagedMessage(),
                                 QStringLiteral(
                                     "/home/operator/.local/share/nuvaro/held-writes.journal.damaged-20270104-093012")),
                 {t.okButton()});
         },
         true},
        {QStringLiteral("ask-before-group-message"),
         {1000, 720},
         [](UiContext &c, bool) -> QWidget * {
             const AppLocalizations &t = c.texts();
             // Builds a three-line question: the sentence with the name filled in, then one bullet
             // for the visits, with 3 as the sample count, and one for the contact. Only the first
             // two texts take an argument.
             const QString question = t.groupSendAskFiltered().arg(isolatedName(pick(c, "لومو", "Lumo"))) +
                                      QStringLiteral("\n• ") + t.groupReachVisits().arg(3) +
                                      QStringLiteral("\n• ") + t.groupReachContact();
             auto *dialog = new AlertDialog(nullptr, t.groupTitle(), question, {t.askNo(), t.groupSendYes()});
             // Marks position 1, the button that sends; position 0 is the refusal.
             dialog->setDestructive(1);
             return dialog;
         },
         true},
        {QStringLiteral("ask-before-block"),
         {1000, 720},
         [](UiContext &c, bool) -> QWidget * {
             const AppLocalizations &t = c.texts();
             // The name is Persian in both languages, not chosen through pick(), so the English
             // picture has a right-to-left name inside a left-to-right sentence.
             auto *dialog = new AlertDialog(
                 nullptr, t.chatBlock(), t.chatBlockAsk().arg(isolatedName(QString::fromUtf8("علی رضایی"))),
                 {t.askNo(), t.chatBlockYes()});
             dialog->setDestructive(1);
             return dialog;
         },
         true},
        {QStringLiteral("clock-range-picker"),
         {900, 600},
         [](UiContext &c, bool) -> QWidget * {
             // The fixed time of 9:30 keeps the picture independent of the clock.
             return new ClockRangeDialog(nullptr, c.texts(), QTime(9, 30));
         },
         true},
    };
}

} // namespace nuvaro
