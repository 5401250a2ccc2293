/*
 * Checks the full-text search over stored messages, from the folding of single words to a store of
 * a hundred thousand messages. Writes to a message box update the index in the same transaction,
 * and a search matches words in folded form but returns the text as stored. Stores that predate
 * the index are migrated on opening and then filled by MessageSearchFill in the background. Each
 * test builds its own StoreFixture; calling open() on it again stands for a restart, after which
 * boxes are taken from store.boxes anew.
 */
#include "core/search_folding.h"
#include "data/message.h"
#include "data/source/message_search_fill.h"
#include "data/source/message_search_index.h"
#include "data/source/store_migrations.h"
#include "data/source/visitor_box_data_source.h"
#include "support/store_fixture.h"

#include <QTest>

#include <sqlite3.h>

using namespace nuvaro;
using nuvaro::test::StoreFixture;
using nuvaro::test::textMessage;

namespace {

// Makes a message that changes another one. A DELETE names its target in data, whereas an EDIT
// needs data for the new text and names its target in reply: change("EDIT", "m1", "final copy",
// "op1") has "final copy" in data and "m1" in reply.
Message change(const QString &type, const QString &target, const QString &text, const QString &from) {
    Message message = textMessage(QStringLiteral("c-") + target, text, QStringLiteral("vi1"), from);
    message.type = type;
    if (type == QStringLiteral("DELETE"))
        message.data = target;
    else
        message.reply = target;
    return message;
}

// Gives the hits as "channel:text" in the order the search returned them, so one comparison checks
// the box, the text and the order. The default limit caps the result at 100, so tests that count
// more must pass their own.
QStringList foundTexts(BoxStore &boxes, const QString &query, int limit = 100) {
    QStringList texts;
    for (const HistoryHit &hit : boxes.messageSearch()->search(query, limit))
        texts.append(hit.channel + u':' + hit.text);
    return texts;
}

const QString kChannel = QStringLiteral("vi1-w1");

} // namespace

class TestMessageSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void foldedTextsFindEachOther_data();
    void foldedTextsFindEachOther();
    void indexedWordsAreTheSearchedWords_data();
    void indexedWordsAreTheSearchedWords();
    void indexIsWrittenWithTheMessageOrNotAtAll();
    void aMessageTheIndexCannotTakeIsStillKept();
    void everyKindOfBoxWriteKeepsTheIndexRight();
    void editsAndDeletionsWaitingInTheBoxAreFollowedAtOnce();
    void olderStoreIsMigratedAndFilledInTheBackground();
    void searchesAHundredThousandMessagesNewestFirst();
};

// Each row holds two spellings that must meet after folding. Rows come in both directions where it
// matters, because folding just the stored or just the typed side would pass one and fail the
// other.
void TestMessageSearch::foldedTextsFindEachOther_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Arabic yeh, Persian typed") << QStringLiteral("سلام علي") << QStringLiteral("علی");
    QTest::newRow("Persian yeh, Arabic typed") << QStringLiteral("سلام علی") << QStringLiteral("علي");
    QTest::newRow("alef maksura") << QStringLiteral("موسى آمد") << QStringLiteral("موسی");
    QTest::newRow("Arabic kaf") << QStringLiteral("كتاب خوب") << QStringLiteral("کتاب");
    QTest::newRow("Persian kaf, Arabic typed") << QStringLiteral("کتاب خوب") << QStringLiteral("كتاب");
    QTest::newRow("Persian digits, Latin typed") << QStringLiteral("سفارش ۱۲۳۴") << QStringLiteral("1234");
    QTest::newRow("Arabic digits, Persian typed") << QStringLiteral("order ٤٥٦") << QStringLiteral("۴۵۶");
    QTest::newRow("short vowels stored") << QStringLiteral("مُحَمَّد رسید") << QStringLiteral("محمد");
    QTest::newRow("short vowels typed") << QStringLiteral("محمد رسید") << QStringLiteral("مُحَمَّد");
    QTest::newRow("Latin case") << QStringLiteral("Invoice Number") << QStringLiteral("invoice");
    // The typed part is the beginning of a stored word, so the search matches by prefix. Later
    // tests have to allow for that when they count hits.
    QTest::newRow("start of a word") << QStringLiteral("پرداخت انجام شد") << QStringLiteral("پردا");
    QTest::newRow("words in any order") << QStringLiteral("ارسال سفارش امروز") << QStringLiteral("امروز ارسال");
    QTest::newRow("punctuation typed") << QStringLiteral("سلام، خوبید") << QStringLiteral("سلام،");
}

void TestMessageSearch::foldedTextsFindEachOther() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    StoreFixture store;
    Box<Message> &box = store.boxes->box<Message>(kChannel);
    box.add(textMessage(QStringLiteral("m1"), stored));
    // A second message that must not match; without it a search returning everything would pass
    // too.
    box.add(textMessage(QStringLiteral("m2"), QStringLiteral("چیز دیگری")));
    // The hit carries the message as it was written, not its folded form.
    QCOMPARE(foundTexts(*store.boxes, typed), QStringList{kChannel + u':' + stored});
}

// The index cuts and folds stored texts in UTF-8 without building a QString; it must cut them exactly as
// the typed words are cut, or a word would be stored in a form no search asks for.
void TestMessageSearch::indexedWordsAreTheSearchedWords_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("ASCII, case and punctuation") << QByteArray("  Hello, WORLD_42!  order#7 ");
    QTest::newRow("Persian with half-space and comma") << QStringLiteral("سلام، می‌خواهم سفارش ۱۲۳ را").toUtf8();
    QTest::newRow("Arabic forms and marks") << QStringLiteral("مُحَمَّد علي كتاب مدرسة ٤٥").toUtf8();
    // Direction marks are invisible, so a mark left on a word would make it impossible to find by
    // typing.
    QTest::newRow("direction marks and tabs") << QStringLiteral("\u200Fنام\u200E\tabc\nدو").toUtf8();
    QTest::newRow("Latin beyond ASCII") << QStringLiteral("ÉCOLE Straße ǅ İstanbul").toUtf8();
    QTest::newRow("beyond UTF-16's plane") << QStringLiteral("ok😀ok 𝐀b").toUtf8();
    QTest::newRow("combining marks") << QStringLiteral("e\u0301te cafe\u0301").toUtf8();
    // Truncated sequences, an overlong form and an encoded surrogate. Both paths must cut such
    // bytes alike. The character after each escape run is no hex digit; one that was would be
    // taken into the escape.
    QTest::newRow("broken UTF-8") << QByteArray("ab\xC3(cd\xE2\x82 ef\xF0\x9F\x98 \xC0\xAFgh\xED\xA0\x80ij");
}

void TestMessageSearch::indexedWordsAreTheSearchedWords() {
    QFETCH(QByteArray, utf8);
    // The buffer starts with other content to prove that writeIndexForm replaces it rather than
    // appending.
    QByteArray indexed("left from the text before");
    writeIndexForm(utf8, indexed);
    // searchWords is the reference, being the cutting used for typed words; the index form is
    // those words joined by single spaces.
    QCOMPARE(QString::fromUtf8(indexed), searchWords(QString::fromUtf8(utf8)).join(u' '));
}

void TestMessageSearch::indexIsWrittenWithTheMessageOrNotAtAll() {
    StoreFixture store;
    Box<Message> &box = store.boxes->box<Message>(kChannel);
    // A unit that fails takes its messages' index entries with it.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, store.database->transaction([&] {
        box.add(textMessage(QStringLiteral("m1"), QStringLiteral("undone words")));
        throw std::runtime_error("the unit fails");
    }));
    QVERIFY(foundTexts(*store.boxes, QStringLiteral("undone")).isEmpty());

    // Grouped writes (the stream's) are indexed in the group's one commit.
    int commits = 0;
    // The listener is set before grouping starts, so the group's commit cannot be missed.
    store.database->setGroupCommitListener([&] { ++commits; });
    store.boxes->groupWritesUntilIdle();
    box.add(textMessage(QStringLiteral("m2"), QStringLiteral("streamed words")));
    QVERIFY(foundTexts(*store.boxes, QStringLiteral("streamed")).isEmpty()); // not in the file yet
    // Waits while running the event loop, as the grouped commit comes later and not within add().
    QTRY_COMPARE(commits, 1);
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("streamed")), QStringList{kChannel + QStringLiteral(":streamed words")});

    // What is in the file is in the index after a reopen, and nothing else is.
    store.open();
    // "words" occurs in the undone message too, so a single hit also shows that nothing of the
    // rolled-back unit reached the file.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("words")), QStringList{kChannel + QStringLiteral(":streamed words")});
}

// An index that fails (here: its table gone from under it) leaves the messages to be stored as before.
void TestMessageSearch::aMessageTheIndexCannotTakeIsStillKept() {
    StoreFixture store;
    Box<Message> &box = store.boxes->box<Message>(kChannel);
    box.add(textMessage(QStringLiteral("m1"), QStringLiteral("first words")));
    store.database->execute("DROP TABLE message_search");
    box.add(textMessage(QStringLiteral("m2"), QStringLiteral("second words")));
    int commits = 0;
    store.database->setGroupCommitListener([&] { ++commits; });
    store.boxes->groupWritesUntilIdle();
    box.add(textMessage(QStringLiteral("m3"), QStringLiteral("third words"))); // the stream's grouped write
    // The grouped message has to be committed before the reopen, or its absence would say nothing
    // about the index.
    QTRY_COMPARE(commits, 1);
    store.open();
    QStringList kept;
    // Read from the reopened store, so the messages come from the file and not from the box filled
    // above.
    for (const Message &message : store.boxes->box<Message>(kChannel).values())
        kept << message.data;
    QCOMPARE(kept, (QStringList{QStringLiteral("first words"), QStringLiteral("second words"),
                                QStringLiteral("third words")}));
}

// Goes through add, put, remove, clear and replaceAll in turn. Each step searches for a word that
// would still be found if the index had kept an old entry.
void TestMessageSearch::everyKindOfBoxWriteKeepsTheIndexRight() {
    StoreFixture store;
    Box<Message> &box = store.boxes->box<Message>(kChannel);
    Box<Message> &other = store.boxes->box<Message>(QStringLiteral("vi2-w1"));
    // The returned key is what put and remove take further down; it is not the message's own id
    // "m1".
    const qint64 first = box.add(textMessage(QStringLiteral("m1"), QStringLiteral("apple one")));
    box.add(textMessage(QStringLiteral("m2"), QStringLiteral("apple two")));
    other.add(textMessage(QStringLiteral("n1"), QStringLiteral("apple other")));
    Message file = textMessage(QStringLiteral("m3"), QStringLiteral("apple.png"));
    file.type = QStringLiteral("IMAGE");
    box.add(file); // not a text: not searched
    // Three texts from two boxes; the image's file name would be the fourth.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("apple")).size(), 3);

    box.put(first, textMessage(QStringLiteral("m1"), QStringLiteral("pear one")));
    // "one" stood in the old text as well, so an entry left over from before the put would show up
    // as a second hit.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("one")), QStringList{kChannel + QStringLiteral(":pear one")});
    box.remove(first);
    QVERIFY(foundTexts(*store.boxes, QStringLiteral("pear")).isEmpty());
    box.clear();
    // Clearing one box must leave the entries of the others, which is why the second conversation
    // was given the same word.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("apple")), QStringList{QStringLiteral("vi2-w1:apple other")});
    box.replaceAll({textMessage(QStringLiteral("k1"), QStringLiteral("kiwi"))});
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("kiwi")), QStringList{kChannel + QStringLiteral(":kiwi")});
    // A box of another record type is left out.
    store.boxes->box<Visitor>(QStringLiteral("op-visitors")).add(test::makeVisitor(QStringLiteral("1"), QStringLiteral("kiwi")));
    // The visitor record added just before holds the same word, so a count of two would mean that
    // its box was indexed as messages.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("kiwi")).size(), 1);
}

// An EDIT or DELETE is stored as a message of its own and waits in the box until the conversation
// is opened. The index must not wait for that: it changes the target's entry as soon as the change
// is written.
void TestMessageSearch::editsAndDeletionsWaitingInTheBoxAreFollowedAtOnce() {
    StoreFixture store;
    Box<Message> &box = store.boxes->box<Message>(kChannel);
    box.add(textMessage(QStringLiteral("m1"), QStringLiteral("first draft"), QStringLiteral("vi1"), QStringLiteral("op1")));
    box.add(textMessage(QStringLiteral("m2"), QStringLiteral("second draft"), QStringLiteral("vi1")));
    box.add(change(QStringLiteral("EDIT"), QStringLiteral("m1"), QStringLiteral("final copy"), QStringLiteral("op1")));
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("final")), QStringList{kChannel + QStringLiteral(":final copy")});
    // The old text of m1 also contained "draft", so the one remaining hit shows that the edit
    // replaced the entry instead of adding to it.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("draft")), QStringList{kChannel + QStringLiteral(":second draft")});
    // A visitor cannot change what the operator wrote, and the index does not pretend it did.
    box.add(change(QStringLiteral("EDIT"), QStringLiteral("m1"), QStringLiteral("forged"), QStringLiteral("vi1")));
    QVERIFY(foundTexts(*store.boxes, QStringLiteral("forged")).isEmpty());
    // The same sender who was refused the edit of m1 may delete m2: what counts is who wrote the
    // target, not the kind of change.
    box.add(change(QStringLiteral("DELETE"), QStringLiteral("m2"), QString(), QStringLiteral("vi1")));
    QVERIFY(foundTexts(*store.boxes, QStringLiteral("draft")).isEmpty());
    // Opening the conversation applies them to the box; the index stays as it was.
    const QStringList before = foundTexts(*store.boxes, QStringLiteral("final"));
    // Called for its effect on the stored box; the returned value is not needed. Applying the
    // changes rewrites messages, which must neither duplicate nor revive index entries.
    VisitorBoxDataSource(*store.boxes).getMessageBox(kChannel);
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("final")), before);
    QVERIFY(foundTexts(*store.boxes, QStringLiteral("draft")).isEmpty());
}

// Follows a store through its upgrade: opening adds the empty tables at once, and the slower
// filling is left to MessageSearchFill, so until that is done a search finds nothing of the older
// messages.
void TestMessageSearch::olderStoreIsMigratedAndFilledInTheBackground() {
    StoreFixture store;
    // Two full batches and 17 rows over, so the fill must carry on from where a batch ended and
    // also finish a partial one.
    constexpr int kMessages = MessageSearchFill::kBatchRows * 2 + 17; // more than one batch
    for (const QString &channel : {kChannel, QStringLiteral("vi2-w1")}) {
        Box<Message> &box = store.boxes->box<Message>(channel);
        // Adds the messages as one batch instead of one write each, which keeps the setup quick.
        box.batch([&](Box<Message> &open) {
            for (int i = 0; i < kMessages; ++i)
                open.add(textMessage(QString::number(i), QStringLiteral("word%1 common").arg(i)));
        });
    }
    // The store as a console before the index left it.
    store.database->execute("DROP TABLE message_search; DROP TABLE message_search_boxes;"
                            " DROP TABLE message_search_fill; PRAGMA user_version = 0");
    store.open();
    QCOMPARE(StoreMigrations::version(*store.database), StoreMigrations::kLatest);
    // The migration must not claim the index is complete, or the older messages would never be
    // filled in.
    QVERIFY(!MessageSearchFill::isFilled(store.database->handle()));
    QVERIFY(foundTexts(*store.boxes, QStringLiteral("common")).isEmpty());

    // Written while the fill runs: indexed by its own write.
    MessageSearchFill fill(store.database->path());
    store.boxes->box<Message>(kChannel).add(textMessage(QStringLiteral("new"), QStringLiteral("fresh common")));
    // The limit is in milliseconds; the result tells whether the fill finished within it.
    QVERIFY(fill.waitUntilDone(30000));
    QVERIFY(MessageSearchFill::isFilled(store.database->handle()));
    // Both boxes in full plus the fresh message. One more would mean that a message was indexed by
    // its own write and again by the fill, one fewer that a batch boundary lost a row. The limit
    // is raised well above the expected count so that it cannot hide extras.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("common"), 10 * kMessages).size(), 2 * kMessages + 1);
    // The highest number is used because of prefix matching: "word1" would also find "word10", but
    // no longer or higher number begins like this one. That leaves one message in each of the two
    // boxes.
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("word%1").arg(kMessages - 1)).size(), 2);
    QCOMPARE(foundTexts(*store.boxes, QStringLiteral("fresh")).size(), 1);

    // A filled store starts no work again.
    store.open();
    MessageSearchFill again(store.database->path());
    // Asked at once, without waiting, so the fill must have seen on construction that nothing is
    // left to do.
    QVERIFY(again.isDone());
}

// Looks for one message among a hundred thousand, then for a word that they all contain, where the
// limit and the order decide what is returned.
void TestMessageSearch::searchesAHundredThousandMessagesNewestFirst() {
    StoreFixture store;
    constexpr int kConversations = 100;
    constexpr int kPerConversation = 1000;
    // One transaction around all the writes; a commit for each of the 100,000 messages would make
    // the setup very slow.
    store.database->transaction([&] {
        for (int c = 0; c < kConversations; ++c) {
            Box<Message> &box = store.boxes->box<Message>(QStringLiteral("vi%1-w1").arg(c));
            for (int i = 0; i < kPerConversation; ++i) {
                // Just one message gets the extra word. The leading space keeps it apart from the
                // word before it.
                const QString rare = c == 42 && i == 500 ? QStringLiteral(" زعفران") : QString();
                box.add(textMessage(QString::number(i), QStringLiteral("پیام شماره %1 سفارش%2").arg(i).arg(rare)));
            }
        }
    });
    const QList<HistoryHit> rare = store.boxes->messageSearch()->search(QStringLiteral("زعفران"), 50);
    QCOMPARE(rare.size(), 1);
    QCOMPARE(rare[0].channel, QStringLiteral("vi42-w1"));
    // Keys count from 0 within each box, so the message made with i == 500 has key 500.
    QCOMPARE(rare[0].key, 500);
    const QList<HistoryHit> common = store.boxes->messageSearch()->search(QStringLiteral("سفارش"), 50);
    // All 100,000 messages match, so exactly 50 shows that the limit is applied.
    QCOMPARE(common.size(), 50);
    // The newest conversation's newest messages come first.
    QCOMPARE(common[0].channel, QStringLiteral("vi99-w1"));
    // The boxes were filled in order, which makes vi99 the latest, and its last message has key
    // 999, followed by 998.
    QCOMPARE(common[0].key, kPerConversation - 1);
    QCOMPARE(common[1].key, kPerConversation - 2);
}

// The waits for grouped commits need an event loop, which the QCoreApplication made here provides
// without a GUI.
QTEST_GUILESS_MAIN(TestMessageSearch)
#include "tst_message_search.moc"
