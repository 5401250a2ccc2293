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
constexpr int kRounds = 9;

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

// The rates of every round, kept in order: round i of one side ran beside round i of the other.
struct Figures {
    std::vector<double> put;
    std::vector<double> bulk;
};

void measureOurs(const QString &dir, const QList<Visitor> &visitors, Figures &figures) {
    SqliteDatabase database(dir + QStringLiteral("/ours"));
    BoxStore boxes(database);
    registerRecordAdapters(boxes);
    auto &box = boxes.box<Visitor>(QStringLiteral("op-visitors"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kSinglePuts; ++i)
        box.put(i, visitors[i]);
    figures.put.push_back(kSinglePuts / (timer.nsecsElapsed() / 1e9));
    WidgetBoxDataSource widgets(boxes);
    timer.restart();
    widgets.saveVisitors(visitors);
    figures.bulk.push_back(kBulkSize / (timer.nsecsElapsed() / 1e9));
}

void measureRaw(const QString &dir, const std::vector<QByteArray> &encoded, Figures &figures) {
    RawStore raw(dir + QStringLiteral("/raw.db"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kSinglePuts; ++i)
        raw.insert(i, encoded[static_cast<std::size_t>(i)]);
    figures.put.push_back(kSinglePuts / (timer.nsecsElapsed() / 1e9));
    timer.restart();
    raw.exec("BEGIN IMMEDIATE");
    raw.clear();
    for (int i = 0; i < kBulkSize; ++i)
        raw.insert(kSinglePuts + i, encoded[static_cast<std::size_t>(i)]);
    raw.exec("COMMIT");
    figures.bulk.push_back(kBulkSize / (timer.nsecsElapsed() / 1e9));
}

// The ratio is the median of the rounds' own ratios: a round the machine slowed down slows both sides.
void report(const char *name, const std::vector<double> &ours, const std::vector<double> &reference,
            const char *unit) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size(); ++i)
        ratios.push_back(ours[i] / reference[i]);
    std::printf("RESULT %s ratio=%.3f ours=%.0f %s reference=%.0f %s\n", name, median(ratios), median(ours), unit,
                median(reference), unit);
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

    Figures ours, raw;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir dir;
        // Each side goes first in every other round: neither gains from what the other left the disk doing.
        if (round % 2 == 0) {
            measureOurs(dir.path(), visitors, ours);
            measureRaw(dir.path(), encoded, raw);
        } else {
            measureRaw(dir.path(), encoded, raw);
            measureOurs(dir.path(), visitors, ours);
        }
    }
    report("box_store_single_put", ours.put, raw.put, "writes/s");
    report("box_store_save_visitors_10k", ours.bulk, raw.bulk, "records/s");
    return 0;
}
