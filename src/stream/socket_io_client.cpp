#include "stream/socket_io_client.h"

#include "core/log_categories.h"

#include <cstdint>
#include <limits>

#include <QUrlQuery>

#include <cmath>

namespace nuvaro {
namespace {

// Engine.IO packet types (first character of a frame) and Socket.IO packet types (the character after "4").
constexpr QChar kEngineOpen = u'0';
constexpr QChar kEngineClose = u'1';
constexpr QChar kEnginePing = u'2';
constexpr QChar kEngineMessage = u'4';
constexpr QChar kSocketConnect = u'0';
constexpr QChar kSocketDisconnect = u'1';
constexpr QChar kSocketEvent = u'2';
constexpr QChar kSocketAck = u'3';
constexpr QChar kSocketConnectError = u'4';
constexpr QChar kSocketBinaryEvent = u'5';
constexpr QChar kSocketBinaryAck = u'6';

// The longest wait the handshake may set: QTimer counts in int milliseconds, and a server that asks for
// days means nothing good either.
constexpr qint64 kLongestWaitMs = 24 * 60 * 60 * 1000;

// A handshake number: a whole, positive number the client can hold, or the fallback. Whatever the server
// sends (a fraction, a text, a number beyond 64 bits) is read without a conversion that could overflow.
qint64 handshakeNumber(const Json &handshake, const char *name, qint64 fallback, qint64 largest) {
    const auto found = handshake.find(name);
    if (found == handshake.end() || !found->is_number_integer()) return fallback;
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value > 0 && value <= static_cast<std::uint64_t>(largest) ? static_cast<qint64>(value) : fallback;
    }
    const auto value = found->get<std::int64_t>();
    return value > 0 && value <= largest ? value : fallback;
}

} // namespace

SocketIoClient::SocketIoClient(QUrl address, QObject *parent)
    : SocketIoClient(std::move(address), Options{}, parent) {}

SocketIoClient::SocketIoClient(QUrl address, Options options, QObject *parent)
    : StreamSocket(parent)
    , m_address(std::move(address))
    , m_options(options) {
    m_pingWatch.setSingleShot(true);
    m_reconnectTimer.setSingleShot(true);
    // The receiving connections live as long as the socket: a frame with no listener would be lost.
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &SocketIoClient::receiveFrame);
    connect(&m_socket, &QWebSocket::binaryMessageReceived, this,
            [] { qCDebug(lcSocket) << "socket: binary frame skipped"; });
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        onTransportClosed(m_closeReason.isEmpty() ? QStringLiteral("transport close") : m_closeReason);
    });
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                if (m_socket.state() != QAbstractSocket::ConnectedState)
                    onTransportClosed(QStringLiteral("transport error"));
            });
    connect(&m_pingWatch, &QTimer::timeout, this, [this] {
        // A peer that keeps sending is alive even when its ping waits behind a long backlog of frames.
        const qint64 window = m_pingIntervalMs + m_pingTimeoutMs;
        const qint64 quiet = m_sinceFrame.elapsed();
        if (quiet < window) {
            m_pingWatch.start(static_cast<int>(window - quiet));
            return;
        }
        qCDebug(lcSocket) << "socket: no ping from the server; the connection is dead";
        dropTransport(QStringLiteral("ping timeout"));
    });
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (m_wanted && m_state == State::Retrying) open();
    });
}

SocketIoClient::~SocketIoClient() {
    m_wanted = false;
    m_socket.disconnect(this);
    m_socket.abort();
}

QUrl SocketIoClient::engineUrl(const QUrl &address) {
    QUrl url = address;
    if (url.scheme() == QStringLiteral("https"))
        url.setScheme(QStringLiteral("wss"));
    else if (url.scheme() == QStringLiteral("http"))
        url.setScheme(QStringLiteral("ws"));
    QString path = url.path();
    if (!path.endsWith(u'/')) path += u'/';
    url.setPath(path + QStringLiteral("socket.io/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("4"));
    query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    url.setQuery(query);
    return url;
}

int SocketIoClient::backoffDelay(const Options &options, int attempt, double draw) {
    double delay = options.reconnectionDelayMs * std::pow(2.0, std::min(attempt, 30));
    if (options.randomizationFactor > 0) {
        const double deviation = std::floor(draw * options.randomizationFactor * delay);
        delay = (static_cast<int>(std::floor(draw * 10)) & 1) == 0 ? delay - deviation : delay + deviation;
    }
    return static_cast<int>(std::min<double>(delay, options.reconnectionDelayMaxMs));
}

void SocketIoClient::on(const QString &event, Handler handler) {
    m_handlers.insert(event, std::move(handler));
}

void SocketIoClient::open() {
    m_wanted = true;
    m_refused = false;
    if (m_state != State::Disconnected && m_state != State::Retrying) return;
    m_reconnectTimer.stop();
    setState(State::Connecting);
    m_closeReason.clear();
    m_socket.open(engineUrl(m_address));
}

void SocketIoClient::close() {
    m_wanted = false;
    m_reconnectTimer.stop();
    m_pingWatch.stop();
    if (m_state == State::Connected) m_socket.sendTextMessage(QString(kEngineMessage) + kSocketDisconnect);
    m_socket.close();
    m_answers.clear();
    const bool wasUp = m_state == State::Connected || m_state == State::Connecting;
    setState(State::Disconnected);
    if (wasUp) Q_EMIT disconnected(QStringLiteral("io client disconnect"));
}

bool SocketIoClient::emitEvent(const QString &event, const Json &payload) {
    return sendEvent(event, payload, QString());
}

bool SocketIoClient::emitWithAck(const QString &event, const Json &payload, Handler answered) {
    const qint64 id = m_nextAckId++;
    if (!sendEvent(event, payload, QString::number(id))) return false;
    m_answers.insert(id, std::move(answered));
    return true;
}

bool SocketIoClient::sendEvent(const QString &event, const Json &payload, const QString &ackId) {
    if (m_state != State::Connected) return false;
    Json packet = Json::array();
    packet.push_back(event);
    packet.push_back(payload);
    const QString frame = QString(kEngineMessage) + kSocketEvent + ackId + json::dump(packet);
    // The server closes the connection on a frame above its limit; refuse it here instead.
    if (frame.toUtf8().size() > m_maxPayload) {
        qCWarning(lcSocket) << "socket: event" << event << "is larger than the server accepts; not sent";
        return false;
    }
    m_socket.sendTextMessage(frame);
    return true;
}

void SocketIoClient::receiveFrame(const QString &frame) {
    m_sinceFrame.restart();
    if (frame.isEmpty()) return;
    const QChar type = frame.front();
    // Frames are read in place: the stream's hot path makes no copies before the JSON parse.
    const QStringView body = QStringView(frame).mid(1);
    if (type == kEngineOpen) {
        onEngineOpen(body);
    } else if (type == kEnginePing) {
        QString pong = QStringLiteral("3");
        pong += body;
        m_socket.sendTextMessage(pong);
        armPingWatch();
    } else if (type == kEngineMessage) {
        onSocketPacket(body);
    } else if (type == kEngineClose) {
        dropTransport(QStringLiteral("transport close"));
    }
}

void SocketIoClient::onEngineOpen(QStringView body) {
    const auto handshake = json::tryParse(body.toString());
    if (!handshake || !handshake->is_object()) {
        dropTransport(QStringLiteral("parse error"));
        return;
    }
    m_pingIntervalMs = handshakeNumber(*handshake, "pingInterval", 25000, kLongestWaitMs);
    m_pingTimeoutMs = handshakeNumber(*handshake, "pingTimeout", 20000, kLongestWaitMs);
    m_maxPayload = handshakeNumber(*handshake, "maxPayload", 1000000, std::numeric_limits<qint64>::max());
    armPingWatch();
    m_socket.sendTextMessage(QString(kEngineMessage) + kSocketConnect);
}

void SocketIoClient::onSocketPacket(QStringView body) {
    if (body.isEmpty()) return;
    const QChar type = body.front();
    if (type == kSocketConnect) {
        const auto answer = json::tryParse(body.mid(1).toString());
        // Only a text is a session id: anything else the server sends there is ignored, never thrown.
        m_sid.clear();
        if (answer && answer->is_object()) {
            const auto sid = answer->find("sid");
            if (sid != answer->end() && sid->is_string()) m_sid = QString::fromStdString(sid->get<std::string>());
        }
        m_attempts = 0;
        setState(State::Connected);
        Q_EMIT connected();
    } else if (type == kSocketEvent) {
        onSocketEvent(body.mid(1));
    } else if (type == kSocketAck) {
        onSocketAck(body.mid(1));
    } else if (type == kSocketDisconnect) {
        // The server ended the session (a restart, a rebalance, an idle sweep): a new one is asked for with
        // the usual back-off.
        dropTransport(QStringLiteral("io server disconnect"));
    } else if (type == kSocketConnectError) {
        // The server refused the connection: asking again would be refused again.
        m_refused = true;
        dropTransport(QStringLiteral("connect error"));
    } else if (type == kSocketBinaryEvent || type == kSocketBinaryAck) {
        qCDebug(lcSocket) << "socket: binary packet skipped";
    }
}

void SocketIoClient::onSocketEvent(QStringView body) {
    // Only the default namespace is joined; an acknowledgement id before the array is skipped.
    qsizetype start = 0;
    while (start < body.size() && body.at(start).isDigit())
        ++start;
    const QByteArray utf8 = body.mid(start).toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const auto packet = m_reader.parse(text);
    simdjson::dom::array items;
    std::string_view name;
    if (!packet || packet->get_array().get(items) != simdjson::SUCCESS || items.size() == 0 ||
        items.at(0).get_string().get(name) != simdjson::SUCCESS)
        return;
    // A stream repeats one event name: its text is made once and shared while the name stays the same.
    if (name != m_lastEventUtf8) {
        m_lastEventUtf8.assign(name);
        m_lastEvent = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    const QString event = m_lastEvent;
    Q_EMIT eventReceived(event);
    const auto handler = m_handlers.constFind(event);
    if (handler == m_handlers.constEnd()) return;
    // The usual argument, a text, is taken straight from the fast reader into a value kept from the last
    // event, whose room it reuses; a handler that receives events itself gets a value of its own.
    Json ownArgument;
    Json &argument = m_handlingEvent ? ownArgument : m_argument;
    std::string_view textArgument;
    if (items.size() > 1 && items.at(1).get_string().get(textArgument) == simdjson::SUCCESS) {
        if (!argument.is_string()) argument = std::string();
        argument.get_ref<std::string &>().assign(textArgument);
    } else if (items.size() > 1) {
        const Json full = Json::parse(text.begin(), text.end(), nullptr, false);
        argument = full.is_array() && full.size() > 1 ? full[1] : Json();
    } else {
        argument = Json();
    }
    const bool outermost = !m_handlingEvent;
    m_handlingEvent = true;
    try {
        (*handler)(argument);
    } catch (...) {
        if (outermost) m_handlingEvent = false;
        throw;
    }
    if (outermost) m_handlingEvent = false;
}

void SocketIoClient::onSocketAck(QStringView body) {
    qsizetype digits = 0;
    while (digits < body.size() && body.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const qint64 id = body.left(digits).toLongLong(&ok);
    if (!ok) return;
    const auto answered = m_answers.find(id);
    if (answered == m_answers.end()) return;
    const Handler handler = std::move(*answered);
    m_answers.erase(answered);
    const Json answer = Json::parse(body.mid(digits).toUtf8().toStdString(), nullptr, false);
    handler(answer.is_array() && !answer.empty() ? answer[0] : Json());
}

void SocketIoClient::dropTransport(const QString &reason) {
    m_closeReason = reason;
    m_socket.abort();
    onTransportClosed(reason);
}

void SocketIoClient::onTransportClosed(const QString &reason) {
    m_pingWatch.stop();
    m_answers.clear();
    if (m_state == State::Retrying) return;
    const bool wasConnected = m_state == State::Connected;
    const bool retry = m_wanted && !m_refused && m_options.reconnection;
    // The retry is armed before the state says so, so that whoever hears "retrying" can rely on it.
    if (retry) scheduleReconnect();
    setState(retry ? State::Retrying : State::Disconnected);
    if (wasConnected) Q_EMIT disconnected(reason);
}

void SocketIoClient::scheduleReconnect() {
    if (m_reconnectTimer.isActive()) return;
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
    const int delay = backoffDelay(m_options, m_attempts, draw);
    ++m_attempts;
    m_reconnectTimer.start(delay);
}

void SocketIoClient::setState(State state) {
    if (m_state == state) return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void SocketIoClient::armPingWatch() {
    m_sinceFrame.restart();
    m_pingWatch.start(static_cast<int>(m_pingIntervalMs + m_pingTimeoutMs));
}

} // namespace nuvaro
