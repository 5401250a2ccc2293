#include "data/source/box_store.h"

#include "core/log_categories.h"

namespace nuvaro {

BoxStore::BoxStore(SqliteDatabase &database)
    : m_table(database) {}

BoxStore::~BoxStore() {
    if (!m_table.database().commitGroup()) qCWarning(lcStore) << "store: the boxes' last writes are lost";
}

void BoxStore::checkEveryRecord() {
    auto rows = m_table.database().prepare("SELECT type, data FROM box_records");
    while (rows->step()) {
        const auto reader = m_readers.find(static_cast<int>(rows->integer(0)));
        if (reader == m_readers.end()) throw StoreDamaged("a stored record of an unknown type");
        try {
            reader->second(rows->blob(1));
        } catch (const StoreError &error) {
            throw StoreDamaged(std::string("a stored record cannot be read: ") + error.what());
        }
    }
}

} // namespace nuvaro
