#include "stream/stream_status.h"
#include "stream/socket_io_client.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace nuvaro;

// The client against a scripted peer on 127.0.0.1, for the answers a real server seldom gives.
class TestSocketIoProtocol : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void engineAddress_data();
    void engineAddress();
    void backoff_data();
    void backoff();
    void connectErrorEndsTheSession();
    void binaryPacketsAreSkipped();
    void acknowledgedEventsAndOtherPackets();
    void serverDisconnectIsFollowedByANewSession();
    void answersReachTheirEvents();
    void handshakeNumbersOutOfRangeKeepTheDefaults_data();
    void handshakeNumbersOutOfRangeKeepTheDefaults();
    void eachEventHasItsOwnArgument();

private:
    QWebSocket *accept(SocketIoClient &client, const QString &openPacket);
    // A peer that has opened a session with the client; none when the client did not connect.
    QWebSocket *session(SocketIoClient &client);

    std::unique_ptr<QWebSocketServer> m_server;
};

void TestSocketIoProtocol::init() {
    // Qt Test calls this before every test function and every data row, so no pending connection
    // carries over from one to the next.
    m_server = std::make_unique<QWebSocketServer>(QStringLiteral("peer"), QWebSocketServer::NonSecureMode);
    // With no port given the system picks a free one, which is why the tests read serverPort()
    // when they build the client's address.
    QVERIFY(m_server->listen(QHostAddress::LocalHost));
}

void TestSocketIoProtocol::cleanup() {
    m_server.reset();
}

// Returns null if the client has not connected within five seconds, and each caller checks that
// with QVERIFY. The macro cannot be used in here, because on failure it returns without a value.
QWebSocket *TestSocketIoProtocol::accept(SocketIoClient &client, const QString &openPacket) {
    // The spy has to exist before open(), or the signal it waits for could be missed.
    QSignalSpy arrived(m_server.get(), &QWebSocketServer::newConnection);
    client.open();
    if (!arrived.wait(5000)) return nullptr;
    QWebSocket *peer = m_server->nextPendingConnection();
    peer->setParent(m_server.get()); // the peer is ours to delete; it goes with the server
    peer->sendTextMessage(openPacket);
    return peer;
}

QWebSocket *TestSocketIoProtocol::session(SocketIoClient &client) {
    QSignalSpy connected(&client, &SocketIoClient::connected);
    QWebSocket *peer =
        accept(client, QStringLiteral(R"(0{"sid":"s1","pingInterval":25000,"pingTimeout":20000})"));
    if (!peer) return nullptr;
    peer->sendTextMessage(QStringLiteral("40"));
    return connected.wait(5000) ? peer : nullptr;
}

void TestSocketIoProtocol::engineAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("engine");
    // The scheme is mapped to its WebSocket counterpart, https to wss and http to ws, and the
    // Socket.IO path and query are added.
    QTest::newRow("https") << "https://chat.example"
                           << "wss://chat.example/socket.io/?EIO=4&transport=websocket";
    QTest::newRow("http with port") << "http://127.0.0.1:8787"
                                    << "ws://127.0.0.1:8787/socket.io/?EIO=4&transport=websocket";
    // A path in the address is kept as a prefix, and its trailing slash must not be doubled:
    // /live/ becomes /live/socket.io/.
    QTest::newRow("wss with path") << "wss://chat.example/live/"
                                   << "wss://chat.example/live/socket.io/?EIO=4&transport=websocket";
}

void TestSocketIoProtocol::engineAddress() {
    QFETCH(QString, address);
    QFETCH(QString, engine);
    QCOMPARE(SocketIoClient::engineUrl(QUrl(address)).toString(), engine);
}

void TestSocketIoProtocol::backoff_data() {
    QTest::addColumn<int>("attempt");
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("delay");
    QTest::newRow("first, low draw") << 0 << 0.0 << 1000;
    // The expected jitter is half the draw times the base delay: 0.15 * 0.5 * 1000 = 75 is added
    // here, while in the next row 0.25 * 0.5 * 1000 = 125 is taken off, giving 875.
    QTest::newRow("first, draw 0.15 adds") << 0 << 0.15 << 1075;
    QTest::newRow("first, draw 0.25 takes") << 0 << 0.25 << 875;
    QTest::newRow("second doubles") << 1 << 0.0 << 2000;
    QTest::newRow("third") << 2 << 0.0 << 4000;
    // Doubling 4000 once more would give 8000, so this is the first attempt the cap affects.
    QTest::newRow("capped at five seconds") << 3 << 0.0 << 5000;
    // Doubling 1000 forty times does not fit in an int, so this row also checks that the cap holds
    // for large attempt numbers.
    QTest::newRow("many attempts stay capped") << 40 << 0.99 << 5000;
}

void TestSocketIoProtocol::backoff() {
    QFETCH(int, attempt);
    QFETCH(double, draw);
    QFETCH(int, delay);
    QCOMPARE(SocketIoClient::backoffDelay(SocketIoClient::Options{}, attempt, draw), delay);
}

void TestSocketIoProtocol::connectErrorEndsTheSession() {
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort())));
    QWebSocket *peer =
        accept(client,
               QStringLiteral(R"(0{"sid":"s1","pingInterval":25000,"pingTimeout":20000,"maxPayload":1000})"));
    QVERIFY(peer);
    QSignalSpy frames(peer, &QWebSocket::textMessageReceived);
    QVERIFY(frames.wait(5000));
    QCOMPARE(frames.first().first().toString(), QStringLiteral("40"));
    StreamStatus status;
    status.track(&client);
    QSignalSpy again(m_server.get(), &QWebSocketServer::newConnection);
    peer->sendTextMessage(QStringLiteral(R"(44{"message":"not authorized"})"));
    QTRY_COMPARE(client.state(), SocketIoClient::State::Disconnected);
    // The window says that the service refused, not that it is retrying.
    QCOMPARE(status.state(), StreamStatus::State::Refused);
    QVERIFY(!again.wait(1800)); // past the first reconnection delay: none came
}

void TestSocketIoProtocol::binaryPacketsAreSkipped() {
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort())));
    QStringList seen;
    client.on(QStringLiteral("message"), [&seen](const Json &payload) { seen.append(json::dump(payload)); });
    QWebSocket *peer = accept(
        client, QStringLiteral(R"(0{"sid":"s1","pingInterval":25000,"pingTimeout":20000,"maxPayload":64})"));
    QVERIFY(peer);
    QSignalSpy connected(&client, &SocketIoClient::connected);
    peer->sendTextMessage(QStringLiteral(R"(40{"sid":"x"})"));
    QVERIFY(connected.wait(5000));
    QCOMPARE(client.maxPayload(), 64);
    // 45 is a binary event and "1-" announces one attachment, which follows as the binary frame.
    // Both must be dropped without calling the handler.
    peer->sendTextMessage(QStringLiteral(R"(451-["message",{"_placeholder":true,"num":0}])"));
    peer->sendBinaryMessage(QByteArray("\x01\x02\x03", 3));
    peer->sendTextMessage(QStringLiteral(R"(42["message","after"])"));
    // Frames arrive in order, so once "after" is seen the binary event has already been processed.
    // Comparing the whole list shows that it added nothing.
    QTRY_COMPARE(seen, QStringList{QStringLiteral("\"after\"")});
    QVERIFY(client.isConnected());
    // Larger than the server's limit: refused here, and the connection stays.
    QVERIFY(!client.emitEvent(QStringLiteral("share"), Json(QString(100, u'x'))));
    // The refusal applies to that one event only: this short one fits the limit of 64 and is
    // accepted.
    QVERIFY(client.emitEvent(QStringLiteral("share"), Json("ok")));
    QVERIFY(client.isConnected());
}

void TestSocketIoProtocol::acknowledgedEventsAndOtherPackets() {
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort())));
    QList<Json> seen;
    client.on(QStringLiteral("message"), [&seen](const Json &payload) { seen.append(payload); });
    QWebSocket *peer =
        accept(client, QStringLiteral(R"(0{"sid":"s1","pingInterval":25000,"pingTimeout":20000})"));
    QVERIFY(peer);
    QSignalSpy connected(&client, &SocketIoClient::connected);
    peer->sendTextMessage(QStringLiteral("40"));
    QVERIFY(connected.wait(5000));
    QSignalSpy frames(peer, &QWebSocket::textMessageReceived);
    peer->sendTextMessage(QStringLiteral("2"));
    QTRY_VERIFY(std::any_of(frames.cbegin(), frames.cend(), [](const QList<QVariant> &frame) {
        return frame.first().toString() == QStringLiteral("3");
    }));
    peer->sendTextMessage(QStringLiteral("6"));
    peer->sendTextMessage(QStringLiteral("42not json"));
    peer->sendTextMessage(QStringLiteral(R"(4212["message",{"a":1}])"));
    QTRY_COMPARE(seen.size(), 1);
    QCOMPARE(json::dump(seen.first()), QStringLiteral(R"({"a":1})"));
}

// The server ending the session is not the end of the console's: it asks for a new one with the usual
// back-off, and says meanwhile that it is retrying.
void TestSocketIoProtocol::serverDisconnectIsFollowedByANewSession() {
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort())));
    QSignalSpy connected(&client, &SocketIoClient::connected);
    QWebSocket *peer = session(client);
    QVERIFY(peer);
    StreamStatus status;
    status.track(&client);
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    QSignalSpy again(m_server.get(), &QWebSocketServer::newConnection);
    peer->sendTextMessage(QStringLiteral("41"));
    QVERIFY(disconnected.wait(5000));
    QCOMPARE(disconnected.first().first().toString(), QStringLiteral("io server disconnect"));
    QCOMPARE(client.state(), SocketIoClient::State::Retrying);
    QCOMPARE(status.state(), StreamStatus::State::Offline);
    QVERIFY(again.wait(5000)); // the first attempt comes after 0.5 to 1.5 s
    QWebSocket *second = m_server->nextPendingConnection();
    second->setParent(m_server.get());
    second->sendTextMessage(QStringLiteral(R"(0{"sid":"s2","pingInterval":25000,"pingTimeout":20000})"));
    second->sendTextMessage(QStringLiteral("40"));
    QTRY_COMPARE(connected.size(), 2);
    QCOMPARE(client.reconnectAttempts(), 0);
    QCOMPARE(status.state(), StreamStatus::State::Live);
}

// An event sent for an answer gets the answer of its own id, once; answers of a connection that ended never
// come, and an answer nobody waits for is ignored.
void TestSocketIoProtocol::answersReachTheirEvents() {
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort())));
    QWebSocket *peer = session(client);
    QVERIFY(peer);
    QSignalSpy frames(peer, &QWebSocket::textMessageReceived);
    QStringList answers;
    auto record = [&answers](const QString &name) {
        return [&answers, name](const Json &answer) { answers.append(name + u'=' + json::dump(answer)); };
    };
    QVERIFY(client.emitWithAck(QStringLiteral("join"), Json::parse(R"({"rooms":["w1"]})"), record("first")));
    QVERIFY(client.emitWithAck(QStringLiteral("join"), Json::parse(R"({"rooms":["w2"]})"), record("second")));
    auto events = [&frames] {
        QStringList sent;
        for (const QList<QVariant> &frame : std::as_const(frames)) {
            if (frame.first().toString().startsWith(QStringLiteral("42")))
                sent.append(frame.first().toString());
        }
        return sent;
    };
    QTRY_COMPARE(events(), (QStringList{QStringLiteral(R"(420["join",{"rooms":["w1"]}])"),
                                        QStringLiteral(R"(421["join",{"rooms":["w2"]}])")}));
    peer->sendTextMessage(QStringLiteral(R"(431[{"ok":true}])"));
    peer->sendTextMessage(QStringLiteral(R"(431[{"ok":"again"}])"));
    peer->sendTextMessage(QStringLiteral(R"(437[{"ok":true}])"));
    peer->sendTextMessage(QStringLiteral(R"(42["message","after"])"));
    QSignalSpy received(&client, &SocketIoClient::eventReceived);
    QVERIFY(received.wait(5000));
    QCOMPARE(answers, QStringList{QStringLiteral(R"(second={"ok":true})")});
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    peer->sendTextMessage(QStringLiteral("41"));
    QVERIFY(disconnected.wait(5000));
    client.receiveFrame(QStringLiteral(R"(430[{"ok":true}])"));
    QCOMPARE(answers.size(), 1);
    QVERIFY(!client.emitWithAck(QStringLiteral("join"), Json::object(), record("down")));
}

// A server (or anything posing as one) decides the handshake's numbers: whatever they are, the client reads
// them without overflowing and keeps its defaults for the ones it cannot use.
void TestSocketIoProtocol::handshakeNumbersOutOfRangeKeepTheDefaults_data() {
    QTest::addColumn<QString>("maxPayload");
    QTest::addColumn<qint64>("expected");
    // The values are raw JSON spliced into the packet, so the quotes in the last row make it a
    // string. 1000000 is the client's default.
    QTest::newRow("usable") << QStringLiteral("64") << qint64(64);
    QTest::newRow("beyond 64 bits") << QStringLiteral("1777777777777777777777777777777777777777777") << qint64(1000000);
    // This is 2^64 - 1, which fits an unsigned 64-bit integer but would turn into -1 if cast to a
    // signed one.
    QTest::newRow("largest unsigned") << QStringLiteral("18446744073709551615") << qint64(1000000);
    QTest::newRow("fraction") << QStringLiteral("1.5e300") << qint64(1000000);
    QTest::newRow("negative") << QStringLiteral("-5") << qint64(1000000);
    QTest::newRow("zero") << QStringLiteral("0") << qint64(1000000);
    QTest::newRow("text") << QStringLiteral("\"64\"") << qint64(1000000);
}

void TestSocketIoProtocol::handshakeNumbersOutOfRangeKeepTheDefaults() {
    QFETCH(QString, maxPayload);
    QFETCH(qint64, expected);
    // The client is never opened; receiveFrame() is called directly, so nothing needs to listen on
    // this port.
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    // Both ping values are unusable in every row, so the "usable" row also shows that a bad number
    // does not discard a good one beside it.
    client.receiveFrame(QStringLiteral("0{\"sid\":\"s1\",\"pingInterval\":1e300,\"pingTimeout\":-1,\"maxPayload\":") +
                        maxPayload + u'}');
    QCOMPARE(client.maxPayload(), expected);
    // A session id that is not a text is ignored rather than thrown out of the frame handler.
    client.receiveFrame(QStringLiteral("40{\"sid\":40}"));
    // Stays empty even though the open packet carried the id "s1": that one is not what
    // sessionId() reports.
    QCOMPARE(client.sessionId(), QString());
}

// Events in a row, of any argument kind, and an event taken in while a handler runs: every handler sees its own
// event's argument, never what an earlier or a later event left behind.
void TestSocketIoProtocol::eachEventHasItsOwnArgument() {
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:1")));
    QStringList seen;
    client.on(QStringLiteral("message"), [&](const Json &payload) {
        const QString before = json::dump(payload);
        if (before == QStringLiteral("\"outer\""))
            client.receiveFrame(QStringLiteral(R"(42["message","inner, a longer text than the outer one"])"));
        seen.append(json::dump(payload) == before ? before : QStringLiteral("changed: ") + before);
    });
    client.on(QStringLiteral("online"), [&](const Json &payload) { seen.append(QStringLiteral("online ") + json::dump(payload)); });
    for (const char *frame : {R"(42["message","a long first text, longer than the next"])", R"(42["message","b"])",
                              R"(42["message",{"a":1}])", R"(42["message"])", R"(42["online","c"])",
                              R"(42["message","outer"])", R"(42["message","d"])"})
        client.receiveFrame(QString::fromUtf8(frame));
    QCOMPARE(seen, (QStringList{QStringLiteral("\"a long first text, longer than the next\""),
                                QStringLiteral("\"b\""), QStringLiteral(R"({"a":1})"), QStringLiteral("null"),
                                QStringLiteral("online \"c\""),
                                QStringLiteral("\"inner, a longer text than the outer one\""),
                                QStringLiteral("\"outer\""), QStringLiteral("\"d\"")}));
}

// Runs the tests under a QCoreApplication: sockets and spies need an event loop but no display.
QTEST_GUILESS_MAIN(TestSocketIoProtocol)
#include "tst_socket_io_protocol.moc"
