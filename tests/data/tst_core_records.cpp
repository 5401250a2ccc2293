/*
 * Checks reading and writing of operators with their settings, memberships, teams, visitors,
 * messages and quick replies. Two helpers build a complete operator and visitor as JSON, and the
 * tests erase or replace single members to see which are required, which may be absent and which
 * fall back to a default. Required members fail with RecordError, while unusable operator settings
 * quietly keep their defaults. Written text is compared as a whole, which fixes the member order
 * too.
 */
#include "data/di.h"
#include "data/message.h"
#include "data/operator.h"
#include "data/quick_reply.h"
#include "data/team.h"
#include "data/visitor.h"
#include "support/json_fixture.h"

#include <QTest>

using namespace nuvaro;
using nuvaro::test::j;
using nuvaro::test::q;

// Qt Test calls the private slots in the order declared here and finds a data slot by its name
// plus _data, so renaming a test means renaming both.
class TestCoreRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operatorReads();
    void operatorNeverNeedsOrKeepsThePassword();
    void operatorRequiredMembers_data();
    void operatorRequiredMembers();
    void settings_data();
    void settings();
    void settingsWriteInOrder();
    void membershipReadsItsOperator();
    void teamRoundTrip();
    void visitorReads();
    void visitorEmptyDetailsAreAbsent_data();
    void visitorEmptyDetailsAreAbsent();
    void visitorRequiredMembers_data();
    void visitorRequiredMembers();
    void messageWritesChannelBeforeDepartment();
    void messageOperations();
    void quickReplyRoundTrip();
};

namespace {

// A complete operator that the tests copy and damage one member at a time. The null picture is
// deliberate input for operatorReads, and app-settings is JSON held inside a text, hence the
// escaped quotes.
Json operatorJson() {
    return j(R"({"id":"4","au":"op1","name":"Sara","picture":null,"mail":"sara@example.com","pass":"secret",
               "first-step":"done","post":"Support","connection-status":"online",
               "app-settings":"{\"newMessageSound\":\"3\",\"tokens\":[\"t1\"]}"})");
}

// A visitor with every required member. Here tags and active-op are texts that contain a list, not
// lists, and the empty phone and null mail stand for details that were not given.
Json visitorJson() {
    return j(R"({"id":"10","au":"v1","widget-au":"w1","name":"Ali","phone":"","mail":null,"descr":"d",
               "tags":"[\"vip\"]","ip":"1.2.3.4","os":"Linux","browser":"Firefox","active-op":"[]",
               "last-message-ts":"2024-01-01 10:00:00","last-message":"سلام","last-action":"2024-01-01 10:00:01"})");
}

} // namespace

void TestCoreRecords::operatorReads() {
    const Operator op = Operator::fromJson(operatorJson());
    QCOMPARE(op.au, QStringLiteral("op1"));
    QCOMPARE(op.name, std::optional<QString>(QStringLiteral("Sara")));
    // A null picture reads as the text "none", and a missing one does the same below. By contrast,
    // a missing name or post leaves an empty optional.
    QCOMPARE(op.picture, QStringLiteral("none"));
    QCOMPARE(op.mail, QStringLiteral("sara@example.com"));
    QCOMPARE(op.firstStep, QStringLiteral("done"));
    QCOMPARE(op.post, std::optional<QString>(QStringLiteral("Support")));
    QCOMPARE(op.appSettings.newMessageSound, 3);
    QCOMPARE(op.appSettings.tokens, QStringList{QStringLiteral("t1")});

    Json bare = operatorJson();
    bare.erase("picture");
    bare.erase("name");
    bare.erase("post");
    const Operator plain = Operator::fromJson(bare);
    QCOMPARE(plain.picture, QStringLiteral("none"));
    QVERIFY(!plain.name);
    QVERIFY(!plain.post);

    // Works on a copy so that plain stays as it was read. The new token is added after the stored
    // one, giving t1, t2.
    Operator withToken = plain;
    QCOMPARE(withToken.addNewFCMToken(QStringLiteral("t2")).appSettings.tokens,
             (QStringList{QStringLiteral("t1"), QStringLiteral("t2")}));
}

void TestCoreRecords::operatorNeverNeedsOrKeepsThePassword() {
    Json withoutPass = operatorJson();
    withoutPass.erase("pass");
    // Equality covers both points: the read succeeds without pass, and having pass in the input
    // makes no difference to the record.
    QCOMPARE(Operator::fromJson(withoutPass), Operator::fromJson(operatorJson()));
}

void TestCoreRecords::operatorRequiredMembers_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("asNumber");
    // Six members in two variants give twelve rows. The name gets only the wrong-type row added
    // after the loop, because a missing name is accepted.
    for (const char *member : {"id", "au", "mail", "first-step", "connection-status", "app-settings"}) {
        QTest::addRow("%s missing", member) << QString::fromLatin1(member) << false;
        QTest::addRow("%s a number", member) << QString::fromLatin1(member) << true;
    }
    QTest::newRow("name a number") << QStringLiteral("name") << true;
}

void TestCoreRecords::operatorRequiredMembers() {
    QFETCH(QString, member);
    QFETCH(bool, asNumber);
    Json object = operatorJson();
    if (asNumber)
        object[member.toStdString()] = 5;
    else
        object.erase(member.toStdString());
    // A plain try block is used because the error's member name is checked too, not just its type.
    // QFAIL returns from the test, so a successful read can't pass unnoticed.
    try {
        Operator::fromJson(object);
        QFAIL("the operator was read");
    } catch (const RecordError &error) {
        QCOMPARE(error.member(), member);
    }
}

// Bad settings text must never throw, since each unusable part keeps its default: 9 and 11 for the
// two sounds, both notifications on, and no tokens.
void TestCoreRecords::settings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("visitorSound");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<bool>("forMe");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("empty text") << QString() << 9 << 11 << true << true << QStringList();
    QTest::newRow("not json") << QStringLiteral("{oops") << 9 << 11 << true << true << QStringList();
    QTest::newRow("not an object") << QStringLiteral("[1,2]") << 9 << 11 << true << true << QStringList();
    // Sounds are stored as text, so the number 5 is ignored and 9 stays, while "5" in the next row
    // is taken.
    QTest::newRow("number is not accepted")
        << QStringLiteral(R"({"newMessageSound":5})") << 9 << 11 << true << true << QStringList();
    QTest::newRow("text number") << QStringLiteral(
                                        R"({"newMessageSound":"5","newMessageFromVisitorSound":"100"})")
                                 << 5 << 100 << true << true << QStringList();
    // "loud" can't be parsed and keeps 9. "False" with a capital is not the text "false", so the
    // notification stays on.
    QTest::newRow("unparsable sound keeps default")
        << QStringLiteral(R"({"newMessageSound":"loud","notifWaiting":"False"})") << 9 << 11 << true << true
        << QStringList();
    // The text "false" switches notifWaiting off, but the JSON boolean false leaves notifForMe on.
    QTest::newRow("only false turns off") << QStringLiteral(R"({"notifWaiting":"false","notifForMe":false})")
                                          << 9 << 11 << false << true << QStringList();
    QTest::newRow("tokens") << QStringLiteral(R"({"tokens":["a","b"]})") << 9 << 11 << true << true
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // One entry that isn't text discards the list as a whole: ["a",1] gives no tokens, not just
    // "a".
    QTest::newRow("mixed tokens keep default")
        << QStringLiteral(R"({"tokens":["a",1]})") << 9 << 11 << true << true << QStringList();
    QTest::newRow("tokens not a list")
        << QStringLiteral(R"({"tokens":"a"})") << 9 << 11 << true << true << QStringList();
}

void TestCoreRecords::settings() {
    QFETCH(QString, text);
    const OperatorSettings settings = OperatorSettings::fromText(text);
    QTEST(settings.newMessageSound, "sound");
    QTEST(settings.newMessageFromVisitorSound, "visitorSound");
    // No row sets this sound, so its default of 17 must hold whatever happens to the other
    // members.
    QCOMPARE(settings.newMessageInConversation, 17);
    QTEST(settings.notifWaiting, "waiting");
    QTEST(settings.notifForMe, "forMe");
    QTEST(settings.tokens, "tokens");
}

void TestCoreRecords::settingsWriteInOrder() {
    OperatorSettings settings;
    settings.newMessageSound = 100;
    settings.notifForMe = false;
    settings.tokens = {QStringLiteral("x")};
    // Members left at their defaults are written as well. Sounds and flags must come out as text,
    // because the reader ignores real numbers and booleans, and the round trip below would then
    // lose 100 and false. Only tokens is a real list.
    QCOMPARE(settings.toText(),
             QStringLiteral(R"({"newMessageSound":"100","newMessageFromVisitorSound":"11",)"
                            R"("newMessageInConversation":"17","notifWaiting":"true","notifForMe":"false",)"
                            R"("tokens":["x"]})"));
    QCOMPARE(OperatorSettings::fromText(settings.toText()), settings);
}

void TestCoreRecords::membershipReadsItsOperator() {
    Json object = j(R"({"id":"1","au":"w1","grade":"creator","op-au":"op1"})");
    Di bare = Di::fromJson(object);
    QCOMPARE(bare.au, QStringLiteral("w1"));
    QCOMPARE(bare.grade, QStringLiteral("creator"));
    QCOMPARE(bare.opAu, QStringLiteral("op1"));
    // Without op-obj the membership is still readable and op-au alone names the operator. When
    // op-obj is present it must be an object, so the plain text "op1" further down throws.
    QVERIFY(!bare.op);
    object["op-obj"] = operatorJson();
    QCOMPARE(Di::fromJson(object).op->au, QStringLiteral("op1"));
    object["op-obj"] = "op1";
    QVERIFY_THROWS_EXCEPTION(RecordError, Di::fromJson(object));
}

void TestCoreRecords::teamRoundTrip() {
    const QString text =
        q(R"({"code":"c1","image":"🙂","title":"فروش","content":"x","partners":["op1","op2"]})");
    const Team team = Team::fromJson(json::parse(text));
    QCOMPARE(team.partners, (QStringList{QStringLiteral("op1"), QStringLiteral("op2")}));
    QCOMPARE(json::dump(team.toJson()), text);
    // A missing partners list throws, and so does an entry that isn't text. This is stricter than
    // the tokens in the operator settings, which fall back to an empty list.
    QVERIFY_THROWS_EXCEPTION(RecordError,
                             Team::fromJson(j(R"({"code":"c","image":"","title":"","content":""})")));
    QVERIFY_THROWS_EXCEPTION(
        RecordError, Team::fromJson(j(R"({"code":"c","image":"","title":"","content":"","partners":[1]})")));
}

void TestCoreRecords::visitorReads() {
    const Visitor visitor = Visitor::fromJson(visitorJson());
    QCOMPARE(visitor.id, QStringLiteral("10"));
    QCOMPARE(visitor.widgetAu, QStringLiteral("w1"));
    QCOMPARE(visitor.name, std::optional<QString>(QStringLiteral("Ali")));
    QCOMPARE(visitor.lastMessage, std::optional<QString>(q("سلام")));
    // The member stays as the raw text "[]" and is not parsed into a list.
    QCOMPARE(visitor.activeOp, QStringLiteral("[]"));
    // The base visitor has no members for typing, current page, visits or unread, so these checks
    // fix the starting values. Note that unread starts as true.
    QVERIFY(!visitor.isTyping);
    QCOMPARE(visitor.isTypingVal, QString());
    QVERIFY(!visitor.currentPage);
    QVERIFY(!visitor.visits);
    QVERIFY(visitor.unread);

    Json withVisits = visitorJson();
    // Unlike tags, visits is a real JSON list of objects. Before it is added the optional is
    // empty, which differs from an empty list.
    withVisits["visits"] = j(R"([{"id":"1","page":"https://a.example/","time":"2024-01-01 10:00:00"}])");
    const Visitor visited = Visitor::fromJson(withVisits);
    QCOMPARE(visited.visits->size(), 1);
    QCOMPARE(visited.visits->first().page, QStringLiteral("https://a.example/"));
}

void TestCoreRecords::visitorEmptyDetailsAreAbsent_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value"); // "absent", "null" or the text
    QTest::addColumn<bool>("present");
    // Four rows for each of three members, twelve in all. Empty text, null and a missing member
    // must all end as an empty optional, so callers have one case to test for.
    for (const char *member : {"name", "phone", "mail"}) {
        QTest::addRow("%s empty", member) << QString::fromLatin1(member) << QString() << false;
        QTest::addRow("%s null", member) << QString::fromLatin1(member) << QStringLiteral("null") << false;
        QTest::addRow("%s absent", member)
            << QString::fromLatin1(member) << QStringLiteral("absent") << false;
        QTest::addRow("%s given", member) << QString::fromLatin1(member) << QStringLiteral("x") << true;
    }
}

void TestCoreRecords::visitorEmptyDetailsAreAbsent() {
    QFETCH(QString, member);
    QFETCH(QString, value);
    QFETCH(bool, present);
    Json object = visitorJson();
    const std::string key = member.toStdString();
    // The words "absent" and "null" are instructions to this test and can't be used as ordinary
    // values. The row with empty text reaches the last branch and stores "" in the object.
    if (value == QStringLiteral("absent"))
        object.erase(key);
    else if (value == QStringLiteral("null"))
        object[key] = nullptr;
    else
        object[key] = value;
    const Visitor visitor = Visitor::fromJson(object);
    // Any member other than name and phone ends up at mail, so a new row for another member needs
    // its own branch here.
    const auto &field = member == QStringLiteral("name")    ? visitor.name
                        : member == QStringLiteral("phone") ? visitor.phone
                                                            : visitor.mail;
    QCOMPARE(field.has_value(), present);
}

// Lists the members whose absence must throw. The details name, phone and mail are left out
// because visitorEmptyDetailsAreAbsent accepts a visitor without them.
void TestCoreRecords::visitorRequiredMembers_data() {
    QTest::addColumn<QString>("member");
    for (const char *member :
         {"id", "au", "widget-au", "descr", "tags", "ip", "os", "browser", "active-op", "last-action"})
        QTest::newRow(member) << QString::fromLatin1(member);
}

void TestCoreRecords::visitorRequiredMembers() {
    QFETCH(QString, member);
    Json object = visitorJson();
    object.erase(member.toStdString());
    QVERIFY_THROWS_EXCEPTION(RecordError, Visitor::fromJson(object));
}

void TestCoreRecords::messageWritesChannelBeforeDepartment() {
    // The input is in a different order from the expected output, so the writer must use its own
    // order and not repeat what it read. Absent reply, from and time are written as null, and the
    // quotes and newline in data must be escaped again.
    const Message message = Message::fromJson(j(
        R"({"department":"d1","channel":"ch","visitor":"v1","id":"7","type":"TEXT","data":"سلام \"دوست\"\n"})"));
    QCOMPARE(message.toJson(),
             q(R"({"id":"7","type":"TEXT","data":"سلام \"دوست\"\n","reply":null,"from":null,"time":null,)"
               R"("visitor":"v1","channel":"ch","department":"d1"})"));
    // Reading the written text must turn those nulls back into absent values, or the two messages
    // would differ.
    QCOMPARE(Message::fromText(message.toJson()), message);
    // This fails for want of data: the message in messageOperations adds only that member and is
    // read.
    QVERIFY_THROWS_EXCEPTION(RecordError, Message::fromJson(j(R"({"id":"7","type":"TEXT"})")));
}

void TestCoreRecords::messageOperations() {
    Message message = Message::fromJson(j(R"({"id":"","type":"TEXT","data":"hi"})"));
    // An absent reply becomes "0". A reply that is already there, such as "12" below, must be
    // kept.
    QCOMPARE(message.setReplyWhenEmpty().reply, std::optional<QString>(QStringLiteral("0")));
    message.reply = QStringLiteral("12");
    QCOMPARE(message.setReplyWhenEmpty().reply, std::optional<QString>(QStringLiteral("12")));
    // Takes no argument and replaces the type with "EDIT", here over the "TEXT" that was read.
    QCOMPARE(message.setType().type, QStringLiteral("EDIT"));
}

void TestCoreRecords::quickReplyRoundTrip() {
    const QuickReply reply{QString(), QStringLiteral("greet"), q("سلام، چطور کمک کنم؟")};
    // An empty id is written as "" and not as null. Reading is strict about it too, so the number
    // 1 as id throws.
    QCOMPARE(reply.toJson(), q(R"({"id":"","title":"greet","content":"سلام، چطور کمک کنم؟"})"));
    QCOMPARE(QuickReply::fromText(reply.toJson()), reply);
    QVERIFY_THROWS_EXCEPTION(RecordError,
                             QuickReply::fromText(QStringLiteral(R"({"id":1,"title":"","content":""})")));
}

// Supplies a main function without a GUI application, so the test needs no display. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestCoreRecords)
#include "tst_core_records.moc"
