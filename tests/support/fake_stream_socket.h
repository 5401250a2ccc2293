/*
 * A StreamSocket without a network, whose connection the test moves by hand. Calling open() only
 * reaches Connecting; the test then calls goUp() to connect, deliver() to run the registered
 * handler, and goDown() to drop the line. State changes go through setState(), and accepted emits
 * collect in sent.
 */
#pragma once

#include "stream/stream_socket.h"

#include <QHash>
#include <QList>

namespace nuvaro::test {

// A live connection the test drives: it goes up and down when told, delivers events the test hands it,
// and keeps what the console sent.
class FakeStreamSocket : public StreamSocket {
public:
    struct Sent {
        QString event;
        Json payload;
    };

    QList<Sent> sent;
    int opened = 0;
    bool acceptsEmits = true;

    // One handler per event: registering again replaces the earlier one.
    void on(const QString &event, Handler handler) override { m_handlers.insert(event, std::move(handler)); }
    void open() override {
        ++opened;
        setState(State::Connecting);
    }
    // Announces only the state change; the disconnected signal comes from goDown() alone.
    void close() override { setState(State::Disconnected); }
    bool emitEvent(const QString &event, const Json &payload) override {
        // A refused event is not recorded, so sent holds accepted ones only.
        if (!isConnected() || !acceptsEmits) return false;
        sent.append({event, payload});
        return true;
    }
    State state() const override { return m_state; }

    void goUp() {
        setState(State::Connected);
        Q_EMIT connected();
    }
    void goDown() {
        setState(State::Disconnected);
        Q_EMIT disconnected(QStringLiteral("transport close"));
    }
    void deliver(const QString &event, const Json &payload) {
        if (const auto handler = m_handlers.constFind(event); handler != m_handlers.constEnd())
            (*handler)(payload);
    }
    QList<Json> sentNamed(const QString &event) const {
        QList<Json> payloads;
        for (const Sent &item : sent) {
            if (item.event == event) payloads.append(item.payload);
        }
        return payloads;
    }

private:
    void setState(State state) {
        // Repeating a state is silent, yet goUp() and goDown() still emit their own signal.
        if (m_state == state) return;
        m_state = state;
        Q_EMIT stateChanged(state);
    }

    QHash<QString, Handler> m_handlers;
    State m_state = State::Disconnected;
};

} // namespace nuvaro::test
