// A search of the whole message history over a million cached messages, from the typed words to the
// painted list of results, against the same full-text query stepped through SQLite's own C interface on the
// same file in the same run.
#include "core/l10n/app_localizations.h"
#include "data/source/box_table.h"
#include "data/source/message_adapter.h"
#include "data/source/message_search_index.h"
#include "median.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/history_search/bloc/history_search_bloc.h"
#include "ui/home/history_search/history_search_model.h"
#include "ui/home/history_search/history_search_screen.h"
#include "ui/utils/app_fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace nuvaro;
using nuvaro::bench::median;

namespace {

constexpr int kConversations = 1000;
constexpr int kPerConversation = 1000; // a million messages in all
// NUVARO_BENCH_ROUNDS makes more rounds (a long run makes a profile of the search alone).
const int kRounds = qEnvironmentVariableIntValue("NUVARO_BENCH_ROUNDS") > 1 ? qEnvironmentVariableIntValue("NUVARO_BENCH_ROUNDS") : 15;
const QString kQuery = QStringLiteral("تحویل");
// Words that messages are made of; the searched one is in one message of every hundred.
const QStringList kWords = {QStringLiteral("سلام"),  QStringLiteral("سفارش"),  QStringLiteral("پرداخت"),
                            QStringLiteral("ارسال"), QStringLiteral("کد"),     QStringLiteral("رهگیری"),
                            QStringLiteral("ممنون"), QStringLiteral("امروز"),  QStringLiteral("فردا"),
                            QStringLiteral("قیمت"),  QStringLiteral("موجودی"), QStringLiteral("کالا")};

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "history search bench: %s\n", what);
    std::exit(1);
}

Message message(int conversation, int i) {
    Message made;
    made.id = QString::number(i + 1);
    made.type = QStringLiteral("TEXT");
    const int seed = conversation * kPerConversation + i;
    made.data = QStringLiteral("%1 %2 %3 شماره %4").arg(kWords[seed % kWords.size()], kWords[(seed / 7) % kWords.size()],
                                                       kWords[(seed / 13) % kWords.size()])
                    .arg(seed);
    if (seed % 100 == 37) made.data += QStringLiteral(" تحویل شد");
    made.reply = QStringLiteral("0");
    made.from = QStringLiteral("vi%1").arg(conversation);
    made.time = QStringLiteral("2024-01-01 10:00:00");
    made.visitor = made.from;
    return made;
}

// The million messages written once, in one transaction, through the box table (and so into the index).
void buildStore(const QString &dataDir) {
    SqliteDatabase database(dataDir);
    BoxTable table(database);
    const MessageAdapter adapter;
    QElapsedTimer timer;
    timer.start();
    database.transaction([&] {
        for (int c = 0; c < kConversations; ++c) {
            const QByteArray box = QStringLiteral("vi%1-w1").arg(c).toUtf8();
            for (int i = 0; i < kPerConversation; ++i)
                table.putUtf8(box, i, MessageAdapter::kTypeId, adapter.write(message(c, i)));
        }
    });
    std::fprintf(stderr, "%d messages stored and indexed in %.1f s\n", kConversations * kPerConversation,
                 timer.elapsed() / 1000.0);
}

// The same query, prepared once, stepped to its end and every column read, as a program using SQLite alone.
struct RawQuery {
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;

    explicit RawQuery(const QString &file) {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            fail("the reference cannot open the store");
        const char *sql = "SELECT s.rowid, b.name, r.data, e.shown FROM message_search AS s"
                          " JOIN message_search_boxes AS b ON b.number = (s.rowid >> 32)"
                          " JOIN box_records AS r ON r.box = b.name AND r.key = (s.rowid & 4294967295)"
                          " LEFT JOIN message_search_edits AS e ON e.rowid = s.rowid"
                          " WHERE message_search MATCH ?1 ORDER BY s.rowid DESC LIMIT ?2";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) fail("the reference cannot prepare");
    }
    ~RawQuery() {
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    int run(const QByteArray &match) {
        sqlite3_bind_text(statement, 1, match.constData(), static_cast<int>(match.size()), SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, HistorySearchBloc::kMostHits);
        int rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int column = 1; column < 4; ++column)
                bytes += sqlite3_column_bytes(statement, column) + (sqlite3_column_text(statement, column) ? 1 : 0);
            bytes += sqlite3_column_int64(statement, 0) & 1;
        }
        sqlite3_reset(statement);
        return bytes > 0 ? rows : 0;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    // Run from a terminal or CI alike: the painting needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppFonts::load();
    QTemporaryDir dir;
    const QString dataDir = dir.path() + QStringLiteral("/data");
    buildStore(dataDir);

    test::UiFixture ui;
    ui.make(test::testConfig(dataDir), QStringLiteral("fa"));
    HistorySearchScreen screen(*ui.ui, false, nullptr, HistorySearchBloc::create(*ui.app));
    screen.show();
    RawQuery reference(ui.app->database().path());
    const QByteArray match = MessageSearchIndex::matchExpression(kQuery).toUtf8();

    std::vector<double> listed; // searched and listed, before the painting
    std::vector<double> readOnly; // the store's read alone
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        screen.field()->clear();
        application.processEvents();
        timer.start();
        screen.field()->setText(kQuery); // searched as typed
        const double listedMs = timer.nsecsElapsed() / 1e6;
        const QPixmap painted = screen.list()->viewport()->grab();
        const double ourMs = timer.nsecsElapsed() / 1e6;
        listed.push_back(listedMs);
        if (painted.isNull() || screen.model()->rowCount() == 0) fail("nothing was found");
        if (round == 1 && qEnvironmentVariableIsSet("NUVARO_BENCH_PICTURE"))
            painted.save(qEnvironmentVariable("NUVARO_BENCH_PICTURE"));

        timer.restart();
        const auto read = ui.app->visitorRepository().searchHistory(kQuery, HistorySearchBloc::kMostHits);
        readOnly.push_back(timer.nsecsElapsed() / 1e6);
        if (!read || read->size() != HistorySearchBloc::kMostHits) fail("the store found another number of messages");

        timer.restart();
        const int rows = reference.run(match);
        const double referenceMs = timer.nsecsElapsed() / 1e6;
        if (rows != HistorySearchBloc::kMostHits) fail("the reference found another number of messages");
        if (round > 0) { // the first round warms the caches of both
            ours.push_back(ourMs);
            theirs.push_back(referenceMs);
        }
    }
    const double ourMedian = median(ours);
    const double referenceMedian = median(theirs);
    std::printf("%d rows shown, %.2f ms to the list (%.2f ms of it the store's read), the rest painting\n",
                screen.model()->rowCount(), median(listed), median(readOnly));
    std::printf("RESULT history_search ratio=%.3f ours=%.2f ms reference=%.2f ms\n", referenceMedian / ourMedian,
                ourMedian, referenceMedian);
    return 0;
}
