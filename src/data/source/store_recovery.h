#pragma once

#include "data/source/sqlite_database.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace nuvaro {

class BoxStore;

// Opens the console's store and makes sure every page and every record of it can be read. The store is a
// cache of the service plus the session: a damaged one (truncated, garbled, a record that does not decode)
// is moved aside, kept under a name with the time, and a fresh store takes its place, holding the session
// rows that could still be read from the old one. What the service holds is fetched into it again.
class StoreRecovery {
public:
    struct Opened {
        std::unique_ptr<SqliteDatabase> database;
        QString damagedCopy; // where the damaged store now is; empty when the store was sound
    };

    // `layouts` registers the record layouts that read the boxes' records. Failures that are not damage
    // (a directory that cannot be made, rights) are thrown as StoreError and move nothing.
    static Opened open(const QString &directory, const std::function<void(BoxStore &)> &layouts,
                       const QDateTime &now = QDateTime::currentDateTime());

private:
    static void checkSound(SqliteDatabase &database, const std::function<void(BoxStore &)> &layouts);
    static QString moveAside(const QString &file, const QDateTime &now);
};

} // namespace nuvaro
