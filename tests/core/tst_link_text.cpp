/*
 * Checks how links are found in a text, how a found link becomes a URL that may be opened, and how
 * characters that steer writing direction are removed, added or read. The tests come in pairs: a
 * slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row. The
 * two meet only through column names and types, so a column renamed or retyped in one must be
 * changed in the other. The rows keep no state between them.
 */
#include "core/bidi_text.h"
#include "core/link_text.h"

#include <QTest>

using namespace nuvaro;

class TestLinkText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detection_data();
    void detection();
    void targets_data();
    void targets();
    void bidiControls_data();
    void bidiControls();
    void isolates_data();
    void isolates();
    void firstStrong_data();
    void firstStrong();
};

void TestLinkText::detection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("raw");
    QTest::addColumn<QStringList>("display");
    QTest::newRow("scheme and www dropped")
        << "see https://www.example.com/a?b=1 now" << QStringList{"https://www.example.com/a?b=1"}
        << QStringList{"example.com/a?b=1"};
    // The last dot ends the sentence, not the address, so it is missing from raw as well as from
    // display.
    QTest::newRow("trailing full stop")
        << "go to example.com/shop." << QStringList{"example.com/shop"} << QStringList{"example.com/shop"};
    QTest::newRow("mail") << "write to ali@example.co.ir please" << QStringList{"ali@example.co.ir"}
                          << QStringList{"ali@example.co.ir"};
    QTest::newRow("persian around") << "سایت www.example.ir را ببینید" << QStringList{"www.example.ir"}
                                    << QStringList{"example.ir"};
    QTest::newRow("two") << "a.example and http://b.example/x"
                         << QStringList{"a.example", "http://b.example/x"}
                         << QStringList{"a.example", "b.example/x"};
    // "1.2" has a dot between two parts, as a host name does, yet must not become a link. Two
    // empty lists mean that the loop in detection() has nothing to visit.
    QTest::newRow("plain words") << "no links here, version 1.2" << QStringList{} << QStringList{};
    // The label of a reordered address reads as what it opens.
    QTest::newRow("override in an address")
        << QStringLiteral("get https://\u202Efdp.exe") << QStringList{QStringLiteral("https://\u202Efdp.exe")}
        << QStringList{"fdp.exe"};
}

void TestLinkText::detection() {
    QFETCH(QString, text);
    QFETCH(QStringList, raw);
    QFETCH(QStringList, display);
    QStringList foundRaw;
    QStringList foundDisplay;
    for (const LinkSpan &span : detectLinks(text)) {
        // The span has to point back into the unchanged text. In "go to example.com/shop." the
        // link starts at 6 and is 16 long. This is also why raw keeps U+202E in the override row
        // while display drops it: without it the slice and raw would differ.
        QCOMPARE(text.mid(span.start, span.length), span.raw);
        foundRaw.append(span.raw);
        foundDisplay.append(span.display);
    }
    // Whole lists are compared, so a missing link, an extra one or a changed order fails too.
    QCOMPARE(foundRaw, raw);
    QCOMPARE(foundDisplay, display);
}

void TestLinkText::targets_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("target"); // empty: refused
    QTest::newRow("https") << "https://example.com/a"
                           << "https://example.com/a";
    QTest::newRow("http") << "http://example.com"
                          << "http://example.com";
    QTest::newRow("no scheme opens as https") << "example.com/shop"
                                              << "https://example.com/shop";
    QTest::newRow("www") << "www.example.com"
                         << "https://www.example.com";
    // A URL scheme may contain dots, so "example.com:" could be read as one. The row requires it
    // to be taken as host and port, with https put in front.
    QTest::newRow("host and port") << "example.com:8080/x"
                                   << "https://example.com:8080/x";
    QTest::newRow("mail") << "ali@example.com"
                          << "mailto:ali@example.com";
    QTest::newRow("mailto") << "mailto:ali@example.com"
                            << "mailto:ali@example.com";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    // "document.cookie" looks like a host name. The dot must not lead to the text being treated as
    // an address without a scheme.
    QTest::newRow("javascript with dots") << "javascript:alert(document.cookie)"
                                          << "";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    // There is no "//" here, so a scheme has to be recognised by its colon alone.
    QTest::newRow("file short") << "file:/etc/passwd"
                                << "";
    QTest::newRow("ftp") << "ftp://example.com/x"
                         << "";
    QTest::newRow("data") << "data:text/html;base64,PHNjcmlwdD4="
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("override opens what it shows")
        << QStringLiteral("https://\u202Efdp.exe") << "https://fdp.exe";
}

void TestLinkText::targets() {
    QFETCH(QString, raw);
    QFETCH(QString, target);
    const auto url = safeLinkTarget(raw);
    // A refused link gives no URL and is turned into a null QString, which compares equal to the
    // empty text in the table.
    QCOMPARE(url ? url->toString() : QString(), target);
    // A page a visitor was on opens the same way, but never as mail.
    const auto page = safeWebPageTarget(raw);
    QCOMPARE(page ? page->toString() : QString(),
             target.startsWith(QStringLiteral("mailto:")) ? QString() : target);
}

void TestLinkText::bidiControls_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    const QString word = QStringLiteral("fdp.exe");
    // These are the embeddings, the overrides and their closing U+202C, then the isolates and
    // their closing U+2069. U+200E and U+200F are left out because they must survive.
    for (char16_t code : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069}) {
        // The row is named after the code in hexadecimal, such as "202e", so a failure tells which
        // character was kept. The control stands at both ends of the word, so removing just the
        // first one is not enough.
        QTest::newRow(qPrintable(QString::number(code, 16)))
            << QString(QChar(code)) + word + QString(QChar(code)) << word;
    }
    // What Persian writing needs stays: the zero-width non-joiner and the direction marks.
    const QString persian = QStringLiteral("می\u200Cخواهم \u200Fسلام\u200E");
    QTest::newRow("persian marks") << persian << persian;
    QTest::newRow("empty") << QString() << QString();
}

void TestLinkText::bidiControls() {
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QCOMPARE(neutralizeBidiControls(written), shown);
}

// The functions under test are called here, while the table is built; isolates() merely compares
// two finished strings.
void TestLinkText::isolates_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    const QString lri(QChar(0x2066));
    const QString rli(QChar(0x2067));
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    QTest::newRow("path") << isolateLtr(QStringLiteral("/cart")) << lri + "/cart" + pdi;
    QTest::newRow("address") << isolateLtr(QStringLiteral("https://example.com/a/"))
                             << lri + "https://example.com/a/" + pdi;
    QTest::newRow("number and unit") << isolateLtr(QStringLiteral("8 MB")) << lri + "8 MB" + pdi;
    QTest::newRow("persian date") << isolateRtl(QStringLiteral("۱۲ دی ۱۴۰۵")) << rli + "۱۲ دی ۱۴۰۵" + pdi;
    QTest::newRow("question") << isolateFirstStrong(QStringLiteral("Where can I pay?"))
                              << fsi + "Where can I pay?" + pdi;
    // The mark stands before the isolate because the search for a line's direction skips isolated
    // text. U+200F therefore makes the line right-to-left, while "Where?" inside still takes its
    // own direction.
    QTest::newRow("whole persian line") << isolateFirstStrongIn(Qt::RightToLeft, QStringLiteral("Where?"))
                                        << QChar(0x200F) + fsi + "Where?" + pdi;
    QTest::newRow("whole english line") << isolateFirstStrongIn(Qt::LeftToRight, QStringLiteral("کجا؟"))
                                        << QChar(0x200E) + fsi + "کجا؟" + pdi;
    QTest::newRow("empty line") << isolateFirstStrongIn(Qt::RightToLeft, QString()) << QString();
    // An empty run stays empty: nothing invisible is left to copy along.
    QTest::newRow("empty ltr") << isolateLtr(QString()) << QString();
    QTest::newRow("empty first strong") << isolateFirstStrong(QString()) << QString();
    // A visitor's own controls are gone before the isolate is added: the pair closes what it opens.
    QTest::newRow("visitor override")
        << isolateFirstStrong(neutralizeBidiControls(QStringLiteral("\u202Efdp.exe\u2069")))
        << fsi + "fdp.exe" + pdi;
}

void TestLinkText::isolates() {
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void TestLinkText::firstStrong_data() {
    QTest::addColumn<QString>("text");
    // An int column leaves room for -1. Zero could not mean "none", since it is the value of
    // Qt::LeftToRight.
    QTest::addColumn<int>("direction"); // -1: none
    QTest::newRow("persian") << QStringLiteral("سلام") << int(Qt::RightToLeft);
    QTest::newRow("english") << QStringLiteral("Hello") << int(Qt::LeftToRight);
    QTest::newRow("digits then persian") << QStringLiteral("12 تومان") << int(Qt::RightToLeft);
    QTest::newRow("signs then english") << QStringLiteral("?! (ok)") << int(Qt::LeftToRight);
    // The emoji takes two UTF-16 units and has no strong direction, so the search must pass over
    // both and go on to the Persian word.
    QTest::newRow("emoji then persian") << QStringLiteral("😀 سلام") << int(Qt::RightToLeft);
    QTest::newRow("arabic letter") << QStringLiteral("مرحبا") << int(Qt::RightToLeft);
    // "cart" is strong left-to-right text, but it lies between U+2066 and U+2069 and does not
    // count. The first letter after the isolate decides.
    QTest::newRow("isolated run skipped") << QStringLiteral("\u2066cart\u2069 سبد") << int(Qt::RightToLeft);
    QTest::newRow("digits only") << QStringLiteral("0912 345") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestLinkText::firstStrong() {
    QFETCH(QString, text);
    QFETCH(int, direction);
    const auto found = firstStrongDirection(text);
    QCOMPARE(found ? int(*found) : -1, direction);
}

QTEST_GUILESS_MAIN(TestLinkText)
#include "tst_link_text.moc"
