// End-to-end ingest: visitor messages per second from socket frame to the conversation list and the
// conversation's message box, durably written, against the official Node client merely receiving the same
// burst from the simulator, side by side in one run.
#include "app/app_context.h"
#include "app/start_sequence.h"
#include "stream/socket_io_client.h"
#include "support/await_task.h"
#include "support/sim_process.h"
#include "support/store_fixture.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/conversation_ownership.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace nuvaro;

namespace {

// NUVARO_BENCH_EVENTS changes the burst (a long one makes a profile of the ingest path alone).
const int kEvents = qEnvironmentVariableIntValue("NUVARO_BENCH_EVENTS") > 0 ? qEnvironmentVariableIntValue("NUVARO_BENCH_EVENTS") : 50000;
const QString kRoom = QStringLiteral("wishop");
const QString kVisitor = QStringLiteral("vimaryam7q");

Json burst(const QString &idPrefix) {
    Json body = Json::object();
    body["room"] = kRoom;
    body["count"] = kEvents;
    body["numbered"] = true;
    body["chunk"] = 200; // the service's pace: sockets drain while the burst goes on
    body["stream"] = Json::parse(R"({"type":"message","from":"vimaryam7q","data":{"type":"TEXT",
        "data":"سلام، این یک پیام آزمایشی است","reply":"0","from":"vimaryam7q","time":"2024-01-01 10:00:00",
        "visitor":"vimaryam7q","channel":"vimaryam7q-wishop","department":"support"}})");
    body["stream"]["data"]["id"] = idPrefix;
    return body;
}

bool joined(const test::SimProcess &sim, int sockets) {
    int found = 0;
    const Json state = sim.control(QStringLiteral("state"));
    for (const Json &socket : state["live"]["sockets"]) {
        for (const Json &room : socket["rooms"]) {
            if (room == "wishoponlineLi") ++found;
        }
    }
    return found >= sockets;
}

void waitFor(const std::function<bool()> &condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// Processor seconds another process has used so far (for the simulator's share of the run).
double cpuSecondsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    if (fields.size() < 15) return 0;
    return (fields[13].toDouble() + fields[14].toDouble()) / sysconf(_SC_CLK_TCK);
}

double oursEventsPerSecond(test::SimProcess &sim, int round) {
    QTemporaryDir dir;
    Config config = test::testConfig(dir.path() + QStringLiteral("/data"));
    config.serviceBaseAddress = sim.baseUrl();
    config.socketAddress = sim.baseUrl();
    config.envelopeKey = test::SimProcess::kKey;
    config.envelopeIV = test::SimProcess::kIv;
    AppContext app(config);
    StartSequence(app).prepareSession();
    const auto op = test::awaitTask(
        app.operatorRepository().login(QStringLiteral("demo@nuvaro.local"), QStringLiteral("demo1234")));
    if (!op) return 0;
    app.operatorRepository().saveLogin(op->au);

    HomeBloc::Platform platform = HomeBloc::platformOf(app, [] {});
    platform.makeSoundPlayer = nullptr;
    auto bloc = std::make_shared<HomeBloc>(HomeBloc::repositoriesOf(app), std::move(platform));
    bloc->add(HomeLoad{QStringLiteral("All")});
    waitFor([&] { return bloc->socket() && bloc->socket()->isConnected() && joined(sim, 1); }, 30000);

    Box<Message> &box = app.visitorRepository().getMessageBox(channelIdMaker(kVisitor, kRoom));
    const qsizetype target = box.size() + kEvents;
    QEventLoop loop;
    QElapsedTimer timer;
    qint64 elapsedNs = 0;
    auto *socket = dynamic_cast<SocketIoClient *>(bloc->socket());
    QObject::connect(socket, &SocketIoClient::eventReceived, &loop, [&timer] {
        if (!timer.isValid()) timer.start();
    });
    int commits = 0;
    app.database().setGroupCommitListener([&] {
        ++commits;
        if (box.size() >= target && elapsedNs == 0) {
            elapsedNs = timer.nsecsElapsed();
            loop.quit();
        }
    });
    const double cpuBefore = cpuSeconds();
    const double simBefore = cpuSecondsOf(sim.pid());
    sim.control(QStringLiteral("burst"), burst(QStringLiteral("bench-%1").arg(round)));
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    if (elapsedNs == 0) loop.exec();
    app.database().setGroupCommitListener(nullptr);
    std::fprintf(stderr, "%d events in %d commits, %.1f us of processor time each (simulator %.1f us), %.2f s wall\n",
                 kEvents, commits, (cpuSeconds() - cpuBefore) * 1e6 / kEvents,
                 (cpuSecondsOf(sim.pid()) - simBefore) * 1e6 / kEvents, elapsedNs / 1e9);
    bloc->close();
    if (elapsedNs == 0) {
        std::fprintf(stderr, "only %lld of %d events stored\n", static_cast<long long>(box.size() - target + kEvents),
                     kEvents);
        return 0;
    }
    return kEvents / (elapsedNs / 1e9);
}

double referenceEventsPerSecond(test::SimProcess &sim, int round) {
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral(NUVARO_BENCH_DIR "/socket_ref_client.js"),
                                        sim.baseUrl().toString(), kRoom, QString::number(kEvents)});
    node.waitForStarted();
    while (!node.canReadLine() && node.waitForReadyRead(30000)) {
    }
    node.readLine(); // "ready"
    sim.control(QStringLiteral("burst"), burst(QStringLiteral("ref-%1").arg(round)));
    node.waitForFinished(600000);
    const QString report = QString::fromUtf8(node.readAll());
    static const QRegularExpression pattern(QStringLiteral(R"(received (\d+) in ([\d.]+) ms)"));
    const auto match = pattern.match(report);
    if (!match.hasMatch()) return 0;
    return match.captured(1).toDouble() / (match.captured(2).toDouble() / 1000.0);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("nuvaro.stream.info=false"));
    test::SimProcess sim({QStringLiteral("--no-visitors"), QStringLiteral("--quiet")});
    if (!sim.isRunning()) {
        std::fprintf(stderr, "the simulator did not start: %s\n", qPrintable(sim.log()));
        return 1;
    }
    // "--ours-only" runs the console's side once, for profiling.
    if (app.arguments().contains(QStringLiteral("--ours-only"))) {
        std::printf("ours %.0f events/s\n", oursEventsPerSecond(sim, 0));
        return 0;
    }
    // Alternate who goes first, so that neither gains from a server that has warmed up.
    std::vector<double> oursRuns;
    std::vector<double> referenceRuns;
    for (int round = 0; round < 2; ++round) {
        if (round % 2 == 0) {
            oursRuns.push_back(oursEventsPerSecond(sim, round));
            referenceRuns.push_back(referenceEventsPerSecond(sim, round));
        } else {
            referenceRuns.push_back(referenceEventsPerSecond(sim, round));
            oursRuns.push_back(oursEventsPerSecond(sim, round));
        }
    }
    const double ours = (oursRuns[0] + oursRuns[1]) / 2;
    const double reference = (referenceRuns[0] + referenceRuns[1]) / 2;
    std::printf("rounds: ours %.0f %.0f, reference %.0f %.0f\n", oursRuns[0], oursRuns[1], referenceRuns[0],
                referenceRuns[1]);
    std::printf("RESULT stream_ingest ratio=%.3f ours=%.0f events/s reference=%.0f events/s\n", ours / reference,
                ours, reference);
    return 0;
}
