/*
 * Checks who holds a conversation, as read from a visitor's activeOp text against an operator and
 * a widget's departments and rules. A data table runs the predicates over one widget and compares
 * them with what HolderAnswers gives for the same text. Further tests fix how activeOp is
 * rewritten, how channel ids are built, which duplicate visitor stays, and when jobs run after the
 * visitors box changes. The text is either a bare word or a JSON array of "code:state" entries,
 * and a predicate may rewrite it in the visitor it is given, so the order of calls matters.
 */
#include "data/repository/widget_repository.h"
#include "support/fake_service_client.h"
#include "support/store_fixture.h"
#include "ui/home/bloc/holder_answers.h"
#include "ui/home/conversation_ownership.h"
#include "data/repository/vi_list_listeners.h"

#include <QTest>

using namespace nuvaro;
using nuvaro::test::makeVisitor;

namespace {

// A widget with d1 (served by A alone), d2 (served by everyone) and the rules r7 (everyone) and r8 (B only).
MWidget widget() {
    // The order of the departments counts: a test below reaches d1 as departements[0].
    MWidget w;
    w.au = QStringLiteral("W");
    Team d1 = Team::defaultTeam();
    d1.code = QStringLiteral("d1");
    d1.partners = {QStringLiteral("A")};
    Team d2 = Team::defaultTeam();
    d2.code = QStringLiteral("d2");
    w.config.departements = {d1, d2};
    // The last field lists whom a rule is for, and an empty list means everyone. So "r7:X" reads
    // as on C although X stands after the colon, while "r8:waiting" is on B and another's for A.
    w.config.asigns = {
        {QStringLiteral("contains"), QStringLiteral("r7"), QStringLiteral("/"), {}},
        {QStringLiteral("equals"), QStringLiteral("r8"), QStringLiteral("/x"), {QStringLiteral("B")}}};
    return w;
}

// Sets the au alone and leaves the other fields at their defaults. The bytes are copied into the
// QString, so a pointer into a temporary QByteArray will do as the argument.
Operator op(const char *au) {
    Operator o;
    o.au = QString::fromLatin1(au);
    return o;
}

} // namespace

class TestConversationOwnership : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls a slot named with _data first and then runs the slot of the same name without
    // it once for every row.
    void predicates_data();
    void predicates();
    void normalisationIsWrittenBack();
    void rememberedAnswersFollowTheOperatorTheWidgetAndTheList();
    void putChatOnOpCases_data();
    void putChatOnOpCases();
    void identifiers();
    void duplicatesGo();
    void listenersManager();
};

void TestConversationOwnership::predicates_data() {
    QTest::addColumn<QString>("activeOp");
    QTest::addColumn<QString>("operatorAu");
    QTest::addColumn<QString>("expected"); // letters for on me, Other, Wait, Closed, Blocked
    QTest::newRow("closed text") << "closed"
                                 << "A"
                                 << "C";
    // A bare "waiting" counts as closed, whereas "d2:waiting" inside a list counts as waiting: the
    // word means something else once a department stands before it.
    QTest::newRow("waiting text is closed") << "waiting"
                                            << "A"
                                            << "C";
    QTest::newRow("empty array") << "[]"
                                 << "A"
                                 << "C";
    QTest::newRow("blocked") << "blocked"
                             << "A"
                             << "B";
    QTest::newRow("blocked array") << R"(["blocked"])"
                                   << "A"
                                   << "B";
    QTest::newRow("d2 waiting, everyone") << R"(["d2:waiting"])"
                                          << "C"
                                          << "W";
    // One closed department does not close the conversation. Its state reads as waiting, and since
    // A serves d1 the answer is W, not C.
    QTest::newRow("d1 closed reads as waiting") << R"(["d1:closed"])"
                                                << "A"
                                                << "W";
    // Waiting is seen by those who serve the department. C is not among d1's partners, so no
    // predicate holds and the expected text is empty.
    QTest::newRow("d1 waiting, not served by C") << R"(["d1:waiting"])"
                                                 << "C"
                                                 << "";
    QTest::newRow("d1 with the robot") << R"(["d1:theRobot"])"
                                       << "A"
                                       << "W";
    QTest::newRow("d1 on me") << R"(["d1:A"])"
                              << "A"
                              << "M";
    // A holder other than the asking operator gives O to those who serve the department. The next
    // row asks the same for C, outside d1's partners, and gets nothing.
    QTest::newRow("d1 on X, seen by A") << R"(["d1:X"])"
                                        << "A"
                                        << "O";
    QTest::newRow("d1 on X, C does not serve d1") << R"(["d1:X"])"
                                                  << "C"
                                                  << "";
    // Being the holder outweighs the partners list: C gets M for d1 even though d1 names A alone.
    QTest::newRow("d1 on C, though C does not serve it") << R"(["d1:C"])"
                                                         << "C"
                                                         << "M";
    QTest::newRow("r7 for everyone") << R"(["r7:X"])"
                                     << "C"
                                     << "M";
    QTest::newRow("r8 for B") << R"(["r8:waiting"])"
                              << "B"
                              << "M";
    QTest::newRow("r8 is another's for A") << R"(["r8:waiting"])"
                                           << "A"
                                           << "O";
    // The answers do not exclude each other. "d1:A" gives M and "d2:waiting" gives W for the same
    // operator.
    QTest::newRow("on me and waiting") << R"(["d1:A","d2:waiting"])"
                                       << "A"
                                       << "MW";
    // An entry with no colon names no state and is passed over. The list is still not empty, so
    // this is not C either.
    QTest::newRow("entry without colon") << R"(["d1"])"
                                         << "A"
                                         << "";
    // Text that is neither an array nor one of the known words is read as a single entry, so
    // "d2:A" answers as ["d2:A"] would.
    QTest::newRow("a bare entry counts as a list of one") << "d2:A"
                                                          << "A"
                                                          << "M";
}

void TestConversationOwnership::predicates() {
    QFETCH(QString, activeOp);
    QFETCH(QString, operatorAu);
    QFETCH(QString, expected);
    Visitor visitor = makeVisitor(QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("W"));
    // The predicates share this visitor, and thisVisitorClosed can rewrite its activeOp, so the
    // calls after it may read changed text. The local activeOp stays as the row gave it and is
    // what HolderAnswers is asked about.
    visitor.activeOp = activeOp;
    const Operator me = op(operatorAu.toLatin1().constData());
    const MWidget w = widget();
    // Letters are appended in the fixed order M, O, W, C, B, so an expected value must keep that
    // order: "MW" can match, "WM" cannot.
    QString got;
    if (thisVisitorOnMe(me, visitor, w)) got += u'M';
    if (thisVisitorOnOther(me, visitor, w)) got += u'O';
    if (thisVisitorOnWait(me, visitor, w)) got += u'W';
    if (thisVisitorClosed(visitor)) got += u'C';
    if (thisVisitorBlocked(visitor)) got += u'B';
    QCOMPARE(got, expected);
    // The combined answer is derived from the letters: "MW" and "W" give true, while "O", "C", "B"
    // and the empty text give false.
    const bool onMeOrWait = got.contains(u'M') || got.contains(u'W');
    QCOMPARE(thisVisitorOnMeOrWait(me, visitor, w), onMeOrWait);
    // The stream's remembered answer agrees with the predicates, when first read and when remembered.
    HolderAnswers answers;
    QCOMPARE(answers.onMeOrWait(me, w, activeOp), onMeOrWait);
    QCOMPARE(answers.onMeOrWait(me, w, activeOp), onMeOrWait);
}

void TestConversationOwnership::normalisationIsWrittenBack() {
    Visitor visitor = makeVisitor(QStringLiteral("1"), QStringLiteral("V"));
    visitor.activeOp = QStringLiteral(R"(["d1:closed","d2:waiting"])");
    // Called for its side effect, so the result is dropped. Both "closed" and "waiting" become
    // "[]" in the visitor's own text, with the codes and their order kept.
    thisVisitorClosed(visitor);
    QCOMPARE(visitor.activeOp, QStringLiteral(R"(["d1:[]","d2:[]"])"));
}

void TestConversationOwnership::rememberedAnswersFollowTheOperatorTheWidgetAndTheList() {
    HolderAnswers answers;
    const MWidget w = widget();
    MWidget open = widget(); // the same departments, but d1 served by everyone
    open.au = QStringLiteral("W2");
    // An empty partners list opens d1 to everyone, so C's answer for the same text is true here
    // and false for the first widget. Asking about w again afterwards shows that the two widgets'
    // answers are not mixed up.
    open.config.departements[0].partners.clear();
    const QString d1Waiting = QStringLiteral(R"(["d1:waiting"])");
    QVERIFY(answers.onMeOrWait(op("A"), w, d1Waiting));
    QVERIFY(!answers.onMeOrWait(op("C"), w, d1Waiting)); // another operator is not told A's answer
    QVERIFY(answers.onMeOrWait(op("C"), open, d1Waiting));
    QVERIFY(!answers.onMeOrWait(op("C"), w, d1Waiting));
    QVERIFY(answers.onMeOrWait(op("C"), w, QStringLiteral(R"(["d1:C"])")));
    // Four different combinations of operator, widget and list were asked about, three of them by
    // C, and three answers are expected to remain. Asking again for C with the first widget adds
    // none.
    QCOMPARE(answers.remembered(), 3);
    const QString unread = QStringLiteral(R"(["d1:A"])");
    // kept is not const, so a call that took it by reference could change it. Unlike
    // thisVisitorClosed, onMeOrWait has to leave the caller's text as it was.
    QString kept = unread;
    answers.onMeOrWait(op("A"), w, kept);
    QCOMPARE(kept, unread);
}

void TestConversationOwnership::putChatOnOpCases_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("activeOp");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("result");
    // The entry for the code is taken out, and "closed" puts nothing in its place, so "d1:A" goes
    // and "d2:B" stays.
    QTest::newRow("close removes") << "d1"
                                   << R"(["d1:A","d2:B"])"
                                   << "closed"
                                   << R"(["d2:B"])";
    // The new entry is appended, not put where the old one stood: "d1:A" leaves the front and
    // "d1:C" follows "d2:B".
    QTest::newRow("another state replaces at the end") << "d1"
                                                       << R"(["d1:A","d2:B"])"
                                                       << "C"
                                                       << R"(["d2:B","d1:C"])";
    // A bare word holds no entries to keep, so it is discarded and the result has just the new
    // one.
    QTest::newRow("not an array starts empty") << "d1"
                                               << "waiting"
                                               << "A"
                                               << R"(["d1:A"])";
    QTest::newRow("waiting") << "d2"
                             << "[]"
                             << "waiting"
                             << R"(["d2:waiting"])";
    // The whole code before the colon is compared. A plain prefix test for "d1" would also drop
    // "d10:A".
    QTest::newRow("code prefix is not the code") << "d1"
                                                 << R"(["d10:A"])"
                                                 << "B"
                                                 << R"(["d10:A","d1:B"])";
}

void TestConversationOwnership::putChatOnOpCases() {
    QFETCH(QString, code);
    QFETCH(QString, activeOp);
    QFETCH(QString, state);
    QFETCH(QString, result);
    QCOMPARE(putChatOnOp(code, activeOp, state), result);
}

void TestConversationOwnership::identifiers() {
    // Both orders of the two names must give one id, so that either side arrives at the same
    // channel. A name that already contains a dash is taken as a finished id and returned alone,
    // as "a-b" is below.
    QCOMPARE(channelIdMaker(QStringLiteral("V"), QStringLiteral("W")), QStringLiteral("V-W"));
    QCOMPARE(channelIdMaker(QStringLiteral("W"), QStringLiteral("V")), QStringLiteral("V-W"));
    QCOMPARE(channelIdMaker(QStringLiteral("a-b"), QStringLiteral("c")), QStringLiteral("a-b"));
    QCOMPARE(channelIdMaker(QStringLiteral("c"), QStringLiteral("a-b")), QStringLiteral("a-b"));
    // The same two rules with another joiner: "opa" comes before "opb" whatever the argument
    // order, and a name already holding the joiner comes back unchanged.
    QCOMPARE(channelIdMaker2(QStringLiteral("opb"), QStringLiteral("opa")),
             QStringLiteral("opaaannnnnndddopb"));
    QCOMPARE(channelIdMaker2(QStringLiteral("xaannnnnnddd"), QStringLiteral("y")),
             QStringLiteral("xaannnnnnddd"));
    QList<Di> dis;
    for (const char *pair : {"w1:A", "w2:B"}) {
        Di di;
        // Splits at the first colon: "w1:A" gives au "w1" and opAu "A".
        di.au = QString::fromLatin1(pair).section(u':', 0, 0);
        di.opAu = QString::fromLatin1(pair).section(u':', 1);
        dis.append(di);
    }
    QCOMPARE(getWidgetAuList(dis), (QStringList{"w1", "w2"}));
    QCOMPARE(addEndToKeys(getWidgetAuList(dis)), (QStringList{"w1onlineLi", "w2onlineLi"}));
    // The check goes by opAu: B belongs to the second pair, and C to neither.
    QVERIFY(diAuCheck(dis, QStringLiteral("B")));
    QVERIFY(!diAuCheck(dis, QStringLiteral("C")));
    // One channel per pair, joining its opAu with the given name as channelIdMaker2 does and
    // adding a suffix.
    QCOMPARE(getChannelsFromPartnerDis(dis, QStringLiteral("Me")),
             (QStringList{"AaannnnnndddMe-operatorsChat", "BaannnnnndddMe-operatorsChat"}));
}

void TestConversationOwnership::duplicatesGo() {
    Visitor first = makeVisitor(QStringLiteral("1"), QStringLiteral("a"));
    // Marks the first of the two visitors made with "a", so the last check can tell which one
    // survived. The earlier one must stay, and the different first arguments "1" and "3" do not
    // make them distinct.
    first.lastMessage = QStringLiteral("first");
    const QList<Visitor> unique =
        deleteDuplicates({first, makeVisitor(QStringLiteral("2"), QStringLiteral("b")),
                          makeVisitor(QStringLiteral("3"), QStringLiteral("a"))});
    QCOMPARE(unique.size(), 2);
    QCOMPARE(unique.first().lastMessage, std::optional<QString>(QStringLiteral("first")));
}

void TestConversationOwnership::listenersManager() {
    test::StoreFixture store;
    test::FakeServiceClient client;
    WidgetRepository widgets(*store.boxes, client);
    ViListListeners listeners;
    QStringList ran;
    listeners.addListenerToViList(QStringLiteral("convScreen"),
                                  [&ran] { ran.append(QStringLiteral("conv")); });
    // The tag is already taken, so this job is ignored and the first one stays. "second" must not
    // turn up in ran.
    listeners.addListenerToViList(QStringLiteral("convScreen"),
                                  [&ran] { ran.append(QStringLiteral("second")); });
    listeners.addListenerToViList(QStringLiteral("chatScreenV"),
                                  [&ran] { ran.append(QStringLiteral("chat")); });
    QCOMPARE(listeners.tags(), (QStringList{"convScreen", "chatScreenV"}));
    listeners.initViListBox(widgets);
    listeners.initViListBox(widgets); // once only: one run per change
    // The jobs run inside add, in the order they were registered: ran is compared straight after,
    // with no event loop in between.
    widgets.getVisitorsBox().add(makeVisitor(QStringLiteral("1"), QStringLiteral("a")));
    QCOMPARE(ran, (QStringList{"conv", "chat"}));
    listeners.setJobsPaused(true);
    // Two changes during the pause leave ran at two entries. Ending the pause adds one run of both
    // jobs, making four, not six.
    widgets.getVisitorsBox().add(makeVisitor(QStringLiteral("2"), QStringLiteral("b")));
    widgets.getVisitorsBox().add(makeVisitor(QStringLiteral("3"), QStringLiteral("c")));
    QCOMPARE(ran.size(), 2);
    // The changes made while paused are not lost: the jobs run once when the pause ends.
    listeners.setJobsPaused(false);
    QCOMPARE(ran, (QStringList{"conv", "chat", "conv", "chat"}));
    // Ending a pause that is already over, with no change waiting, must not run the jobs again.
    listeners.setJobsPaused(false);
    QCOMPARE(ran.size(), 4);
    // Removing one tag leaves the other job working, so the next change adds a single "conv" as
    // the fifth entry.
    listeners.deleteViListListener(QStringLiteral("chatScreenV"));
    widgets.getVisitorsBox().add(makeVisitor(QStringLiteral("4"), QStringLiteral("d")));
    QCOMPARE(ran, (QStringList{"conv", "chat", "conv", "chat", "conv"}));
}

// No test here needs a window, so the main function sets up a core application without a GUI. The
// moc include must follow because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestConversationOwnership)
#include "tst_conversation_ownership.moc"
