#pragma once

#include <QObject>
#include <QPointer>

#include <exception>

namespace nuvaro {

class ConnectionNotice;

// The non-template half of every state holder: the signal screens listen to, and failure reporting.
class BlocBase : public QObject {
    Q_OBJECT
public:
    explicit BlocBase(ConnectionNotice *notice = nullptr);

    bool isClosed() const { return m_closed; }
    int runningHandlers() const { return m_running; }

Q_SIGNALS:
    void stateChanged();
    // A handler ended with a failure; the state stays as it was, so a screen may leave its busy look.
    void failed(const QString &what);

protected:
    void reportFailure(const std::exception &error) const;
    void markClosed() { m_closed = true; }
    void handlerStarted() { ++m_running; }
    void handlerFinished() { --m_running; }

private:
    QPointer<ConnectionNotice> m_notice;
    bool m_closed = false;
    int m_running = 0;
};

} // namespace nuvaro
