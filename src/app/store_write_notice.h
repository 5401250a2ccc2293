#pragma once

#include "data/source/sqlite_database.h"

#include <QString>

namespace nuvaro {

class AppLocalizations;
class ConnectionNotice;

// Says in the window's notice that the stream's writes wait in memory because the store cannot take them
// (another program holds it, the disk is full), for as long as that lasts, and says once when they are
// written.
class StoreWriteNotice {
public:
    StoreWriteNotice(SqliteDatabase &database, ConnectionNotice &notice, const AppLocalizations &texts);
    ~StoreWriteNotice();
    StoreWriteNotice(const StoreWriteNotice &) = delete;
    StoreWriteNotice &operator=(const StoreWriteNotice &) = delete;

    static QString textFor(HeldReason reason, const AppLocalizations &texts);

private:
    SqliteDatabase &m_database;
};

} // namespace nuvaro
