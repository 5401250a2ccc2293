#pragma once

#include "data/source/sqlite_database.h"
#include "data/source/store_open_mark.h"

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
    // Reading every record costs time that grows with the store; after a clean close the console's start
    // leaves it to StoreSoundCheck, once the window is up.
    enum class Check { Always, AfterUncleanEnd };

    struct Opened {
        std::unique_ptr<SqliteDatabase> database;
        QString damagedCopy; // where the damaged store now is; empty when the store was sound
        bool checked = false; // every page and record was read before the store was handed out
        std::unique_ptr<StoreOpenMark> openMark; // to go after the database is closed
    };

    // `layouts` registers the record layouts that read the boxes' records. Failures that are not damage
    // (a directory that cannot be made, rights) are thrown as StoreError and move nothing.
    static Opened open(const QString &directory, const std::function<void(BoxStore &)> &layouts,
                       const QDateTime &now = QDateTime::currentDateTime()) {
        return open(directory, layouts, Check::Always, now);
    }
    // With Check::AfterUncleanEnd only a store whose open mark was left behind is read in full; a store
    // that cannot even be opened is still set aside.
    static Opened open(const QString &directory, const std::function<void(BoxStore &)> &layouts, Check check,
                       const QDateTime &now = QDateTime::currentDateTime());

    // Throws StoreDamaged when a page or a record of the store cannot be read.
    static void checkSound(SqliteDatabase &database, const std::function<void(BoxStore &)> &layouts);

private:
    static QString moveAside(const QString &file, const QDateTime &now);
};

} // namespace nuvaro
