/*
 * Keeps small conversation values as texts in the preference store, with fallbacks for keys that
 * were never written. The sync times and the catch-up list use keys built with modePrefixed, while
 * free texts and last looks use their keys as they are.
 */
#include "data/source/visitore_sp_data_source.h"

#include "data/source/operator_sp_data_source.h"

namespace nuvaro {

QString VisitoreSpDataSource::broswerId() { return browserIdentifier(m_store, kBrowserIdLength); }

QString VisitoreSpDataSource::data(const QString &key) const { return m_store.getString(key).value_or(QString()); }

// Returns the value it stored, so that a call can write and use it in one expression.
QString VisitoreSpDataSource::data(const QString &key, const QString &value) {
    m_store.setString(key, value);
    return value;
}

void VisitoreSpDataSource::setLastVisitorChecked(const QString &visitorAu, const QString &operatorAu, qint64 nowMs) {
    // The visitor comes before the operator in the key, and getLastVisitorChecked has to join them
    // in the same order. The time is stored as decimal milliseconds.
    m_store.setString(visitorAu + operatorAu, QString::number(nowMs));
}

QString VisitoreSpDataSource::getLastVisitorChecked(const QString &visitorAu, const QString &operatorAu) const {
    return m_store.getString(visitorAu + operatorAu).value_or(QStringLiteral("0"));
}

QString VisitoreSpDataSource::after(const QString &channel) const {
    const auto stored = m_store.getString(modePrefixed(m_store, QStringLiteral("-after-")) + channel);
    // An empty stored text counts as never synced too, so callers get a usable time in both cases.
    return stored && !stored->isEmpty() ? *stored : kNeverSynced;
}

QString VisitoreSpDataSource::after(const QString &channel, const QString &time) {
    m_store.setString(modePrefixed(m_store, QStringLiteral("-after-")) + channel, time);
    return time;
}

QStringList VisitoreSpDataSource::catchUpPending() const {
    const QString stored = m_store.getString(modePrefixed(m_store, QStringLiteral("-catch-up"))).value_or(QString());
    // Skipping empty parts matters for a finished list: it is stored as "", which would otherwise
    // split into one empty conversation.
    return stored.split(u'\n', Qt::SkipEmptyParts);
}

void VisitoreSpDataSource::setCatchUpPending(const QStringList &conversations) {
    m_store.setString(modePrefixed(m_store, QStringLiteral("-catch-up")), conversations.join(u'\n'));
}

} // namespace nuvaro
