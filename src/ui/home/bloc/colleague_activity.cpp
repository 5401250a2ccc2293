/*
 * Keeps the latest presence of each fellow operator and answers from it who views or types in a
 * conversation. Time comes only from the function given at construction, and nothing here runs a
 * timer: the owner has to call expire() and ask typingEndsAtMs() itself.
 */
#include "ui/home/bloc/colleague_activity.h"

#include <algorithm>

namespace nuvaro {

ColleagueActivity::ColleagueActivity(std::function<qint64()> now, QObject *parent)
    : QObject(parent)
    , m_now(std::move(now)) {}

void ColleagueActivity::setOwnAu(const QString &au) {
    m_ownAu = au;
    // Drops an entry recorded before the own code was known, and tells of it only if there was
    // one.
    if (m_seen.remove(au) > 0) Q_EMIT changed();
}

void ColleagueActivity::setNames(const QList<Di> &partners) {
    QHash<QString, QString> names;
    for (const Di &partner : partners) {
        // The first membership that carries an operator decides the name; one without is passed
        // over, so a later one can still supply it. An empty name falls back to the mail.
        if (names.contains(partner.opAu) || !partner.op) continue;
        const QString name = partner.op->name.value_or(QString());
        names.insert(partner.opAu, name.isEmpty() ? partner.op->mail : name);
    }
    if (names == m_names) return;
    m_names = std::move(names);
    Q_EMIT changed();
}

void ColleagueActivity::presence(const QString &operatorAu, bool isTyping, const QString &conversationAu) {
    if (operatorAu.isEmpty() || operatorAu == m_ownAu) return;
    const qint64 now = m_now();
    // Creates an empty entry for a colleague seen for the first time. If that presence names no
    // conversation, it is recorded but changed() stays silent.
    Seen &seen = m_seen[operatorAu];
    const bool wasTyping = typedLately(seen, now);
    const QString wasIn = seen.conversationAu;
    if (seen.conversationAu != conversationAu) seen.typedAtMs.reset();
    seen.conversationAu = conversationAu;
    seen.lastMs = now;
    // A presence that says "not typing" ends the typing at once: the colleague's own clock said so.
    if (isTyping && !conversationAu.isEmpty())
        seen.typedAtMs = now;
    else
        seen.typedAtMs.reset();
    // Repeated typing is not announced: typing at 1000 and again at 3000 only moves the end from
    // 6000 to 8000.
    if (wasIn != conversationAu || wasTyping != typedLately(seen, now)) Q_EMIT changed();
}

bool ColleagueActivity::expire() {
    const qint64 now = m_now();
    int removed = 0;
    for (auto it = m_seen.begin(); it != m_seen.end();) {
        // A colleague last seen at 1000 is kept at 23000 and dropped at 23001.
        if (now - it->lastMs > kGoneMs) {
            it = m_seen.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    if (removed > 0) Q_EMIT changed();
    return removed > 0;
}

QList<ColleagueActivity::Colleague> ColleagueActivity::viewing(const QString &conversationAu) const {
    QList<Colleague> found;
    if (conversationAu.isEmpty()) return found;
    for (auto it = m_seen.begin(); it != m_seen.end(); ++it) {
        if (it->conversationAu == conversationAu) found.append({it.key(), nameOf(it.key()), it->typedAtMs});
    }
    // The hash has no fixed order, so equal names are settled by `au` to keep the result steady.
    std::sort(found.begin(), found.end(), [](const Colleague &a, const Colleague &b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.au < b.au;
    });
    return found;
}

QList<ColleagueActivity::Colleague> ColleagueActivity::typing(const QString &conversationAu) const {
    QList<Colleague> found = viewing(conversationAu);
    const qint64 now = m_now();
    found.removeIf(
        [this, now](const Colleague &colleague) { return !typedLately(m_seen.value(colleague.au), now); });
    return found;
}

std::optional<qint64> ColleagueActivity::typingEndsAtMs(const QString &conversationAu) const {
    std::optional<qint64> ends;
    // typing() returns only colleagues with typedAtMs set, which makes the dereference valid.
    for (const Colleague &colleague : typing(conversationAu))
        ends = std::max(ends.value_or(0), *colleague.typedAtMs + kTypedLatelyMs);
    return ends;
}

QStringList ColleagueActivity::openConversations() const {
    QStringList aus;
    for (const Seen &seen : m_seen) {
        if (!seen.conversationAu.isEmpty() && !aus.contains(seen.conversationAu))
            aus.append(seen.conversationAu);
    }
    aus.sort();
    return aus;
}

QString ColleagueActivity::nameOf(const QString &au) const {
    return m_names.value(au);
}

bool ColleagueActivity::typedLately(const Seen &seen, qint64 now) const {
    // The limit is exclusive: typing told at 1000 counts until 5999 and has ended at 6000, the
    // very moment typingEndsAtMs() gives.
    return seen.typedAtMs && now - *seen.typedAtMs < kTypedLatelyMs;
}

} // namespace nuvaro
