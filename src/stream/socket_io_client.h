#pragma once

#include "data/fast_json_reader.h"
#include "stream/stream_socket.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <random>

namespace nuvaro {

// A Socket.IO v5 client over the Engine.IO v4 WebSocket transport, default namespace only. It connects,
// answers the server's pings, notices a dead connection, and reconnects with the reference client's
// back-off (1 s doubling to 5 s, ±50 % jitter, no limit), also after the server ended the session: a console
// stays connected all day, through the service's restarts and rebalancing. Only a refused connection (the
// server's connect error) is final, since asking again would be refused again.
class SocketIoClient : public StreamSocket {
    Q_OBJECT
public:
    struct Options {
        int reconnectionDelayMs = 1000;
        int reconnectionDelayMaxMs = 5000;
        double randomizationFactor = 0.5;
        bool reconnection = true;
    };

    explicit SocketIoClient(QUrl address, QObject *parent = nullptr);
    SocketIoClient(QUrl address, Options options, QObject *parent = nullptr);
    ~SocketIoClient() override;

    void on(const QString &event, Handler handler) override;
    void open() override;
    void close() override;
    // False when not connected or when the frame exceeds the server's largest payload.
    bool emitEvent(const QString &event, const Json &payload) override;
    bool emitWithAck(const QString &event, const Json &payload, Handler answered) override;
    State state() const override { return m_state; }
    const QString &sessionId() const { return m_sid; }
    qint64 maxPayload() const { return m_maxPayload; }
    int reconnectAttempts() const { return m_attempts; }

    // The Engine.IO address of a Socket.IO server address (http/https become ws/wss).
    static QUrl engineUrl(const QUrl &address);
    // The delay before reconnection attempt n (0-based) with the given random draw in [0, 1).
    static int backoffDelay(const Options &options, int attempt, double draw);

    // One text frame as the transport delivers it. Public so that frames can be fed without a server.
    void receiveFrame(const QString &frame);

Q_SIGNALS:
    void eventReceived(const QString &event);

private:
    void onEngineOpen(QStringView body);
    void onSocketPacket(QStringView body);
    void onSocketEvent(QStringView body);
    void onSocketAck(QStringView body);
    bool sendEvent(const QString &event, const Json &payload, const QString &ackId);
    void onTransportClosed(const QString &reason);
    void dropTransport(const QString &reason);
    void scheduleReconnect();
    void setState(State state);
    void armPingWatch();

    QUrl m_address;
    Options m_options;
    QWebSocket m_socket;
    QTimer m_pingWatch;
    QElapsedTimer m_sinceFrame; // since the last frame of any kind
    FastJsonReader m_reader;
    std::string m_lastEventUtf8;  // the name of the last event received
    QString m_lastEvent;          // the same as text
    Json m_argument;              // the last event's argument, its room reused by the next
    bool m_handlingEvent = false; // a handler is running: an event it receives meanwhile gets its own argument
    QTimer m_reconnectTimer;
    QHash<QString, Handler> m_handlers;
    QHash<qint64, Handler> m_answers; // by acknowledgement id, for this connection only
    qint64 m_nextAckId = 0;
    State m_state = State::Disconnected;
    QString m_sid;
    QString m_closeReason;
    qint64 m_pingIntervalMs = 25000;
    qint64 m_pingTimeoutMs = 20000;
    qint64 m_maxPayload = 1000000;
    int m_attempts = 0;
    bool m_wanted = false;      // the caller wants a connection
    bool m_refused = false;     // the server refused the connection: no reconnection
    std::mt19937 m_random{std::random_device{}()};
};

} // namespace nuvaro
