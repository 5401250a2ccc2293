/*
 * Wraps one SQLite connection and its prepared statements and reports SQLite failures as
 * StoreError. A write commits on its own, inside transaction(), or with a group that
 * groupUntilIdle() opens and a zero-delay timer closes through commitGroup(). m_depth and
 * m_grouping record what is open and decide whether a unit starts a transaction, a savepoint or
 * nothing new. The connection is opened without SQLite's own mutex, so it and its statements must
 * not be used by two threads at once.
 */
#include "data/source/sqlite_database.h"

#include <QCoreApplication>
#include <QDebug>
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

// Call this right after the failing call: another call on the connection could replace the
// message.
[[noreturn]] void fail(sqlite3 *db, const QString &what) {
    throw StoreError(
        (what + QStringLiteral(": ") + QString::fromUtf8(db ? sqlite3_errmsg(db) : "no database"))
            .toStdString());
}

// The directory and the file get their modes when they are made, so nothing is ever readable by others.
void prepareFiles(const QString &directory, const QString &file) {
    // Makes just the ancestors; the data directory itself is left to mkdir below, which sets its
    // mode.
    QDir parent = QFileInfo(directory).dir();
    if (!parent.exists() && !parent.mkpath(QStringLiteral(".")))
        throw StoreError(("cannot create " + parent.path()).toStdString());
    const QByteArray dir = QFile::encodeName(directory);
    // After the first start the directory exists, so EEXIST is the normal case.
    if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST)
        throw StoreError(("cannot create the data directory " + directory).toStdString());
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError(("cannot open " + file).toStdString());
    ::close(fd);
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
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone once this method returns.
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

// Binds without a copy, unlike the QString overload: the caller keeps the bytes alive and
// unchanged until the statement has run.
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
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_statement);
    throw StoreError(("step: " + message).toStdString());
}

void SqliteStatement::run() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(m_statement);
    // Drops the pointers to borrowed bytes; a parameter left unbound next time is then NULL, not
    // the previous value.
    sqlite3_clear_bindings(m_statement);
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteStatement::text(int column) const {
    // The text is fetched before its size, so that the size counts the UTF-8 form. A NULL column
    // reads as an empty string; isNull() tells the two apart.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
}

QByteArray SqliteStatement::blob(int column) const {
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return QByteArray(data, sqlite3_column_bytes(m_statement, column));
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

SqliteDatabase::SqliteDatabase(const QString &directory)
    : m_path(QDir(directory).filePath(QString::fromLatin1(kFileName))) {
    prepareFiles(directory, m_path);
    const QByteArray name = QFile::encodeName(m_path);
    // There is no create flag because prepareFiles() has already made the file; SQLite takes an
    // empty file as a new database.
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        // A failed open still yields a handle, which holds the message and has to be closed here,
        // as the destructor does not run after a throwing constructor.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreError(("cannot open the store: " + message).toStdString());
    }
    sqlite3_busy_timeout(m_db, 5000);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    execute("PRAGMA foreign_keys=ON");
    // The helper thread copies the log back at the size SQLite itself would (its hook replaces SQLite's own).
    m_checkpointer = std::make_unique<WalCheckpointer>(m_path);
    // Without a running helper no hook is installed, and SQLite's automatic checkpoint stays in
    // charge.
    if (m_checkpointer->isRunning())
        sqlite3_wal_hook(m_db, &SqliteDatabase::logGrew, this);
    else
        m_checkpointer.reset();
}

SqliteDatabase::~SqliteDatabase() {
    try {
        commitGroup();
    } catch (const std::exception &error) {
        qWarning() << "store: last writes not committed:" << error.what();
    }
    m_turnContext.reset();
    // The helper's connection goes first: the last one to close copies back the whole log and removes it.
    sqlite3_wal_hook(m_db, nullptr, nullptr);
    m_checkpointer.reset();
    // Defers the real close until statements still alive are finalized.
    sqlite3_close_v2(m_db);
}

// SQLite calls this after a commit in WAL mode with the log's length: 999 pages do nothing, 1000
// ask the helper for a copy.
int SqliteDatabase::logGrew(void *database, sqlite3 *, const char *, int pages) {
    constexpr int kCopyBackFrom = 1000; // pages, SQLite's own default
    if (pages >= kCopyBackFrom) static_cast<SqliteDatabase *>(database)->m_checkpointer->request();
    return SQLITE_OK;
}

void SqliteDatabase::execute(const char *sql) {
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown");
        sqlite3_free(error);
        throw StoreError(("store: " + message).toStdString());
    }
}

std::unique_ptr<SqliteStatement> SqliteDatabase::prepare(const char *sql) {
    return std::make_unique<SqliteStatement>(m_db, sql);
}

void SqliteDatabase::groupUntilIdle() {
    // SQLite cannot nest BEGIN, so no group starts inside a transaction; without an application no
    // timer would come to commit it.
    if (m_grouping || m_depth > 0 || !QCoreApplication::instance()) return;
    execute("BEGIN IMMEDIATE");
    m_grouping = true;
    if (!m_turnContext) m_turnContext = std::make_unique<QObject>();
    // An earlier commitGroup() does not cancel this timer, which then finds nothing to do or
    // commits a group opened since.
    QTimer::singleShot(0, m_turnContext.get(), [this] {
        try {
            commitGroup();
        } catch (const std::exception &error) {
            qWarning() << "store: grouped writes not committed:" << error.what();
        }
    });
}

void SqliteDatabase::beforeGroupCommit(const void *holder, std::function<void()> work) {
    m_beforeCommit.emplace_back(holder, std::move(work));
}

void SqliteDatabase::dropBeforeCommit(const void *holder) {
    std::erase_if(m_beforeCommit, [holder](const auto &entry) { return entry.first == holder; });
}

void SqliteDatabase::commitGroup() {
    if (!m_grouping) return;
    try {
        while (!m_beforeCommit.empty()) {
            // Held-back work may register more, so the list is moved out before it runs and the
            // loop repeats until nothing is added. m_grouping is still true here, so a
            // transaction() in that work becomes a savepoint.
            auto pending = std::move(m_beforeCommit);
            m_beforeCommit.clear();
            for (auto &entry : pending)
                entry.second();
        }
    } catch (...) {
        // One failing piece of work undoes the whole group, including units that had already
        // succeeded.
        m_beforeCommit.clear();
        m_grouping = false;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Cleared before COMMIT, so a failed commit does not leave the object believing a group is
    // open.
    m_grouping = false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError(("commit: " + message).toStdString());
    }
    if (m_groupCommitted) m_groupCommitted();
}

void SqliteDatabase::transaction(const std::function<void()> &work) {
    // Nested calls join the outer transaction.
    if (m_depth > 0) {
        // There is no undo point here: if the outer work catches an exception from this call, the
        // writes made so far stay in its transaction.
        work();
        return;
    }
    // Inside a group a savepoint keeps this unit all-or-nothing without ending the group.
    if (m_grouping)
        runUnit("SAVEPOINT unit", "RELEASE unit", {"ROLLBACK TO unit", "RELEASE unit"}, work);
    else
        runUnit("BEGIN IMMEDIATE", "COMMIT", {"ROLLBACK"}, work);
}

void SqliteDatabase::runUnit(const char *begin, const char *end, std::initializer_list<const char *> undo,
                             const std::function<void()> &work) {
    // Stands outside the try: if it fails, nothing was opened and nothing needs undoing.
    execute(begin);
    ++m_depth;
    try {
        work();
        --m_depth;
        execute(end);
    } catch (...) {
        // Set, not decremented: the depth is 1 if the work threw, but already 0 if the end
        // statement failed.
        m_depth = 0;
        // ROLLBACK TO leaves the savepoint on the stack, hence the RELEASE after it. Results are
        // ignored so that the original exception gets through.
        for (const char *sql : undo)
            sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        throw;
    }
}

// Returns the single line "ok" for a sound database, otherwise the problems found, one to a line.
QString SqliteDatabase::integrityCheck() {
    auto statement = prepare("PRAGMA integrity_check");
    QStringList lines;
    while (statement->step())
        lines.append(statement->text(0));
    return lines.join(u'\n');
}

} // namespace nuvaro
