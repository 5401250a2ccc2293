/*
 * Starts the built console as a child process and checks its exit code and both output streams.
 * run replaces the child's whole environment with the given one, so each test decides exactly
 * which settings the program sees.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The console's command line as an operator meets it: help, and the one clear line for a faulty setting.
class TestConsoleCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpListsTheSettings();
    void missingSettingEndsWithExitTwo();

private:
    struct Run {
        int exitCode;
        QString out;
        QString err;
    };
    static Run run(const QStringList &arguments, const QProcessEnvironment &environment);
};

TestConsoleCli::Run TestConsoleCli::run(const QStringList &arguments,
                                        const QProcessEnvironment &environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // NUVARO_CONSOLE_PATH must be defined as a string literal by the build, since QStringLiteral
    // accepts nothing else.
    process.start(QStringLiteral(NUVARO_CONSOLE_PATH), arguments);
    // A program that does not start, or is still running after a minute, yields -1, which matches
    // neither expected code. The QProcess destructor then kills one that is still running.
    if (!process.waitForFinished(60000)) return {-1, {}, {}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestConsoleCli::helpListsTheSettings() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With neither a display nor a platform named, help must not depend on them.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const Run result = run({QStringLiteral("--help")}, environment);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.contains(QStringLiteral("--envelope-key")));
    QVERIFY(result.out.contains(QStringLiteral("--service-url")));
}

void TestConsoleCli::missingSettingEndsWithExitTwo() {
    QTemporaryDir home;
    // Built from nothing, so a key set on the developer's machine cannot reach the child. HOME is
    // an empty directory without a console.conf, which leaves the key as the one missing setting.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("NUVARO_SERVICE_URL"), QStringLiteral("https://service.example"));
    environment.insert(QStringLiteral("NUVARO_SOCKET_URL"), QStringLiteral("wss://socket.example"));
    environment.insert(QStringLiteral("NUVARO_ENVELOPE_IV"), QStringLiteral("fedcba9876543210"));
    environment.insert(QStringLiteral("NUVARO_FILE_HOST"), QStringLiteral("files.example"));
    const Run result = run({}, environment);
    QCOMPARE(result.exitCode, 2);
    // One newline means one line, with no usage text or further warnings after it.
    QCOMPARE(result.err.count(u'\n'), 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("nuvaro-console: the envelope key is not set")),
             qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestConsoleCli)
#include "tst_console_cli.moc"
