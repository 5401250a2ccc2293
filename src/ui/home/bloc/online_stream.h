#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace nuvaro {

using OnlineEntry = QMap<QString, QString>;
using OnlineEntries = QList<OnlineEntry>;

// Carries presence lists and move signals from the home state holder to the conversation list. A closed
// stream carries nothing more.
class OnlineStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static inline const QString kMoveMode = QStringLiteral("MoveMode");
    static inline const QString kMoveModeCanceled = QStringLiteral("MoveModeCanceled");
    static inline const QString kClosedNow = QStringLiteral("closedNow");

    bool isOpen() const { return m_open; }
    void close() { m_open = false; }
    void add(const OnlineEntries &entries) {
        if (m_open) Q_EMIT added(entries);
    }
    // A move signal travels as a list whose only entry is {"au": signal}.
    void addSignal(const QString &signal) { add({OnlineEntry{{QStringLiteral("au"), signal}}}); }

Q_SIGNALS:
    void added(const nuvaro::OnlineEntries &entries);

private:
    bool m_open = true;
};

} // namespace nuvaro
