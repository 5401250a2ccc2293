#pragma once

#include <QObject>
#include <QPointer>

namespace nuvaro {

class StreamSocket;

// Whether the live inbox is live: the window shows it, so an operator always knows if new messages can
// arrive, and what the console is doing about it when they cannot. Whoever owns the socket hands it over:
// with track() the inbox is live as soon as the socket is up; with trackRooms() only once the owner says that
// the rooms are joined (joined()) and what was missed is fetched (caughtUp()), since until then messages can
// be missing although the socket is up.
class StreamStatus : public QObject {
    Q_OBJECT
public:
    // Offline: down, and a new attempt is on its way. Refused: down, and the service refused the connection.
    enum class State { None, Connecting, Live, Offline, CatchingUp, Refused };
    Q_ENUM(State)

    using QObject::QObject;

    void track(StreamSocket *socket);
    void trackRooms(StreamSocket *socket);
    void untrack();
    // Steps of the connection now up; a connection that goes down starts again from the join.
    void joined();
    void caughtUp();
    State state() const { return m_state; }

Q_SIGNALS:
    void changed(nuvaro::StreamStatus::State state);

private:
    enum class Step { Joining, CatchingUp, Done };

    void follow(StreamSocket *socket, bool gated);
    void reach(Step step);
    void update();
    void set(State state);

    QPointer<StreamSocket> m_socket;
    bool m_gated = false;
    Step m_step = Step::Joining;
    State m_state = State::None;
};

} // namespace nuvaro
