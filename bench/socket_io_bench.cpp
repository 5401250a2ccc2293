// Stream events received and decoded per second: the console's Socket.IO client against the official
// Node client taking the same burst from the simulator, side by side in one run.
#include "data/m_stream.h"
#include "data/source/envelope.h"
#include "stream/socket_io_client.h"
#include "support/sim_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <vector>

using namespace nuvaro;

namespace {

constexpr int kEvents = 100000;
const QString kRoom = QStringLiteral("bench-room");

Json burst() {
    Json body = Json::object();
    body["room"] = kRoom.toStdString();
    body["count"] = kEvents;
    body["stream"] = Json::parse(R"({"type":"message","from":"v1","data":{"id":"1","type":"TEXT",
        "data":"سلام، این یک پیام آزمایشی است","reply":"0","from":"v1","time":"2024-01-01 10:00:00",
        "visitor":"v1","channel":"v1-w1","department":"firstDefault"}})");
    return body;
}

double oursEventsPerSecond(test::SimProcess &sim, const Envelope &envelope) {
    SocketIoClient client(sim.baseUrl());
    QEventLoop loop;
    int received = 0;
    int decoded = 0;
    QElapsedTimer timer;
    client.on(QStringLiteral("message"), [&](const Json &payload) {
        if (received == 0) timer.start();
        ++received;
        const Json outer = json::parseUtf8(payload.get_ref<const std::string &>());
        if (MStream::fromJson(outer["data"], envelope).message()) ++decoded;
        if (received == kEvents) loop.quit();
    });
    QObject::connect(&client, &SocketIoClient::connected, &loop, &QEventLoop::quit);
    client.open();
    loop.exec();
    Json join = Json::object();
    join["rooms"] = Json::array({kRoom.toStdString()});
    client.emitEvent(QStringLiteral("join"), join);
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    sim.control(QStringLiteral("burst"), burst());
    if (received < kEvents) loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (decoded != kEvents) std::fprintf(stderr, "only %d of %d events decoded\n", decoded, kEvents);
    return kEvents / seconds;
}

double referenceEventsPerSecond(test::SimProcess &sim) {
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral(NUVARO_BENCH_DIR "/socket_ref_client.js"),
                                        sim.baseUrl().toString(), kRoom, QString::number(kEvents)});
    node.waitForStarted();
    while (!node.canReadLine() && node.waitForReadyRead(30000)) {
    }
    node.readLine(); // "ready"
    sim.control(QStringLiteral("burst"), burst());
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
    test::SimProcess sim(
        {QStringLiteral("--no-visitors"), QStringLiteral("--seed"), QStringLiteral("empty")});
    if (!sim.isRunning()) {
        std::fprintf(stderr, "the simulator did not start: %s\n", qPrintable(sim.log()));
        return 1;
    }
    const Envelope envelope(test::SimProcess::kKey, test::SimProcess::kIv);
    // Alternate who goes first, so that neither gains from a server that has warmed up.
    std::vector<double> oursRuns;
    std::vector<double> referenceRuns;
    for (int round = 0; round < 2; ++round) {
        if (round % 2 == 0) {
            oursRuns.push_back(oursEventsPerSecond(sim, envelope));
            referenceRuns.push_back(referenceEventsPerSecond(sim));
        } else {
            referenceRuns.push_back(referenceEventsPerSecond(sim));
            oursRuns.push_back(oursEventsPerSecond(sim, envelope));
        }
    }
    const double ours = (oursRuns[0] + oursRuns[1]) / 2;
    const double reference = (referenceRuns[0] + referenceRuns[1]) / 2;
    std::printf("rounds: ours %.0f %.0f, reference %.0f %.0f\n", oursRuns[0], oursRuns[1], referenceRuns[0],
                referenceRuns[1]);
    std::printf("RESULT socket_io_receive_decode ratio=%.3f ours=%.0f events/s reference=%.0f events/s\n",
                ours / reference, ours, reference);
    return 0;
}
