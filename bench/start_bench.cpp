// Start time: a fresh process of the release console, signed in with 10 000 conversations stored and the
// service reachable, from its launch to the first paint of its inbox with conversations in it, against a bare
// Qt Widgets window from its launch to its first paint. Both say when they painted on the monotonic clock,
// which this program reads just before it launches them; the two kinds of run alternate so that the
// machine's state falls on both.
#include "app/app_context.h"
#include "large_inbox.h"
#include "median.h"
#include "support/dbus_session.h"
#include "support/sim_inbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

using namespace nuvaro;
using nuvaro::bench::median;

namespace {

constexpr int kRuns = 3;
constexpr int kPaintTimeoutMs = 120000;

// NUVARO_BENCH_STAGES=1 shows each run's log lines with the time since its process started, for finding
// where a start spends its time.
bool stagesWanted() {
    return qEnvironmentVariableIntValue("NUVARO_BENCH_STAGES") > 0;
}

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The demo operator signed in, with a large store of conversations in the widgets the simulator gives it.
bool prepare(const test::SimProcess &sim, const QString &dataDir) {
    AppContext context(test::simConfig(dataDir, sim.baseUrl()));
    if (!test::signInDemo(context)) return false;
    context.operatorRepository().au(QStringLiteral("opdemo"));
    bench::storeLargeInbox(context,
                           {QStringLiteral("opdemo"), QStringLiteral("opsara"), QStringLiteral("wishop"),
                            QStringLiteral("support"), QStringLiteral("widocs"), QStringLiteral("firstDefault")});
    return true;
}

bool copyTree(const QString &from, const QString &to) {
    if (!QDir().mkpath(to)) return false;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target)) return false;
    }
    return true;
}

// Launches `program` and waits for the line that tells its first paint; milliseconds from the launch to
// that paint, or a negative figure when it never came.
double launchToPaint(const QString &program, const QStringList &arguments, const QRegularExpression &mark,
                     QProcessEnvironment environment) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (stagesWanted())
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time process} %{category}: %{message}"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const double launched = monotonicMs();
    child.start(program, arguments);
    QString output;
    double painted = -1;
    while (painted < 0 && child.waitForReadyRead(kPaintTimeoutMs)) {
        output += QString::fromLocal8Bit(child.readAll());
        const auto match = mark.match(output);
        if (match.hasMatch()) {
            painted = match.captured(QStringLiteral("at")).toDouble();
            if (match.captured(QStringLiteral("rows")).size() > 0)
                std::fprintf(stderr, "console: first painted with %s conversations\n",
                             qPrintable(match.captured(QStringLiteral("rows"))));
        }
    }
    if (child.state() != QProcess::NotRunning) {
        child.terminate();
        if (!child.waitForFinished(10000)) {
            child.kill();
            child.waitForFinished();
        }
    }
    if (painted < 0) {
        std::fprintf(stderr, "%s never told its first paint:\n%s\n", qPrintable(program),
                     qPrintable(output.right(4000)));
        return -1;
    }
    if (stagesWanted()) std::fprintf(stderr, "%s\n", qPrintable(output));
    return painted - launched;
}

class StartRuns {
public:
    StartRuns(const test::SimProcess &sim, QString prepared) : m_sim(sim), m_prepared(std::move(prepared)) {}

    double bare() const {
        static const QRegularExpression mark(QStringLiteral(R"(painted at (?<at>[\d.]+) ms)"));
        return launchToPaint(QStringLiteral(NUVARO_BARE_WINDOW_PATH), {}, mark,
                             QProcessEnvironment::systemEnvironment());
    }

    // Each run starts over a copy of the prepared store: a run's own writes (the list the service sends,
    // the window's place) do not reach the next one.
    double console(bool withBus = true) const {
        QTemporaryDir run;
        const QString dataDir = run.path() + QStringLiteral("/data");
        if (!copyTree(m_prepared, dataDir)) return -1;
        static const QRegularExpression mark(QStringLiteral(
            R"(inbox was first painted, with (?<rows>\d+) conversations, at (?<at>[\d.]+) ms)"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("nuvaro.start.info=true"));
        if (!withBus) environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        const QString address = m_sim.baseUrl().toString();
        return launchToPaint(QStringLiteral(NUVARO_CONSOLE_PATH),
                             {QStringLiteral("--service-url"), address, QStringLiteral("--socket-url"), address,
                              QStringLiteral("--envelope-key"), QString::fromLatin1(test::SimProcess::kKey),
                              QStringLiteral("--envelope-iv"), QString::fromLatin1(test::SimProcess::kIv),
                              QStringLiteral("--file-host"), QStringLiteral("127.0.0.1"),
                              QStringLiteral("--data-dir"), dataDir},
                             mark, environment);
    }

private:
    const test::SimProcess &m_sim;
    QString m_prepared;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // A desktop always has a session bus, so both programs start with one (a private bus of its own, with
    // no desktop services on it); without any bus the console's start waits out its wait for the desktop's
    // colour scheme, which a desktop answers at once.
    test::DbusSession bus;
    if (!bus.isRunning()) {
        std::fprintf(stderr, "start bench: %s\n", qPrintable(bus.errorString()));
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    test::SimProcess sim({QStringLiteral("--no-visitors"), QStringLiteral("--quiet")});
    if (!sim.isRunning()) {
        std::fprintf(stderr, "the simulator did not start: %s\n", qPrintable(sim.log()));
        return 1;
    }
    QTemporaryDir dir;
    const QString prepared = dir.path() + QStringLiteral("/prepared");
    if (!prepare(sim, prepared)) {
        std::fprintf(stderr, "start bench: the demo operator could not sign in\n");
        return 1;
    }
    const StartRuns runs(sim, prepared);
    // One uncounted run of each first: the programs' files come from disk once and from memory after.
    if (runs.bare() < 0 || runs.console() < 0) return 1;
    std::vector<double> bareMs, consoleMs;
    for (int run = 0; run < kRuns; ++run) {
        bareMs.push_back(runs.bare());
        consoleMs.push_back(runs.console());
        if (bareMs.back() < 0 || consoleMs.back() < 0) return 1;
        std::printf("run %d: bare window %.1f ms, console inbox %.1f ms\n", run + 1, bareMs.back(), consoleMs.back());
    }
    const double ours = median(consoleMs);
    const double reference = median(bareMs);
    // Headless machines (CI, a server) have no bus at all: told apart, as it is not a desktop's start.
    std::printf("without a session bus: console inbox %.1f ms\n", runs.console(false));
    std::printf("RESULT start_time ratio=%.3f ours=%.1f ms reference=%.1f ms\n", reference / ours, ours, reference);
    return 0;
}
