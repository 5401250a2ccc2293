#include "data/source/wal_checkpointer.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <sys/stat.h>

namespace nuvaro {

WalCheckpointer::WalCheckpointer(const QString &path, qint64 logSizeLimit)
    : m_logPath(QFile::encodeName(path) + "-wal")
    , m_logSizeLimit(logSizeLimit) {
    const QByteArray name = QFile::encodeName(path);
    // A connection learns that the file is in WAL mode only once it reads it: until then a checkpoint does
    // nothing at all, and says so only by the log sizes it reports.
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_db,
                     QByteArray("PRAGMA journal_size_limit=" + QByteArray::number(logSizeLimit)).constData(),
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    sqlite3_close_v2(m_db);
}

void WalCheckpointer::request() {
    // Every commit asks while the log is long: only the first of them wakes the helper.
    {
        const std::lock_guard lock(m_mutex);
        if (m_requested) return;
        m_requested = true;
    }
    m_wake.notify_one();
}

void WalCheckpointer::run() {
    std::unique_lock lock(m_mutex);
    int retryMs = 0; // 0: the log is within its limit, and only a request wakes the helper
    const auto woken = [this] { return m_requested || m_stopping; };
    for (;;) {
        if (retryMs == 0)
            m_wake.wait(lock, woken);
        else
            m_wake.wait_for(lock, std::chrono::milliseconds(retryMs), woken);
        if (m_stopping) return;
        m_requested = false;
        lock.unlock();
        const bool withinLimit = copyBack();
        m_completed.fetch_add(1, std::memory_order_release);
        lock.lock();
        retryMs = withinLimit ? 0 : std::min(retryMs == 0 ? kFirstRetryMs : retryMs * 2, kLastRetryMs);
    }
}

bool WalCheckpointer::copyBack() {
    // Passive: it copies what no reader still needs and never waits for the writer, nor holds it up. What
    // it could not copy is copied by the next request.
    int logFrames = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied) != SQLITE_OK)
        return logFileSize() <= m_logSizeLimit;
    if (logFileSize() <= m_logSizeLimit) return true;
    if (copied < logFrames) return false;
    // Everything is in the file: emptying the log now takes the writer's lock only for as long as truncating
    // a file takes. This connection has no busy handler, so while the writer or a reader is at work it gives
    // up at once instead of holding them up.
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return logFileSize() <= m_logSizeLimit;
}

qint64 WalCheckpointer::logFileSize() const {
    struct stat status {};
    return ::stat(m_logPath.constData(), &status) == 0 ? static_cast<qint64>(status.st_size) : 0;
}

} // namespace nuvaro
