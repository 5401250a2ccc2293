#pragma once

#include "data/source/preference_store.h"

namespace nuvaro {

// Preferences that the conversations use: free texts, last looks at visitors and sync times.
class VisitoreSpDataSource {
public:
    explicit VisitoreSpDataSource(PreferenceStore &store)
        : m_store(store) {}

    static constexpr int kBrowserIdLength = 15;
    static inline const QString kNeverSynced = QStringLiteral("1970-01-01 12:00:00");

    QString broswerId();
    QString data(const QString &key) const;
    QString data(const QString &key, const QString &value);
    void setLastVisitorChecked(const QString &visitorAu, const QString &operatorAu, qint64 nowMs);
    QString getLastVisitorChecked(const QString &visitorAu, const QString &operatorAu) const;
    QString after(const QString &channel) const;
    QString after(const QString &channel, const QString &time);
    // Conversations ("visitor widget") that moved on while the console was not listening and whose messages
    // are still to be fetched. Kept until fetched, so a console stopped halfway goes on where it stopped.
    QStringList catchUpPending() const;
    void setCatchUpPending(const QStringList &conversations);

private:
    PreferenceStore &m_store;
};

} // namespace nuvaro
