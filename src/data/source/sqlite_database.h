#pragma once

#include "data/source/wal_checkpointer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class QTimer;

namespace nuvaro {

class HeldWritesJournal;

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string &what, int code = 0)
        : std::runtime_error(what)
        , m_code(code) {}
    // SQLite's result code, or 0 when the failure is not SQLite's.
    int code() const { return m_code; }

private:
    int m_code;
};

// The file is not a database, or its pages or records cannot be read: the store is beyond use as it is.
class StoreDamaged : public StoreError {
public:
    using StoreError::StoreError;
};

// Why the writes of a group wait in memory instead of being in the file.
enum class HeldReason {
    None, // written
    Busy, // another program holds the store's write lock
    Full, // the disk (or the store's size limit) has no room
    Failed,
};

// Something that keeps the writes of the open group in memory and writes them when the group commits.
// writeHeld runs inside the commit's transaction and runs again after a commit that failed; heldWritten
// follows the commit that took them.
class HeldWrites {
public:
    virtual void writeHeld() = 0;
    virtual void heldWritten() = 0;
    // Hands the same writes to the journal that keeps them when the console closes before they are written.
    virtual void journalHeld(HeldWritesJournal &journal) = 0;

protected:
    ~HeldWrites() = default;
};

// A prepared statement; parameters are always bound, never spliced into the SQL.
class SqliteStatement {
public:
    SqliteStatement(sqlite3 *db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &bind(int index, const QString &text);
    SqliteStatement &bind(int index, qint64 value);
    SqliteStatement &bind(int index, const QByteArray &blob);
    SqliteStatement &bindText(int index, const QByteArray &utf8);
    SqliteStatement &bindNull(int index);
    bool step(); // true while a row is available
    void run();  // steps to the end and resets
    void reset();

    qint64 integer(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    bool isNull(int column) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// The one database file of the console, in the data directory (0700), itself 0600, in WAL mode.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const QString &directory);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    static constexpr const char *kFileName = "nuvaro.db";
    static constexpr int kBusyTimeoutMs = 5000;
    // Bytes the write-ahead log file may keep once the writer is idle: well above the size at which it is
    // copied back (1000 pages), so that a log in steady use is overwritten in place rather than remade.
    static constexpr qint64 kLogSizeLimit = 16 * 1024 * 1024;

    void execute(const char *sql);
    std::unique_ptr<SqliteStatement> prepare(const char *sql);
    // Runs work inside one transaction: all of it is written, or none of it. An open group is committed
    // first; when it cannot be, nothing runs and StoreError says why.
    void transaction(const std::function<void()> &work);
    // From now until control returns to the event loop, writes are kept in memory by their owners
    // (HeldWrites) and written in one transaction then. For bursts of small writes (the live stream), where
    // a commit per write would cost more than the writes. When the store cannot take them (another program
    // holds its lock, the disk is full), they stay in memory and the commit is tried again on a timer until
    // it goes through. Without an event loop it does nothing.
    void groupUntilIdle();
    bool isGrouping() const { return m_grouping; }
    // Commits the open group now, if there is one, waiting for the lock up to waitMs: false when its writes
    // still wait (see heldReason).
    bool commitGroup(int waitMs = kBusyTimeoutMs);
    // Every write the open group holds, handed to `journal` in the order its commit would write them.
    void journalHeld(HeldWritesJournal &journal);
    // The open group's writes are kept elsewhere now (the journal): the group ends and none of it is written.
    void abandonGroup();
    // The holder's writes go into the open group's commit (once per group: the holder keeps track).
    void holdUntilCommit(HeldWrites *holder) { m_held.push_back(holder); }
    void forgetHeld(HeldWrites *holder);
    // Why the last commit of a group did not go through; None once it did.
    HeldReason heldReason() const { return m_heldReason; }
    // Told at every commit of a group that fails, and with None when the writes that waited are written.
    void setHeldWritesListener(std::function<void(HeldReason)> listener) { m_heldListener = std::move(listener); }
    // How long a group whose commit failed waits before trying again.
    void setRetryIntervalMs(int interval) { m_retryIntervalMs = interval; }
    // Called after every group commit (the crash test reports what is durable with it).
    void setGroupCommitListener(std::function<void()> listener) { m_groupCommitted = std::move(listener); }
    QString integrityCheck();
    // How often the log has been copied back into the file by the helper thread (none without it).
    int checkpointsDone() const { return m_checkpointer ? m_checkpointer->completed() : 0; }
    const QString &path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

private:
    static constexpr int kRetryWaitMs = 50; // a retry from the timer waits for the lock this long at most

    bool commitHeld(int waitMs);
    int writeHeld(int waitMs);
    void scheduleCommit(int delayMs);
    void runUnit(const char *begin, const char *end, std::initializer_list<const char *> undo,
                 const std::function<void()> &work);
    static int logGrew(void *database, sqlite3 *db, const char *name, int pages);

    QString m_path;
    sqlite3 *m_db = nullptr;
    int m_depth = 0;
    bool m_grouping = false;
    std::vector<HeldWrites *> m_held;
    HeldReason m_heldReason = HeldReason::None;
    int m_retryIntervalMs = 1000;
    std::unique_ptr<QTimer> m_commitTimer; // goes with the database, and so does a pending commit
    std::function<void(HeldReason)> m_heldListener;
    std::function<void()> m_groupCommitted;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
};

} // namespace nuvaro
