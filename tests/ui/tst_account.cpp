/*
 * Drives the wallet, app settings and operator profile parts of the UI under Qt Test, against
 * repositories whose client replays prepared answers and records what was sent. Tests of a bloc
 * prepare answers, add events, then read the bloc's state and the recorded requests. Tests of a
 * screen either feed it states through showState() or let it load itself and wait for that. The UI
 * fixture is made anew for each test row, while the store folder lives as long as the test object,
 * so what is kept there can outlast a test.
 */
#include "app/app_context.h"
#include "core/number_format.h"
#include "core/widget_picture.h"
#include "data/repository/app_repository.h"
#include "support/await_task.h"
#include "support/clipped_text.h"
#include "support/fake_repositories.h"
#include "support/fake_sound_player.h"
#include "support/invoice_fixture.h"
#include "support/json_fixture.h"
#include "support/menu_driver.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/app_settings/app_settings_screen.h"
#include "ui/app_settings/bloc/app_settings_bloc.h"
#include "ui/app_settings/sound_row.h"
#include "ui/invoices/invoice_list_model.h"
#include "ui/invoices/invoice_tile.h"
#include "ui/op_info/bloc/op_info_bloc.h"
#include "ui/op_info/op_info_screen.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/light_input.h"
#include "ui/utils/toggle_switch.h"
#include "ui/wallet/bloc/wallet_bloc.h"
#include "ui/wallet/invoice_detail_screen.h"
#include "ui/wallet/make_invoice_screen.h"
#include "ui/wallet/plan_price.h"
#include "ui/wallet/plan_values.h"
#include "ui/wallet/wallet_screen.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <functional>

using namespace nuvaro;

namespace {

// operatorJson() puts this into the operator it builds, and the tests look for the same value in
// what is sent, so the two sides cannot drift apart.
const QString kOpAu = QStringLiteral("op1");

// The settings go in as JSON text inside a string field, not as a nested object. With the defaults
// the operator has the picture "none" and no settings of its own.
Json operatorJson(const char *picture = "none", const char *settings = "") {
    Json op = test::j("{\"id\":\"1\",\"mail\":\"sara@example.com\",\"first-step\":\"0\","
                      "\"connection-status\":\"1\",\"name\":\"Sara\",\"post\":\"Support\"}");
    op["au"] = kOpAu;
    op["picture"] = picture;
    op["app-settings"] = settings;
    return op;
}

Operator signedIn() {
    return Operator::fromJson(operatorJson());
}

// The caller names the state it expects and gets a reference into the bloc's own state, not a
// copy. A different state throws, because QVERIFY leaves with a plain return and so cannot be used
// in a function that returns a value.
template <class State>
const State &shown(const auto &bloc) {
    const State *state = std::get_if<State>(&bloc.state());
    if (!state) throw std::runtime_error("another state is shown");
    return *state;
}

// The client's list is never emptied here, so this is the total since the client was made: a test
// for "not asked again" expects the same number after a second load.
int requestsTo(const test::FakeServiceClient &client, const QString &path) {
    int count = 0;
    for (const auto &request : client.requests)
        count += request.path == path ? 1 : 0;
    return count;
}

// Walks from the newest request back, so after several sends to one path the latest is found. The
// reference points into the client's list; read it before anything else is sent.
const test::FakeServiceClient::Request &lastTo(const test::FakeServiceClient &client, const QString &path) {
    for (auto it = client.requests.crbegin(); it != client.requests.crend(); ++it)
        if (it->path == path) return *it;
    throw std::runtime_error("nothing was sent there");
}

// Makes a real encoded PNG rather than loose bytes, since the code under test has to decode it to
// learn its width.
QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The base holds the client and the repositories, so they exist before the bloc is made from them
// and are destroyed after it. The constructor prepares the answers that succeed in most cases; a
// test replaces just those it wants to fail, by answering the same path again.
struct WalletHolder : test::FakeRepositories {
    std::shared_ptr<WalletBloc> bloc;

    WalletHolder() {
        client.answerOk(QStringLiteral("op/get-op.php"), operatorJson());
        client.answerOk(QStringLiteral("invoice/add.php"), Json(true));
        client.answerOk(QStringLiteral("invoice/free.php"), Json(true));
        bloc =
            std::make_shared<WalletBloc>(WalletBloc::Repositories{operators, widgets, visitors}, signedIn());
    }
    // An empty list given here is still a successful answer, which the wallet must tell apart from
    // a refused one.
    void listing(const QList<Invoice> &invoices) {
        client.answerOk(QStringLiteral("invoice/get-invoices.php"), test::invoiceList(invoices));
    }
    // Having no plan is a refusal with a status, not an empty answer. A held plan is a purchased
    // invoice with price 0.
    void plan(bool held) {
        if (held)
            client.answerOk(QStringLiteral("invoice/get-remaining.php"),
                            test::invoice("free-op1", "purchased", 0).toJson());
        else
            client.answerStatus(QStringLiteral("invoice/get-remaining.php"), QStringLiteral("No plan"));
    }
};

// Keeps the order of the invoices, so comparing the result checks sorting as well as content.
QStringList codes(const QList<Invoice> &invoices) {
    QStringList all;
    for (const Invoice &each : invoices)
        all.append(each.code);
    return all;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each data row. A slot ending in _data fills the rows for the slot of the same name, so the two
// must be renamed together.
class TestAccount : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void planPriceFollowsItsBands_data();
    void planPriceFollowsItsBands();
    void planMakerPricesAndMakesTheInvoice();
    void planPanelsShowEveryLine_data();
    void planPanelsShowEveryLine();
    void planValuesReadAsWholeNumbers_data();
    void planValuesReadAsWholeNumbers();
    void aRefusalLineLeavesThePressedButtonItsClick_data();
    void aRefusalLineLeavesThePressedButtonItsClick();
    void walletAsksForTheFreePlanOnce();
    void walletWithoutItsInvoicesShowsARetry();
    void walletListsAndAddsPlanInvoices();
    void settingsChangesReachTheOperator();
    void settingsScreenPreviewsAndSaves();
    void closeToTraySwitchIsKeptAtOnce();
    void waitingReminderIsKeptOnThisMachine();
    void reminderSecondsTypedAreKeptWhenTheScreenCloses();
    void widgetLinksOpenWithTheOperatorsGrade();
    void profilePicturesAreScaledOnlyWhenWide();
    void profilePictureIsReplacedAndRemoved();
    void profileSaveClosesOnlyOnAnAnswer();

private:
    test::StoreFixture m_store;
    test::UiFixture m_f;
    // Top-level widgets the tests hand over for deletion. A failed check returns from the test at
    // once, so cleanup() deletes them rather than the end of the test.
    QList<QWidget *> m_windows;
};

void TestAccount::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
}

void TestAccount::cleanup() {
    // The screens were built on the fixture's ui, so they go before the fixture is reset.
    // qDeleteAll leaves the pointers in the list; without clear() the next cleanup would delete
    // them a second time.
    qDeleteAll(m_windows);
    m_windows.clear();
    m_f.reset();
}

// The bands are tried at their first and last amounts, so a limit moved by one in either direction
// fails a row: 49,999 gives 0 and 50,000 gives 5.
void TestAccount::planPriceFollowsItsBands_data() {
    QTest::addColumn<qint64>("base");
    QTest::addColumn<int>("discount");
    QTest::newRow("under 50,000") << qint64(49'999) << 0;
    QTest::newRow("50,000") << qint64(50'000) << 5;
    QTest::newRow("99,999") << qint64(99'999) << 5;
    QTest::newRow("100,000") << qint64(100'000) << 10;
    QTest::newRow("199,999") << qint64(199'999) << 10;
    QTest::newRow("200,000") << qint64(200'000) << 20;
    QTest::newRow("299,999") << qint64(299'999) << 20;
    QTest::newRow("300,000") << qint64(300'000) << 35;
    QTest::newRow("499,999") << qint64(499'999) << 35;
    QTest::newRow("500,000") << qint64(500'000) << 50;
    QTest::newRow("699,999") << qint64(699'999) << 50;
    QTest::newRow("700,000") << qint64(700'000) << 60;
    QTest::newRow("899,999") << qint64(899'999) << 60;
    QTest::newRow("900,000") << qint64(900'000) << 70;
    QTest::newRow("999,999") << qint64(999'999) << 70;
    QTest::newRow("1,000,000") << qint64(1'000'000) << 80;
    QTest::newRow("1,299,999") << qint64(1'299'999) << 80;
    // The discount does not simply rise with the amount: 1,299,999 gets 80 and 1,300,000 gets 70.
    // A lookup that keeps the highest discount reached so far would break here.
    QTest::newRow("1,300,000: less than the band below") << qint64(1'300'000) << 70;
}

void TestAccount::planPriceFollowsItsBands() {
    QFETCH(qint64, base);
    QFETCH(int, discount);
    QCOMPARE(planDiscount(base), discount);
    // Worked out by hand: the start values, brand removal on a small plan, a fraction dropped, the
    // largest plan with and without the brand.
    QCOMPARE(planPrice(400, 1, 4, false), (PlanPrice{16'000, 0, 16'000, 16'000}));
    QCOMPARE(priceToWords(*m_f.texts, 16'000), QStringLiteral("16 thousand tomans"));
    // Removing the brand adds 60,000 here, but the discount is still chosen by the base: 16,000
    // gives 0, although 76,000 alone would fall in the band of 5.
    QCOMPARE(planPrice(400, 1, 4, true), (PlanPrice{16'000, 0, 76'000, 76'000}));
    QCOMPARE(planPrice(401, 2, 4, false).base, qint64(16'280));
    QCOMPARE(planPrice(10'000, 24, 30, false), (PlanPrice{551'000, 50, 551'000, 275'500}));
    // On the large plan brand removal adds 220,400, which is 40% of 551,000. The base again picks
    // the 50; the total of 771,400 would have picked 60. Half of 771,400 is the 385,700 to pay.
    QCOMPARE(planPrice(10'000, 24, 30, true), (PlanPrice{551'000, 50, 771'400, 385'700}));
}

void TestAccount::planMakerPricesAndMakesTheInvoice() {
    // The clock is passed in as a function, so the invoice's modify date can be compared exactly
    // further down.
    MakeInvoiceScreen maker(*m_f.ui, false, nullptr, [] { return qint64(1'700'000'000'000); });
    // The maker is never shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(maker.discountLabel()->isHidden());
    QCOMPARE(maker.priceLabel()->text(), priceToWords(*m_f.texts, 16'000));
    // Changing the sliders is enough to price the plan anew. These are the values worked out by
    // hand in planPriceFollowsItsBands(): a base of 551,000 at 50% leaves 275,500.
    maker.conversationSlider()->setValue(10'000);
    maker.archiveSlider()->setValue(24);
    maker.uploadSlider()->setValue(30);
    QVERIFY(!maker.discountLabel()->isHidden());
    QCOMPARE(maker.discountLabel()->text(), QStringLiteral("50% off"));
    QCOMPARE(maker.undiscountedLabel()->text(), priceToWords(*m_f.texts, 551'000));
    QCOMPARE(maker.priceLabel()->text(), priceToWords(*m_f.texts, 275'500));
    maker.make();
    const Invoice made = *maker.made();
    QCOMPARE(made.code.size(), 10);
    QCOMPARE(made.account, QStringLiteral("account"));
    QCOMPARE(made.conversations, 10'000.0);
    QCOMPARE(made.operators, qint64(1));
    QCOMPARE(made.archive, qint64(24));
    QCOMPARE(made.upload, qint64(30));
    // The invoice carries the price after the discount, not the 551,000 shown as the undiscounted
    // amount.
    QCOMPARE(made.price, qint64(275'500));
    QCOMPARE(made.modifyDate, qint64(1'700'000'000'000));
    QCOMPARE(made.status, QStringLiteral("wait"));
    QVERIFY(!made.noBrand);
}

void TestAccount::planPanelsShowEveryLine_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("language");
    // Both panels are tried in both languages, since text widths, fonts and reading direction
    // differ and a row that fits in one may be cut in the other.
    for (const char *language : {"fa", "en"}) {
        QTest::addRow("%s plan maker once its discount line shows", language) << "maker" << language;
        QTest::addRow("%s invoice detail with its amount", language) << "detail" << language;
    }
}

// The panels have a given height; what they hold (the discount line shown later, the invoice's figures)
// needs more, and the panel grows rather than cutting the last rows and the amount's descenders.
void TestAccount::planPanelsShowEveryLine() {
    QFETCH(QString, panel);
    QFETCH(QString, language);
    // init() has already made an English fixture for this row. It is replaced before any widget
    // exists, because a window built on the old one would be left with a ui that is gone.
    m_f.reset();
    m_f.make(test::testConfig(m_store.dir.path()), language);
    // Declared before the dialog, so it is destroyed after it and covers the whole time the panel
    // is on screen.
    const test::ShippedLook look(m_f.texts->isRightToLeft());
    QWidget *window = test::shownWindow(m_windows);
    // Owns the panel through every early return, and lets go of it before cleanup() deletes the
    // window it was opened over.
    std::unique_ptr<PanelDialog> dialog;
    if (panel == QLatin1String("maker")) {
        auto *maker = new MakeInvoiceScreen(*m_f.ui, false, window);
        dialog.reset(maker);
        maker->open();
        QVERIFY(QTest::qWaitForWindowExposed(maker));
        // Moved only once the panel is exposed, so the discount line turns up in a layout that is
        // already settled. That is the case where the panel has to grow.
        maker->conversationSlider()->setValue(3000);
        maker->archiveSlider()->setValue(6);
        QVERIFY(maker->discountLabel()->isVisible());
    } else {
        Invoice plan = test::invoice("7310458826", "wait", 92'000);
        plan.conversations = 2000;
        plan.archive = 6;
        plan.upload = 10;
        dialog = std::make_unique<InvoiceDetailScreen>(*m_f.ui, plan, false, window);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // The panel may grow in a later pass of the event loop, so the check is repeated until no text
    // is cut or the time is up. On failure the message lists the texts still clipped.
    QTRY_VERIFY2(test::clippedTexts(dialog.get()).isEmpty(),
                 qPrintable(test::clippedTexts(dialog.get()).join(QLatin1Char('\n'))));
    // Growing must not push the card past the edges of its window, which would hide rows in
    // another way.
    QVERIFY(window->rect().contains(dialog->cardArea()));
    dialog->reject();
}

// The rows cover a whole number, a real fraction that must stay (12.5, 0.25), and English singular
// and plural: 1 gives "1 month", while 0 and 2 take the plural. The Persian rows use the same word
// for 1 and 3.
void TestAccount::planValuesReadAsWholeNumbers_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("conversations");
    QTest::addColumn<int>("archive");
    QTest::addColumn<QString>("conversationsText");
    QTest::addColumn<QString>("archiveText");
    QTest::newRow("en whole") << "en" << 10.0 << 3 << "10 conversations" << "3 months";
    QTest::newRow("en large") << "en" << 2000.0 << 24 << "2000 conversations" << "24 months";
    QTest::newRow("en a part left") << "en" << 12.5 << 6 << "12.5 conversations" << "6 months";
    QTest::newRow("en one") << "en" << 1.0 << 1 << "1 conversation" << "1 month";
    QTest::newRow("en none") << "en" << 0.0 << 2 << "0 conversations" << "2 months";
    QTest::newRow("fa whole") << "fa" << 2000.0 << 1 << "2000 عدد" << "1 ماه";
    QTest::newRow("fa a part left") << "fa" << 0.25 << 3 << "0.25 عدد" << "3 ماه";
}

// The service writes reals with a trailing ".0"; a person reads "10 conversations", not "10.0".
void TestAccount::planValuesReadAsWholeNumbers() {
    QFETCH(QString, language);
    QFETCH(double, conversations);
    QFETCH(int, archive);
    QFETCH(QString, conversationsText);
    QFETCH(QString, archiveText);
    Invoice plan;
    plan.conversations = conversations;
    plan.archive = archive;
    plan.upload = 4;
    // The texts are looked up by the row's language directly, so the English fixture from init()
    // need not be rebuilt.
    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    const PlanValues values = planValues(plan, *texts);
    QCOMPARE(values.conversations, conversationsText);
    QCOMPARE(values.archive, archiveText);
}

// Both screens place such a line above their OK button, so both go through the same press, refusal
// and release.
void TestAccount::aRefusalLineLeavesThePressedButtonItsClick_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("app settings") << "app settings";
    QTest::newRow("profile") << "profile";
}

// A refusal line above OK that came while OK was held pushed it down: the release then fell beside it and
// the press was lost. The line waits for the release instead.
void TestAccount::aRefusalLineLeavesThePressedButtonItsClick() {
    QFETCH(QString, screen);
    QWidget *shown = nullptr;
    QPushButton *ok = nullptr;
    QLabel *line = nullptr;
    QWidget *field = nullptr; // where the operator typed last, when the screen has one
    // Shows the failed save on whichever screen was built, so the steps after the branch need not
    // know which one it is.
    std::function<void()> refuse;
    if (screen == QLatin1String("app settings")) {
        auto *settings = new AppSettingsScreen(*m_f.ui, {signedIn(), {}, {}, false, nullptr}, nullptr, false);
        // The settings are given as not saved, because OK is offered only then and the press below
        // needs it visible.
        settings->showState(AppSettingsLoadAll{{}, false});
        refuse = [settings] { settings->showState(AppSettingsLoadAll{{}, false, false, true}); };
        shown = settings;
        ok = settings->okButton();
        line = settings->saveFailedLine();
    } else {
        auto *profile = new OpInfoScreen(*m_f.ui, {kOpAu, false, nullptr}, nullptr, false);
        profile->showState(OpInfoEdit{signedIn(), false});
        refuse = [profile] { profile->showState(OpInfoEdit{signedIn(), false, OpInfoEdit::Problem::Save}); };
        shown = profile;
        ok = profile->okButton();
        line = profile->problemLine();
        field = profile->nameInput()->controller();
    }
    m_windows.append(shown);
    shown->resize(700, 800);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(line->isHidden() && ok->isVisible());
    QSignalSpy clicked(ok, &QPushButton::clicked);
    // The point is kept in the screen's coordinates, as a real pointer stays still while widgets
    // move under it. Had OK moved down, mapFrom() at the release would give a point outside the
    // button and no click would follow.
    const QPoint at = ok->mapTo(shown, ok->rect().center());

    QTest::mousePress(ok, Qt::LeftButton, Qt::NoModifier, ok->mapFrom(shown, at));
    refuse();
    QCoreApplication::processEvents(); // where the layout would reflow
    // Read while the button is still held, since the line may appear right after the release. It
    // is checked only later, so that a failure here does not leave the mouse button pressed.
    const bool waited = line->isHidden() && ok->mapTo(shown, ok->rect().center()) == at;
    QTest::mouseRelease(ok, Qt::LeftButton, Qt::NoModifier, ok->mapFrom(shown, at));
    QCOMPARE(clicked.size(), 1);
    QVERIFY(waited);
    // The click done, the keyboard goes back to the field.
    if (field) QTRY_VERIFY(field->hasFocus());
}

void TestAccount::walletAsksForTheFreePlanOnce() {
    WalletHolder h;
    h.listing({});
    h.plan(false);
    h.bloc->add(WalletEventLoadAll{});
    // The fakes answer within add(), so the state can be read straight away. With no plan held,
    // the first load asks for the free one and leaves the wallet in its initial state, ready to
    // load again.
    QVERIFY(std::holds_alternative<WalletInitial>(h.bloc->state()));
    QCOMPARE(requestsTo(h.client, QStringLiteral("invoice/free.php")), 1);
    // Still no plan: said, not asked for again.
    h.bloc->add(WalletEventLoadAll{});
    // The flag tells the two failures apart: true for no plan, false for a read that failed, as at
    // the end of this test.
    QCOMPARE(shown<WalletLoadFailed>(*h.bloc), WalletLoadFailed{true});
    h.bloc->add(WalletEventLoadAll{});
    QCOMPARE(requestsTo(h.client, QStringLiteral("invoice/free.php")), 1);
    // The operator cannot be read: a failure, not an empty page.
    h.client.answerStatus(QStringLiteral("op/get-op.php"), QStringLiteral("Fail"));
    // A plan is held from here on, so the operator's refused read is the only thing left that can
    // fail the load.
    h.plan(true);
    h.bloc->add(WalletEventLoadAll{});
    QCOMPARE(shown<WalletLoadFailed>(*h.bloc), WalletLoadFailed{false});
}

// A refused invoice list is not an account without invoices: nothing is shown as the account's, and
// nothing is asked on the strength of it.
void TestAccount::walletWithoutItsInvoicesShowsARetry() {
    WalletHolder h;
    h.client.answerStatus(QStringLiteral("invoice/get-invoices.php"), QStringLiteral("Service busy"));
    // With a plan in place, the refused list alone accounts for the failure.
    h.plan(true);
    h.bloc->add(WalletEventLoadAll{});
    QCOMPARE(shown<WalletLoadFailed>(*h.bloc), WalletLoadFailed{false});
    QCOMPARE(requestsTo(h.client, QStringLiteral("invoice/free.php")), 0);
}

void TestAccount::walletListsAndAddsPlanInvoices() {
    WalletHolder h;
    h.plan(true);
    // The third invoice, waiting with a price of 0, must not be listed. The purchased one is sent
    // second but has to come out first.
    h.listing({test::invoice("1111111111"), test::invoice("2222222222", "purchased"),
               test::invoice("3333333333", "wait", 0)});
    h.bloc->add(WalletEventLoadAll{});
    // A copy, because the events added further down change the bloc's state while this one is
    // still shown and altered.
    const WalletLoaded loaded = shown<WalletLoaded>(*h.bloc);
    QCOMPARE(codes(loaded.invoices), (QStringList{"2222222222", "1111111111"}));

    auto *screen = new WalletScreen(
        *m_f.ui, {signedIn(), false, [](QWidget *) { return std::optional(test::invoice("4444444444")); }},
        nullptr, false);
    m_windows.append(screen);
    screen->show();
    screen->showState(loaded);
    QCOMPARE(screen->model()->rowCount(), 2);
    QCOMPARE(screen->conversationsTile()->valueLabel()->text(), QStringLiteral("10 conversations"));
    // The plan stays and only the list is emptied, so the empty view must depend on the invoices
    // alone.
    WalletLoaded onlyFree = loaded;
    onlyFree.invoices.clear();
    screen->showState(onlyFree);
    QVERIFY(!screen->emptyView()->isHidden());

    // An added invoice is the operator's, and the lists are read again.
    h.bloc->add(WalletEventAddInvoice{test::invoice("4444444444")});
    QCOMPARE(requestsTo(h.client, QStringLiteral("invoice/add.php")), 1);
    QCOMPARE(lastTo(h.client, QStringLiteral("invoice/add.php")).value(QStringLiteral("au")), kOpAu);
    QVERIFY(std::holds_alternative<WalletLoaded>(h.bloc->state()));
    h.client.answerStatus(QStringLiteral("invoice/add.php"), QStringLiteral("Fail"));
    h.bloc->add(WalletEventAddInvoice{test::invoice("5555555555")});
    // A refused add keeps the loaded wallet on show and only sets a flag; it does not turn into
    // WalletLoadFailed, which would take the lists away.
    QVERIFY(shown<WalletLoaded>(*h.bloc).addFailed);
}

void TestAccount::settingsChangesReachTheOperator() {
    test::FakeRepositories r;
    auto bloc =
        std::make_shared<AppSettingsBloc>(AppSettingsBloc::Repositories{r.operators, r.app}, signedIn());
    bloc->add(AppSettingsLoad{});
    QVERIFY(shown<AppSettingsLoadAll>(*bloc).saved);
    // Each event changes one setting and the state gathers them. Nothing is sent until
    // AppSettingsSave, so "saved" turns false and stays so.
    bloc->add(AppSettingsNewMessageSound{3});
    bloc->add(AppSettingsConversationFromVisitorSound{SoundRow::kSilent});
    bloc->add(AppSettingsConversationSound{25});
    bloc->add(AppSettingsGetWaitingNotif{false});
    bloc->add(AppSettingsGetMyNotif{false});
    const OperatorSettings &changed = shown<AppSettingsLoadAll>(*bloc).settings;
    QCOMPARE(changed.newMessageSound, 3);
    // SoundRow::kSilent is stored as the number 100, in the same field as the sound numbers, so no
    // real sound may use that number.
    QCOMPARE(changed.newMessageFromVisitorSound, 100);
    QCOMPARE(changed.newMessageInConversation, 25);
    QVERIFY(!changed.notifWaiting && !changed.notifForMe);
    QVERIFY(!shown<AppSettingsLoadAll>(*bloc).saved);

    // A failed save keeps OK offered and says so.
    r.client.answerStatus(QStringLiteral("op/set-settings.php"), QStringLiteral("Fail"));
    bloc->add(AppSettingsSave{});
    QVERIFY(!shown<AppSettingsLoadAll>(*bloc).saved && shown<AppSettingsLoadAll>(*bloc).saveFailed);
    // The settings are read back from the request's text, so this checks writing and parsing
    // together.
    const OperatorSettings sent =
        OperatorSettings::fromText(r.client.last().value(QStringLiteral("settings")));
    QCOMPARE(sent, changed);
    // The service answers a save with the whole operator. The answer holds the changed settings,
    // and the bloc's operator must have them afterwards, not only the state on screen.
    Json stored = operatorJson("none", json::dump(changed.toJson()).toUtf8().constData());
    r.client.answerOk(QStringLiteral("op/set-settings.php"), stored);
    bloc->add(AppSettingsSave{});
    QVERIFY(shown<AppSettingsLoadAll>(*bloc).saved);
    QCOMPARE(bloc->op().appSettings, changed);
}

void TestAccount::settingsScreenPreviewsAndSaves() {
    QStringList played;
    auto *screen = new AppSettingsScreen(
        *m_f.ui, {signedIn(), {}, {}, false, std::make_shared<test::FakeSoundPlayer>(played)});
    m_windows.append(screen);
    screen->show();
    // This screen loads by itself and not at once, so its rows are read only after the loading
    // view has gone.
    QTRY_VERIFY(!screen->showsLoading());
    QVERIFY(screen->okButton()->isHidden());
    QCOMPARE(screen->newMessageRow()->soundText(), QStringLiteral("Sound 10"));
    // The choice is set up before the click, because the menu is opened and answered by the time
    // click() returns.
    test::chooseFromNextMenu(QStringLiteral("Sound 4"));
    screen->newMessageRow()->click();
    // The names count from one and the files from zero: "Sound 4" plays 3.mp3. Picking a sound
    // also plays it, before anything is saved.
    QCOMPARE(played, QStringList{"http://127.0.0.1:1//php/fx/3.mp3"});
    QCOMPARE(screen->newMessageRow()->soundText(), QStringLiteral("Sound 4"));
    QVERIFY(!screen->okButton()->isHidden());
    // Silence plays nothing.
    test::chooseFromNextMenu(QStringLiteral("Silent"));
    screen->inConversationRow()->click();
    // Still the one sound from before; choosing silence added none.
    QCOMPARE(played.size(), 1);
    QCOMPARE(screen->inConversationRow()->sound(), SoundRow::kSilent);
    // No service answers here: OK stays offered, with the failure said.
    screen->save();
    QTRY_VERIFY(!screen->saveFailedLine()->isHidden());
    QVERIFY(!screen->okButton()->isHidden() && !screen->okButton()->isBusy());
}

// Closing to the tray is this machine's choice: on at first, kept as it is switched, with nothing for the
// service to store.
void TestAccount::closeToTraySwitchIsKeptAtOnce() {
    QStringList played;
    // Used twice, as the second screen has to find what the first one stored.
    const auto openScreen = [this, &played] {
        auto *screen = new AppSettingsScreen(
            *m_f.ui, {signedIn(), {}, {}, false, std::make_shared<test::FakeSoundPlayer>(played)});
        m_windows.append(screen);
        screen->show();
        return screen;
    };
    AppSettingsScreen *screen = openScreen();
    QTRY_VERIFY(!screen->showsLoading());
    QVERIFY(screen->closeToTraySwitch()->isChecked());
    QCOMPARE(screen->closeToTraySwitch()->accessibleName(), m_f.texts->appsCloseToTray());
    screen->closeToTraySwitch()->click();
    QTRY_VERIFY(!m_f.app->appRepository().closeToTray());
    // The switch is not among the settings kept for the operator, so changing it must not offer
    // OK.
    QVERIFY(screen->okButton()->isHidden());
    // A new screen knows nothing of the first one's widgets, so an unchecked switch here can only
    // come from the stored value.
    AppSettingsScreen *again = openScreen();
    QTRY_VERIFY(!again->showsLoading());
    QVERIFY(!again->closeToTraySwitch()->isChecked());
}

// The reminder of visitors left waiting is this machine's: in force as it is changed, with no OK to press,
// its seconds read in Persian digits too and kept within bounds.
void TestAccount::waitingReminderIsKeptOnThisMachine() {
    AppRepository &kept = m_f.app->appRepository();
    auto *screen = new AppSettingsScreen(*m_f.ui, {signedIn(), {}, {}, false, nullptr});
    m_windows.append(screen);
    screen->show();
    QTRY_VERIFY(!screen->showsLoading());
    QVERIFY(screen->waitingReminderSwitch()->isChecked());
    QCOMPARE(screen->reminderSecondsField()->text(), QStringLiteral("60"));

    // Types over the whole field and presses Return to finish the edit, then gives back what the
    // field shows, which may differ from what was typed. The text is sent as one key event because
    // QTest::keyClicks() works through Latin characters and cannot type Persian digits.
    const auto type = [screen](const QString &text) {
        QLineEdit *field = screen->reminderSecondsField();
        field->setFocus();
        field->selectAll();
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
        QTest::keyClick(field, Qt::Key_Return);
        return field->text();
    };
    QCOMPARE(type(QString::fromUtf8("۹۰")), QStringLiteral("90"));
    QTRY_COMPARE(kept.waitingReminderSeconds(), 90);
    // The limits are 10 and 3600 seconds: 3 is raised to 10 and 99999 lowered to 3600. The field
    // shows the corrected number, so the operator sees what is in force.
    QCOMPARE(type(QStringLiteral("3")), QStringLiteral("10"));
    QTRY_COMPARE(kept.waitingReminderSeconds(), 10);
    QCOMPARE(type(QStringLiteral("99999")), QStringLiteral("3600"));
    QTRY_COMPARE(kept.waitingReminderSeconds(), 3600);

    screen->waitingReminderSwitch()->click();
    QTRY_VERIFY(!kept.waitingReminder());
    QVERIFY(!screen->reminderSecondsField()->isEnabled());
    QVERIFY(screen->okButton()->isHidden()); // nothing waits to be stored on the service
    // A blank entry is no number at all, rather than a 0 that would be raised to 10.
    QCOMPARE(AppSettingsBloc::reminderSecondsFrom(QStringLiteral(" ")), std::nullopt);
}

// Escape closes the screen straight from the field, which never hears its editing finish.
void TestAccount::reminderSecondsTypedAreKeptWhenTheScreenCloses() {
    // The store folder is shared between the tests and waitingReminderIsKeptOnThisMachine() leaves
    // the reminder off, which disables the seconds field. It is switched on here, whatever ran
    // before.
    m_f.app->appRepository().setWaitingReminder(true);
    auto *screen = new AppSettingsScreen(*m_f.ui, {signedIn(), {}, {}, false, nullptr});
    screen->show();
    QTRY_VERIFY(!screen->showsLoading());
    QSignalSpy closing(screen, &AppSettingsScreen::closeRequested);
    QLineEdit *field = screen->reminderSecondsField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("45"));
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(closing.count(), 1);
    // Escape only asks for the screen to be closed, so the test deletes it as its owner would;
    // that is why it is not in m_windows. The comparison below does not wait: the seconds must be
    // stored by the time the screen is gone.
    delete screen;
    QCOMPARE(m_f.app->appRepository().waitingReminderSeconds(), 45);
}

void TestAccount::widgetLinksOpenWithTheOperatorsGrade() {
    MWidget shop;
    shop.au = QStringLiteral("w1");
    shop.name = QStringLiteral("Shop");
    MWidget docs = shop;
    docs.au = QStringLiteral("w2");
    docs.name = QStringLiteral("Docs");
    Di mine;
    mine.au = QStringLiteral("w1");
    mine.grade = QStringLiteral("creator");
    mine.opAu = kOpAu;
    // This entry carries the grade "creator" too, but for op2. Taking the grade by widget alone
    // would open Docs as creator; the signed-in operator must get the plain "operator".
    Di someoneElses = mine;
    someoneElses.au = QStringLiteral("w2");
    someoneElses.opAu = QStringLiteral("op2");
    QStringList opened;
    // Takes the place of opening the widget's settings and notes the name with the grade, so one
    // list shows both which links opened and with what.
    m_f.ui->openers.widgetSettings = [&opened](QWidget *, const MWidget &widget, const QString &grade,
                                               const Operator &, std::function<void()>) {
        opened.append(widget.name + u':' + grade);
    };
    auto *screen = new AppSettingsScreen(
        *m_f.ui, {signedIn(), {mine, someoneElses}, {shop, docs}, false, nullptr}, nullptr, false);
    m_windows.append(screen);
    QCOMPARE(screen->widgetLinks().size(), 2);
    // The widget's name keeps its own direction whichever language the line around it speaks.
    QCOMPARE(screen->widgetLinks().at(0)->text(),
             QChar(0x2068) + QStringLiteral("Shop") + QChar(0x2069) + QStringLiteral(" widget Settings"));
    for (QPushButton *link : screen->widgetLinks())
        link->click();
    QCOMPARE(opened, (QStringList{"Shop:creator", "Docs:operator"}));
}

void TestAccount::profilePicturesAreScaledOnlyWhenWide() {
    // 150 is the widest picture left alone: the very same bytes come back, not a new encoding of
    // them.
    const QByteArray narrow = png(150, 90);
    QCOMPARE(*profilePictureUpload(narrow), narrow);
    QImage scaled;
    QVERIFY(scaled.loadFromData(*profilePictureUpload(png(151, 90))));
    // Wider pictures become 100 wide and keep their shape, the height rounded to the nearest
    // pixel: 90 × 100 / 151 is 59.6, so 60. Below, 130 × 100 / 400 is 32.5 and gives 33.
    QCOMPARE(scaled.size(), QSize(100, 60));
    QVERIFY(scaled.loadFromData(*profilePictureUpload(png(400, 130))));
    QCOMPARE(scaled.size(), QSize(100, 33));
    // Bytes that do not decode give an empty result, so a caller has to check before using it.
    QVERIFY(!profilePictureUpload(QByteArray("not a picture")));
}

void TestAccount::profilePictureIsReplacedAndRemoved() {
    test::FakeRepositories r;
    r.client.answerOk(QStringLiteral("op/get-op.php"), operatorJson("none"));
    r.client.answerOk(QStringLiteral("php/op/upload-profile-photo.php"), Json(true));
    auto bloc =
        std::make_shared<OpInfoBloc>(OpInfoBloc::Repositories{r.operators, r.widgets, r.visitors}, kOpAu);
    bloc->add(OpInfoGetOp{});
    QCOMPARE(shown<OpInfoEdit>(*bloc).op.name, std::optional<QString>(QStringLiteral("Sara")));
    bloc->add(OpInfoNewProfilePhoto{png(10, 10)});
    // Searched for by its form, since the upload need not be the last request sent. The check
    // after it matters, as the iterator is read right away.
    const auto upload = std::find_if(r.client.requests.cbegin(), r.client.requests.cend(),
                                     [](const auto &request) { return request.form == QStringLiteral("M"); });
    QVERIFY(upload != r.client.requests.cend());
    QCOMPARE(upload->value(QStringLiteral("newp")).size(), 25);
    // The shared default is never named as the picture to replace.
    QCOMPARE(upload->value(QStringLiteral("lastp")), QString());
    QVERIFY(upload->file);

    // The bloc learns of the operator's own picture only by reading the operator again; without
    // this load there would be no name to send as the one being removed.
    r.client.answerOk(QStringLiteral("op/get-op.php"), operatorJson("mine123"));
    bloc->add(OpInfoGetOp{});
    bloc->add(OpInfoDeleteClicked{});
    // One more request follows the removal, so it is the last but one. Its values are read before
    // the next event adds to the list this reference points into.
    const auto &removal = r.client.requests.at(r.client.requests.size() - 2);
    QCOMPARE(removal.value(QStringLiteral("newp")), QStringLiteral("none"));
    QCOMPARE(removal.value(QStringLiteral("lastp")), QStringLiteral("mine123"));
    QVERIFY(!removal.file);
    // A refused removal ends the busy look and says so.
    r.client.answerStatus(QStringLiteral("php/op/upload-profile-photo.php"), QStringLiteral("Fail"));
    bloc->add(OpInfoDeleteClicked{});
    QCOMPARE(shown<OpInfoEdit>(*bloc).problem, OpInfoEdit::Problem::Picture);
    QVERIFY(!shown<OpInfoEdit>(*bloc).busy);
}

void TestAccount::profileSaveClosesOnlyOnAnAnswer() {
    test::FakeRepositories r;
    r.client.answerOk(QStringLiteral("op/get-op.php"), operatorJson());
    r.client.answerStatus(QStringLiteral("op/change-op.php"), QStringLiteral("Fail"));
    auto bloc =
        std::make_shared<OpInfoBloc>(OpInfoBloc::Repositories{r.operators, r.widgets, r.visitors}, kOpAu);
    bloc->add(OpInfoGetOp{});
    bloc->add(OpInfoEditSaveClicked{QStringLiteral("Sara K"), QStringLiteral("Lead")});
    QCOMPARE(lastTo(r.client, QStringLiteral("op/change-op.php")).value(QStringLiteral("post")),
             QStringLiteral("Lead"));
    // A refused save stays on the edit state with the problem named, so the operator can try
    // again; only the accepted one further down leads to OpInfoClose.
    QCOMPARE(shown<OpInfoEdit>(*bloc).problem, OpInfoEdit::Problem::Save);
    r.client.answerOk(QStringLiteral("op/change-op.php"), operatorJson());
    bloc->add(OpInfoEditSaveClicked{QStringLiteral("Sara K"), QStringLiteral("Lead")});
    QVERIFY(std::holds_alternative<OpInfoClose>(bloc->state()));

    auto *screen = new OpInfoScreen(*m_f.ui, {kOpAu, false, nullptr}, nullptr, false);
    m_windows.append(screen);
    bool closed = false;
    // The screen does not close itself but asks its owner to, so a flag is enough to see when it
    // would.
    connect(screen, &OpInfoScreen::closeRequested, this, [&closed] { closed = true; });
    screen->show();
    screen->showState(OpInfoEdit{signedIn(), false});
    QCOMPARE(screen->nameInput()->text(), QStringLiteral("Sara"));
    // A field cleared shows the stored value again when the screen is drawn anew.
    screen->nameInput()->controller()->clear();
    // Busy is set in this state, so one call shows both the field filled again from the stored
    // name and the busy look of the picture and OK.
    screen->showState(OpInfoEdit{signedIn(), true});
    QCOMPARE(screen->nameInput()->text(), QStringLiteral("Sara"));
    QVERIFY(!screen->pictureBusy()->isHidden() && screen->okButton()->isBusy());
    screen->showState(OpInfoEdit{signedIn(), false, OpInfoEdit::Problem::Save});
    QVERIFY(!screen->problemLine()->isHidden() && !screen->okButton()->isBusy());
    QVERIFY(!closed);
    // Of the states shown to this screen, this is the only one that may ask for closing; the check
    // just above makes sure that the refusal did not.
    screen->showState(OpInfoClose{});
    QVERIFY(closed);
}

// The application object has to exist before any widget, and being declared first it also outlives
// the fixtures inside the test object. qExec() returns 0 when all went well, which becomes the
// exit code.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    TestAccount test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_account.moc"
