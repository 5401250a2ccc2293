#pragma once

#include "data/m_widget.h"
#include "data/operator.h"
#include "data/visitor.h"

#include <QHash>
#include <QList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace nuvaro {

// The lists of the Chat and Archive tabs that come from the stored conversations.
enum class ConvSegment : int { Me = 0, Waiting, Other, Archive, Blocked };
inline constexpr int kConvSegmentCount = 5;

// One step in the order of a segment's list, in the order it happened; a list that mirrors the segment
// stays right by replaying them.
struct ConvListOp {
    enum class Kind { Insert, Remove, Move, Update, Reset };
    Kind kind = Kind::Reset;
    ConvSegment segment = ConvSegment::Me;
    int row = 0; // Insert: the new row; Remove, Update: the row; Move: the row it leaves
    int to = 0;  // Move: the row it holds afterwards
    qint64 key = 0;
};

// The stored conversations sorted into the segments of the conversation list, kept up to date one record
// at a time: a change costs the same whether a hundred or ten thousand conversations are stored.
class ConversationIndex {
public:
    struct Entry {
        Visitor visitor;
        quint8 segments = 0;       // bit per ConvSegment the record qualifies for (before de-duplication)
        bool passes = false;       // passes the widget filter
        bool unanswered = false;   // the visitor wrote last and it is unread
        qint64 chatOrder = 0;      // "last-message-ts" as yyyyMMddHHmmss; lowest when missing
        qint64 archiveOrder = 0;   // "last-action" the same way
        qint64 lastMessageMs = -1; // "last-message-ts" in milliseconds, -1 when it does not read
    };
    // When the operator last looked at a conversation, by the visitor's "au" (none: never).
    using LastLook = std::function<std::optional<qint64>(const QString &au)>;
    // How a written record's unread mark is decided: from the last look alone, or with closed and
    // unassigned conversations always unread.
    enum class UnreadRule { LastLook, OpenCountsUnread };

    void setRules(Operator op, const QList<MWidget> &widgets, QString filter, LastLook lastLook);
    const QString &filter() const { return m_filter; }
    void setFilter(const QString &filter);

    // Reads every record again.
    void rebuild(const std::map<qint64, Visitor> &records, UnreadRule rule);
    // One record written (with its new value) or removed (none).
    void update(qint64 key, const std::optional<Visitor> &visitor, UnreadRule rule);
    // Decides every unread mark again from the last looks (after the operator opened a conversation).
    void refreshUnread();

    int count(ConvSegment segment) const { return static_cast<int>(list(segment).size()); }
    qint64 keyAt(ConvSegment segment, int row) const { return list(segment)[static_cast<size_t>(row)].key; }
    const Entry *entry(qint64 key) const;
    std::optional<int> rowOf(ConvSegment segment, qint64 key) const;
    // How many conversations of a segment count as unanswered (Me and Waiting carry a count).
    int unanswered(ConvSegment segment) const { return m_unanswered[static_cast<size_t>(segment)]; }
    // The stored conversations that pass the filter, in stored order.
    QList<Visitor> visitors() const;
    int size() const { return static_cast<int>(m_entries.size()); }

    // The steps taken since the last call, numbered: the first one is opsBegin().
    QList<ConvListOp> takeOps();
    qint64 opsBegin() const { return m_opsBegin; }
    qint64 opsEnd() const { return m_opsBegin + m_ops.size(); }

    static qint64 orderOf(const std::optional<QString> &serviceTime);

private:
    struct Slot {
        qint64 order;
        qint64 key;
        bool operator<(const Slot &other) const { // newest first, then stored order
            return order != other.order ? order > other.order : key < other.key;
        }
        bool operator==(const Slot &) const = default;
    };
    using SlotList = std::vector<Slot>;
    // The records of one de-duplicated segment, by "au": the first stored one is listed.
    using Candidates = QHash<QString, std::set<qint64>>;

    Entry describe(const Visitor &visitor, UnreadRule rule) const;
    // The same without the segments, for a rebuild that classifies every entry afterwards anyway.
    Entry measure(const Visitor &visitor, UnreadRule rule) const;
    bool unreadOf(const Visitor &visitor, qint64 lastMessageMs, UnreadRule rule) const;
    void classify(Entry &entry) const;
    void place(ConvSegment segment, qint64 key, std::optional<Slot> before, std::optional<Slot> after);
    void replaceEntry(qint64 key, std::optional<Entry> fresh, bool changedData);
    void placeDirect(ConvSegment segment, qint64 key, const Entry *before, const Entry *after, bool changed);
    void placeDeduplicated(ConvSegment segment, qint64 key, const Entry *before, const Entry *after,
                           bool changed);
    std::optional<Slot> slotOf(ConvSegment segment, qint64 key, const Entry *entry) const;
    void count(const Entry &entry, int sign);
    void reclassifyAll();
    void pushOp(ConvListOp op);

    SlotList &list(ConvSegment segment) { return m_lists[static_cast<size_t>(segment)]; }
    const SlotList &list(ConvSegment segment) const { return m_lists[static_cast<size_t>(segment)]; }
    Candidates &candidates(ConvSegment segment) {
        return m_candidates[segment == ConvSegment::Archive ? 0 : 1];
    }

    Operator m_op;
    QHash<QString, MWidget> m_widgets;
    QString m_filter = QStringLiteral("All");
    LastLook m_lastLook;
    std::map<qint64, Entry> m_entries;
    std::array<SlotList, kConvSegmentCount> m_lists;
    std::array<Candidates, 2> m_candidates;
    std::array<int, kConvSegmentCount> m_unanswered{};
    QList<ConvListOp> m_ops;
    qint64 m_opsBegin = 0;
};

} // namespace nuvaro
