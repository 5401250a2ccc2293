/*
 * Checks the widget configuration record in both directions: validateFromString turns JSON text
 * into typed fields, toString and toJson turn the fields back into text, and the tests compare the
 * two ends. Slots ending in _data fill a table, and the slot of the same name runs once for each
 * row. kMemberOrder is the shared expectation for what a written record contains and in which
 * order. The tests keep nothing in the test object, so each can run alone and in any sequence.
 */
#include "data/m_widget.h"
#include "data/wi_config.h"
#include "support/json_fixture.h"

#include <QTest>

using namespace nuvaro;
using nuvaro::test::d;
using nuvaro::test::j;
using nuvaro::test::q;

class TestWiConfig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyConfigurationHasTheDefaults();
    void flags_data();
    void flags();
    void colours_data();
    void colours();
    void unreadableConfigurations_data();
    void unreadableConfigurations();
    void writesEveryMemberInOrder();
    void roundTripKeepsEverything();
    void emptyTeamsAreWrittenEmptyThenDefault();
    void newConfigurationHasNoWorkingHours();
    void workingHours();
    void widgetReadsItsConfiguration();
    void closingMessage_data();
    void closingMessage();
    void membersItDoesNotKnowAreWrittenBack();
};

namespace {

// The member names of a written configuration, in order.
QStringList memberNames(const QString &text) {
    QStringList names;
    const Json object = json::parse(text);
    // Checking order this way works because Json keeps members as they were read; a container that
    // sorts its keys would give "asigns" first and fail the comparison with kMemberOrder.
    for (const auto &item : object.items())
        names.append(QString::fromStdString(item.key()));
    return names;
}

// These spellings are the stored format, including "departements" and "asigns", so they must match
// the written keys letter for letter. A member added to the record belongs here at the position
// where it is written; the tests derive their expected sizes from this list.
const QStringList kMemberOrder = {"nightmode",
                                  "color",
                                  "bs_showMessage",
                                  "bs_message",
                                  "bs_fields",
                                  "om_showWidget",
                                  "om_showMessage",
                                  "mail",
                                  "mail_title",
                                  "mail_content",
                                  "om_message",
                                  "picture",
                                  "pattern",
                                  "lang",
                                  "bpid",
                                  "bpuid",
                                  "tabMode",
                                  "landingphoto",
                                  "ratingmessage",
                                  "pos",
                                  "posb",
                                  "posr",
                                  "om_fields",
                                  "whRange",
                                  "departements",
                                  "mAr",
                                  "asigns",
                                  "btact",
                                  "landingphotoEn",
                                  "btactWO",
                                  "enaVoice",
                                  "enaFile",
                                  "showOperatorsOnLanding",
                                  "rating",
                                  "prompt",
                                  "temp",
                                  "mrph",
                                  "eoc",
                                  "eocText"};

} // namespace

// An empty object is a valid configuration: each absent member takes a default, whereas a member
// that is present but unreadable throws, as unreadableConfigurations shows.
void TestWiConfig::emptyConfigurationHasTheDefaults() {
    const WiConfig config = WiConfig::validateFromString(QStringLiteral("{}"));
    QCOMPARE(config.pattern, QStringLiteral("pt4"));
    QCOMPARE(config.pos, QStringLiteral("right"));
    QCOMPARE(config.posb, QStringLiteral("20"));
    QCOMPARE(config.posr, QStringLiteral("20"));
    QCOMPARE(config.lang, QStringLiteral("fa"));
    QCOMPARE(config.tabMode, QStringLiteral("1"));
    // No team list at all reads as one default team, not as an empty list.
    QCOMPARE(config.departements, QList<Team>{Team::defaultTeam()});
    QCOMPARE(config.departements.first().image, q("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"));
    // A record without whRange still reads as having a range, with its values at their defaults.
    // That differs from newConfig, which leaves the range out. The check also guards the
    // dereference on the next line.
    QVERIFY(config.whRange);
    QCOMPARE(*config.whRange, WorkingHRange{});
    QVERIFY(!config.workingHours().isEnabled());
    // This flag is on when absent, while rating is off when absent, so the two cannot share one
    // default.
    QVERIFY(config.showOperatorsOnLanding);
    QVERIFY(!config.rating);
    QVERIFY(!config.color);
    QVERIFY(!config.picture);
    QCOMPARE(config.temp, 9);
    QCOMPARE(config.mrph, 6);
}

// The columns hold what each flag must read as. A row that leaves showOperatorsOnLanding out
// expects true for it, because that flag starts on.
void TestWiConfig::flags_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nightmode");
    QTest::addColumn<bool>("showOperators");
    QTest::addColumn<bool>("omShowWidget");
    QTest::newRow("texts true")
        << QStringLiteral(R"({"nightmode":"true","showOperatorsOnLanding":"true","om_showWidget":"true"})")
        << true << true << true;
    // A JSON boolean is neither accepted nor refused: the flag reads as false and the rest of the
    // record still loads.
    QTest::newRow("json true is not a flag")
        << QStringLiteral(R"({"nightmode":true,"om_showWidget":true})") << false << true << false;
    // The comparison is case-sensitive, so "True" leaves nightmode off.
    QTest::newRow("capitalised") << QStringLiteral(R"({"nightmode":"True"})") << false << true << false;
    // Text other than "true" turns this flag off as well; "no" has the same effect as "false" in
    // the next row.
    QTest::newRow("showOperators no")
        << QStringLiteral(R"({"showOperatorsOnLanding":"no"})") << false << false << false;
    QTest::newRow("showOperators false")
        << QStringLiteral(R"({"showOperatorsOnLanding":"false"})") << false << false << false;
}

void TestWiConfig::flags() {
    QFETCH(QString, text);
    const WiConfig config = WiConfig::validateFromString(text);
    QTEST(config.nightmode, "nightmode");
    QTEST(config.showOperatorsOnLanding, "showOperators");
    QTEST(config.omShowWidget, "omShowWidget");
}

// The value column holds a complete JSON value with its quotes, because colours() pastes it into
// the record unchanged.
void TestWiConfig::colours_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<quint32>("argb");
    QTest::addColumn<QString>("written");
    // Decimal and hexadecimal texts name the same number: 4278221567 is 0xff007aff. Writing
    // settles on the hexadecimal form, so a decimal colour changes its text after one store.
    QTest::newRow("decimal") << QStringLiteral("\"4278221567\"") << quint32(0xFF007AFF)
                             << QStringLiteral("0xff007aff");
    QTest::newRow("hexadecimal") << QStringLiteral("\"0xff007aff\"") << quint32(0xFF007AFF)
                                 << QStringLiteral("0xff007aff");
    // The number is written without padding, so 0x00000abc comes back as 0xabc rather than with
    // eight digits.
    QTest::newRow("no leading zeros")
        << QStringLiteral("\"0x00000abc\"") << quint32(0x00000ABC) << QStringLiteral("0xabc");
    // A colour name is understood on reading but is not kept: "red" is written back as the number
    // of its constant.
    QTest::newRow("red") << QStringLiteral("\"red\"") << quint32(WiConfig::kRedAccent)
                         << QStringLiteral("0xffff5252");
    QTest::newRow("blue") << QStringLiteral("\"blue\"") << quint32(WiConfig::kBlueAccent)
                          << QStringLiteral("0xff448aff");
    // The input has 33 significant bits; the lowest 32 are kept, which drops the leading 1 and
    // leaves 0xff007aff.
    QTest::newRow("kept to 32 bits") << QStringLiteral("\"0x1ff007aff\"") << quint32(0xFF007AFF)
                                     << QStringLiteral("0xff007aff");
    // An empty value makes colours() leave the member out. The field then stays unset, yet the
    // written record names the blue accent, so reading that record back gives a colour where there
    // was none.
    QTest::newRow("absent is written as the blue accent")
        << QString() << quint32(0) << QStringLiteral("0xff448aff");
}

void TestWiConfig::colours() {
    QFETCH(QString, value);
    QFETCH(quint32, argb);
    QFETCH(QString, written);
    // For the row "red" this builds {"color":"red"}; for the absent row it builds {}.
    const QString text =
        value.isEmpty() ? QStringLiteral("{}") : QStringLiteral("{\"color\":") + value + u'}';
    WiConfig config = WiConfig::validateFromString(text);
    QCOMPARE(config.color.has_value(), !value.isEmpty());
    if (config.color) QCOMPARE(config.color->rgba(), argb);
    QCOMPARE(QString::fromStdString(config.toJson()["color"].get<std::string>()), written);
}

// Each row spoils one thing and must be refused as a whole. Falling back to a default here would
// let the next store overwrite the value that could not be read.
void TestWiConfig::unreadableConfigurations_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("not json") << QStringLiteral("{");
    QTest::newRow("not an object") << QStringLiteral("[]");
    QTest::newRow("colour name") << QStringLiteral(R"({"color":"green"})");
    // whRange is a JSON array held inside a JSON text, so it is parsed a second time, and it must
    // have 22 entries.
    QTest::newRow("whRange short") << QStringLiteral(R"({"whRange":"[1,2,3]"})");
    // The length is right here, so the refusal has to come from the type of the last entry.
    QTest::newRow("whRange not integers")
        << QStringLiteral(R"({"whRange":"[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"x\"]"})");
    QTest::newRow("whRange not json") << QStringLiteral(R"({"whRange":"zero"})");
    QTest::newRow("temp") << QStringLiteral(R"({"temp":"hot"})");
    // The text is a number but not a whole one, and it is refused rather than cut to 6.
    QTest::newRow("mrph") << QStringLiteral(R"({"mrph":"6.5"})");
    // The empty image, content and partners are acceptable; the missing title alone causes the
    // refusal.
    QTest::newRow("team without title")
        << QStringLiteral(R"({"departements":[{"code":"a","image":"","content":"","partners":[]}]})");
    QTest::newRow("field without as") << QStringLiteral(R"({"bs_fields":[{"title":"t","required":"true"}]})");
    QTest::newRow("rule without tag")
        << QStringLiteral(R"({"asigns":[{"code":"equals","value":"/","operators":[]}]})");
    // A text member with the wrong JSON type is refused, unlike a flag, which reads as false.
    QTest::newRow("text member a number") << QStringLiteral(R"({"prompt":5})");
}

void TestWiConfig::unreadableConfigurations() {
    QFETCH(QString, text);
    // The check passes for RecordError alone; returning normally or throwing an unrelated type
    // fails the row.
    QVERIFY_THROWS_EXCEPTION(RecordError, WiConfig::validateFromString(text));
}

void TestWiConfig::writesEveryMemberInOrder() {
    WiConfig config = WiConfig::validateFromString(QStringLiteral("{}"));
    const QString text = config.toString();
    QCOMPARE(memberNames(text), kMemberOrder);
    const Json written = json::parse(text);
    // Json("null") is a JSON text of four letters, not a JSON null. An unset picture is therefore
    // written as the word null in quotes, and the numbers and flags below are likewise texts.
    QCOMPARE(d(written["picture"]), d(Json("null")));
    QCOMPARE(d(written["landingphoto"]), d(Json("null")));
    QCOMPARE(d(written["whRange"]), d(Json("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")));
    QCOMPARE(d(written["temp"]), d(Json("9")));
    QCOMPARE(d(written["showOperatorsOnLanding"]), d(Json("true")));
    QVERIFY(!text.contains(QStringLiteral("\\u")));
}

void TestWiConfig::roundTripKeepsEverything() {
    // The result is compared as one string, so this input has to be in written form already:
    // members in the order of kMemberOrder, no spaces between them, and numbers and flags as
    // texts.
    const QString text = q(
        R"({"nightmode":"true","color":"0xff112233","bs_showMessage":"true","bs_message":"خوش آمدید",)"
        R"("bs_fields":[{"title":"نام","as":"1","required":"true"},null],"om_showWidget":"true",)"
        R"("om_showMessage":"false","mail":"true","mail_title":"t","mail_content":"c","om_message":"o",)"
        R"("picture":"p1","pattern":"pt2","lang":"en","bpid":"b","bpuid":"bu","tabMode":"2",)"
        R"("landingphoto":"https://files.example/l.png","ratingmessage":"r","pos":"left","posb":"30",)"
        R"("posr":"40","om_fields":[{"title":"m","as":"2","required":"false"}],)"
        R"("whRange":"[480,1020,480,1020,480,1020,480,1020,480,1020,480,780,0,0,1,1,1,1,1,1,0,1]",)"
        R"("departements":[{"code":"s","image":"🛒","title":"فروش","content":"c","partners":["op1"]}],)"
        R"("mAr":["a1",null,"a2"],"asigns":[{"code":"contains","tag":"t1","value":"/shop","operators":["op1"]}],)"
        R"("btact":"true","landingphotoEn":"true","btactWO":"false","enaVoice":"true","enaFile":"true",)"
        R"("showOperatorsOnLanding":"false","rating":"true","prompt":"be kind","temp":"3","mrph":"12",)"
        R"("eoc":"true","eocText":"ممنون از گفتگو"})");
    WiConfig config = WiConfig::validateFromString(text);
    // The null entry in bs_fields is skipped instead of refused, leaving one field; the null in
    // mAr is dropped the same way.
    QCOMPARE(config.bsFields.size(), 1);
    QVERIFY(config.bsFields.first().required);
    QCOMPARE(config.mAr, (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
    // The 22 numbers are seven start and end pairs, seven day flags and one final switch. Day 5
    // has its pair at indexes 10 and 11, which gives the end 780, and day 6 has its flag at index
    // 20, which is 0.
    QCOMPARE(config.workingHours().start(0), 480);
    QCOMPARE(config.workingHours().end(5), 780);
    QVERIFY(!config.workingHours().isWorkingDay(6));
    QVERIFY(config.workingHours().isEnabled());
    QString expected = text;
    // Removes the two skipped nulls, one from bs_fields and one from mAr, since those are the sole
    // differences between what was read and what is written.
    expected.replace(QStringLiteral(",null"), QString());
    QCOMPARE(config.toString(), expected);
    QCOMPARE(WiConfig::validateFromString(config.toString()), config);
}

// A record from before the closing message existed reads as no message; only "true" turns it on.
void TestWiConfig::closingMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("message");
    QTest::newRow("older record") << QStringLiteral(R"({"rating":"true"})") << false << QString();
    QTest::newRow("on") << q(R"({"eoc":"true","eocText":"خدانگهدار"})") << true << q("خدانگهدار");
    // Switching the message off does not erase its text, so switching it on again can bring the
    // same words back.
    QTest::newRow("off keeps its text")
        << QStringLiteral(R"({"eoc":"false","eocText":"Bye"})") << false << QStringLiteral("Bye");
    QTest::newRow("json true is not a flag")
        << QStringLiteral(R"({"eoc":true,"eocText":"Bye"})") << false << QStringLiteral("Bye");
}

void TestWiConfig::closingMessage() {
    QFETCH(QString, text);
    QFETCH(bool, on);
    QFETCH(QString, message);
    WiConfig config = WiConfig::validateFromString(text);
    QCOMPARE(config.eoc, on);
    QCOMPARE(config.eocText, message);
    const Json written = config.toJson();
    // What is written follows the field, not the input: a record read with the JSON value true is
    // written with the text "false".
    QCOMPARE(d(written["eoc"]), d(Json(on ? "true" : "false")));
    const WiConfig again = WiConfig::validateFromString(config.toString());
    QCOMPARE(again.eoc, on);
    QCOMPARE(again.eocText, message);
}

// What the site widget or a newer console keeps in the configuration survives a store from this one.
void TestWiConfig::membersItDoesNotKnowAreWrittenBack() {
    WiConfig config = WiConfig::validateFromString(
        QStringLiteral(R"({"futureFlag":"true","rating":"true","futureList":[{"a":"1"}],"eoc":"true"})"));
    // Changing a known member between reading and writing shows that the unknown ones are carried
    // along while the record is edited, not merely echoed from the original text.
    config.rating = false;
    const QString text = config.toString();
    QStringList expected = kMemberOrder;
    // Unknown members follow the known ones in the order they were read, even though futureFlag
    // stood first in the input.
    expected << QStringLiteral("futureFlag") << QStringLiteral("futureList");
    QCOMPARE(memberNames(text), expected);
    const Json written = json::parse(text);
    QCOMPARE(d(written["futureFlag"]), d(Json("true")));
    // The list keeps its JSON structure; it is not turned into a text as numbers and flags are.
    QCOMPARE(d(written["futureList"]), d(j(R"([{"a":"1"}])")));
    QCOMPARE(d(written["rating"]), d(Json("false")));
    QCOMPARE(d(WiConfig::validateFromString(text).otherMembers), d(config.otherMembers));
}

void TestWiConfig::emptyTeamsAreWrittenEmptyThenDefault() {
    WiConfig config = WiConfig::validateFromString(QStringLiteral("{}"));
    config.departements.clear();
    // toJson changes the object it writes: the empty list goes out as [], and afterwards the
    // object holds the default team. The two checks depend on this order, and callers need a
    // configuration that is not const.
    QCOMPARE(d(config.toJson()["departements"]), d(Json::array()));
    QCOMPARE(config.departements, QList<Team>{Team::defaultTeam()});
}

void TestWiConfig::newConfigurationHasNoWorkingHours() {
    Team sales = Team::defaultTeam();
    sales.code = QStringLiteral("sales");
    WiConfig config = WiConfig::newConfig(QColor::fromRgba(0xFF00AA00), true, QStringLiteral("en"), {sales},
                                          true, false, QStringLiteral("2"));
    const QString text = config.toString();
    // A new configuration has no range, so the member is left out altogether, neither written as
    // zeros nor as "null". With the 39 names of kMemberOrder, 38 remain.
    QVERIFY(!memberNames(text).contains(QStringLiteral("whRange")));
    QCOMPARE(memberNames(text).size(), kMemberOrder.size() - 1);
    const Json written = json::parse(text);
    // A new configuration starts from other values than an empty record: pattern is pt5 instead of
    // pt4, and rating is on.
    QCOMPARE(d(written["pattern"]), d(Json("pt5")));
    QCOMPARE(d(written["rating"]), d(Json("true")));
    QCOMPARE(d(written["showOperatorsOnLanding"]), d(Json("true")));
    QCOMPARE(d(written["btact"]), d(Json("false")));
    QCOMPARE(d(written["enaVoice"]), d(Json("true")));
    QCOMPARE(d(written["enaFile"]), d(Json("false")));
    QCOMPARE(d(written["tabMode"]), d(Json("2")));
    QCOMPARE(d(written["color"]), d(Json("0xff00aa00")));
    QCOMPARE(d(written["departements"][0]["code"]), d(Json("sales")));
    QCOMPARE(d(written["mrph"]), d(Json("6")));
}

void TestWiConfig::workingHours() {
    // A fresh range is all zeros, so the four assignments are the sole non-zero entries in the
    // text: the first day's pair, its flag at index 14 and the switch at index 21.
    WorkingHRange range;
    range.values[0] = 540;
    range.values[1] = 1020;
    range.values[14] = 1;
    range.values[21] = 1;
    const QString text = range.toMyString();
    QCOMPARE(text, QStringLiteral("[540,1020,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1]"));
    QCOMPARE(WorkingHRange::fromText(text), range);
    // The length is exact in both directions: one entry too many is refused here, as too few are
    // in the table above. The next check has a fraction as its last entry, which is not rounded.
    QVERIFY_THROWS_EXCEPTION(RecordError,
                             WorkingHRange::fromJson(j("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")));
    QVERIFY_THROWS_EXCEPTION(RecordError,
                             WorkingHRange::fromJson(j("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1.5]")));
}

void TestWiConfig::widgetReadsItsConfiguration() {
    // The configuration may arrive as a JSON text inside the widget record, as here, or as a
    // nested object, as in the second case; both must give the same kind of result.
    Json object = j(
        R"({"id":"1","au":"w1","name":"shop","title":"Shop","content":"c","config":"{\"pattern\":\"pt3\"}"})");
    QCOMPARE(MWidget::fromJson(object).config.pattern, QStringLiteral("pt3"));
    object["config"] = j(R"({"pattern":"pt1"})");
    QCOMPARE(MWidget::fromJson(object).config.pattern, QStringLiteral("pt1"));
    // An unreadable configuration makes the whole widget unreadable, so the error is passed on and
    // not replaced by defaults.
    object["config"] = "{\"color\":\"green\"}";
    QVERIFY_THROWS_EXCEPTION(RecordError, MWidget::fromJson(object));
    // The member itself is required, although an empty object inside it would be enough.
    object.erase("config");
    QVERIFY_THROWS_EXCEPTION(RecordError, MWidget::fromJson(object));
}

QTEST_GUILESS_MAIN(TestWiConfig)
#include "tst_wi_config.moc"
