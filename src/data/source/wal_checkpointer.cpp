#include "data/source/wal_checkpointer.h"

#include <QFile>

#include <sqlite3.h>

namespace nuvaro {

WalCheckpointer::WalCheckpointer(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    // A connection learns that the file is in WAL mode only once it reads it: until then a checkpoint does
    // nothing at all, and says so only by the log sizes it reports.
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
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
    for (;;) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        if (m_stopping) return;
        m_requested = false;
        lock.unlock();
        // Passive: it copies what no reader still needs and never waits for the writer, nor holds it up. What
        // it could not copy is copied by the next request.
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        m_completed.fetch_add(1, std::memory_order_release);
        lock.lock();
    }
}

} // namespace nuvaro
