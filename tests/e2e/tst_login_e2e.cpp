/*
 * Drives the real login window and console against a simulator process, typing into the actual
 * fields and then checking the page shown, the dialogs and the stored session. One simulator
 * serves the whole run, while init() gives each test a new application context over its own data
 * directory. A test calls open() first, because login() and signIn() use the window it creates.
 * Requests finish asynchronously, so the steps after a click poll with the QTRY macros. Nothing
 * here resets the simulator between tests, so the test that changes the demo password stands last.
 */
#include "app/app_context.h"
#include "app/start_sequence.h"
#include "core/l10n/app_localizations.h"
#include "support/dialog_answerer.h"
#include "support/sim_process.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/home_screen.h"
#include "ui/login/forget2_part.h"
#include "ui/login/forget_pass_part.h"
#include "ui/login/login.h"
#include "ui/login/mail_filled_input.h"
#include "ui/login/pass_filled_input.h"
#include "ui/login/sign_in_part.h"
#include "ui/login/sign_up_part.h"
#include "ui/root/panel.h"
#include "ui/root/root_window.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/ui_context.h"

#include <QLineEdit>
#include <QTest>

using namespace nuvaro;

// Signing in, up and back in with a new password, through the real stack and the simulator.
class TestLoginE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void signInOpensTheConsole();
    void wrongPasswordOffersRecovery();
    void escapeOnTheFailedSignInStays();
    void signUpThenSignIn();
    void recoveryMailAndResetCode();

private:
    // A reset code in rp makes the window start on the new-password page. The returned reference
    // is good until m_window is reset or open() runs again.
    RootWindow &open(std::optional<QString> rp = std::nullopt);
    Login *login() const;
    void signIn(const QString &mail, const QString &password);

    std::unique_ptr<test::SimProcess> m_sim;
    QTemporaryDir m_dir;
    test::UiFixture m_f;
    // Declared after m_f, so it is also destroyed first if a test leaves it open; the window is
    // built on the fixture's ui.
    std::unique_ptr<RootWindow> m_window;
    int m_round = 0;
};

void TestLoginE2e::initTestCase() {
    // Runs once before the first test. The fonts are loaded before a window exists, and a
    // simulator that did not start fails the run here with its log.
    AppFonts::load();
    m_sim = std::make_unique<test::SimProcess>(QStringList{QStringLiteral("--no-visitors")});
    QVERIFY2(m_sim->isRunning(), qPrintable(m_sim->log()));
}

void TestLoginE2e::init() {
    // The round number is raised before it is used, so the first test works in /e1, the second in
    // /e2, and none finds the session an earlier one stored.
    Config config = test::testConfig(m_dir.path() + QStringLiteral("/e%1").arg(++m_round));
    config.serviceBaseAddress = m_sim->baseUrl();
    config.socketAddress = m_sim->baseUrl();
    config.envelopeKey = test::SimProcess::kKey;
    config.envelopeIV = test::SimProcess::kIv;
    m_f.make(config, QStringLiteral("fa"));
}

void TestLoginE2e::cleanup() {
    // The window goes before the fixture, since it was constructed with a reference to the
    // fixture's ui.
    m_window.reset();
    m_f.reset();
}

RootWindow &TestLoginE2e::open(std::optional<QString> rp) {
    // The stored session is read before the window exists, because the window takes the result to
    // choose between the login and the console.
    const bool signedIn = StartSequence(*m_f.app).prepareSession();
    m_window = std::make_unique<RootWindow>(*m_f.ui, std::move(rp), signedIn);
    m_window->resize(1280, 800);
    m_window->show();
    // QVERIFY leaves its function with a plain return, which does not compile in one that returns
    // a reference, so it sits in a lambda. A failure is recorded, but open() still carries on and
    // returns the window.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_window.get())); }();
    return *m_window;
}

Login *TestLoginE2e::login() const {
    // Null once the console has replaced the login as the first screen.
    return qobject_cast<Login *>(m_window->panel()->firstScreen());
}

void TestLoginE2e::signIn(const QString &mail, const QString &password) {
    // Waits for the sign-in page, as a test may arrive here while the window is still changing
    // from another page.
    QTRY_COMPARE(login()->page(), Login::Page::SignIn);
    auto *page = qobject_cast<SignInPart *>(login()->currentPage());
    page->mail()->field()->setText(mail);
    page->password()->field()->setText(password);
    page->mainButton()->click();
}

void TestLoginE2e::signInOpensTheConsole() {
    open();
    QVERIFY(login());
    // The capital letters are deliberate: the address must match the demo account regardless of
    // case.
    signIn(QStringLiteral("Demo@Nuvaro.local"), QStringLiteral("demo1234"));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<HomeScreen *>(m_window->panel()->firstScreen()), 10000);
    QCOMPARE(m_f.app->operatorRepository().getLogin(), std::optional<QString>(QStringLiteral("opdemo")));
    QCOMPARE(m_f.app->operatorRepository().au(), std::optional<QString>(QStringLiteral("opdemo")));
    // The next start goes straight to the console.
    m_window.reset();
    // The application context is kept and only the window is new, so prepareSession() has to find
    // the session that the sign-in stored.
    open();
    QVERIFY(qobject_cast<HomeScreen *>(m_window->panel()->firstScreen()));
}

void TestLoginE2e::wrongPasswordOffersRecovery() {
    test::DialogAnswerer answerer(0); // "Forget password"
    open();
    signIn(QStringLiteral("demo@nuvaro.local"), QStringLiteral("wrong123"));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 1, 10000);
    QVERIFY(answerer.texts.first().contains(m_f.texts->loginFailedMessage()));
    QTRY_COMPARE(login()->page(), Login::Page::Forget);
    QVERIFY(!m_f.app->operatorRepository().getLogin());
}

void TestLoginE2e::escapeOnTheFailedSignInStays() {
    bool closed = false;
    // Registered before the click that leads to the dialog, so the handler is already waiting when
    // the dialog opens.
    test::answerNextModal<AlertDialog>([&closed](AlertDialog *dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        closed = true;
    });
    open();
    signIn(QStringLiteral("demo@nuvaro.local"), QStringLiteral("wrong123"));
    QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
    // The page is SignIn before the dialog opens too, so the test waits for the bloc's state and
    // only then compares the page.
    QTRY_VERIFY(std::holds_alternative<LoginOpenSignin>(login()->bloc().state()));
    QCOMPARE(login()->page(), Login::Page::SignIn);
}

void TestLoginE2e::signUpThenSignIn() {
    test::DialogAnswerer answerer;
    open();
    login()->bloc().add(LoginSignupClicked{});
    QTRY_COMPARE(login()->page(), Login::Page::SignUp);
    auto *page = qobject_cast<SignUpPart *>(login()->currentPage());
    page->name()->field()->setText(QStringLiteral("نگار"));
    page->mail()->field()->setText(QStringLiteral("Negar@Example.com"));
    page->password()->field()->setText(QStringLiteral("secret99"));
    page->repeat()->field()->setText(QStringLiteral("secret99"));
    page->mainButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 1, 10000);
    QVERIFY(answerer.texts.first().contains(m_f.texts->signupDone()));
    QTRY_COMPARE(login()->page(), Login::Page::SignIn);
    signIn(QStringLiteral("negar@example.com"), QStringLiteral("secret99"));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.app->operatorRepository().getLogin().has_value(), 10000);
}

void TestLoginE2e::recoveryMailAndResetCode() {
    // One answerer lives through the whole test and its list grows, so the expected sizes run 1,
    // 2, 3 for the unknown mail, the sent mail and the changed password.
    test::DialogAnswerer answerer;
    open();
    login()->bloc().add(LoginForgetPasswordClicked{});
    QTRY_COMPARE(login()->page(), Login::Page::Forget);
    auto *forget = qobject_cast<ForgetPassPart *>(login()->currentPage());
    forget->mail()->field()->setText(QStringLiteral("nobody@example.com"));
    forget->mainButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 1, 10000);
    QVERIFY(answerer.texts.last().contains(m_f.texts->mailUnknown()));
    QCOMPARE(login()->page(), Login::Page::Forget);
    // Looked up again instead of reusing the pointer, in case the page was rebuilt after the
    // failed request.
    forget = qobject_cast<ForgetPassPart *>(login()->currentPage());
    forget->mail()->field()->setText(QStringLiteral("demo@nuvaro.local"));
    forget->mainButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 2, 10000);
    QVERIFY(
        answerer.texts.last().contains(m_f.texts->recoverySentTo() + QStringLiteral(" demo@nuvaro.local")));
    QTRY_COMPARE(login()->page(), Login::Page::SignIn);

    // The mail's link carries a reset code; the console opens on the new-password page with it.
    const Json codes = m_sim->control(QStringLiteral("state"))["resetCodes"];
    // The simulator keys this object by code with the account as value, so the loop searches the
    // values for opdemo and takes the key.
    QString code;
    for (const auto &item : codes.items()) {
        if (item.value() == Json("opdemo")) code = QString::fromStdString(item.key());
    }
    QVERIFY2(!code.isEmpty(), qPrintable(json::dump(codes)));
    m_window.reset();
    open(code);
    QTRY_COMPARE(login()->page(), Login::Page::NewPassword);
    auto *renew = qobject_cast<Forget2Part *>(login()->currentPage());
    renew->password()->field()->setText(QStringLiteral("fresh2024"));
    renew->repeat()->field()->setText(QStringLiteral("fresh2024"));
    renew->mainButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 3, 10000);
    QVERIFY2(answerer.texts.last().contains(m_f.texts->passwordChanged()), qPrintable(answerer.texts.last()));
    signIn(QStringLiteral("demo@nuvaro.local"), QStringLiteral("fresh2024"));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.app->operatorRepository().getLogin().has_value(), 10000);
}

QTEST_MAIN(TestLoginE2e)
#include "tst_login_e2e.moc"
