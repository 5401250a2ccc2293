#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace nuvaro {

// Copies the write-ahead log back into the database file on a thread of its own, over its own connection.
// The writer's commits then only append to the log: the flushes to disk that copying back needs never hold
// up the thread that receives the live stream and draws the screens.
//
// Under steady writes the log never starts again from its beginning (the writer always finds frames not yet
// copied), so it would grow for as long as the stream flows. When the log file has grown beyond
// `logSizeLimit` bytes, each copy that catches up with the writer empties the file as well; one that cannot
// (the writer or a reader of an older state is busy) is tried again a little later, until the file is back
// under the limit.
class WalCheckpointer {
public:
    // Opens its connection to the database file, which must exist and be in WAL mode already. When it
    // cannot, it does not run, and the writer has to copy back the log itself.
    WalCheckpointer(const QString &path, qint64 logSizeLimit);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer &) = delete;
    WalCheckpointer &operator=(const WalCheckpointer &) = delete;

    bool isRunning() const { return m_thread.joinable(); }
    // Asks for a copy soon; cheap, from any thread. Requests that come while one is under way make one more;
    // requests that come before the helper wakes make none.
    void request();
    // How many copies have been made so far.
    int completed() const { return m_completed.load(std::memory_order_acquire); }

private:
    static constexpr int kFirstRetryMs = 50;
    static constexpr int kLastRetryMs = 2000;

    void run();
    // One copy; true when the log file is within its limit afterwards.
    bool copyBack();
    qint64 logFileSize() const;

    sqlite3 *m_db = nullptr;
    QByteArray m_logPath;
    qint64 m_logSizeLimit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::atomic<int> m_completed{0};
    std::thread m_thread;
};

} // namespace nuvaro
