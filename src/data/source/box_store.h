#pragma once

#include "data/source/box.h"
#include "data/source/box_table.h"
#include "data/source/sqlite_database.h"
#include "data/source/type_adapter.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace nuvaro {

// Named boxes of records over the console's database. A box opens on first use and stays open; a box
// holding a record that cannot be read fails to open (StoreError) without touching any other box.
class BoxStore {
public:
    explicit BoxStore(SqliteDatabase &database);
    // Writes what the open boxes hold for the group's commit, if the store can take it now.
    ~BoxStore();
    BoxStore(const BoxStore &) = delete;
    BoxStore &operator=(const BoxStore &) = delete;

    // Registers the record layout of T; false when an adapter with that type id is already there.
    template <class T>
    bool registerAdapter(std::shared_ptr<const TypeAdapter<T>> adapter) {
        if (m_typeIds.count(adapter->typeId()))
            return false;
        m_typeIds.emplace(adapter->typeId(), std::type_index(typeid(T)));
        m_adapters.insert_or_assign(std::type_index(typeid(T)), std::shared_ptr<const void>(adapter, adapter.get()));
        m_readers.emplace(adapter->typeId(), [adapter](const QByteArray &data) {
            [[maybe_unused]] const T record = adapter->read(RecordFields::decode(data));
        });
        return true;
    }

    template <class T>
    Box<T> &box(const QString &name) {
        const auto open = m_boxes.find(name);
        if (open != m_boxes.end()) {
            auto *typed = dynamic_cast<Box<T> *>(open->second.get());
            if (!typed)
                throw StoreError("box opened with another record type");
            return *typed;
        }
        const auto adapter = m_adapters.find(std::type_index(typeid(T)));
        if (adapter == m_adapters.end())
            throw StoreError("no adapter registered for this record type");
        auto typedAdapter = std::static_pointer_cast<const TypeAdapter<T>>(adapter->second);
        auto created = std::make_unique<Box<T>>(name, m_table, std::move(typedAdapter));
        Box<T> &result = *created;
        m_boxes.emplace(name, std::move(created));
        return result;
    }

    // Reads every stored record of every box with its layout; StoreDamaged when one cannot be read.
    void checkEveryRecord();

    bool isOpen(const QString &name) const { return m_boxes.count(name) > 0; }
    // The writes until the event loop is idle share one commit (see SqliteDatabase::groupUntilIdle).
    void groupWritesUntilIdle() { m_table.database().groupUntilIdle(); }
    SqliteDatabase &database() { return m_table.database(); }
    // The full-text index of the message boxes; none when this SQLite cannot keep one.
    MessageSearchIndex *messageSearch() const { return m_table.searchIndex(); }

private:
    BoxTable m_table;
    std::map<int, std::type_index> m_typeIds;
    std::map<std::type_index, std::shared_ptr<const void>> m_adapters;
    std::map<int, std::function<void(const QByteArray &)>> m_readers; // by type id
    std::map<QString, std::unique_ptr<BoxBase>> m_boxes;
};

} // namespace nuvaro
