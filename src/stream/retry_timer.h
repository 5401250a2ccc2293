#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace nuvaro {

// Work that failed is started again after the stream's back-off (1 s doubling to 5 s, with jitter, no limit)
// until it succeeds: the catch-up after a connection, the messages not yet sent.
class RetryTimer : public QObject {
    Q_OBJECT
public:
    // The delay before attempt n (0-based); by default the stream's reconnection back-off.
    using Delay = std::function<int(int attempt)>;

    explicit RetryTimer(Delay delay = Delay(), QObject *parent = nullptr);

    static Delay streamBackoff();

    // Runs `work` after the next delay; a retry already waiting is replaced.
    void retry(std::function<void()> work);
    // Runs `work` after the longest delay, counting no attempt: a look now and then while all is well.
    void later(std::function<void()> work);
    // The work succeeded or is not wanted any more: nothing waits, and the next failure starts from 1 s.
    void reset();
    bool isWaiting() const { return m_timer.isActive(); }
    int attempts() const { return m_attempts; }

private:
    Delay m_delay;
    QTimer m_timer;
    std::function<void()> m_work;
    int m_attempts = 0;
};

} // namespace nuvaro
