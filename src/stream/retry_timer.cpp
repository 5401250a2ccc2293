/*
 * Keeps one piece of work behind a single-shot timer: retry() and later() both replace it and
 * restart the wait, so the newest request wins, and only retry() moves the attempt count on.
 */
#include "stream/retry_timer.h"

#include "stream/socket_io_client.h"

#include <memory>
#include <random>
#include <utility>

namespace nuvaro {

RetryTimer::RetryTimer(Delay delay, QObject *parent)
    : QObject(parent)
    , m_delay(delay ? std::move(delay) : streamBackoff()) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Emptied before the call, so that work which fails and calls retry() from inside keeps
        // its new entry.
        const std::function<void()> work = std::exchange(m_work, nullptr);
        if (work) work();
    });
}

RetryTimer::Delay RetryTimer::streamBackoff() {
    return [random = std::make_shared<std::mt19937>(std::random_device{}())](int attempt) {
        const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(*random);
        return SocketIoClient::backoffDelay(SocketIoClient::Options{}, attempt, draw);
    };
}

void RetryTimer::retry(std::function<void()> work) {
    m_work = std::move(work);
    m_timer.start(m_delay(m_attempts));
    ++m_attempts;
}

void RetryTimer::later(std::function<void()> work) {
    constexpr int kLongest = 30; // far enough into the back-off to reach its cap
    m_work = std::move(work);
    // By default 1000 ms doubled 30 times stays far above the 5000 ms cap even after jitter, so
    // this waits exactly 5 s.
    m_timer.start(m_delay(kLongest));
}

void RetryTimer::reset() {
    m_timer.stop();
    m_work = nullptr;
    m_attempts = 0;
}

} // namespace nuvaro
