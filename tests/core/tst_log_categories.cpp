#include "core/bloc_base.h"
#include "data/source/held_writes_journal.h"
#include "data/source/sqlite_database.h"
#include "ui/home/bloc/event_time_filter.h"
#include "ui/utils/isolated_widget.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace nuvaro;

namespace {

// Every message the process writes while it is installed, by category, passed on to the test's own handler.
class LogRecorder {
public:
    LogRecorder() {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogRecorder::record);
    }
    ~LogRecorder() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    const QStringList &categories() const { return m_categories; }
    const QStringList &lines() const { return m_lines; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        const QString category = QString::fromLatin1(context.category ? context.category : "default");
        s_current->m_categories.append(category);
        s_current->m_lines.append(category + QStringLiteral(": ") + message);
        s_current->m_previous(type, context, message);
    }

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
};

using Scene = std::function<void()>;
Q_DECLARE_METATYPE(Scene)

void TestLogCategories::linesAreCategorised_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("category");
    QTest::newRow("unreadable journal") << Scene([] {
        QTemporaryDir dir;
        SqliteDatabase database(dir.path());
        QFile journal(dir.path() + u'/' + QString::fromLatin1(HeldWritesJournal::kFileName));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("not a journal");
        journal.close();
        HeldWritesJournal::replay(database, dir.path());
    }) << QStringLiteral("nuvaro.store");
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
    QVERIFY2(recorder.categories().contains(category), qPrintable(recorder.lines().join(u'\n')));
    QVERIFY2(!recorder.categories().contains(QStringLiteral("default")),
             qPrintable(recorder.lines().join(u'\n')));
}

QTEST_MAIN(TestLogCategories)
#include "tst_log_categories.moc"
