#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace nuvaro {

// The app-wide notice of connection problems: every failure that escapes a state holder lands here, so
// the operator sees it instead of a spinner that never stops.
class ConnectionNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void report(const QString &what);
    // Something the operator must know that is not a connection problem (a store the service refused),
    // already in the operator's words.
    void say(const QString &text);
    // The service refused an operation (an answer other than "Ok"): nothing it was asked to do was done.
    void refused(const QString &operation);
    int refusals() const { return m_refusals; }
    int count() const { return m_count; }
    const QString &last() const { return m_last; }

    // Work that failed and can be started again from the notice; it stays offered until retried or
    // withdrawn.
    void offerRetry(std::function<void()> retry);
    void withdrawRetry();
    bool hasRetry() const { return bool(m_retry); }
    void retry();

Q_SIGNALS:
    void problem(const QString &what);
    void said(const QString &text);
    void refusal(const QString &operation);
    void retryChanged(bool offered);

private:
    int m_count = 0;
    int m_refusals = 0;
    QString m_last;
    std::function<void()> m_retry;
};

} // namespace nuvaro
