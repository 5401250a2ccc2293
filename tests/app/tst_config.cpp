/*
 * Checks how Config::load builds one configuration from command line, environment variables and
 * configuration files, and how it reports a refusal. Each test passes its own argument list and
 * QProcessEnvironment to load, so the settings come from values the test wrote rather than from
 * the process that runs it. HOME and XDG_CONFIG_DIRS point below a temporary directory that is
 * replaced before each test function and data row, and files have to be written there before load
 * is called. Most fault tests start from an environment that is complete and spoil one thing,
 * which ties the refusal to that one change.
 */
#include "app/config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nuvaro;

// QtTest pairs a slot with the slot of the same name ending in _data and runs it once for each
// row, so the two names must change together.
class TestConfig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void readsEverySource();
    void commandLineWinsOverEnvironmentAndFile();
    void faultySettings_data();
    void faultySettings();
    void loopbackHosts_data();
    void loopbackHosts();
    void helpIsNotAFailure();
    void systemFilesAreReadBelowTheUsers_data();
    void systemFilesAreReadBelowTheUsers();
    void faultNamesTheSettingAndItsFile();
    void theShippedExampleIsAWholeConfig();
    void resetLinks_data();
    void resetLinks();

private:
    QProcessEnvironment completeEnvironment() const;
    void writeConfigFile(const QByteArray &text) const;
    // Gives the path alone and creates nothing: "a" becomes <home>/xdg-a. The directory may
    // therefore be listed in XDG_CONFIG_DIRS without existing.
    QString systemDir(const QString &name) const { return m_home->path() + QStringLiteral("/xdg-") + name; }
    void writeSystemFile(const QString &name, const QByteArray &text) const;

    // Owns the directory on disk, which is deleted with the object. It is a pointer so that init
    // can put a new one in its place.
    std::unique_ptr<QTemporaryDir> m_home;
};

// QtTest calls this before each test function and again before each data row, so a file written
// for one row is gone for the next.
void TestConfig::init() {
    m_home = std::make_unique<QTemporaryDir>();
}

// Starts from an empty environment, not the process's own, so a NUVARO_ variable set in the
// developer's shell cannot leak in. It holds the five settings that load requires, which makes it
// enough for a Ready outcome without any configuration file.
QProcessEnvironment TestConfig::completeEnvironment() const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), m_home->path());
    // Never the machine's own /etc/xdg.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemDir(QStringLiteral("a")));
    environment.insert(QStringLiteral("NUVARO_SERVICE_URL"), QStringLiteral("https://service.example"));
    environment.insert(QStringLiteral("NUVARO_SOCKET_URL"), QStringLiteral("wss://socket.example"));
    // Key and IV are 16 bytes each, the exact length load demands. The key also begins with the 15
    // characters that faultySettings searches for in messages, so changing it here would weaken
    // that search.
    environment.insert(QStringLiteral("NUVARO_ENVELOPE_KEY"), QStringLiteral("0123456789abcdef"));
    environment.insert(QStringLiteral("NUVARO_ENVELOPE_IV"), QStringLiteral("fedcba9876543210"));
    environment.insert(QStringLiteral("NUVARO_FILE_HOST"), QStringLiteral("files.example"));
    return environment;
}

// Replaces the user's file as a whole, since WriteOnly truncates. A failed QVERIFY in here marks
// the test as failed but returns from this helper only, and the calling test runs on.
void TestConfig::writeConfigFile(const QByteArray &text) const {
    // QFile::open creates a file but not the directories above it.
    QDir().mkpath(m_home->path() + QStringLiteral("/.config/nuvaro"));
    QFile file(m_home->path() + QStringLiteral("/.config/nuvaro/console.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text is flushed when file goes out of scope, so a load that follows the call sees all of
    // it.
    file.write(text);
}

// The name must be one the test also lists in XDG_CONFIG_DIRS through systemDir, or load has no
// reason to look there.
void TestConfig::writeSystemFile(const QString &name, const QByteArray &text) const {
    QDir().mkpath(systemDir(name) + QStringLiteral("/nuvaro"));
    QFile file(systemDir(name) + QStringLiteral("/nuvaro/console.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Each source supplies something the others lack: the socket address comes from the environment,
// rp from the command line, the rest from the user's file. If one source were skipped, its values
// would be missing.
void TestConfig::readsEverySource() {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemDir(QStringLiteral("a")));
    environment.insert(QStringLiteral("NUVARO_SOCKET_URL"), QStringLiteral("wss://socket.example"));
    // The quotes keep the comma inside a single value and are not part of it: ten digits, the
    // comma and "bcdef" make the 16 bytes expected below.
    writeConfigFile("service-url=https://service.example\nenvelope-key=\"0123456789,bcdef\"\n"
                    "envelope-iv=fedcba9876543210\nfile-host=files.example\nlang=en\n");
    const auto loaded =
        Config::load({QStringLiteral("console"), QStringLiteral("--rp"), QStringLiteral("abc")}, environment);
    // Compared before the outcome, because a failure here prints the reason load gave, while the
    // outcome would show only that it was not Ready.
    QCOMPARE(loaded.message, QString());
    QCOMPARE(loaded.outcome, Config::Outcome::Ready);
    QCOMPARE(loaded.config.serviceBaseAddress, QUrl(QStringLiteral("https://service.example")));
    QCOMPARE(loaded.config.socketAddress, QUrl(QStringLiteral("wss://socket.example")));
    QCOMPARE(loaded.config.envelopeKey, QByteArray("0123456789,bcdef"));
    QCOMPARE(loaded.config.fileHost, QStringLiteral("files.example"));
    QCOMPARE(loaded.config.language, QStringLiteral("en"));
    // No source sets data-dir, so this is the default, derived from HOME.
    QCOMPARE(loaded.config.dataDir, m_home->path() + QStringLiteral("/.local/share/nuvaro"));
    QCOMPARE(loaded.config.rp, std::optional<QString>(QStringLiteral("abc")));
    QVERIFY(!loaded.config.check);
}

// Loads twice from the same file and environment. The first load shows the environment beating the
// file for data-dir while lang, absent from the environment, still comes from the file; the second
// adds arguments that beat both.
void TestConfig::commandLineWinsOverEnvironmentAndFile() {
    writeConfigFile("lang=en\ndata-dir=/from/file\n");
    QProcessEnvironment environment = completeEnvironment();
    environment.insert(QStringLiteral("NUVARO_DATA_DIR"), QStringLiteral("/from/environment"));
    auto loaded = Config::load({QStringLiteral("console")}, environment);
    QCOMPARE(loaded.config.dataDir, QStringLiteral("/from/environment"));
    QCOMPARE(loaded.config.language, QStringLiteral("en"));
    // Covers both spellings of an option with a value: joined by "=" and as two separate
    // arguments.
    loaded = Config::load({QStringLiteral("console"), QStringLiteral("--data-dir=/from/line"),
                           QStringLiteral("--lang"), QStringLiteral("fa"), QStringLiteral("--check")},
                          environment);
    QCOMPARE(loaded.config.dataDir, QStringLiteral("/from/line"));
    QCOMPARE(loaded.config.language, QStringLiteral("fa"));
    QVERIFY(loaded.config.check);
    // Without --rp or a link the optional stays empty, which differs from holding an empty string.
    QVERIFY(!loaded.config.rp);
}

// The expected text is compared as the beginning of the message, so a row may stop before the part
// it does not care about.
void TestConfig::faultySettings_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value"); // empty: removed
    QTest::addColumn<QString>("expected");
    QTest::newRow("no key") << "NUVARO_ENVELOPE_KEY" << QString()
                            << "the envelope key is not set: set it with --envelope-key, NUVARO_ENVELOPE_KEY";
    // Fifteen characters, one short of the required 16. The value is also exactly the text
    // searched for in the message, so echoing it would fail the row.
    QTest::newRow("short key") << "NUVARO_ENVELOPE_KEY"
                               << "0123456789abcde"
                               << "the envelope key must be exactly 16 bytes, not 15";
    QTest::newRow("persian key counts bytes") << "NUVARO_ENVELOPE_KEY"
                                              << "کلید۱۲۳۴۵۶۷۸۹۰۱"
                                              << "the envelope key must be exactly 16 bytes";
    QTest::newRow("long iv") << "NUVARO_ENVELOPE_IV"
                             << "0123456789abcdef0"
                             << "the envelope IV must be exactly 16 bytes, not 17";
    QTest::newRow("no service") << "NUVARO_SERVICE_URL" << QString() << "the service address is not set";
    QTest::newRow("plain service elsewhere") << "NUVARO_SERVICE_URL"
                                             << "http://service.example"
                                             << "the service address must use https";
    // An address is no secret, so the message may quote the faulty value, unlike the key and the
    // IV.
    QTest::newRow("service not an address") << "NUVARO_SERVICE_URL"
                                            << "service"
                                            << "the service address \"service\" is not an address";
    // A private network address is not loopback, so the plain scheme is refused here as on any
    // other remote host.
    QTest::newRow("plain socket elsewhere") << "NUVARO_SOCKET_URL"
                                            << "ws://10.0.0.5:80"
                                            << "the socket address must use wss";
    // Being on loopback excuses a plain scheme, not an unrelated one.
    QTest::newRow("socket ftp") << "NUVARO_SOCKET_URL"
                                << "ftp://127.0.0.1"
                                << "the socket address must use wss";
    QTest::newRow("no file host") << "NUVARO_FILE_HOST" << QString() << "the file host is not set";
    QTest::newRow("file host a path") << "NUVARO_FILE_HOST"
                                      << "files.example/x"
                                      << "the file host \"files.example/x\" is not a host name";
}

void TestConfig::faultySettings() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // The other settings stay valid, so a message about anything but the changed variable points
    // to a fault in the checks themselves.
    QProcessEnvironment environment = completeEnvironment();
    if (value.isEmpty())
        environment.remove(variable);
    else
        environment.insert(variable, value);
    const auto loaded = Config::load({QStringLiteral("console")}, environment);
    QCOMPARE(loaded.outcome, Config::Outcome::Failed);
    QVERIFY2(loaded.message.startsWith(expected), qPrintable(loaded.message));
    // The console prints this message as one line on standard error, where tst_console_cli.cpp
    // counts the line breaks.
    QVERIFY(!loaded.message.contains(u'\n'));
    // These 15 characters begin the short key, the complete key and the overlong IV alike, so one
    // search covers those rows, including the ones where the key is not what is at fault.
    QVERIFY2(!loaded.message.contains(QStringLiteral("0123456789abcde")), "a secret was echoed");
}

void TestConfig::loopbackHosts_data() {
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("socket");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:8787"
                               << "ws://127.0.0.1:8787" << true;
    // On loopback the socket address may be given with http as well as ws.
    QTest::newRow("localhost") << "http://localhost:8787"
                               << "http://localhost:8787" << true;
    QTest::newRow("127.5.5.5") << "http://127.5.5.5"
                               << "ws://127.5.5.5" << true;
    // The brackets belong to the URL syntax, where they keep the colons of the address apart from
    // the port.
    QTest::newRow("ipv6 loopback") << "http://[::1]:8787"
                                   << "ws://[::1]:8787" << true;
    // The socket uses wss, so it is the plain service address that gets this row refused.
    QTest::newRow("private network") << "http://192.168.1.2"
                                     << "wss://192.168.1.2" << false;
    // The host begins with "localhost" but is a different name; a check of the prefix alone would
    // let it through.
    QTest::newRow("lookalike") << "http://localhost.example.com"
                               << "wss://socket.example" << false;
}

void TestConfig::loopbackHosts() {
    QFETCH(QString, service);
    QFETCH(QString, socket);
    QFETCH(bool, accepted);
    QProcessEnvironment environment = completeEnvironment();
    environment.insert(QStringLiteral("NUVARO_SERVICE_URL"), service);
    environment.insert(QStringLiteral("NUVARO_SOCKET_URL"), socket);
    const auto loaded = Config::load({QStringLiteral("console")}, environment);
    QCOMPARE(loaded.outcome == Config::Outcome::Ready, accepted);
}

// The environment is empty, so neither HOME nor a required setting is there. Help, version and the
// full help must still be answered, which means before the settings are checked.
void TestConfig::helpIsNotAFailure() {
    const auto loaded =
        Config::load({QStringLiteral("console"), QStringLiteral("--help")}, QProcessEnvironment());
    QCOMPARE(loaded.outcome, Config::Outcome::Help);
    // The last two entries are a variable and the file name: the help has to mention all three
    // places a setting can come from.
    for (const char *option :
         {"--service-url", "--socket-url", "--envelope-key", "--envelope-iv", "--file-host", "--data-dir",
          "--lang", "--rp", "--check", "NUVARO_ENVELOPE_KEY", "console.conf"})
        QVERIFY2(loaded.message.contains(QString::fromLatin1(option)), option);
    const auto version =
        Config::load({QStringLiteral("console"), QStringLiteral("--version")}, QProcessEnvironment());
    QCOMPARE(version.outcome, Config::Outcome::Version);
    // A toolkit option with its value stands before --help-all and must not be taken for an
    // unknown option.
    const auto full = Config::load({QStringLiteral("console"), QStringLiteral("-platform"),
                                    QStringLiteral("xcb"), QStringLiteral("--help-all")},
                                   QProcessEnvironment());
    QCOMPARE(full.outcome, Config::Outcome::FullHelp);
    // Every required setting is missing too, yet the message must be about the option: a parse
    // error is reported ahead of the settings.
    const auto unknown =
        Config::load({QStringLiteral("console"), QStringLiteral("--colour")}, QProcessEnvironment());
    QCOMPARE(unknown.outcome, Config::Outcome::Failed);
    QVERIFY(unknown.message.contains(QStringLiteral("colour")));
}

// An empty file column means that the file is not written at all, so the rows cover absent files,
// not blank ones.
void TestConfig::systemFilesAreReadBelowTheUsers_data() {
    QTest::addColumn<QByteArray>("firstSystemFile");
    QTest::addColumn<QByteArray>("secondSystemFile");
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QString>("environmentDataDir"); // empty: not in the environment
    QTest::addColumn<QString>("expected");
    // Directory "a" comes first in the list but has no file. That is no error, and the search goes
    // on to "b".
    QTest::newRow("only the system has it")
        << QByteArray() << QByteArray("data-dir=/system/b\n") << QByteArray() << QString() << "/system/b";
    QTest::newRow("the first system directory wins")
        << QByteArray("data-dir=/system/a\n") << QByteArray("data-dir=/system/b\n") << QByteArray()
        << QString() << "/system/a";
    QTest::newRow("the user wins over the system")
        << QByteArray("data-dir=/system/a\n") << QByteArray() << QByteArray("lang=en\ndata-dir=/user\n")
        << QString() << "/user";
    QTest::newRow("the environment wins over both") << QByteArray("data-dir=/system/a\n") << QByteArray()
                                                    << QByteArray("data-dir=/user\n") << "/environment"
                                                    << "/environment";
}

// From weakest to strongest the order is: later system directory, earlier system directory, user's
// file, environment. Each row sets data-dir in some of these places and expects the strongest one.
void TestConfig::systemFilesAreReadBelowTheUsers() {
    QFETCH(QByteArray, firstSystemFile);
    QFETCH(QByteArray, secondSystemFile);
    QFETCH(QByteArray, userFile);
    QFETCH(QString, environmentDataDir);
    QFETCH(QString, expected);
    if (!firstSystemFile.isEmpty()) writeSystemFile(QStringLiteral("a"), firstSystemFile);
    if (!secondSystemFile.isEmpty()) writeSystemFile(QStringLiteral("b"), secondSystemFile);
    if (!userFile.isEmpty()) writeConfigFile(userFile);
    QProcessEnvironment environment = completeEnvironment();
    // Replaces the single directory set by completeEnvironment. The list is separated by colons
    // and its first entry takes precedence.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"),
                       systemDir(QStringLiteral("a")) + u':' + systemDir(QStringLiteral("b")));
    if (!environmentDataDir.isEmpty())
        environment.insert(QStringLiteral("NUVARO_DATA_DIR"), environmentDataDir);
    const auto loaded = Config::load({QStringLiteral("console")}, environment);
    QCOMPARE(loaded.message, QString());
    QCOMPARE(loaded.config.dataDir, expected);
}

// A console started from the desktop's menu has no terminal to read a line on: the one who sees the fault
// needs the key to write and the file to write it in, not only the line.
void TestConfig::faultNamesTheSettingAndItsFile() {
    QProcessEnvironment environment = completeEnvironment();
    environment.remove(QStringLiteral("NUVARO_ENVELOPE_IV"));
    auto loaded = Config::load({QStringLiteral("console")}, environment);
    // The setting is named as it is spelled in the configuration file, not as the variable, so it
    // can be written there unchanged.
    QCOMPARE(loaded.setting, QStringLiteral("envelope-iv"));
    // No such file was written in this test. Load names the place where the user would create it.
    QCOMPARE(loaded.configFile, m_home->path() + QStringLiteral("/.config/nuvaro/console.conf"));
    // A value that is present but too short must name the setting just as a missing one does.
    environment.insert(QStringLiteral("NUVARO_ENVELOPE_IV"), QStringLiteral("short"));
    loaded = Config::load({QStringLiteral("console")}, environment);
    QCOMPARE(loaded.setting, QStringLiteral("envelope-iv"));

    // A system file that is there but cannot be read is the file to mend.
    writeSystemFile(QStringLiteral("a"), "lang=en\n");
    const QString systemFile = systemDir(QStringLiteral("a")) + QStringLiteral("/nuvaro/console.conf");
    // Write permission alone leaves the file in place but makes opening it for reading fail.
    QVERIFY(QFile::setPermissions(systemFile, QFileDevice::WriteOwner));
    if (QFile(systemFile).open(QIODevice::ReadOnly)) QSKIP("files are readable whatever their mode (root)");
    // Uses a fresh environment because the local one still holds the short IV, whose fault could
    // be reported instead.
    loaded = Config::load({QStringLiteral("console")}, completeEnvironment());
    QCOMPARE(loaded.outcome, Config::Outcome::Failed);
    // The file as a whole is at fault, so no single setting is named.
    QCOMPARE(loaded.setting, QString());
    QCOMPARE(loaded.configFile, systemFile);
}

// Copied as it comes into the machine's or the user's place, the example starts the console.
void TestConfig::theShippedExampleIsAWholeConfig() {
    // QFile::copy needs the target directory to exist and does not overwrite a file; the fresh
    // home guarantees that none is there.
    QDir().mkpath(systemDir(QStringLiteral("a")) + QStringLiteral("/nuvaro"));
    QVERIFY(QFile::copy(QStringLiteral(NUVARO_EXAMPLE_CONFIG),
                        systemDir(QStringLiteral("a")) + QStringLiteral("/nuvaro/console.conf")));
    // Built by hand instead of with completeEnvironment, whose values would hide a required
    // setting missing from the example.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemDir(QStringLiteral("a")));
    const auto loaded = Config::load({QStringLiteral("console")}, environment);
    QCOMPARE(loaded.message, QString());
    QCOMPARE(loaded.config.envelopeKey.size(), 16);
    QCOMPARE(loaded.config.language, QStringLiteral("fa"));
}

// The arguments are what follows the program name. The accepted rows come first; each later row
// departs from a plain link in one respect.
void TestConfig::resetLinks_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("code"); // empty: the start is refused
    auto link = [](const char *text) { return QStringList{QString::fromLatin1(text)}; };
    QTest::newRow("link") << link("nuvaro://reset?rp=abc123") << "abc123";
    // An empty path and a lone slash are both accepted, and the code may hold dashes and
    // underscores beside letters and digits.
    QTest::newRow("slash, dash, underscore") << link("nuvaro://reset/?rp=a-b_C9") << "a-b_C9";
    // A link and --rp may come together as long as they carry the same code; the next row differs
    // in the last letter and is refused.
    QTest::newRow("same code as --rp") << QStringList{"--rp", "abc", "nuvaro://reset?rp=abc"} << "abc";
    QTest::newRow("other code than --rp") << QStringList{"--rp", "abc", "nuvaro://reset?rp=abd"} << QString();
    QTest::newRow("two links") << QStringList{"nuvaro://reset?rp=a", "nuvaro://reset?rp=b"} << QString();
    QTest::newRow("not a link") << link("reset") << QString();
    QTest::newRow("other scheme") << link("https://reset?rp=abc") << QString();
    QTest::newRow("other host") << link("nuvaro://open?rp=abc") << QString();
    QTest::newRow("path") << link("nuvaro://reset/x?rp=abc") << QString();
    QTest::newRow("user") << link("nuvaro://me@reset?rp=abc") << QString();
    QTest::newRow("port") << link("nuvaro://reset:80?rp=abc") << QString();
    QTest::newRow("fragment") << link("nuvaro://reset?rp=abc#x") << QString();
    QTest::newRow("more items") << link("nuvaro://reset?rp=abc&widget=w") << QString();
    // Repeating the code inside the link is refused even though both copies agree, unlike the
    // agreement between link and --rp above.
    QTest::newRow("code twice") << link("nuvaro://reset?rp=abc&rp=abc") << QString();
    QTest::newRow("empty code") << link("nuvaro://reset?rp=") << QString();
    // The code is judged after decoding: %20 becomes a space here, and %3Cb%3E in the next row
    // becomes <b>.
    QTest::newRow("encoded space") << link("nuvaro://reset?rp=a%20b") << QString();
    QTest::newRow("encoded markup") << link("nuvaro://reset?rp=%3Cb%3E") << QString();
    // A code of 129 letters is over the limit. These rows do not pin down where exactly the limit
    // lies.
    QTest::newRow("too long") << QStringList{QStringLiteral("nuvaro://reset?rp=") + QString(129, u'a')}
                              << QString();
}

// A clicked reset link stands for --rp; anything in it beyond the one plain code refuses the start.
void TestConfig::resetLinks() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, code);
    // The settings are complete, so a refusal can come only from the arguments.
    const auto loaded =
        Config::load(QStringList{QStringLiteral("console")} + arguments, completeEnvironment());
    QCOMPARE(loaded.outcome, code.isEmpty() ? Config::Outcome::Failed : Config::Outcome::Ready);
    if (code.isEmpty()) {
        QVERIFY(!loaded.message.isEmpty() && !loaded.message.contains(u'\n'));
    } else {
        QCOMPARE(loaded.config.rp, std::optional<QString>(code));
    }
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
