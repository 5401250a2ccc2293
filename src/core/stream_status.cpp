#include "core/stream_status.h"

#include "stream/socket_io_client.h"

namespace nuvaro {
namespace {

StreamStatus::State fromSocket(SocketIoClient::State state) {
    switch (state) {
    case SocketIoClient::State::Connected:
        return StreamStatus::State::Live;
    case SocketIoClient::State::Connecting:
        return StreamStatus::State::Connecting;
    case SocketIoClient::State::Disconnected:
        break;
    }
    return StreamStatus::State::Offline;
}

} // namespace

void StreamStatus::track(SocketIoClient *socket) {
    untrack();
    m_socket = socket;
    if (!socket) return;
    connect(socket, &SocketIoClient::stateChanged, this,
            [this](SocketIoClient::State state) { set(fromSocket(state)); });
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
    m_state = state;
    Q_EMIT changed(state);
}

} // namespace nuvaro
