#pragma once

#include "data/source/wal_checkpointer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace nuvaro {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

    void execute(const char *sql);
    std::unique_ptr<SqliteStatement> prepare(const char *sql);
    // Runs work inside one transaction: all of it is written, or none of it.
    void transaction(const std::function<void()> &work);
    // From now until control returns to the event loop, writes share one transaction that is committed
    // then; each transaction() inside stays all-or-nothing on its own. For bursts of small writes (the live
    // stream), where a commit per write would cost more than the writes. Without an event loop it does
    // nothing.
    void groupUntilIdle();
    bool isGrouping() const { return m_grouping; }
    // Commits the open group now, if there is one.
    void commitGroup();
    // Work that must be written before the open group commits (writes held back to be coalesced). Runs once,
    // at the commit; a holder that goes away first calls dropBeforeCommit.
    void beforeGroupCommit(const void *holder, std::function<void()> work);
    void dropBeforeCommit(const void *holder);
    // Called after every group commit (the crash test reports what is durable with it).
    void setGroupCommitListener(std::function<void()> listener) { m_groupCommitted = std::move(listener); }
    QString integrityCheck();
    // How often the log has been copied back into the file by the helper thread (none without it).
    int checkpointsDone() const { return m_checkpointer ? m_checkpointer->completed() : 0; }
    const QString &path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

private:
    void runUnit(const char *begin, const char *end, std::initializer_list<const char *> undo,
                 const std::function<void()> &work);
    static int logGrew(void *database, sqlite3 *db, const char *name, int pages);

    QString m_path;
    sqlite3 *m_db = nullptr;
    int m_depth = 0;
    bool m_grouping = false;
    std::unique_ptr<QObject> m_turnContext; // cancels a pending group commit when the database goes
    std::function<void()> m_groupCommitted;
    std::vector<std::pair<const void *, std::function<void()>>> m_beforeCommit;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
};

} // namespace nuvaro
