/*
 * Checks that log lines carry a named category, and that the first painting of a filled inbox is
 * logged a single time. A recorder takes the place of the process's message handler, notes what is
 * written and hands it on. The scenes that provoke the lines are stored in the table as functions,
 * so they run only once the recorder is in place. The message handler and the logging rules belong
 * to the whole process, so whatever a test changes there must be put back before the next one.
 */
#include "core/bloc_base.h"
#include "data/source/held_writes_journal.h"
#include "data/source/sqlite_database.h"
#include "ui/home/bloc/event_time_filter.h"
#include "ui/root/inbox_paint_report.h"
#include "ui/utils/isolated_widget.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace nuvaro;

namespace {

// Every message the process writes while it is installed, by category, passed on to the test's own handler.
class LogRecorder {
public:
    // The pointer is set before the handler is installed, because record() uses it without a check
    // and may be called from then on. The destructor goes the opposite way for the same reason.
    LogRecorder() {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogRecorder::record);
    }
    ~LogRecorder() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    // A copy would restore the handler and clear s_current when destroyed, while the first
    // recorder was still in use.
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    const QStringList &categories() const { return m_categories; }
    const QStringList &lines() const { return m_lines; }

private:
    // Qt takes a plain function as handler, so this is static and finds its recorder through
    // s_current. A message without a category is filed as "default", the name that
    // linesAreCategorised() refuses.
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        const QString category = QString::fromLatin1(context.category ? context.category : "default");
        s_current->m_categories.append(category);
        s_current->m_lines.append(category + QStringLiteral(": ") + message);
        s_current->m_previous(type, context, message);
    }

    // Only one recorder may live at a time. A second would get record() itself as its previous
    // handler, and passing a message on would then never end.
    static inline LogRecorder *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_categories;
    QStringList m_lines;
};

class FailingBloc : public BlocBase {
public:
    void fail() const { reportFailure(std::runtime_error("the handler threw")); }
};

} // namespace

// The console's lines are all under a "nuvaro.<area>" category, so that QT_LOGGING_RULES reaches each of
// them; a line left in the default category could be neither named nor silenced alone.
class TestLogCategories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesAreCategorised_data();
    void linesAreCategorised();
    void firstFilledInboxPaintIsToldOnce();
    void inboxPaintIsNotWatchedUnlessAsked();
};

using Scene = std::function<void()>;
// Lets a function be a column of the table, since addColumn() and QFETCH need a type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Scene)

void TestLogCategories::linesAreCategorised_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("category");
    // The journal is closed before the replay so that its bytes are on disk. A failed QVERIFY
    // leaves just this lambda; the test then goes on to look for the category.
    QTest::newRow("unreadable journal") << Scene([] {
        QTemporaryDir dir;
        SqliteDatabase database(dir.path());
        QFile journal(dir.path() + u'/' + QString::fromLatin1(HeldWritesJournal::kFileName));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("not a journal");
        journal.close();
        HeldWritesJournal::replay(database, dir.path());
    }) << QStringLiteral("nuvaro.store");
    // The filter's clock stands still at the captured time, so the event is two leeways ahead
    // however slowly the test runs.
    QTest::newRow("event beyond the service's clock") << Scene([] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        EventTimeFilter filter([now] { return now; });
        filter.take(now + 2 * EventTimeFilter::kLeewayMs);
    }) << QStringLiteral("nuvaro.stream");
    QTest::newRow("handler that threw")
        << Scene([] { FailingBloc().fail(); }) << QStringLiteral("nuvaro.bloc");
    QTest::newRow("pop of the last page") << Scene([] {
        IsolatedWidget widget(new QLabel, QStringLiteral("page"));
        widget.pop();
    }) << QStringLiteral("nuvaro.ui");
}

void TestLogCategories::linesAreCategorised() {
    QFETCH(Scene, scene);
    QFETCH(QString, category);
    LogRecorder recorder;
    scene();
    // Other categories may appear beside the expected one, but a single line in the default
    // category fails the test. On failure the recorded lines are printed.
    QVERIFY2(recorder.categories().contains(category), qPrintable(recorder.lines().join(u'\n')));
    QVERIFY2(!recorder.categories().contains(QStringLiteral("default")),
             qPrintable(recorder.lines().join(u'\n')));
}

// The start benchmark reads this line to time a start: it must come once, for the conversation list only,
// and only once that list has conversations to show (an empty list paints long before the inbox is ready).
void TestLogCategories::firstFilledInboxPaintIsToldOnce() {
    QLoggingCategory::setFilterRules(QStringLiteral("nuvaro.start.info=true"));
    // Runs on an early return from a failed check as well. Without it the rule would leak into
    // inboxPaintIsNotWatchedUnlessAsked(), which needs the category off.
    const auto rulesBack = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    LogRecorder recorder;
    InboxPaintReport report;
    QVERIFY(report.isWatching());
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QStringListModel otherRows({QStringLiteral("a"), QStringLiteral("b")});
    auto *other = new QListView(&window);
    other->setObjectName(QStringLiteral("archiveList"));
    other->setModel(&otherRows);
    QStringListModel rows;
    auto *inbox = new QListView(&window);
    inbox->setObjectName(QString::fromLatin1(InboxPaintReport::kListName));
    inbox->setModel(&rows);
    layout->addWidget(other);
    layout->addWidget(inbox);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // repaint() paints at once instead of queueing, so the check that follows already sees its
    // effect.
    other->viewport()->repaint();
    inbox->viewport()->repaint();
    QVERIFY(report.isWatching()); // another list with rows, and the inbox still empty

    rows.setStringList({QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")});
    inbox->viewport()->repaint();
    QVERIFY(!report.isWatching());
    // Waits with the event loop running, so the line may arrive after the watching has ended.
    QTRY_COMPARE(recorder.categories().count(QStringLiteral("nuvaro.start")), 1);
    QVERIFY2(recorder.lines().join(u'\n').contains(QStringLiteral("with 3 conversations")),
             qPrintable(recorder.lines().join(u'\n')));
    // One more painting with rows, then the pending events, give a second line its chance to
    // appear before the count is taken again.
    inbox->viewport()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(recorder.categories().count(QStringLiteral("nuvaro.start")), 1);
}

void TestLogCategories::inboxPaintIsNotWatchedUnlessAsked() {
    // Makes sure of the starting point: with the category switched on from outside, the check
    // below would prove nothing.
    QVERIFY(!lcStart().isInfoEnabled());
    InboxPaintReport report;
    QVERIFY(!report.isWatching());
}

// The tests create widgets, which need a full application object and not just a core one.
QTEST_MAIN(TestLogCategories)
#include "tst_log_categories.moc"
