#include "app/app_context.h"
#include "support/sim_inbox.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/conversation_ownership.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>

using namespace nuvaro;

namespace {

const QString kVisitor = QStringLiteral("vimaryam7q");
const QString kWidget = QStringLiteral("wishop");
constexpr int kBurst = 50000;
constexpr int kKillAfter = 3000; // well inside the burst even on a slow machine

// The simulator numbers the burst from the base id "crash", giving crash-0, crash-1 and so on, so
// the prefix separates these from other messages in the box.
int countBurst(const QList<Message> &messages) {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const Message &m) {
        return m.id.startsWith(QStringLiteral("crash-"));
    }));
}

// The console's inbox alone: it tells the parent when it is connected and how many burst messages are
// durable after every commit, until it is killed.
int runChild(const QString &dataDir, const QUrl &sim) {
    AppContext app(test::simConfig(dataDir, sim));
    if (!test::signInDemo(app)) return 3;
    HomeBloc::Platform platform = HomeBloc::platformOf(app, [] {});
    platform.makeSoundPlayer = nullptr;
    auto bloc = std::make_shared<HomeBloc>(HomeBloc::repositoriesOf(app), std::move(platform));
    Box<Message> &box = app.visitorRepository().getMessageBox(channelIdMaker(kVisitor, kWidget));
    app.database().setGroupCommitListener([&box] {
        std::printf("committed %d\n", countBurst(box.values()));
        // Standard output is a pipe here and therefore fully buffered; without the flush the
        // parent would see the counts late, or lose them in the kill.
        std::fflush(stdout);
    });
    // The state can turn Live again after a reconnection, but the parent expects "connected" once,
    // as the first line.
    bool told = false;
    QObject::connect(&app.streamStatus(), &StreamStatus::changed, [&told](StreamStatus::State state) {
        if (state != StreamStatus::State::Live || told) return;
        told = true;
        std::printf("connected\n");
        std::fflush(stdout);
    });
    // Loading starts after both handlers are in place, so neither the first commit nor the first
    // connection goes unreported.
    bloc->add(HomeLoad{QStringLiteral("All")});
    return QCoreApplication::exec();
}

Json burstOf(int count) {
    Json burst = Json::object();
    burst["room"] = kWidget;
    burst["count"] = count;
    burst["numbered"] = true;
    burst["chunk"] = 100;
    burst["stream"] = Json::parse(R"({"type":"message","from":"vimaryam7q","data":{"id":"crash","type":"TEXT",
        "data":"پیام","reply":"0","from":"vimaryam7q","time":"2024-01-01 10:00:00","visitor":"vimaryam7q",
        "channel":"vimaryam7q-wishop","department":"support"}})");
    return burst;
}

// The burst messages another connection, as a restarted console would, finds in the file.
int committedBurst(const QString &path) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM box_records WHERE box = 'vimaryam7q-wishop'", -1, &statement,
                       nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

} // namespace

// The console killed with SIGKILL in the middle of a burst restarts with a sound store that holds every
// message it had reported durable, in order and without gaps.
class TestIngestCrash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedDuringABurstKeepsWhatWasCommitted();
    void storeLockedByAnotherProgramLosesNoneOfABurst_data();
    void storeLockedByAnotherProgramLosesNoneOfABurst();
};

void TestIngestCrash::killedDuringABurstKeepsWhatWasCommitted() {
    test::SimProcess sim({QStringLiteral("--no-visitors")});
    QVERIFY2(sim.isRunning(), qPrintable(sim.log()));
    QTemporaryDir dir;
    const QString dataDir = dir.path() + QStringLiteral("/data");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), dataDir, sim.baseUrl().toString()});
    QVERIFY(child.waitForStarted());

    auto readLine = [&child]() -> QByteArray {
        while (!child.canReadLine()) {
            if (!child.waitForReadyRead(30000)) return {};
        }
        return child.readLine().trimmed();
    };
    QCOMPARE(readLine(), QByteArray("connected"));
    QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(sim), 15000);

    QVERIFY(sim.control(QStringLiteral("burst"), burstOf(kBurst))["ok"] == true);

    // Kill it once part, but not all, of the burst is durable.
    int durable = 0;
    while (durable < kKillAfter) {
        const QByteArray line = readLine();
        QVERIFY2(!line.isEmpty(), "the console stopped reporting");
        if (line.startsWith("committed ")) durable = line.mid(10).toInt();
    }
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    QVERIFY2(durable < kBurst, "the burst ended before the kill; nothing was tested");

    // Restart over the same files.
    AppContext app(test::simConfig(dataDir, sim.baseUrl()));
    QCOMPARE(app.database().integrityCheck(), QStringLiteral("ok"));
    const QList<Message> stored =
        app.visitorRepository().getMessageBox(channelIdMaker(kVisitor, kWidget)).values();
    const int kept = countBurst(stored);
    QVERIFY2(kept >= durable, qPrintable(QStringLiteral("%1 kept, %2 reported").arg(kept).arg(durable)));
    int next = 0;
    for (const Message &message : stored) {
        if (!message.id.startsWith(QStringLiteral("crash-"))) continue;
        QCOMPARE(message.id, QStringLiteral("crash-%1").arg(next++));
    }
    QVERIFY(app.widgetRepository().getVisitor(kVisitor));
}

void TestIngestCrash::storeLockedByAnotherProgramLosesNoneOfABurst_data() {
    QTest::addColumn<bool>("closedWhileLocked");
    QTest::newRow("the lock frees") << false;
    QTest::newRow("the window closes first") << true;
}

// Another program (a backup tool, the sqlite3 shell) holds the store's write lock through a burst, for
// longer than the store waits for it: the console neither stops nor drops a message; the messages are in
// the boxes at once and in the file once the lock frees, or, when the window closes before it does, in
// the file after the next start (which here fetches nothing: they come from the journal).
void TestIngestCrash::storeLockedByAnotherProgramLosesNoneOfABurst() {
    QFETCH(bool, closedWhileLocked);
    test::SimProcess sim({QStringLiteral("--no-visitors")});
    QVERIFY2(sim.isRunning(), qPrintable(sim.log()));
    QTemporaryDir dir;
    const QString dataDir = dir.path() + QStringLiteral("/data");
    constexpr int kLockedBurst = 500;
    sqlite3 *other = nullptr;
    const auto lockFrees = [&other] {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        other = nullptr;
    };
    {
        AppContext app(test::simConfig(dataDir, sim.baseUrl()));
        app.database().setRetryIntervalMs(100);
        QVERIFY(test::signInDemo(app));
        HomeBloc::Platform platform = HomeBloc::platformOf(app, [] {});
        platform.makeSoundPlayer = nullptr;
        auto bloc = std::make_shared<HomeBloc>(HomeBloc::repositoriesOf(app), std::move(platform));
        Box<Message> &box = app.visitorRepository().getMessageBox(channelIdMaker(kVisitor, kWidget));
        bloc->add(HomeLoad{QStringLiteral("All")});
        QTRY_VERIFY_WITH_TIMEOUT(app.streamStatus().state() == StreamStatus::State::Live, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(sim), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(app.database().isGrouping(), false, 15000); // the catch-up at connecting is in

        QCOMPARE(sqlite3_open_v2(app.database().path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        const int before = committedBurst(app.database().path());
        QVERIFY(sim.control(QStringLiteral("burst"), burstOf(kLockedBurst))["ok"] == true);
        QTRY_COMPARE_WITH_TIMEOUT(countBurst(box.values()), kLockedBurst, 30000);
        QTRY_COMPARE(app.database().heldReason(), HeldReason::Busy);
        QTest::qWait(SqliteDatabase::kBusyTimeoutMs + 1000); // longer than any wait for the lock
        QCOMPARE(committedBurst(app.database().path()), before);

        if (closedWhileLocked) {
            bloc->close();
            QElapsedTimer closing;
            closing.start();
            QVERIFY(app.keepHeldWrites()); // what the window does as it closes
            qInfo().noquote() << "close with" << kLockedBurst << "messages waiting took" << closing.elapsed()
                              << "ms to the journal";
        }
        if (!closedWhileLocked) {
            lockFrees();
            QTRY_COMPARE_WITH_TIMEOUT(app.database().heldReason(), HeldReason::None, 10000);
            QCOMPARE(committedBurst(app.database().path()), before + kLockedBurst);
            bloc->close();
        }
    } // the console has gone; the other program may still hold the lock
    if (other) lockFrees();
    AppContext app(test::simConfig(dataDir, sim.baseUrl()));
    const QList<Message> stored = app.visitorRepository().getMessageBox(channelIdMaker(kVisitor, kWidget)).values();
    QCOMPARE(countBurst(stored), kLockedBurst);
    int next = 0;
    for (const Message &message : stored) {
        if (message.id.startsWith(QStringLiteral("crash-"))) QCOMPARE(message.id, QStringLiteral("crash-%1").arg(next++));
    }
}

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // The child branch comes before Qt Test sees the arguments, which would not know --child. Four
    // arguments are the program, the flag, the directory and the simulator's address.
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]), QUrl(QString::fromLocal8Bit(argv[3])));
    TestIngestCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ingest_crash.moc"
