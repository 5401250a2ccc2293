/*
 * Combines the socket's state with the owner's progress in joining rooms into one state to show.
 * Socket state changes and the owner's calls both lead to update(), which works the result out
 * afresh, and set() signals only a real change. With trackRooms(), each new connection needs its
 * own caughtUp() before it counts as live.
 */
#include "stream/stream_status.h"

#include "stream/stream_socket.h"

namespace nuvaro {

void StreamStatus::track(StreamSocket *socket) {
    follow(socket, false);
}

void StreamStatus::trackRooms(StreamSocket *socket) {
    follow(socket, true);
}

void StreamStatus::follow(StreamSocket *socket, bool gated) {
    untrack();
    m_socket = socket;
    m_gated = gated;
    m_step = Step::Joining;
    if (!socket) return;
    connect(socket, &StreamSocket::stateChanged, this, [this](StreamSocket::State state) {
        // Without this a reconnected socket would still hold Done and show Live at once, before
        // its rooms are joined again.
        if (state != StreamSocket::State::Connected) m_step = Step::Joining;
        update();
    });
    connect(socket, &QObject::destroyed, this, [this] {
        m_socket.clear();
        set(State::None);
    });
    // The socket may be up already, and then no stateChanged would come to tell it.
    update();
}

void StreamStatus::untrack() {
    // Otherwise the old socket's signals would go on resetting the step of the new one.
    if (m_socket) m_socket->disconnect(this);
    m_socket.clear();
    set(State::None);
}

void StreamStatus::joined() {
    reach(Step::CatchingUp);
}

void StreamStatus::caughtUp() {
    reach(Step::Done);
}

void StreamStatus::reach(Step step) {
    // Only a connection that is up has steps; the next one starts from the join again.
    if (!m_socket || !m_socket->isConnected()) return;
    m_step = step;
    update();
}

void StreamStatus::update() {
    if (!m_socket) {
        set(State::None);
        return;
    }
    switch (m_socket->state()) {
    case StreamSocket::State::Connected:
        if (!m_gated || m_step == Step::Done)
            set(State::Live);
        else
            set(m_step == Step::CatchingUp ? State::CatchingUp : State::Connecting);
        return;
    case StreamSocket::State::Connecting:
        set(State::Connecting);
        return;
    case StreamSocket::State::Retrying:
        set(State::Offline);
        return;
    case StreamSocket::State::Disconnected:
        break;
    }
    set(State::Refused);
}

void StreamStatus::set(State state) {
    if (m_state == state) return;
    m_state = state;
    Q_EMIT changed(state);
}

} // namespace nuvaro
