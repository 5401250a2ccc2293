/*
 * Checks that a screen stays truthful when the service refuses or fails a request. scenarios()
 * builds a table keyed by operation, whose entries hold a step that reaches the screen, a step
 * that triggers the request and a check that returns an empty string or a complaint.
 * initTestCase() fills the table before the data functions turn it into rows, and runRow() hands
 * the current row to the bench, which runs it. The steps of a row talk to each other through
 * m_screen, m_typed and m_shownBefore, which are cleared before each row. The last test compares
 * the table's families with the operations the simulator lists.
 */
#include "core/jalali_calendar.h"
#include "support/refusal_bench.h"
#include "ui/analytics/jalali_range_picker.h"
#include "ui/analytics/range_button.h"
#include "ui/analytics/range_stats_view.h"
#include "ui/app_settings/app_settings_screen.h"
#include "ui/app_settings/sound_row.h"
#include "ui/bot_charge/bloc/widget_bot_charge_bloc.h"
#include "ui/bot_charge/widget_bot_charge.h"
#include "ui/add_operator/add_operator_screen.h"
#include "ui/form_fields/form_field_maker.h"
#include "ui/group_mess/group_mess_screen.h"
#include "ui/invoices/invoice_list_model.h"
#include "ui/login/forget2_part.h"
#include "ui/login/forget_pass_part.h"
#include "ui/login/login.h"
#include "ui/login/mail_filled_input.h"
#include "ui/login/pass_filled_input.h"
#include "ui/login/sign_in_part.h"
#include "ui/login/sign_up_part.h"
#include "ui/mail/mail_screen.h"
#include "ui/offline_mode/offline_mode_screen.h"
#include "ui/op_analytics/op_analytics_screen.h"
#include "ui/op_info/op_info_screen.h"
#include "ui/quick_reply/quick_reply_list_model.h"
#include "ui/quick_reply/quick_reply_screen.h"
#include "ui/rating/rating_screen.h"
#include "ui/start_conv/start_conv_screen.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/light_input.h"
#include "ui/utils/toggle_switch.h"
#include "ui/wallet/make_invoice_screen.h"
#include "ui/wallet/wallet_screen.h"
#include "ui/wi_delete/wi_delete_screen.h"
#include "ui/pickers/membership_delegate.h"
#include "ui/pickers/membership_list_model.h"
#include "ui/wi_operators/wi_operators.h"
#include "ui/widget_analytics/widget_analytics_screen.h"
#include "ui/widget_info/round_picture_button.h"
#include "ui/widget_info/tab_mode_card.h"
#include "ui/widget_info/widget_info_screen.h"
#include "ui/working_hours/working_day_row.h"
#include "ui/working_hours/working_hours_screen.h"
#include "ui/utils/clock_range_dialog.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimeEdit>

#include <type_traits>

using namespace nuvaro;
using nuvaro::test::answerNextModal;
using nuvaro::test::chooseFromNextMenu;
using Entry = WidgetSettings::Entry;
using Scenario = test::RefusalBench::Scenario;
using test::unless;

namespace {

// The text fields of the configuration forms: one line or several.
void typeInto(QLineEdit *field, const QString &text) { field->setText(text); }
// Overloads let typedFormRow() make one call for both kinds of field; the compiler picks by the
// type the form's getter returns. Both replace the whole text instead of appending to it.
void typeInto(QPlainTextEdit *field, const QString &text) { field->setPlainText(text); }
QString textOf(const QLineEdit *field) { return field->text(); }
QString textOf(const QPlainTextEdit *field) { return field->toPlainText(); }

// The same widget under two names: the simulator's state is searched by the id, while the hub is
// opened by the name shown on screen.
const QString kDocs = QStringLiteral("widocs");
const QString kDocsName = QStringLiteral("Nuvaro Docs");

} // namespace

// The refusal matrix of sign-in, the inbox's start, the account and the widget administration: for every
// operation these screens ask for, a refusal and an HTTP 500 through the real screen against the simulator.
class TestRefusalMatrixE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // begin() and end() enclose each data row, and also the last test, which has no rows.
    void init() { m_b.begin(); }
    void cleanup() { m_b.end(); }
    // The data function names a family and the test function of the same name runs its current
    // row. A new family needs such a pair here as well as its entries in scenarios().
    void signIn_data() { rows(QStringLiteral("signIn")); }
    void signIn() { runRow(); }
    void home_data() { rows(QStringLiteral("home")); }
    void home() { runRow(); }
    void account_data() { rows(QStringLiteral("account")); }
    void account() { runRow(); }
    void analytics_data() { rows(QStringLiteral("analytics")); }
    void analytics() { runRow(); }
    void widgetAdmin_data() { rows(QStringLiteral("widgetAdmin")); }
    void widgetAdmin() { runRow(); }
    // Declared last because Qt Test runs slots in declaration order, so the bench has by then seen
    // the requests of all the rows.
    void everyOperationTheConsoleCallsHasARow();

private:
    // Relies on m_scenarios being filled already, which holds because Qt Test calls initTestCase()
    // before it asks for a test's data.
    void rows(const QString &family) { test::RefusalBench::addRows(family, m_scenarios); }
    void runRow();
    QHash<QString, Scenario> scenarios();

    // Reaching places.
    Login *login() const { return qobject_cast<Login *>(m_b.window->panel()->firstScreen()); }
    // Opens the settings of the docs widget from a fresh inbox. A failed check inside showInbox()
    // returns only from that function, so the failure is looked up here and passed on as null.
    WidgetSettings *docsHub() {
        m_b.showInbox();
        if (QTest::currentTestFailed()) return nullptr;
        return m_b.openHub(kDocsName);
    }
    // Goes through the hub to one of its entries and returns that entry's screen, or null when the
    // hub could not be reached; callers check the result with QVERIFY.
    template <class Screen>
    Screen *docsEntry(Entry entry) {
        WidgetSettings *hub = docsHub();
        return hub ? m_b.openEntry<Screen>(hub, entry) : nullptr;
    }
    // Has a recovery code made for the demo operator and returns it, or an empty string when the
    // mail was not sent or no code is stored.
    QString resetCode();

    test::RefusalBench m_b;
    QHash<QString, Scenario> m_scenarios;
    // What the operator typed in the row, to be found where it was typed after the refusal.
    QString m_typed;
    // The screen the row works on. QPointer turns null when the widget is destroyed, so a check
    // that casts it and gets null knows that the screen has closed.
    QPointer<QWidget> m_screen;
    // What the screen showed before the request: a conversation count in the home rows, 1 or 0 for
    // the switch in the working hours row, and -1 when nothing was noted.
    int m_shownBefore = -1;
    int m_inboxRows = -1; // the conversations the demo operator's inbox shows first
};

// Starts the simulator and builds the table, then opens one undisturbed inbox to learn how many
// conversations it should show. The home rows compare against that number.
void TestRefusalMatrixE2e::initTestCase() {
    AppFonts::load();
    m_b.start();
    m_scenarios = scenarios();
    m_b.begin();
    m_b.showInbox();
    // Waits for at least one row as well as for readiness, because a count taken from a still
    // empty list would make 0 the expected number.
    QTRY_VERIFY_WITH_TIMEOUT(m_b.inboxReady() && m_b.list()->shownModel()->rowCount() > 0, 15000);
    m_inboxRows = m_b.list()->shownModel()->rowCount();
    m_b.end();
}

// Clears what the previous row left behind. A stale count or screen pointer would let a check
// judge this row by another row's values.
void TestRefusalMatrixE2e::runRow() {
    m_typed.clear();
    m_screen = nullptr;
    m_shownBefore = -1;
    m_b.runRow(m_scenarios);
}

QString TestRefusalMatrixE2e::resetCode() {
    // Asks through the repository rather than the recovery page, so the reset-pass row needs no
    // window before it has its code.
    const bool sent = test::awaitTask(
        m_b.f.app->operatorRepository().sendForgetPassMail(QStringLiteral("demo@nuvaro.local")));
    if (!sent) return {};
    // Kept in a variable because items() only refers to the object it is called on; looping over a
    // temporary's items would read a destroyed value.
    const Json stored = m_b.state();
    for (const auto &item : stored["resetCodes"].items()) {
        // The code is the key and the account the value. With several codes for opdemo the first
        // in key order is returned.
        if (item.value() == Json("opdemo")) return QString::fromStdString(item.key());
    }
    return {};
}

// Returns the table that initTestCase() stores. The lambdas run much later, one row at a time, so
// nothing is opened or requested while the table is being built.
QHash<QString, Scenario> TestRefusalMatrixE2e::scenarios() {
    QHash<QString, Scenario> all;
    // The reference stands for the member m_b, so lambdas that capture b by reference stay valid
    // after this function returns. Local helpers such as openLogin do not live that long and are
    // captured by value.
    test::RefusalBench &b = m_b;

    // --- sign-in ---------------------------------------------------------------------------------------
    auto openLogin = [this, &b] {
        // The session is prepared before the window is shown, as at a real start; false then tells
        // the bench that nobody is signed in.
        StartSequence(*b.f.app).prepareSession();
        b.showWindow(false);
        // A failed check in showWindow() does not leave this lambda by itself, and login() needs
        // the window, so the step stops here.
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(login());
    };
    // unless() gives an empty string when the condition holds and the complaint otherwise. A
    // refused sign-in must not leave a login in the repository.
    auto notSignedIn = [&b] { return unless(!b.f.app->operatorRepository().getLogin(), "signed in"); };
    all[QStringLiteral("sign/in.php")] = {
        openLogin,
        [this] {
            QTRY_COMPARE(login()->page(), Login::Page::SignIn);
            auto *page = qobject_cast<SignInPart *>(login()->currentPage());
            page->mail()->field()->setText(QStringLiteral("demo@nuvaro.local"));
            page->password()->field()->setText(QStringLiteral("demo1234"));
            page->mainButton()->click();
        },
        [this, notSignedIn] {
            // The cast is null when another page is current, so leaving the page is reported
            // before its fields are read. The mail must still be there for a second try.
            auto *page = qobject_cast<SignInPart *>(login()->currentPage());
            if (!page) return QStringLiteral("left the sign-in page");
            if (page->mail()->field()->text() != QStringLiteral("demo@nuvaro.local")) return QStringLiteral("mail lost");
            return notSignedIn();
        }};
    // A refused registration has to keep the form open with the name and mail as typed, so the
    // operator need not fill it in again.
    all[QStringLiteral("sign/up.php")] = {
        openLogin,
        [this] {
            login()->bloc().add(LoginSignupClicked{});
            QTRY_COMPARE(login()->page(), Login::Page::SignUp);
            auto *page = qobject_cast<SignUpPart *>(login()->currentPage());
            page->name()->field()->setText(QStringLiteral("Negar"));
            page->mail()->field()->setText(QStringLiteral("negar@example.com"));
            page->password()->field()->setText(QStringLiteral("secret99"));
            page->repeat()->field()->setText(QStringLiteral("secret99"));
            page->mainButton()->click();
        },
        [this] {
            auto *page = qobject_cast<SignUpPart *>(login()->currentPage());
            if (!page) return QStringLiteral("left the sign-up page");
            return unless(page->mail()->field()->text() == QStringLiteral("negar@example.com") &&
                              page->name()->field()->text() == QStringLiteral("Negar"),
                          QStringLiteral("sign-up form lost what was typed"));
        }};
    // Looks at both sides after the refusal: the page must still hold the address, and the
    // simulator must not have made a code.
    all[QStringLiteral("sign/forget.php")] = {
        openLogin,
        [this] {
            login()->bloc().add(LoginForgetPasswordClicked{});
            QTRY_COMPARE(login()->page(), Login::Page::Forget);
            auto *page = qobject_cast<ForgetPassPart *>(login()->currentPage());
            page->mail()->field()->setText(QStringLiteral("demo@nuvaro.local"));
            page->mainButton()->click();
        },
        [this, &b] {
            auto *page = qobject_cast<ForgetPassPart *>(login()->currentPage());
            if (!page) return QStringLiteral("left the recovery page as if the mail went");
            if (page->mail()->field()->text() != QStringLiteral("demo@nuvaro.local")) return QStringLiteral("mail lost");
            return unless(b.state()["resetCodes"].empty(), QStringLiteral("a code was made"));
        }};
    all[QStringLiteral("sign/reset-pass.php")] = {
        [this, &b] {
            // The order matters: the code is made first because the window takes it when it opens,
            // and it is this code that leads to the new-password page.
            StartSequence(*b.f.app).prepareSession();
            const QString code = resetCode();
            QVERIFY(!code.isEmpty());
            b.showWindow(false, code);
            if (QTest::currentTestFailed()) return;
            QTRY_COMPARE(login()->page(), Login::Page::NewPassword);
        },
        [this] {
            auto *page = qobject_cast<Forget2Part *>(login()->currentPage());
            page->password()->field()->setText(QStringLiteral("fresh2024"));
            page->repeat()->field()->setText(QStringLiteral("fresh2024"));
            page->mainButton()->click();
        },
        [this] {
            auto *page = qobject_cast<Forget2Part *>(login()->currentPage());
            if (!page) return QStringLiteral("left the new-password page as if it was stored");
            // Comparing the first password field is enough to notice a form that was emptied or
            // rebuilt after the refusal.
            return unless(page->password()->field()->text() == QStringLiteral("fresh2024"),
                          QStringLiteral("the new password was dropped"));
        }};

    // --- the inbox's start: what the home loads --------------------------------------------------------
    // The operator sees either the inbox as the service holds it or a retry, never a list that lost rows.
    auto inboxAsStored = [this, &b] {
        // An offered retry is an honest answer, so it passes whatever the list holds. Without it
        // the inbox must be ready and complete: with 5 conversations noted at the start and 4
        // shown now, the row fails with both numbers. A negative m_shownBefore means there is
        // nothing to compare with.
        if (b.retryPanelShown()) return QString();
        if (!b.inboxReady()) return QStringLiteral("no inbox and no retry");
        return unless(b.list()->shownModel()->rowCount() == m_shownBefore || m_shownBefore < 0,
                      QStringLiteral("the inbox shows %1 conversations, the service holds %2")
                          .arg(b.list()->shownModel()->rowCount())
                          .arg(m_shownBefore));
    };
    // For these rows opening the window is itself the trigger, since the home loads its data then.
    // Signing in therefore belongs to the first step, before the window exists. The two fault
    // arguments are passed on to the scenario and stay empty by default.
    auto homeRow = [this, &b, inboxAsStored](QString refusedFault = {}, QString failedFault = {}) {
        return Scenario{[this, &b] {
                            m_shownBefore = m_inboxRows;
                            QVERIFY(test::signInDemo(*b.f.app));
                        },
                        [&b] { b.showWindow(true); },
                        inboxAsStored,
                        {},
                        refusedFault,
                        failedFault};
    };
    // The home operations are taken from the shared family list, so one added there gets this
    // scenario without a new entry here.
    const QList<test::RefusalFamily> families = test::refusalFamilies();
    for (const test::RefusalFamily &family : families) {
        if (family.name != QStringLiteral("home")) continue;
        for (const QString &op : family.operations)
            all[op] = homeRow();
    }

    // --- the account ----------------------------------------------------------------------------------
    auto openWallet = [&b] {
        // Used where the wallet must already be open before the request under test; the rows for
        // loading the wallet open it in their trigger step instead.
        b.showInbox();
        if (QTest::currentTestFailed()) return;
        b.chooseFromOperatorMenu(b.f.texts->convBilling());
    };
    // The wallet may show a retry; otherwise it must have finished loading and list as many
    // invoices as the service stores for the demo account. Invoices priced "0" are left out of the
    // count, so stored prices of 0, 5000 and 9000 mean two rows are expected.
    auto walletAsStored = [&b] {
        auto *wallet = qobject_cast<WalletScreen *>(b.top());
        if (!wallet) return QStringLiteral("the wallet went");
        if (wallet->retryPanel()->isVisible()) return QString();
        if (wallet->showsLoading()) return QStringLiteral("still loading");
        int paid = 0;
        const Json stored = b.state();
        for (const Json &invoice : stored["invoices"]) {
            if (invoice["account"] == "opdemo" && invoice["data"]["price"] != "0") ++paid;
        }
        return unless(wallet->model()->rowCount() == paid,
                      QStringLiteral("%1 invoices shown, %2 stored").arg(wallet->model()->rowCount()).arg(paid));
    };
    // The first step stops at the inbox because opening the wallet already sends this request.
    all[QStringLiteral("invoice/get-remaining.php")] = {[&b] { b.showInbox(); },
                                                         [&b] { b.chooseFromOperatorMenu(b.f.texts->convBilling()); },
                                                         walletAsStored};
    all[QStringLiteral("invoice/get-invoices.php")] = {[&b] { b.showInbox(); },
                                                        [&b] { b.chooseFromOperatorMenu(b.f.texts->convBilling()); },
                                                        walletAsStored};
    {
        // The service says the account has no plan: the wallet asks for the free one.
        Json noPlan = Json::object();
        // A second fault beside the row's own: it answers the question about the remaining plan
        // with a status, which is what brings the wallet to ask for invoice/free.php at all.
        noPlan["path"] = "invoice/get-remaining.php";
        noPlan["kind"] = "status";
        noPlan["status_message"] = "No plan";
        all[QStringLiteral("invoice/free.php")] = {[&b] { b.showInbox(); },
                                                   [&b] { b.chooseFromOperatorMenu(b.f.texts->convBilling()); },
                                                   walletAsStored,
                                                   {noPlan}};
    }
    all[QStringLiteral("invoice/add.php")] = {
        [&b, openWallet] {
            openWallet();
            if (QTest::currentTestFailed()) return;
            // Waits until loading is over, so that the upgrade button is pressed on a settled
            // wallet and the later count is not taken from a half-loaded one.
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<WalletScreen *>(b.top()) &&
                                         !qobject_cast<WalletScreen *>(b.top())->showsLoading(),
                                     10000);
        },
        [&b] {
            // The answer is arranged before the click because the dialog is modal: it has to be
            // filled in while it is open.
            answerNextModal<MakeInvoiceScreen>([](MakeInvoiceScreen *maker) {
                maker->conversationSlider()->setValue(2000);
                maker->make();
            });
            QTest::mouseClick(qobject_cast<WalletScreen *>(b.top())->upgradeButton(), Qt::LeftButton);
        },
        walletAsStored};

    auto openAppSettings = [&b] {
        b.showInbox();
        if (QTest::currentTestFailed()) return;
        // Goes through the operator's menu as a user would, then waits for the settings to be the
        // top screen before a step casts to it.
        b.chooseFromOperatorMenu(b.f.texts->convAppSettings());
        b.awaitTop<AppSettingsScreen>();
    };
    all[QStringLiteral("op/set-settings.php")] = {
        openAppSettings,
        [&b] {
            auto *settings = qobject_cast<AppSettingsScreen *>(b.top());
            // The menu choice is arranged first, as the menu opens during the click on the row.
            // Sound 4 is what the check looks for afterwards.
            chooseFromNextMenu(SoundRow::soundName(4, *b.f.texts));
            settings->newMessageRow()->click();
            QTRY_VERIFY(!settings->okButton()->isHidden());
            QTest::mouseClick(settings->okButton(), Qt::LeftButton);
        },
        [&b] {
            auto *settings = qobject_cast<AppSettingsScreen *>(b.top());
            if (!settings) return QStringLiteral("the settings went");
            // The chosen sound must survive the refusal, and the button must be visible and idle.
            // A hidden button would look like a finished save, and a busy one would never let the
            // operator try again.
            if (settings->newMessageRow()->sound() != 4) return QStringLiteral("the chosen sound was dropped");
            return unless(!settings->okButton()->isHidden() && !settings->okButton()->isBusy(),
                          QStringLiteral("shown as stored"));
        }};

    auto openProfile = [&b] {
        b.showInbox();
        if (QTest::currentTestFailed()) return;
        // The profile is reached through the menu entry that carries the demo operator's own name,
        // so this text must match the simulator's data.
        b.chooseFromOperatorMenu(QStringLiteral("نگار رحیمی"));
        b.awaitTop<OpInfoScreen>();
    };
    // A profile that closes would read as a successful save, so the screen has to remain with the
    // typed post in its field.
    all[QStringLiteral("op/change-op.php")] = {
        openProfile,
        [&b] {
            auto *profile = qobject_cast<OpInfoScreen *>(b.top());
            profile->postInput()->controller()->setText(QStringLiteral("Team lead"));
            QTest::mouseClick(profile->okButton(), Qt::LeftButton);
        },
        [&b] {
            auto *profile = qobject_cast<OpInfoScreen *>(b.top());
            if (!profile) return QStringLiteral("the profile closed as if stored");
            return unless(profile->postInput()->controller()->text() == QStringLiteral("Team lead"),
                          QStringLiteral("the post typed was dropped"));
        }};
    all[QStringLiteral("php/op/upload-profile-photo.php")] = {
        openProfile,
        [&b] {
            auto *profile = qobject_cast<OpInfoScreen *>(b.top());
            // Removing the picture goes through the upload operation too, which is why this row
            // needs no image.
            QTest::mouseClick(profile->removeButton(), Qt::LeftButton);
        },
        [&b] {
            auto *profile = qobject_cast<OpInfoScreen *>(b.top());
            if (!profile) return QStringLiteral("the profile went");
            // The remove button stands for a picture being present. If it is hidden after a
            // refusal, the screen shows a removal that the service did not make.
            return unless(!profile->removeButton()->isHidden(),
                          QStringLiteral("the picture shows as removed while the service keeps it"));
        }};

    // --- statistics -----------------------------------------------------------------------------------
    auto statsRow = [this, &b](Entry entry, bool mine) {
        // Builds the row for either statistics screen. The range is chosen in the first step, so
        // the click on the view button alone is the trigger.
        return Scenario{
            [this, &b, entry, mine] {
                WidgetSettings *hub = docsHub();
                if (!hub) return;
                // The two branches give different screen types, so both are cast to QWidget to
                // give the conditional one type.
                QWidget *screen = mine ? static_cast<QWidget *>(b.openEntry<OpAnalyticsScreen>(hub, entry))
                                       : static_cast<QWidget *>(b.openEntry<WidgetAnalyticsScreen>(hub, entry));
                QVERIFY(screen);
                m_screen = screen;
                RangeStatsView *view = screen->findChild<RangeStatsView *>();
                QVERIFY(view);
                const JalaliDate today = jalaliToday();
                // Runs from seven days ago to today; on the 10th of a month it starts on the 3rd.
                // jalaliAddDays() does the counting, so the range also holds across the start of a
                // month.
                const JalaliRange week{jalaliAddDays(today, -7), today};
                // Arranged before the range button is clicked. The picker takes the first chosen
                // day as the start and the second as the end, and week is copied because the
                // handler runs later.
                answerNextModal<JalaliRangePicker>([week](JalaliRangePicker *picker) {
                    picker->chooseDay(week.start);
                    picker->chooseDay(week.end);
                    picker->okButton()->click();
                });
                view->rangeButton()->click();
                // The view button appears once a range is set, so waiting for it also shows that
                // the picker's choice was taken.
                QTRY_VERIFY(view->viewButton()->isVisible());
            },
            [this] { QTest::mouseClick(m_screen->findChild<RangeStatsView *>()->viewButton(), Qt::LeftButton); },
            [this] {
                // The pointer is tested first, since findChild() cannot be called on a screen that
                // has gone.
                RangeStatsView *view = m_screen ? m_screen->findChild<RangeStatsView *>() : nullptr;
                if (!view) return QStringLiteral("the statistics went");
                // Both conditions are needed: a retry beside old tiles would still present figures
                // for a range that was never answered.
                return unless(view->retryPanel()->isVisible() && !view->tiles(),
                              QStringLiteral("figures shown for a range the service did not answer"));
            }};
    };
    all[QStringLiteral("analytics/op.php")] = statsRow(Entry::MyStatistics, true);
    all[QStringLiteral("analytics/wi.php")] = statsRow(Entry::WidgetStatistics, false);

    // --- widget administration ------------------------------------------------------------------------
    // A form of the widget's configuration keeps what was typed and still offers to store it. `field` gives
    // the screen's text field, `text` reads it and `type` writes it.
    auto typedFormRow = [this](Entry entry, auto screenKind, auto field, const QString &typed) {
        using Screen = std::remove_pointer_t<decltype(screenKind)>;
        // The screenKind argument is a null pointer that carries only a type. Passing
        // static_cast<MailScreen *>(nullptr) makes Screen a MailScreen, and the pointer itself is
        // never used. The getter and the text are copied into the steps, because they run after
        // this function has returned.
        return Scenario{
            [this, entry] { m_screen = docsEntry<Screen>(entry); QVERIFY(m_screen); },
            [this, field, typed] {
                auto *screen = qobject_cast<Screen *>(m_screen);
                typeInto(field(screen), typed);
                // The button is shown in response to the edit, so the click has to wait until it
                // is visible.
                QTRY_VERIFY(screen->okButton()->isVisible());
                QTest::mouseClick(screen->okButton(), Qt::LeftButton);
            },
            [this, field, typed] {
                auto *screen = qobject_cast<Screen *>(m_screen);
                if (!screen) return QStringLiteral("the screen went");
                // The lost text is reported ahead of the button's state, as it is the worse
                // outcome for the operator.
                if (textOf(field(screen)) != typed) return QStringLiteral("what was typed is lost");
                return unless(screen->okButton()->isVisible() && !screen->okButton()->isBusy(),
                              QStringLiteral("shown as stored"));
            }};
    };
    // The part after the @ tells apart rows that share one operation, as wi/edit.php is sent by
    // several forms. rowOperation() leads such a row back to its operation in the last test.
    all[QStringLiteral("wi/edit.php@mail")] = typedFormRow(
        Entry::Mail, static_cast<MailScreen *>(nullptr), [](MailScreen *mail) { return mail->titleField(); },
        QStringLiteral("We missed you"));
    all[QStringLiteral("wi/edit.php@rating")] = typedFormRow(
        Entry::Rating, static_cast<RatingScreen *>(nullptr),
        [](RatingScreen *rating) { return rating->messageField(); }, QStringLiteral("Rate us"));
    all[QStringLiteral("wi/edit.php@workingHours")] = {
        [this] { m_screen = docsEntry<WorkingHoursScreen>(Entry::WorkingHour); QVERIFY(m_screen); },
        [this] {
            auto *hours = qobject_cast<WorkingHoursScreen *>(m_screen);
            // Noted before the click, so that the check can tell which position the operator chose
            // whatever the stored setting was.
            m_shownBefore = hours->masterSwitch()->isChecked() ? 1 : 0;
            QTest::mouseClick(hours->masterSwitch(), Qt::LeftButton);
            QTRY_VERIFY(hours->okButton()->isVisible());
            QTest::mouseClick(hours->okButton(), Qt::LeftButton);
        },
        [this] {
            auto *hours = qobject_cast<WorkingHoursScreen *>(m_screen);
            if (!hours) return QStringLiteral("the hours screen went");
            // The click turned the switch over, so finding the old position again means the choice
            // was undone. If it was on, m_shownBefore is 1 and the switch must now be off.
            if (hours->masterSwitch()->isChecked() == (m_shownBefore == 1)) return QStringLiteral("the switch was put back");
            return unless(hours->okButton()->isVisible() && !hours->okButton()->isBusy(), QStringLiteral("shown as stored"));
        }};
    auto visitorFormRow = [this](Entry entry, bool offline) {
        return Scenario{
            [this, entry, offline] {
                // Two screen classes share these steps, since both can be used as a
                // VisitorFormScreen. Only opening them needs the concrete type, and the casts give
                // the conditional one type.
                m_screen = offline ? static_cast<QWidget *>(docsEntry<OfflineModeScreen>(entry))
                                   : static_cast<QWidget *>(docsEntry<StartConvScreen>(entry));
                QVERIFY(m_screen);
            },
            [this] {
                auto *form = qobject_cast<VisitorFormScreen *>(m_screen);
                form->messageField()->setPlainText(QStringLiteral("Leave us a note"));
                QTRY_VERIFY(form->okButton()->isVisible());
                QTest::mouseClick(form->okButton(), Qt::LeftButton);
            },
            [this] {
                auto *form = qobject_cast<VisitorFormScreen *>(m_screen);
                // A null cast means the form has closed, which the operator would take for a
                // completed save.
                if (!form) return QStringLiteral("the form closed as if stored");
                return unless(form->messageField()->toPlainText() == QStringLiteral("Leave us a note"),
                              QStringLiteral("message lost"));
            }};
    };
    all[QStringLiteral("wi/edit.php@offline")] = visitorFormRow(Entry::Offline, true);
    all[QStringLiteral("wi/edit.php@startConversation")] = visitorFormRow(Entry::BeforeStart, false);
    // Checks three things after the refusal: the form is still open, the new title is still in it
    // and the line that confirms a save is not visible.
    all[QStringLiteral("wi/edit.php@details")] = {
        [this, &b] {
            m_screen = docsEntry<WidgetInfoScreen>(Entry::EditWidget);
            QVERIFY(m_screen);
        },
        [this] {
            auto *details = qobject_cast<WidgetInfoScreen *>(m_screen);
            details->titleField()->setText(QStringLiteral("Hello again"));
            QTest::mouseClick(details->okButton(), Qt::LeftButton);
        },
        [this] {
            auto *details = qobject_cast<WidgetInfoScreen *>(m_screen);
            if (!details) return QStringLiteral("the details closed as if stored");
            if (details->titleField()->text() != QStringLiteral("Hello again")) return QStringLiteral("title lost");
            return unless(!details->savedLine()->isVisible(), QStringLiteral("said saved"));
        }};
    all[QStringLiteral("wi/new.php")] = {
        [&b] {
            b.showInbox();
            if (QTest::currentTestFailed()) return;
            b.chooseFromOperatorMenu(b.f.texts->convNewWidget());
            b.awaitTop<WidgetInfoScreen>();
        },
        [this, &b] {
            auto *details = qobject_cast<WidgetInfoScreen *>(b.top());
            // Remembered in m_screen so that the check can tell a form that was closed from one
            // that stays. The first step only waits for it and stores nothing.
            m_screen = details;
            // The name is typed key by key and a tab card is chosen before Return submits the form
            // from the name field.
            QTest::keyClicks(details->nameField(), QStringLiteral("Lumo Garden"));
            QTest::mouseClick(details->tabCard(QStringLiteral("0")), Qt::LeftButton);
            QTest::keyClick(details->nameField(), Qt::Key_Return);
        },
        [this] {
            auto *details = qobject_cast<WidgetInfoScreen *>(m_screen);
            if (!details) return QStringLiteral("the new widget's form went");
            return unless(details->nameField()->text() == QStringLiteral("Lumo Garden"), QStringLiteral("name lost"));
        }};
    // The hub's delete entry is pressed directly. The check asks the simulator instead of the
    // screen, because what matters is that the widget still exists there; a missing one would not
    // come back as an object.
    all[QStringLiteral("wi/delete.php")] = {
        [this] { m_screen = docsHub(); QVERIFY(m_screen); },
        [this] { QTest::mouseClick(qobject_cast<WidgetSettings *>(m_screen)->row(Entry::Delete), Qt::LeftButton); },
        [&b] { return unless(b.widget(kDocs).is_object(), QStringLiteral("the widget is gone")); }};

    auto openReplies = [this] { m_screen = docsEntry<QuickReplyScreen>(Entry::QuickReply); QVERIFY(m_screen); };
    auto repliesAsStored = [this, &b] {
        auto *replies = qobject_cast<QuickReplyScreen *>(m_screen);
        if (!replies) return QStringLiteral("the quick replies went");
        // Read from the simulator at the time of the check, so the expected number includes any
        // change that the service did make.
        const qsizetype stored = b.state()["quickReplies"]["widocs"].size();
        // Either page is acceptable after a refusal, each with its own test. On the form the reply
        // must still be there; on the list there must be as many rows as the service stores.
        if (replies->shownPage() == QStringLiteral("form"))
            return unless(replies->contentField()->toPlainText() == m_typed, QStringLiteral("the reply typed was lost"));
        return unless(replies->model()->rowCount() == stored,
                      QStringLiteral("%1 replies shown, %2 stored").arg(replies->model()->rowCount()).arg(stored));
    };
    auto openFirstReply = [this] {
        // Opens the reply in row 0 with a real click. visualRect() is given in viewport
        // coordinates, so the click goes to the viewport and not to the list. The widget needs at
        // least one stored reply.
        auto *replies = qobject_cast<QuickReplyScreen *>(m_screen);
        const QModelIndex first = replies->model()->index(0, 0);
        QTest::mouseClick(replies->list()->viewport(), Qt::LeftButton, {}, replies->list()->visualRect(first).center());
        QTRY_COMPARE(replies->shownPage(), QStringLiteral("form"));
    };
    all[QStringLiteral("quick-reply/add.php")] = {
        openReplies,
        [this] {
            auto *replies = qobject_cast<QuickReplyScreen *>(m_screen);
            QTest::mouseClick(replies->addButton(), Qt::LeftButton);
            QTRY_COMPARE(replies->shownPage(), QStringLiteral("form"));
            // Stored in m_typed before the click on OK, because repliesAsStored compares the form
            // with it.
            m_typed = QStringLiteral("We ship in two days");
            QTest::keyClicks(replies->titleField(), QStringLiteral("ship"));
            replies->contentField()->setPlainText(m_typed);
            replies->okButton()->click();
        },
        repliesAsStored};
    all[QStringLiteral("quick-reply/update.php")] = {
        openReplies,
        [this, openFirstReply] {
            openFirstReply();
            auto *replies = qobject_cast<QuickReplyScreen *>(m_screen);
            // Replaces the stored text with a different one, so a form reloaded from the service
            // would be noticed as a lost edit.
            m_typed = QStringLiteral("An edited answer");
            replies->contentField()->setPlainText(m_typed);
            replies->okButton()->click();
        },
        repliesAsStored};
    all[QStringLiteral("quick-reply/delete.php")] = {
        openReplies,
        [this, openFirstReply] {
            openFirstReply();
            auto *replies = qobject_cast<QuickReplyScreen *>(m_screen);
            // Nothing is typed in this row, so the reply's own text is noted. If the form is still
            // open after the refusal, it must show that text unchanged.
            m_typed = replies->contentField()->toPlainText();
            replies->deleteButton()->click();
        },
        repliesAsStored};

    auto openOperators = [this] { m_screen = docsEntry<WiOperators>(Entry::Operators); QVERIFY(m_screen); };
    auto membersAsStored = [this, &b] {
        auto *operators = qobject_cast<WiOperators *>(m_screen);
        if (!operators) return QStringLiteral("the operators went");
        // Counts the memberships of widocs across all operators and compares them with the rows
        // shown. A visible retry passes whatever the list holds, because then the list does not
        // claim to be complete.
        int stored = 0;
        const Json model = b.state();
        for (const Json &membership : model["memberships"]) {
            if (membership["widgetAu"] == "widocs") ++stored;
        }
        return unless(operators->model()->rowCount() == stored || operators->retryPanel()->isVisible(),
                      QStringLiteral("%1 members shown, %2 stored").arg(operators->model()->rowCount()).arg(stored));
    };
    all[QStringLiteral("op/delete-di.php")] = {
        openOperators,
        [this] {
            auto *operators = qobject_cast<WiOperators *>(m_screen);
            int removable = -1;
            // Not every member can be removed, so the delegate is asked about each row. The last
            // match wins: with rows 1 and 3 removable, row 3 is used. The -1 stays when there is
            // none and fails the row.
            for (int row = 0; row < operators->model()->rowCount(); ++row) {
                if (MembershipDelegate::removable(operators->model()->index(row, 0))) removable = row;
            }
            QVERIFY(removable >= 0);
            // Emits the delegate's signal directly, as the action belongs to a list row and is not
            // a button that could be clicked as a widget.
            Q_EMIT operators->delegate()->actionPressed(operators->model()->index(removable, 0),
                                                        MembershipDelegate::Action::Remove);
        },
        membersAsStored,
        {},
        {},
        {},
        1};
    auto addOperatorRow = [this, &b, openOperators, membersAsStored](QString mail) {
        // Adds an operator by mail, from the members list to the add screen. The check demands
        // that the add screen is still open with the address in it, since a closed one would
        // suggest that the operator was added.
        return Scenario{openOperators,
                        [this, &b, mail] {
                            QTest::mouseClick(qobject_cast<WiOperators *>(m_screen)->addButton(), Qt::LeftButton);
                            auto *adding = qobject_cast<AddOperatorScreen *>(b.top());
                            // The add screen must be on top as soon as the click returns; the step
                            // does not wait for it.
                            QVERIFY(adding);
                            m_typed = mail;
                            QTest::keyClicks(adding->mailField(), mail);
                            QTest::keyClick(adding->mailField(), Qt::Key_Return);
                        },
                        [this, &b] {
                            auto *adding = qobject_cast<AddOperatorScreen *>(b.top());
                            if (!adding) return QStringLiteral("the add screen closed as if the operator was added");
                            return unless(adding->mailField()->text() == m_typed, QStringLiteral("the mail typed was lost"));
                        }};
    };
    // This row and the next take the same steps with the same address; they differ in the
    // operation that the bench runs the row for.
    all[QStringLiteral("op/check-di.php")] = addOperatorRow(QStringLiteral("reza@nuvaro.local"));
    all[QStringLiteral("op/create.php")] = addOperatorRow(QStringLiteral("reza@nuvaro.local"));

    // The logo is stored as soon as it is chosen; one not stored is said on the form, which keeps its edits.
    all[QStringLiteral("php/wi/upload-landing-photo.php")] = {
        [this, &b] {
            // Takes the place of the desktop's image chooser, so no file dialog opens. It draws a
            // 48 by 48 picture and returns it as PNG bytes written through the buffer into png.
            b.f.ui->desktop.chooseImage = [](QWidget *, const QString &) {
                QImage logo(48, 48, QImage::Format_ARGB32);
                logo.fill(Qt::darkCyan);
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                logo.save(&buffer, "PNG");
                return std::optional<QByteArray>(png);
            };
            m_screen = docsEntry<WidgetInfoScreen>(Entry::EditWidget);
            QVERIFY(m_screen);
        },
        [this] {
            auto *details = qobject_cast<WidgetInfoScreen *>(m_screen);
            // An unrelated edit made before the upload, so the check can see that a failed logo
            // does not cost the operator the rest of the form.
            details->titleField()->setText(QStringLiteral("Hello again"));
            // Clicked only when it is off; clicking a switch that is already on would turn the
            // logo off, and the button needed next would not appear.
            if (!details->logoSwitch()->isChecked()) details->logoSwitch()->click();
            QTRY_VERIFY(details->logoButton()->isVisible());
            QTest::mouseClick(details->logoButton(), Qt::LeftButton);
        },
        [this] {
            auto *details = qobject_cast<WidgetInfoScreen *>(m_screen);
            if (!details) return QStringLiteral("the details closed");
            if (details->titleField()->text() != QStringLiteral("Hello again")) return QStringLiteral("title lost");
            // The problem line has to be visible and the saved line hidden, so that the form does
            // not give two contradictory messages.
            return unless(details->problemLine()->isVisible() && !details->savedLine()->isVisible(),
                          QStringLiteral("the form does not say the logo was not stored"));
        }};

    auto chargeAsStored = [this, &b] {
        // Falls back to the top screen when m_screen is null. Only a visible retry passes: any
        // other state of the screen counts as showing figures that were never received.
        auto *charge = qobject_cast<WidgetBotCharge *>(m_screen ? m_screen.data() : b.top());
        if (!charge) return QStringLiteral("the charge screen went");
        if (charge->retryPanel()->isVisible()) return QString();
        return QStringLiteral("the charge shows figures the service did not give");
    };
    all[QStringLiteral("invoice/get-ai-remaining.php")] = {
        [this] { docsHub(); },
        [this, &b] {
            // The first step leaves the hub on top without storing it, so it is taken from there.
            WidgetSettings *hub = qobject_cast<WidgetSettings *>(b.top());
            QTest::mouseClick(hub->row(Entry::AiCharge), Qt::LeftButton);
            // Read right after the click, so it depends on the charge screen being on top by then.
            // If the hub were still there, the cast in the check would fail.
            m_screen = b.top();
        },
        chargeAsStored};
    // Without the dollar's price no order can be priced: the charge shows, and the order form says so.
    all[QStringLiteral("php/bot/dollar-price.php")] = {
        [this] { docsHub(); },
        [this, &b] {
            QTest::mouseClick(qobject_cast<WidgetSettings *>(b.top())->row(Entry::AiCharge), Qt::LeftButton);
            m_screen = b.top();
        },
        [this, &b] {
            auto *charge = qobject_cast<WidgetBotCharge *>(m_screen);
            if (!charge) return QStringLiteral("the charge screen went");
            // Two outcomes pass: a retry for the whole screen, or a loaded state with a dollar
            // price of 0, which here stands for no known price. The bloc's state is read because
            // the price is not taken from a visible field.
            if (charge->retryPanel()->isVisible()) return QString();
            const auto *loaded = std::get_if<WidgetBotChargeLoaded>(&charge->bloc().state());
            if (!loaded) return QStringLiteral("not loaded");
            return unless(loaded->dollarPrice == 0, QStringLiteral("a price the service did not give"));
        }};
    all[QStringLiteral("chat/send-to-all.php")] = {
        [this, &b] {
            WidgetSettings *hub = docsHub();
            if (!hub) return;
            QTest::mouseClick(hub->row(Entry::GroupMessage), Qt::LeftButton);
            // The cast stores null when some other screen is on top, so the QVERIFY below also
            // confirms that the right screen opened.
            m_screen = qobject_cast<GroupMessScreen *>(b.top());
            QVERIFY(m_screen);
        },
        [this] {
            auto *group = qobject_cast<GroupMessScreen *>(m_screen);
            m_typed = QStringLiteral("The docs were updated today.");
            group->messageField()->setPlainText(m_typed);
            QTest::mouseClick(group->sendButton(), Qt::LeftButton);
        },
        [this, &b] {
            auto *group = qobject_cast<GroupMessScreen *>(m_screen);
            if (!group) return QStringLiteral("the group message screen went");
            // The alerts collected in this row are searched for the success text, because a
            // message reported as sent would mislead the operator even if the text were still in
            // the field.
            for (const QString &alert : b.alerts->texts) {
                if (alert.contains(b.f.texts->groupSent())) return QStringLiteral("said sent");
            }
            return unless(group->messageField()->toPlainText() == m_typed, QStringLiteral("the message typed was lost"));
        },
        {},
        {},
        {},
        1}; // "send to all visitors of ...?"
    return all;
}

void TestRefusalMatrixE2e::everyOperationTheConsoleCallsHasARow() {
    // Covers the direction from the console: what the bench observed being called must have a row.
    // The rest of the test covers the other direction, starting from the simulator's catalogue.
    m_b.verifyObservedHaveRows();
    if (QTest::currentTestFailed()) return;
    // Every operation the simulator knows has a row, or a reason why the console never calls it.
    QStringList rows;
    const QList<test::RefusalFamily> families = test::refusalFamilies();
    for (const test::RefusalFamily &family : families) {
        // Rows are reduced to their operation, so wi/edit.php@mail and wi/edit.php@rating both
        // give wi/edit.php. The duplicates do no harm, as the list is only searched.
        for (const QString &row : family.operations)
            rows << test::rowOperation(row);
    }
    // Keyed by operation with the reason as the value; the comparison below needs the keys alone.
    const QMap<QString, QString> never = test::operationsNeverCalled();
    const Json catalogue = m_b.sim->control(QStringLiteral("operations"));
    // The simulator lists its operations in two groups, and both are held to the same rule.
    for (const char *part : {"api", "plain"}) {
        for (const Json &one : catalogue[part]) {
            const QString operation = QString::fromStdString(one.get<std::string>());
            // Comparing the two booleans with != demands exactly one of them. An operation with a
            // row and no reason passes, as does one with a reason and no row, while both or
            // neither fails and is named in the message.
            QVERIFY2(rows.contains(operation) != never.contains(operation),
                     qPrintable(operation + QStringLiteral(": needs a row, or a reason it is never called (not both)")));
        }
    }
}

QTEST_MAIN(TestRefusalMatrixE2e)
#include "tst_refusal_matrix_e2e.moc"
