/*
 * Follows one socket at a time and maps its state to a simpler one for listeners. track() lets go
 * of the previous socket, connects to the new one and then takes over its current state; untrack()
 * or the socket's destruction leads back to None.
 */
#include "core/stream_status.h"

#include "stream/stream_socket.h"

namespace nuvaro {
namespace {

StreamStatus::State fromSocket(StreamSocket::State state) {
    switch (state) {
    case StreamSocket::State::Connected:
        return StreamStatus::State::Live;
    case StreamSocket::State::Connecting:
        return StreamStatus::State::Connecting;
    case StreamSocket::State::Disconnected:
        break;
    }
    return StreamStatus::State::Offline;
}

} // namespace

void StreamStatus::track(StreamSocket *socket) {
    untrack();
    m_socket = socket;
    if (!socket) return;
    connect(socket, &StreamSocket::stateChanged, this,
            [this](StreamSocket::State state) { set(fromSocket(state)); });
    connect(socket, &QObject::destroyed, this, [this] { set(State::None); });
    set(fromSocket(socket->state()));
}

void StreamStatus::untrack() {
    if (m_socket) m_socket->disconnect(this);
    m_socket.clear();
    set(State::None);
}

void StreamStatus::set(State state) {
    if (m_state == state) return;
    // Stored before the signal goes out, so a slot that calls state() sees the new value.
    m_state = state;
    Q_EMIT changed(state);
}

} // namespace nuvaro
