#pragma once

#include "data/json.h"

#include <QObject>
#include <QString>

#include <functional>

namespace nuvaro {

// The live connection as the inbox sees it: named events in and out, and whether it is up. The real one
// speaks Socket.IO; tests drive a scripted one.
class StreamSocket : public QObject {
    Q_OBJECT
public:
    // Retrying: down, with a new attempt already scheduled. Disconnected: down, and nothing will reconnect
    // it.
    enum class State { Disconnected, Connecting, Connected, Retrying };
    Q_ENUM(State)

    using QObject::QObject;

    using Handler = std::function<void(const Json &payload)>;
    // One handler per event name; the payload is the event's first argument.
    virtual void on(const QString &event, Handler handler) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    // Sends an event; false when it could not be sent.
    virtual bool emitEvent(const QString &event, const Json &payload) = 0;
    // Sends an event that the server answers; `answered` gets the answer's first argument. The answer of a
    // connection that ends first never comes.
    virtual bool emitWithAck(const QString &event, const Json &payload, Handler answered) = 0;
    virtual State state() const = 0;
    bool isConnected() const { return state() == State::Connected; }

Q_SIGNALS:
    void connected();
    void disconnected(const QString &reason);
    void stateChanged(nuvaro::StreamSocket::State state);
};

} // namespace nuvaro
