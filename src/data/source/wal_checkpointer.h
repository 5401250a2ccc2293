#pragma once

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
class WalCheckpointer {
public:
    // Opens its connection to the database file, which must exist and be in WAL mode already. When it
    // cannot, it does not run, and the writer has to copy back the log itself.
    explicit WalCheckpointer(const QString &path);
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
    void run();

    sqlite3 *m_db = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::atomic<int> m_completed{0};
    std::thread m_thread;
};

} // namespace nuvaro
