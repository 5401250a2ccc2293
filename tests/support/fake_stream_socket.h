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
    // Answers to events sent with an acknowledgement come at once, unless held for the test to give.
    bool holdAnswers = false;

    void on(const QString &event, Handler handler) override { m_handlers.insert(event, std::move(handler)); }
    void open() override {
        ++opened;
        setState(State::Connecting);
    }
    void close() override {
        m_waiting.clear();
        setState(State::Disconnected);
    }
    bool emitEvent(const QString &event, const Json &payload) override {
        if (!isConnected() || !acceptsEmits) return false;
        sent.append({event, payload});
        return true;
    }
    bool emitWithAck(const QString &event, const Json &payload, Handler answered) override {
        if (!emitEvent(event, payload)) return false;
        if (holdAnswers)
            m_waiting.append({event, std::move(answered)});
        else
            answered(Json::parse(R"({"ok":true})"));
        return true;
    }
    State state() const override { return m_state; }

    // Gives the held answers to the events of that name; how many were answered.
    int answer(const QString &event, const Json &reply = Json::parse(R"({"ok":true})")) {
        int answered = 0;
        for (qsizetype i = 0; i < m_waiting.size();) {
            if (m_waiting[i].first != event) {
                ++i;
                continue;
            }
            const Handler handler = m_waiting.takeAt(i).second;
            handler(reply);
            ++answered;
        }
        return answered;
    }

    void goUp() {
        setState(State::Connected);
        Q_EMIT connected();
    }
    // Down as a dropped connection goes: a new attempt follows by itself.
    void goDown() {
        m_waiting.clear();
        setState(State::Retrying);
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
    QList<std::pair<QString, Handler>> m_waiting;
    State m_state = State::Disconnected;
};

} // namespace nuvaro::test
