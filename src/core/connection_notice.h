#pragma once

#include <QObject>
#include <QString>

namespace nuvaro {

// The app-wide notice of connection problems: every failure that escapes a state holder lands here, so
// the operator sees it instead of a spinner that never stops.
class ConnectionNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void report(const QString &what);
    int count() const { return m_count; }
    const QString &last() const { return m_last; }

Q_SIGNALS:
    void problem(const QString &what);

private:
    int m_count = 0;
    QString m_last;
};

} // namespace nuvaro
