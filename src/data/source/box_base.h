#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <map>

namespace nuvaro {

// Which records of a box changed since a revision the caller saw, so that a list over a large box follows
// one change without reading the whole box again.
struct BoxChanges {
    bool reset = false;  // anything may have changed: the box was cleared, replaced or read again
    QList<qint64> keys;  // written or removed since, each once, in the order of their last change
    qint64 revision = 0; // hand this back next time
};

// The untyped face of a box: its name, its change notification and its change log.
class BoxBase : public QObject {
    Q_OBJECT
public:
    explicit BoxBase(QString name)
        : m_name(std::move(name)) {}
    const QString &name() const { return m_name; }
    virtual int typeId() const = 0;

    qint64 revision() const { return m_revision; }
    // Only a box that lists follow keeps a log: a conversation's message box takes thousands of writes that
    // nobody asks about this way.
    void trackChanges() {
        if (m_tracking) return;
        m_tracking = true;
        logReset();
    }
    // A caller that starts from revision 0 is told to read everything; so is any caller of a box that
    // keeps no log.
    BoxChanges changesSince(qint64 revision) const {
        BoxChanges changes;
        changes.revision = m_revision;
        if (!m_tracking || revision < m_resetRevision) {
            changes.reset = true;
            return changes;
        }
        for (auto entry = m_log.upper_bound(revision); entry != m_log.end(); ++entry)
            changes.keys.append(entry->second);
        return changes;
    }

Q_SIGNALS:
    void changed();

protected:
    void logChange(qint64 key) {
        if (!m_tracking) return;
        const qint64 revision = ++m_revision;
        const auto known = m_revisionOf.find(key);
        if (known != m_revisionOf.end()) {
            m_log.erase(*known);
            *known = revision;
        } else {
            m_revisionOf.insert(key, revision);
        }
        m_log.emplace(revision, key);
    }
    void logReset() {
        m_resetRevision = ++m_revision;
        m_log.clear();
        m_revisionOf.clear();
    }

private:
    QString m_name;
    bool m_tracking = false;
    qint64 m_revision = 0;
    qint64 m_resetRevision = 0;
    std::map<qint64, qint64> m_log; // revision -> key, one entry per key: its last change
    QHash<qint64, qint64> m_revisionOf;
};

} // namespace nuvaro
