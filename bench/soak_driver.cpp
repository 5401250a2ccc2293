// The soak: the console, offscreen, against the simulator's scripted visitors writing at a high rate, killed
// with SIGKILL at random moments and started again over the same files, over and over. At the end the
// messages the simulator holds for the operator's widgets are compared with what the console's store holds.
//
// Usage: soak_driver MINUTES CONSOLE_PROGRAM
// Prints: RESULT soak_lost_messages ratio=<lost/sent> lost=… sent=… kills=… kills_survived=…
//         rss_first_minute_kb=… rss_end_kb=… integrity=ok|…
#include "support/sim_inbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <unordered_set>

using namespace nuvaro;

namespace {

constexpr int kFirstLifetimeMs = 65'000; // the first console lives past a minute, to read its memory there
constexpr int kShortestLifetimeMs = 2'000;
constexpr int kLongestLifetimeMs = 30'000;
constexpr int kMinuteMs = 60'000;        // memory is read a minute into the first and the last console
constexpr int kQuietMs = 60'000;         // the last console then runs on quiet input, so it can catch up
constexpr int kWriteEveryMs = 40;        // besides the scripted visitors' own lines
constexpr int kLostShown = 30;

qint64 residentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The widgets the demo operator belongs to, and the seeded visitors of those widgets.
struct Audience {
    QSet<QString> widgets;
    QStringList visitors;
};

Audience audienceOf(const test::SimProcess &sim) {
    const Json state = sim.control(QStringLiteral("state"));
    Audience audience;
    for (const Json &membership : state["memberships"]) {
        if (membership.value("opAu", std::string()) == "opdemo")
            audience.widgets.insert(QString::fromStdString(membership.value("widgetAu", std::string())));
    }
    for (const Json &visitor : state["visitors"]) {
        const QString widget = QString::fromStdString(visitor.value("widgetAu", std::string()));
        if (audience.widgets.contains(widget)) audience.visitors.append(QString::fromStdString(visitor["au"]));
    }
    return audience;
}

class Soak {
public:
    Soak(int minutes, QString console) : m_minutes(minutes), m_console(std::move(console)) {}

    int run() {
        if (!m_sim.isRunning()) return fail("the simulator did not start", m_sim.log());
        m_audience = audienceOf(m_sim);
        if (m_audience.visitors.isEmpty()) return fail("the simulator has no visitors for the demo operator");
        m_dataDir = m_dir.path() + QStringLiteral("/data");
        {
            AppContext app(test::simConfig(m_dataDir, m_sim.baseUrl()));
            if (!test::signInDemo(app)) return fail("the demo operator could not sign in");
        }
        // Nothing is written until the first console listens: what came before is history it never claimed.
        m_sim.control(QStringLiteral("visitors"), Json{{"running", false}});
        const QDeadlineTimer end(qint64(m_minutes) * 60'000);
        bool first = true;
        while (!end.hasExpired()) {
            const int lifetime = first ? kFirstLifetimeMs
                                       : QRandomGenerator::global()->bounded(kShortestLifetimeMs, kLongestLifetimeMs);
            const qint64 left = std::max<qint64>(end.remainingTime(), kShortestLifetimeMs);
            if (!runConsole(std::min<qint64>(lifetime, left), first ? &m_rssFirstMinute : nullptr))
                return fail("the console did not start", m_lastOutput);
            first = false;
            checkStore();
        }
        // The last console: a minute of the same load, its memory read, then quiet input to catch up with.
        if (!runConsole(kMinuteMs + kQuietMs, &m_rssEnd, kMinuteMs)) return fail("the console did not start", m_lastOutput);
        checkStore();
        return report();
    }

private:
    static int fail(const char *what, const QString &log = {}) {
        std::fprintf(stderr, "soak: %s\n%s\n", what, qPrintable(log.right(4000)));
        return 1;
    }

    QStringList consoleArguments() const {
        const QString address = m_sim.baseUrl().toString();
        return {QStringLiteral("--service-url"), address, QStringLiteral("--socket-url"), address,
                QStringLiteral("--envelope-key"), QString::fromLatin1(test::SimProcess::kKey),
                QStringLiteral("--envelope-iv"), QString::fromLatin1(test::SimProcess::kIv),
                QStringLiteral("--file-host"), QStringLiteral("127.0.0.1"), QStringLiteral("--data-dir"), m_dataDir};
    }

    // Runs one console for `lifetimeMs`, writing as visitors for the first `writingMs` of it, then kills it.
    // With `rss`, its resident memory a minute in is kept there.
    bool runConsole(qint64 lifetimeMs, qint64 *rss, qint64 writingMs = -1) {
        QProcess console;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        console.setProcessEnvironment(environment);
        console.setProcessChannelMode(QProcess::MergedChannels);
        console.start(m_console, consoleArguments());
        if (!console.waitForStarted(10'000)) return false;
        if (!m_writing && !startWriting(console)) return false;
        const QDeadlineTimer lifetime(lifetimeMs);
        const QDeadlineTimer writing(writingMs < 0 ? lifetimeMs : writingMs);
        const QDeadlineTimer minute(kMinuteMs);
        bool quiet = false;
        while (!lifetime.hasExpired() && console.state() == QProcess::Running) {
            if (!writing.hasExpired()) {
                writeOne();
            } else if (!quiet) {
                quiet = true;
                m_sim.control(QStringLiteral("visitors"), Json{{"running", false}});
            }
            console.waitForReadyRead(kWriteEveryMs);
            m_lastOutput += QString::fromLocal8Bit(console.readAll());
            m_lastOutput = m_lastOutput.right(20'000);
            if (rss && *rss < 0 && minute.hasExpired()) *rss = residentKb(console.processId());
        }
        if (console.state() != QProcess::Running) {
            std::fprintf(stderr, "soak: the console ended by itself (exit %d)\n%s\n", console.exitCode(),
                         qPrintable(m_lastOutput.right(4000)));
            ++m_crashes;
            return true;
        }
        ::kill(static_cast<pid_t>(console.processId()), SIGKILL);
        console.waitForFinished(10'000);
        ++m_kills;
        return true;
    }

    // Once the first console has joined its rooms, the messages held so far are set aside and the
    // scripted visitors start.
    bool startWriting(QProcess &console) {
        const QDeadlineTimer patience(60'000);
        while (!test::joinedShopRooms(m_sim)) {
            if (patience.hasExpired() || console.state() != QProcess::Running) return false;
            console.waitForReadyRead(200);
            m_lastOutput += QString::fromLocal8Bit(console.readAll());
        }
        const Json state = m_sim.control(QStringLiteral("state"));
        for (const auto &[channel, messages] : state["messages"].items()) {
            for (const Json &message : messages)
                m_history.insert(message["id"].dump());
        }
        m_sim.control(QStringLiteral("visitors"), Json{{"running", true}});
        m_writing = true;
        return true;
    }

    void writeOne() {
        const QString visitor = m_audience.visitors.at(
            static_cast<qsizetype>(QRandomGenerator::global()->bounded(static_cast<int>(m_audience.visitors.size()))));
        m_sim.control(QStringLiteral("visitor/message"),
                      Json{{"visitor", visitor.toStdString()}, {"text", QStringLiteral("soak %1").arg(++m_written).toStdString()}});
    }

    // The store after a kill: it must open and pass SQLite's own check.
    void checkStore() {
        AppContext app(test::simConfig(m_dataDir, m_sim.baseUrl()));
        const QString verdict = app.database().integrityCheck();
        if (verdict == QStringLiteral("ok")) {
            ++m_survived;
        } else if (m_integrity == QStringLiteral("ok")) {
            m_integrity = verdict.left(200).simplified().replace(u' ', u'_');
        }
    }

    int report() {
        const Json state = m_sim.control(QStringLiteral("state"));
        AppContext app(test::simConfig(m_dataDir, m_sim.baseUrl()));
        QHash<std::string, QString> widgetOf;
        for (const Json &visitor : state["visitors"])
            widgetOf.insert(visitor["au"].get<std::string>(), QString::fromStdString(visitor.value("widgetAu", std::string())));
        qint64 sent = 0;
        qint64 lost = 0;
        for (const auto &[channel, messages] : state["messages"].items()) {
            if (messages.empty() || !m_audience.widgets.contains(widgetOf.value(messages[0].value("visitor", std::string()))))
                continue;
            const QString channelId = QString::fromStdString(channel);
            QSet<QString> stored;
            for (const Message &message : app.visitorRepository().getMessageBox(channelId).values())
                stored.insert(message.id);
            for (const Json &message : messages) {
                if (m_history.count(message["id"].dump()) > 0) continue;
                ++sent;
                if (stored.contains(QString::fromStdString(message["id"].get<std::string>()))) continue;
                if (++lost <= kLostShown)
                    std::fprintf(stderr, "soak: lost %s in %s at %s (%lld of %lld of the channel stored)\n",
                                 message["id"].dump().c_str(), channel.c_str(), message["time"].dump().c_str(),
                                 static_cast<long long>(stored.size()), static_cast<long long>(messages.size()));
            }
        }
        std::printf("RESULT soak_lost_messages ratio=%.6f lost=%lld sent=%lld written_by_driver=%d kills=%d "
                    "kills_survived=%d crashes=%d rss_first_minute_kb=%lld rss_end_kb=%lld integrity=%s minutes=%d\n",
                    sent > 0 ? double(lost) / double(sent) : 0.0, static_cast<long long>(lost),
                    static_cast<long long>(sent), m_written, m_kills, m_survived, m_crashes,
                    static_cast<long long>(m_rssFirstMinute), static_cast<long long>(m_rssEnd),
                    qPrintable(m_integrity), m_minutes);
        return lost == 0 && m_survived == m_kills && m_crashes == 0 && m_integrity == QStringLiteral("ok") ? 0 : 1;
    }

    int m_minutes;
    QString m_console;
    test::SimProcess m_sim{{QStringLiteral("--visitor-interval"), QStringLiteral("200")}};
    QTemporaryDir m_dir;
    QString m_dataDir;
    Audience m_audience;
    std::unordered_set<std::string> m_history;
    bool m_writing = false;
    QString m_lastOutput;
    QString m_integrity = QStringLiteral("ok");
    qint64 m_rssFirstMinute = -1;
    qint64 m_rssEnd = -1;
    int m_written = 0;
    int m_kills = 0;
    int m_survived = 0;
    int m_crashes = 0;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3 || QByteArray(argv[1]).toInt() <= 0) {
        std::fprintf(stderr, "usage: soak_driver MINUTES CONSOLE_PROGRAM\n");
        return 2;
    }
    Soak soak(QByteArray(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]));
    return soak.run();
}
