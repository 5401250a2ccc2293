/*
 * Feeds the rows of box_records to the message search index in batches, on a thread and a
 * connection of its own. start resets the one-row table that holds the place reached, the
 * constructor reads it and launches run if work is left, and run repeats fillBatch until the rows
 * end, the destructor asks it to stop or a StoreError ends it. The place is committed together
 * with the rows it covers, so a later object goes on after the last committed batch.
 */
#include "data/source/message_search_fill.h"

#include "core/log_categories.h"
#include "data/source/message_adapter.h"
#include "data/source/message_search_index.h"
#include "data/source/sqlite_database.h"

#include <QFile>

#include <sqlite3.h>

#include <chrono>

namespace nuvaro {
namespace {

constexpr int kLockWaitMs = 50;   // a batch waits this long for the writer's lock, then tries again later
constexpr int kBusyPauseMs = 20;

} // namespace

void MessageSearchFill::start(SqliteDatabase &database) {
    database.execute("CREATE TABLE IF NOT EXISTS message_search_fill ("
                     " id INTEGER PRIMARY KEY CHECK (id = 0), box TEXT NOT NULL, key INTEGER NOT NULL,"
                     " done INTEGER NOT NULL)");
    // The id is fixed at 0, so calling start again replaces the row and begins the fill anew. With
    // no record of the message type, done is 1 at once and no thread is needed.
    auto waiting = database.prepare("INSERT OR REPLACE INTO message_search_fill (id, box, key, done)"
                                    " SELECT 0, '', -1, NOT EXISTS (SELECT 1 FROM box_records WHERE type = ?1)");
    waiting->bind(1, qint64(MessageAdapter::kTypeId)).run();
}

bool MessageSearchFill::isFilled(sqlite3 *db) {
    if (!MessageSearchIndex::exists(db)) return true;
    SqliteStatement state(db, "SELECT done FROM message_search_fill WHERE id = 0");
    // A missing row counts as filled, as does a missing index above.
    return !state.step() || state.integer(0) != 0;
}

MessageSearchFill::MessageSearchFill(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    // Without the create flag, a missing file is an error and not a new empty database. NOMUTEX
    // leaves out SQLite's own locking, so one thread at a time may use m_db: the constructor
    // before the thread starts, the destructor after it is joined.
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        qCWarning(lcStore) << "store: the message history index cannot be filled";
        sqlite3_close(m_db);
        m_db = nullptr;
        m_done = true;
        return;
    }
    sqlite3_busy_timeout(m_db, kLockWaitMs);
    // Starts as true so that an exception from isFilled ends in done, with no thread started.
    bool filled = true;
    try {
        filled = isFilled(m_db);
    } catch (const StoreError &error) {
        qCWarning(lcStore).noquote() << "store: the message history index cannot be filled:" << error.what();
    }
    if (filled) {
        m_done = true;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

MessageSearchFill::~MessageSearchFill() {
    // The order matters: ask for the stop, join, then close, since the thread uses m_db to its
    // end. The wait lasts at most for the batch or pause under way.
    m_stopping = true;
    if (m_thread.joinable()) m_thread.join();
    sqlite3_close_v2(m_db);
}

// False means the time ran out. True does not prove a complete index, because run also sets m_done
// after a failure.
bool MessageSearchFill::waitUntilDone(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return isDone(); });
}

void MessageSearchFill::run() {
    bool finished = false;
    bool failed = false;
    try {
        MessageSearchIndex index(m_db);
        int batches = 0;
        while (!finished && !m_stopping.load(std::memory_order_acquire)) {
            if (fillBatch(index, finished))
                ++batches;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(kBusyPauseMs));
        }
        if (finished) qCInfo(lcStore) << "store: the message history index is filled," << batches << "batches";
    } catch (const StoreError &error) {
        failed = true;
        qCWarning(lcStore).noquote() << "store: filling the message history index stopped:" << error.what();
    }
    {
        // Stored under the mutex so that a waiter cannot test the condition, miss the notification
        // and then sleep. A stop asked for midway leaves m_done false.
        const std::lock_guard lock(m_mutex);
        m_done.store(finished || failed, std::memory_order_release);
    }
    m_finished.notify_all();
}

bool MessageSearchFill::fillBatch(MessageSearchIndex &index, bool &finished) {
    // Takes the write lock up front, so a busy database shows here, before any work is done. False
    // tells run to pause and try again.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    try {
        SqliteStatement cursor(m_db, "SELECT box, key FROM message_search_fill WHERE id = 0");
        if (!cursor.step()) throw StoreError("the fill's place is gone");
        const QByteArray from = cursor.blob(0);
        QByteArray box = from;
        qint64 key = cursor.integer(1);
        cursor.reset();
        // Goes on by key, not by offset, so rows added or removed between batches do not shift the
        // place. After ("a", 9) may come ("a", 10) and then ("b", 1).
        SqliteStatement rows(m_db, "SELECT box, key, type, data FROM box_records WHERE (box, key) > (?1, ?2)"
                                   " ORDER BY box, key LIMIT ?3");
        rows.bindText(1, from).bind(2, key).bind(3, qint64(kBatchRows));
        int count = 0;
        while (rows.step()) {
            ++count;
            box = rows.blob(0);
            key = rows.integer(1);
            index.rowPut(box, key, static_cast<int>(rows.integer(2)), rows.blob(3));
        }
        rows.reset();
        // A short batch is the last one. When exactly kBatchRows rows were left, one more batch
        // finds 0 rows, writes the same place back and finishes.
        finished = count < kBatchRows;
        SqliteStatement moved(m_db, "UPDATE message_search_fill SET box = ?1, key = ?2, done = ?3 WHERE id = 0");
        moved.bindText(1, box).bind(2, key).bind(3, qint64(finished)).run();
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) throw StoreError("commit");
    } catch (...) {
        // Some errors make SQLite roll back by itself; autocommit is then on again and there is no
        // transaction left to end.
        if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // It may already be true when the commit fails, although nothing of this batch was kept.
        finished = false;
        throw;
    }
    return true;
}

} // namespace nuvaro
