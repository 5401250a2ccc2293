#pragma once

#include "data/source/sqlite_database.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;

namespace nuvaro {

struct Message;

// One message found in the history: its conversation's box, its key there, and what the list shows of it.
struct HistoryHit {
    QString channel;
    qint64 key = 0;
    QString text; // as it was written (or last edited)
    QString time;
    QString visitor;
    QString id; // the message's own
};

// The full-text index of every text message held by the message boxes, kept by the box table in the
// transaction that writes the message. The index holds each text's folded words alone (see writeIndexForm);
// queries are folded the same way. A document's rowid is its box's number shifted up by kBoxShift plus its key, so that a
// removal or a whole box's clearing finds its documents without a lookup, and the newest documents of the
// newest boxes come first in rowid order.
class MessageSearchIndex {
public:
    static constexpr int kBoxShift = 32;
    // The index of the store over that connection, or none when the store has no index (its SQLite lacks
    // full-text search): messages are then stored without it and nothing can be searched.
    static std::unique_ptr<MessageSearchIndex> open(sqlite3 *db);
    // Makes the index's tables; false when this SQLite cannot (no FTS5). Part of the store's migrations.
    static bool createTables(SqliteDatabase &database);
    static bool exists(sqlite3 *db);

    explicit MessageSearchIndex(sqlite3 *db);
    ~MessageSearchIndex();
    MessageSearchIndex(const MessageSearchIndex &) = delete;
    MessageSearchIndex &operator=(const MessageSearchIndex &) = delete;

    // Follow one write of the box table; the caller's transaction holds both.
    void rowPut(const QByteArray &box, qint64 key, int type, const QByteArray &data);
    void rowRemoved(const QString &box, qint64 key);
    void boxCleared(const QString &box);

    // The newest `limit` messages that hold every word of `query` (the last one may be a word's start).
    QList<HistoryHit> search(const QString &query, int limit);
    // The FTS5 expression the index is asked for a typed text; empty when the text holds no word.
    static QString matchExpression(const QString &query);

private:
    std::optional<qint64> boxNumber(const QByteArray &box, bool create);
    static constexpr int kMessageFields = 8;
    void indexText(qint64 rowid, QByteArrayView text);
    // Both the index's documents and the edits' texts of that rowid range.
    void removeRows(qint64 first, qint64 last);
    static HistoryHit hitOf(const SqliteStatement &row);
    void indexChange(const QByteArray &box, const Message &change);
    static void rolledBack(void *index);

    sqlite3 *m_db;
    QHash<QByteArray, qint64> m_boxNumbers; // only numbers the file holds: forgotten when a write is undone
    std::unique_ptr<SqliteStatement> m_findBox;
    std::unique_ptr<SqliteStatement> m_addBox;
    std::unique_ptr<SqliteStatement> m_add;
    std::unique_ptr<SqliteStatement> m_remove;
    std::unique_ptr<SqliteStatement> m_removeRange;
    std::unique_ptr<SqliteStatement> m_putEdit;
    std::unique_ptr<SqliteStatement> m_removeEdits;
    std::unique_ptr<SqliteStatement> m_boxRows;
    std::unique_ptr<SqliteStatement> m_search;
    QByteArray m_words; // the words of the text being indexed, its storage kept from one text to the next
};

} // namespace nuvaro
