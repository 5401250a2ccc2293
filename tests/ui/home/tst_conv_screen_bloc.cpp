/*
 * Checks how conversations are sorted into the Me, Waiting, Other, Archive and Blocked lists, and
 * how the screen's bloc keeps those lists up to date. One group of tests feeds records straight
 * into a ConversationIndex and compares its rows, counts and queued steps. The other group builds
 * a Fixture, puts records into the fake visitors box, sends events to a ConvScreenBloc and reads
 * the resulting ConvScreenValueUpdate. The bloc works asynchronously, so those tests load it first
 * and then wait for a state before they compare. Time, the online stream and the slot for the
 * current bloc belong to the fixture, which lets a test move or inspect them by hand.
 */
#include "data/source/transport_error.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/conv_screen/bloc/conv_screen_bloc.h"
#include "ui/home/conv_screen/bloc/conversation_index.h"
#include "ui/home/last_message.h"
#include "data/repository/vi_list_listeners.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;
using nuvaro::test::j;

namespace {

// Start of the fixture's clock in milliseconds. It stands still until a test adds to it, so a
// second passes only when a test says so.
constexpr qint64 kNow = 1700000000000;
const QString kOp = QStringLiteral("op1");

// The signed-in operator of these tests. Its au is the same op1 that appears in the active-op
// strings and as the sender of operator messages, so those texts must change together with kOp.
Operator makeOperator() {
    Operator op;
    op.au = kOp;
    op.mail = QStringLiteral("op1@shop.test");
    return op;
}

// w1: department d1 served by everyone, d2 served only by op9, rule r7 for everyone; w2: the default one.
QList<MWidget> makeWidgets() {
    MWidget w1;
    w1.au = QStringLiteral("w1");
    w1.name = QStringLiteral("Shop");
    Team d1;
    d1.code = QStringLiteral("d1");
    Team d2;
    d2.code = QStringLiteral("d2");
    d2.partners = {QStringLiteral("op9")};
    w1.config.departements = {d1, d2};
    Asign r7;
    r7.tag = QStringLiteral("r7");
    w1.config.asigns = {r7};
    // w2 has neither departments nor rules, so conversations on it are assigned through
    // firstDefault instead of a department code.
    MWidget w2;
    w2.au = QStringLiteral("w2");
    w2.name = QStringLiteral("Docs");
    return {w1, w2};
}

// Builds a record with one message. An empty sender means the visitor wrote last: the message of
// v1 starts with v1, while sender op1 makes it start with op1. Records share the id 1, so tests
// tell them apart by au and by box key.
Visitor conversation(const QString &au, const QString &activeOp, const QString &widget = QStringLiteral("w1"),
                     const QString &ts = QStringLiteral("2024-05-01 12:00:00"),
                     const QString &sender = QString()) {
    Visitor visitor = test::makeVisitor(QStringLiteral("1"), au, widget);
    visitor.activeOp = activeOp;
    // An empty text becomes a missing time, not an empty string. The row for a conversation closed
    // without a time depends on this.
    visitor.lastMessageTs = ts.isEmpty() ? std::nullopt : std::optional<QString>(ts);
    visitor.lastMessage = (sender.isEmpty() ? au : sender) + LastMessage::kSeparator + QStringLiteral("hi");
    return visitor;
}

// Names the lists that hold the key. The names array is indexed by the ConvSegment value, so its
// order and length must follow that enum, and the result comes out in the same order.
QStringList segmentsOf(const ConversationIndex &index, qint64 key) {
    static const char *names[] = {"Me", "Waiting", "Other", "Archive", "Blocked"};
    QStringList found;
    for (int s = 0; s < kConvSegmentCount; ++s) {
        if (index.rowOf(ConvSegment(s), key)) found.append(QString::fromLatin1(names[s]));
    }
    return found;
}

QList<qint64> rowsOf(const ConversationIndex &index, ConvSegment segment) {
    QList<qint64> keys;
    for (int row = 0; row < index.count(segment); ++row)
        keys.append(index.keyAt(segment, row));
    return keys;
}

// Replays an index's steps onto plain lists, as a list model does.
void replay(const QList<ConvListOp> &ops, std::array<QList<qint64>, kConvSegmentCount> &mirror,
            const ConversationIndex &index) {
    // A failed QCOMPARE in this helper returns from the helper, not from the test that called it.
    // The caller's own comparison of the mirror with the index follows in either case.
    for (const ConvListOp &op : ops) {
        QList<qint64> &rows = mirror[size_t(op.segment)];
        switch (op.kind) {
        case ConvListOp::Kind::Reset:
            // The index already stands at the end of the batch, so all lists are copied from it,
            // whatever segment the step names. Going on with later steps of the batch would apply
            // them a second time.
            for (int s = 0; s < kConvSegmentCount; ++s)
                mirror[size_t(s)] = rowsOf(index, ConvSegment(s));
            return; // a reset stands for everything up to now
        case ConvListOp::Kind::Insert:
            rows.insert(op.row, op.key);
            break;
        case ConvListOp::Kind::Remove:
            // takeAt removes the row and hands back its key, so one line both replays the step and
            // proves that it named the right row.
            QCOMPARE(rows.takeAt(op.row), op.key);
            break;
        case ConvListOp::Kind::Move:
            // The target row counts after the removal. With rows a, b, c, a move from 0 to 2
            // leaves b, c and then gives b, c, a.
            QCOMPARE(rows.takeAt(op.row), op.key);
            rows.insert(op.to, op.key);
            break;
        case ConvListOp::Kind::Update:
            // An update leaves the order alone, so all there is to check is that the row still
            // holds that key.
            QCOMPARE(rows.at(op.row), op.key);
            break;
        }
    }
}

// The world a bloc runs in. Blocs get pointers to these members and a clock that captures this
// object, so the fixture must outlive them; tests declare it first so that it is destroyed last.
struct Fixture : test::FakeRepositories {
    ViListListeners listeners;
    // Shared by the blocs made from one fixture, which is how a second bloc finds the first. Being
    // weak, it keeps no bloc alive by itself.
    std::weak_ptr<ConvScreenBloc> current;
    OnlineStream stream;
    // Read through a lambda at each call, so changing it also moves the clock of a bloc that
    // already exists.
    qint64 now = kNow;
    QHash<QString, Json> widgetAnswers;

    Fixture() {
        operators.au(kOp);
        listeners.initViListBox(widgets);
        for (const MWidget &widget : makeWidgets()) {
            // The served config is an empty object, so the departments and rule of makeWidgets do
            // not reach the bloc. Only au and name are taken over, and the bloc tests assign
            // conversations with firstDefault.
            Json record = j(R"({"id":"1","title":"t","content":"c","config":"{}"})");
            record["au"] = widget.au;
            record["name"] = widget.name;
            widgetAnswers.insert(widget.au, record);
        }
        // Returning no value declines a request and leaves it to the answers a test sets by path,
        // such as those for vi/visits.php. A test that installs its own responder must pass widget
        // requests on to this one, or no widget loads.
        client.responder = [this](const test::FakeServiceClient::Request &request) -> std::optional<Json> {
            if (request.path != QStringLiteral("wi/get.php")) return std::nullopt;
            const QString au = request.value(QStringLiteral("au"));
            // This au plays a connection that fails, unlike a widget the service answers for.
            if (au == QStringLiteral("w2-unreachable")) throw TransportError(QStringLiteral("down"));
            if (!widgetAnswers.contains(au)) return std::nullopt;
            Json answer = Json::object();
            answer["status_message"] = "Ok";
            answer["data"] = widgetAnswers.value(au);
            return answer;
        };
    }

    // Makes a bloc that has not loaded anything yet; load must follow before update can be used.
    // The pause defaults to 0 ms, and a test that looks at the paused time itself passes a longer
    // one.
    std::shared_ptr<ConvScreenBloc> make(int pauseMs = 0) {
        ConvScreenBloc::Platform platform;
        platform.listeners = &listeners;
        platform.current = &current;
        platform.onlineStream = &stream;
        platform.now = [this] { return now; };
        platform.pauseMs = pauseMs;
        return std::make_shared<ConvScreenBloc>(ConvScreenBloc::Repositories{operators, widgets, visitors},
                                                std::move(platform));
    }
    static QList<Di> memberships(const QStringList &aus) {
        QList<Di> list;
        for (const QString &au : aus)
            list.append(Di{au, QStringLiteral("admin"), kOp, std::nullopt});
        return list;
    }
    // Sends the load event and runs the event loop until a value state appears. On a bloc that
    // already holds one the wait ends at once, so a repeated load needs another way of waiting.
    void load(const std::shared_ptr<ConvScreenBloc> &bloc, const QString &filter = QStringLiteral("All"),
              const QStringList &aus = {QStringLiteral("w1"), QStringLiteral("w2")}) {
        bloc->add(ConvScreenLoadAll{makeOperator(), memberships(aus), filter});
        QTRY_VERIFY(std::holds_alternative<ConvScreenValueUpdate>(bloc->state()));
    }
    // Needs a loaded bloc: std::get throws if the state is another alternative, as it is after
    // logout. The result refers into the bloc's state, so ask again after an event instead of
    // keeping the reference.
    static const ConvScreenValueUpdate &update(const std::shared_ptr<ConvScreenBloc> &bloc) {
        return std::get<ConvScreenValueUpdate>(bloc->state());
    }
};

} // namespace

// Holds no fields. Each slot builds its own index or fixture, so the tests do not depend on the
// order they run in.
class TestConvScreenBloc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with segmentMembership by the _data suffix, so the two must be renamed
    // together.
    void segmentMembership_data();
    void segmentMembership();
    void archiveListsTheFirstOfDuplicates();
    void archiveOrderIgnoresTheReadMark();
    void incrementalStepsMatchARebuild();
    void loadReplacesTheCurrentHolder();
    void changesAreTakenInOncePerSecond();
    void unreadMarks();
    void presenceAndMoveMode();
    void listActions();
    void closeAllReportsWhatWasNotClosed();
    void visitsReadThatFailedIsNotAnEmptyList();
};

void TestConvScreenBloc::segmentMembership_data() {
    // Values are streamed into a row in the order of these columns. The last one tells whether the
    // conversation adds to the unanswered counts of Me and Waiting.
    QTest::addColumn<QString>("activeOp");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("ts");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<bool>("counted");

    const QString all = QStringLiteral("All");
    // d1 names no partners, so op1 may see it, and the part after the colon is op1, so it goes to
    // Me. The visitor wrote last, so it counts.
    QTest::newRow("on me, visitor wrote last") << R"(["d1:op1"])"
                                               << "w1"
                                               << "2024-05-01 12:00:00"
                                               << "" << all << QStringList{"Me"} << true;
    QTest::newRow("on me, operator wrote last: green check, never counted")
        << R"(["d1:op1"])"
        << "w1"
        << "2024-05-01 12:00:00"
        << "op1" << all << QStringList{"Me"} << false;
    QTest::newRow("waiting") << R"(["d1:waiting"])"
                             << "w1"
                             << "2024-05-01 12:00:00"
                             << "" << all << QStringList{"Waiting"} << true;
    QTest::newRow("with the bot") << R"(["d1:theRobot"])"
                                  << "w1"
                                  << "2024-05-01 12:00:00"
                                  << "" << all << QStringList{"Waiting"} << true;
    // d1 is open to op1, so a conversation held by op2 is still visible, but under Other.
    QTest::newRow("other operator") << R"(["d1:op2"])"
                                    << "w1"
                                    << "2024-05-01 12:00:00"
                                    << "" << all << QStringList{"Other"} << false;
    // Differs from the row before in the department alone: d2 lists op9 as its partner, so op1
    // sees the conversation in no list.
    QTest::newRow("department of others only") << R"(["d2:op2"])"
                                               << "w1"
                                               << "2024-05-01 12:00:00"
                                               << "" << all << QStringList{} << false;
    // r7 is a rule of w1, not a department. The conversation is held by op5, yet it lands in Me
    // for op1 and counts there.
    QTest::newRow("rule for everyone") << R"(["r7:op5"])"
                                       << "w1"
                                       << "2024-05-01 12:00:00"
                                       << "" << all << QStringList{"Me"} << true;
    QTest::newRow("closed with a time") << "closed"
                                        << "w1"
                                        << "2024-05-01 12:00:00"
                                        << "" << all << QStringList{"Archive"} << false;
    // Without a message time a closed conversation does not even reach the Archive.
    QTest::newRow("closed without a time") << "closed"
                                           << "w1"
                                           << ""
                                           << "" << all << QStringList{} << false;
    QTest::newRow("blocked") << R"(["blocked"])"
                             << "w1"
                             << "2024-05-01 12:00:00"
                             << "" << all << QStringList{"Blocked"} << false;
    QTest::newRow("unknown widget") << R"(["d1:op1"])"
                                    << "w9"
                                    << "2024-05-01 12:00:00"
                                    << "" << all << QStringList{} << false;
    // The same conversation as in the first row; the filter w2 alone takes it out of Me.
    QTest::newRow("filtered out") << R"(["d1:op1"])"
                                  << "w1"
                                  << "2024-05-01 12:00:00"
                                  << ""
                                  << "w2" << QStringList{} << false;
    QTest::newRow("filter on its widget") << R"(["firstDefault:op1"])"
                                          << "w2"
                                          << "2024-05-01 12:00:00"
                                          << ""
                                          << "w2" << QStringList{"Me"} << true;
}

void TestConvScreenBloc::segmentMembership() {
    QFETCH(QString, activeOp);
    QFETCH(QString, widget);
    QFETCH(QString, ts);
    QFETCH(QString, sender);
    QFETCH(QString, filter);
    QFETCH(QStringList, segments);
    QFETCH(bool, counted);
    ConversationIndex index;
    // No conversation has a last look here, so reads cannot lower the count and the result rests
    // on the assignment, the filter and who wrote last.
    index.setRules(makeOperator(), makeWidgets(), filter, [](const QString &) { return std::nullopt; });
    std::map<qint64, Visitor> records;
    records.emplace(0, conversation(QStringLiteral("v1"), activeOp, widget, ts, sender));
    index.rebuild(records, ConversationIndex::UnreadRule::LastLook);
    QCOMPARE(segmentsOf(index, 0), segments);
    // The sum also catches a conversation counted in both lists, which would give 2.
    QCOMPARE(index.unanswered(ConvSegment::Me) + index.unanswered(ConvSegment::Waiting), counted ? 1 : 0);
}

void TestConvScreenBloc::archiveListsTheFirstOfDuplicates() {
    ConversationIndex index;
    index.setRules(makeOperator(), makeWidgets(), QStringLiteral("All"), {});
    std::map<qint64, Visitor> records;
    // Keys 3 and 5 hold the same au, as do 7 and 8. The Archive shows one row per au, the one with
    // the lowest key, while Me shows a row per key.
    records.emplace(3, conversation(QStringLiteral("v1"), QStringLiteral("closed")));
    records.emplace(5, conversation(QStringLiteral("v1"), QStringLiteral("closed")));
    records.emplace(7, conversation(QStringLiteral("v2"), R"(["d1:op1"])"));
    records.emplace(8, conversation(QStringLiteral("v2"), R"(["d1:op1"])"));
    index.rebuild(records, ConversationIndex::UnreadRule::LastLook);
    QCOMPARE(rowsOf(index, ConvSegment::Archive), (QList<qint64>{3}));
    QCOMPARE(rowsOf(index, ConvSegment::Me), (QList<qint64>{7, 8})); // the Chat tab keeps both
    // Taking the steps empties the queue, so the next call returns just what the removal causes.
    index.takeOps();
    // No value means the record is gone. Removing key 3 brings out key 5, which it had hidden, so
    // one removal yields two steps: a Remove and then an Insert.
    index.update(3, std::nullopt, ConversationIndex::UnreadRule::LastLook);
    QCOMPARE(rowsOf(index, ConvSegment::Archive), (QList<qint64>{5}));
    const QList<ConvListOp> ops = index.takeOps();
    QCOMPARE(ops.size(), 2);
    QCOMPARE(ops[0].kind, ConvListOp::Kind::Remove);
    QCOMPARE(ops[1].kind, ConvListOp::Kind::Insert);
    QCOMPARE(ops[1].key, 5);
}

// Opening a conversation marks it read with a space after its last action; it keeps its place in the
// Archive and Blocked lists.
void TestConvScreenBloc::archiveOrderIgnoresTheReadMark() {
    ConversationIndex index;
    index.setRules(makeOperator(), makeWidgets(), QStringLiteral("All"), {});
    std::map<qint64, Visitor> records;
    // The message time is the same for all of these records, so the last action is what sets their
    // order.
    const auto add = [&records](qint64 key, const QString &au, const QString &activeOp,
                                const QString &action) {
        Visitor visitor = conversation(au, activeOp);
        visitor.lastAction = action;
        records.emplace(key, visitor);
    };
    add(1, QStringLiteral("older"), QStringLiteral("closed"), QStringLiteral("2024-05-01 09:00:00"));
    add(2, QStringLiteral("newer"), QStringLiteral("closed"), QStringLiteral("2024-05-01 11:00:00  "));
    add(3, QStringLiteral("middle"), QStringLiteral("closed"), QStringLiteral("2024-05-01 10:00:00 "));
    add(4, QStringLiteral("b-older"), QStringLiteral("blocked"), QStringLiteral("2024-05-01 09:00:00"));
    add(5, QStringLiteral("b-newer"), QStringLiteral("blocked"), QStringLiteral("2024-05-01 11:00:00 "));
    index.rebuild(records, ConversationIndex::UnreadRule::LastLook);
    // Newest action first: 11:00, 10:00, 09:00, with two, one and no trailing spaces. This differs
    // from the key order 1, 2, 3.
    QCOMPARE(rowsOf(index, ConvSegment::Archive), (QList<qint64>{2, 3, 1}));
    QCOMPARE(rowsOf(index, ConvSegment::Blocked), (QList<qint64>{5, 4}));
}

// Random writes and removals over a few "au"s: the lists that replay the steps always equal the index, and
// the index always equals one built from scratch over the same records.
void TestConvScreenBloc::incrementalStepsMatchARebuild() {
    // The fixed seed gives the same sequence on each run, so a failing step can be reached again.
    QRandomGenerator random(42);
    const QStringList states = {R"(["d1:op1"])",
                                R"(["d1:waiting"])",
                                R"(["d1:op2"])",
                                "closed",
                                R"(["blocked"])",
                                R"(["d1:op1","d2:waiting"])",
                                "[]"};
    // lastLook captures this by reference, and both the long-lived index and the fresh ones use
    // it, so they judge unread marks from the same looks.
    QHash<QString, qint64> looks;
    auto lastLook = [&looks](const QString &au) -> std::optional<qint64> {
        return looks.contains(au) ? std::optional<qint64>(looks.value(au)) : std::nullopt;
    };
    ConversationIndex index;
    index.setRules(makeOperator(), makeWidgets(), QStringLiteral("All"), lastLook);
    std::map<qint64, Visitor> records;
    index.rebuild(records, ConversationIndex::UnreadRule::LastLook);
    std::array<QList<qint64>, kConvSegmentCount> mirror;
    replay(index.takeOps(), mirror, index);
    for (int step = 0; step < 600; ++step) {
        // Forty keys share twelve aus, so duplicates come up often, as does the case where one
        // hidden by another has to appear.
        const qint64 key = random.bounded(40);
        if (random.bounded(6) == 0) {
            // The key may hold no record. Erasing it is then harmless, and the index has to cope
            // with the removal of something it does not have.
            records.erase(key);
            index.update(key, std::nullopt, ConversationIndex::UnreadRule::LastLook);
        } else {
            const QString au = QStringLiteral("v%1").arg(random.bounded(12));
            // About one in eight has no time. The others use minutes 00 to 04, padded to two
            // digits, so 3 gives 12:03:00 and equal times are frequent.
            const QString ts =
                random.bounded(8) == 0
                    ? QString()
                    : QStringLiteral("2024-05-01 12:%1:00").arg(random.bounded(5), 2, 10, QChar(u'0'));
            Visitor visitor =
                conversation(au, states[random.bounded(qsizetype(states.size()))],
                             random.bounded(5) == 0 ? QStringLiteral("w2") : QStringLiteral("w1"), ts,
                             random.bounded(2) ? QString() : kOp);
            visitor.lastAction = QStringLiteral("2024-05-01 1%1:00:00").arg(random.bounded(4));
            // The map and the index must take the same change in the same step, since the rebuilt
            // index is made from the map.
            records.insert_or_assign(key, visitor);
            index.update(key, visitor, ConversationIndex::UnreadRule::LastLook);
        }
        // Runs at steps 0, 97, 194 and so on up to 582. The first run gives v3 a look far after
        // its messages, and refreshUnread must then redo marks already decided; a fresh index
        // would otherwise count differently. Later runs store the same value again.
        if (step % 97 == 0) {
            looks.insert(QStringLiteral("v3"), kNow * 2);
            index.refreshUnread();
        }
        // Taken once per step, after both the write and any refresh, so the mirror gets the steps
        // of both in order.
        replay(index.takeOps(), mirror, index);
        ConversationIndex fresh;
        fresh.setRules(makeOperator(), makeWidgets(), QStringLiteral("All"), lastLook);
        fresh.rebuild(records, ConversationIndex::UnreadRule::LastLook);
        for (int s = 0; s < kConvSegmentCount; ++s) {
            const auto segment = ConvSegment(s);
            QCOMPARE(mirror[size_t(s)], rowsOf(index, segment));
            QCOMPARE(rowsOf(index, segment), rowsOf(fresh, segment));
            QCOMPARE(index.unanswered(segment), fresh.unanswered(segment));
        }
    }
}

void TestConvScreenBloc::loadReplacesTheCurrentHolder() {
    Fixture f;
    f.widgets.getVisitorsBox().add(conversation(QStringLiteral("v1"), R"(["firstDefault:op1"])"));
    f.widgets.getVisitorsBox().add(conversation(QStringLiteral("v2"), R"(["firstDefault:op1"])", "w2"));
    f.widgets.getVisitorsBox().add(
        conversation(QStringLiteral("v3"), R"(["firstDefault:op1"])", "w2-unreachable"));
    // This pointer keeps the first bloc alive after it is replaced, which makes it possible to ask
    // whether it was closed.
    auto first = f.make();
    f.load(first, QStringLiteral("All"), {"w1", "w2", "w2-unreachable"});
    // The widget that could not be fetched is left out; the list shows anyway.
    QCOMPARE(Fixture::update(first).widgets.size(), 2);
    QCOMPARE(Fixture::update(first).conversations->count(ConvSegment::Me), 2);
    QCOMPARE(f.listeners.tags(), QStringList{ConvScreenBloc::kJobTag});

    auto second = f.make();
    f.load(second, QStringLiteral("w2"));
    QVERIFY(first->isClosed());
    QCOMPARE(f.current.lock(), second);
    // Still exactly one entry: the second bloc's job took the place of the first one's and was not
    // added beside it.
    QCOMPARE(f.listeners.tags(), QStringList{ConvScreenBloc::kJobTag});
    QCOMPARE(Fixture::update(second).visitors().size(), 1); // the filter holds from the first list on
    const int requests = int(f.client.requests.size());
    // The empty membership list and the other filter would show if this load were carried out.
    second->add(ConvScreenLoadAll{makeOperator(), {}, QStringLiteral("All")});
    // An ignored event brings no new state to wait for, so the test waits until no handler is
    // running and then compares the request count.
    QTRY_COMPARE(second->runningHandlers(), 0);
    QCOMPARE(f.client.requests.size(), requests); // already the current one: nothing again

    QSignalSpy states(second.get(), &BlocBase::stateChanged);
    second->add(ConvScreenEnableCodeChanged{QStringLiteral("All")});
    QTRY_COMPARE(states.size(), 1);
    // All three records are back, v3 included, though its widget was never fetched. The index
    // lists only conversations of known widgets, so Me holds two.
    QCOMPARE(Fixture::update(second).visitors().size(), 3);
    QCOMPARE(Fixture::update(second).conversations->count(ConvSegment::Me), 2);
}

// A burst of store changes is taken in once at once, and what came meanwhile once more when the second
// is over; the store's other jobs rest in between.
void TestConvScreenBloc::changesAreTakenInOncePerSecond() {
    Fixture f;
    int otherJobRuns = 0;
    f.listeners.addListenerToViList(QStringLiteral("chatScreenX"), [&otherJobRuns] { ++otherJobRuns; });
    // 60 ms leaves the pause open while the next lines look at it.
    auto bloc = f.make(60);
    f.load(bloc);
    QSignalSpy states(bloc.get(), &BlocBase::stateChanged);
    Box<Visitor> &box = f.widgets.getVisitorsBox();
    box.add(conversation(QStringLiteral("v1"), R"(["firstDefault:waiting"])"));
    QTRY_COMPARE(states.size(), 1);
    QVERIFY(f.listeners.jobsPaused());
    // These three arrive during the pause. No job runs for them yet, and nothing turns the event
    // loop before the comparisons below, so the pause cannot end in between.
    for (int i = 2; i <= 4; ++i)
        box.add(conversation(QStringLiteral("v%1").arg(i), R"(["firstDefault:waiting"])"));
    QCOMPARE(otherJobRuns, 1);
    QCOMPARE(states.size(), 1);
    QCOMPARE(Fixture::update(bloc).conversations->count(ConvSegment::Waiting), 1);
    // The pause ends within the second: the jobs run, the list's job waits for the second to end.
    QTRY_VERIFY(!f.listeners.jobsPaused());
    // Three changes during the pause cost the other job one run, not three.
    QCOMPARE(otherJobRuns, 2);
    // Real time passes the 60 ms pause, but the fixture's clock has not moved, so the list's job
    // still has to wait.
    QTest::qWait(100);
    QCOMPARE(states.size(), 1);
    // Now the second is over by the bloc's clock. The waiting changes come in as one state, which
    // takes the Waiting list from 1 to 4.
    f.now += 1000;
    QTRY_COMPARE(states.size(), 2);
    QCOMPARE(Fixture::update(bloc).conversations->count(ConvSegment::Waiting), 4);
    bloc->close();
    QTRY_VERIFY(!f.listeners.jobsPaused()); // a closed holder leaves the other jobs running
    QVERIFY(f.listeners.tags().contains(QStringLiteral("chatScreenX")));
    QVERIFY(!f.listeners.tags().contains(ConvScreenBloc::kJobTag));
}

void TestConvScreenBloc::unreadMarks() {
    Fixture f;
    Box<Visitor> &box = f.widgets.getVisitorsBox();
    box.add(conversation(QStringLiteral("v1"), R"(["firstDefault:op1"])"));
    // Stored before the load, so the first list is already built with it.
    f.visitors.setLastVisitorChecked(QStringLiteral("v1"), kOp); // looked at after its last message
    auto bloc = f.make();
    f.load(bloc);
    const ConversationIndex &index = *Fixture::update(bloc).conversations;
    QVERIFY(!index.entry(index.keyAt(ConvSegment::Me, 0))->visitor.unread);
    QCOMPARE(index.unanswered(ConvSegment::Me), 0);

    // Taken in as a change, an unassigned conversation counts as unread whatever the last look.
    box.add(conversation(QStringLiteral("v2"), QStringLiteral("[]"), QStringLiteral("w1"),
                         QStringLiteral("2000-01-01 00:00:00")));
    // The look is far later than the message from 2000, so by last looks alone v2 would be read.
    // The unread mark expected below comes from its being unassigned.
    f.visitors.setLastVisitorChecked(QStringLiteral("v2"), kOp);
    QTRY_COMPARE(bloc->conversations().size(), 2);
    const qint64 v2 = *f.widgets.getVisitorsBox().lastKeyOf(QStringLiteral("v2"));
    QVERIFY(bloc->conversations().entry(v2)->visitor.unread);
    // Opening a conversation decides every mark again from the last looks.
    bloc->add(ConvScreenNewChangeSeen{conversation(QStringLiteral("v2"), QStringLiteral("[]"))});
    QTRY_VERIFY(!bloc->conversations().entry(v2)->visitor.unread);
    QCOMPARE(Fixture::update(bloc).selectedVisitor->au, QStringLiteral("v2"));
}

void TestConvScreenBloc::presenceAndMoveMode() {
    Fixture f;
    f.widgets.getVisitorsBox().add(conversation(QStringLiteral("v1"), R"(["firstDefault:op1"])"));
    auto bloc = f.make();
    f.load(bloc);
    // Select a conversation first, so that entering move mode has something to clear.
    bloc->add(ConvScreenNewChangeSeen{conversation(QStringLiteral("v1"), R"(["firstDefault:op1"])")});
    QTRY_VERIFY(Fixture::update(bloc).selectedVisitor.has_value());

    // One operator, one stored visitor and one unknown visitor: presence keeps all three, the
    // visitor list just the two of type vi. The stream delivers during the call, so the state is
    // read without waiting.
    f.stream.add({{{"t", "op"}, {"au", "op2"}, {"lat", "1"}},
                  {{"t", "vi"}, {"au", "v1"}, {"lat", "1"}},
                  {{"t", "vi"}, {"au", "vnew"}, {"lat", "1"}}});
    const ConvScreenValueUpdate &online = Fixture::update(bloc);
    QCOMPARE(online.presence.size(), 3);
    QCOMPARE(online.onlineVisitors.size(), 2);
    QCOMPARE(online.onlineVisitors[0].ip, QStringLiteral("127.0.0.1")); // the stored record
    QCOMPARE(online.onlineVisitors[1].au, QStringLiteral("vnew"));      // not stored yet, still shown
    QVERIFY(online.selectedVisitor.has_value());

    f.stream.addSignal(OnlineStream::kMoveMode);
    QVERIFY(Fixture::update(bloc).moveMode);
    QVERIFY(!Fixture::update(bloc).selectedVisitor);
    QCOMPARE(Fixture::update(bloc).presence.size(), 3); // a signal is not a presence list
    f.stream.addSignal(OnlineStream::kMoveModeCanceled);
    QVERIFY(!Fixture::update(bloc).moveMode);
    f.stream.add({});
    QVERIFY(Fixture::update(bloc).presence.isEmpty());

    bloc->close();
    // Presence was emptied just before closing, so a row taken in after the close would be
    // visible.
    f.stream.add({{{"t", "vi"}, {"au", "v1"}, {"lat", "2"}}});
    QVERIFY(Fixture::update(bloc).presence.isEmpty()); // a closed holder no longer listens
}

void TestConvScreenBloc::listActions() {
    Fixture f;
    auto bloc = f.make();
    f.load(bloc);
    // Read before the event, since the action flips whatever value is there.
    const bool available = f.operators.status();
    bloc->add(ConvScreenChangeStatus{});
    QTRY_COMPARE(Fixture::update(bloc).availability, !available);

    Json visit = j(R"({"id":"1","au":"v9","widget-au":"w1","descr":"","tags":"[]","ip":"1.1.1.1","os":"",
                       "browser":"","active-op":"[]","last-action":"",
                       "visits":[{"id":"1","page":"a","time":"2024-01-01 10:00:00"}]})");
    // A copy with another au and a visit one month later. It is sent second and expected first,
    // which shows that the answer's order is not kept.
    Json later = visit;
    later["au"] = "v8";
    later["visits"] = j(R"([{"id":"2","page":"a","time":"2024-02-01 10:00:00"}])");
    f.client.answerOk(QStringLiteral("vi/visits.php"), Json::array({visit, later}));
    bloc->add(ConvScreenLoadVisits{QStringLiteral("All")});
    QTRY_VERIFY(Fixture::update(bloc).visits.has_value());
    QCOMPARE(Fixture::update(bloc).visits->first().au, QStringLiteral("v8")); // newest visit first

    // Gives logout a login to clear. What remains is an empty text, not a missing value.
    f.operators.saveLogin(kOp);
    bloc->add(ConvScreenLogout{});
    QTRY_VERIFY(std::holds_alternative<ConvScreenLogoutState>(bloc->state()));
    QCOMPARE(f.operators.getLogin(), std::optional<QString>(QString()));
}

// A refused or unreachable read of the visits is told as failed, never as no visits; a later read clears it.
void TestConvScreenBloc::visitsReadThatFailedIsNotAnEmptyList() {
    Fixture f;
    auto bloc = f.make();
    f.load(bloc);
    // The spy exists before the event is sent, so the change cannot slip by unseen. It waits for a
    // state change alone; the callers check what that state says.
    const auto settles = [&bloc] {
        QSignalSpy changed(bloc.get(), &BlocBase::stateChanged);
        bloc->add(ConvScreenLoadVisits{QStringLiteral("All")});
        QTRY_VERIFY(!changed.isEmpty());
    };
    f.client.answerStatus(QStringLiteral("vi/visits.php"), QStringLiteral("Service busy"));
    settles();
    QVERIFY(Fixture::update(bloc).visitsFailed);
    QVERIFY(!Fixture::update(bloc).visits.has_value());

    f.client.unreachable.insert(QStringLiteral("vi/visits.php"));
    settles();
    QVERIFY(Fixture::update(bloc).visitsFailed);

    f.client.unreachable.clear();
    // A good answer with no visits: the list has a value and is empty, while a failed read leaves
    // it without one.
    f.client.answerOk(QStringLiteral("vi/visits.php"), Json::array());
    settles();
    QVERIFY(!Fixture::update(bloc).visitsFailed);
    QVERIFY(Fixture::update(bloc).visits.has_value());
}

// Each conversation is closed on its own; those the service does not take stay where they were and are
// named in the report, and a connection that fails leaves the rest open.
void TestConvScreenBloc::closeAllReportsWhatWasNotClosed() {
    Fixture f;
    Box<Visitor> &box = f.widgets.getVisitorsBox();
    const QStringList aus = {QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")};
    for (const QString &au : aus)
        box.add(conversation(au, R"(["firstDefault:op1"])"));
    QSet<QString> refused = {QStringLiteral("v2")};
    QSet<QString> unreachable;
    auto answerWidget = f.client.responder;
    // The earlier responder is captured as a copy, because calling through the member being
    // replaced would call this lambda again. The two sets are captured by reference, so the second
    // round can change them without a new responder.
    f.client.responder =
        [&, answerWidget](const test::FakeServiceClient::Request &request) -> std::optional<Json> {
        if (request.path != QStringLiteral("chat/close.php")) return answerWidget(request);
        const QString au = request.value(QStringLiteral("viau"));
        if (unreachable.contains(au)) throw TransportError(QStringLiteral("down"));
        if (refused.contains(au)) return j(R"({"status_message":"Not allowed"})");
        // The answer carries a message time, which a closed conversation needs to be listed in the
        // Archive.
        return j(R"({"status_message":"Ok","data":{"active-op":"[]","last-action":"2024-05-02 08:00:00",
                     "last-message-ts":"2024-05-01 12:00:00"}})");
    };
    auto bloc = f.make();
    f.load(bloc);
    QCOMPARE(bloc->conversations().count(ConvSegment::Me), 3);
    QList<Visitor> shown;
    for (const QString &au : aus)
        shown.append(*f.widgets.getVisitor(au));
    bloc->add(ConvScreenCloseList{shown});
    QTRY_VERIFY(Fixture::update(bloc).closeReport.has_value());
    // A copy, so the second round cannot change it.
    const ConvCloseReport report = *Fixture::update(bloc).closeReport;
    QCOMPARE(report.closed, 2);
    QCOMPARE(report.notClosed.size(), 1);
    QCOMPARE(report.notClosed[0].au, QStringLiteral("v2"));
    // The list is closed in order, so the last request is the one for v3. It was still sent after
    // the refusal of v2.
    QCOMPARE(f.client.requests.last().value(QStringLiteral("department")), QStringLiteral("allDelete"));
    const ConversationIndex &index = bloc->conversations();
    QCOMPARE(index.count(ConvSegment::Me), 1);
    QCOMPARE(index.entry(index.keyAt(ConvSegment::Me, 0))->visitor.au, QStringLiteral("v2"));
    QCOMPARE(index.count(ConvSegment::Archive), 2);

    // The connection fails at v2: v2 and what follows it are not closed.
    box.clear();
    for (const QString &au : aus)
        box.add(conversation(au, R"(["firstDefault:op1"])"));
    refused.clear();
    unreachable = {QStringLiteral("v2")};
    // Requests add up over the whole test, so the second round is measured against this count.
    const int closes =
        int(std::count_if(f.client.requests.begin(), f.client.requests.end(),
                          [](const auto &r) { return r.path == QStringLiteral("chat/close.php"); }));
    bloc->add(ConvScreenCloseList{shown});
    // A report is already there from the first round, so waiting for one would end at once.
    // Waiting for the handlers to finish makes sure the next line reads the new report.
    QTRY_COMPARE(bloc->runningHandlers(), 0);
    const ConvCloseReport failed = *Fixture::update(bloc).closeReport;
    QCOMPARE(failed.closed, 1);
    QCOMPARE(failed.notClosed.size(), 2);
    QCOMPARE(failed.notClosed[1].au, QStringLiteral("v3"));
    // Two more requests, for v1 and v2. v3 was never tried, yet the report names it as not closed.
    QCOMPARE(int(std::count_if(f.client.requests.begin(), f.client.requests.end(),
                               [](const auto &r) { return r.path == QStringLiteral("chat/close.php"); })),
             closes + 2);
}

// Runs the tests under a QCoreApplication with no window system, which still provides the event
// loop that the waits and timers need. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestConvScreenBloc)
#include "tst_conv_screen_bloc.moc"
