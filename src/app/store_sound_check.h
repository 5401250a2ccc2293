#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace nuvaro {

class BoxStore;
class SqliteDatabase;
class StoreOpenMark;

// Reads every page and every record of the store on a worker thread of its own connection, for a start
// that handed the store out unread because the console before it closed it cleanly. Damage it finds keeps
// the open mark for the next start, which sets the store aside and starts afresh as after a crash; until
// then the console goes on over what can be read.
class StoreSoundCheck : public QObject {
    Q_OBJECT
public:
    // Long enough for the first inbox to be painted: the check must not take the start's time.
    static constexpr int kAfterStartMs = 3000;

    StoreSoundCheck(QString directory, std::function<void(BoxStore &)> layouts, StoreOpenMark &mark,
                    QObject *parent = nullptr);
    // A check still running is stopped: closing the console does not wait for it to read all of the store.
    ~StoreSoundCheck() override;

    // Starts the check once; sound() or damaged() follows, or nothing when it could not be done (the store
    // busy past its wait, the console closing).
    void start();
    bool isRunning() const { return m_worker != nullptr; }

Q_SIGNALS:
    void sound();
    void damaged(const QString &what);

private:
    enum class Verdict { Sound, Damaged, Undecided };

    void run();
    void conclude();
    void take(Verdict verdict, const QString &what);
    static int stopAsked(void *check);

    QString m_directory;
    std::function<void(BoxStore &)> m_layouts;
    StoreOpenMark &m_mark;
    std::unique_ptr<SqliteDatabase> m_database;
    QThread *m_worker = nullptr;
    std::atomic<bool> m_stopping = false;
    bool m_started = false;
    Verdict m_verdict = Verdict::Undecided;
    QString m_what;
};

} // namespace nuvaro
