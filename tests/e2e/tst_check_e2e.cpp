/*
 * Runs the console binary as a child process and judges it by exit code and standard output. One
 * simulator, started before the first row, serves the whole table; the rows vary the envelope key,
 * the socket address and the expected outcome.
 */
#include "support/sim_process.h"

#include <QProcess>
#include <QTest>

// "nuvaro-console --check" as an operator runs it, against the simulator.
class TestCheckE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void checks_data();
    void checks();

private:
    std::unique_ptr<nuvaro::test::SimProcess> m_sim;
};

void TestCheckE2e::initTestCase() {
    m_sim = std::make_unique<nuvaro::test::SimProcess>(QStringList{QStringLiteral("--no-visitors")});
    QVERIFY2(m_sim->isRunning(), qPrintable(m_sim->log()));
}

void TestCheckE2e::checks_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("socket"); // "" for the simulator's own
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("failedLine");
    QTest::newRow("all pass") << QString::fromLatin1(nuvaro::test::SimProcess::kKey) << QString() << 0
                              << QString();
    // The socket address stays good here, so the failure comes from the key alone. The two spaces
    // are part of the match, because the text is searched for exactly as printed.
    QTest::newRow("wrong key") << "wrong-key-123456" << QString() << 1 << "envelope  FAILED";
    QTest::newRow("socket unreachable") << QString::fromLatin1(nuvaro::test::SimProcess::kKey)
                                        << "ws://127.0.0.1:9" << 1 << "socket    FAILED";
}

void TestCheckE2e::checks() {
    QFETCH(QString, key);
    QFETCH(QString, socket);
    QFETCH(int, exitCode);
    QFETCH(QString, failedLine);
    QTemporaryDir home;
    QProcessEnvironment environment;
    // The child gets this environment instead of the tester's own, so personal settings found
    // through HOME cannot change the result.
    environment.insert(QStringLiteral("HOME"), home.path());
    const QString base = m_sim->baseUrl().toString();
    QProcess console;
    console.setProcessEnvironment(environment);
    console.start(QStringLiteral(NUVARO_CONSOLE_PATH),
                  {QStringLiteral("--check"), QStringLiteral("--service-url"), base,
                   QStringLiteral("--socket-url"), socket.isEmpty() ? base : socket,
                   QStringLiteral("--envelope-key"), key, QStringLiteral("--envelope-iv"),
                   QString::fromLatin1(nuvaro::test::SimProcess::kIv), QStringLiteral("--file-host"),
                   QStringLiteral("127.0.0.1")});
    // Also false when the binary cannot be started, so a wrong path fails here and not at the exit
    // code.
    QVERIFY(console.waitForFinished(60000));
    const QString out = QString::fromUtf8(console.readAllStandardOutput());
    QCOMPARE(console.exitCode(), exitCode);
    // Three lines are expected in the failing rows too: one failed check must not cut the report
    // short.
    QCOMPARE(out.count(u'\n'), 3);
    if (failedLine.isEmpty())
        QVERIFY2(!out.contains(QStringLiteral("FAILED")), qPrintable(out));
    else
        QVERIFY2(out.contains(failedLine), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestCheckE2e)
#include "tst_check_e2e.moc"
