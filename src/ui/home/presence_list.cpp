/*
 * Holds the present ids with their last activity, renewing, adding and expiring them as calls come
 * in. Both kinds of sighting go through touch first, and an id is appended only when touch finds
 * none. Telling whether the ids changed is a comparison by position with the copy kept by
 * markPublished, so it relies on both lists being sorted the same way.
 */
#include "ui/home/presence_list.h"

#include <algorithm>

namespace nuvaro {

bool PresenceList::contains(const QString &au) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry &entry) { return entry.au == au; });
}

bool PresenceList::touch(const QString &au, qint64 nowMs) {
    bool found = false;
    for (Entry &entry : m_entries) {
        if (entry.au == au) {
            entry.lat = nowMs;
            found = true;
        }
    }
    return found;
}

bool PresenceList::visitorSeen(const QString &au, qint64 nowMs, bool passesFilter) {
    // Renewing a time leaves the order by id intact, so this path needs no sort.
    if (touch(au, nowMs)) return false;
    if (passesFilter) m_entries.append({QStringLiteral("vi"), au, nowMs});
    sort();
    return true;
}

void PresenceList::operatorSeen(const QString &au, qint64 nowMs) {
    if (!touch(au, nowMs)) m_entries.append({QStringLiteral("op"), au, nowMs});
    sort();
}

int PresenceList::expire(qint64 nowMs) {
    const qsizetype before = m_entries.size();
    // An entry exactly at the limit stays: last seen at 1000, it survives a call at 23000 and goes
    // at 23001.
    m_entries.removeIf([nowMs](const Entry &entry) { return nowMs - entry.lat > kExpiryMs; });
    sort();
    return static_cast<int>(before - m_entries.size());
}

bool PresenceList::checkOnlineIdsIsChanged() const {
    if (m_entries.size() != m_published.size()) return true;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].au != m_published[i].au) return true;
    }
    return false;
}

void PresenceList::sort() {
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.au < b.au; });
}

} // namespace nuvaro
