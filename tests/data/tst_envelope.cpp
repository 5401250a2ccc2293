/*
 * Checks Envelope, which turns text into AES-128-CBC ciphertext written as Base64 and reads it
 * back, and the helpers that build query strings and judge answers. The reading calls differ on
 * failure: theDecoder returns its input unchanged, while decipher and decipherBytes return an
 * empty optional. Fixed vectors pin the exact output, round trips cover lengths and Base64 forms,
 * and hand-made blocks probe the padding check. The tests share one const envelope, and Qt Test
 * runs a slot once for each row that its namesake ending in _data supplies.
 */
#include "data/source/envelope.h"
#include "data/source/service_client.h"

#include <QTest>

using namespace nuvaro;

class TestEnvelope : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void knownVectors();
    void roundTripOfPersianText();
    void queryFormHasAnEmptyTextP();
    void decoderGivesItsInputBack_data();
    void decoderGivesItsInputBack();
    void queryValuesCannotChangeTheQuery_data();
    void queryValuesCannotChangeTheQuery();
    void answers();
    void payloadsOfEverySizeInTurn();
    void paddingIsChecked_data();
    void paddingIsChecked();
    void keysTakeTurns();

private:
    // Key and IV are 16 bytes each, the key size and the block size of AES-128. The ciphertexts in
    // knownVectors hold only for this pair, so changing either string means making those vectors
    // again.
    const Envelope m_envelope{"0123456789abcdef", "fedcba9876543210"};
};

// Compares with ciphertext made by another implementation. A round trip alone would still pass if
// encoder and decoder shared the same mistake in mode, padding or byte order.
void TestEnvelope::knownVectors() {
    // Made with the openssl command line: aes-128-cbc, the same key and IV, Base64.
    const QueryPairs query = {{QStringLiteral("browser"), QStringLiteral("abc")},
                              {QStringLiteral("mail"), QStringLiteral("a@b.c")},
                              {QStringLiteral("password"), QStringLiteral("p&ss=1 +")}};
    // The password holds characters with a meaning in a query, so this vector also fixes how
    // joinQuery escapes them before the text is sealed. With the flag false the parameters do not
    // matter, hence the bare empty text.
    QCOMPARE(
        m_envelope.seal(1700000000000, joinQuery(QStringLiteral("sign/in.php"), query), false, Json("")),
        QStringLiteral(
            "+7nwXsI0upNsdCm8VHBnBlJoiqKU3okIUxFi92A8M1WYgulqoL1G2DJr74o9woQOX5TZZa4cu3XGEMhnUGRhQBCFuGTr"
            "X5K7JYsVXjhckIJE0WXV2LDTH3OK72zQsTL7gIkgNHMKXIIl1HNkzWUPLw=="));
    // Non-ASCII text is enciphered as UTF-8: the 8 Persian letters take 16 bytes, and the space
    // and two quotes make 19. Padding brings that to 32 bytes, which is 44 Base64 characters.
    QCOMPARE(m_envelope.theEncoder(QStringLiteral("سلام \"دنیا\"")),
             QStringLiteral("7mJ+Cw56Hyrs0OH7Wlg9dOyAiwJx763QWyrB0jxEWfo="));
}

// Covers text outside UTF-16's basic plane, escapes within JSON and the empty text, then goes
// through lengths that end on different block and Base64 boundaries.
void TestEnvelope::roundTripOfPersianText() {
    const QString text = QStringLiteral("{\"data\":\"سلام، خوبی؟ 😀\\n\\\"quoted\\\"\"}");
    QCOMPARE(m_envelope.theDecoder(m_envelope.theEncoder(text)), text);
    QCOMPARE(m_envelope.theDecoder(m_envelope.theEncoder(QString())), QString());
    // Only the key differs here, the IV is the same. The comparison asks for a different result
    // rather than a particular one, since theDecoder also answers when deciphering fails.
    const Envelope other("another-key-1234", "fedcba9876543210");
    const QString sealed = m_envelope.theEncoder(text);
    QVERIFY(other.theDecoder(sealed) != text);
    // Every padding a sealed text can end with; without its padding it still reads, with a stray character
    // it does not.
    for (int length = 1; length <= 48; ++length) {
        // The letter takes two bytes in UTF-8, so the plain texts run from 2 to 96 bytes. Seven
        // letters (14 bytes) fit one block with padding; eight (16 bytes) need a second block,
        // because a full block still gets padding.
        const QString plain(length, u'ب');
        const QString cipher = m_envelope.theEncoder(plain);
        // decipher is used instead of theDecoder because its empty optional tells a failure from a
        // text that came back unchanged.
        QCOMPARE(m_envelope.decipher(cipher), std::optional<QString>(plain));
        QString unpadded = cipher;
        while (unpadded.endsWith(u'='))
            unpadded.chop(1);
        QCOMPARE(m_envelope.decipher(unpadded), std::optional<QString>(plain));
        QString stray = cipher;
        // The stray character moves along with the length, so the strict check is tried at many
        // places of the text and not just at its start. The modulo keeps the index within the
        // text.
        stray[length % cipher.size()] = u'*';
        QCOMPARE(m_envelope.decipher(stray), std::nullopt);
    }
}

// The flag decides the form of "p": false gives "h":"0" and an empty text even though parameters
// were passed, true gives "h":"1" and the parameters as an object.
void TestEnvelope::queryFormHasAnEmptyTextP() {
    Json parameters = Json::object();
    parameters["browser"] = "abc";
    parameters["name"] = "علی";
    QCOMPARE(
        json::dump(Envelope::build(5, QStringLiteral("op/get-op.php?browser=abc&au=op1"), false, parameters)),
        QStringLiteral(R"({"e":5,"f":"op/get-op.php?browser=abc&au=op1","h":"0","p":""})"));
    QCOMPARE(json::dump(Envelope::build(5, QStringLiteral("sign/up.php"), true, parameters)),
             QStringLiteral(R"({"e":5,"f":"sign/up.php","h":"1","p":{"browser":"abc","name":"علی"}})"));
    // The same parameters differ only through "e".
    const QString first = m_envelope.seal(1, QStringLiteral("x"), true, parameters);
    // Key and IV are fixed for the envelope, so equal input must give equal ciphertext; a changed
    // first argument is enough to make it differ.
    QCOMPARE(m_envelope.seal(1, QStringLiteral("x"), true, parameters), first);
    QVERIFY(m_envelope.seal(2, QStringLiteral("x"), true, parameters) != first);
}

void TestEnvelope::decoderGivesItsInputBack_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("not base64 cipher") << QStringLiteral("abc");
    QTest::newRow("plain json") << QStringLiteral(R"({"type":"online"})");
    // Valid Base64, but for four bytes, and a CBC ciphertext has to be a multiple of 16 bytes.
    QTest::newRow("wrong length") << QStringLiteral("YWJjZA==");
    // Exactly one block, so the length passes and the failure has to come from the padding found
    // after deciphering.
    QTest::newRow("wrong padding") << QString::fromLatin1(QByteArray(16, 'x').toBase64());
    QTest::newRow("non-ascii") << QStringLiteral("سلام");
    QTest::newRow("empty") << QString();
}

void TestEnvelope::decoderGivesItsInputBack() {
    QFETCH(QString, text);
    QCOMPARE(m_envelope.theDecoder(text), text);
}

void TestEnvelope::queryValuesCannotChangeTheQuery_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("sent");
    QTest::newRow("ordinary") << "user.name-1_x~@mail.example"
                              << "user.name-1_x~@mail.example";
    QTest::newRow("ampersand and equals") << "a&b=c"
                                          << "a%26b%3Dc";
    QTest::newRow("hash and percent") << "#50%"
                                      << "%2350%25";
    QTest::newRow("plus and space") << "a+b c"
                                    << "a%2Bb%20c";
    QTest::newRow("persian") << "سلام"
                             << "%D8%B3%D9%84%D8%A7%D9%85";
    QTest::newRow("json data") << R"({"a":"1"})"
                               << "%7B%22a%22%3A%221%22%7D";
}

// The second pair x=1 follows the tested value, so a value that ended its own pair early, or
// swallowed the next one, would show in the result.
void TestEnvelope::queryValuesCannotChangeTheQuery() {
    QFETCH(QString, value);
    QFETCH(QString, sent);
    QCOMPARE(joinQuery(QStringLiteral("p.php"),
                       {{QStringLiteral("k"), value}, {QStringLiteral("x"), QStringLiteral("1")}}),
             QStringLiteral("p.php?k=") + sent + QStringLiteral("&x=1"));
}

// An answer counts as ok only with the exact, case-sensitive "Ok" in status_message. A missing
// member or a bare text instead of an object must give false, not an exception.
void TestEnvelope::answers() {
    QVERIFY(isOk(Json::parse(R"({"status_message":"Ok","data":1})")));
    QVERIFY(!isOk(Json::parse(R"({"status_message":"ok"})")));
    QVERIFY(!isOk(Json::parse(R"({"data":1})")));
    QVERIFY(!isOk(Json("Ok")));
    QCOMPARE(percentEncode(QStringLiteral("a/b c")), QStringLiteral("a%2Fb%20c"));
}

// Payloads long and short one after another, in each base64 form, each read on its own: nothing of one is left
// in the next.
void TestEnvelope::payloadsOfEverySizeInTurn() {
    const QString longText = QStringLiteral("{\"data\":\"%1\"}").arg(QString(300, u'س'));
    const QString answerSized = QStringLiteral("{\"data\":\"%1\"}").arg(QString(50000, u'س'));
    // The three Base64 endings all occur: longText is 611 bytes, padded to 624, which needs no
    // "="; "{}" and "a" fill one block and end in two; answerSized is 100011 bytes, padded to
    // 100016, and ends in one. Short texts follow long ones so that leftovers in a reused buffer
    // would show.
    for (const QString &text : {longText, QStringLiteral("{}"), longText, QStringLiteral("a"), answerSized, longText}) {
        const QString sealed = m_envelope.theEncoder(text);
        QCOMPARE(m_envelope.theDecoder(sealed), text);
        QString unpadded = sealed;
        while (unpadded.endsWith(u'='))
            unpadded.chop(1);
        QCOMPARE(m_envelope.theDecoder(unpadded), text); // the general decoder takes what has no padding
        // A failed read becomes an empty array, which the next comparison catches, as no text in
        // the list is empty.
        const QByteArray bytes = m_envelope.decipherBytes(sealed.toStdString()).value_or(QByteArray());
        QCOMPARE(QString::fromUtf8(bytes), text);
    }
}

void TestEnvelope::paddingIsChecked_data() {
    // The first block of a longer payload, sent alone: its last bytes are read as the padding.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("three of three") << QByteArray("0123456789abc\x03\x03\x03") << true << QByteArray("0123456789abc");
    QTest::newRow("one") << QByteArray("0123456789abcde\x01") << true << QByteArray("0123456789abcde");
    QTest::newRow("a whole block") << QByteArray(16, '\x10') << true << QByteArray();
    QTest::newRow("three, one differs") << QByteArray("0123456789abc\x02\x03\x03") << false << QByteArray();
    QTest::newRow("beyond a block") << QByteArray("0123456789abcde\x11") << false << QByteArray();
    // The size is passed because the constructor would otherwise stop at the zero byte and make a
    // block of 15.
    QTest::newRow("zero") << QByteArray("0123456789abcde\x00", 16) << false << QByteArray();
}

// In CBC the first cipher block depends on the key, the IV and the first 16 plain bytes alone.
// Cutting the ciphertext after it therefore deciphers to exactly the row's block, which lets a row
// choose the padding bytes freely.
void TestEnvelope::paddingIsChecked() {
    QFETCH(QByteArray, block);
    QFETCH(bool, reads);
    QFETCH(QByteArray, expected);
    // Guards the rows: with any other size the cut below would no longer fall at the end of the
    // row's bytes.
    QCOMPARE(block.size(), 16);
    // The row bytes are all below 0x80, so going through QString and UTF-8 leaves them as they
    // are. The extra text pushes the encoder's own padding into a later block.
    const QString sealed = m_envelope.encipher(QString::fromUtf8(block + "and a second block"));
    const QByteArray first = QByteArray::fromBase64(sealed.toLatin1()).left(16).toBase64();
    const auto plain = m_envelope.decipherBytes(first.toStdString());
    QCOMPARE(plain.has_value(), reads);
    // A refused block has no value to compare, and dereferencing the empty optional would be
    // undefined.
    if (reads) QCOMPARE(*plain, expected);
}

// Two keys on one thread in turn: each payload is read with its own envelope's key and IV.
void TestEnvelope::keysTakeTurns() {
    const Envelope other("abcdef0123456789", "0123456789abcdef");
    const QString text = QStringLiteral("{\"data\":\"سلام\"}");
    const QString mine = m_envelope.theEncoder(text);
    const QString theirs = other.theEncoder(text);
    QVERIFY(mine != theirs);
    // The second turn matters: it returns to the first key after the other has been in use, so a
    // cipher state kept from the last call would give wrong text.
    for (int turn = 0; turn < 2; ++turn) {
        QCOMPARE(m_envelope.theDecoder(mine), text);
        QCOMPARE(other.theDecoder(theirs), text);
        // Reading with the wrong envelope may fail or give garbage; the test only demands that it
        // is not the original text.
        QCOMPARE(other.theDecoder(mine) == text, false);
    }
}

// Starts the tests with a QCoreApplication and no GUI. The .moc include has to follow, since
// Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestEnvelope)
#include "tst_envelope.moc"
