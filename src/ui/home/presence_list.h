#pragma once

#include <QList>
#include <QString>

namespace nuvaro {

// Who is online: visitors ("vi") and fellow operators ("op") with the time of their last activity, kept in
// ascending order of "au". The conversation list is told only when the set of ids changes.
class PresenceList {
public:
    struct Entry {
        QString t; // "vi" or "op"
        QString au;
        qint64 lat; // last activity, milliseconds since the epoch
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    static constexpr qint64 kExpiryMs = 22000;

    // A visitor showed activity. True when the visitor was not present before (the online sound plays then);
    // a visitor outside the current widget filter is not added.
    bool visitorSeen(const QString &au, qint64 nowMs, bool passesFilter);
    void operatorSeen(const QString &au, qint64 nowMs);
    // Removes entries older than the expiry; the count removed.
    int expire(qint64 nowMs);

    bool contains(const QString &au) const;
    const QList<Entry> &entries() const { return m_entries; }
    // True when the ids differ from the last published list (length, or any "au" at the same place).
    bool checkOnlineIdsIsChanged() const;
    void markPublished() { m_published = m_entries; }

private:
    bool touch(const QString &au, qint64 nowMs);
    void sort();

    QList<Entry> m_entries;
    QList<Entry> m_published;
};

} // namespace nuvaro
