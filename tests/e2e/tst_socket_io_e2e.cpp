/*
 * Drives the Socket.IO client against a simulator process and watches its signals and received
 * events. One process serves the whole run, started with short ping settings so that a lost
 * connection shows within seconds. Each case opens its own client through connectedClient(),
 * steers the server with control calls and polls until the expected effect arrives. Some cases
 * restart, freeze or drop that shared server, so they have to leave it running for the next one.
 */
#include "stream/stream_status.h"
#include "stream/socket_io_client.h"
#include "support/sim_process.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace nuvaro;

// The Socket.IO client against the reference server of the simulator.
class TestSocketIoE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void handshake();
    void joinAndReceive();
    void shareReachesTheOtherSocketIntact();
    void pingsKeepItAlive();
    void reconnectsAfterTheServerRestarts();
    void frozenServerIsNoticed();
    void serverDisconnectIsFollowedByANewConnection();

private:
    // Null when no connection came up within 10 seconds, so callers check the pointer before using
    // it.
    std::unique_ptr<SocketIoClient> connectedClient();
    static Json rooms(const QStringList &names);

    std::unique_ptr<test::SimProcess> m_sim;
};

namespace {
// Both values are milliseconds. Together they give 400 + 800 = 1200 ms, the longest a client waits
// on a silent server before it gives up.
constexpr int kPingInterval = 400;
constexpr int kPingTimeout = 800;
} // namespace

void TestSocketIoE2e::initTestCase() {
    m_sim = std::make_unique<test::SimProcess>(QStringList{
        QStringLiteral("--no-visitors"), QStringLiteral("--ping-interval"), QString::number(kPingInterval),
        QStringLiteral("--ping-timeout"), QString::number(kPingTimeout)});
    QVERIFY2(m_sim->isRunning(), qPrintable(m_sim->log()));
}

void TestSocketIoE2e::init() {
    // The process is shared, so a case that ended it would otherwise show up as puzzling
    // connection failures in the next one.
    QVERIFY(m_sim->isRunning());
}

std::unique_ptr<SocketIoClient> TestSocketIoE2e::connectedClient() {
    auto client = std::make_unique<SocketIoClient>(m_sim->baseUrl());
    // The spy is set up before open(), so the signal cannot be missed however early it comes.
    QSignalSpy connected(client.get(), &SocketIoClient::connected);
    client->open();
    if (!connected.wait(10000)) return nullptr;
    return client;
}

Json TestSocketIoE2e::rooms(const QStringList &names) {
    Json payload = Json::object();
    payload["rooms"] = json::textArray(names);
    return payload;
}

void TestSocketIoE2e::handshake() {
    auto client = connectedClient();
    QVERIFY(client);
    QVERIFY(client->isConnected());
    QVERIFY(!client->sessionId().isEmpty());
    QVERIFY(client->maxPayload() > 0);
}

void TestSocketIoE2e::joinAndReceive() {
    auto client = connectedClient();
    QVERIFY(client);
    QList<Json> messages;
    // The handler keeps a reference to the list, so the list has to stay in scope while events can
    // arrive.
    client->on(QStringLiteral("message"), [&messages](const Json &payload) { messages.append(payload); });
    QVERIFY(client->emitEvent(QStringLiteral("join"),
                              rooms({QStringLiteral("wishop"), QStringLiteral("wishoponlineLi")})));
    // The join is handled before the control call below: wait until the server lists the room.
    QTRY_VERIFY_WITH_TIMEOUT(
        json::dump(m_sim->control(QStringLiteral("state"))).contains(QStringLiteral("wishoponlineLi")), 5000);
    // The raw string keeps the backslashes: the inner "data" is itself a JSON text and not an
    // object.
    Json emit = Json::parse(
        R"({"room":"wishop","stream":{"type":"online","data":"{\"name\":\"operator\"}","from":"opsara","plain":true}})");
    m_sim->control(QStringLiteral("emit"), emit);
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
    // The payload is a JSON text that holds {"data": <stream event>}.
    QVERIFY(messages.first().is_string());
    // Two steps are needed: json::text() takes the string out of the payload, and parsing that
    // string gives the object with "data".
    const Json outer = json::parse(json::text(messages.first()));
    QCOMPARE(json::text(outer["data"]["type"]), QStringLiteral("online"));
    QCOMPARE(json::text(outer["data"]["node"]), QStringLiteral("true"));
}

void TestSocketIoE2e::shareReachesTheOtherSocketIntact() {
    auto listener = connectedClient();
    auto sender = connectedClient();
    QVERIFY(listener && sender);
    QList<Json> received;
    listener->on(QStringLiteral("message"), [&received](const Json &payload) { received.append(payload); });
    const QString room = QStringLiteral("opaannnnnndddop2-operatorsChat");
    QVERIFY(listener->emitEvent(QStringLiteral("join"), rooms({room})));
    // Nothing may be shared before the listener is in the room, or the event could go out while
    // nobody is there to get it.
    QTRY_VERIFY_WITH_TIMEOUT(json::dump(m_sim->control(QStringLiteral("state"))).contains(room), 5000);
    // The text mixes right-to-left script, an emoji outside the basic plane, quotes, a line break,
    // a tab, braces and a final backslash, which are the characters that escaping twice would
    // damage.
    const QString text = QStringLiteral("سلام 👋 \"نقل‌قول\"\nخط دوم\t{}\\");
    Json data = Json::object();
    data["type"] = "online";
    data["from"] = "op2";
    data["data"] = text;
    Json share = rooms({room});
    share["data"] = data;
    QVERIFY(sender->emitEvent(QStringLiteral("share"), share));
    // The sender never joins the room; the one event expected here is the listener's.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 5000);
    const Json event = json::parse(json::text(received.first()))["data"];
    QCOMPARE(json::text(event["data"]), text);
}

void TestSocketIoE2e::pingsKeepItAlive() {
    auto client = connectedClient();
    QVERIFY(client);
    // The wait below lasts 4 * (400 + 800) = 4800 ms, room for several pings. It returns false
    // when no signal came, which is the good outcome here.
    QSignalSpy disconnected(client.get(), &SocketIoClient::disconnected);
    // Several ping intervals pass; each ping is answered, so the server keeps the connection.
    QVERIFY(!disconnected.wait(4 * (kPingInterval + kPingTimeout)));
    QVERIFY(client->isConnected());
}

void TestSocketIoE2e::reconnectsAfterTheServerRestarts() {
    auto client = connectedClient();
    QVERIFY(client);
    StreamStatus status;
    status.track(client.get());
    QCOMPARE(status.state(), StreamStatus::State::Live);
    // This spy starts after track(), so its first entry is the change caused by the restart and
    // not the initial Live.
    QSignalSpy marks(&status, &StreamStatus::changed);
    QSignalSpy disconnected(client.get(), &SocketIoClient::disconnected);
    QSignalSpy connected(client.get(), &SocketIoClient::connected);
    QVERIFY(m_sim->restart());
    // The count is polled because the signal may have arrived inside restart(), and wait() would
    // look for a further one.
    QTRY_VERIFY_WITH_TIMEOUT(disconnected.count() >= 1, 5000);
    QVERIFY(connected.wait(15000));
    QVERIFY(client->isConnected());
    // The window's mark went offline and came back live.
    QVERIFY(marks.count() >= 2);
    QCOMPARE(marks.first().first().value<StreamStatus::State>(), StreamStatus::State::Offline);
    QCOMPARE(status.state(), StreamStatus::State::Live);
    // Destroying the tracked client has to bring the status back to None without a call to
    // track().
    client.reset();
    QCOMPARE(status.state(), StreamStatus::State::None);
}

void TestSocketIoE2e::frozenServerIsNoticed() {
    auto client = connectedClient();
    QVERIFY(client);
    QSignalSpy disconnected(client.get(), &SocketIoClient::disconnected);
    // SIGSTOP halts the process but leaves its sockets open, so no close reaches the client and
    // the missing pings are the one sign of trouble.
    QElapsedTimer stopped;
    ::kill(static_cast<pid_t>(m_sim->pid()), SIGSTOP);
    stopped.start();
    // The result is kept and checked after SIGCONT. A failing QVERIFY returns from the method at
    // once and would leave the server frozen for the cases that follow.
    const bool noticed = disconnected.wait(5000);
    const qint64 after = stopped.elapsed();
    ::kill(static_cast<pid_t>(m_sim->pid()), SIGCONT);
    // With the slack, the limit checked below is 400 + 800 + 1000 = 2200 ms.
    QVERIFY(noticed);
    QCOMPARE(disconnected.first().first().toString(), QStringLiteral("ping timeout"));
    // Within a ping interval plus the ping time-out of the last ping (and a little scheduling slack).
    QVERIFY2(after <= kPingInterval + kPingTimeout + 1000, qPrintable(QString::number(after)));
    QSignalSpy connected(client.get(), &SocketIoClient::connected);
    QVERIFY(connected.wait(15000));
}

// The service ending the session (a restart, a rebalance) does not end the console's: it connects again
// with the usual back-off, and says meanwhile that it is retrying.
void TestSocketIoE2e::serverDisconnectIsFollowedByANewConnection() {
    auto client = connectedClient();
    QVERIFY(client);
    StreamStatus status;
    status.track(client.get());
    QSignalSpy marks(&status, &StreamStatus::changed);
    // Both spies exist before the control call, so a signal that arrives while it runs is counted
    // too.
    QSignalSpy disconnected(client.get(), &SocketIoClient::disconnected);
    QSignalSpy connected(client.get(), &SocketIoClient::connected);
    m_sim->control(QStringLiteral("drop-sockets"), Json::parse(R"({"mode":"disconnect"})"));
    QTRY_VERIFY_WITH_TIMEOUT(disconnected.count() == 1, 5000); // may arrive while the control call runs
    QCOMPARE(disconnected.first().first().toString(), QStringLiteral("io server disconnect"));
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() == 1, 10000);
    QVERIFY(client->isConnected());
    QCOMPARE(marks.first().first().value<StreamStatus::State>(), StreamStatus::State::Offline);
    QCOMPARE(status.state(), StreamStatus::State::Live);
    // The new connection is a full one: it joins and receives.
    QList<Json> messages;
    client->on(QStringLiteral("message"), [&messages](const Json &payload) { messages.append(payload); });
    // A default Json is null, so is_object() stays false until the acknowledgement has filled it.
    Json answer;
    // The acknowledgement shows that the join was handled, so this case need not poll the server's
    // state before it emits.
    QVERIFY(client->emitWithAck(QStringLiteral("join"), rooms({QStringLiteral("wishop")}),
                                [&answer](const Json &reply) { answer = reply; }));
    QTRY_VERIFY_WITH_TIMEOUT(answer.is_object(), 5000);
    // A reply without "ok" counts as false and fails the check.
    QVERIFY(answer.value("ok", Json(false)) == Json(true));
    m_sim->control(QStringLiteral("emit"),
                   Json::parse(R"({"room":"wishop","stream":{"type":"online","data":"{}","plain":true}})"));
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
}

// No widgets are used, so the run needs just a QCoreApplication and no display.
QTEST_GUILESS_MAIN(TestSocketIoE2e)
#include "tst_socket_io_e2e.moc"
