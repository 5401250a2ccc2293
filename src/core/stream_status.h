#pragma once

#include <QObject>
#include <QPointer>

namespace nuvaro {

class StreamSocket;

// Whether the live inbox is live: the window shows it, so an operator always knows if new messages can
// arrive. Whoever owns the socket hands it over with track().
class StreamStatus : public QObject {
    Q_OBJECT
public:
    enum class State { None, Connecting, Live, Offline };
    Q_ENUM(State)

    using QObject::QObject;

    void track(StreamSocket *socket);
    void untrack();
    State state() const { return m_state; }

Q_SIGNALS:
    void changed(nuvaro::StreamStatus::State state);

private:
    void set(State state);

    QPointer<StreamSocket> m_socket;
    State m_state = State::None;
};

} // namespace nuvaro
