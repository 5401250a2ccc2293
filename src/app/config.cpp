/*
 * Turns the command line, the environment and INI files into one checked Config, or into a single
 * line that says what is wrong and how to set it. load parses the arguments first and answers help
 * and version requests before it looks at settings. Then a Sources object finds raw values by
 * priority, and small readers check their form. A reader that refuses a value throws Failure,
 * which load catches and turns into the message and setting key of its result, so only the first
 * fault is reported.
 */
#include "app/config.h"
#include "app/reset_link.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>

#include <array>
#include <memory>
#include <vector>

namespace nuvaro {
namespace {

// One setting and the three places it can come from.
struct Setting {
    const char *option;      // command line: --option, and the config file key
    // Must not be null: the code tests its first character to see whether there is a variable.
    const char *environment; // empty when the environment does not carry it
    const char *valueName;
    const char *description;
};

// The order here is the order in the help. Keep the array size equal to the number of rows: a size
// too large would leave rows of null pointers, which the loops over this table would dereference.
constexpr std::array<Setting, 7> kSettings = {{
    {"service-url", "NUVARO_SERVICE_URL", "url", "Web service base address (https; http only for loopback)"},
    {"socket-url", "NUVARO_SOCKET_URL", "url",
     "Socket.IO server address (wss or https; ws/http only for loopback)"},
    {"envelope-key", "NUVARO_ENVELOPE_KEY", "text", "Envelope key: exactly 16 bytes"},
    {"envelope-iv", "NUVARO_ENVELOPE_IV", "text", "Envelope IV: exactly 16 bytes"},
    {"file-host", "NUVARO_FILE_HOST", "host", "Host name of the service's file storage"},
    {"data-dir", "NUVARO_DATA_DIR", "dir", "Directory of the local stores"},
    {"lang", "", "fa|en", "Interface language (default fa)"},
}};

// Looks a setting up in its possible places. It keeps references to the parser and the
// environment, so both must outlive it; load holds them for the whole read.
class Sources {
public:
    Sources(const QCommandLineParser &parser, const QProcessEnvironment &environment, const QString &filePath,
            const QStringList &systemFilePaths)
        : m_parser(parser)
        , m_environment(environment)
        , m_filePath(filePath) {
        // The order of m_files is the order of priority in value(): the user's file, then the
        // system files as listed.
        m_files.push_back(std::make_unique<QSettings>(filePath, QSettings::IniFormat));
        for (const QString &path : systemFilePaths)
            m_files.push_back(std::make_unique<QSettings>(path, QSettings::IniFormat));
    }

    // The first of the files that exists but cannot be read, or an empty text.
    QString unreadableFile() const {
        // A file that does not exist leaves the status at NoError, so missing files pass. One that
        // cannot be opened or does not parse is reported.
        for (const auto &file : m_files) {
            if (file->status() != QSettings::NoError) return file->fileName();
        }
        return {};
    }

    // Gives the raw text from the first place that has the setting, without trimming or checking
    // it. An empty value counts as found: a variable that is set but empty hides the key in the
    // files, and required() then reports it as not set. No value comes back only when no source
    // has the setting.
    std::optional<QString> value(const Setting &setting) const {
        const QString option = QString::fromLatin1(setting.option);
        if (m_parser.isSet(option)) return m_parser.value(option);
        if (*setting.environment && m_environment.contains(QString::fromLatin1(setting.environment)))
            return m_environment.value(QString::fromLatin1(setting.environment));
        // The user's file first, then the system's, most important first: the first that has the key wins.
        for (const auto &file : m_files) {
            if (file->contains(option)) return fileValue(*file, option);
        }
        return std::nullopt;
    }

    // For file-host this gives: --file-host, NUVARO_FILE_HOST or "file-host" in the user's config
    // file. A setting without a variable, such as lang, leaves the middle part out. The path is
    // the user's file even when the value came from a system one.
    QString howToSet(const Setting &setting) const {
        QString how = QStringLiteral("--") + QString::fromLatin1(setting.option);
        if (*setting.environment) how += QStringLiteral(", ") + QString::fromLatin1(setting.environment);
        return how + QStringLiteral(" or \"") + QString::fromLatin1(setting.option) +
               QStringLiteral("\" in ") + m_filePath;
    }

private:
    static QString fileValue(const QSettings &file, const QString &key) {
        // The INI reader splits values at commas; a key may hold one.
        const QVariant stored = file.value(key);
        // An unquoted ab,cd is read as the list ab and cd; joining it with a comma gives ab,cd
        // back.
        if (stored.typeId() == QMetaType::QStringList) return stored.toStringList().join(u',');
        return stored.toString();
    }

    const QCommandLineParser &m_parser;
    const QProcessEnvironment &m_environment;
    std::vector<std::unique_ptr<QSettings>> m_files;
    QString m_filePath;
};

// The name must be one from kSettings: a misspelt one reaches Q_UNREACHABLE, which is undefined
// behaviour, not an error message. The reference stays valid, since the table is constant and
// static.
const Setting &setting(const char *option) {
    for (const Setting &candidate : kSettings) {
        if (qstrcmp(candidate.option, option) == 0) return candidate;
    }
    Q_UNREACHABLE();
}

// Thrown by the readers below and caught in load. It does not derive from std::exception, so a
// handler for that type would not catch it.
struct Failure {
    QString line;
    QString setting; // the config file key at fault; empty when no one setting is
};

// For settings where surrounding spaces mean nothing: the result is trimmed and never empty, and a
// value of spaces alone counts as not set. Cipher values do not come through here, because a space
// may be one of their bytes.
QString required(const Sources &sources, const char *option, const QString &what) {
    const Setting &entry = setting(option);
    const auto value = sources.value(entry);
    if (!value || value->trimmed().isEmpty())
        throw Failure{what + QStringLiteral(" is not set: set it with ") + sources.howToSet(entry),
                      QString::fromLatin1(option)};
    return value->trimmed();
}

// Accepts the secure scheme or https for any host, and the plain scheme or http only for a
// loopback host. For the socket, with wss and ws, a ws address on localhost passes, the same on
// another host is refused, and https passes everywhere. Any other scheme is refused even on
// loopback.
QUrl address(const Sources &sources, const char *option, const QString &what, const QString &secure,
             const QString &plain) {
    const QString text = required(sources, option, what);
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString howToSet = sources.howToSet(setting(option));
    // Text without a scheme can still be a valid relative URL: a bare host name parses as a path
    // and leaves the host empty. The host test catches that.
    if (!url.isValid() || url.host().isEmpty())
        throw Failure{what + QStringLiteral(" \"") + text +
                          QStringLiteral("\" is not an address: set it with ") + howToSet,
                      QString::fromLatin1(option)};
    const bool secureScheme = scheme == secure || scheme == QStringLiteral("https");
    const bool plainScheme = scheme == plain || scheme == QStringLiteral("http");
    if (!secureScheme && !(plainScheme && Config::isLoopbackHost(url.host())))
        throw Failure{what + QStringLiteral(" must use ") + secure +
                          QStringLiteral(" (plain addresses only for this machine): set it with ") + howToSet,
                      QString::fromLatin1(option)};
    return url;
}

// Returns the 16 bytes exactly as given, untrimmed, so a stray space at either end changes the
// length and is refused.
QByteArray cipherValue(const Sources &sources, const char *option, const QString &what) {
    const Setting &entry = setting(option);
    const auto value = sources.value(entry);
    if (!value || value->isEmpty())
        throw Failure{what + QStringLiteral(" is not set: set it with ") + sources.howToSet(entry),
                      QString::fromLatin1(option)};
    const QByteArray bytes = value->toUtf8();
    // The length is counted in UTF-8 bytes, not characters: 15 characters of which one takes two
    // bytes make 16 and pass, while 16 characters with one such make 17 and fail. The message
    // gives the length but not the value.
    if (bytes.size() != 16)
        throw Failure{what + QStringLiteral(" must be exactly 16 bytes, not ") +
                          QString::number(bytes.size()) + QStringLiteral(": set it with ") +
                          sources.howToSet(entry),
                      QString::fromLatin1(option)};
    return bytes;
}

QString readFileHost(const Sources &sources) {
    const QString host = required(sources, "file-host", QStringLiteral("the file host"));
    const QUrl probe(QStringLiteral("https://") + host, QUrl::StrictMode);
    // The text is a plain host name only if the parsed host is all of it. With a port or a path
    // added, the parsed host is shorter than the text and the comparison fails. Case is ignored
    // because QUrl lowercases the host.
    if (!probe.isValid() || probe.host().compare(host, Qt::CaseInsensitive) != 0)
        throw Failure{QStringLiteral("the file host \"") + host +
                          QStringLiteral("\" is not a host name: set it with ") +
                          sources.howToSet(setting("file-host")),
                      QStringLiteral("file-host")};
    return host;
}

// The toolkit takes these out of the arguments itself once the application object exists; they are named here
// only so that they pass the parse that runs before it. --help-all describes them.
constexpr std::array<std::pair<const char *, const char *>, 17> kToolkitOptions = {{
    {"platform", "platformName[:options]"},
    {"platformpluginpath", "path"},
    {"platformtheme", "theme"},
    {"plugin", "plugin"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},
    {"reverse", ""},
    {"session", "session"},
    {"display", "display"},
    {"name", "name"},
    {"geometry", "geometry"},
    {"title", "title"},
    {"icon", "icon"},
    {"style", "style"},
    {"stylesheet", "stylesheet"},
    {"widgetcount", ""},
}};

void addToolkitOptions(QCommandLineParser &parser) {
    for (const auto &[name, valueName] : kToolkitOptions) {
        // An empty value name makes the option a plain switch, so reverse and widgetcount do not
        // take the next argument as their value.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    QCommandLineOption debugger(QStringLiteral("qmljsdebugger"), QString(), QStringLiteral("value"));
    debugger.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(debugger);
}

// Before the application object exists the parser cannot know the program's name.
QString helpText(const QCommandLineParser &parser) {
    QString text = parser.helpText();
    // Replaces the word between the first two spaces. In "Usage: NAME [options]" the first space
    // is at 6, so start is 7 and end is 11. When there is no space, indexOf gives -1, start
    // becomes 0 and the text stays as it is.
    const qsizetype start = text.indexOf(u' ') + 1;
    const qsizetype end = text.indexOf(u' ', start);
    if (start > 0 && end > start) text.replace(start, end - start, QCoreApplication::applicationName());
    return text;
}

} // namespace

// Shared by load and CommandLine::showFullHelp, so an option added here is both parsed and listed
// in the full help.
void Config::describeOptions(QCommandLineParser &parser) {
    // Single-dash words are the toolkit's options (-platform, -style); no option here has a one-letter form
    // that could be run together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Nuvaro operator console. Settings come from the command line, the environment or the config file."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const Setting &entry : kSettings) {
        QString description = QString::fromLatin1(entry.description);
        if (*entry.environment)
            description += QStringLiteral(" [") + QString::fromLatin1(entry.environment) + u']';
        parser.addOption(
            {QString::fromLatin1(entry.option), description, QString::fromLatin1(entry.valueName)});
    }
    parser.addOption({QStringLiteral("rp"), QStringLiteral("Open the new-password page with this reset code"),
                      QStringLiteral("code")});
    parser.addOption({QStringLiteral("check"),
                      QStringLiteral("Check the web service, the envelope key and the socket, then exit")});
    parser.addPositionalArgument(QStringLiteral("link"),
                                 QStringLiteral("A nuvaro://reset?rp=CODE link: open the new-password page"),
                                 QStringLiteral("[link]"));
    addToolkitOptions(parser);
}

namespace {

// The desktop hands a clicked reset link over as the one argument; its code stands for --rp.
void takeResetLink(const QCommandLineParser &parser, Config &config) {
    // Runs after --rp has been stored in config.rp, because the two are compared here. The same
    // code given both ways is accepted; two different ones are refused, so neither silently wins.
    const QStringList links = parser.positionalArguments();
    if (links.isEmpty()) return;
    if (links.size() > 1)
        throw Failure{QStringLiteral("only one link can be given, not ") + QString::number(links.size()), QString()};
    const auto code = ResetLink::codeFrom(links.first());
    if (!code) throw Failure{QStringLiteral("the link given is not a nuvaro://reset?rp=CODE link"), QString()};
    if (config.rp && *config.rp != *code)
        throw Failure{QStringLiteral("--rp and the link give different reset codes: give one of them"), QString()};
    config.rp = code;
}

} // namespace

// An empty XDG_CONFIG_HOME is treated like an unset one and falls back to .config under HOME.
QString Config::configFilePath(const QProcessEnvironment &environment) {
    QString base = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (base.isEmpty()) base = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
    return base + QStringLiteral("/nuvaro/console.conf");
}

// With XDG_CONFIG_DIRS set to /a:/b the result is /a/nuvaro/console.conf, then
// /b/nuvaro/console.conf. Sources relies on that order for priority. Empty parts are skipped, and
// if none remain /etc/xdg is used.
QStringList Config::systemConfigFilePaths(const QProcessEnvironment &environment) {
    QStringList directories =
        environment.value(QStringLiteral("XDG_CONFIG_DIRS")).split(u':', Qt::SkipEmptyParts);
    if (directories.isEmpty()) directories.append(QStringLiteral("/etc/xdg"));
    QStringList paths;
    for (const QString &directory : directories)
        paths.append(directory + QStringLiteral("/nuvaro/console.conf"));
    return paths;
}

QString Config::defaultDataDir(const QProcessEnvironment &environment) {
    QString base = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (base.isEmpty()) base = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    return base + QStringLiteral("/nuvaro");
}

bool Config::isLoopbackHost(const QString &host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Reports trouble through the result instead of throwing Failure. The outcome starts as Failed and
// config may be only partly filled, so use config only when the outcome is Ready.
Config::Loaded Config::load(const QStringList &arguments, const QProcessEnvironment &environment) {
    QCommandLineParser parser;
    describeOptions(parser);
    Loaded loaded;
    // parse only reports errors, whereas process would print and end the program. This leaves
    // output and exit code to the caller.
    if (!parser.parse(arguments)) {
        loaded.message = parser.errorText() + QStringLiteral(" (see --help)");
        return loaded;
    }
    // These three requests return before any setting is read, so they work on a machine with
    // nothing configured. If several are given, help-all comes before version, and version before
    // help.
    if (parser.isSet(QStringLiteral("help-all"))) {
        loaded.outcome = Outcome::FullHelp;
        return loaded;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        loaded.outcome = Outcome::Version;
        loaded.message =
            QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return loaded;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        loaded.outcome = Outcome::Help;
        loaded.message = helpText(parser) + QStringLiteral("\nConfig file: ") + configFilePath(environment) +
                         QStringLiteral(" (INI, keys as the long options)\n") +
                         QStringLiteral("Read below it, for every user: ") +
                         systemConfigFilePaths(environment).join(QStringLiteral(", ")) + u'\n';
        return loaded;
    }
    loaded.configFile = configFilePath(environment);
    const Sources sources(parser, environment, loaded.configFile, systemConfigFilePaths(environment));
    try {
        // Checked before any lookup, so an unreadable file stops the start even if the command
        // line gives every setting. Otherwise its keys would seem absent and a lower file or a
        // default would quietly take their place.
        if (const QString unreadable = sources.unreadableFile(); !unreadable.isEmpty()) {
            loaded.configFile = unreadable;
            throw Failure{QStringLiteral("the config file ") + unreadable +
                              QStringLiteral(" cannot be read: fix or remove it"),
                          {}};
        }
        Config &config = loaded.config;
        config.serviceBaseAddress = address(sources, "service-url", QStringLiteral("the service address"),
                                            QStringLiteral("https"), QStringLiteral("http"));
        config.socketAddress = address(sources, "socket-url", QStringLiteral("the socket address"),
                                       QStringLiteral("wss"), QStringLiteral("ws"));
        config.envelopeKey = cipherValue(sources, "envelope-key", QStringLiteral("the envelope key"));
        config.envelopeIV = cipherValue(sources, "envelope-iv", QStringLiteral("the envelope IV"));
        config.fileHost = readFileHost(sources);
        // The default directory applies only when no source names one.
        config.dataDir =
            QDir::cleanPath(sources.value(setting("data-dir")).value_or(defaultDataDir(environment)));
        config.language = sources.value(setting("lang")).value_or(QStringLiteral("fa"));
        // The match is exact, without trimming or case folding: EN is refused.
        if (config.language != QStringLiteral("fa") && config.language != QStringLiteral("en"))
            throw Failure{QStringLiteral("the language \"") + config.language +
                              QStringLiteral("\" is not fa or en: set it with ") +
                              sources.howToSet(setting("lang")),
                          QStringLiteral("lang")};
        if (parser.isSet(QStringLiteral("rp"))) config.rp = parser.value(QStringLiteral("rp"));
        takeResetLink(parser, config);
        config.check = parser.isSet(QStringLiteral("check"));
        // Must stay the last step of the try block: a Failure from anything above then leaves the
        // outcome at Failed.
        loaded.outcome = Outcome::Ready;
    } catch (const Failure &failure) {
        loaded.message = failure.line;
        loaded.setting = failure.setting;
    }
    return loaded;
}

} // namespace nuvaro
