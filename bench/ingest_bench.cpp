// End-to-end ingest: visitor messages per second from socket frame to the conversation list and the
// conversation's message box, durably written, against the official Node client merely receiving the same
// bursts from the simulator at the same time; then the same two at capacity, fed by a sender that is never
// the limit.
#include "app/app_context.h"
#include "node_reference.h"
#include "stream/socket_io_client.h"
#include "support/sim_inbox.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/conversation_ownership.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace nuvaro;

namespace {

// NUVARO_BENCH_EVENTS changes the burst (a long one makes a profile of the ingest path alone).
const int kEvents = qEnvironmentVariableIntValue("NUVARO_BENCH_EVENTS") > 0
                        ? qEnvironmentVariableIntValue("NUVARO_BENCH_EVENTS")
                        : 50000;
// The burst's JSON spells these two names out again. Changed here alone, the messages would name
// another visitor or channel than the box that sideBySide() watches.
const QString kRoom = QStringLiteral("wishop");
const QString kVisitor = QStringLiteral("vimaryam7q");

// Each round passes a prefix of its own, bench-0 or bench-99 for example, because all rounds go
// through one simulator. It is put in after parsing, as the raw literal is fixed text.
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

// Turns the event loop in 20 ms slices between checks, so the events that make the condition true
// can be delivered on this thread. A condition that already holds costs no wait, and running out
// of time ends the call in the same way as success.
void waitFor(const std::function<bool()> &condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// A burst's figures on the console's side: durable events per second from its first event to the commit of
// its last, and processor time per event over the same span (every thread of the process).
struct DurableFigures {
    double eventsPerSecond = 0;
    double processorUs = 0;
};

// One burst taken through the console's whole inbox over a fresh store, signed in with the simulator and its
// socket at `socketAddress`. `joined` says when the stream server has the console in its rooms; `send` starts
// the burst (and whatever takes it beside the console) and says whether it could.
DurableFigures throughInbox(test::SimProcess &sim, const QUrl &socketAddress, const std::function<bool()> &joined,
                            const std::function<bool()> &send) {
    QTemporaryDir dir;
    Config config = test::simConfig(dir.path() + QStringLiteral("/data"), sim.baseUrl());
    config.socketAddress = socketAddress;
    AppContext app(config);
    if (!test::signInDemo(app)) return {};

    HomeBloc::Platform platform = HomeBloc::platformOf(app, [] {});
    platform.makeSoundPlayer = nullptr;
    auto bloc = std::make_shared<HomeBloc>(HomeBloc::repositoriesOf(app), std::move(platform));
    bloc->add(HomeLoad{QStringLiteral("All")});
    waitFor([&] { return bloc->socket() && bloc->socket()->isConnected() && joined(); }, 30000);

    Box<Message> &box = app.visitorRepository().getMessageBox(channelIdMaker(kVisitor, kRoom));
    const qsizetype target = box.size() + kEvents;
    QEventLoop loop;
    QElapsedTimer timer;
    qint64 elapsedNs = 0;
    qint64 lastEventNs = 0;
    bool bursting = false; // what the console shares or hears before the burst is not timed
    // The console's processor time over the same span as the Node client's: its first event to the commit
    // that made the last one durable, every thread of the process counted.
    double cpuAtFirstEvent = 0;
    double cpuAtLastCommit = 0;
    auto *socket = dynamic_cast<SocketIoClient *>(bloc->socket());
    QObject::connect(socket, &SocketIoClient::eventReceived, &loop,
                     [&timer, &lastEventNs, &bursting, &cpuAtFirstEvent] {
                         if (!bursting) return;
                         if (!timer.isValid()) {
                             timer.start();
                             cpuAtFirstEvent = bench::ownCpuSeconds();
                         }
                         lastEventNs = timer.nsecsElapsed();
                     });
    int commits = 0;
    app.database().setGroupCommitListener([&] {
        ++commits;
        if (box.size() >= target && elapsedNs == 0) {
            elapsedNs = timer.nsecsElapsed();
            cpuAtLastCommit = bench::ownCpuSeconds();
            loop.quit();
        }
    });
    const double cpuBefore = bench::ownCpuSeconds();
    const double simBefore = bench::cpuSecondsOf(sim.pid());
    bursting = true;
    if (!send()) return {};
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    if (elapsedNs == 0) loop.exec();
    app.database().setGroupCommitListener(nullptr);
    std::fprintf(stderr,
                 "%d events in %d commits, %.1f us of processor time each (simulator %.1f us), %.2f s wall, "
                 "%.2f ms from the last event to its commit\n",
                 kEvents, commits, (bench::ownCpuSeconds() - cpuBefore) * 1e6 / kEvents,
                 (bench::cpuSecondsOf(sim.pid()) - simBefore) * 1e6 / kEvents, elapsedNs / 1e9,
                 (elapsedNs - lastEventNs) / 1e6);
    bloc->close();
    if (elapsedNs == 0) {
        std::fprintf(stderr, "only %lld of %d events stored\n",
                     static_cast<long long>(box.size() - target + kEvents), kEvents);
        return {};
    }
    return {kEvents / (elapsedNs / 1e9), (cpuAtLastCommit - cpuAtFirstEvent) * 1e6 / kEvents};
}

// One burst from the simulator at the service's pace, with the Node client receiving it alongside when asked.
bench::RoundFigures sideBySide(test::SimProcess &sim, int round, bool withReference) {
    std::optional<bench::NodeReceiver> reference;
    const DurableFigures ours = throughInbox(
        sim, sim.baseUrl(), [&sim] { return test::joinedShopRooms(sim); },
        [&] {
            if (withReference) {
                reference.emplace(sim.baseUrl().toString(), kRoom, kEvents);
                if (!reference->isReady()) return false;
            }
            sim.control(QStringLiteral("burst"), burst(QStringLiteral("bench-%1").arg(round)));
            return true;
        });
    if (!reference || ours.eventsPerSecond == 0) return {ours.eventsPerSecond, 0};
    const double referenceRate = reference->eventsPerSecond();
    return {ours.eventsPerSecond, referenceRate, ours.processorUs, reference->processorUsPerEvent()};
}

// Saturation: the same burst, encoded before it is asked for, written by a sender that is never the limit as
// fast as the socket takes it, once to the console's whole inbox and once to the Node client merely receiving.
// The two take it one after the other, each with the machine to itself as far as the run goes.
bench::RoundFigures atCapacity(test::SimProcess &sim, int round) {
    const Json event = burst(QStringLiteral("capacity-%1").arg(round))["stream"];
    DurableFigures ours;
    {
        bench::FrameReplayer sender(test::SimProcess::kKey, test::SimProcess::kIv, kRoom, kEvents, event);
        if (!sender.isListening()) return {};
        ours = throughInbox(
            sim, sender.address(), [&sender] { return sender.hasJoined(); },
            [&sender] { return sender.send(); });
        sender.reportSent();
    }
    bench::FrameReplayer sender(test::SimProcess::kKey, test::SimProcess::kIv, kRoom, kEvents, event);
    if (!sender.isListening()) return {};
    bench::NodeReceiver reference(sender.address().toString(), kRoom, kEvents);
    if (!reference.isReady() || !sender.send()) return {};
    const double referenceRate = reference.eventsPerSecond();
    sender.reportSent();
    return {ours.eventsPerSecond, referenceRate, ours.processorUs, reference.processorUsPerEvent()};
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
        std::printf("ours %.0f events/s\n", sideBySide(sim, 0, false).ours);
        return 0;
    }
    bench::compareSideBySide("stream_ingest", [&](int round) { return sideBySide(sim, round, true); },
                             "stream_ingest_cpu");
    bench::compareSideBySide("stream_ingest_capacity", [&](int round) { return atCapacity(sim, round); },
                             "stream_ingest_capacity_cpu");
    return 0;
}
