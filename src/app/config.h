#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QCommandLineParser;

namespace nuvaro {

// The settings the service operator supplies. There are no built-in values for the addresses or the
// cipher: the console refuses to start until each one is set.
struct Config {
    QUrl serviceBaseAddress;
    QUrl socketAddress;
    QByteArray envelopeKey; // 16 bytes
    QByteArray envelopeIV;  // 16 bytes
    QString fileHost;
    QString dataDir;
    QString language = QStringLiteral("fa");
    std::optional<QString> rp; // the start address's password-reset code
    bool check = false;        // run the connection checks instead of the window

    // FullHelp lists the toolkit's options too, which only the application object can describe.
    enum class Outcome { Ready, Help, Failed, Version, FullHelp };
    struct Loaded;

    // Sources, highest first: the command line, the environment, then the config file.
    static Loaded load(const QStringList &arguments, const QProcessEnvironment &environment);
    // Every option the console takes, the toolkit's (hidden) included.
    static void describeOptions(QCommandLineParser &parser);
    static QString configFilePath(const QProcessEnvironment &environment);
    // Files of the whole machine ($XDG_CONFIG_DIRS), most important first; read below the user's file.
    static QStringList systemConfigFilePaths(const QProcessEnvironment &environment);
    static QString defaultDataDir(const QProcessEnvironment &environment);
    static bool isLoopbackHost(const QString &host);
};

struct Config::Loaded {
    Outcome outcome = Outcome::Failed;
    Config config;
    QString message; // the help or version text, or the one line that names the faulty setting
    QString setting; // the config file key of the faulty setting; empty when no one setting is at fault
    QString configFile; // where the setting goes: the user's file, or the one that cannot be read
};

} // namespace nuvaro
