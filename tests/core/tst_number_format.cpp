/*
 * Checks the conversions between numbers and text: prices in words, padded integers, file sizes,
 * hexadecimal colours, parsed integers and digits of other scripts turned into Latin ones. Apart
 * from the padding test, which lists its cases itself, a _data slot fills a table and the slot of
 * the same name runs once for each row. Rows for refused input carry a filler value next to a
 * false "valid", and the test does not compare it. The rows sit mostly at the edges, where a small
 * change in rounding or range shows first.
 */
#include "core/color_text.h"
#include "core/integer_text.h"
#include "core/l10n/app_localizations.h"
#include "core/number_format.h"

#include <QTest>

using namespace nuvaro;

class TestNumberFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void priceWords_data();
    void priceWords();
    void intFormatPads();
    void fileSizes_data();
    void fileSizes();
    void fileSizeTexts_data();
    void fileSizeTexts();
    void hexColors_data();
    void hexColors();
    void integers_data();
    void integers();
    void latinDigitsFold_data();
    void latinDigitsFold();
};

void TestNumberFormat::priceWords_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("english");
    QTest::newRow("below a thousand")
        << qint64(999) << QStringLiteral("999 تومان") << QStringLiteral("999 tomans");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0 تومان") << QStringLiteral("0 tomans");
    QTest::newRow("one thousand") << qint64(1000) << QStringLiteral("1 هزار تومان")
                                  << QStringLiteral("1 thousand tomans");
    // Thousands are cut, not rounded: 999999 / 1000 gives 999 and the remaining 999 tomans are
    // dropped. Rounding would give 1000 thousand.
    QTest::newRow("thousands cut") << qint64(999999) << QStringLiteral("999 هزار تومان")
                                   << QStringLiteral("999 thousand tomans");
    // 1250000 is 1 million with 250000 left, which gives 250 thousand. Persian joins the two parts
    // with a word for "and", English with a space.
    QTest::newRow("million and thousands") << qint64(1250000) << QStringLiteral("1 میلیون و 250 هزار تومان")
                                           << QStringLiteral("1 million 250 thousand tomans");
    // The 500 left after 2 million holds no whole thousand, so the second part is omitted instead
    // of reading "0 thousand".
    QTest::newRow("remainder below a thousand")
        << qint64(2000500) << QStringLiteral("2 میلیون تومان") << QStringLiteral("2 million tomans");
    QTest::newRow("million and 999") << qint64(1000999) << QStringLiteral("1 میلیون تومان")
                                     << QStringLiteral("1 million tomans");
    // There is no unit above the million: 3000001000 gives 3000 million and 1 thousand. The amount
    // does not fit in 32 bits, hence the qint64 column.
    QTest::newRow("billions stay in millions")
        << qint64(3000001000) << QStringLiteral("3000 میلیون و 1 هزار تومان")
        << QStringLiteral("3000 million 1 thousand tomans");
}

void TestNumberFormat::priceWords() {
    QFETCH(qint64, amount);
    QFETCH(QString, words);
    QFETCH(QString, english);
    // The text set is used within the statement that looks it up, so it still exists while the
    // price is being written. Digits are Latin in both languages.
    QCOMPARE(priceToWords(*AppLocalizations::lookupAppLocalizations(QStringLiteral("fa")), amount), words);
    QCOMPARE(priceToWords(*AppLocalizations::lookupAppLocalizations(QStringLiteral("en")), amount), english);
}

void TestNumberFormat::intFormatPads() {
    QCOMPARE(intFormat(7), QStringLiteral("07"));
    QCOMPARE(intFormat(0), QStringLiteral("00"));
    QCOMPARE(intFormat(12), QStringLiteral("12"));
    QCOMPARE(intFormat(123), QStringLiteral("123"));
    // The width of two includes the sign, so "-1" is already full and gets no zero.
    QCOMPARE(intFormat(-1), QStringLiteral("-1"));
}

void TestNumberFormat::fileSizes_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Typed as qint64 so that the products below are computed in 64 bits; k * k * k * k is 2^40,
    // too large for an int.
    constexpr qint64 k = 1024;
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0 b");
    QTest::newRow("one") << qint64(1) << QStringLiteral("1 b");
    QTest::newRow("just below a kb") << qint64(1023) << QStringLiteral("1023 b");
    QTest::newRow("one kb") << k << QStringLiteral("1 kb");
    // 1536 / 1024 is 1.5, and the half goes up to 2.
    QTest::newRow("kb and a half rounds up") << qint64(1536) << QStringLiteral("2 kb");
    QTest::newRow("one mb") << k * k << QStringLiteral("1 mb");
    QTest::newRow("one gb") << k * k * k << QStringLiteral("1 gb");
    QTest::newRow("one tb") << k * k * k * k << QStringLiteral("1 tb");
    // The units end at tb, so 2^50 bytes are written as 2^50 / 2^40 = 1024 tb.
    QTest::newRow("beyond tb stays in tb") << k * k * k * k * k << QStringLiteral("1024 tb");
    // The largest qint64 is 2^63 - 1. Divided by 2^40 it lies just under 2^23 and rounds up to
    // 8388608.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << QStringLiteral("8388608 tb");
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("0 b");
}

void TestNumberFormat::fileSizes() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(getFileSizeString(bytes), text);
}

void TestNumberFormat::fileSizeTexts_data() {
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal") << QStringLiteral("2048") << QStringLiteral("2 kb");
    // Text that cannot be read as a size counts as zero bytes, with no error for the caller to
    // handle. The same goes for the empty text and for a number too large for a qint64.
    QTest::newRow("not a number") << QStringLiteral("big") << QStringLiteral("0 b");
    QTest::newRow("empty") << QString() << QStringLiteral("0 b");
    QTest::newRow("negative") << QStringLiteral("-100") << QStringLiteral("0 b");
    QTest::newRow("too long") << QStringLiteral("99999999999999999999999") << QStringLiteral("0 b");
}

void TestNumberFormat::fileSizeTexts() {
    QFETCH(QString, bytes);
    QFETCH(QString, text);
    QCOMPARE(getFileSizeString(bytes), text);
}

void TestNumberFormat::hexColors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("argb");
    // Six digits carry no alpha, so the colour becomes opaque with FF in front. The hash is
    // optional and the case of the letters does not matter.
    QTest::newRow("with hash") << QStringLiteral("#007AFF") << true << quint32(0xFF007AFF);
    QTest::newRow("without hash") << QStringLiteral("007aff") << true << quint32(0xFF007AFF);
    // The results for eight digits match adding 0xFF000000 in 32 bits: alpha 80 becomes 7F here,
    // and 00 becomes FF in the next row. Alpha is therefore not passed through as written.
    QTest::newRow("eight digits lower alpha by one")
        << QStringLiteral("80112233") << true << quint32(0x7F112233);
    QTest::newRow("eight digits alpha wraps") << QStringLiteral("00112233") << true << quint32(0xFF112233);
    QTest::newRow("not hexadecimal") << QStringLiteral("#zz0000") << false << quint32(0);
    QTest::newRow("empty") << QString() << false << quint32(0);
    QTest::newRow("only hash") << QStringLiteral("#") << false << quint32(0);
    // One leading hash is accepted; a second counts as a character that is not hexadecimal.
    QTest::newRow("two hashes") << QStringLiteral("##ffffff") << false << quint32(0);
}

void TestNumberFormat::hexColors() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, argb);
    const auto color = hexToColor(text);
    // Must come before the colour is read: a failed QCOMPARE leaves the function, so an empty
    // result is never dereferenced.
    QCOMPARE(color.has_value(), valid);
    if (valid) QCOMPARE(color->rgba(), argb);
}

void TestNumberFormat::integers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    QTest::newRow("decimal") << QStringLiteral("42") << true << qint64(42);
    QTest::newRow("spaces and sign") << QStringLiteral(" -7 ") << true << qint64(-7);
    // The value is 4278221567, above the range of a 32-bit int, and must stay positive.
    QTest::newRow("hex") << QStringLiteral("0xff007aff") << true << qint64(0xff007aff);
    QTest::newRow("real number") << QStringLiteral("1.5") << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("bare prefix") << QStringLiteral("0x") << false << qint64(0);
    QTest::newRow("inner space") << QStringLiteral("1 2") << false << qint64(0);
    // The smallest value is taken from numeric_limits because C++ reads the minus apart from the
    // digits, and 9223372036854775808 alone does not fit. As text the same digits are valid with
    // the minus and, in the next row, one too many without it.
    QTest::newRow("smallest") << QStringLiteral("-9223372036854775808") << true
                              << std::numeric_limits<qint64>::min();
    QTest::newRow("overflow") << QStringLiteral("9223372036854775808") << false << qint64(0);
    QTest::newRow("persian digits") << QStringLiteral("\u06F1\u06F2") << true << qint64(12);
    QTest::newRow("arabic-indic digits") << QStringLiteral("-\u0660\u0669") << true << qint64(-9);
    // Scripts may change within one number: Latin 1, Persian 0 and Arabic-Indic 5 read as 105.
    QTest::newRow("mixed scripts") << QStringLiteral("1\u06F0\u0665") << true << qint64(105);
    // U+066B is the decimal separator of the Arabic script, so this is 1.5 in Persian writing and
    // is refused as "1.5" is.
    QTest::newRow("persian separator") << QStringLiteral("\u06F1\u066B\u06F5") << false << qint64(0);
}

void TestNumberFormat::integers() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    const auto parsed = parseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) QCOMPARE(*parsed, value);
}

void TestNumberFormat::latinDigitsFold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latin");
    QTest::newRow("all persian") << QStringLiteral(
                                        "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9")
                                 << QStringLiteral("0123456789");
    QTest::newRow("all arabic-indic")
        << QStringLiteral("\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669")
        << QStringLiteral("0123456789");
    QTest::newRow("latin kept") << QStringLiteral("0x1F") << QStringLiteral("0x1F");
    QTest::newRow("words kept") << QStringLiteral("\u0628\u0627 \u06F2\u06F0 x")
                                << QStringLiteral("\u0628\u0627 20 x");
    // These characters lie directly before and after the two digit ranges, U+0660 to U+0669 and
    // U+06F0 to U+06F9. A bound that is off by one would change one of them.
    QTest::newRow("neighbours kept") << QStringLiteral("\u065F\u066A\u06EF\u06FA")
                                     << QStringLiteral("\u065F\u066A\u06EF\u06FA");
    QTest::newRow("empty") << QString() << QString();
}

void TestNumberFormat::latinDigitsFold() {
    QFETCH(QString, text);
    QFETCH(QString, latin);
    QCOMPARE(latinDigits(text), latin);
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
