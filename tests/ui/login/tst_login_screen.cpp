/*
 * Shows the real Login window and works it as an operator would, with keys and button clicks, then
 * checks the page, the focus, the dialogs and the state of the bloc behind it. Each run gets a new
 * application context from init(), and cleanup() takes the window down before that context. Most
 * tests call open() and cast the current page to the part they expect; after a change of page they
 * must fetch it again. The two input field tests build their widget alone.
 */
#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "support/dialog_answerer.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/login/forget2_part.h"
#include "ui/login/forget_pass_part.h"
#include "ui/login/login.h"
#include "ui/login/mail_filled_input.h"
#include "ui/login/pass_filled_input.h"
#include "ui/login/sign_in_part.h"
#include "ui/login/sign_up_part.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/ui_context.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;

// The sign-in screen offscreen, against a service that cannot be reached.
class TestLoginScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // initTestCase() runs once, but init() and cleanup() run around every test function and, in a
    // test with data, around every row.
    void initTestCase();
    void init();
    void cleanup();
    void mailKeepsItsLeadingRun_data();
    void mailKeepsItsLeadingRun();
    void passwordDropsWhatIsNotLatin();
    void keyboardWalksThePage();
    void enterInTheMailFieldSendsTheForm();
    void pressWhileBusySendsNothing();
    void emptyRecoveryMailSendsNothing();
    void clientSideChecksShowTheirDialogs();
    void missingFieldsArePointedOut();
    void tabReachesMainPageAndTheFieldsAreNamed();

private:
    Login &open(std::optional<QString> rp = std::nullopt);

    // The window is declared after the fixture it refers to, so it is also destroyed first if
    // cleanup() did not run.
    QTemporaryDir m_dir;
    test::UiFixture m_f;
    std::unique_ptr<Login> m_login;
    int m_round = 0;
};

void TestLoginScreen::initTestCase() {
    AppFonts::load();
}

void TestLoginScreen::init() {
    // The counter gives each run its own directory (l1, l2 and so on), so preferences stored by
    // one test are not found by the next.
    m_f.make(test::testConfig(m_dir.path() + QStringLiteral("/l%1").arg(++m_round)), QStringLiteral("en"));
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
}

void TestLoginScreen::cleanup() {
    // The window was built on *m_f.ui, so it has to go before the fixture is reset.
    m_login.reset();
    m_f.reset();
}

// Without a code the sign-in page opens, with one the new password page. The returned reference is
// valid until the next open() or cleanup().
Login &TestLoginScreen::open(std::optional<QString> rp) {
    m_login = std::make_unique<Login>(*m_f.ui, false, std::move(rp));
    m_login->resize(1000, 700);
    m_login->show();
    // The test macros return without a value when they fail, which does not compile in a function
    // that returns a reference, hence the lambdas. A failure is recorded but only leaves the
    // lambda, and open() still returns the window.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_login.get())); }();
    // The window starts handlers of its own when it opens; waiting for them keeps their state
    // changes out of the test.
    [&] { QTRY_COMPARE(m_login->bloc().runningHandlers(), 0); }();
    return *m_login;
}

void TestLoginScreen::mailKeepsItsLeadingRun_data() {
    QTest::addColumn<QString>("key"); // typed with the cursor after "sara" in "sara.ahmadi@x.com"
    QTest::addColumn<QString>("kept");
    QTest::newRow("a dot is kept") << "."
                                   << "sara..ahmadi@x.com";
    QTest::newRow("a space drops the rest") << " "
                                            << "sara";
    QTest::newRow("plus drops the rest") << "+"
                                         << "sara";
}

void TestLoginScreen::mailKeepsItsLeadingRun() {
    QFETCH(QString, key);
    QFETCH(QString, kept);
    MailFilledInput input(QStringLiteral("Mail"), false);
    QTest::keyClicks(input.field(), QStringLiteral("sara.ahmadi@x.com"));
    QCOMPARE(input.text(), QStringLiteral("sara.ahmadi@x.com"));
    input.field()->setCursorPosition(4);
    QTest::keyClicks(input.field(), key);
    QCOMPARE(input.text(), kept);
    QCOMPARE(MailFilledInput::keep(QStringLiteral("aliب@x.com")), QStringLiteral("ali"));
}

void TestLoginScreen::passwordDropsWhatIsNotLatin() {
    PassFilledInput input(QStringLiteral("Password"), false);
    QTest::keyClicks(input.field(), QStringLiteral("abc"));
    // keyClicks() works out a key code from each Latin character, which this letter does not have,
    // so it is sent as an event that carries its text.
    QTest::sendKeyEvent(QTest::Click, input.field(), Qt::Key_unknown, QStringLiteral("ب"), Qt::NoModifier);
    QTest::keyClicks(input.field(), QStringLiteral("1!2"));
    // Unlike the mail field, this one removes only the characters it refuses and keeps what
    // follows. The "!" goes as well, although LoginBloc::isStrongPassword() would accept it.
    QCOMPARE(input.text(), QStringLiteral("abc12"));
    QCOMPARE(input.field()->echoMode(), QLineEdit::Password);
}

void TestLoginScreen::keyboardWalksThePage() {
    Login &login = open();
    auto *page = qobject_cast<SignInPart *>(login.currentPage());
    QVERIFY(page);
    // Focus arrives only once the window is active, so it is waited for; the Tab after it depends
    // on starting in the mail field.
    QTRY_VERIFY(page->mail()->field()->hasFocus());
    QTest::keyClick(page->mail()->field(), Qt::Key_Tab);
    QVERIFY(page->password()->field()->hasFocus());
    // Enter in the last field presses "Login": an empty form is pointed out, nothing is sent.
    QTest::keyClick(page->password()->field(), Qt::Key_Return);
    QTRY_VERIFY(std::holds_alternative<LoginSignInDataMissing>(login.bloc().state()));
}

void TestLoginScreen::enterInTheMailFieldSendsTheForm() {
    // Not only the last field: Enter wherever the operator is typing sends what is there.
    Login &login = open();
    auto *signin = qobject_cast<SignInPart *>(login.currentPage());
    QVERIFY(signin);
    QTest::keyClick(signin->mail()->field(), Qt::Key_Return);
    QTRY_VERIFY(std::holds_alternative<LoginSignInDataMissing>(login.bloc().state()));

    login.bloc().add(LoginSignupClicked{});
    // The page follows the state through the event loop, so the new part may be fetched only after
    // this wait.
    QTRY_COMPARE(login.page(), Login::Page::SignUp);
    auto *signup = qobject_cast<SignUpPart *>(login.currentPage());
    QVERIFY(signup);
    QTest::keyClick(signup->mail()->field(), Qt::Key_Return);
    QTRY_VERIFY(std::holds_alternative<LoginSignUpDataMissing>(login.bloc().state()));
}

void TestLoginScreen::pressWhileBusySendsNothing() {
    Login &login = open();
    auto *page = qobject_cast<SignInPart *>(login.currentPage());
    QSignalSpy problems(&m_f.app->connectionNotice(), &ConnectionNotice::problem);
    QTest::keyClicks(page->mail()->field(), QStringLiteral("a@b.co"));
    QTest::keyClicks(page->password()->field(), QStringLiteral("pass1234"));
    page->mainButton()->click();
    // The state and the button are already busy when click() returns, which is what stops the
    // second press below.
    QVERIFY(std::holds_alternative<LoginSigninWaitForProcces>(login.bloc().state()));
    QVERIFY(page->mainButton()->isBusy());
    // While the request runs, presses and Enter send nothing more.
    page->mainButton()->click();
    QTest::keyClick(page->password()->field(), Qt::Key_Return);
    QCOMPARE(login.bloc().runningHandlers(), 1);
    // The service is unreachable: the failure is reported once and the page can be used again.
    QTRY_COMPARE(problems.count(), 1);
    // The button must be released although the bloc stays in its waiting state after a transport
    // failure, as transportFailureLeavesTheBusyState() in the bloc tests pins down.
    QTRY_VERIFY(!page->mainButton()->isBusy());
    QCOMPARE(login.bloc().runningHandlers(), 0);
    // A second report proves that this press really sent a new request.
    page->mainButton()->click();
    QTRY_COMPARE(problems.count(), 2);
}

void TestLoginScreen::emptyRecoveryMailSendsNothing() {
    Login &login = open();
    login.bloc().add(LoginForgetPasswordClicked{});
    QTRY_COMPARE(login.page(), Login::Page::Forget);
    auto *page = qobject_cast<ForgetPassPart *>(login.currentPage());
    // The signal of the page is watched, not the state alone: the press must stop in the page,
    // before any event is added to the bloc.
    QSignalSpy requests(page, &ForgetPassPart::recoveryRequested);
    page->mainButton()->click();
    QCOMPARE(requests.count(), 0);
    QVERIFY(std::holds_alternative<LoginOpenForget>(login.bloc().state()));
}

void TestLoginScreen::clientSideChecksShowTheirDialogs() {
    // It has to exist before the first dialog opens. Its list of texts grows over the whole test,
    // so the expected sizes run from 1 to 4.
    test::DialogAnswerer answerer;
    Login &login = open(QStringLiteral("code-1"));
    QTRY_COMPARE(login.page(), Login::Page::NewPassword);
    auto *page = qobject_cast<Forget2Part *>(login.currentPage());
    QTest::keyClicks(page->password()->field(), QStringLiteral("short1"));
    page->mainButton()->click();
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.last().contains(m_f.texts->passwordRule()));
    // Both passwords satisfy the rule by themselves, with eleven characters, letters and a digit,
    // so only the difference between them can raise the dialog.
    page->password()->field()->setText(QStringLiteral("longenough1"));
    page->repeat()->field()->setText(QStringLiteral("longenough2"));
    page->mainButton()->click();
    QTRY_COMPARE(answerer.texts.size(), 2);
    QVERIFY(answerer.texts.last().contains(m_f.texts->passwordsDiffer()));
    QCOMPARE(login.bloc().pendingCode(),
             std::optional<QString>(QStringLiteral("code-1"))); // nothing was sent

    login.bloc().add(LoginSignupClicked{});
    QTRY_COMPARE(login.page(), Login::Page::SignUp);
    auto *signup = qobject_cast<SignUpPart *>(login.currentPage());
    signup->name()->field()->setText(QStringLiteral("Sara"));
    signup->mail()->field()->setText(QStringLiteral("sara@x.com"));
    signup->password()->field()->setText(QStringLiteral("abcdefg1"));
    signup->repeat()->field()->setText(QStringLiteral("abcdefg2"));
    signup->mainButton()->click();
    QTRY_COMPARE(answerer.texts.size(), 3);
    QVERIFY(answerer.texts.last().contains(m_f.texts->passwordsDiffer()));
    // A weak password goes to the state holder, whose dialog leads back to the sign-up page.
    signup->repeat()->field()->setText(QStringLiteral("abcdefg1"));
    // Eight letters without a digit, the same in both fields, so the page lets it through and the
    // refusal comes from the bloc.
    signup->password()->field()->setText(QStringLiteral("abcdefgh"));
    signup->repeat()->field()->setText(QStringLiteral("abcdefgh"));
    signup->mainButton()->click();
    QTRY_COMPARE(answerer.texts.size(), 4);
    QVERIFY(answerer.texts.last().contains(m_f.texts->passwordRule()));
    QTRY_VERIFY(std::holds_alternative<LoginOpenSignup>(login.bloc().state()));
}

void TestLoginScreen::missingFieldsArePointedOut() {
    Login &login = open();
    auto *page = qobject_cast<SignInPart *>(login.currentPage());
    QTest::keyClicks(page->password()->field(), QStringLiteral("x1"));
    page->mainButton()->click();
    QTRY_VERIFY(page->mail()->hasProblem());
    QVERIFY(!page->password()->hasProblem());
    // "a@b" is no longer empty but has no dot after the @, so the next press gets past the check
    // for missing data and marks the field for its format.
    QTest::keyClicks(page->mail()->field(), QStringLiteral("a@b"));
    QVERIFY(!page->mail()->hasProblem()); // typing clears the note
    page->mainButton()->click();
    QTRY_VERIFY(std::holds_alternative<LoginEmailFormatIsNotValid>(login.bloc().state()));
    QVERIFY(page->mail()->hasProblem());
}

void TestLoginScreen::tabReachesMainPageAndTheFieldsAreNamed() {
    Login &login = open();
    auto *page = qobject_cast<SignInPart *>(login.currentPage());
    QVERIFY(page);
    QTRY_VERIFY(page->mail()->field()->hasFocus());
    // Opening keeps the keyboard in the first field; Tab walks on from there and comes round to the top bar.
    QStringList reached;
    // The walk ends when the mail field has the focus again. The limit of 12 steps keeps a broken
    // circle from looping forever; the check after the loop then fails.
    for (int step = 0; step < 12; ++step) {
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Only buttons are noted, so the fields passed on the way do not show up in the list.
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()))
            reached << button->text();
        if (page->mail()->field()->hasFocus()) break;
    }
    QVERIFY2(reached.contains(m_f.texts->loginMainPage()), qPrintable(reached.join(QStringLiteral(" | "))));
    QVERIFY(page->mail()->field()->hasFocus()); // the walk is a circle that passes through the fields

    QAccessible::setActive(true);
    const auto nameOf = [](QWidget *field) {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(page->mail()->field()), m_f.texts->loginMail());
    QCOMPARE(nameOf(page->password()->field()), m_f.texts->loginPassword());
    QAccessible::setActive(false);
}

// Widgets need a QApplication, which this macro creates; the bloc tests do without one.
QTEST_MAIN(TestLoginScreen)
#include "tst_login_screen.moc"
