/*
 * Checks the random code generators for length, alphabet and repeats, and the joining of character
 * codes into a string. The generated codes differ from run to run, so the tests on them check
 * properties, with samples large enough that a working generator practically cannot fail by
 * chance.
 */
#include "core/random_code.h"

#include <QSet>
#include <QTest>

using namespace nuvaro;

class TestRandomCode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codesHaveTheLengthAndAlphabet_data();
    void codesHaveTheLengthAndAlphabet();
    void everyAlphabetLetterAppearsAndNoOther();
    void codesDoNotRepeat();
    void convertToStringJoinsCodes();
};

void TestRandomCode::codesHaveTheLengthAndAlphabet_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<int>("expected");
    QTest::newRow("browser id") << 49 << false << 49;
    QTest::newRow("message id") << 5 << false << 5;
    QTest::newRow("zero") << 0 << false << 0;
    // A negative length gives an empty code, as zero does, and no error.
    QTest::newRow("negative") << -3 << false << 0;
    QTest::newRow("picture name") << 25 << true << 25;
    QTest::newRow("numeric zero") << 0 << true << 0;
    QTest::newRow("numeric negative") << -1 << true << 0;
}

void TestRandomCode::codesHaveTheLengthAndAlphabet() {
    QFETCH(int, length);
    QFETCH(bool, numeric);
    QFETCH(int, expected);
    const QString code = numeric ? generateNumericCode(length) : generateCode(length);
    QCOMPARE(code.size(), expected);
    // The mixed alphabet holds the 26 small letters and the digits 1 to 9, 35 characters in all; 0
    // occurs only in numeric codes.
    const QString allowed =
        numeric ? QStringLiteral("0123456789") : QStringLiteral("mqr75av9wbcijkl4utxyes8opzf36n1d2gh");
    for (QChar c : code)
        QVERIFY2(allowed.contains(c), qPrintable(code));
}

void TestRandomCode::everyAlphabetLetterAppearsAndNoOther() {
    // 35 letters over 35,000 draws: a letter missing (or "0" appearing) means a broken draw.
    QSet<QChar> seen;
    // Each character is expected about 1000 times.
    for (QChar c : generateCode(35000))
        seen.insert(c);
    QCOMPARE(seen.size(), 35);
    QVERIFY(!seen.contains(u'0'));
    QSet<QChar> digits;
    // About 200 of each digit are expected in 2000 draws.
    for (QChar c : generateNumericCode(2000))
        digits.insert(c);
    QCOMPARE(digits.size(), 10);
}

void TestRandomCode::codesDoNotRepeat() {
    QSet<QString> codes;
    // There are 35^15 codes of this length, about 1.4e23, so even one repeat among 1000 means that
    // the generator repeats itself.
    for (int i = 0; i < 1000; ++i)
        codes.insert(generateCode(15));
    QCOMPARE(codes.size(), 1000);
}

void TestRandomCode::convertToStringJoinsCodes() {
    QCOMPARE(convertToString({0x61, 0x628, 0x31}), QStringLiteral("aب1"));
    // U+1F469 does not fit one UTF-16 unit and is stored as the pair D83D DC69. Given as two
    // separate codes, as on the next line, the pair must join into the same character.
    QCOMPARE(convertToString({0x1F469}), QString::fromUtf8("\xF0\x9F\x91\xA9"));
    QCOMPARE(convertToString({0xD83D, 0xDC69}), QString::fromUtf8("\xF0\x9F\x91\xA9"));
    QCOMPARE(convertToString({}), QString());
}

QTEST_GUILESS_MAIN(TestRandomCode)
#include "tst_random_code.moc"
