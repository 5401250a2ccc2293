#pragma once

#include "data/source/box_base.h"
#include "data/source/box_table.h"
#include "data/source/held_writes_journal.h"
#include "data/source/type_adapter.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

namespace nuvaro {

// The hash of a box index's texts (message ids, visitor codes), looked up on every stream message. It is Qt's
// seeded text hash; it is not declared noexcept so that the standard map keeps each entry's hash, and
// growing the map then never hashes a text again (a message box's index grows by doubling all day).
struct BoxIndexHash {
    std::size_t operator()(const QString &text) const { return qHash(text, QHashSeed::globalSeed()); }
};

// A named box of records with integer keys in insertion order. Reads come from the in-memory mirror;
// every write stores the whole record and is committed before it returns, except inside a group of the
// database (see SqliteDatabase::groupUntilIdle): there the box keeps its writes and writes them at the group's
// commit, again at every try until one goes through. A released box keeps no mirror until it is read again
// (see release()).
template <class T>
class Box : public BoxBase, private HeldWrites {
public:
    Box(QString name, BoxTable &table, std::shared_ptr<const TypeAdapter<T>> adapter)
        : BoxBase(std::move(name))
        , m_table(table)
        , m_adapter(std::move(adapter)) {
        reloadFromTable();
    }

    int typeId() const override { return m_adapter->typeId(); }

    qsizetype size() const { return m_released ? m_releasedSize : static_cast<qsizetype>(m_records.size()); }
    bool isEmpty() const { return size() == 0; }
    QList<T> values() const {
        QList<T> list;
        list.reserve(size());
        for (const auto &[key, record] : mirror())
            list.append(record);
        return list;
    }
    QList<qint64> keys() const {
        QList<qint64> list;
        list.reserve(size());
        for (const auto &entry : mirror())
            list.append(entry.first);
        return list;
    }
    std::optional<T> get(qint64 key) const {
        const auto &records = mirror();
        const auto found = records.find(key);
        return found == records.end() ? std::nullopt : std::optional<T>(found->second);
    }
    const std::map<qint64, T> &entries() const { return mirror(); }

    // Lets go of the records held in memory, and of the index; the box stays usable. The next read loads
    // them from the table again, while records added meanwhile go straight to the table. Kept: the count
    // and the hashes of the index texts, so that a record whose text is surely new is added without loading
    // the box (a text whose hash is known loads it: only the records can tell). For boxes that grow all day
    // and are seldom read (the conversations nobody has open).
    void release() {
        if (m_released || m_batchDepth > 0 || m_clearHeld) return;
        // Writes that wait for the group's commit keep their records: the table does not have them yet.
        for (qint64 key : m_deferred) {
            const auto record = m_records.find(key);
            if (record != m_records.end()) m_heldWhileReleased.insert_or_assign(key, record->second);
        }
        m_releasedSize = static_cast<qsizetype>(m_records.size());
        m_releasedTexts.clear();
        if (m_indexText) {
            m_releasedTexts.reserve(m_releasedSize);
            for (const auto &[key, record] : m_records)
                m_releasedTexts.insert(BoxIndexHash{}(m_indexText(record)));
        }
        std::map<qint64, T>().swap(m_records);
        decltype(m_index)().swap(m_index);
        m_indexStale = m_indexText != nullptr;
        m_released = true;
    }
    bool isReleased() const { return m_released; }

    // Keeps the keys of the records by a text they carry (a message's id, a visitor's "au"), so that
    // finding one does not walk the whole box. Kept up to date by every write.
    using IndexText = QString (*)(const T &);
    void indexBy(IndexText text) {
        if (m_indexText == text) return;
        mirror(); // the hashes a released box keeps are of the old texts
        m_indexText = text;
        rebuildIndex();
    }
    std::optional<qint64> firstKeyOf(const QString &text) const { return keyOf(text, false); }
    std::optional<qint64> lastKeyOf(const QString &text) const { return keyOf(text, true); }

    qint64 add(T record) {
        const qint64 key = m_nextKey;
        put(key, std::move(record));
        return key;
    }

    void put(qint64 key, T record) {
        // A record that may be there needs the mirror: its index entry and any held-back write.
        if (m_released && key < m_nextKey) mirror();
        store(key, std::move(record), true);
        announce(key);
    }

    // Adds the record unless the index holds its text already, finding and indexing it with one lookup (the
    // stream adds every message this way). The new key, or none when a record with that text is there. For
    // boxes given an index.
    std::optional<qint64> addIfNew(T record) {
        Q_ASSERT(m_indexText);
        if (m_released) {
            if (!m_releasedTexts.contains(BoxIndexHash{}(m_indexText(record)))) {
                const qint64 key = m_nextKey;
                store(key, std::move(record), true);
                announce(key);
                return key;
            }
            mirror();
        }
        if (m_indexStale) buildIndex();
        const auto [entry, created] = m_index.try_emplace(m_indexText(record));
        if (!created && !entry->second.isEmpty()) return std::nullopt;
        const qint64 key = m_nextKey;
        try {
            store(key, std::move(record), false); // touches no index entry: `entry` stays valid
        } catch (...) {
            if (entry->second.isEmpty()) m_index.erase(entry);
            throw;
        }
        entry->second.append(key); // the newest key: the list stays in order
        announce(key);
        return key;
    }

    void remove(qint64 key) {
        if (!mirror().count(key)) return;
        if (m_table.database().isGrouping())
            hold(key); // gone from the mirror: written as a removal
        else
            m_table.remove(name(), key);
        unindex(key);
        m_records.erase(key);
        logChange(key);
        notify();
    }

    void clear() {
        if (m_table.database().isGrouping()) {
            m_deferred.clear();
            m_heldWhileReleased.clear();
            m_clearHeld = true;
            registerHeld();
        } else {
            m_table.clear(name());
        }
        m_records.clear();
        forgetReleased();
        m_index.clear();
        logReset();
        notify();
    }

    // Several writes as one transaction and one change notification: all of them land, or none.
    template <class Work>
    void batch(Work work) {
        if (m_table.database().isGrouping()) {
            heldBatch(work);
            return;
        }
        ++m_batchDepth;
        try {
            m_table.database().transaction([&] { work(*this); });
        } catch (...) {
            --m_batchDepth;
            m_pending = false;
            reloadFromTable(); // the transaction was rolled back: the mirror follows the table again
            throw;
        }
        --m_batchDepth;
        // A batch that changed nothing tells nobody: listeners that read the box again on every change
        // (and open it through such a batch) would otherwise wake each other without end.
        if (m_pending) notify();
    }

    // Empties the box and adds the records in order, in one transaction. The records move into the mirror:
    // a bulk write of thousands of them copies none. A large list is encoded, and then moved into the new
    // mirror, by a helper thread while this one writes the records encoded so far: the table's inserts take
    // longest, and the rest hides behind them.
    void replaceAll(QList<T> records) {
        if (m_table.database().isGrouping()) {
            replaceHeld(std::move(records));
            return;
        }
        const qsizetype count = records.size();
        const qint64 firstKey = m_nextKey;
        std::vector<QByteArray> encoded(static_cast<std::size_t>(count));
        std::map<qint64, T> fresh;
        std::atomic<qsizetype> ready{0};
        const auto prepare = [&] {
            for (qsizetype i = 0; i < count; ++i) {
                encoded[static_cast<std::size_t>(i)] = m_adapter->write(std::as_const(records)[i]);
                ready.store(i + 1, std::memory_order_release);
                if ((i & 63) == 63 || i + 1 == count) ready.notify_one();
            }
            qint64 key = firstKey;
            for (T &record : records)
                fresh.emplace_hint(fresh.end(), key++, std::move(record));
        };
        std::jthread helper; // joined before the lists it works on go, even when the write fails
        if (count >= kHelpedReplaceFrom)
            helper = std::jthread(prepare);
        else
            prepare();
        m_table.database().transaction([&] {
            m_table.clear(name());
            const QByteArray boxName = name().toUtf8();
            qsizetype available = ready.load(std::memory_order_acquire);
            for (qsizetype i = 0; i < count; ++i) {
                while (available <= i) {
                    ready.wait(available, std::memory_order_acquire);
                    available = ready.load(std::memory_order_acquire);
                }
                m_table.putUtf8(boxName, firstKey + i, m_adapter->typeId(), encoded[static_cast<std::size_t>(i)]);
            }
        });
        if (helper.joinable()) helper.join();
        m_records.swap(fresh);
        forgetReleased();
        m_nextKey = firstKey + count;
        rebuildIndex();
        logReset();
        notify();
    }

    ~Box() override { m_table.database().forgetHeld(this); }

private:
    // The group's commit; after one that failed, the same writes come again.
    void writeHeld() override {
        const QByteArray boxName = name().toUtf8();
        eachHeld([this] { m_table.clear(name()); },
                 [&](qint64 key, const QByteArray &data) { m_table.putUtf8(boxName, key, typeId(), data); },
                 [this](qint64 key) { m_table.remove(name(), key); });
    }
    void journalHeld(HeldWritesJournal &journal) override {
        eachHeld([&] { journal.clearBox(name()); },
                 [&](qint64 key, const QByteArray &data) { journal.putRecord(name(), key, typeId(), data); },
                 [&](qint64 key) { journal.removeRecord(name(), key); });
    }
    // What the group's commit writes for this box, in the order it writes it.
    template <class Clear, class Put, class Remove>
    void eachHeld(Clear clear, Put put, Remove remove) {
        if (m_clearHeld) clear();
        std::sort(m_deferred.begin(), m_deferred.end());
        m_deferred.erase(std::unique(m_deferred.begin(), m_deferred.end()), m_deferred.end());
        // A key without a record was removed after it was written last.
        for (qint64 key : m_deferred) {
            if (const T *record = heldRecord(key))
                put(key, m_adapter->write(*record));
            else
                remove(key);
        }
    }
    void heldWritten() override {
        m_deferred.clear();
        m_heldWhileReleased.clear();
        m_clearHeld = false;
        m_registered = false;
    }
    const T *heldRecord(qint64 key) const {
        const std::map<qint64, T> &records = m_released ? m_heldWhileReleased : m_records;
        const auto found = records.find(key);
        return found == records.end() ? nullptr : &found->second;
    }
    void registerHeld() {
        if (m_registered) return;
        m_registered = true;
        m_table.database().holdUntilCommit(this);
    }
    void hold(qint64 key) {
        registerHeld();
        m_deferred.push_back(key);
    }

    // Within a group the batch changes the mirror only, and its writes wait with the others; a batch that
    // fails puts the mirror back as it was.
    template <class Work>
    void heldBatch(Work &work) {
        const std::map<qint64, T> records = mirror();
        const std::vector<qint64> deferred = m_deferred;
        const bool clearHeld = m_clearHeld;
        ++m_batchDepth;
        try {
            work(*this);
        } catch (...) {
            --m_batchDepth;
            m_pending = false;
            m_records = records;
            m_deferred = deferred;
            m_clearHeld = clearHeld;
            rebuildIndex();
            logReset();
            throw;
        }
        --m_batchDepth;
        if (m_pending) notify();
    }

    // Within a group the new list is the mirror at once and is written, with the emptying, at the commit.
    void replaceHeld(QList<T> records) {
        m_deferred.clear();
        m_heldWhileReleased.clear();
        m_clearHeld = true;
        registerHeld();
        std::map<qint64, T> fresh;
        qint64 key = m_nextKey;
        for (T &record : records) {
            m_deferred.push_back(key);
            fresh.emplace_hint(fresh.end(), key++, std::move(record));
        }
        m_records.swap(fresh);
        forgetReleased();
        m_nextKey = key;
        rebuildIndex();
        logReset();
        notify();
    }

    void reloadFromTable() {
        qint64 nextKey = 0;
        std::map<qint64, T> records = readTable(nextKey);
        m_records.swap(records);
        forgetReleased();
        m_nextKey = std::max(m_nextKey, nextKey);
        rebuildIndex();
        logReset();
    }
    std::map<qint64, T> readTable(qint64 &nextKey) const {
        std::map<qint64, T> records;
        for (const BoxTable::Row &row : m_table.load(name())) {
            if (row.type != m_adapter->typeId()) throw StoreError("box record of another type");
            records.emplace_hint(records.end(), row.key, m_adapter->read(RecordFields::decode(row.data)));
            nextKey = row.key + 1;
        }
        return records;
    }
    // The records, loaded again if the box was released. Nothing changed meanwhile that the index, the key
    // counter or the change log do not know already.
    const std::map<qint64, T> &mirror() const {
        if (m_released) {
            qint64 nextKey = 0;
            m_records = readTable(nextKey);
            // What waits for the group's commit is newer than the table.
            for (qint64 key : m_deferred) {
                const auto held = m_heldWhileReleased.find(key);
                if (held != m_heldWhileReleased.end())
                    m_records.insert_or_assign(key, held->second);
                else
                    m_records.erase(key);
            }
            m_heldWhileReleased.clear();
            forgetReleased(); // the index is still marked stale: it is built when first searched
        }
        return m_records;
    }
    void forgetReleased() const {
        m_released = false;
        QSet<std::size_t>().swap(m_releasedTexts);
    }
    // Writes the record (now, or when the open group commits) and keeps it in the mirror; a released box
    // takes only new keys here, which go straight to the table.
    void store(qint64 key, T record, bool indexIt) {
        SqliteDatabase &database = m_table.database();
        if (m_released) {
            if (indexIt && m_indexText) m_releasedTexts.insert(BoxIndexHash{}(m_indexText(record)));
            if (database.isGrouping()) {
                hold(key);
                m_heldWhileReleased.insert_or_assign(key, std::move(record));
            } else {
                m_table.put(name(), key, m_adapter->typeId(), m_adapter->write(record));
            }
            ++m_releasedSize;
        } else {
            if (database.isGrouping()) {
                // Within a group only the last version of a record is written, when the group commits.
                hold(key);
            } else {
                m_table.put(name(), key, m_adapter->typeId(), m_adapter->write(record));
            }
            unindex(key);
            const auto stored = m_records.insert_or_assign(key, std::move(record)).first;
            if (indexIt) index(key, stored->second);
        }
        m_nextKey = std::max(m_nextKey, key + 1);
    }
    void announce(qint64 key) {
        logChange(key);
        notify();
    }

    std::optional<qint64> keyOf(const QString &text, bool last) const {
        Q_ASSERT(m_indexText); // only boxes given an index are searched this way
        if (m_released && !m_releasedTexts.contains(BoxIndexHash{}(text))) return std::nullopt;
        if (m_indexStale) buildIndex();
        const auto keys = m_index.find(text);
        if (keys == m_index.end() || keys->second.isEmpty()) return std::nullopt;
        return last ? keys->second.back() : keys->second.front();
    }
    void index(qint64 key, const T &record) const {
        if (!m_indexText || m_indexStale) return;
        // Keys arrive mostly in increasing order; the list stays sorted.
        IndexKeys &keys = m_index[m_indexText(record)];
        auto at = keys.end();
        while (at != keys.begin() && *(at - 1) > key)
            --at;
        keys.insert(at, key);
    }
    void unindex(qint64 key) {
        if (!m_indexText || m_indexStale) return;
        const auto stored = m_records.find(key);
        if (stored == m_records.end()) return;
        const auto keys = m_index.find(m_indexText(stored->second));
        if (keys == m_index.end()) return;
        keys->second.removeOne(key);
        if (keys->second.isEmpty()) m_index.erase(keys);
    }
    // After a change of the whole box the index is built again when it is first searched: a bulk write of
    // thousands of records does not wait for it, and a box replaced again before anyone searches it never
    // builds it at all.
    void rebuildIndex() {
        m_index.clear();
        m_indexStale = m_indexText != nullptr;
    }
    void buildIndex() const {
        m_indexStale = false;
        const auto &records = mirror();
        m_index.reserve(records.size());
        for (const auto &[key, record] : records)
            index(key, record);
    }

    void notify() {
        if (m_batchDepth > 0) {
            m_pending = true;
            return;
        }
        m_pending = false;
        Q_EMIT changed();
    }

    BoxTable &m_table;
    std::shared_ptr<const TypeAdapter<T>> m_adapter;
    static constexpr qsizetype kHelpedReplaceFrom = 1000;

    mutable std::map<qint64, T> m_records;
    mutable bool m_released = false;
    mutable QSet<std::size_t> m_releasedTexts; // while released: the hashes of the index texts
    qsizetype m_releasedSize = 0; // the record count while released
    qint64 m_nextKey = 0;
    int m_batchDepth = 0;
    bool m_pending = false;
    IndexText m_indexText = nullptr;
    // Keys written (or removed, when the record is gone) when the database's open group commits; may repeat.
    mutable std::vector<qint64> m_deferred;
    mutable std::map<qint64, T> m_heldWhileReleased; // while released: the records of those keys
    bool m_clearHeld = false; // the table's rows of this box go first at the commit
    bool m_registered = false; // the database knows this box has writes waiting
    using IndexKeys = QVarLengthArray<qint64, 2>; // most texts name one record: no allocation for them
    mutable std::unordered_map<QString, IndexKeys, BoxIndexHash> m_index;
    mutable bool m_indexStale = false;
};

} // namespace nuvaro
