/*
 * Checks that one data directory has one console, and that later starts pass their request to it
 * over a local socket. The first claim takes a lock and listens; a later one connects, sends one
 * line of JSON and ends, or gives up when the holder does not answer. Tests within the process run
 * the later claim on a second thread, or write raw lines into the socket. The last two start the
 * real program and follow it by its log lines. All files, sockets included, lie in a temporary
 * directory that init() creates anew for each test.
 */
#include "app/single_instance.h"

#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include <unistd.h>

using namespace nuvaro;

// One console per data directory: later starts hand their request to the running one, in this process
// (the class) and as the operator meets it (the real program started twice).
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void laterClaimHandsItsRequestOver_data();
    void laterClaimHandsItsRequestOver();
    void requestsAreCheckedBeforeTheyAct_data();
    void requestsAreCheckedBeforeTheyAct();
    void otherDirectoriesHaveTheirOwnConsole();
    void aHolderThatDoesNotAnswerIsNamed();
    void anotherUsersSocketIsNotAsked();
    void anUnwritableDirectoryIsLeftToTheStore();
    void secondStartRaisesTheRunningConsoleAndEnds();
    void killedConsoleDoesNotBlockTheNextStart();

private:
    // Waits up to waitMs for the holder's answer. Tests that expect none pass a short time.
    SingleInstance::Outcome claimElsewhere(const std::optional<QString> &rp, int waitMs = 10000) const;
    QProcessEnvironment consoleEnvironment() const;
    std::unique_ptr<QProcess> startConsole(const QStringList &arguments = {}) const;
    // Works only if the process has standard error as its read channel; see the calls to
    // setReadChannel().
    static bool waitForLine(QProcess &console, const QString &line);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Only a path: init() does not create the directory, so a test that writes into it before any
    // claim has to do so itself.
    QString m_data;
    // Consoles that keep running are held here and not in the test, because a failed check returns
    // at once and cleanup() still has to end them.
    std::vector<std::unique_ptr<QProcess>> m_consoles;
};

void TestSingleInstance::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_data = m_dir->filePath(QStringLiteral("data"));
    // Sockets of this test stay among this test's files.
    QDir().mkpath(m_dir->filePath(QStringLiteral("run")));
    // A runtime directory is meant for its owner alone, and mkpath() leaves the rights to the
    // umask.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Holds for this process and for the consoles it starts, which inherit its environment, so
    // both sides look for the socket in the same place.
    qputenv("XDG_RUNTIME_DIR", m_dir->filePath(QStringLiteral("run")).toUtf8());
    // A token from the desktop session, or one left by an earlier row, would look as if the
    // request under test had brought it.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

void TestSingleInstance::cleanup() {
    for (auto &console : m_consoles) {
        // Waiting after the kill makes sure the process has ended before the next init() replaces
        // the directory it was using.
        console->kill();
        console->waitForFinished();
    }
    m_consoles.clear();
}

// A later start's claim, made on a thread of its own because it blocks until this thread answers.
SingleInstance::Outcome TestSingleInstance::claimElsewhere(const std::optional<QString> &rp,
                                                           int waitMs) const {
    // If the claim does not come back, this value remains, and it differs from the results the
    // callers expect, so they fail.
    auto outcome = SingleInstance::Outcome::First;
    // The instance is built inside the thread, so its socket belongs there and can block without
    // stopping the event loop that has to answer.
    std::unique_ptr<QThread> later(
        QThread::create([&] { outcome = SingleInstance(m_data).claim(rp, waitMs); }));
    later->start();
    // The macro leaves its function without a value on failure, so it sits in a lambda of its own.
    // It also turns this thread's event loop, without which the first instance could not answer.
    // The five extra seconds let the claim reach its own time limit first.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(later->isFinished(), waitMs + 5000); }();
    return outcome;
}

void TestSingleInstance::laterClaimHandsItsRequestOver_data() {
    QTest::addColumn<std::optional<QString>>("rp");
    QTest::newRow("raise only") << std::optional<QString>();
    QTest::newRow("with a reset code") << std::optional<QString>(QStringLiteral("Code_7-x"));
}

// A start without a code only raises the window. One with a code raises it too and passes the code
// on unchanged.
void TestSingleInstance::laterClaimHandsItsRequestOver() {
    QFETCH(std::optional<QString>, rp);
    SingleInstance first(m_data);
    QCOMPARE(first.claim(std::nullopt), SingleInstance::Outcome::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QSignalSpy codes(&first, &SingleInstance::resetCodeReceived);
    QCOMPARE(claimElsewhere(rp), SingleInstance::Outcome::HandedOver);
    // No further wait is needed: the first instance acts in the same turn in which it answers, and
    // the later claim ends only after that answer.
    QCOMPARE(raised.count(), 1);
    QCOMPARE(codes.count(), rp ? 1 : 0);
    if (rp) QCOMPARE(codes.first().first().toString(), *rp);
}

// Raising is the condition for everything else: unless "raise" is the JSON value true, a code in
// the same line is ignored. A bad code costs only the code, so the window is still raised for "abc
// 123" and for the number 7.
void TestSingleInstance::requestsAreCheckedBeforeTheyAct_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<QString>("code"); // empty: none passed on
    QTest::addColumn<QString>("activation");
    QTest::newRow("raise") << QByteArray(R"({"raise":true})") << true << QString() << QString();
    QTest::newRow("code") << QByteArray(R"({"raise":true,"rp":"abc123"})") << true << "abc123" << QString();
    QTest::newRow("code with a space")
        << QByteArray(R"({"raise":true,"rp":"abc 123"})") << true << QString() << QString();
    QTest::newRow("code not a text") << QByteArray(R"({"raise":true,"rp":7})") << true << QString()
                                     << QString();
    QTest::newRow("activation token")
        << QByteArray(R"({"raise":true,"activation":"tok-1"})") << true << QString() << "tok-1";
    QTest::newRow("raise not true") << QByteArray(R"({"raise":"yes","rp":"abc"})") << false << QString()
                                    << QString();
    QTest::newRow("not an object") << QByteArray(R"(["raise"])") << false << QString() << QString();
    QTest::newRow("not json") << QByteArray("raise please") << false << QString() << QString();
}

void TestSingleInstance::requestsAreCheckedBeforeTheyAct() {
    QFETCH(QByteArray, line);
    QFETCH(bool, raises);
    QFETCH(QString, code);
    QFETCH(QString, activation);
    SingleInstance first(m_data);
    QCOMPARE(first.claim(std::nullopt), SingleInstance::Outcome::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QSignalSpy codes(&first, &SingleInstance::resetCodeReceived);
    // Read at the moment of the signal, because the token has to be in the environment by the time
    // a receiver raises its window.
    QString tokenWhenRaised;
    connect(&first, &SingleInstance::raiseRequested, this,
            [&tokenWhenRaised] { tokenWhenRaised = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); });
    // A bare socket stands in for the later start, since claim() could not be made to send
    // malformed lines.
    QLocalSocket peer;
    peer.connectToServer(SingleInstance::serverPath(m_data));
    QVERIFY(peer.waitForConnected(5000));
    peer.write(line + '\n');
    QSignalSpy answered(&peer, &QLocalSocket::readyRead);
    // The answer is written after the request was read, before it is acted on in the same turn.
    QVERIFY(answered.wait(10000));
    // The answer confirms that a line was received, not that it was accepted: "raise please" gets
    // the same "ok" as a valid request.
    QCOMPARE(peer.readAll(), QByteArray("ok\n"));
    QCOMPARE(raised.count(), raises ? 1 : 0);
    QCOMPARE(codes.count(), code.isEmpty() ? 0 : 1);
    if (!code.isEmpty()) QCOMPARE(codes.first().first().toString(), code);
    QCOMPARE(tokenWhenRaised, activation);
}

void TestSingleInstance::otherDirectoriesHaveTheirOwnConsole() {
    SingleInstance first(m_data);
    QCOMPARE(first.claim(std::nullopt), SingleInstance::Outcome::First);
    SingleInstance other(m_dir->filePath(QStringLiteral("other")));
    QCOMPARE(other.claim(std::nullopt), SingleInstance::Outcome::First);
    QVERIFY(SingleInstance::serverPath(m_data) !=
            SingleInstance::serverPath(m_dir->filePath(QStringLiteral("other"))));
    // The same directory by another spelling is the same console.
    QCOMPARE(SingleInstance::serverPath(m_data + QStringLiteral("/./")), SingleInstance::serverPath(m_data));
}

// A live process holds the directory but nobody listens: the later start gives up rather than share the
// store.
void TestSingleInstance::aHolderThatDoesNotAnswerIsNamed() {
    // The lock file can only be created in a directory that exists.
    QDir().mkpath(m_data);
    // Takes the lock without a listening socket, which is how a console that is starting up or
    // hanging looks to a later start.
    QLockFile held(SingleInstance::lockPath(m_data));
    QVERIFY(held.tryLock(0));
    SingleInstance later(m_data);
    QCOMPARE(later.claim(std::nullopt, 300), SingleInstance::Outcome::Unanswered);
    const QString line = later.unansweredLine();
    // The lock is held by this very process, so its own pid has to appear in the line for the
    // operator, next to the directory.
    QVERIFY2(line.contains(QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid())),
             qPrintable(line));
    QVERIFY(line.contains(m_data));
}

void TestSingleInstance::anotherUsersSocketIsNotAsked() {
    SingleInstance first(m_data);
    QCOMPARE(first.claim(std::nullopt), SingleInstance::Outcome::First);
    QSignalSpy codes(&first, &SingleInstance::resetCodeReceived);
    constexpr uid_t kNobody = 65534;
    // Only the socket's owner changes; the first instance goes on listening behind it. Giving
    // files away takes root, so the test is skipped for ordinary users.
    if (::chown(QFile::encodeName(SingleInstance::serverPath(m_data)).constData(), kNobody, kNobody) != 0)
        QSKIP("handing a file to another user needs root");
    QCOMPARE(claimElsewhere(QStringLiteral("abc123"), 300), SingleInstance::Outcome::Unanswered);
    // The claim has to fail before the code is sent, so it is not enough that it ends as
    // Unanswered.
    QCOMPARE(codes.count(), 0);
}

// No lock can be written under a file: the start goes on at once, and the store tells the operator why.
void TestSingleInstance::anUnwritableDirectoryIsLeftToTheStore() {
    // A file in the parent's place makes the directory impossible even for root, whom missing
    // write permission would not stop.
    QFile file(m_dir->filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SingleInstance start(file.fileName() + QStringLiteral("/data"));
    QCOMPARE(start.claim(std::nullopt, 2000), SingleInstance::Outcome::First);
}

// Starts from the environment of the test, which holds the runtime directory set in init(), and
// replaces what would lead a console to the user's settings, desktop bus or a real service.
QProcessEnvironment TestSingleInstance::consoleEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir->filePath(QStringLiteral("home")));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // waitForLine() depends on these messages, so their category is switched on explicitly.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("nuvaro.instance.info=true"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    environment.insert(QStringLiteral("NUVARO_SERVICE_URL"), QStringLiteral("http://127.0.0.1:9"));
    environment.insert(QStringLiteral("NUVARO_SOCKET_URL"), QStringLiteral("ws://127.0.0.1:9"));
    environment.insert(QStringLiteral("NUVARO_ENVELOPE_KEY"), QStringLiteral("0123456789abcdef"));
    environment.insert(QStringLiteral("NUVARO_ENVELOPE_IV"), QStringLiteral("fedcba9876543210"));
    environment.insert(QStringLiteral("NUVARO_FILE_HOST"), QStringLiteral("files.example"));
    // Shared by all consoles of one test, which is what makes them compete for the same lock.
    environment.insert(QStringLiteral("NUVARO_DATA_DIR"), m_data);
    return environment;
}

std::unique_ptr<QProcess> TestSingleInstance::startConsole(const QStringList &arguments) const {
    auto console = std::make_unique<QProcess>();
    console->setProcessEnvironment(consoleEnvironment());
    // Returns before the program is up. Callers wait for a log line or for its end.
    console->start(QStringLiteral(NUVARO_CONSOLE_PATH), arguments);
    return console;
}

bool TestSingleInstance::waitForLine(QProcess &console, const QString &line) {
    // Collects across reads, so a line that arrives in two pieces is still found. Each call starts
    // empty, so lines have to be awaited in the order in which they are written.
    QByteArray seen;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        // Looked at before the process state, so a line written just before the program ended
        // still counts.
        if (QString::fromUtf8(seen).contains(line)) return true;
        if (console.state() == QProcess::NotRunning) return false;
        // Waits at most a second at a time, so that the deadline and the end of the process are
        // noticed even when nothing is written.
        console.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 1000)));
        seen += console.readAllStandardError();
    }
    return false;
}

void TestSingleInstance::secondStartRaisesTheRunningConsoleAndEnds() {
    m_consoles.push_back(startConsole());
    // Refers to the process, not to the vector's slot, so it stays valid when another console is
    // added.
    QProcess &first = *m_consoles.back();
    // Waiting for data follows the current read channel, and the log goes to standard error.
    first.setReadChannel(QProcess::StandardError);
    QVERIFY(waitForLine(first, QStringLiteral("nuvaro.instance: this console answers later starts")));
    const auto second = startConsole({QStringLiteral("nuvaro://reset?rp=abc123")});
    // A blocking wait is fine here, since the console that has to answer is a process of its own.
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // A clean exit alone would not show that it handed over: it could have run as a console first
    // and then ended.
    QVERIFY2(!second->readAllStandardError().contains("this console answers"), "a second console ran");
    QVERIFY(
        waitForLine(first, QStringLiteral("nuvaro.instance: raised by a later start, with a reset code")));
    QCOMPARE(first.state(), QProcess::Running);
}

void TestSingleInstance::killedConsoleDoesNotBlockTheNextStart() {
    m_consoles.push_back(startConsole());
    QProcess &killed = *m_consoles.back();
    killed.setReadChannel(QProcess::StandardError);
    QVERIFY(waitForLine(killed, QStringLiteral("this console answers later starts")));
    killed.kill();
    QVERIFY(killed.waitForFinished(10000));
    // A killed program cannot tidy up. These two checks make sure that the next start really meets
    // a leftover lock and socket.
    QVERIFY(QFile::exists(SingleInstance::lockPath(m_data)));
    QVERIFY(QFile::exists(SingleInstance::serverPath(m_data)));
    m_consoles.push_back(startConsole());
    QProcess &next = *m_consoles.back();
    next.setReadChannel(QProcess::StandardError);
    // Listening, not just running, is the proof that it took over both leftovers.
    QVERIFY(waitForLine(next, QStringLiteral("this console answers later starts")));
    QCOMPARE(next.state(), QProcess::Running);
}

// No window is created in this process, so an application object without a display is enough; the
// started consoles use the offscreen platform.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
