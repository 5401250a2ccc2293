/*
 * Drives the message search through its window, typing into the field and reading the model, the
 * list's current row, the notice and the drawn pixels. Before every test a fresh store in a
 * temporary folder is filled with two conversations, whose messages mix Persian and Arabic letter
 * forms. Each opened screen gets its own bloc over that store. Results are read right after the
 * keys are sent, with no waiting, so a search has to be finished by the time the key event
 * returns.
 */
#include "core/l10n/app_localizations.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/history_search/bloc/history_search_bloc.h"
#include "ui/home/history_search/history_search_model.h"
#include "ui/home/history_search/history_search_screen.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nuvaro;
using nuvaro::test::textMessage;

namespace {

// Types as a keyboard does, Persian letters included (keyClicks cannot send them).
void type(QWidget *field, const QString &text) {
    // The field takes the character from the event's text, so the key code can stay unknown. One
    // event goes out per UTF-16 unit, which suits these letters as each is a single unit, and the
    // search sees every partial word on the way.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestHistorySearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around every test function and every data row, so no row sees
    // another's store.
    void init();
    void cleanup();
    void findsEveryConversationsMessagesGroupedAndMarked();
    void keysMoveOverMessagesAndOpenTheChosenOne();
    void emptyAndFruitlessSearchesSaySo_data();
    void emptyAndFruitlessSearchesSaySo();
    void rowsDrawnAgainLookAsFirstDrawn();

private:
    std::unique_ptr<HistorySearchScreen> openScreen();
    QImage drawnList(HistorySearchScreen &screen, const QString &query, int width);

    // Holds the folder that m_ui's store lives in. It is declared first so that it is destroyed
    // after m_ui.
    std::unique_ptr<QTemporaryDir> m_dir;
    test::UiFixture m_ui;
};

void TestHistorySearch::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui.make(test::testConfig(m_dir->path() + QStringLiteral("/data")), QStringLiteral("fa"));
    BoxStore &boxes = m_ui.app->boxes();
    Visitor maryam = test::makeVisitor(QStringLiteral("1"), QStringLiteral("vi1"));
    maryam.name = QStringLiteral("مریم");
    boxes.box<Visitor>(QStringLiteral("op-visitors")).add(maryam);
    // The box name joins the visitor and the widget: a hit from "vi1-w1" must later report "vi1"
    // and "w1". Of its three messages a1 and a3 contain the searched word, a1 with the Arabic yeh
    // and a3 with the Persian one, while a2 does not match.
    Box<Message> &first = boxes.box<Message>(QStringLiteral("vi1-w1"));
    first.add(textMessage(QStringLiteral("a1"), QStringLiteral("سفارش من كي تحويل مي‌شود؟"), QStringLiteral("vi1")));
    first.add(textMessage(QStringLiteral("a2"), QStringLiteral("چیز دیگری"), QStringLiteral("vi1")));
    first.add(textMessage(QStringLiteral("a3"), QStringLiteral("تحویل گرفتم، ممنون"), QStringLiteral("vi1")));
    // A conversation that the cached list does not hold.
    boxes.box<Message>(QStringLiteral("vi2-w1"))
        .add(textMessage(QStringLiteral("b1"), QStringLiteral("زمان تحویل ۳ روز است"), QStringLiteral("vi2")));
}

void TestHistorySearch::cleanup() {
    // The app goes before the next init replaces m_dir, which deletes the old folder, so the
    // folder is not removed under an open store.
    m_ui.reset();
}

std::unique_ptr<HistorySearchScreen> TestHistorySearch::openScreen() {
    auto screen = std::make_unique<HistorySearchScreen>(*m_ui.ui, false, nullptr, HistorySearchBloc::create(*m_ui.app));
    screen->show();
    // Focus needs an active window. A failure here just warns, as QVERIFY returns without a value
    // and cannot be used in a function that returns one.
    if (!QTest::qWaitForWindowActive(screen.get())) qWarning("the search did not become the active window");
    return screen;
}

void TestHistorySearch::findsEveryConversationsMessagesGroupedAndMarked() {
    auto screen = openScreen();
    // Checks the model's signals and indexes during every change that typing causes, and reports a
    // breach as a test failure.
    QAbstractItemModelTester tester(screen->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(screen->field()->hasFocus());
    type(screen->field(), QStringLiteral("تحوی")); // Persian yeh finds the Arabic one, and the word's start finds it
    HistorySearchModel *model = screen->model();
    // Two headings and three messages: heading vi2, b1, heading vi1, a3, a1.
    QCOMPARE(model->rowCount(), 5);
    // The conversation written to last comes first; its newest message first.
    QVERIFY(model->isHeading(0));
    QCOMPARE(model->index(0).data().toString(), m_ui.texts->convUnknownVisitor()); // no cached visitor
    QCOMPARE(model->index(1).data().toString(), QStringLiteral("زمان تحویل ۳ روز است"));
    QCOMPARE(model->index(2).data().toString(), QStringLiteral("مریم"));
    // Counts the matching messages, not the three stored ones.
    QCOMPARE(model->index(2).data(HistorySearchModel::CountRole).toInt(), 2);
    QCOMPARE(model->index(3).data().toString(), QStringLiteral("تحویل گرفتم، ممنون"));
    QCOMPARE(model->index(4).data().toString(), QStringLiteral("سفارش من كي تحويل مي‌شود؟"));
    // Only the matched word is marked, in the text as it was written.
    const QVariantList marks = model->index(4).data(HistorySearchModel::MarksRole).toList();
    QCOMPARE(marks.size(), 1);
    const QString text = model->index(4).data().toString();
    // A mark is a point used as a range: x is the start and y the length. Four letters were typed,
    // yet the mark covers the whole five-letter word.
    QCOMPARE(text.mid(marks[0].toPoint().x(), marks[0].toPoint().y()), QStringLiteral("تحويل"));
    // Row 0 is a heading and cannot be chosen, so the first message is current as soon as results
    // appear.
    QCOMPARE(screen->list()->currentIndex().row(), 1);
    QVERIFY(screen->shownNotice().isEmpty());
}

void TestHistorySearch::keysMoveOverMessagesAndOpenTheChosenOne() {
    auto screen = openScreen();
    QSignalSpy chosen(screen.get(), &HistorySearchScreen::messageChosen);
    type(screen->field(), QStringLiteral("تحویل"));
    QCOMPARE(screen->list()->currentIndex().row(), 1);
    // Rows 0 and 2 are headings, so the choice moves among 1, 3 and 4. The keys go to the field,
    // which keeps the typing focus while the list follows.
    QTest::keyClick(screen->field(), Qt::Key_Down); // over the next conversation's heading
    QCOMPARE(screen->list()->currentIndex().row(), 3);
    QTest::keyClick(screen->field(), Qt::Key_Down);
    QTest::keyClick(screen->field(), Qt::Key_Down); // the last one stays chosen
    QCOMPARE(screen->list()->currentIndex().row(), 4);
    QTest::keyClick(screen->field(), Qt::Key_Up);
    QTest::keyClick(screen->field(), Qt::Key_Up);
    QTest::keyClick(screen->field(), Qt::Key_Up); // the first one stays chosen, the heading is skipped
    QCOMPARE(screen->list()->currentIndex().row(), 1);
    // From row 1 two steps down lead over 3 to 4, which is a1, so Return has to report that
    // message.
    QTest::keyClick(screen->field(), Qt::Key_Down);
    QTest::keyClick(screen->field(), Qt::Key_Down);
    QTest::keyClick(screen->field(), Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    const auto group = chosen[0][0].value<HistorySearchGroup>();
    const auto hit = chosen[0][1].value<HistoryHit>();
    QCOMPARE(group.visitorAu, QStringLiteral("vi1"));
    QCOMPARE(group.widgetAu, QStringLiteral("w1"));
    QCOMPARE(hit.id, QStringLiteral("a1"));
    // a1 was the first message added to its box, hence key 0. The key comes from the box and not
    // from the row, which is 4.
    QCOMPARE(hit.key, 0);
    QCOMPARE(screen->result(), int(QDialog::Accepted));

    // Escape closes without choosing.
    auto again = openScreen();
    QSignalSpy none(again.get(), &HistorySearchScreen::messageChosen);
    type(again->field(), QStringLiteral("تحویل"));
    QTest::keyClick(again->field(), Qt::Key_Escape);
    QVERIFY(!again->isVisible());
    QCOMPARE(again->result(), int(QDialog::Rejected));
    QCOMPARE(none.size(), 0);
}

void TestHistorySearch::emptyAndFruitlessSearchesSaySo_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("nothingTyped");
    // No key is sent for this row, so clearing the field must empty the results by itself.
    QTest::newRow("nothing typed") << QString() << true;
    // Punctuation holds nothing to search for, so it gets the same notice as an empty field and
    // not the one for no results.
    QTest::newRow("only punctuation") << QStringLiteral("؟!") << true;
    QTest::newRow("no message holds it") << QStringLiteral("پنیر") << false;
}

void TestHistorySearch::emptyAndFruitlessSearchesSaySo() {
    QFETCH(QString, typed);
    QFETCH(bool, nothingTyped);
    auto screen = openScreen();
    // Finding five rows first makes the later zero meaningful: old results must be dropped, not
    // just be absent from the start.
    type(screen->field(), QStringLiteral("تحویل"));
    QCOMPARE(screen->model()->rowCount(), 5);
    screen->field()->clear();
    type(screen->field(), typed);
    QCOMPARE(screen->model()->rowCount(), 0);
    QCOMPARE(screen->shownNotice(),
             nothingTyped ? m_ui.texts->historySearchEmpty() : m_ui.texts->historySearchNoResults());
}


QImage TestHistorySearch::drawnList(HistorySearchScreen &screen, const QString &query, int width) {
    screen.setLayoutDirection(Qt::RightToLeft); // a line stands at the row's right: where depends on the width
    screen.setFixedSize(width, 400);
    // Sets the whole query at once, so no partial word is drawn before it. Pending layout and
    // paint events are then handled before the viewport is grabbed.
    screen.field()->setText(query);
    QCoreApplication::processEvents();
    return screen.list()->viewport()->grab().toImage();
}

// Lines laid out once are drawn again from what was kept: after other marks and another width, each row
// must look as a screen that never drew it draws it.
void TestHistorySearch::rowsDrawnAgainLookAsFirstDrawn() {
    auto drawnBefore = openScreen();
    drawnList(*drawnBefore, QStringLiteral("تحویل"), 420);
    // a3 holds both words, so its row was already laid out with a mark on the first and must now
    // be drawn with the mark on the second.
    const QImage otherMarks = drawnList(*drawnBefore, QStringLiteral("گرفتم"), 420); // a row drawn, another word
    const QImage wider = drawnList(*drawnBefore, QStringLiteral("تحویل"), 640);
    drawnBefore.reset();
    auto fresh = openScreen();
    QCOMPARE(otherMarks, drawnList(*fresh, QStringLiteral("گرفتم"), 420));
    // Another new screen is needed, because the previous one has already drawn a row at width 420.
    // The images are compared pixel by pixel.
    auto freshWide = openScreen();
    QCOMPARE(wider, drawnList(*freshWide, QStringLiteral("تحویل"), 640));
}
// These tests show widgets, so they need the main function that creates a full application.
QTEST_MAIN(TestHistorySearch)
#include "tst_history_search.moc"
