#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace nuvaro {

class MessageSearchIndex;
class SqliteDatabase;

// Indexes the messages a store held before it had the full-text index, on a thread of its own over its own
// connection, a batch per transaction, so that neither the stream nor the screens wait for it. Where it got
// to is kept in the store with each batch: a console closed halfway goes on from there at its next start.
// Messages written meanwhile are indexed by their own writes; a batch that meets one again changes nothing.
class MessageSearchFill {
public:
    static constexpr int kBatchRows = 500;

    // Part of the migration that makes the index: notes that the messages already stored wait for it.
    static void start(SqliteDatabase &database);
    // Whether the store's messages are all in the index (a store without the index has nothing to fill).
    static bool isFilled(sqlite3 *db);

    // Starts the work on the store's file, unless there is none left.
    explicit MessageSearchFill(const QString &path);
    ~MessageSearchFill();
    MessageSearchFill(const MessageSearchFill &) = delete;
    MessageSearchFill &operator=(const MessageSearchFill &) = delete;

    bool isDone() const { return m_done.load(std::memory_order_acquire); }
    // Blocks until the fill ended or `timeoutMs` passed (tests, the benchmark's set-up).
    bool waitUntilDone(int timeoutMs);

private:
    void run();
    // One batch in one transaction; false when the batch could not be written (the store was busy).
    bool fillBatch(MessageSearchIndex &index, bool &finished);

    sqlite3 *m_db = nullptr;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::thread m_thread;
};

} // namespace nuvaro
