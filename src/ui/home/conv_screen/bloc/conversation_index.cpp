/*
 * Sorts the stored conversations into segments and records changes to a segment's rows as
 * operations that a mirroring list can replay. One changed record goes from update through
 * replaceEntry to the two placing methods, which compare the old entry with the new and let place
 * edit the sorted list. New rules, a new filter or a full read go through reclassifyAll, which
 * rebuilds the lists and records a single Reset. The entries are the base; the lists, the
 * candidate sets and the unanswered counts are derived from them and must change together.
 */
#include "ui/home/conv_screen/bloc/conversation_index.h"
#include "ui/home/inbox_names.h"

#include "core/service_time.h"
#include "ui/home/conversation_ownership.h"
#include "ui/home/last_message.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace nuvaro {
namespace {

// Sorts below any time that parses, so records without a time gather at one end.
constexpr qint64 kUnordered = std::numeric_limits<qint64>::min();

quint8 bitOf(ConvSegment segment) {
    return static_cast<quint8>(1u << static_cast<int>(segment));
}

bool directSegment(ConvSegment segment) {
    return segment == ConvSegment::Me || segment == ConvSegment::Waiting || segment == ConvSegment::Other;
}

constexpr std::array<ConvSegment, kConvSegmentCount> kSegments = {
    ConvSegment::Me, ConvSegment::Waiting, ConvSegment::Other, ConvSegment::Archive, ConvSegment::Blocked};

} // namespace

qint64 ConversationIndex::orderOf(const std::optional<QString> &serviceTime) {
    // Packs the parts as base-100 digits: 12, 5, 30 become 120530. Comparing the numbers then
    // compares the times, provided each part after the first is below 100.
    const auto parts = serviceTime ? serviceTimeParts(*serviceTime) : std::nullopt;
    if (!parts) return kUnordered;
    qint64 order = 0;
    for (int part : *parts)
        order = order * 100 + part;
    return order;
}

void ConversationIndex::setRules(Operator op, const QList<MWidget> &widgets, QString filter,
                                 LastLook lastLook) {
    m_op = std::move(op);
    m_widgets.clear();
    for (const MWidget &widget : widgets)
        m_widgets.insert(widget.au, widget);
    m_filter = std::move(filter);
    m_lastLook = std::move(lastLook);
    // Sorts again from the entries already held; their unread flags stay as measured, and the new
    // lookup is used from the next measurement or refreshUnread on.
    reclassifyAll();
}

void ConversationIndex::setFilter(const QString &filter) {
    if (filter == m_filter) return;
    m_filter = filter;
    reclassifyAll();
}

bool ConversationIndex::unreadOf(const Visitor &visitor, qint64 lastMessageMs, UnreadRule rule) const {
    if (rule == UnreadRule::OpenCountsUnread &&
        (visitor.activeOp == QStringLiteral("[]") || visitor.activeOp == QStringLiteral("closed")))
        return true;
    // Example: last look 900 and message 1000 give unread; both 1000 give read, since only a later
    // message counts. With no look, or a message time that is missing and so negative, the
    // conversation counts as unread.
    const std::optional<qint64> looked = m_lastLook ? m_lastLook(visitor.au) : std::nullopt;
    if (!looked || lastMessageMs < 0) return true;
    return *looked < lastMessageMs;
}

ConversationIndex::Entry ConversationIndex::describe(const Visitor &visitor, UnreadRule rule) const {
    // measure must come first, because classify reads the unread flag it sets.
    Entry entry = measure(visitor, rule);
    classify(entry);
    return entry;
}

ConversationIndex::Entry ConversationIndex::measure(const Visitor &visitor, UnreadRule rule) const {
    Entry entry;
    entry.visitor = visitor;
    entry.lastMessageMs = visitor.lastMessageTs ? serviceTimeMs(*visitor.lastMessageTs) : -1;
    entry.visitor.unread = unreadOf(visitor, entry.lastMessageMs, rule);
    entry.chatOrder = orderOf(visitor.lastMessageTs);
    // Marking a conversation read appends a space to its last action so that the store speaks; the time
    // is what is left without it.
    entry.archiveOrder = orderOf(visitor.lastAction.trimmed());
    return entry;
}

void ConversationIndex::classify(Entry &entry) const {
    const Visitor &visitor = entry.visitor;
    entry.passes = m_filter == inbox::kAllWidgets || m_filter == visitor.widgetAu;
    entry.segments = 0;
    const LastMessage last = LastMessage::split(visitor.lastMessage);
    entry.unanswered =
        last.present && last.sender == visitor.au && last.sender != visitor.widgetAu && visitor.unread;
    const auto widget = m_widgets.constFind(visitor.widgetAu);
    // A record whose widget is unknown is listed in no segment, yet it can still pass the filter
    // and then appears in visitors().
    if (!entry.passes || widget == m_widgets.constEnd()) return;
    // The predicates normalise the record they are given; the stored one stays as the service wrote it.
    Visitor scratch = visitor;
    if (thisVisitorOnMe(m_op, scratch, *widget)) entry.segments |= bitOf(ConvSegment::Me);
    if (thisVisitorOnWait(m_op, scratch, *widget)) entry.segments |= bitOf(ConvSegment::Waiting);
    if (thisVisitorOnOther(m_op, scratch, *widget)) entry.segments |= bitOf(ConvSegment::Other);
    if (thisVisitorClosed(scratch) && visitor.lastMessageTs && !visitor.lastMessageTs->isEmpty())
        entry.segments |= bitOf(ConvSegment::Archive);
    if (thisVisitorBlocked(scratch)) entry.segments |= bitOf(ConvSegment::Blocked);
}

const ConversationIndex::Entry *ConversationIndex::entry(qint64 key) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

std::optional<int> ConversationIndex::rowOf(ConvSegment segment, qint64 key) const {
    const Entry *known = entry(key);
    const auto slot = slotOf(segment, key, known);
    if (!slot) return std::nullopt;
    const SlotList &slots = list(segment);
    const auto at = std::lower_bound(slots.begin(), slots.end(), *slot);
    if (at == slots.end() || at->key != key) return std::nullopt;
    return static_cast<int>(at - slots.begin());
}

// Where a record stands in a segment, given its entry; none when it is not listed there.
std::optional<ConversationIndex::Slot> ConversationIndex::slotOf(ConvSegment segment, qint64 key,
                                                                 const Entry *entry) const {
    if (!entry || !(entry->segments & bitOf(segment))) return std::nullopt;
    if (directSegment(segment)) return Slot{entry->chatOrder, key};
    const Candidates &group = m_candidates[segment == ConvSegment::Archive ? 0 : 1];
    const auto keys = group.constFind(entry->visitor.au);
    // Of the candidates sharing an "au", only the one with the lowest key is listed; the rest wait
    // in the set.
    if (keys == group.constEnd() || keys->empty() || *keys->begin() != key) return std::nullopt;
    return Slot{entry->archiveOrder, key};
}

QList<Visitor> ConversationIndex::visitors() const {
    QList<Visitor> list;
    // Goes through the entries as stored, not by segment, and includes records that pass the
    // filter but stand in no segment.
    for (const auto &[key, entry] : m_entries) {
        if (entry.passes) list.append(entry.visitor);
    }
    return list;
}

QList<ConvListOp> ConversationIndex::takeOps() {
    m_opsBegin += m_ops.size();
    QList<ConvListOp> ops;
    ops.swap(m_ops);
    return ops;
}

void ConversationIndex::pushOp(ConvListOp op) {
    m_ops.append(op);
}

// The counts hold only if an entry is taken out with the same unanswered flag and segments it was
// added with, so callers subtract before they change an entry and add after.
void ConversationIndex::count(const Entry &entry, int sign) {
    if (!entry.unanswered) return;
    for (ConvSegment segment : {ConvSegment::Me, ConvSegment::Waiting}) {
        if (entry.segments & bitOf(segment)) m_unanswered[static_cast<size_t>(segment)] += sign;
    }
}

// ---- Whole rebuilds ------------------------------------------------------------------------------------

void ConversationIndex::rebuild(const std::map<qint64, Visitor> &records, UnreadRule rule) {
    m_entries.clear();
    // Only measured here, as reclassifyAll classifies the entries anyway; the records come in
    // ascending key order, so the end is the right hint each time.
    for (const auto &[key, visitor] : records)
        m_entries.emplace_hint(m_entries.end(), key, measure(visitor, rule));
    reclassifyAll();
}

void ConversationIndex::reclassifyAll() {
    for (SlotList &slots : m_lists)
        slots.clear();
    for (Candidates &group : m_candidates)
        group.clear();
    m_unanswered.fill(0);
    for (auto &[key, entry] : m_entries) {
        classify(entry);
        count(entry, +1);
        for (ConvSegment segment : kSegments) {
            if (!(entry.segments & bitOf(segment))) continue;
            if (directSegment(segment))
                list(segment).push_back({entry.chatOrder, key});
            else
                candidates(segment)[entry.visitor.au].insert(key);
        }
    }
    // Runs after all records are in the candidate sets, since a set's first key is known only
    // then.
    for (ConvSegment segment : {ConvSegment::Archive, ConvSegment::Blocked}) {
        for (const std::set<qint64> &keys : std::as_const(candidates(segment))) {
            const qint64 first = *keys.begin();
            list(segment).push_back({m_entries.at(first).archiveOrder, first});
        }
    }
    // Rows were appended unsorted; later binary searches and insertions rely on this order.
    for (SlotList &slots : m_lists)
        std::sort(slots.begin(), slots.end());
    pushOp({ConvListOp::Kind::Reset});
}

void ConversationIndex::refreshUnread() {
    for (auto &[key, entry] : m_entries) {
        // Uses the plain last look even for open conversations, so one marked unread by
        // OpenCountsUnread can become read here.
        const bool unread = unreadOf(entry.visitor, entry.lastMessageMs, UnreadRule::LastLook);
        if (unread == entry.visitor.unread) continue;
        count(entry, -1);
        entry.visitor.unread = unread;
        classify(entry);
        count(entry, +1);
        for (ConvSegment segment : kSegments) {
            // The sort orders come from times, not from the flag, so the slot is not moved and the
            // operation names its row twice.
            if (const auto row = rowOf(segment, key))
                pushOp({ConvListOp::Kind::Update, segment, *row, *row, key});
        }
    }
}

// ---- One record ----------------------------------------------------------------------------------------

void ConversationIndex::update(qint64 key, const std::optional<Visitor> &visitor, UnreadRule rule) {
    std::optional<Entry> fresh;
    if (visitor) fresh = describe(*visitor, rule);
    replaceEntry(key, std::move(fresh), true);
}

void ConversationIndex::replaceEntry(qint64 key, std::optional<Entry> fresh, bool changedData) {
    std::optional<Entry> old;
    if (const auto found = m_entries.find(key); found != m_entries.end()) old = found->second;
    if (!old && !fresh) return;
    if (old) count(*old, -1);
    const Entry *before = old ? &*old : nullptr;
    const Entry *after = fresh ? &*fresh : nullptr;
    // m_entries keeps the old entry until the segments are placed, as placeDeduplicated looks up
    // other records there. after points into fresh, so it must not be used once fresh has been
    // moved into the map.
    for (ConvSegment segment : kSegments) {
        if (directSegment(segment))
            placeDirect(segment, key, before, after, changedData);
        else
            placeDeduplicated(segment, key, before, after, changedData);
    }
    if (fresh) {
        count(*fresh, +1);
        m_entries.insert_or_assign(key, std::move(*fresh));
    } else {
        m_entries.erase(key);
    }
}

void ConversationIndex::placeDirect(ConvSegment segment, qint64 key, const Entry *before, const Entry *after,
                                    bool changed) {
    std::optional<Slot> from;
    std::optional<Slot> to;
    if (before && (before->segments & bitOf(segment))) from = Slot{before->chatOrder, key};
    if (after && (after->segments & bitOf(segment))) to = Slot{after->chatOrder, key};
    place(segment, key, from, to);
    // A record that stays listed may show new data, so an Update follows any Move and names the
    // row it has now: going from row 4 to row 1 gives Move 4 to 1, then Update 1.
    if (changed && from && to) {
        if (const auto row = std::lower_bound(list(segment).begin(), list(segment).end(), *to);
            row != list(segment).end() && row->key == key)
            pushOp({ConvListOp::Kind::Update, segment, int(row - list(segment).begin()),
                    int(row - list(segment).begin()), key});
    }
}

// A de-duplicated segment lists the first stored record of each "au": a change to one record can list or
// unlist another one with the same "au".
void ConversationIndex::placeDeduplicated(ConvSegment segment, qint64 key, const Entry *before,
                                          const Entry *after, bool changed) {
    Candidates &group = candidates(segment);
    const bool wasCandidate = before && (before->segments & bitOf(segment));
    const bool isCandidate = after && (after->segments & bitOf(segment));
    // Holds two values when a candidate's "au" changed, so that the old group and the new one are
    // both checked.
    QStringList aus;
    if (wasCandidate) aus.append(before->visitor.au);
    if (isCandidate && !aus.contains(after->visitor.au)) aus.append(after->visitor.au);
    if (aus.isEmpty()) return;

    auto firstOf = [&group](const QString &au) -> std::optional<qint64> {
        const auto keys = group.constFind(au);
        if (keys == group.constEnd() || keys->empty()) return std::nullopt;
        return *keys->begin();
    };
    // Must be read before the sets are edited. Example: keys 3 and 8 share an "au" and 3 is
    // listed; when 3 leaves, the first becomes 8, so 3 gets a Remove and 8 an Insert. If 2 joins
    // instead, 3 is removed and 2 inserted.
    QList<qint64> listedBefore;
    for (const QString &au : aus) {
        if (const auto first = firstOf(au)) listedBefore.append(*first);
    }
    if (wasCandidate) {
        auto keys = group.find(before->visitor.au);
        keys->erase(key);
        if (keys->empty()) group.erase(keys);
    }
    if (isCandidate) group[after->visitor.au].insert(key);
    QList<qint64> listedAfter;
    for (const QString &au : aus) {
        if (const auto first = firstOf(au)) listedAfter.append(*first);
    }

    // For the record being changed, the old slot needs the order from before and the new slot the
    // one from after; m_entries still holds the old entry at this point.
    auto orderOfKey = [&](qint64 which, const Entry *own) {
        return which == key ? own->archiveOrder : m_entries.at(which).archiveOrder;
    };
    QList<qint64> touched = listedBefore;
    for (qint64 which : listedAfter) {
        if (!touched.contains(which)) touched.append(which);
    }
    for (qint64 which : touched) {
        std::optional<Slot> from;
        std::optional<Slot> to;
        if (listedBefore.contains(which)) from = Slot{orderOfKey(which, before), which};
        if (listedAfter.contains(which)) to = Slot{orderOfKey(which, after), which};
        place(segment, which, from, to);
        if (changed && which == key && from && to) {
            const auto row = std::lower_bound(list(segment).begin(), list(segment).end(), *to);
            const int at = int(row - list(segment).begin());
            pushOp({ConvListOp::Kind::Update, segment, at, at, key});
        }
    }
}

// Moves one record's slot in a segment's sorted list and says so.
void ConversationIndex::place(ConvSegment segment, qint64 key, std::optional<Slot> before,
                              std::optional<Slot> after) {
    SlotList &slots = list(segment);
    if (before && after && *before == *after) return;
    std::optional<int> fromRow;
    if (before) {
        // The slot must equal the stored one exactly, order included, or the search lands
        // elsewhere; callers therefore build it from the old entry.
        const auto at = std::lower_bound(slots.begin(), slots.end(), *before);
        Q_ASSERT(at != slots.end() && at->key == key);
        fromRow = int(at - slots.begin());
        slots.erase(at);
    }
    std::optional<int> toRow;
    if (after) {
        // Searched after the erase, so the row counts without the moved record: in A, B, C, D,
        // moving A between C and D takes it from row 0 to row 2.
        const auto at = std::lower_bound(slots.begin(), slots.end(), *after);
        toRow = int(at - slots.begin());
        slots.insert(at, *after);
    }
    if (fromRow && toRow) {
        // A new order can leave the row where it was; then there is no Move, and the placing
        // method reports changed data with its own Update.
        if (*fromRow != *toRow) pushOp({ConvListOp::Kind::Move, segment, *fromRow, *toRow, key});
    } else if (fromRow) {
        pushOp({ConvListOp::Kind::Remove, segment, *fromRow, *fromRow, key});
    } else if (toRow) {
        pushOp({ConvListOp::Kind::Insert, segment, *toRow, *toRow, key});
    }
}

} // namespace nuvaro
