/*
 * Opens the store's SQLite file and carries its statements, transactions and grouped writes.
 * groupUntilIdle() opens a group and starts a zero-delay timer; holders register themselves, and
 * the timer's commitHeld() has writeHeld() write them in one transaction. On failure the group
 * stays open and the timer is set again; on success the holders are told to forget their writes.
 * transaction() commits an open group first, then runs its work through runUnit(). The connection
 * is opened without SQLite's mutex, so one thread at a time may use it and its statements.
 */
#include "data/source/sqlite_database.h"

#include "core/log_categories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nuvaro {
namespace {

[[noreturn]] void raise(int code, const QString &message) {
    // The low byte of an extended code is the primary one: 779 (a corrupt index) & 0xff gives 11,
    // SQLITE_CORRUPT. The exception keeps the full code.
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw StoreDamaged(message.toStdString(), code);
    throw StoreError(message.toStdString(), code);
}

[[noreturn]] void fail(sqlite3 *db, const QString &what) {
    raise(db ? sqlite3_extended_errcode(db) : SQLITE_ERROR,
          what + QStringLiteral(": ") + QString::fromUtf8(db ? sqlite3_errmsg(db) : "no database"));
}

HeldReason reasonOf(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return HeldReason::Busy;
    case SQLITE_FULL:
        return HeldReason::Full;
    default:
        return HeldReason::Failed;
    }
}

// Opens the directory or the file (making the file, 0600, when it is not there) and takes group and other
// rights away from one made earlier with wider ones (an older console, a hand-made directory); the owner's
// own rights stay as they are.
void makePrivate(const QString &path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError(("cannot open " + path).toStdString());
    struct stat status {};
    // Example: 0644 has bits in 077 and becomes 0600, while 0700 is left alone. Working on the
    // descriptor makes the check and the change concern the same file.
    const bool done = ::fstat(fd, &status) == 0 &&
                      ((status.st_mode & 077) == 0 || ::fchmod(fd, status.st_mode & 0700) == 0);
    ::close(fd);
    if (!done) throw StoreError(("cannot make " + path + " private").toStdString());
}

// The directory and the file get their modes when they are made, so nothing is ever readable by others.
void prepareFiles(const QString &directory, const QString &file) {
    QDir parent = QFileInfo(directory).dir();
    if (!parent.exists() && !parent.mkpath(QStringLiteral(".")))
        throw StoreError(("cannot create " + parent.path()).toStdString());
    if (::mkdir(QFile::encodeName(directory).constData(), 0700) != 0) {
        if (errno != EEXIST) throw StoreError(("cannot create the data directory " + directory).toStdString());
        makePrivate(directory, O_RDONLY | O_DIRECTORY);
    }
    // SQLite is opened without its create flag and relies on this file; it takes an empty one as a
    // new database. This must run before the open, because closing a descriptor drops the
    // process's POSIX locks on the file.
    makePrivate(file, O_RDWR | O_CREAT);
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3 *db, const char *sql)
    : m_db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
        fail(db, QStringLiteral("prepare"));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

SqliteStatement &SqliteStatement::bind(int index, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_bind_text(m_statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        fail(m_db, QStringLiteral("bind"));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, qint64 value) {
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) fail(m_db, QStringLiteral("bind"));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const QByteArray &blob) {
    // The caller's bytes outlive the step: run() resets the statement before they go.
    if (sqlite3_bind_blob(m_statement, index, blob.constData(), static_cast<int>(blob.size()),
                          SQLITE_STATIC) != SQLITE_OK)
        fail(m_db, QStringLiteral("bind"));
    return *this;
}

// The bytes are not copied: they must stay unchanged until run() or reset() has let go of them.
SqliteStatement &SqliteStatement::bindText(int index, const QByteArray &utf8) {
    if (sqlite3_bind_text(m_statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_STATIC) != SQLITE_OK)
        fail(m_db, QStringLiteral("bind"));
    return *this;
}

SqliteStatement &SqliteStatement::bindNull(int index) {
    if (sqlite3_bind_null(m_statement, index) != SQLITE_OK) fail(m_db, QStringLiteral("bind"));
    return *this;
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Copied before the reset, as a later call on the connection may replace it. The reset ends
    // the failed statement, so that it does not stay active in the transaction.
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_statement);
    raise(result, QStringLiteral("step: ") + message);
}

void SqliteStatement::run() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteStatement::text(int column) const {
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
}

QByteArray SqliteStatement::blob(int column) const {
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return QByteArray(data, sqlite3_column_bytes(m_statement, column));
}

bool SqliteStatement::isNull(int column) const {
    // Ask before text() or blob() on the same column: after a conversion SQLite leaves the type
    // undefined.
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

SqliteDatabase::SqliteDatabase(const QString &directory)
    : m_path(QDir(directory).filePath(QString::fromLatin1(kFileName))) {
    prepareFiles(directory, m_path);
    const QByteArray name = QFile::encodeName(m_path);
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still leaves a handle, which carries the error and has to be
        // closed; message and code are read first.
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        const int code = sqlite3_extended_errcode(m_db);
        sqlite3_close(m_db);
        m_db = nullptr;
        raise(code, QStringLiteral("cannot open the store: ") + message);
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    try {
        // SQLite reads the file lazily, so one that is not a database shows up here and not at the
        // open.
        execute("PRAGMA journal_mode=WAL");
    } catch (...) {
        sqlite3_close(m_db); // the destructor does not run for an object that was never made
        m_db = nullptr;
        throw;
    }
    execute("PRAGMA synchronous=NORMAL");
    // A log that starts again from its beginning is cut back to this size at once.
    execute(QByteArray("PRAGMA journal_size_limit=" + QByteArray::number(kLogSizeLimit)).constData());
    execute("PRAGMA foreign_keys=ON");
    // The helper thread copies the log back at the size SQLite itself would (its hook replaces SQLite's own).
    m_checkpointer = std::make_unique<WalCheckpointer>(m_path, kLogSizeLimit);
    // Without a running helper no hook is set, and SQLite's own automatic checkpoint stays in
    // force.
    if (m_checkpointer->isRunning())
        sqlite3_wal_hook(m_db, &SqliteDatabase::logGrew, this);
    else
        m_checkpointer.reset();
}

SqliteDatabase::~SqliteDatabase() {
    if (!commitGroup()) qCWarning(lcStore) << "store: the last writes could not be written and are lost";
    m_held.clear();
    m_commitTimer.reset();
    // The helper's connection goes first: the last one to close copies back the whole log and removes it.
    sqlite3_wal_hook(m_db, nullptr, nullptr);
    m_checkpointer.reset();
    // Unlike sqlite3_close, this accepts statements that are still alive; the connection then ends
    // with the last of them.
    sqlite3_close_v2(m_db);
}

int SqliteDatabase::logGrew(void *database, sqlite3 *, const char *, int pages) {
    constexpr int kCopyBackFrom = 1000; // pages, SQLite's own default
    if (pages >= kCopyBackFrom) static_cast<SqliteDatabase *>(database)->m_checkpointer->request();
    // The commit is already done here; another code would come back as an error of the statement
    // that committed.
    return SQLITE_OK;
}

void SqliteDatabase::execute(const char *sql) {
    char *error = nullptr;
    const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown");
        sqlite3_free(error);
        raise(sqlite3_extended_errcode(m_db), QStringLiteral("store: ") + message);
    }
}

std::unique_ptr<SqliteStatement> SqliteDatabase::prepare(const char *sql) {
    return std::make_unique<SqliteStatement>(m_db, sql);
}

void SqliteDatabase::groupUntilIdle() {
    if (m_grouping || m_depth > 0 || !QCoreApplication::instance()) return;
    m_grouping = true;
    scheduleCommit(0);
}

void SqliteDatabase::scheduleCommit(int delayMs) {
    if (!QCoreApplication::instance()) return;
    if (!m_commitTimer) {
        m_commitTimer = std::make_unique<QTimer>();
        m_commitTimer->setSingleShot(true);
        QObject::connect(m_commitTimer.get(), &QTimer::timeout, [this] { commitHeld(kRetryWaitMs); });
    }
    m_commitTimer->start(delayMs);
}

void SqliteDatabase::forgetHeld(HeldWrites *holder) {
    // m_held keeps plain pointers, so a holder must be taken out before it is destroyed.
    std::erase(m_held, holder);
}

bool SqliteDatabase::commitGroup(int waitMs) {
    return commitHeld(waitMs);
}

void SqliteDatabase::journalHeld(HeldWritesJournal &journal) {
    for (HeldWrites *holder : m_held)
        holder->journalHeld(journal);
}

void SqliteDatabase::abandonGroup() {
    if (!m_grouping) return;
    // heldWritten() here makes the holders drop their writes although the database never got them,
    // so the journal must have them first.
    const std::vector<HeldWrites *> kept = std::move(m_held);
    m_held.clear();
    for (HeldWrites *holder : kept)
        holder->heldWritten();
    m_grouping = false;
    m_heldReason = HeldReason::None;
    if (m_commitTimer) m_commitTimer->stop();
}

bool SqliteDatabase::commitHeld(int waitMs) {
    if (!m_grouping) return true;
    const int result = writeHeld(waitMs);
    if (result != SQLITE_OK) {
        // The holders keep their writes: nothing of them is lost, and the next try writes them all again.
        const HeldReason reason = reasonOf(result);
        // Logged only when the reason changes, but the listener hears of each failure: Busy, Busy,
        // Full gives two warnings and three calls.
        if (reason != m_heldReason) qCWarning(lcStore).noquote() << "store: writes wait in memory:" << sqlite3_errstr(result);
        m_heldReason = reason;
        scheduleCommit(m_retryIntervalMs);
        if (m_heldListener) m_heldListener(m_heldReason);
        return false;
    }
    // The group is closed and its list taken before the holders and listeners are told, so that a
    // callback may open a new group.
    m_grouping = false;
    const std::vector<HeldWrites *> written = std::move(m_held);
    m_held.clear();
    for (HeldWrites *holder : written)
        holder->heldWritten();
    if (m_heldReason != HeldReason::None) {
        m_heldReason = HeldReason::None;
        if (m_heldListener) m_heldListener(HeldReason::None);
    }
    if (m_groupCommitted) m_groupCommitted();
    return true;
}

int SqliteDatabase::writeHeld(int waitMs) {
    // Only BEGIN IMMEDIATE gets waitMs: it takes the write lock, so the wait for other writers is
    // over once it succeeds. From the timer that is 50 ms, which keeps the event loop from
    // stalling for 5 seconds.
    sqlite3_busy_timeout(m_db, waitMs);
    int result = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    if (result != SQLITE_OK) return result;
    try {
        for (HeldWrites *holder : m_held)
            holder->writeHeld();
        result = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    } catch (const StoreError &error) {
        // A StoreError without an SQLite code carries 0, which is SQLITE_OK; passed on as it is,
        // it would make the commit look successful and the holders drop their writes.
        result = error.code() != SQLITE_OK ? error.code() : SQLITE_ERROR;
    } catch (const std::exception &) {
        result = SQLITE_ERROR;
    }
    // Some errors, such as a full disk, may have made SQLite roll back by itself; autocommit is
    // then on again and there is nothing to undo.
    if (result != SQLITE_OK && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

void SqliteDatabase::transaction(const std::function<void()> &work) {
    // Nested calls join the outer transaction.
    if (m_depth > 0) {
        // A nested call has no savepoint: when its exception is caught inside the outer work, what
        // it wrote so far is still committed with the rest.
        work();
        return;
    }
    // What waits in memory goes first, so that this unit is never undone with it nor written before it.
    if (m_grouping && !commitHeld(kRetryWaitMs))
        throw StoreError("the store cannot take writes now");
    runUnit("BEGIN IMMEDIATE", "COMMIT", {"ROLLBACK"}, work);
}

void SqliteDatabase::runUnit(const char *begin, const char *end, std::initializer_list<const char *> undo,
                             const std::function<void()> &work) {
    execute(begin);
    ++m_depth;
    try {
        work();
        --m_depth;
        execute(end);
    } catch (...) {
        // Set, not decremented: the depth is 1 when work threw, but already 0 when the end failed.
        m_depth = 0;
        // Results are ignored, so that a failing undo cannot hide the first error.
        for (const char *sql : undo)
            sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        throw;
    }
}

QString SqliteDatabase::integrityCheck() {
    // A sound database gives the single line "ok"; otherwise the rows describe the problems found.
    // The check reads the whole database, so its time grows with the file.
    auto statement = prepare("PRAGMA integrity_check");
    QStringList lines;
    while (statement->step())
        lines.append(statement->text(0));
    return lines.join(u'\n');
}

} // namespace nuvaro
