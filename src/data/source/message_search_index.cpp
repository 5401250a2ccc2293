#include "data/source/message_search_index.h"

#include "core/log_categories.h"
#include "core/search_folding.h"
#include "data/message_change_rule.h"
#include "data/source/message_adapter.h"

#include <QStringList>

#include <sqlite3.h>

namespace nuvaro {
namespace {

const QString kText = QStringLiteral("TEXT");
const QString kDelete = QStringLiteral("DELETE");
// The fields of a stored message that the index reads (see MessageAdapter).
constexpr int kIdField = 0;
constexpr int kTypeField = 1;
constexpr int kDataField = 2;
constexpr int kTimeField = 5;
constexpr int kVisitorField = 6;
constexpr qint64 kKeyMask = (qint64(1) << MessageSearchIndex::kBoxShift) - 1;

Message readMessage(const QByteArray &data) {
    return MessageAdapter().read(RecordFields::decode(data));
}

// What a found message shows comes from its record (an edit waiting in its box wins); results are a page
// of at most a few hundred, so the lookups cost less than keeping a copy of every text in the index.
const char *const kSearchSql =
    "SELECT s.rowid, b.name, r.data, e.shown FROM message_search AS s"
    " JOIN message_search_boxes AS b ON b.number = (s.rowid >> 32)"
    " JOIN box_records AS r ON r.box = b.name AND r.key = (s.rowid & 4294967295)"
    " LEFT JOIN message_search_edits AS e ON e.rowid = s.rowid"
    " WHERE message_search MATCH ?1 ORDER BY s.rowid DESC LIMIT ?2";

qint64 rowidOf(qint64 boxNumber, qint64 key) {
    return (boxNumber << MessageSearchIndex::kBoxShift) | key;
}

} // namespace

bool MessageSearchIndex::createTables(SqliteDatabase &database) {
    try {
        // The index holds only the words of each text (see writeIndexForm): what a found message shows is
        // read from its record. Its words are cut already, so the plainest tokenizer keeps them as they are.
        database.execute("CREATE VIRTUAL TABLE IF NOT EXISTS message_search USING fts5("
                         " body, detail = none, columnsize = 0, tokenize = 'ascii')");
    } catch (const StoreError &error) {
        qCWarning(lcStore).noquote() << "store: the message history cannot be searched:" << error.what();
        return false;
    }
    database.execute("CREATE TABLE IF NOT EXISTS message_search_boxes ("
                     " number INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)");
    // What an edit waiting in its box makes a message read, until the box takes the edit.
    database.execute("CREATE TABLE IF NOT EXISTS message_search_edits (rowid INTEGER PRIMARY KEY, shown TEXT NOT NULL)");
    return true;
}

bool MessageSearchIndex::exists(sqlite3 *db) {
    SqliteStatement found(db, "SELECT 1 FROM sqlite_master WHERE name = 'message_search_boxes'");
    return found.step();
}

std::unique_ptr<MessageSearchIndex> MessageSearchIndex::open(sqlite3 *db) {
    if (!exists(db)) return nullptr;
    try {
        return std::make_unique<MessageSearchIndex>(db);
    } catch (const StoreError &error) {
        // A store written by a console whose SQLite had full-text search, opened by one whose SQLite has not.
        qCWarning(lcStore).noquote() << "store: the message history cannot be searched:" << error.what();
        return nullptr;
    }
}

MessageSearchIndex::MessageSearchIndex(sqlite3 *db)
    : m_db(db) {
    m_findBox = std::make_unique<SqliteStatement>(db, "SELECT number FROM message_search_boxes WHERE name = ?1");
    m_addBox = std::make_unique<SqliteStatement>(db, "INSERT INTO message_search_boxes (name) VALUES (?1)");
    m_add = std::make_unique<SqliteStatement>(db, "INSERT INTO message_search (rowid, body) VALUES (?1, ?2)");
    m_remove = std::make_unique<SqliteStatement>(db, "DELETE FROM message_search WHERE rowid = ?1");
    m_removeRange = std::make_unique<SqliteStatement>(db, "DELETE FROM message_search WHERE rowid BETWEEN ?1 AND ?2");
    m_putEdit = std::make_unique<SqliteStatement>(
        db, "INSERT OR REPLACE INTO message_search_edits (rowid, shown) VALUES (?1, ?2)");
    m_removeEdits = std::make_unique<SqliteStatement>(db, "DELETE FROM message_search_edits WHERE rowid BETWEEN ?1 AND ?2");
    m_boxRows = std::make_unique<SqliteStatement>(
        db, "SELECT key, data FROM box_records WHERE box = ?1 AND type = ?2 ORDER BY key");
    m_search = std::make_unique<SqliteStatement>(db, kSearchSql);
    sqlite3_rollback_hook(db, &MessageSearchIndex::rolledBack, this);
}

MessageSearchIndex::~MessageSearchIndex() {
    void *previous = sqlite3_rollback_hook(m_db, nullptr, nullptr);
    if (previous != this) sqlite3_rollback_hook(m_db, &MessageSearchIndex::rolledBack, previous);
}

void MessageSearchIndex::rolledBack(void *index) {
    static_cast<MessageSearchIndex *>(index)->m_boxNumbers.clear();
}

std::optional<qint64> MessageSearchIndex::boxNumber(const QByteArray &box, bool create) {
    const auto known = m_boxNumbers.constFind(box);
    if (known != m_boxNumbers.constEnd()) return *known;
    std::optional<qint64> number;
    m_findBox->bindText(1, box);
    if (m_findBox->step()) number = m_findBox->integer(0);
    m_findBox->reset();
    if (!number && create) {
        m_addBox->bindText(1, box).run();
        number = sqlite3_last_insert_rowid(m_db);
    }
    if (number) m_boxNumbers.insert(box, *number);
    return number;
}

void MessageSearchIndex::rowPut(const QByteArray &box, qint64 key, int type, const QByteArray &data) {
    if (type != MessageAdapter::kTypeId || key < 0 || key > kKeyMask) return;
    // The live stream writes thousands of these a second: a text message is read in place.
    QByteArrayView fields[kMessageFields];
    RecordFields::textViews(data, fields, kMessageFields);
    if (fields[kTypeField] == QByteArrayView("TEXT")) {
        if (const auto number = boxNumber(box, true)) indexText(rowidOf(*number, key), fields[kDataField]);
        return;
    }
    // Only a change is read whole; any other kind of message has nothing the index needs.
    if (fields[kTypeField] == QByteArrayView("EDIT") || fields[kTypeField] == QByteArrayView("DELETE"))
        indexChange(box, readMessage(data));
    // A text message written again as something else is no longer found.
    if (const auto number = boxNumber(box, false)) removeRows(rowidOf(*number, key), rowidOf(*number, key));
}

void MessageSearchIndex::indexText(qint64 rowid, QByteArrayView text) {
    writeIndexForm(text, m_words);
    try {
        // Nearly every text is a new message: the index is asked for the rowid only when it holds it already.
        m_add->bind(1, rowid).bindText(2, m_words).run();
    } catch (const StoreError &error) {
        if ((error.code() & 0xff) != SQLITE_CONSTRAINT) throw;
        removeRows(rowid, rowid);
        m_add->bind(1, rowid).bindText(2, m_words).run();
    }
}

void MessageSearchIndex::removeRows(qint64 first, qint64 last) {
    if (first == last)
        m_remove->bind(1, first).run();
    else
        m_removeRange->bind(1, first).bind(2, last).run();
    m_removeEdits->bind(1, first).bind(2, last).run();
}

// An edit or a deletion waits in its box until the conversation is opened; the index follows it at once, so
// that a search finds what the conversation will show.
void MessageSearchIndex::indexChange(const QByteArray &box, const Message &change) {
    const auto number = boxNumber(box, false);
    if (!number) return;
    const bool deletion = change.type == kDelete;
    const QString target = deletion ? change.data : change.reply.value_or(QString());
    const QString channel = QString::fromUtf8(box);
    std::optional<std::pair<qint64, Message>> changed;
    m_boxRows->bindText(1, box).bind(2, qint64(MessageAdapter::kTypeId));
    try {
        const QByteArray targetUtf8 = target.toUtf8();
        QByteArrayView fields[kMessageFields];
        while (m_boxRows->step()) {
            // Only the message changed is read whole: the rest of the box is passed over in place.
            const QByteArray record = m_boxRows->blob(1);
            RecordFields::textViews(record, fields, kMessageFields);
            if (fields[kTypeField] != QByteArrayView("TEXT") || fields[kIdField] != QByteArrayView(targetUtf8)) continue;
            Message stored = readMessage(record);
            if (stored.type != kText || stored.id != target || !messageMayChange(change, stored, channel)) continue;
            changed.emplace(m_boxRows->integer(0), std::move(stored));
        }
    } catch (...) {
        m_boxRows->reset();
        throw;
    }
    m_boxRows->reset();
    if (!changed) return;
    const qint64 rowid = rowidOf(*number, changed->first);
    removeRows(rowid, rowid);
    if (deletion) return;
    const QByteArray edited = change.data.toUtf8();
    indexText(rowid, edited);
    m_putEdit->bind(1, rowid).bindText(2, edited).run();
}

void MessageSearchIndex::rowRemoved(const QString &box, qint64 key) {
    if (key < 0 || key > kKeyMask) return;
    if (const auto number = boxNumber(box.toUtf8(), false)) removeRows(rowidOf(*number, key), rowidOf(*number, key));
}

void MessageSearchIndex::boxCleared(const QString &box) {
    const auto number = boxNumber(box.toUtf8(), false);
    if (!number) return;
    removeRows(rowidOf(*number, 0), rowidOf(*number, kKeyMask));
}

QString MessageSearchIndex::matchExpression(const QString &query) {
    QStringList phrases;
    // The index keeps no positions, so every phrase asked for is one word.
    for (const QString &word : searchWords(query))
        phrases.append(u'"' + word + QStringLiteral("\"*"));
    return phrases.join(u' ');
}

HistoryHit MessageSearchIndex::hitOf(const SqliteStatement &row) {
    const QByteArray record = row.blob(2);
    QByteArrayView fields[kMessageFields];
    RecordFields::textViews(record, fields, kMessageFields);
    const bool edited = !row.isNull(3);
    return {row.text(1),
            row.integer(0) & kKeyMask,
            edited ? row.text(3) : QString::fromUtf8(fields[kDataField]),
            QString::fromUtf8(fields[kTimeField]),
            QString::fromUtf8(fields[kVisitorField]),
            QString::fromUtf8(fields[kIdField])};
}

QList<HistoryHit> MessageSearchIndex::search(const QString &query, int limit) {
    QList<HistoryHit> hits;
    const QString expression = matchExpression(query);
    if (expression.isEmpty() || limit <= 0) return hits;
    m_search->bind(1, expression).bind(2, qint64(limit));
    try {
        while (m_search->step()) hits.append(hitOf(*m_search));
    } catch (...) {
        m_search->reset();
        throw;
    }
    m_search->reset();
    return hits;
}

} // namespace nuvaro
