/*
 * Reads who holds a conversation from the activeOp text, rewrites that text when a team's holder
 * changes, and builds the ids of widget and operator channels. Most holder questions take one
 * path: normalise the text, split it into code and state entries, and compare these with the
 * widget's departements and asigns. The closed and blocked checks compare the normalised text as a
 * whole. The functions keep no answers between calls, but those given a Visitor write the
 * normalised text back into it.
 */
#include "ui/home/conversation_ownership.h"

#include "data/fast_json_reader.h"
#include "data/json.h"

#include <QSet>

#include <algorithm>

namespace nuvaro {
namespace {

const QString kEmpty = QStringLiteral("[]");
const QString kOnlineSuffix = QStringLiteral("onlineLi");
const QString kPairJoin = QStringLiteral("aannnnnnddd");

struct Entry {
    QString code;
    QString state;
    bool split = false; // an entry without ":" matches nothing
};

// Replaces the words wherever they stand, inside entries too: ["sales:waiting"] becomes
// ["sales:[]"], whose state waitingState still knows. The argument itself is changed, and a copy
// is returned.
QString normalise(QString &activeOp) {
    activeOp.replace(QStringLiteral("closed"), kEmpty);
    activeOp.replace(QStringLiteral("waiting"), kEmpty);
    return activeOp;
}

QString normalise(Visitor &visitor) {
    return normalise(visitor.activeOp);
}

// Splits at the first colon, so later ones stay in the state: "sales:a:b" gives code "sales" and
// state "a:b".
Entry toEntry(const QString &text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) return {text, QString(), false};
    return {text.left(colon), text.mid(colon + 1), true};
}

// The usual holder list, a JSON list of texts, read with the stream's fast reader: every stream message asks
// who holds its conversation. Anything else is left to the general reader.
bool readTextEntries(const QString &text, QList<Entry> &list) {
    // One reader per thread is reused, so threads do not share its buffers. The parsed items point
    // into the reader, so each text is copied into a QString before the next parse.
    thread_local FastJsonReader reader;
    const QByteArray utf8 = text.toUtf8();
    const auto root = reader.parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    simdjson::dom::array items;
    if (!root || root->get_array().get(items) != simdjson::SUCCESS) return false;
    for (const simdjson::dom::element item : items) {
        std::string_view entry;
        if (item.get_string().get(entry) != simdjson::SUCCESS) {
            // Entries read before the odd item are dropped, or the general reader would add them a
            // second time.
            list.clear();
            return false;
        }
        list.append(toEntry(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()))));
    }
    return true;
}

// An item that is not a text is split in its JSON form. Text that is no JSON list counts as a
// single entry, so a bare "sales:op1" still names a holder, while "blocked" has no colon and
// matches nothing.
QList<Entry> entriesOfNormalised(const QString &text) {
    QList<Entry> list;
    if (readTextEntries(text, list)) return list;
    const auto parsed = json::tryParse(text);
    if (parsed && parsed->is_array()) {
        for (const Json &item : *parsed)
            list.append(toEntry(item.is_string() ? json::text(item) : json::dump(item)));
    } else {
        list.append(toEntry(text));
    }
    return list;
}

QList<Entry> entries(Visitor &visitor) {
    return entriesOfNormalised(normalise(visitor));
}

// The bot's states count as waiting, since no operator has taken the conversation yet. "[]" is
// what normalise leaves of "waiting" in an entry.
bool waitingState(const QString &state) {
    return state == QStringLiteral("waiting") || state == QStringLiteral("theRobot") ||
           state == QStringLiteral("theErrorRobot") || state == kEmpty;
}

// A team without listed partners is served by everyone.
bool servedBy(const Team &team, const QString &operatorAu) {
    return team.partners.isEmpty() || team.partners.contains(operatorAu);
}

template <class Predicate>
bool anyEntry(const QList<Entry> &list, Predicate predicate) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Entry &entry) { return entry.split && predicate(entry); });
}

// Two ways to hold a conversation: a team's entry names this operator, or an entry carries the tag
// of a rule that covers the operator. For a rule the state does not matter, and an empty operator
// list covers everyone.
bool heldByMe(const Operator &op, const QList<Entry> &list, const MWidget &widget) {
    for (const Team &team : widget.config.departements) {
        if (anyEntry(list, [&](const Entry &e) { return e.code == team.code && e.state == op.au; }))
            return true;
    }
    for (const Asign &rule : widget.config.asigns) {
        const bool concernsMe = rule.operators.isEmpty() || rule.operators.contains(op.au);
        if (concernsMe && anyEntry(list, [&](const Entry &e) { return e.code == rule.tag; })) return true;
    }
    return false;
}

// Only teams are asked here; assignment rules have no waiting state.
bool waitingForMe(const Operator &op, const QList<Entry> &list, const MWidget &widget) {
    for (const Team &team : widget.config.departements) {
        if (servedBy(team, op.au) &&
            anyEntry(list, [&](const Entry &e) { return e.code == team.code && waitingState(e.state); }))
            return true;
    }
    return false;
}

} // namespace

bool thisVisitorOnMe(const Operator &op, Visitor &visitor, const MWidget &widget) {
    return heldByMe(op, entries(visitor), widget);
}

bool thisVisitorOnWait(const Operator &op, Visitor &visitor, const MWidget &widget) {
    return waitingForMe(op, entries(visitor), widget);
}

bool thisVisitorOnMeOrWait(const Operator &op, Visitor &visitor, const MWidget &widget) {
    const QList<Entry> list = entries(visitor);
    return heldByMe(op, list, widget) || waitingForMe(op, list, widget);
}

bool holdersOnMeOrWait(const Operator &op, const QString &activeOp, const MWidget &widget) {
    // normalise writes into its argument, so it is given a copy.
    QString text = activeOp;
    const QList<Entry> list = entriesOfNormalised(normalise(text));
    return heldByMe(op, list, widget) || waitingForMe(op, list, widget);
}

// Does not exclude thisVisitorOnMe: with ["a:op1","b:op2"] and op1 serving both teams, both are
// true for op1. A team op1 does not serve is passed over, and a rule counts when it names
// operators but not this one.
bool thisVisitorOnOther(const Operator &op, Visitor &visitor, const MWidget &widget) {
    const QList<Entry> list = entries(visitor);
    for (const Team &team : widget.config.departements) {
        if (servedBy(team, op.au) && anyEntry(list, [&](const Entry &e) {
                return e.code == team.code && !waitingState(e.state) && e.state != op.au;
            }))
            return true;
    }
    for (const Asign &rule : widget.config.asigns) {
        const bool others = !rule.operators.isEmpty() && !rule.operators.contains(op.au);
        if (others && anyEntry(list, [&](const Entry &e) { return e.code == rule.tag; })) return true;
    }
    return false;
}

// Holds only when the whole text is "[]"; a list with one waiting entry is not closed.
bool thisVisitorClosed(Visitor &visitor) {
    return normalise(visitor) == kEmpty;
}

bool thisVisitorBlocked(Visitor &visitor) {
    const QString text = normalise(visitor);
    return text == QStringLiteral("[\"blocked\"]") || text == QStringLiteral("blocked");
}

// The new entry goes to the end: ["a:op1","b:op2"] with code a and state op3 gives
// ["b:op2","a:op3"]. Items that are not texts are dropped, and text that is no JSON list starts
// from an empty one. "closed" adds no entry, so closing the last team leaves an empty list.
QString putChatOnOp(const QString &code, const QString &activeOp, const QString &state) {
    QStringList kept;
    const auto parsed = json::tryParse(activeOp);
    if (parsed && parsed->is_array()) {
        for (const Json &item : *parsed) {
            if (!item.is_string()) continue;
            const QString entry = json::text(item);
            if (entry.section(u':', 0, 0) != code) kept.append(entry);
        }
    }
    if (state != QStringLiteral("closed")) kept.append(code + u':' + state);
    return json::dump(json::textArray(kept));
}

bool diAuCheck(const QList<Di> &dis, const QString &operatorAu) {
    return std::any_of(dis.begin(), dis.end(), [&](const Di &di) { return di.opAu == operatorAu; });
}

QStringList getWidgetAuList(const QList<Di> &dis) {
    QStringList aus;
    for (const Di &di : dis)
        aus.append(di.au);
    return aus;
}

QStringList addEndToKeys(const QStringList &keys) {
    QStringList rooms;
    for (const QString &key : keys)
        rooms.append(key + kOnlineSuffix);
    return rooms;
}

QStringList getChannelsFromPartnerDis(const QList<Di> &partners, const QString &ownAu) {
    QStringList rooms;
    // The two operators are joined first and that pair is then joined with the widget code: "p2"
    // and "p1" give "operatorsChat-p1aannnnnndddp2".
    for (const Di &partner : partners)
        rooms.append(channelIdMaker(channelIdMaker2(partner.opAu, ownAu), kOperatorsChat));
    return rooms;
}

// The smaller code goes first, so both sides reach the same id whatever order they pass. A code
// that already holds "-" is taken for a finished id and returned unchanged.
QString channelIdMaker(const QString &a, const QString &b) {
    if (a.contains(u'-')) return a;
    if (b.contains(u'-')) return b;
    return a < b ? a + u'-' + b : b + u'-' + a;
}

// Works like channelIdMaker, but with a joint that has no "-", so the pair can still be joined
// with a widget code afterwards.
QString channelIdMaker2(const QString &a, const QString &b) {
    if (a.contains(kPairJoin)) return a;
    if (b.contains(kPairJoin)) return b;
    return a < b ? a + kPairJoin + b : b + kPairJoin + a;
}

// The first record of each code wins and the order is kept, so callers should put the preferred
// copy first.
QList<Visitor> deleteDuplicates(const QList<Visitor> &visitors) {
    QList<Visitor> unique;
    QSet<QString> seen;
    for (const Visitor &visitor : visitors) {
        if (seen.contains(visitor.au)) continue;
        seen.insert(visitor.au);
        unique.append(visitor);
    }
    return unique;
}

} // namespace nuvaro
