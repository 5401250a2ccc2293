#include "data/source/box_table.h"

#include "core/log_categories.h"
#include "data/source/store_migrations.h"

#include <sqlite3.h>

namespace nuvaro {

BoxTable::BoxTable(SqliteDatabase &database)
    : m_database(database) {
    m_database.execute("CREATE TABLE IF NOT EXISTS box_records ("
                       " box TEXT NOT NULL, key INTEGER NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL,"
                       " PRIMARY KEY (box, key)) WITHOUT ROWID");
    StoreMigrations::apply(m_database);
    m_search = MessageSearchIndex::open(m_database.handle());
    if (m_search) {
        // Prepared once: every stored message passes through them.
        m_indexSavepoint = m_database.prepare("SAVEPOINT message_index");
        m_indexRelease = m_database.prepare("RELEASE message_index");
        m_indexRollback = m_database.prepare("ROLLBACK TO message_index");
    }
    m_load = m_database.prepare("SELECT key, type, data FROM box_records WHERE box = ?1 ORDER BY key");
    m_put = m_database.prepare(
        "INSERT OR REPLACE INTO box_records (box, key, type, data) VALUES (?1, ?2, ?3, ?4)");
    m_remove = m_database.prepare("DELETE FROM box_records WHERE box = ?1 AND key = ?2");
    m_clear = m_database.prepare("DELETE FROM box_records WHERE box = ?1");
}

QList<BoxTable::Row> BoxTable::load(const QString &box) {
    QList<Row> rows;
    m_load->bind(1, box);
    try {
        while (m_load->step())
            rows.append({m_load->integer(0), static_cast<int>(m_load->integer(1)), m_load->blob(2)});
    } catch (...) {
        // A statement left in mid-read could not be bound again for the next load.
        m_load->reset();
        throw;
    }
    m_load->reset();
    return rows;
}

template <class Work>
void BoxTable::withIndex(Work work) {
    if (!m_search) {
        work();
        return;
    }
    if (sqlite3_get_autocommit(m_database.handle()))
        m_database.transaction([&] {
            work();
        });
    else
        work();
}

template <class Update>
void BoxTable::updateIndex(Update update) {
    if (!m_search || !m_indexing) return;
    // The index only helps find messages: one it cannot take (a damaged index, a full disk's index pages) is
    // no reason to lose the message itself. Its part is undone alone, and it is kept no longer this session.
    m_indexSavepoint->run();
    try {
        update();
        m_indexRelease->run();
    } catch (const StoreError &error) {
        m_indexRollback->run();
        m_indexRelease->run();
        m_indexing = false;
        qCWarning(lcStore).noquote() << "store: the message index is left behind; messages are still kept:"
                                     << error.what();
    }
}

void BoxTable::put(const QString &box, qint64 key, int type, const QByteArray &data) {
    putUtf8(box.toUtf8(), key, type, data);
}

void BoxTable::putUtf8(const QByteArray &box, qint64 key, int type, const QByteArray &data) {
    withIndex([&] {
        m_put->bindText(1, box).bind(2, key).bind(3, qint64(type)).bind(4, data).run();
        updateIndex([&] { m_search->rowPut(box, key, type, data); });
    });
}

void BoxTable::remove(const QString &box, qint64 key) {
    withIndex([&] {
        m_remove->bind(1, box).bind(2, key).run();
        updateIndex([&] { m_search->rowRemoved(box, key); });
    });
}

void BoxTable::clear(const QString &box) {
    withIndex([&] {
        m_clear->bind(1, box).run();
        updateIndex([&] { m_search->boxCleared(box); });
    });
}

} // namespace nuvaro
