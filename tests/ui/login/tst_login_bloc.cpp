/*
 * Runs a LoginBloc on a temporary preference store and a fake service, and checks the states it
 * goes through, the requests it sends and what it leaves stored. A Fixture per test turns state
 * changes into strings, so that a whole run can be compared with one list. Events go in through
 * its add(), which returns once the handlers have finished, so the checks after it see the end
 * result. The mail and password patterns are static and are tested from tables without a bloc.
 */
#include "data/repository/operator_repository.h"
#include "support/fake_service_client.h"
#include "support/store_fixture.h"
#include "ui/login/bloc/login_bloc.h"

#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;

namespace {

// The names of the states a holder went through, in order.
QString nameOf(const LoginState &state) {
    // Indexed by the position of the alternative in the LoginState variant, so the names must
    // stand in the order in which the variant declares them, one for each alternative. Adding or
    // moving a state there means the same change here, or the recorded names no longer match the
    // states.
    static const char *names[] = {"LoginInitial",
                                  "LoginOpenSignin",
                                  "LoginSigninWaitForProcces",
                                  "LoginEmailFormatIsNotValid",
                                  "LoginSignInDataMissing",
                                  "LoginOperatorNotFound",
                                  "LoginOpenApp",
                                  "LoginOpenSignup",
                                  "LoginSignupWaitForProcces",
                                  "LoginSignUpDataMissing",
                                  "LoginSignUpFormatIsNotValid",
                                  "LoginPassFormatNotValid",
                                  "LoginSignUpFailed",
                                  "LoginSignupEmailSent",
                                  "LoginOpenForget",
                                  "ForgetEmailFormatIsNotValid",
                                  "LoginOpenRpScreen"};
    QString name = QString::fromLatin1(names[state.index()]);
    // Three states carry a text that matters to the tests. It is put in parentheses, which makes
    // "LoginOpenRpScreen(ok)" differ from "LoginOpenRpScreen(error)"; an empty text still leaves
    // the parentheses, as in "LoginOpenForget()".
    if (const auto *sent = std::get_if<LoginSignupEmailSent>(&state)) name += u'(' + sent->mail + u')';
    if (const auto *forget = std::get_if<LoginOpenForget>(&state)) name += u'(' + forget->message + u')';
    if (const auto *rp = std::get_if<LoginOpenRpScreen>(&state)) name += u'(' + rp->result + u')';
    return name;
}

// The order of the members matters: operators is built from the store and the client, and the bloc
// from operators, so each must be declared after what it uses. They are destroyed in reverse, the
// bloc before its repository.
struct Fixture {
    test::StoreFixture store;
    test::FakeServiceClient client;
    OperatorRepository operators{*store.preferences, client};
    std::shared_ptr<LoginBloc> bloc = std::make_shared<LoginBloc>(operators);
    QStringList states;

    // The recorder is connected after the bloc exists, so the state it starts in is not in the
    // list; a test that expects no change can simply check that states is empty.
    Fixture() {
        store.preferences->setString(QStringLiteral("mode"), QStringLiteral("op"));
        QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(),
                         [this] { states.append(nameOf(bloc->state())); });
    }
    // Adds the events and waits until every handler has finished.
    void add(std::initializer_list<LoginEvent> events) {
        // Every event is added before the wait begins, so the handlers of one call may overlap.
        // Call add() once per event where each must finish before the next starts.
        for (const LoginEvent &event : events)
            bloc->add(event);
        // Handlers finish through the event loop, which this macro keeps running while it polls.
        // On a timeout it records the failure and returns from add() only; the calling test goes
        // on.
        QTRY_COMPARE(bloc->runningHandlers(), 0);
    }
};

// The "au" value is what the sign-in test looks for afterwards: it must come back both as the
// stored login and as au().
Json operatorAnswer() {
    return Json::parse(
        R"({"id":"4","au":"op1","mail":"a@b.co","first-step":"0","connection-status":"on","app-settings":""})");
}

} // namespace

class TestLoginBloc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mailPattern_data();
    void mailPattern();
    void passwordPattern_data();
    void passwordPattern();
    void transitions_data();
    void transitions();
    void signInStoresTheSessionAndLowerCases();
    void resetCodeIsUsedOnce();
    void refusedNewPasswordKeepsTheCode();
    void loadedWithSessionOpensTheApp();
    void transportFailureLeavesTheBusyState();
};

void TestLoginBloc::mailPattern_data() {
    QTest::addColumn<QString>("mail");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "ali@example.com" << true;
    QTest::newRow("capitals") << "Ali.Reza@Example.COM" << true;
    QTest::newRow("digits after the letter") << "a@b.c9" << true;
    QTest::newRow("anything after a match") << "a@b.c d e" << true;
    QTest::newRow("no dot after @") << "ali@example" << false;
    QTest::newRow("digit right after the dot") << "ali@example.9com" << false;
    QTest::newRow("dash in the domain") << "ali@my-site.com" << false;
    QTest::newRow("no @") << "ali.example.com" << false;
    QTest::newRow("persian") << "علی@example.com" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLoginBloc::mailPattern() {
    QFETCH(QString, mail);
    QFETCH(bool, accepted);
    QCOMPARE(LoginBloc::isMail(mail), accepted);
}

// Each refused row breaks one condition. "abcdef1" has a letter and a digit but only seven
// characters. The Persian row has eight characters, one of them a digit, and fails because only
// Latin letters count as letters. Other characters, such as "!" and the space in the long row, are
// allowed.
void TestLoginBloc::passwordPattern_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("eight, letter and digit") << "abcdefg1" << true;
    QTest::newRow("long") << "A1!longer password" << true;
    QTest::newRow("eight letters") << "abcdefgh" << false;
    QTest::newRow("eight digits") << "12345678" << false;
    QTest::newRow("seven") << "abcdef1" << false;
    QTest::newRow("persian letters and a digit") << "رمزعبور1" << false;
}

void TestLoginBloc::passwordPattern() {
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QCOMPARE(LoginBloc::isStrongPassword(password), accepted);
}

void TestLoginBloc::transitions_data() {
    // Pairs are separated by spaces, so a status that contains a space cannot be written in this
    // table; "Service busy" has its own test for that reason.
    QTest::addColumn<QString>("answers"); // "path=status" pairs the fake service answers with
    QTest::addColumn<QList<LoginEvent>>("events");
    QTest::addColumn<QStringList>("states");
    // A count of 0 shows that the bloc decided by itself, before asking the service; rows with a
    // waiting state expect exactly 1.
    QTest::addColumn<int>("requests");
    QTest::newRow("pages") << ""
                           << QList<LoginEvent>{LoginSignupClicked{}, LoginForgetPasswordClicked{},
                                                LoginSigninClicked{}}
                           << QStringList{"LoginOpenSignup", "LoginOpenForget()", "LoginOpenSignin"} << 0;
    QTest::newRow("sign-in data missing")
        << "" << QList<LoginEvent>{LoginSignInRequest{QString(), QStringLiteral("x")}}
        << QStringList{"LoginSignInDataMissing"} << 0;
    // "a@b" is not empty, so it gets past the check for missing data, and fails the mail pattern
    // because there is no dot after the @.
    QTest::newRow("sign-in bad mail")
        << "" << QList<LoginEvent>{LoginSignInRequest{QStringLiteral("a@b"), QStringLiteral("x")}}
        << QStringList{"LoginEmailFormatIsNotValid"} << 0;
    QTest::newRow("sign-in refused") << "sign/in.php=Wrong"
                                     << QList<LoginEvent>{LoginSignInRequest{QStringLiteral("a@b.co"),
                                                                             QStringLiteral("x")}}
                                     << QStringList{"LoginSigninWaitForProcces", "LoginOperatorNotFound"}
                                     << 1;
    // Only the repeated password is empty here, which is enough to count as missing data.
    QTest::newRow("sign-up data missing")
        << ""
        << QList<LoginEvent>{LoginSinUpRequest{QStringLiteral("n"), QStringLiteral("a@b.co"),
                                               QStringLiteral("abcdefg1"), QString()}}
        << QStringList{"LoginSignUpDataMissing"} << 0;
    QTest::newRow("sign-up bad mail")
        << ""
        << QList<LoginEvent>{LoginSinUpRequest{QStringLiteral("n"), QStringLiteral("a@b"),
                                               QStringLiteral("abcdefg1"), QStringLiteral("abcdefg1")}}
        << QStringList{"LoginSignUpFormatIsNotValid"} << 0;
    // The mail is valid and both passwords agree, so the missing digit in "abcdefgh" is the only
    // thing left to refuse.
    QTest::newRow("sign-up weak password")
        << ""
        << QList<LoginEvent>{LoginSinUpRequest{QStringLiteral("n"), QStringLiteral("a@b.co"),
                                               QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh")}}
        << QStringList{"LoginPassFormatNotValid"} << 0;
    // The state carries the mail as it was typed, capitals included.
    QTest::newRow("sign-up done")
        << "sign/up.php=Ok"
        << QList<LoginEvent>{LoginSinUpRequest{QStringLiteral("n"), QStringLiteral("Ali@B.co"),
                                               QStringLiteral("abcdefg1"), QStringLiteral("abcdefg1")}}
        << QStringList{"LoginSignupWaitForProcces", "LoginSignupEmailSent(Ali@B.co)"} << 1;
    QTest::newRow("sign-up failed") << "sign/up.php=Exists"
                                    << QList<LoginEvent>{LoginSinUpRequest{
                                           QStringLiteral("n"), QStringLiteral("a@b.co"),
                                           QStringLiteral("abcdefg1"), QStringLiteral("abcdefg1")}}
                                    << QStringList{"LoginSignupWaitForProcces", "LoginSignUpFailed"} << 1;
    QTest::newRow("recovery bad mail")
        << "" << QList<LoginEvent>{LoginForgetPasswordSendRecoveryMail{QStringLiteral("nope")}}
        << QStringList{"ForgetEmailFormatIsNotValid"} << 0;
    // Recovery has no waiting state: the one change comes after the answer. Success and failure
    // both arrive as LoginOpenForget and differ only in the message, "NoError.MailSent!" here and
    // "OpNotFound" in the next row.
    QTest::newRow("recovery sent") << "sign/forget.php=Ok"
                                   << QList<LoginEvent>{LoginForgetPasswordSendRecoveryMail{
                                          QStringLiteral("A@b.co")}}
                                   << QStringList{"LoginOpenForget(NoError.MailSent!)"} << 1;
    QTest::newRow("recovery unknown")
        << "sign/forget.php=NotFound"
        << QList<LoginEvent>{LoginForgetPasswordSendRecoveryMail{QStringLiteral("a@b.co")}}
        << QStringList{"LoginOpenForget(OpNotFound)"} << 1;
    // Without a reset code there is nothing to send, so the bloc goes to the sign-in page and
    // makes no request.
    QTest::newRow("new password without code")
        << "" << QList<LoginEvent>{LoginPassChange{QStringLiteral("abcdefg1")}}
        << QStringList{"LoginOpenSignin"} << 0;
    // Loading with a code opens the new password page with an empty result; the refusal opens it
    // again with "error".
    QTest::newRow("new password refused")
        << "sign/reset-pass.php=Expired"
        << QList<LoginEvent>{LoginLoaded{QStringLiteral("c1")}, LoginPassChange{QStringLiteral("abcdefg1")}}
        << QStringList{"LoginOpenRpScreen()", "LoginOpenRpScreen(error)"} << 1;
}

void TestLoginBloc::transitions() {
    QFETCH(QString, answers);
    QFETCH(QList<LoginEvent>, events);
    QFETCH(QStringList, states);
    QFETCH(int, requests);
    Fixture f;
    // The path is the part before the first "=" and the status everything after it:
    // "sign/up.php=Ok" gives "sign/up.php" and "Ok". An empty column gives no pairs, so nothing is
    // set up.
    for (const QString &pair : answers.split(u' ', Qt::SkipEmptyParts))
        f.client.answerStatus(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    // One call per event lets each handler finish before the next event, which keeps the order of
    // the recorded states fixed.
    for (const LoginEvent &event : events)
        f.add({event});
    QCOMPARE(f.states, states);
    QCOMPARE(f.client.requests.size(), requests);
}

void TestLoginBloc::signInStoresTheSessionAndLowerCases() {
    Fixture f;
    f.client.answerOk(QStringLiteral("sign/in.php"), operatorAnswer());
    f.add({LoginSignInRequest{QStringLiteral("A@B.CO"), QStringLiteral("Pass1234")}});
    QCOMPARE(f.states, (QStringList{"LoginSigninWaitForProcces", "LoginOpenApp"}));
    // The mail is lower-cased before it is sent, while the password must keep its capital P.
    QCOMPARE(f.client.last().value(QStringLiteral("mail")), QStringLiteral("a@b.co"));
    QCOMPARE(f.client.last().value(QStringLiteral("password")), QStringLiteral("Pass1234"));
    // What is stored is the "au" of the answer, not the mail that was typed.
    QCOMPARE(f.operators.getLogin(), std::optional<QString>(QStringLiteral("op1")));
    QCOMPARE(f.operators.au(), std::optional<QString>(QStringLiteral("op1")));
    // The recovery mail goes as typed.
    f.add({LoginForgetPasswordSendRecoveryMail{QStringLiteral("A@B.CO")}});
    QCOMPARE(f.client.last().value(QStringLiteral("mail")), QStringLiteral("A@B.CO"));
}

void TestLoginBloc::resetCodeIsUsedOnce() {
    Fixture f;
    f.client.answerStatus(QStringLiteral("sign/reset-pass.php"), QStringLiteral("Ok"));
    f.operators.saveLogin(QStringLiteral("op1")); // a stored session does not win over a reset code
    // The first password uses up the code and ends in "ok". The second finds no code left and
    // leads to the sign-in page without a request, so one request is counted and the last one
    // still holds "abcdefg1".
    f.add({LoginLoaded{QStringLiteral("code-7")}, LoginPassChange{QStringLiteral("abcdefg1")},
           LoginPassChange{QStringLiteral("abcdefg2")}});
    QCOMPARE(f.states, (QStringList{"LoginOpenRpScreen()", "LoginOpenRpScreen(ok)", "LoginOpenSignin"}));
    QCOMPARE(f.client.requests.size(), 1);
    QCOMPARE(f.client.last().value(QStringLiteral("rp")), QStringLiteral("code-7"));
    QCOMPARE(f.client.last().value(QStringLiteral("pass")), QStringLiteral("abcdefg1"));
    QVERIFY(!f.bloc->pendingCode());
}

// The service did not take the code: it was not used, and the operator can send the password again.
void TestLoginBloc::refusedNewPasswordKeepsTheCode() {
    Fixture f;
    f.client.answerStatus(QStringLiteral("sign/reset-pass.php"), QStringLiteral("Service busy"));
    // Both attempts must reach the service with the same code, so two requests are expected where
    // the accepted case above has one.
    f.add({LoginLoaded{QStringLiteral("code-7")}, LoginPassChange{QStringLiteral("abcdefg1")},
           LoginPassChange{QStringLiteral("abcdefg1")}});
    QCOMPARE(f.states,
             (QStringList{"LoginOpenRpScreen()", "LoginOpenRpScreen(error)", "LoginOpenRpScreen(error)"}));
    QCOMPARE(f.client.requests.size(), 2);
    QCOMPARE(f.client.last().value(QStringLiteral("rp")), QStringLiteral("code-7"));
    QCOMPARE(f.bloc->pendingCode(), std::optional<QString>(QStringLiteral("code-7")));
}

void TestLoginBloc::loadedWithSessionOpensTheApp() {
    Fixture f;
    f.add({LoginLoaded{}});
    QVERIFY(f.states.isEmpty());
    // A login saved as a null string counts as no session, just like one that was never saved, so
    // loading still changes nothing.
    f.operators.saveLogin(QString());
    f.add({LoginLoaded{}});
    QVERIFY(f.states.isEmpty());
    f.operators.saveLogin(QStringLiteral("op1"));
    f.add({LoginLoaded{}});
    QCOMPARE(f.states, QStringList{"LoginOpenApp"});
}

// "Leaves" means that the state stays as it is: after a transport failure the bloc remains in
// LoginSigninWaitForProcces, and the failure is told only through the ConnectionNotice. Whoever
// shows the busy state has to end it by other means than a state change.
void TestLoginBloc::transportFailureLeavesTheBusyState() {
    Fixture f;
    ConnectionNotice notice;
    // A second bloc on the same repository, since the one in the fixture has no notice. The notice
    // is declared first and so outlives it.
    auto bloc = std::make_shared<LoginBloc>(f.operators, &notice);
    QSignalSpy problems(&notice, &ConnectionNotice::problem);
    f.client.unreachable.insert(QStringLiteral("sign/in.php"));
    bloc->add(LoginSignInRequest{QStringLiteral("a@b.co"), QStringLiteral("x")});
    QTRY_COMPARE(problems.count(), 1);
    QVERIFY(std::holds_alternative<LoginSigninWaitForProcces>(bloc->state()));
    QVERIFY(!f.operators.getLogin());
}

QTEST_GUILESS_MAIN(TestLoginBloc)
#include "tst_login_bloc.moc"
