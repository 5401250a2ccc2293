#pragma once

#include "data/source/box_base.h"
#include "data/source/box_table.h"
#include "data/source/type_adapter.h"

#include <QList>

#include <map>
#include <memory>
#include <optional>

namespace nuvaro {

// A named box of records with integer keys in insertion order. Reads come from the in-memory mirror;
// every write stores the whole record and is committed before it returns.
template <class T>
class Box : public BoxBase {
public:
    Box(QString name, BoxTable &table, std::shared_ptr<const TypeAdapter<T>> adapter)
        : BoxBase(std::move(name))
        , m_table(table)
        , m_adapter(std::move(adapter)) {
        for (const BoxTable::Row &row : m_table.load(this->name())) {
            if (row.type != m_adapter->typeId())
                throw StoreError("box record of another type");
            m_records.emplace(row.key, m_adapter->read(RecordFields::decode(row.data)));
            m_nextKey = row.key + 1;
        }
    }

    int typeId() const override { return m_adapter->typeId(); }

    qsizetype size() const { return static_cast<qsizetype>(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    QList<T> values() const {
        QList<T> list;
        list.reserve(size());
        for (const auto &[key, record] : m_records)
            list.append(record);
        return list;
    }
    QList<qint64> keys() const {
        QList<qint64> list;
        list.reserve(size());
        for (const auto &entry : m_records)
            list.append(entry.first);
        return list;
    }
    std::optional<T> get(qint64 key) const {
        const auto found = m_records.find(key);
        return found == m_records.end() ? std::nullopt : std::optional<T>(found->second);
    }
    const std::map<qint64, T> &entries() const { return m_records; }

    qint64 add(const T &record) {
        const qint64 key = m_nextKey;
        put(key, record);
        return key;
    }

    void put(qint64 key, const T &record) {
        m_table.put(name(), key, m_adapter->typeId(), m_adapter->write(record));
        m_records.insert_or_assign(key, record);
        m_nextKey = std::max(m_nextKey, key + 1);
        notify();
    }

    void remove(qint64 key) {
        if (!m_records.count(key))
            return;
        m_table.remove(name(), key);
        m_records.erase(key);
        notify();
    }

    void clear() {
        m_table.clear(name());
        m_records.clear();
        notify();
    }

    // Several writes as one transaction and one change notification: all of them land, or none.
    template <class Work>
    void batch(Work work) {
        const auto before = m_records;
        const qint64 nextKey = m_nextKey;
        ++m_batchDepth;
        try {
            m_table.database().transaction([&] { work(*this); });
        } catch (...) {
            m_records = before;
            m_nextKey = nextKey;
            --m_batchDepth;
            m_pending = false;
            throw;
        }
        --m_batchDepth;
        notify();
    }

    // Empties the box and adds the records in order, in one transaction.
    void replaceAll(const QList<T> &records) {
        batch([&](Box &box) {
            box.clear();
            for (const T &record : records)
                box.add(record);
        });
    }

private:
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
    std::map<qint64, T> m_records;
    qint64 m_nextKey = 0;
    int m_batchDepth = 0;
    bool m_pending = false;
};

} // namespace nuvaro
