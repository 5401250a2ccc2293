#pragma once

#include "data/source/message_search_index.h"
#include "data/source/sqlite_database.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace nuvaro {

// The one table behind every box. Box names are bound values, never part of a path or of the SQL. Every
// write of a message also updates the message search index, in the same transaction.
class BoxTable {
public:
    struct Row {
        qint64 key;
        int type;
        QByteArray data;
    };

    explicit BoxTable(SqliteDatabase &database);

    QList<Row> load(const QString &box);
    void put(const QString &box, qint64 key, int type, const QByteArray &data);
    // The same with the box name already in UTF-8, for many writes to one box.
    void putUtf8(const QByteArray &box, qint64 key, int type, const QByteArray &data);
    void remove(const QString &box, qint64 key);
    void clear(const QString &box);
    SqliteDatabase &database() { return m_database; }
    // None when the store cannot search its messages.
    MessageSearchIndex *searchIndex() const { return m_search.get(); }

private:
    // Runs a write and the index's part of it as one unit: inside the caller's transaction, or in one of
    // its own when there is none.
    template <class Work>
    void withIndex(Work work);
    template <class Update>
    void updateIndex(Update update);

    SqliteDatabase &m_database;
    std::unique_ptr<MessageSearchIndex> m_search;
    bool m_indexing = true; // false once the index could not take a write
    std::unique_ptr<SqliteStatement> m_load;
    std::unique_ptr<SqliteStatement> m_put;
    std::unique_ptr<SqliteStatement> m_remove;
    std::unique_ptr<SqliteStatement> m_clear;
    std::unique_ptr<SqliteStatement> m_indexSavepoint;
    std::unique_ptr<SqliteStatement> m_indexRelease;
    std::unique_ptr<SqliteStatement> m_indexRollback;
};

} // namespace nuvaro
