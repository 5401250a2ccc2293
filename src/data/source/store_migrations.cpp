#include "data/source/store_migrations.h"

#include "data/source/message_search_fill.h"
#include "data/source/message_search_index.h"

#include <QByteArray>

namespace nuvaro {

int StoreMigrations::version(SqliteDatabase &database) {
    auto statement = database.prepare("PRAGMA user_version");
    return statement->step() ? static_cast<int>(statement->integer(0)) : 0;
}

void StoreMigrations::apply(SqliteDatabase &database) {
    for (int number = version(database) + 1; number <= kLatest; ++number) {
        database.transaction([&] {
            apply(database, number);
            // PRAGMA takes no bound values; the number is the program's own.
            database.execute(QByteArray("PRAGMA user_version = " + QByteArray::number(number)).constData());
        });
    }
}

void StoreMigrations::apply(SqliteDatabase &database, int number) {
    switch (number) {
    case 1:
        // Without full-text search in this SQLite the store goes on without the index.
        if (MessageSearchIndex::createTables(database)) MessageSearchFill::start(database);
        break;
    default:
        break;
    }
}

} // namespace nuvaro
