#include "app/store_sound_check.h"

#include "core/log_categories.h"
#include "data/source/sqlite_database.h"
#include "data/source/store_open_mark.h"
#include "data/source/store_recovery.h"

#include <QThread>

#include <sqlite3.h>

namespace nuvaro {
namespace {

constexpr int kStepsBetweenLooks = 1000; // SQLite's virtual machine steps between two looks at a stop

} // namespace

StoreSoundCheck::StoreSoundCheck(QString directory, std::function<void(BoxStore &)> layouts, StoreOpenMark &mark,
                                 QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory))
    , m_layouts(std::move(layouts))
    , m_mark(mark) {}

StoreSoundCheck::~StoreSoundCheck() {
    if (!m_worker) return;
    m_stopping = true;
    m_worker->wait();
    delete m_worker;
}

void StoreSoundCheck::start() {
    if (m_started) return;
    m_started = true;
    try {
        m_database = std::make_unique<SqliteDatabase>(m_directory);
    } catch (const StoreDamaged &error) {
        take(Verdict::Damaged, QString::fromUtf8(error.what()));
        return;
    } catch (const StoreError &error) {
        take(Verdict::Undecided, QString::fromUtf8(error.what()));
        return;
    }
    // A stop asked for ends the statement that reads at its next look, with an error that decides nothing.
    sqlite3_progress_handler(m_database->handle(), kStepsBetweenLooks, &StoreSoundCheck::stopAsked, this);
    m_worker = QThread::create([this] { run(); });
    connect(m_worker, &QThread::finished, this, &StoreSoundCheck::conclude);
    m_worker->start(QThread::LowPriority);
}

int StoreSoundCheck::stopAsked(void *check) {
    return static_cast<StoreSoundCheck *>(check)->m_stopping ? 1 : 0;
}

// On the worker: nothing but the check's own connection is touched here.
void StoreSoundCheck::run() {
    try {
        StoreRecovery::checkSound(*m_database, m_layouts);
        m_verdict = Verdict::Sound;
    } catch (const StoreDamaged &error) {
        m_verdict = Verdict::Damaged;
        m_what = QString::fromUtf8(error.what());
    } catch (const StoreError &error) {
        m_verdict = Verdict::Undecided;
        m_what = QString::fromUtf8(error.what());
    }
}

void StoreSoundCheck::conclude() {
    m_worker->wait(); // finished is told just before the thread ends
    m_worker->deleteLater();
    m_worker = nullptr;
    m_database.reset();
    take(m_verdict, m_what);
}

void StoreSoundCheck::take(Verdict verdict, const QString &what) {
    switch (verdict) {
    case Verdict::Sound:
        Q_EMIT sound();
        return;
    case Verdict::Damaged:
        m_mark.keepForNextStart();
        qCWarning(lcStore).noquote() << "store: damaged (" + what + "); set aside at the next start";
        Q_EMIT damaged(what);
        return;
    case Verdict::Undecided:
        qCInfo(lcStore).noquote() << "store: the check of every record could not be done:" << what;
        return;
    }
}

} // namespace nuvaro
