/*
 * Counts failures and refusals, holds at most one retry and announces changes by signals.
 */
#include "core/connection_notice.h"

namespace nuvaro {

void ConnectionNotice::report(const QString &what) {
    ++m_count;
    m_last = what;
    Q_EMIT problem(what);
}

void ConnectionNotice::say(const QString &text) {
    Q_EMIT said(text);
}

void ConnectionNotice::refused(const QString &operation) {
    ++m_refusals;
    m_last = operation;
    Q_EMIT refusal(operation);
}

// A new offer replaces the previous one; an empty function is announced as no offer.
void ConnectionNotice::offerRetry(std::function<void()> retry) {
    m_retry = std::move(retry);
    Q_EMIT retryChanged(bool(m_retry));
}

void ConnectionNotice::withdrawRetry() {
    if (!m_retry) return;
    m_retry = nullptr;
    Q_EMIT retryChanged(false);
}

void ConnectionNotice::retry() {
    // Moved out and cleared before it runs, so work that fails again can make a new offer without
    // losing it here.
    std::function<void()> work = std::move(m_retry);
    m_retry = nullptr;
    Q_EMIT retryChanged(false);
    if (work) work();
}

} // namespace nuvaro
