// Stream events received and decoded per second: the console's Socket.IO client against the official
// Node client, both taking the same bursts from the simulator at once.
#include "data/m_stream.h"
#include "data/source/envelope.h"
#include "node_reference.h"
#include "stream/socket_io_client.h"
#include "support/sim_process.h"
#include "ui/home/bloc/stream_event_decoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

using namespace nuvaro;

namespace {

constexpr int kEvents = 100000;
const QString kRoom = QStringLiteral("bench-room");

// Every event may carry the same id, since this benchmark counts deliveries and stores nothing.
Json burst() {
    Json body = Json::object();
    body["room"] = kRoom.toStdString();
    body["count"] = kEvents;
    body["stream"] = Json::parse(R"({"type":"message","from":"v1","data":{"id":"1","type":"TEXT",
        "data":"سلام، این یک پیام آزمایشی است","reply":"0","from":"v1","time":"2024-01-01 10:00:00",
        "visitor":"v1","channel":"v1-w1","department":"firstDefault"}})");
    return body;
}

// One burst taken by the console's client (received and read as the inbox reads it) and the Node client side by side.
bench::RoundFigures sideBySide(test::SimProcess &sim, const Envelope &envelope) {
    SocketIoClient client(sim.baseUrl());
    QEventLoop loop;
    int received = 0;
    int decoded = 0;
    QElapsedTimer timer;
    // Processor time from the first event to the last, as the Node client counts its own.
    double cpuAtFirst = 0;
    double cpuAtLast = 0;
    client.on(QStringLiteral("message"), [&](const Json &payload) {
        if (received == 0) {
            timer.start();
            cpuAtFirst = bench::ownCpuSeconds();
        }
        ++received;
        const auto event = decodeStreamEvent(payload, envelope);
        if (event && event->message()) ++decoded;
        if (received == kEvents) {
            cpuAtLast = bench::ownCpuSeconds();
            loop.quit();
        }
    });
    QObject::connect(&client, &SocketIoClient::connected, &loop, &QEventLoop::quit);
    client.open();
    loop.exec();
    Json join = Json::object();
    join["rooms"] = Json::array({kRoom.toStdString()});
    client.emitEvent(QStringLiteral("join"), join);
    bench::NodeReceiver reference(sim.baseUrl().toString(), kRoom, kEvents);
    if (!reference.isReady()) return {};
    sim.control(QStringLiteral("burst"), burst());
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    if (received < kEvents) loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (decoded != kEvents) std::fprintf(stderr, "only %d of %d events decoded\n", decoded, kEvents);
    if (received != kEvents) return {0, reference.eventsPerSecond()};
    const double referenceRate = reference.eventsPerSecond();
    return {kEvents / seconds, referenceRate, (cpuAtLast - cpuAtFirst) * 1e6 / kEvents,
            reference.processorUsPerEvent()};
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
    bench::compareSideBySide("socket_io_receive_decode", [&](int) { return sideBySide(sim, envelope); },
                             "socket_io_decode_cpu");
    return 0;
}
