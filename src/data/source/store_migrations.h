#pragma once

#include "data/source/sqlite_database.h"

namespace nuvaro {

// The changes of the store's layout since its first one, each applied once, in order, and counted in the
// file's user_version: a store made by an older console is brought up to date when it is opened.
class StoreMigrations {
public:
    // 1: the full-text index of the messages (filled in the background for the messages already there).
    static constexpr int kLatest = 1;

    // Applies the ones the file has not had yet, each in one transaction with its count.
    static void apply(SqliteDatabase &database);
    static int version(SqliteDatabase &database);

private:
    static void apply(SqliteDatabase &database, int number);
};

} // namespace nuvaro
