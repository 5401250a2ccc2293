/*
 * Starts the built console as a child process and judges it by its exit code, standard output and
 * standard error. Help and version runs end with 0 and work without a display. Other runs leave
 * out the envelope key on purpose: the console then stops at its settings check with code 2, which
 * proves that the arguments before it were accepted without opening a window. The option names
 * read from the help text also drive the checks of the toolkit's options, the manual page and the
 * bash completion.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The console's command line as an operator meets it: help, version, the toolkit's options, and the one
// clear line for a faulty setting.
class TestConsoleCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpListsTheSettings();
    void missingSettingEndsWithExitTwo();
    void versionNamesTheCommand();
    void fullHelpAddsTheToolkitOptions();
    void toolkitOptionsPassTheParse_data();
    void toolkitOptionsPassTheParse();
    void manualAndCompletionKnowEveryOption();

private:
    // What one finished run left behind; an exitCode of -1 stands for a run that did not finish.
    struct Run {
        int exitCode;
        QString out;
        QString err;
    };
    static Run run(const QStringList &arguments, const QProcessEnvironment &environment);
    static QProcessEnvironment withoutDisplay();
    static QProcessEnvironment missingTheEnvelopeKey(const QTemporaryDir &home);
    static QSet<QString> listedOptions(const QString &help);
    static void verifyParsedUpToTheSettings(const Run &result);
};

// Keeps the rest of the system environment, such as library paths the console may need, and
// removes what would lead the toolkit to a display or choose a platform for it.
QProcessEnvironment TestConsoleCli::withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// Built from nothing, so no key can slip in from the caller's environment. The caller must keep
// home alive until the run is over, because the directory is deleted with it.
QProcessEnvironment TestConsoleCli::missingTheEnvelopeKey(const QTemporaryDir &home) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("NUVARO_SERVICE_URL"), QStringLiteral("https://service.example"));
    environment.insert(QStringLiteral("NUVARO_SOCKET_URL"), QStringLiteral("wss://socket.example"));
    environment.insert(QStringLiteral("NUVARO_ENVELOPE_IV"), QStringLiteral("fedcba9876543210"));
    environment.insert(QStringLiteral("NUVARO_FILE_HOST"), QStringLiteral("files.example"));
    return environment;
}

// Each option a help text lists, with "<value>" after it when it takes one.
QSet<QString> TestConsoleCli::listedOptions(const QString &help) {
    // Matches lines indented by two spaces, skips short aliases and captures the last name. "  -v,
    // --version" gives "--version", and "  --lang <code>" gives "--lang" with " <code>" as the
    // second group. MultilineOption lets ^ match at each line, not just at the start of the text.
    static const QRegularExpression line(QStringLiteral("^  (?:-\\S+, )*(--?[\\w-]+)( <[^>]+>)?"),
                                         QRegularExpression::MultilineOption);
    QSet<QString> options;
    for (auto match = line.globalMatch(help); match.hasNext();) {
        const auto found = match.next();
        // The placeholder's own wording is replaced by "<value>", so callers can test for it with
        // one fixed ending.
        options.insert(found.captured(1) +
                       (found.capturedLength(2) > 0 ? QStringLiteral(" <value>") : QString()));
    }
    return options;
}

// An option the parse refused would end with its own line; one it took leads on to the settings' check.
void TestConsoleCli::verifyParsedUpToTheSettings(const Run &result) {
    // The exit code says that the run was refused; the line checked next says at which point.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith(QStringLiteral("nuvaro-console: the envelope key is not set")),
             qPrintable(result.err));
}

TestConsoleCli::Run TestConsoleCli::run(const QStringList &arguments,
                                        const QProcessEnvironment &environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NUVARO_CONSOLE_PATH), arguments);
    // False both when the program could not be started and when it runs longer than a minute. The
    // -1 matches neither 0 nor 2, the codes expected here, and a process still running is killed
    // when the QProcess is destroyed.
    if (!process.waitForFinished(60000)) return {-1, {}, {}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestConsoleCli::helpListsTheSettings() {
    const Run result = run({QStringLiteral("--help")}, withoutDisplay());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith(QStringLiteral("Usage: nuvaro-console [options] [link]\n")),
             qPrintable(result.out));
    QVERIFY(result.out.contains(QStringLiteral("--envelope-key")));
    QVERIFY(result.out.contains(QStringLiteral("--service-url")));
}

// Standard error must hold a single line and standard output nothing, so no usage text may be
// printed along with the fault.
void TestConsoleCli::missingSettingEndsWithExitTwo() {
    QTemporaryDir home;
    const Run result = run({}, missingTheEnvelopeKey(home));
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err.count(u'\n'), 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("nuvaro-console: the envelope key is not set")),
             qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

void TestConsoleCli::versionNamesTheCommand() {
    for (const QString &option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const Run result = run({option}, withoutDisplay());
        QCOMPARE(result.exitCode, 0);
        // Compares the whole output, so an extra line would fail. NUVARO_VERSION must be a string
        // literal, since it is joined to its neighbours at compile time.
        QCOMPARE(result.out, QStringLiteral("nuvaro-console " NUVARO_VERSION "\n"));
    }
}

// What --help-all adds over --help is the toolkit's; each of those must get through the console's own parse,
// which runs before the toolkit takes them out of the arguments.
void TestConsoleCli::fullHelpAddsTheToolkitOptions() {
    // A platform that needs a display is no obstacle: the help does not open one.
    const Run full = run({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help-all")},
                         withoutDisplay());
    QCOMPARE(full.exitCode, 0);
    QVERIFY2(full.out.startsWith(QStringLiteral("Usage: nuvaro-console [options] [link]\n")), qPrintable(full.out));
    // A set difference: options listed in both texts drop out and the toolkit's remain.
    const QSet<QString> toolkit =
        listedOptions(full.out) - listedOptions(run({QStringLiteral("--help")}, {}).out);
    // Guards the loop below, which would pass without checking anything if the set were empty.
    QVERIFY2(toolkit.contains(QStringLiteral("--platform <value>")), qPrintable(full.out));
    QTemporaryDir home;
    for (const QString &option : toolkit) {
        // Cuts the entry at its first space: "--platform <value>" becomes "--platform".
        QStringList arguments{option.section(u' ', 0, 0)};
        // An option that takes a value would fail the parse without one. The word itself need not
        // be valid, because the run ends at the missing key before the toolkit uses it.
        if (option.endsWith(QStringLiteral("<value>"))) arguments.append(QStringLiteral("value"));
        const Run result = run(arguments, missingTheEnvelopeKey(home));
        QVERIFY2(result.exitCode == 2 && result.err.contains(QStringLiteral("envelope key")),
                 qPrintable(option + QStringLiteral(": ") + result.err));
    }
}

// These rows use the single-dash spelling, whereas the options taken from the help are passed with
// the dashes printed there. The style sheet file is not created, as the run should end before it
// is needed.
void TestConsoleCli::toolkitOptionsPassTheParse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("style") << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion")};
    QTest::newRow("style sheet") << QStringList{QStringLiteral("-stylesheet"), QStringLiteral("console.qss")};
    // A toolkit option after one of the console's own, so the parse must accept both kinds in one
    // line.
    QTest::newRow("reverse, among settings")
        << QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("-reverse")};
}

void TestConsoleCli::toolkitOptionsPassTheParse() {
    QFETCH(QStringList, arguments);
    QTemporaryDir home;
    verifyParsedUpToTheSettings(run(arguments, missingTheEnvelopeKey(home)));
}

// The installed manual page and bash completion are written by hand; an option added to the console and
// not to them would be one the operator cannot find.
void TestConsoleCli::manualAndCompletionKnowEveryOption() {
    // Returns an empty string when the file cannot be opened; the check after both reads turns
    // that into a failure.
    const auto read = [](const char *name) {
        QFile file(QStringLiteral(NUVARO_PACKAGING_DIR "/") + QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString manual = read("nuvaro-console.1.in");
    const QString completion = read("nuvaro-console.bash-completion");
    QVERIFY(!manual.isEmpty() && !completion.isEmpty());
    const QSet<QString> options = listedOptions(run({QStringLiteral("--help")}, withoutDisplay()).out);
    // Shows that the help was really parsed. With an empty set the loop would succeed without
    // looking at either file.
    QVERIFY(options.contains(QStringLiteral("--envelope-key <value>")));
    for (const QString &listed : options) {
        const QString option = listed.section(u' ', 0, 0);
        // The option must stand as a word of its own, bounded by white space, a quote, a bar or
        // the text's edge, with a closing parenthesis also allowed after it. Otherwise
        // "--help-all" in the completion would also count as "--help".
        const QRegularExpression word(QStringLiteral("(^|[\\s'|])") + QRegularExpression::escape(option) +
                                      QStringLiteral("($|[\\s'|)])"));
        QVERIFY2(completion.contains(word), qPrintable(option));
        // roff writes each hyphen of an option escaped.
        QString written = option;
        // "--envelope-key" is looked up as "\-\-envelope\-key". The copy is needed because replace
        // changes the string in place, while the failure message still uses option.
        QVERIFY2(manual.contains(written.replace(u'-', QStringLiteral("\\-"))), qPrintable(option));
    }
}

// The test itself needs no GUI application, since the console runs in its own process.
QTEST_GUILESS_MAIN(TestConsoleCli)
#include "tst_console_cli.moc"
