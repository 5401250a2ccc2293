/*
 * Checks how MStream reads an event from JSON and writes its data back out. fromJson takes an
 * envelope and deciphers the data, fromJson2 reads plain events, and both throw RecordError on a
 * broken event. The event's type steers the data into a Message, a visitor record or plain text,
 * with text as the fallback for a message that cannot be read. The receivers arrive as a text that
 * itself holds a JSON list, so that small parser gets its own table of good and bad inputs.
 * RecentTexts, a bounded store of texts made from bytes, is compared with a plain UTF-8
 * conversion.
 */
#include "data/m_stream.h"
#include "data/recent_texts.h"
#include "data/source/envelope.h"
#include "support/json_fixture.h"

#include <QTest>

using namespace nuvaro;
using nuvaro::test::j;
using namespace std::string_literals;

class TestMStream : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void payloads_data();
    void payloads();
    void brokenEventsFail();
    void messageTravelsEnciphered();
    void receiverLists_data();
    void receiverLists();
    void recentTextsAreTheTextsMade();

private:
    const Envelope m_envelope{"0123456789abcdef", "fedcba9876543210"};
};

namespace {
// Complete records: the row "message missing members" shows that a message with members left out
// is no longer read as one.
const char *kMessage = R"({"id":"5","type":"TEXT","data":"سلام","channel":"v1-w1","visitor":"v1"})";
const char *kVisitor =
    R"({"id":"1","au":"v1","widget-au":"w1","descr":"","tags":"[]","ip":"","os":"","browser":"",
                          "active-op":"[]","last-action":"2024-01-01 10:00:00"})";
} // namespace

// The kind column names which of message(), visitor() and text() is expected to hold the data.
void TestMStream::payloads_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("enciphered");
    QTest::addColumn<QString>("kind"); // "message", "visitor" or "text"
    QTest::newRow("enciphered message") << "message" << kMessage << true << "message";
    QTest::newRow("plain message") << "message" << kMessage << false << "message";
    QTest::newRow("enciphered visitor") << "visitor_changed" << kVisitor << true << "visitor";
    QTest::newRow("presence stays text") << "online"
                                         << R"({"name":"widget"})" << false << "text";
    // The envelope gives undecipherable input back unchanged, so the event must keep "not-cipher"
    // as text instead of failing.
    QTest::newRow("message that does not decipher") << "message"
                                                    << "not-cipher" << false << "text";
    // Deciphers well but is no complete message, so the deciphered text is what must be kept.
    QTest::newRow("message missing members") << "message"
                                             << R"({"id":"5"})" << true << "text";
}

void TestMStream::payloads() {
    QFETCH(QString, type);
    QFETCH(QString, payload);
    QFETCH(bool, enciphered);
    QFETCH(QString, kind);
    Json event = Json::object();
    // Sent as a number, yet MStream holds the time as text, which the comparison below relies on.
    event["time"] = 1700000000123;
    event["type"] = type;
    event["data"] = enciphered ? m_envelope.theEncoder(payload) : payload;
    // A text containing a list, not a JSON array; brokenEventsFail and receiverLists depend on the
    // same form.
    event["receivers"] = R"(["w1","w1onlineLi"])";
    event["from"] = "v1";
    // The plain message row is the one that goes to fromJson2. The unenciphered text rows go
    // through fromJson on purpose, to show that the enciphered reader leaves such data alone.
    const MStream stream = enciphered || kind == QStringLiteral("text") ? MStream::fromJson(event, m_envelope)
                                                                        : MStream::fromJson2(event);
    QCOMPARE(stream.time, QStringLiteral("1700000000123"));
    QCOMPARE(stream.receivers, (QStringList{QStringLiteral("w1"), QStringLiteral("w1onlineLi")}));
    QCOMPARE(stream.message() != nullptr, kind == QStringLiteral("message"));
    QCOMPARE(stream.visitor() != nullptr, kind == QStringLiteral("visitor"));
    // For an enciphered row the kept text is the deciphered one, so the expected value is worked
    // out from the event's own data.
    if (kind == QStringLiteral("text"))
        QCOMPARE(*stream.text(), enciphered ? m_envelope.theDecoder(json::text(event["data"])) : payload);
    if (kind == QStringLiteral("message")) QCOMPARE(stream.message()->data, QStringLiteral("سلام"));
}

void TestMStream::brokenEventsFail() {
    // Receivers that are not a list text make the plain reader fail; the caller then tries the other reader.
    Json event = j(R"({"time":1,"type":"online","data":"x","receivers":"w1","from":"v1"})");
    QVERIFY_THROWS_EXCEPTION(RecordError, MStream::fromJson2(event));
    // The receivers are a valid empty list this time; what breaks the event is the missing "from".
    event = j(R"({"time":1,"type":"online","data":"x","receivers":"[]"})");
    QVERIFY_THROWS_EXCEPTION(RecordError, MStream::fromJson(event, m_envelope));
}

// The type decides whether data is enciphered on the way out: a message is, a presence text leaves
// as it came. The message is compared as a record after deciphering, so the order of its JSON
// members does not matter.
void TestMStream::messageTravelsEnciphered() {
    MStream stream;
    stream.type = QStringLiteral("message");
    stream.setData(stream.type, QString::fromUtf8(kMessage));
    QCOMPARE(Message::fromText(m_envelope.theDecoder(stream.getDataJson(m_envelope))), *stream.message());
    stream.type = QStringLiteral("online");
    // The same stream is used again, so setData must also replace the message held from before.
    stream.setData(stream.type, QStringLiteral("{\"name\":\"operator\"}"));
    QCOMPARE(stream.getDataJson(m_envelope), QStringLiteral("{\"name\":\"operator\"}"));
}

void TestMStream::receiverLists_data() {
    QTest::addColumn<QString>("receivers");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QStringList>("expected");
    // Also fills the expected column of failing rows, where it is never compared.
    const QStringList none;
    QTest::newRow("one") << R"(["w1"])" << true << QStringList{QStringLiteral("w1")};
    QTest::newRow("empty") << "[]" << true << none;
    QTest::newRow("escaped quote") << R"(["a\"b","c"])" << true << QStringList{QStringLiteral("a\"b"), QStringLiteral("c")};
    // In a raw string the compiler leaves the escape alone, so the reader itself has to turn it
    // into the letter.
    QTest::newRow("unicode escape") << R"(["\u0633"])" << true << QStringList{QStringLiteral("س")};
    QTest::newRow("persian") << R"(["سلام","w1"])" << true << QStringList{QStringLiteral("سلام"), QStringLiteral("w1")};
    QTest::newRow("spaced") << R"([ "a" , "b" ])" << true << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // One receiver with an empty name, which must stay distinct from the empty list above.
    QTest::newRow("empty text") << R"([""])" << true << QStringList{QString()};
    QTest::newRow("trailing comma") << R"(["a",])" << false << none;
    QTest::newRow("leading comma") << R"([,"a"])" << false << none;
    QTest::newRow("no comma") << R"(["a""b"])" << false << none;
    QTest::newRow("unterminated") << R"(["a])" << false << none;
    QTest::newRow("number") << R"(["a",1])" << false << none;
    // Not a raw string, so this is a real tab character. JSON forbids unescaped control characters
    // within a text.
    QTest::newRow("tab inside") << "[\"a\tb\"]" << false << none;
    QTest::newRow("not a list") << R"("a")" << false << none;
    // A bracket within quotes must not end the list.
    QTest::newRow("bracket inside") << R"(["a]"])" << true << QStringList{QStringLiteral("a]")};
}

void TestMStream::receiverLists() {
    QFETCH(QString, receivers);
    QFETCH(bool, reads);
    QFETCH(QStringList, expected);
    Json event = j(R"({"time":1,"type":"online","data":"x","from":"v1"})");
    event["receivers"] = receivers;
    // Failing rows stop here, since no stream exists whose receivers could be compared.
    if (!reads) {
        QVERIFY_THROWS_EXCEPTION(RecordError, MStream::fromJson2(event));
        return;
    }
    QCOMPARE(MStream::fromJson2(event).receivers, expected);
}

// Many texts, more than are kept, in turn and again, some sharing slots, some too long to keep, some not
// UTF-8: each is the text its bytes make.
void TestMStream::recentTextsAreTheTextsMade() {
    RecentTexts recent;
    // The two long texts lie on either side of the limit. The s suffix keeps the zero byte in the
    // last one, which a plain literal would lose when made into a std::string.
    std::vector<std::string> inputs = {"", "TEXT", "سلام", std::string(RecentTexts::kLongest, 'x'),
                                       std::string(RecentTexts::kLongest + 1, 'x'), "\xff\xfe", "a\0b"s};
    for (int i = 0; i < 300; ++i)
        inputs.push_back("v" + std::to_string(i * 7919 % 1000));
    for (int pass = 0; pass < 3; ++pass) {
        for (const std::string &input : inputs)
            QCOMPARE(recent.text(input), QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())));
        // Turning the order round makes each pass start with the text the last one ended on, so
        // repeats close together are tried as well as repeats far apart.
        std::reverse(inputs.begin(), inputs.end());
    }
}

QTEST_GUILESS_MAIN(TestMStream)
#include "tst_m_stream.moc"
