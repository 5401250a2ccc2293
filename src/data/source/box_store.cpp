/*
 * Sets up the shared table; boxes open later, on demand.
 */
#include "data/source/box_store.h"

namespace nuvaro {

BoxStore::BoxStore(SqliteDatabase &database)
    : m_table(database) {}

} // namespace nuvaro
