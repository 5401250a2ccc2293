/*
 * Starts its own program a second time as a child that keeps rewriting the visitor list, kills it,
 * and examines the database it leaves behind. main() chooses the role from the arguments. The
 * child prints a line after each finished save, which tells the parent when to strike, and the
 * generation number in each visitor's name shows which save a record came from. The parent has the
 * database open only before the child starts and after it has ended.
 */
#include "data/repository/widget_repository.h"
#include "support/store_fixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace nuvaro;
using nuvaro::test::makeVisitor;

// A writer killed with SIGKILL in the middle of replacing the conversation list leaves the box wholly old
// or wholly new, and a sound database.
class TestBoxCrash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWriterLeavesAWholeList();
};

namespace {

constexpr int kListSize = 3000;

// Visitor 0 of generation 2 is named "g2-v0", so each record tells both its save and its place in
// the list.
QList<Visitor> generation(int number) {
    QList<Visitor> list;
    for (int i = 0; i < kListSize; ++i) {
        Visitor visitor = makeVisitor(QString::number(i), QStringLiteral("g%1-v%2").arg(number).arg(i));
        visitor.lastMessage = QStringLiteral("پیام %1 از نسل %2").arg(i).arg(number);
        list.append(visitor);
    }
    return list;
}

// The child: replaces the list again and again, telling the parent after each whole replacement.
int runChild(const QString &dataDir) {
    SqliteDatabase database(dataDir);
    BoxStore boxes(database);
    registerRecordAdapters(boxes);
    WidgetBoxDataSource widgets(boxes);
    // There is no way out of this loop but the kill, so the function needs no return value.
    for (int number = 1;; ++number) {
        widgets.saveVisitors(generation(number));
        std::printf("saved %d\n", number);
        // Output to a pipe is buffered in blocks; without the flush the parent would go on waiting
        // for lines that were already printed.
        std::fflush(stdout);
    }
}

} // namespace

void TestBoxCrash::killedWriterLeavesAWholeList() {
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir dir;
        const QString dataDir = dir.path() + QStringLiteral("/data");
        {
            // The inner scope closes this connection before the child opens the same database.
            SqliteDatabase database(dataDir);
            BoxStore boxes(database);
            registerRecordAdapters(boxes);
            // This record is not part of the saved lists. It has to survive each save and stay in
            // first place.
            boxes.box<Visitor>(QStringLiteral("op-visitors"))
                .add(makeVisitor(QStringLiteral("operator"), QStringLiteral("op2")));
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), dataDir});
        QVERIFY(child.waitForStarted());
        // Wait for a few whole replacements, then kill it somewhere inside a later one.
        int saved = 0;
        // The rounds wait for 2, 3 and 4 saves, so the kill comes after a different number of
        // them.
        while (saved < 2 + round) {
            QVERIFY2(child.waitForReadyRead(60000), "the writer stopped talking");
            // One read may bring several lines or only part of one, so only whole lines are
            // counted.
            while (child.canReadLine()) {
                if (child.readLine().startsWith("saved")) ++saved;
            }
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        // The child must be gone before the database is opened, or it could still hold its locks.
        QVERIFY(child.waitForFinished(10000));

        SqliteDatabase database(dataDir);
        QCOMPARE(database.integrityCheck(), QStringLiteral("ok"));
        BoxStore boxes(database);
        registerRecordAdapters(boxes);
        const QList<Visitor> stored = boxes.box<Visitor>(QStringLiteral("op-visitors")).values();
        QCOMPARE(stored.size(), kListSize + 1);
        QCOMPARE(stored.first().au, QStringLiteral("op2"));
        // The part before the dash names the generation, for example "g3" from "g3-v0".
        const QString prefix = stored.at(1).au.section(u'-', 0, 0);
        // Place 0 belongs to the operator, so place i holds visitor i - 1.
        for (int i = 1; i < stored.size(); ++i)
            QVERIFY2(stored.at(i).au == prefix + QStringLiteral("-v%1").arg(i - 1),
                     "a list mixed from two saves");
    }
}

// Written out, because the usual QTest macro leaves no room for the child's role.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // Tested before QTest sees the arguments, which would reject --child as an unknown option.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) return runChild(QString::fromLocal8Bit(argv[2]));
    TestBoxCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_box_crash.moc"
