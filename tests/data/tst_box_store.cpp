/*
 * Tests the SQLite store that keeps typed boxes of records and the preferences: reads, writes,
 * indexes and released boxes, groups of writes that a lock or a full disk holds back, and damaged
 * files that are set aside. Many tests write through a StoreFixture, call its open() and compare
 * what a reopened store reads, fetching their boxes anew. The later ones run AppContext objects
 * one after another over one temporary directory, where the end of a scope stands for closing the
 * console. Separate sqlite3 connections show what is committed, hold the write lock or pin the
 * log.
 */
#include "data/message.h"
#include "data/quick_reply.h"
#include "data/repository/app_repository.h"
#include "app/store_write_notice.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "data/source/held_writes_journal.h"
#include "data/source/message_adapter.h"
#include "data/source/store_recovery.h"
#include "app/store_sound_check.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

using namespace nuvaro;
using nuvaro::test::makeVisitor;
using nuvaro::test::StoreFixture;

namespace {
enum class Refusal { LockHeld, DiskFull }; // why the store cannot take the writes as the console closes
} // namespace
// Makes the enum usable as a column of test data. The macro has to stand at global scope, so the
// unnamed namespace ends before it.
Q_DECLARE_METATYPE(Refusal)

class TestBoxStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsSurviveAReopenInOrder();
    void everyFieldRoundTrips();
    void repeatedTextsOfStoredVisitorsAreHeldOnce();
    void keysAndChanges();
    void replaceAllIsOneChange();
    void truncatedRecordFailsOnlyItsBox();
    void boxOfAnotherType();
    void namesAreData();
    void preferencesKeepTheirType();
    void filesArePrivate();
    void groupedWritesCommitOnceWhenIdle();
    void logIsCopiedBackBesideTheWriter();
    void logFileShrinksUnderItsLimitOnceTheWriterIsIdle_data();
    void logFileShrinksUnderItsLimitOnceTheWriterIsIdle();
    void failedUnitInAGroupKeepsTheRest();
    void indexFollowsEveryWrite();
    void releasedBoxReadsAndWritesAsBefore();
    void widerModesAreMadePrivate();
    void busyStoreKeepsGroupedWritesUntilTheLockFrees();
    void fullDiskKeepsGroupedWritesUntilThereIsRoom();
    void everyKindOfWriteWaitsInAHeldGroup();
    void damagedStoreIsMovedAsideAndStartedAfresh_data();
    void damagedStoreIsMovedAsideAndStartedAfresh();
    void heldWritesAtCloseWaitInAJournalForTheNextStart_data();
    void heldWritesAtCloseWaitInAJournalForTheNextStart();
    void replayedJournalIsNotWrittenAgain();
    void journalFoundAtCloseKeepsItsWritesFirst();
    void damagedJournalIsKeptAsideAndStartGoesOn_data();
    void damagedJournalIsKeptAsideAndStartGoesOn();
    void startReadsTheWholeStoreOnlyAfterAnUncleanEnd_data();
    void startReadsTheWholeStoreOnlyAfterAnUncleanEnd();
    void checkAfterTheStartKeepsDamageForTheNextStart_data();
    void checkAfterTheStartKeepsDamageForTheNextStart();
};

namespace {

// Sets just the id, type and text; the other fields keep their defaults, so a test that needs them
// fills them in itself.
Message message(const QString &id, const QString &data) {
    Message m;
    m.id = id;
    m.type = QStringLiteral("TEXT");
    m.data = data;
    return m;
}

// What another connection, as a restarted process would, finds committed in a box.
QStringList committedData(const QString &path, const QString &box) {
    sqlite3 *db = nullptr;
    // A connection of its own sees committed records only, so writes still waiting in the store's
    // open group do not show here.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    // Yields keys, not texts: a box with two committed records gives "0" and "1". A box without
    // committed records gives an empty list.
    sqlite3_prepare_v2(db, "SELECT key FROM box_records WHERE box = ?1 ORDER BY key", -1, &statement,
                       nullptr);
    const QByteArray name = box.toUtf8();
    // SQLITE_TRANSIENT has SQLite take its own copy of the name, so the binding does not depend on
    // the life of the byte array.
    sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    QStringList keys;
    while (sqlite3_step(statement) == SQLITE_ROW)
        keys.append(QString::number(sqlite3_column_int64(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return keys;
}

// Keeps the order of the list, so a comparison checks the order of the records as well as their
// texts.
QStringList storedData(const QList<Message> &messages) {
    QStringList data;
    for (const Message &m : messages)
        data.append(m.data);
    return data;
}

// Another program (a backup tool, the sqlite3 shell, a second console) holding the store's write lock.
class WriteLockHolder {
public:
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take none before its first
    // write. It can fail when another connection is writing, so isHeld() tells whether the lock
    // was really got.
    explicit WriteLockHolder(const QString &path, const char *begin = "BEGIN IMMEDIATE") {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        m_held = sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLockHolder() {
        // The transaction ends before its connection closes. After an earlier release() this does
        // nothing, since m_held is false by then.
        release();
        sqlite3_close(m_db);
    }
    bool isHeld() const { return m_held; }
    void release() {
        // The holder writes nothing, so rolling back frees the lock and leaves the file as it was.
        if (m_held) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_held = false;
    }

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};

const QString kChannel = QStringLiteral("v1-w1");

// The id prefix is what marks a message as an unsent draft: a record put in its place under the
// plain code no longer counts as one.
Message draft(const QString &code, const QString &text) {
    Message typed = message(VisitorRepository::kDraftIdPrefix + code, text);
    typed.from = QStringLiteral("op1");
    return typed;
}

// The journal lies in the data directory, beside the database file.
QString journalPath(const QString &data) {
    return data + QStringLiteral("/") + QString::fromLatin1(HeldWritesJournal::kFileName);
}

// A console with one conversation whose operator types `typed` (and the typing mark moves) while the store
// cannot take writes, closed before it can again. How long the close took, from the window's close to the
// store's last handle; -1 when the writes were neither stored nor kept.
qint64 closeWithADraftHeld(const QString &data, const Message &typed, Refusal refusal = Refusal::LockHeld) {
    // Held by pointer so that the console can be destroyed inside the timed stretch, while the
    // lock below outlives it.
    auto app = std::make_unique<AppContext>(test::testConfig(data));
    // The visitor and the "hello" message are written before the store starts to refuse, so they
    // are committed and can be told from what waits.
    app->widgetRepository().getVisitorsBox().add(makeVisitor(QStringLiteral("1"), QStringLiteral("v1")));
    app->visitorRepository().getMessageBox(kChannel).add(message(QStringLiteral("m1"), QStringLiteral("hello")));
    std::optional<WriteLockHolder> other; // held until the console has gone
    if (refusal == Refusal::LockHeld) {
        other.emplace(app->database().path(), "BEGIN EXCLUSIVE");
        if (!other->isHeld()) return -1;
    } else {
        // The store's size limit stands in for a full disk, as SQLite answers both alike; it holds for this
        // connection only, so the next start has room again.
        auto count = app->database().prepare("PRAGMA page_count");
        if (!count->step()) return -1;
        // With the limit at the present number of pages, a write that needs one more page fails,
        // while one that fits into free space would still succeed. The draft must therefore be
        // long in this case.
        app->database().execute(QStringLiteral("PRAGMA max_page_count=%1").arg(count->integer(0)).toUtf8().constData());
    }
    const HeldReason expected = refusal == Refusal::LockHeld ? HeldReason::Busy : HeldReason::Full;
    app->boxes().groupWritesUntilIdle(); // the stream's turn, as a burst of messages starts it
    app->visitorRepository().internalSendMessage(typed, kChannel);
    app->operatorRepository().typingTime(QStringLiteral("1704100000000"));
    // Waits for a commit to be tried and refused for the expected reason. Closing sooner would
    // test a group not yet tried instead of a held one.
    if (!QTest::qWaitFor([&] { return app->database().heldReason() == expected; })) return -1;
    QElapsedTimer closing;
    closing.start();
    // The held writes exist in memory only, so they must be put in the journal before reset()
    // destroys the store that has them.
    const bool kept = app->keepHeldWrites();
    app.reset();
    return kept ? closing.elapsed() : -1;
}

QStringList draftData(AppContext &app) {
    return storedData(app.visitorRepository().unsentDrafts(kChannel, true));
}

} // namespace

void TestBoxStore::recordsSurviveAReopenInOrder() {
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    box.add(message(QStringLiteral("3"), QStringLiteral("c")));
    box.add(message(QStringLiteral("1"), QStringLiteral("a")));
    const qint64 middle = box.add(message(QStringLiteral("2"), QStringLiteral("b")));
    // put() keeps the key. The ids came in as 3, 1, 2 but the keys are 0, 1, 2, so the changed
    // record stays third, at index 2: the order is that of the keys, not of the ids.
    box.put(middle, message(QStringLiteral("2"), QStringLiteral("b2")));
    const QList<Message> before = box.values();
    store.open();
    const auto &reopened = store.boxes->box<Message>(QStringLiteral("ch1"));
    QCOMPARE(reopened.values(), before);
    QCOMPARE(reopened.values().at(2).data, QStringLiteral("b2"));
}

void TestBoxStore::everyFieldRoundTrips() {
    StoreFixture store;
    // The text mixes Persian letters, an emoji beyond the 16-bit range, a line break and quotes,
    // which a wrong encoding or length would spoil.
    Message full = message(QStringLiteral("9"), QStringLiteral("سلام 👋\n\"quoted\""));
    full.reply = QStringLiteral("0");
    full.from = QStringLiteral("op1");
    full.time = QStringLiteral("2024-01-01 10:00:00");
    full.visitor = QStringLiteral("v1");
    full.department = QStringLiteral("d1");
    // The channel is given a value so that its absence after the reopen shows it is not stored;
    // the expected copy has it reset.
    full.channel = QStringLiteral("not kept");
    Visitor visitor = makeVisitor(QStringLiteral("5"), QStringLiteral("v1"));
    visitor.name = QStringLiteral("علی");
    visitor.lastMessage = QString();
    visitor.isTyping = true;
    visitor.isTypingVal = QStringLiteral("typing…");
    visitor.currentPage = QStringLiteral("https://a.example/kja:hdHome");
    // Set to the opposite of what reading gives: the visitor must come back with true, which shows
    // that the mark is not written.
    visitor.unread = false;
    visitor.visits = QList<Visit>{{QStringLiteral("p"), QStringLiteral("t")}};
    const QuickReply reply{QStringLiteral("1"), QStringLiteral("t"), QStringLiteral("متن")};
    store.boxes->box<Message>(QStringLiteral("m")).add(full);
    store.boxes->box<Visitor>(QStringLiteral("v")).add(visitor);
    store.boxes->box<QuickReply>(QStringLiteral("q")).add(reply);
    store.open();
    Message expectedMessage = full;
    expectedMessage.channel.reset();
    QCOMPARE(store.boxes->box<Message>(QStringLiteral("m")).values().first(), expectedMessage);
    Visitor expectedVisitor = visitor;
    expectedVisitor.unread = true; // neither the visits nor the unread mark are stored
    expectedVisitor.visits.reset();
    QCOMPARE(store.boxes->box<Visitor>(QStringLiteral("v")).values().first(), expectedVisitor);
    QCOMPARE(store.boxes->box<QuickReply>(QStringLiteral("q")).values().first(), reply);
}

// Thousands of stored conversations are read at start: a text they repeat is held once, not once each.
void TestBoxStore::repeatedTextsOfStoredVisitorsAreHeldOnce() {
    StoreFixture store;
    const QString time = QStringLiteral("2024-01-01 10:00:00");
    QList<Visitor> visitors;
    // The two visitors differ in `au` alone, so the other texts are repeated between their
    // records.
    for (const char *au : {"v1", "v2"}) {
        Visitor visitor = makeVisitor(QStringLiteral("5"), QString::fromLatin1(au));
        visitor.lastMessageTs = time;
        visitor.lastAction = time; // a message moves both
        visitors.append(visitor);
    }
    store.boxes->box<Visitor>(QStringLiteral("v")).replaceAll(visitors);
    // The reopen is needed: the visitors made above already share the buffer of `time`, and only
    // records read from the file show what reading does.
    store.open();
    const QList<Visitor> read = store.boxes->box<Visitor>(QStringLiteral("v")).values();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].lastAction, time);
    // isSharedWith() is true when both strings use one buffer. Comparing the texts would pass for
    // two separate copies as well.
    QVERIFY(read[0].lastAction.isSharedWith(*read[0].lastMessageTs));
    QVERIFY(read[0].widgetAu.isSharedWith(read[1].widgetAu));
    QVERIFY(read[0].os.isSharedWith(read[1].os));
    // The counterpart: "v1" and "v2" differ, so their buffers must too.
    QVERIFY(!read[0].au.isSharedWith(read[1].au));
}

void TestBoxStore::keysAndChanges() {
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch"));
    QSignalSpy changes(&box, &BoxBase::changed);
    // Keys are handed out from 0 upwards, and add() returns the one it used.
    QCOMPARE(box.add(message(QStringLiteral("1"), QStringLiteral("a"))), 0);
    QCOMPARE(box.add(message(QStringLiteral("2"), QStringLiteral("b"))), 1);
    box.remove(0);
    box.remove(42); // nothing there: no change
    // Key 0 is free again but is not given out anew; the next key goes on from the highest, so an
    // old key cannot come to mean another record.
    QCOMPARE(box.add(message(QStringLiteral("3"), QStringLiteral("c"))), 2);
    QCOMPARE(box.keys(), (QList<qint64>{1, 2}));
    box.clear();
    QVERIFY(box.isEmpty());
    // Three additions, one removal and one clear make five; the removal of the missing key 42 adds
    // none.
    QCOMPARE(changes.count(), 5);
    store.open();
    auto &reopened = store.boxes->box<Message>(QStringLiteral("ch"));
    QVERIFY(reopened.isEmpty());
}

void TestBoxStore::replaceAllIsOneChange() {
    StoreFixture store;
    auto &box = store.boxes->box<Visitor>(QStringLiteral("op-visitors"));
    box.add(makeVisitor(QStringLiteral("1"), QStringLiteral("old")));
    QSignalSpy changes(&box, &BoxBase::changed);
    QList<Visitor> fresh;
    for (int i = 0; i < 50; ++i)
        fresh.append(makeVisitor(QString::number(i), QStringLiteral("v%1").arg(i)));
    box.replaceAll(fresh);
    // The old record's removal and the fifty new ones reach listeners as a single signal.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.values(), fresh);
    store.open();
    QCOMPARE(store.boxes->box<Visitor>(QStringLiteral("op-visitors")).values(), fresh);
}

void TestBoxStore::truncatedRecordFailsOnlyItsBox() {
    StoreFixture store;
    store.boxes->box<Message>(QStringLiteral("broken"))
        .add(message(QStringLiteral("1"), QStringLiteral("long text")));
    store.boxes->box<Message>(QStringLiteral("fine")).add(message(QStringLiteral("2"), QStringLiteral("ok")));
    // Shortens the stored bytes by three behind the box's back. The copy in memory stays whole, so
    // the damage shows after the reopen only.
    auto cut = store.database->prepare(
        "UPDATE box_records SET data = substr(data, 1, length(data) - 3) WHERE box = 'broken'");
    cut->run();
    // The statement goes before the reopen, because SQLite does not fully close a connection that
    // still has a statement.
    cut.reset();
    store.open();
    // Opening the store itself succeeds; the record is decoded when its box is asked for, and the
    // error stays with that box.
    QVERIFY_THROWS_EXCEPTION(StoreError, store.boxes->box<Message>(QStringLiteral("broken")));
    // A box that failed to load must not remain listed as open, where a later caller could take it
    // for a usable empty one.
    QVERIFY(!store.boxes->isOpen(QStringLiteral("broken")));
    QCOMPARE(store.boxes->box<Message>(QStringLiteral("fine")).size(), 1);
    QCOMPARE(store.preferences->getString(QStringLiteral("x")), std::nullopt);
}

void TestBoxStore::boxOfAnotherType() {
    StoreFixture store;
    store.boxes->box<Message>(QStringLiteral("same")).add(message(QStringLiteral("1"), QStringLiteral("a")));
    // The same name with another record type is refused while the box is open.
    QVERIFY_THROWS_EXCEPTION(StoreError, store.boxes->box<QuickReply>(QStringLiteral("same")));
    store.open();
    // Refused after the reopen too, before any Message box of that name was opened in this run, so
    // the type is known from the store and not just from memory.
    QVERIFY_THROWS_EXCEPTION(StoreError, store.boxes->box<QuickReply>(QStringLiteral("same")));
    // The fixture has already registered an adapter for Message; a second one for the same type is
    // turned down with false.
    QVERIFY(!store.boxes->registerAdapter<Message>(std::make_shared<MessageAdapter>()));
}

void TestBoxStore::namesAreData() {
    StoreFixture store;
    // A name that is SQL, one that looks like a path, a plain one and an empty one: all are bound
    // as values, so none changes a statement or names a file.
    const QStringList names = {QStringLiteral("'; DROP TABLE box_records; --"),
                               QStringLiteral("../../etc/passwd"), QStringLiteral("op1_v1"), QString()};
    // Each message carries its box's name as its id, so a mix-up between boxes would show when it
    // is read back.
    for (const QString &name : names)
        store.boxes->box<Message>(name).add(message(name, QStringLiteral("x")));
    store.open();
    for (const QString &name : names)
        QCOMPARE(store.boxes->box<Message>(name).values().first().id, name);
    QVERIFY(!QFileInfo::exists(store.dataDir() + QStringLiteral("/../../etc/passwd")));
}

void TestBoxStore::preferencesKeepTheirType() {
    StoreFixture store;
    store.preferences->setString(QStringLiteral("t"), QStringLiteral("متن"));
    store.preferences->setBool(QStringLiteral("b"), false);
    store.preferences->setString(QStringLiteral("gone"), QStringLiteral("x"));
    store.preferences->remove(QStringLiteral("gone"));
    store.open();
    QCOMPARE(store.preferences->getString(QStringLiteral("t")),
             std::optional<QString>(QStringLiteral("متن")));
    // A stored false must come back as false and not as a missing value, hence the optional.
    QCOMPARE(store.preferences->getBool(QStringLiteral("b")), std::optional<bool>(false));
    // Asking for the wrong type gives nothing instead of a converted value, in both directions.
    QCOMPARE(store.preferences->getString(QStringLiteral("b")), std::nullopt);
    QCOMPARE(store.preferences->getBool(QStringLiteral("t")), std::nullopt);
    QVERIFY(!store.preferences->contains(QStringLiteral("gone")));
}

void TestBoxStore::filesArePrivate() {
    StoreFixture store;
    const QFileInfo dir(store.dataDir());
    // The mask picks the rights that must be off; an empty result means none of them is set.
    QCOMPARE(dir.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    const QFileInfo file(store.database->path());
    QCOMPARE(file.permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    // Several tests below depend on the write-ahead log: readers go on beside a writer, and the
    // log file has a size to watch.
    auto mode = store.database->prepare("PRAGMA journal_mode");
    QVERIFY(mode->step());
    QCOMPARE(mode->text(0), QStringLiteral("wal"));
}

void TestBoxStore::groupedWritesCommitOnceWhenIdle() {
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    int commits = 0;
    store.database->setGroupCommitListener([&commits] { ++commits; });
    QSignalSpy changes(&box, &BoxBase::changed);
    // Opens a group that ends when the event loop is idle. No events are handled until
    // QTRY_COMPARE below, so the four writes stay uncommitted up to there.
    store.boxes->groupWritesUntilIdle();
    box.add(message(QStringLiteral("1"), QStringLiteral("a")));
    const qint64 key = box.add(message(QStringLiteral("2"), QStringLiteral("b")));
    box.put(key, message(QStringLiteral("2"), QStringLiteral("b2")));
    box.put(key, message(QStringLiteral("2"), QStringLiteral("b3")));
    QCOMPARE(changes.count(), 4); // readers in this process see every write at once
    QCOMPARE(box.values().at(1).data, QStringLiteral("b3"));
    // The other connection finds nothing yet, although the box in this process already answers
    // with the last text.
    QVERIFY(committedData(store.database->path(), QStringLiteral("ch1")).isEmpty());
    // Waiting runs the event loop, which lets the group commit. One commit for four writes is the
    // point of grouping.
    QTRY_COMPARE(commits, 1);
    QCOMPARE(committedData(store.database->path(), QStringLiteral("ch1")),
             (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    store.open();
    QCOMPARE(store.boxes->box<Message>(QStringLiteral("ch1")).values().at(1).data, QStringLiteral("b3"));
}

// The helper thread copies the log back into the file while the writer goes on; the writer's next commit then
// starts the log again from its beginning, and nothing written is lost on the way.
void TestBoxStore::logIsCopiedBackBesideTheWriter() {
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    int written = 0;
    const auto write = [&] {
        box.add(message(QString::number(written), QStringLiteral("a line of text to fill the log")));
        ++written;
    };
    // Writes until the helper has finished a first copy. The bound of 20000 lets the loop end even
    // if no copy ever comes.
    while (store.database->checkpointsDone() == 0 && written < 20000)
        write();
    // A copy made after the last write has all of the log: the next commit starts it again.
    const int copies = store.database->checkpointsDone();
    write();
    QTRY_VERIFY(store.database->checkpointsDone() > copies);
    // With the log fully copied, this commit writes from the log's beginning again instead of
    // lengthening it.
    write();
    int busy = -1, logFrames = -1, copied = -1;
    const auto checkpoint = [&] {
        auto state = store.database->prepare("PRAGMA wal_checkpoint(PASSIVE)");
        if (!state->step()) return false;
        busy = static_cast<int>(state->integer(0));
        logFrames = static_cast<int>(state->integer(1));
        copied = static_cast<int>(state->integer(2));
        return true;
    };
    // The helper may be copying that last write at this very moment; ours is then the one turned away.
    QTRY_VERIFY(checkpoint() && busy == 0);
    // A log that had gone on growing would hold many more frames; after the restart it holds
    // little more than the last write.
    QVERIFY2(logFrames < 100, qPrintable(QString::number(logFrames)));
    // Equal numbers mean that the file has everything and the log is no longer needed for reading.
    QCOMPARE(copied, logFrames);
    store.open();
    QCOMPARE(store.boxes->box<Message>(QStringLiteral("ch1")).size(), written);
    QCOMPARE(store.database->integrityCheck(), QStringLiteral("ok"));
}

void TestBoxStore::logFileShrinksUnderItsLimitOnceTheWriterIsIdle_data() {
    QTest::addColumn<bool>("readerPinsTheLog");
    QTest::addColumn<int>("commits");
    // One large commit leaves a long log behind it; a reader of an older state keeps the helper from copying
    // while many small commits go on, as a busy stream with the screens reading does.
    QTest::newRow("one large commit") << false << 1;
    // The same amount of text as the first row, split over 400 commits.
    QTest::newRow("many commits beside a reader") << true << 400;
}

void TestBoxStore::logFileShrinksUnderItsLimitOnceTheWriterIsIdle() {
    QFETCH(bool, readerPinsTheLog);
    QFETCH(int, commits);
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    // Gives the reader below a row to stop on; without a record its first step would end the read
    // at once.
    box.add(message(QStringLiteral("first"), QStringLiteral("a")));
    const QString log = store.database->path() + QStringLiteral("-wal");
    sqlite3 *reader = nullptr;
    sqlite3_open_v2(store.database->path().toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *pinned = nullptr;
    if (readerPinsTheLog) {
        sqlite3_prepare_v2(reader, "SELECT key FROM box_records", -1, &pinned, nullptr);
        // One step without finishing leaves the read transaction open. The log cannot be started
        // again while a reader still needs its older state, so it keeps growing.
        QCOMPARE(sqlite3_step(pinned), SQLITE_ROW); // a read under way holds the state it started from
    }
    // Half as much again as the limit in text alone, so the log is sure to pass it in both rows.
    const qint64 bytes = SqliteDatabase::kLogSizeLimit * 3 / 2;
    const int eachCommit = commits == 1 ? 200 : 1;
    // The total is shared out evenly: with one commit by its 200 records, with 400 commits by one
    // record each.
    const QString text(static_cast<qsizetype>(bytes / (commits * eachCommit)), u'x'); // one byte a letter
    int written = 0;
    for (int c = 0; c < commits; ++c) {
        // A batch is one unit, so this loop makes exactly `commits` commits whatever number of
        // records each has.
        box.batch([&](Box<Message> &b) {
            for (int i = 0; i < eachCommit; ++i)
                b.add(message(QString::number(written++), text));
        });
    }
    const qint64 grown = QFileInfo(log).size();
    // Checks that the log really outgrew the limit; otherwise the shrinking below would prove
    // nothing.
    QVERIFY2(grown > SqliteDatabase::kLogSizeLimit, qPrintable(QString::number(grown)));
    // Ends the pinned read, so the helper can copy the rest of the log. The statement must go
    // before its connection is closed.
    sqlite3_finalize(pinned);
    sqlite3_close(reader);
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(log).size() <= SqliteDatabase::kLogSizeLimit,
                              qPrintable(QString::number(QFileInfo(log).size())), 10000);
    // A further write after the shrink shows that the log still works from its shortened state.
    box.add(message(QStringLiteral("after"), QStringLiteral("b")));
    store.open();
    // The two extra records are "first" and "after": 202 in the first row, 402 in the second.
    QCOMPARE(store.boxes->box<Message>(QStringLiteral("ch1")).size(), written + 2);
    QCOMPARE(store.database->integrityCheck(), QStringLiteral("ok"));
}

void TestBoxStore::failedUnitInAGroupKeepsTheRest() {
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    store.boxes->groupWritesUntilIdle();
    box.add(message(QStringLiteral("1"), QStringLiteral("kept")));
    // The exception leaves batch() after undoing that unit alone. The group around it stays open,
    // and the writes before and after it still count.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, box.batch([](Box<Message> &open) {
        open.add(message(QStringLiteral("2"), QStringLiteral("undone")));
        throw std::runtime_error("the unit fails");
    }));
    box.add(message(QStringLiteral("3"), QStringLiteral("after")));
    // Commits the group now instead of waiting for the event loop to be idle.
    store.database->commitGroup();
    QStringList data;
    for (const Message &m : box.values())
        data.append(m.data);
    // The box in memory must forget the undone record too; the reopen below checks the same of the
    // file.
    QCOMPARE(data, (QStringList{QStringLiteral("kept"), QStringLiteral("after")}));
    store.open();
    data.clear();
    for (const Message &m : store.boxes->box<Message>(QStringLiteral("ch1")).values())
        data.append(m.data);
    QCOMPARE(data, (QStringList{QStringLiteral("kept"), QStringLiteral("after")}));
}

void TestBoxStore::indexFollowsEveryWrite() {
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    // From here the box can be searched by message id. Ids need not be unique, so a search asks
    // for the first or the last key.
    box.indexBy([](const Message &m) { return m.id; });
    const qint64 a0 = box.add(message(QStringLiteral("a"), QStringLiteral("1")));
    const qint64 b0 = box.add(message(QStringLiteral("b"), QStringLiteral("2")));
    const qint64 a1 = box.add(message(QStringLiteral("a"), QStringLiteral("3")));
    QCOMPARE(box.firstKeyOf(QStringLiteral("a")), std::optional<qint64>(a0));
    QCOMPARE(box.lastKeyOf(QStringLiteral("a")), std::optional<qint64>(a1));
    // Changing the id through put() has to take the old entry out of the index as well as add the
    // new one.
    box.put(b0, message(QStringLiteral("c"), QStringLiteral("2")));
    QVERIFY(!box.firstKeyOf(QStringLiteral("b")));
    QCOMPARE(box.firstKeyOf(QStringLiteral("c")), std::optional<qint64>(b0));
    // With key 0 gone, the first "a" is now the one that was the last, under key 2.
    box.remove(a0);
    QCOMPARE(box.firstKeyOf(QStringLiteral("a")), std::optional<qint64>(a1));
    box.replaceAll({message(QStringLiteral("d"), QStringLiteral("4"))});
    QVERIFY(!box.firstKeyOf(QStringLiteral("a")));
    QVERIFY(box.firstKeyOf(QStringLiteral("d")));
    // Writes between a whole-box change and the next search count as well.
    box.replaceAll({message(QStringLiteral("d"), QStringLiteral("4")), message(QStringLiteral("e"), QStringLiteral("5"))});
    const qint64 f = box.add(message(QStringLiteral("f"), QStringLiteral("6")));
    // The first key belongs to "d", so "e" and "f" must remain findable afterwards.
    box.remove(box.keys().first());
    QVERIFY(!box.firstKeyOf(QStringLiteral("d")));
    QVERIFY(box.firstKeyOf(QStringLiteral("e")));
    QCOMPARE(box.firstKeyOf(QStringLiteral("f")), std::optional<qint64>(f));
    box.clear();
    QVERIFY(!box.firstKeyOf(QStringLiteral("d")));
    // Adding only what the index does not hold yet; a listener told of the addition finds it already.
    std::optional<qint64> seen;
    // Searches from inside the signal: the index has to be updated before changed() is sent, or
    // `seen` would stay empty.
    const auto watch = connect(&box, &BoxBase::changed, this, [&] { seen = box.firstKeyOf(QStringLiteral("g")); });
    const auto g = box.addIfNew(message(QStringLiteral("g"), QStringLiteral("7")));
    QVERIFY(g);
    QCOMPARE(seen, g);
    disconnect(watch);
    // An id already held adds nothing and returns no key; the record there keeps its text, "7" and
    // not "again".
    QCOMPARE(box.addIfNew(message(QStringLiteral("g"), QStringLiteral("again"))), std::nullopt);
    QCOMPARE(box.size(), 1);
    QCOMPARE(box.get(*g)->data, QStringLiteral("7"));
}

// A released box answers every read and write as a loaded one does, in a group or not, and new records
// added meanwhile reach the table without loading the others.
void TestBoxStore::releasedBoxReadsAndWritesAsBefore() {
    StoreFixture store;
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    box.indexBy([](const Message &m) { return m.id; });
    // Needed for changesSince() below, which lists the keys touched after a given revision.
    box.trackChanges();
    box.add(message(QStringLiteral("a"), QStringLiteral("1")));
    const qint64 b = box.add(message(QStringLiteral("b"), QStringLiteral("2")));
    store.boxes->groupWritesUntilIdle();
    box.put(b, message(QStringLiteral("b"), QStringLiteral("2 edited"))); // held back until the commit
    // Taken after the edit of "b", so the list asked for later must hold just the two additions,
    // "c" and "d".
    const qint64 revision = box.revision();

    // Releasing drops the loaded records while an edit is still uncommitted; that edit must not be
    // lost with them.
    box.release();
    QVERIFY(box.isReleased());
    QCOMPARE(box.size(), 2);
    QCOMPARE(box.firstKeyOf(QStringLiteral("x")), std::nullopt); // surely not there: answered from memory
    const qint64 c = box.add(message(QStringLiteral("c"), QStringLiteral("3")));
    const auto d = box.addIfNew(message(QStringLiteral("d"), QStringLiteral("4")));
    QVERIFY(d);
    QVERIFY(box.isReleased()); // new records do not load the box
    QCOMPARE(box.size(), 4);
    QCOMPARE(box.changesSince(revision).keys, (QList<qint64>{c, *d}));
    // A text the box may hold: only the records can tell.
    QCOMPARE(box.addIfNew(message(QStringLiteral("c"), QStringLiteral("3 again"))), std::nullopt);
    QCOMPARE(box.lastKeyOf(QStringLiteral("c")), std::optional<qint64>(c));
    QCOMPARE(box.firstKeyOf(QStringLiteral("b")), std::optional<qint64>(b));

    QStringList data;
    // values() needs all the records, so it loads the box again. "2 edited" shows that the reload
    // sees the uncommitted group, and isReleased() is false afterwards.
    for (const Message &m : box.values())
        data.append(m.data);
    QCOMPARE(data, (QStringList{QStringLiteral("1"), QStringLiteral("2 edited"), QStringLiteral("3"),
                                QStringLiteral("4")}));
    QVERIFY(!box.isReleased());

    box.release();
    box.put(b, message(QStringLiteral("b2"), QStringLiteral("2 again"))); // a record already there
    // The index must follow a put() made while the box was released: the old id is gone and the
    // new one leads to the same key.
    QVERIFY(!box.firstKeyOf(QStringLiteral("b")));
    QCOMPARE(box.firstKeyOf(QStringLiteral("b2")), std::optional<qint64>(b));
    box.release();
    box.remove(c);
    // Four records less "c" leave three, counted right after a removal from a released box.
    QCOMPARE(box.size(), 3);
    store.database->commitGroup();
    store.open();
    data.clear();
    for (const Message &m : store.boxes->box<Message>(QStringLiteral("ch1")).values())
        data.append(m.data);
    QCOMPARE(data, (QStringList{QStringLiteral("1"), QStringLiteral("2 again"), QStringLiteral("4")}));
}

void TestBoxStore::widerModesAreMadePrivate() {
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    QVERIFY(QDir().mkdir(data));
    // Qt gives the rights as four hex digits: owner, current user, group, others. 0x7755 therefore
    // lets group and others read and enter.
    QFile::setPermissions(data, QFile::Permissions(0x7755)); // rwxr-xr-x, as an older console left it
    QFile file(data + QStringLiteral("/") + QString::fromLatin1(SqliteDatabase::kFileName));
    // Creates an empty file, which SQLite takes as a new database, so the rights are there before
    // the store opens it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    file.setPermissions(QFile::Permissions(0x6644));
    SqliteDatabase database(data);
    // The owner digit is masked out, leaving user, group and others: 0x0700 for the directory and
    // 0x0600 for the file.
    QCOMPARE(QFileInfo(data).permissions() & ~QFile::Permissions(0xF000), QFile::Permissions(0x0700));
    QCOMPARE(QFileInfo(database.path()).permissions() & ~QFile::Permissions(0xF000), QFile::Permissions(0x0600));
}

// The lock is held for longer than the store waits for it: the stream's writes stay in memory, readers see
// them at once, and they reach the file once the lock frees.
void TestBoxStore::busyStoreKeepsGroupedWritesUntilTheLockFrees() {
    StoreFixture store;
    // Tries again every 20 ms, so the test does not have to sit out a longer interval.
    store.database->setRetryIntervalMs(20);
    QList<HeldReason> told;
    store.database->setHeldWritesListener([&told](HeldReason reason) { told.append(reason); });
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    WriteLockHolder other(store.database->path());
    QVERIFY(other.isHeld());

    store.boxes->groupWritesUntilIdle();
    box.add(message(QStringLiteral("1"), QStringLiteral("a")));
    // Preferences join the same group as the box, so they wait and are committed along with it.
    store.preferences->setString(QStringLiteral("heard"), QStringLiteral("1"));
    QTRY_COMPARE(store.database->heldReason(), HeldReason::Busy);
    store.boxes->groupWritesUntilIdle(); // the stream goes on meanwhile
    box.add(message(QStringLiteral("2"), QStringLiteral("b")));
    // Once the timeout has passed, the store has given up waiting at least once, and the writes
    // must have outlived that failure.
    QTest::qWait(SqliteDatabase::kBusyTimeoutMs + 200); // longer than any wait for the lock
    QCOMPARE(storedData(box.values()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(committedData(store.database->path(), QStringLiteral("ch1")).isEmpty());

    other.release();
    QTRY_COMPARE(store.database->heldReason(), HeldReason::None);
    // The listener hears the end of the trouble as well: None comes last, after one or more
    // reports of Busy.
    QCOMPARE(told.last(), HeldReason::None);
    QVERIFY(told.count(HeldReason::Busy) >= 1);
    QCOMPARE(committedData(store.database->path(), QStringLiteral("ch1")),
             (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    store.open();
    QCOMPARE(storedData(store.boxes->box<Message>(QStringLiteral("ch1")).values()),
             (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(store.preferences->getString(QStringLiteral("heard")), std::optional<QString>(QStringLiteral("1")));
}

// The store's size limit stands in for a full disk: SQLite answers both with the same failure.
void TestBoxStore::fullDiskKeepsGroupedWritesUntilThereIsRoom() {
    StoreFixture store;
    store.database->setRetryIntervalMs(20);
    const auto texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    ConnectionNotice notice;
    QSignalSpy said(&notice, &ConnectionNotice::said);
    auto storeNotice = std::make_unique<StoreWriteNotice>(*store.database, notice, *texts);
    auto &box = store.boxes->box<Message>(QStringLiteral("ch1"));
    box.add(message(QStringLiteral("0"), QStringLiteral("before")));
    qint64 pages = 0;
    {
        auto count = store.database->prepare("PRAGMA page_count");
        QVERIFY(count->step());
        pages = count->integer(0);
    }
    // Freezes the file at its present size. Rows that need another page now fail as they would on
    // a full disk.
    store.database->execute(QStringLiteral("PRAGMA max_page_count=%1").arg(pages).toUtf8().constData());

    store.boxes->groupWritesUntilIdle();
    // The letter takes two bytes, so a message has 8,000 bytes of text and the twenty have
    // 160,000, more than the few existing pages can take.
    const QString longText(4000, u'پ');
    for (int i = 1; i <= 20; ++i)
        box.add(message(QString::number(i), longText));
    QTRY_COMPARE(store.database->heldReason(), HeldReason::Full);
    QCOMPARE(said.last().first().toString(), texts->storeFull()); // in the window's notice
    // The box holds all 21 messages in memory, while the file still has just the first one.
    QCOMPARE(box.size(), 21);
    QCOMPARE(committedData(store.database->path(), QStringLiteral("ch1")), QStringList{QStringLiteral("0")});

    QTRY_VERIFY(said.count() >= 2); // said again at every try, so the notice stays while the disk is full
    store.database->execute("PRAGMA max_page_count=1073741823"); // room again
    QTRY_COMPARE(store.database->heldReason(), HeldReason::None);
    QCOMPARE(said.last().first().toString(), texts->storeWritesSaved());
    // The notice refers to the database, so it must go before open() replaces that.
    storeNotice.reset();
    store.open();
    const QList<Message> stored = store.boxes->box<Message>(QStringLiteral("ch1")).values();
    QCOMPARE(stored.size(), 21);
    QCOMPARE(stored.last().data, longText);
    QCOMPARE(store.database->integrityCheck(), QStringLiteral("ok"));
}

// While a group waits, every write of a box (to a released box too) and of the preferences lands in memory
// only, and the commit writes them as the mirror has them.
void TestBoxStore::everyKindOfWriteWaitsInAHeldGroup() {
    StoreFixture store;
    store.database->setRetryIntervalMs(20);
    auto &kept = store.boxes->box<Message>(QStringLiteral("kept"));
    kept.indexBy([](const Message &m) { return m.id; });
    // These records are written before the lock is taken, so they are in the file and the later
    // removal, clear and replacement have something to undo there.
    const qint64 gone = kept.add(message(QStringLiteral("a"), QStringLiteral("gone")));
    kept.add(message(QStringLiteral("b"), QStringLiteral("stays")));
    auto &emptied = store.boxes->box<Message>(QStringLiteral("emptied"));
    emptied.add(message(QStringLiteral("x"), QStringLiteral("old")));
    auto &replaced = store.boxes->box<Visitor>(QStringLiteral("op-visitors"));
    replaced.add(makeVisitor(QStringLiteral("1"), QStringLiteral("old")));
    store.preferences->setString(QStringLiteral("dropped"), QStringLiteral("x"));

    WriteLockHolder other(store.database->path());
    store.boxes->groupWritesUntilIdle();
    kept.remove(gone);
    // Released in the middle of the group: the next addition goes to a box whose records are not
    // loaded.
    kept.release();
    kept.addIfNew(message(QStringLiteral("c"), QStringLiteral("while released")));
    emptied.clear();
    emptied.add(message(QStringLiteral("y"), QStringLiteral("new")));
    replaced.replaceAll({makeVisitor(QStringLiteral("2"), QStringLiteral("fresh"))});
    // A unit that fails inside a held group must take back its own record and nothing else that
    // waits.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, kept.batch([](Box<Message> &open) {
        open.add(message(QStringLiteral("d"), QStringLiteral("undone")));
        throw std::runtime_error("the unit fails");
    }));
    store.preferences->remove(QStringLiteral("dropped"));
    store.preferences->setBool(QStringLiteral("flag"), true);
    QTRY_COMPARE(store.database->heldReason(), HeldReason::Busy);
    // The release and the reload by values() happen while the file lacks these writes, so the
    // answer has to include what is waiting.
    kept.release();
    QCOMPARE(storedData(kept.values()), (QStringList{QStringLiteral("stays"), QStringLiteral("while released")}));

    other.release();
    QTRY_COMPARE(store.database->heldReason(), HeldReason::None);
    store.open();
    QCOMPARE(storedData(store.boxes->box<Message>(QStringLiteral("kept")).values()),
             (QStringList{QStringLiteral("stays"), QStringLiteral("while released")}));
    // The clear and the addition keep their order: the old record is gone and the new one is
    // there, not the other way round.
    QCOMPARE(storedData(store.boxes->box<Message>(QStringLiteral("emptied")).values()),
             QStringList{QStringLiteral("new")});
    const QList<Visitor> visitors = store.boxes->box<Visitor>(QStringLiteral("op-visitors")).values();
    QCOMPARE(visitors.size(), 1);
    QCOMPARE(visitors.first().au, QStringLiteral("fresh"));
    QVERIFY(!store.preferences->contains(QStringLiteral("dropped")));
    QCOMPARE(store.preferences->getBool(QStringLiteral("flag")), std::optional<bool>(true));
}

void TestBoxStore::damagedStoreIsMovedAsideAndStartedAfresh_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("sessionKept");
    // The last column tells whether the login outlives the damage; it is lost just in the garbled
    // row, where nothing can be read.
    QTest::newRow("sound") << QString() << false << true;
    QTest::newRow("truncated") << QStringLiteral("truncated") << true << true;
    QTest::newRow("garbled") << QStringLiteral("garbled") << true << false;
    QTest::newRow("record that does not decode") << QStringLiteral("record") << true << true;
}

void TestBoxStore::damagedStoreIsMovedAsideAndStartedAfresh() {
    QFETCH(QString, damage);
    QFETCH(bool, moved);
    QFETCH(bool, sessionKept);
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    const QString file = data + QStringLiteral("/") + QString::fromLatin1(SqliteDatabase::kFileName);
    {
        AppContext app(test::testConfig(data));
        app.preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
        app.operatorRepository().saveLogin(QStringLiteral("op1"));
        app.appRepository().dark(true);
        app.appRepository().followDesktop(); // a dark chosen once, then given back to the desktop
        app.appRepository().closeToTray(false);
        app.visitorRepository().after(QStringLiteral("v1-w1"), QStringLiteral("2024-01-01 10:00:00"));
        app.widgetRepository().getVisitorsBox().add(makeVisitor(QStringLiteral("1"), QStringLiteral("v1")));
        Box<Message> &messages = app.visitorRepository().getMessageBox(QStringLiteral("v1-w1"));
        // Four hundred messages of 200 letters fill enough pages that cutting off the end of the
        // file does real damage.
        for (int i = 0; i < 400; ++i)
            messages.add(message(QString::number(i), QString(200, u'م')));
        // The database stays well formed for SQLite; the damage shows only when record 7 is
        // decoded from its nine remaining bytes.
        if (damage == QStringLiteral("record")) {
            app.database()
                .prepare("UPDATE box_records SET data = substr(data, 1, 9) WHERE box = 'v1-w1' AND key = 7")
                ->run();
        }
    } // the last connection copies the log back into the file
    QFile raw(file);
    if (damage == QStringLiteral("truncated")) {
        // Keeps the first six tenths of the file. The login can still be read from what is left
        // and carried over.
        QVERIFY(raw.resize(raw.size() * 6 / 10));
    } else if (damage == QStringLiteral("garbled")) {
        QVERIFY(raw.open(QIODevice::ReadWrite));
        // Overwrites the first 100 bytes, the length of SQLite's file header, so the file is no
        // longer recognised as a database.
        raw.write(QByteArray(100, '\x5a'));
        raw.close();
    }

    // A fixed time makes the name of the set-aside copy predictable: 4 January 2027, 14:30:05
    // gives the suffix 20270104-143005.
    const QDateTime now(QDate(2027, 1, 4), QTime(14, 30, 5));
    StoreRecovery::Opened opened = StoreRecovery::open(data, registerRecordAdapters, now);
    const QString aside = file + QStringLiteral(".damaged-20270104-143005");
    QCOMPARE(opened.damagedCopy, moved ? aside : QString());
    QCOMPARE(QFileInfo::exists(aside), moved);
    QCOMPARE(opened.database->integrityCheck(), QStringLiteral("ok"));
    // Lets go of the recovered database before the AppContext below opens the same data.
    opened.database.reset();

    AppContext app(test::testConfig(data)); // a sound store, whether fresh or kept, opens as it is
    QCOMPARE(app.damagedStoreCopy(), QString());
    QCOMPARE(app.operatorRepository().getLogin(),
             sessionKept ? std::optional<QString>(QStringLiteral("op1")) : std::nullopt);
    QVERIFY(app.appRepository().followsDesktop());
    // The saved value was false and a fresh store answers true, so true here means that the
    // setting was lost with the session.
    QCOMPARE(app.appRepository().closeToTray(), !sessionKept); // the switch comes along with the session
    // A fresh store holds none of the old cache, nor marks that would keep the service's copy from coming.
    QCOMPARE(app.widgetRepository().getVisitorsBox().size(), moved ? 0 : 1);
    QCOMPARE(app.visitorRepository().getMessageBox(QStringLiteral("v1-w1")).size(), moved ? 0 : 400);
    // Without the messages, the old mark would claim they had been fetched already; a fresh store
    // answers kNeverSynced instead.
    QCOMPARE(app.visitorRepository().after(QStringLiteral("v1-w1")),
             moved ? VisitoreSpDataSource::kNeverSynced : QStringLiteral("2024-01-01 10:00:00"));
}

// The lock is still held when the console closes: the draft and the preference that waited are kept in the
// journal, and the next start has them in the store before anything reads it.
void TestBoxStore::heldWritesAtCloseWaitInAJournalForTheNextStart_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("text");
    QTest::newRow("lock held") << Refusal::LockHeld << QStringLiteral("در راه");
    QTest::newRow("disk full") << Refusal::DiskFull << QString(20000, u'پ'); // more than the free pages hold
}

void TestBoxStore::heldWritesAtCloseWaitInAJournalForTheNextStart() {
    QFETCH(Refusal, refusal);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    // The time may be any number from 0 up; -1 means the writes were neither stored nor kept.
    const qint64 closeMs = closeWithADraftHeld(data, draft(QStringLiteral("ab12c"), text), refusal);
    QVERIFY2(closeMs >= 0, "the waiting writes were dropped at close");
    qInfo().noquote() << "close while the store refused writes took" << closeMs << "ms";
    const QString journal = journalPath(data);
    QVERIFY(QFile::exists(journal));
    QCOMPARE(QFileInfo(journal).permissions() & ~QFile::Permissions(0xF000), QFile::Permissions(0x0600));
    // Key 0 is "hello" alone, so the draft reached the journal and not the store.
    QVERIFY(committedData(data + QStringLiteral("/nuvaro.db"), kChannel) == QStringList{QStringLiteral("0")});

    // This start replays the journal: the draft stands after "hello" with its full text, and the
    // typing mark has its new value.
    AppContext app(test::testConfig(data));
    QCOMPARE(app.damagedJournalCopy(), QString());
    QCOMPARE(draftData(app), QStringList{text});
    QCOMPARE(storedData(app.visitorRepository().getMessageBox(kChannel).values()),
             (QStringList{QStringLiteral("hello"), text}));
    QCOMPARE(app.operatorRepository().typingTime(), QStringLiteral("1704100000000"));
    // The journal goes once its writes are in the store, so the next start has nothing to replay.
    QVERIFY(!QFile::exists(journal));
}

// A start cut off after the replay committed and before the file went replays it again: the draft the
// service took meanwhile must not come back as one still to be sent.
void TestBoxStore::replayedJournalIsNotWrittenAgain() {
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    QVERIFY(closeWithADraftHeld(data, draft(QStringLiteral("ab12c"), QStringLiteral("typed"))) >= 0);
    const QString journal = journalPath(data);
    // A copy made before the first start, which removes the journal after replaying it.
    QVERIFY(QFile::copy(journal, journal + QStringLiteral(".before")));
    {
        AppContext app(test::testConfig(data));
        QCOMPARE(draftData(app), QStringList{QStringLiteral("typed")});
        Box<Message> &box = app.visitorRepository().getMessageBox(kChannel);
        // The draft was added after "hello", so it has the last key.
        const qint64 key = box.keys().last();
        box.put(key, message(QStringLiteral("ab12c"), QStringLiteral("typed"))); // the service's copy
    }
    // Puts the journal back as if the start had ended between its commit and the removal of the
    // file.
    QVERIFY(QFile::rename(journal + QStringLiteral(".before"), journal));
    AppContext app(test::testConfig(data));
    // The store must know that it already has this journal's writes. Writing them again would put
    // the draft over the service's copy.
    QCOMPARE(draftData(app), QStringList());
    QCOMPARE(storedData(app.visitorRepository().getMessageBox(kChannel).values()),
             (QStringList{QStringLiteral("hello"), QStringLiteral("typed")}));
    QVERIFY(!QFile::exists(journal));
}

// A journal no start has replayed is there when the console closes (another console over the same data
// wrote it): the new journal keeps its writes as well as this run's.
void TestBoxStore::journalFoundAtCloseKeepsItsWritesFirst() {
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    QVERIFY(closeWithADraftHeld(data, draft(QStringLiteral("ab12c"), QStringLiteral("first"))) >= 0);
    const QString journal = journalPath(data);
    // Moved out of the way so that the next console starts without replaying it.
    QVERIFY(QFile::rename(journal, journal + QStringLiteral(".other")));
    {
        AppContext app(test::testConfig(data));
        // Back in place while the console runs, so its close finds a journal that it did not
        // write.
        QVERIFY(QFile::rename(journal + QStringLiteral(".other"), journal));
        WriteLockHolder other(app.database().path(), "BEGIN EXCLUSIVE");
        QVERIFY(other.isHeld());
        app.boxes().groupWritesUntilIdle();
        // Another channel than the first draft's, so each draft can be looked for by itself
        // afterwards.
        app.visitorRepository().internalSendMessage(draft(QStringLiteral("de34f"), QStringLiteral("second")),
                                                    QStringLiteral("v2-w1"));
        QTRY_COMPARE(app.database().heldReason(), HeldReason::Busy);
        QVERIFY(app.keepHeldWrites());
    }
    AppContext app(test::testConfig(data));
    // Both drafts come from the one journal that the last start replayed; an overwrite at close
    // would have lost the first.
    QCOMPARE(draftData(app), QStringList{QStringLiteral("first")});
    QCOMPARE(storedData(app.visitorRepository().unsentDrafts(QStringLiteral("v2-w1"), true)),
             QStringList{QStringLiteral("second")});
    QVERIFY(!QFile::exists(journal));
}

void TestBoxStore::damagedJournalIsKeptAsideAndStartGoesOn_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut short") << QStringLiteral("cut");
    QTest::newRow("one byte changed") << QStringLiteral("byte");
    QTest::newRow("empty") << QStringLiteral("empty");
    QTest::newRow("another file") << QStringLiteral("other");
}

// Nothing of a journal that cannot be read is written, nor is it dropped: it is kept under another name,
// the start says where, and the store opens as it was.
void TestBoxStore::damagedJournalIsKeptAsideAndStartGoesOn() {
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    QVERIFY(closeWithADraftHeld(data, draft(QStringLiteral("ab12c"), QStringLiteral("typed"))) >= 0);
    const QString journal = journalPath(data);
    QFile file(journal);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    QByteArray damaged = whole;
    if (damage == QStringLiteral("cut")) damaged = whole.left(whole.size() / 2);
    // Flips one bit in the middle byte and leaves the length alone, so checking the size would not
    // notice it.
    if (damage == QStringLiteral("byte")) damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x20);
    if (damage == QStringLiteral("empty")) damaged.clear();
    if (damage == QStringLiteral("other")) damaged = QByteArrayLiteral("[General]\nkey=value\n");
    // Emptying the file does not move the position left by readAll(), so it is set back to the
    // start before writing.
    QVERIFY(file.resize(0));
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(damaged), damaged.size());
    file.close();

    AppContext app(test::testConfig(data));
    QVERIFY2(app.damagedJournalCopy().startsWith(journal + QStringLiteral(".damaged-")),
             qPrintable(app.damagedJournalCopy()));
    QFile kept(app.damagedJournalCopy());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The copy holds the bytes exactly as they were found, even when there are none.
    QCOMPARE(kept.readAll(), damaged);
    QVERIFY(!QFile::exists(journal));
    // No draft appears, not even from the part of a cut journal that was still whole: it is
    // replayed entirely or not at all.
    QCOMPARE(draftData(app), QStringList());
    QCOMPARE(storedData(app.visitorRepository().getMessageBox(kChannel).values()), QStringList{QStringLiteral("hello")});
}

namespace {

using Check = StoreRecovery::Check;

// Must agree with the suffix in asideOf(): 4 January 2027, 20:15:00 gives 20270104-201500.
const QDateTime kRecoveredAt(QDate(2027, 1, 4), QTime(20, 15, 0));

QString storeFile(const QString &data) {
    return data + QStringLiteral("/") + QString::fromLatin1(SqliteDatabase::kFileName);
}

QString asideOf(const QString &data) {
    return storeFile(data) + QStringLiteral(".damaged-20270104-201500");
}

// A signed-in store with two conversations of messages; `badRecord` spoils one message of the second in
// place, as a bad sector or a stray write would, so that only reading every record finds it.
void fillStore(AppContext &app, bool badRecord) {
    app.preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    app.operatorRepository().saveLogin(QStringLiteral("op1"));
    // The spoiled record goes into "v2-w1", so a test can open "v1-w1" without meeting it.
    for (const QString &channel : {QStringLiteral("v1-w1"), QStringLiteral("v2-w1")}) {
        Box<Message> &messages = app.visitorRepository().getMessageBox(channel);
        for (int i = 0; i < 50; ++i)
            messages.add(message(QString::number(i), QStringLiteral("پیام %1").arg(i)));
    }
    if (badRecord)
        app.database().prepare("UPDATE box_records SET data = substr(data, 1, 9) WHERE box = 'v2-w1' AND key = 7")->run();
}

// What a console killed while it ran leaves on the disk: the files as they are while the store is open.
bool copyFiles(const QString &from, const QString &to) {
    if (!QDir().mkpath(to)) return false;
    // Takes every plain file, the -wal log among them: commits not yet copied back into the
    // database are found there alone.
    for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files | QDir::Hidden)) {
        // QFile::copy does not overwrite, so the target directory must not hold files of the same
        // names.
        if (!QFile::copy(file.filePath(), to + u'/' + file.fileName())) return false;
    }
    return true;
}

} // namespace

void TestBoxStore::startReadsTheWholeStoreOnlyAfterAnUncleanEnd_data() {
    QTest::addColumn<QString>("ending"); // how the console before ended
    QTest::addColumn<bool>("badRecord");
    QTest::addColumn<bool>("checked");
    QTest::newRow("closed") << "closed" << false << false;
    // Not checked, so the start hands the store out with the damage in it; the check after the
    // start is there to find it.
    QTest::newRow("closed, a record spoiled since") << "closed" << true << false;
    QTest::newRow("killed") << "killed" << false << true;
    QTest::newRow("killed over a spoiled record") << "killed" << true << true;
    QTest::newRow("closed after damage was seen") << "damage seen" << true << true;
}

// The console's start reads every record only when the console before it did not close the store; a
// start that reads them still sets a damaged store aside.
void TestBoxStore::startReadsTheWholeStoreOnlyAfterAnUncleanEnd() {
    QFETCH(QString, ending);
    QFETCH(bool, badRecord);
    QFETCH(bool, checked);
    QTemporaryDir dir;
    // Two directories, because a process cannot kill itself and go on testing: the console runs in
    // one, and its files are copied to the other for the start under test.
    const QString ran = dir.path() + QStringLiteral("/ran");
    const QString data = dir.path() + QStringLiteral("/data");
    {
        AppContext app(test::testConfig(ran), Check::AfterUncleanEnd);
        // The mark lies in the directory as long as a console has the store open; finding it at a
        // start means that the last end was not a clean one.
        QVERIFY(StoreOpenMark::isLeft(ran));
        fillStore(app, badRecord);
        // Copied while the console is open, so the copy has the mark although this console goes on
        // to close properly.
        if (ending == QStringLiteral("killed")) QVERIFY(copyFiles(ran, data));
        // After this, closing leaves the mark behind, and the next start checks the store as it
        // would after a crash.
        if (ending == QStringLiteral("damage seen")) app.storeOpenMark().keepForNextStart();
    }
    if (ending != QStringLiteral("killed")) {
        QCOMPARE(StoreOpenMark::isLeft(ran), ending == QStringLiteral("damage seen"));
        QVERIFY(copyFiles(ran, data));
    }

    StoreRecovery::Opened opened = StoreRecovery::open(data, registerRecordAdapters, Check::AfterUncleanEnd, kRecoveredAt);
    QCOMPARE(opened.checked, checked);
    // Both are needed: a bad record that is not looked for stays in place, and a sound store stays
    // where it is after a check.
    const bool moved = checked && badRecord;
    QCOMPARE(opened.damagedCopy, moved ? asideOf(data) : QString());
    QCOMPARE(QFileInfo::exists(asideOf(data)), moved);
    QVERIFY(StoreOpenMark::isLeft(data)); // this console's own mark, while it has the store
    // The database closes before its mark goes. In the other order, an end between the two would
    // look like a clean close.
    opened.database.reset();
    opened.openMark.reset();
    QVERIFY(!StoreOpenMark::isLeft(data));
}

void TestBoxStore::checkAfterTheStartKeepsDamageForTheNextStart_data() {
    QTest::addColumn<bool>("badRecord");
    QTest::addColumn<bool>("closedWhileChecking");
    QTest::newRow("sound") << false << false;
    QTest::newRow("a record that does not decode") << true << false;
    QTest::newRow("closed while checking") << true << true;
}

// After a clean close the start hands the store out unread; the check after it still finds a spoiled
// record, says so, and the next start sets the store aside as after a crash.
void TestBoxStore::checkAfterTheStartKeepsDamageForTheNextStart() {
    QFETCH(bool, badRecord);
    QFETCH(bool, closedWhileChecking);
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    {
        AppContext app(test::testConfig(data), Check::AfterUncleanEnd);
        // The scope ends with a clean close in all rows, so the spoiled record is in the file and
        // no mark points to it.
        fillStore(app, badRecord);
    }
    {
        AppContext app(test::testConfig(data), Check::AfterUncleanEnd);
        QVERIFY(!app.storeChecked());
        // The other conversation opens as usual, so the damage goes unnoticed by the start and by
        // this read.
        QCOMPARE(app.visitorRepository().getMessageBox(QStringLiteral("v1-w1")).size(), 50);
        // Gets the mark so that it can keep it for the next start when it finds damage. It is a
        // pointer because one row destroys it while it runs.
        auto check = std::make_unique<StoreSoundCheck>(data, registerRecordAdapters, app.storeOpenMark());
        QSignalSpy sound(check.get(), &StoreSoundCheck::sound);
        QSignalSpy damaged(check.get(), &StoreSoundCheck::damaged);
        check->start();
        if (closedWhileChecking) {
            // Destroying the check stops it without a verdict: neither signal has come, and the
            // spies can still be read.
            check.reset();
            QCOMPARE(sound.size() + damaged.size(), 0);
            QVERIFY(!app.storeOpenMark().isKept()); // the next start is not asked to read it all
        } else {
            // Exactly one of the two signals ends a finished check, and waiting for it runs the
            // event loop that delivers it.
            QTRY_COMPARE(sound.size() + damaged.size(), 1);
            QCOMPARE(damaged.size(), badRecord ? 1 : 0);
            if (badRecord)
                QVERIFY2(damaged.first().first().toString().contains(QStringLiteral("cannot be read")),
                         qPrintable(damaged.first().first().toString()));
            QCOMPARE(app.storeOpenMark().isKept(), badRecord);
            QVERIFY(!check->isRunning());
        }
    }
    // The next start recovers the store only when the check got as far as finding the damage;
    // broken off, it leaves the bad record for a later check.
    const bool recovered = badRecord && !closedWhileChecking;
    QCOMPARE(StoreOpenMark::isLeft(data), recovered);

    AppContext next(test::testConfig(data), Check::AfterUncleanEnd);
    QCOMPARE(next.storeChecked(), recovered);
    QCOMPARE(next.damagedStoreCopy().isEmpty(), !recovered);
    // The login is there in all three rows, since a recovery takes it over into the fresh store.
    QCOMPARE(next.operatorRepository().getLogin(), std::optional<QString>(QStringLiteral("op1")));
    // A recovered store starts without the old messages; otherwise the fifty are still there.
    QCOMPARE(next.visitorRepository().getMessageBox(QStringLiteral("v1-w1")).size(), recovered ? 0 : 50);
}

QTEST_GUILESS_MAIN(TestBoxStore)
#include "tst_box_store.moc"
