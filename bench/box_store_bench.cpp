// Durable box-store writes against the raw SQLite C API doing the same inserts, side by side in one run.
#include "app/app_context.h"
#include "data/source/visitor_adapter.h"
#include "data/source/widget_box_data_source.h"
#include "median.h"
#include "support/store_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace nuvaro;
using nuvaro::bench::median;

namespace {

constexpr int kSinglePuts = 2000;
constexpr int kBulkSize = 10000;
constexpr int kRounds = 5;

// A visitor record of a realistic size: the test fixture's visitor with Persian texts filled in.
Visitor sampleVisitor(int i) {
    Visitor visitor = test::makeVisitor(QString::number(i), QStringLiteral("visitor-%1-abcdefghij").arg(i),
                                        QStringLiteral("widget-abcdefghij"));
    visitor.name = QStringLiteral("بازدیدکننده %1").arg(i);
    visitor.descr = QStringLiteral("مشتری ثابت فروشگاه");
    visitor.tags = QStringLiteral("[\"vip\",\"shop\"]");
    visitor.lastMessageTs = QStringLiteral("2024-01-01 10:00:00");
    visitor.lastMessage = QStringLiteral("سلام، قیمت این محصول چند است؟");
    return visitor;
}

// The reference: the same table, the same pragmas, the same bytes, straight through the C API.
class RawStore {
public:
    explicit RawStore(const QString &path) {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec("CREATE TABLE box_records (box TEXT NOT NULL, key INTEGER NOT NULL, type INTEGER NOT NULL,"
             " data BLOB NOT NULL, PRIMARY KEY (box, key)) WITHOUT ROWID");
        sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO box_records VALUES (?1, ?2, ?3, ?4)", -1, &m_insert,
                           nullptr);
        sqlite3_prepare_v2(m_db, "DELETE FROM box_records WHERE box = ?1", -1, &m_clear, nullptr);
    }
    ~RawStore() {
        sqlite3_finalize(m_insert);
        sqlite3_finalize(m_clear);
        sqlite3_close(m_db);
    }
    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    void insert(qint64 key, const QByteArray &data) {
        sqlite3_bind_text(m_insert, 1, "op-visitors", -1, SQLITE_STATIC);
        sqlite3_bind_int64(m_insert, 2, key);
        sqlite3_bind_int(m_insert, 3, 1);
        sqlite3_bind_blob(m_insert, 4, data.constData(), static_cast<int>(data.size()), SQLITE_STATIC);
        sqlite3_step(m_insert);
        sqlite3_reset(m_insert);
    }
    void clear() {
        sqlite3_bind_text(m_clear, 1, "op-visitors", -1, SQLITE_STATIC);
        sqlite3_step(m_clear);
        sqlite3_reset(m_clear);
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    sqlite3_stmt *m_clear = nullptr;
};

void report(const char *name, double ours, double reference, const char *unit) {
    std::printf("RESULT %s ratio=%.3f ours=%.0f %s reference=%.0f %s\n", name, ours / reference, ours, unit,
                reference, unit);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QList<Visitor> visitors;
    std::vector<QByteArray> encoded;
    const VisitorAdapter adapter;
    for (int i = 0; i < kBulkSize; ++i) {
        visitors.append(sampleVisitor(i));
        encoded.push_back(adapter.write(visitors.last()));
    }

    std::vector<double> oursPut, rawPut, oursBulk, rawBulk;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir dir;
        {
            SqliteDatabase database(dir.path() + QStringLiteral("/ours"));
            BoxStore boxes(database);
            registerRecordAdapters(boxes);
            auto &box = boxes.box<Visitor>(QStringLiteral("op-visitors"));
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kSinglePuts; ++i)
                box.put(i, visitors[i]);
            oursPut.push_back(kSinglePuts / (timer.nsecsElapsed() / 1e9));
            WidgetBoxDataSource widgets(boxes);
            timer.restart();
            widgets.saveVisitors(visitors);
            oursBulk.push_back(kBulkSize / (timer.nsecsElapsed() / 1e9));
        }
        {
            RawStore raw(dir.path() + QStringLiteral("/raw.db"));
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kSinglePuts; ++i)
                raw.insert(i, encoded[static_cast<std::size_t>(i)]);
            rawPut.push_back(kSinglePuts / (timer.nsecsElapsed() / 1e9));
            timer.restart();
            raw.exec("BEGIN IMMEDIATE");
            raw.clear();
            for (int i = 0; i < kBulkSize; ++i)
                raw.insert(kSinglePuts + i, encoded[static_cast<std::size_t>(i)]);
            raw.exec("COMMIT");
            rawBulk.push_back(kBulkSize / (timer.nsecsElapsed() / 1e9));
        }
    }
    report("box_store_single_put", median(oursPut), median(rawPut), "writes/s");
    report("box_store_save_visitors_10k", median(oursBulk), median(rawBulk), "records/s");
    return 0;
}
