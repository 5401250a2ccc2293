/*
 * Tests the service client and the repositories above it over real HTTP, against one simulator
 * process that is started once and reset before each test. A call goes from a repository through
 * HttpServiceClient to the simulator, and awaitTask waits for the coroutine's result. Faults are
 * ordered from the simulator by path and kind before the request that should meet them, and
 * cleared afterwards where the same test goes on to a normal request. The tests keep three
 * outcomes apart: a result, an empty result for an answer that is not Ok, and a TransportError
 * when no usable answer came.
 */
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "data/source/http_service_client.h"
#include "data/source/transport_error.h"
#include "support/await_task.h"
#include "support/sim_process.h"
#include "support/store_fixture.h"

#include <QTest>
#include <QTimer>

using namespace nuvaro;
using test::awaitTask;

namespace {

// A caller that goes on to its next request when one fails, as the catch-up does: how many of them failed.
QCoro::Task<int> failuresInARow(OperatorRepository *operators, int requests) {
    // The coroutine keeps just the pointer, so the repository must live until the task has ended.
    // Failures other than TransportError are not counted and end the loop by passing through to
    // the caller.
    int failed = 0;
    for (int i = 0; i < requests; ++i) {
        try {
            co_await operators->getOp(QStringLiteral("opdemo"));
        } catch (const TransportError &) {
            ++failed;
        }
    }
    co_return failed;
}

} // namespace

// The real service client against the simulator: envelopes, answers, uploads and failures over HTTP.
class TestServiceE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void signInAndMemberships();
    void widgetsAndConversations();
    void textMessageRoundTrip();
    void uploadThenDownload();
    void storedFiles();
    void storedFileFaultsAreFailedReads_data();
    void storedFileFaultsAreFailedReads();
    void faults_data();
    void faults();
    void wrongKeyIsRefused();
    void abortEndsRequestsMadeAfterIt();

private:
    // The defaults give a patient client with the simulator's key. Tests pass a short time-out to
    // see a stall, or another key to see an envelope that does not fit.
    std::unique_ptr<HttpServiceClient> client(std::chrono::milliseconds apiTimeout = std::chrono::seconds(20),
                                              const char *key = test::SimProcess::kKey);

    // Members are destroyed in the reverse order of declaration, so the repositories go before the
    // client and the store they were built on, and the simulator goes last.
    std::unique_ptr<test::SimProcess> m_sim;
    std::unique_ptr<test::StoreFixture> m_store;
    std::unique_ptr<HttpServiceClient> m_client;
    std::unique_ptr<OperatorRepository> m_operators;
    std::unique_ptr<WidgetRepository> m_widgets;
    std::unique_ptr<VisitorRepository> m_visitors;
};

std::unique_ptr<HttpServiceClient> TestServiceE2e::client(std::chrono::milliseconds apiTimeout,
                                                          const char *key) {
    // Only the time-out for API calls is set here; the others keep the defaults of the struct.
    HttpServiceClient::Timeouts timeouts;
    timeouts.api = apiTimeout;
    return std::make_unique<HttpServiceClient>(m_sim->baseUrl(), Envelope(key, test::SimProcess::kIv),
                                               timeouts);
}

void TestServiceE2e::initTestCase() {
    m_sim = std::make_unique<test::SimProcess>(QStringList{QStringLiteral("--no-visitors")});
    // The simulator's log is the failure text, as a process that did not start leaves no other
    // trace.
    QVERIFY2(m_sim->isRunning(), qPrintable(m_sim->log()));
}

void TestServiceE2e::init() {
    // The process outlives the single tests, so its data is put back before each one; together
    // with the fresh store, no test sees what another sent or saved.
    m_sim->control(QStringLiteral("reset"));
    m_store = std::make_unique<test::StoreFixture>();
    m_store->preferences->setString(QStringLiteral("mode"), QStringLiteral("op"));
    m_client = client();
    m_operators = std::make_unique<OperatorRepository>(*m_store->preferences, *m_client);
    m_widgets = std::make_unique<WidgetRepository>(*m_store->boxes, *m_client);
    m_visitors = std::make_unique<VisitorRepository>(*m_store->preferences, *m_store->boxes, *m_client);
}

void TestServiceE2e::signInAndMemberships() {
    // A wrong password is an answer and not a fault: the result is empty, nothing is thrown, and
    // no operator is remembered.
    QVERIFY(
        !awaitTask(m_operators->login(QStringLiteral("demo@nuvaro.local"), QStringLiteral("wrong-pass"))));
    QVERIFY(!m_operators->au());
    const auto op =
        awaitTask(m_operators->login(QStringLiteral("demo@nuvaro.local"), QStringLiteral("demo1234")));
    QVERIFY(op);
    QCOMPARE(m_operators->au(), std::optional<QString>(op->au));
    const QList<Di> memberships = awaitTask(m_operators->getDi(op->au));
    QVERIFY(memberships.size() >= 2);
    QCOMPARE(awaitTask(m_operators->getOp(op->au))->mail, QStringLiteral("demo@nuvaro.local"));
    QVERIFY(awaitTask(m_operators->getRemaning(op->au)));
}

void TestServiceE2e::widgetsAndConversations() {
    const QString browser = m_operators->broswerId();
    const auto op =
        awaitTask(m_operators->login(QStringLiteral("demo@nuvaro.local"), QStringLiteral("demo1234")));
    QStringList widgetIds;
    for (const Di &di : awaitTask(m_operators->getDi(op->au))) {
        const auto widget = awaitTask(m_widgets->getWidget(browser, di.au));
        QVERIFY2(widget, qPrintable(di.au));
        QVERIFY(!widget->config.departements.isEmpty());
        widgetIds.append(di.au);
    }
    const auto visitors = awaitTask(m_widgets->updateVisitors(browser, widgetIds));
    QVERIFY(visitors && !visitors->isEmpty());
    // The local box must hold exactly the visitors of the answer. Leftovers from an earlier test
    // would break this, which the new store in init rules out.
    QCOMPARE(m_widgets->getVisitorsBox().size(), visitors->size());
    const auto replies = awaitTask(m_widgets->getQuickReplies(browser, widgetIds.first()));
    QVERIFY(replies);
    // The replies just fetched must also be found locally under the same widget.
    QCOMPARE(m_widgets->internalGetQuickReplies(widgetIds.first()), *replies);
}

void TestServiceE2e::textMessageRoundTrip() {
    const QString browser = m_operators->broswerId();
    const auto op =
        awaitTask(m_operators->login(QStringLiteral("demo@nuvaro.local"), QStringLiteral("demo1234")));
    const auto visitors = awaitTask(m_widgets->updateVisitors(browser, {QStringLiteral("wishop")}));
    QVERIFY(visitors && !visitors->isEmpty());
    const Visitor visitor = visitors->first();
    // Visitor and widget joined by a hyphen, the form in which the conversation is later read
    // back.
    const QString channel = visitor.au + u'-' + visitor.widgetAu;
    Message message;
    message.id = QStringLiteral("x1");
    message.type = QStringLiteral("TEXT");
    // Right-to-left script, quotes, an ampersand and a line break, each of which one of the
    // encodings on the way could spoil. The text has to come back unchanged.
    message.data = QStringLiteral("سلام! قیمت \"ارسال\" & تخفیف؟\nخط دوم");
    message.from = op->au;
    message.channel = channel;
    message.department = QStringLiteral("firstDefault");
    const auto sent = awaitTask(m_visitors->sendMessage(message, visitor.au, visitor.widgetAu,
                                                        visitor.widgetAu, visitor.widgetAu, Json::object()));
    QVERIFY(sent);
    // The id in the answer must be a settled one and not carry the "sending" mark.
    QVERIFY(!sent->id.startsWith(QStringLiteral("sending")));
    QCOMPARE(sent->data, message.data);
    Box<Message> *box = awaitTask(m_visitors->updateMessagesBox(visitor.au, visitor.widgetAu, channel));
    // Sending and then updating the box deal with the same message twice, so the copies are
    // counted: exactly one may remain.
    int copies = 0;
    for (const Message &stored : box->values())
        copies += stored.id == sent->id;
    QCOMPARE(copies, 1);
}

void TestServiceE2e::uploadThenDownload() {
    const QString browser = m_operators->broswerId();
    QByteArray bytes;
    // The cast keeps the low 8 bits: 36 * 7 is 252, and 37 * 7 is 259, which becomes 3. As 7 and
    // 256 share no factor, all 256 byte values occur, zero included, so text handling anywhere on
    // the way would show.
    for (int i = 0; i < 70000; ++i)
        bytes.append(static_cast<char>(i * 7));
    const auto stored = awaitTask(m_widgets->sendFile(browser, QStringLiteral("گزارش.pdf"), bytes));
    QVERIFY(stored);
    // Only the last part of the stored path is kept, and the file is then fetched from the
    // simulator directly, so the client does not vouch for its own upload.
    const QString name = stored->section(u'/', -1);
    int status = 0;
    QCOMPARE(m_sim->get(QStringLiteral("files/") + name, &status), bytes);
    QCOMPARE(status, 200);
}

void TestServiceE2e::storedFiles() {
    // A widget without a stored list has an outcome of its own, distinct from a failed read, so a
    // caller can tell an empty start from a fault.
    QCOMPARE(awaitTask(m_widgets->getDialogFlow(QStringLiteral("no-such-widget"))).outcome(),
             ListRead<MDialog>::Outcome::NothingStored);
    const QString browser = m_operators->broswerId();
    MDialog node;
    node.c = QStringLiteral("n1");
    node.t = QStringLiteral("ساعت کاری");
    node.w = {{QStringLiteral("ساعت")}};
    node.r = QStringLiteral("شنبه تا چهارشنبه\n۹ تا ۱۷");
    node.df = QStringLiteral("main");
    QVERIFY(awaitTask(m_widgets->setDialogFlow(browser, QStringLiteral("wishop"),
                                               json::dump(MDialog::listToJson({node})))));
    const auto flow = awaitTask(m_widgets->getDialogFlow(QStringLiteral("wishop")));
    QVERIFY(flow);
    QCOMPARE(flow->first().r, node.r);
    const auto help = awaitTask(m_widgets->getHelpCenter(QStringLiteral("wishop")));
    QVERIFY(help);
}

// Whatever goes wrong with a stored file, plain or enveloped, reads as failed and never as an empty list.
void TestServiceE2e::storedFileFaultsAreFailedReads_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    // One path reads plain JSON and the other an envelope. Just the enveloped one gets the status
    // kind, where a refusal arrives in place of the list.
    QTest::newRow("plain file, http 500") << "php/flows/jsons/"
                                          << "http500";
    QTest::newRow("plain file, dropped") << "php/flows/jsons/"
                                         << "drop";
    QTest::newRow("enveloped file, http 500") << "hooks/jsons/"
                                              << "http500";
    QTest::newRow("enveloped file, a refusal instead of the list") << "hooks/jsons/"
                                                                   << "status";
}

void TestServiceE2e::storedFileFaultsAreFailedReads() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    Json fault = Json::object();
    fault["path"] = path.toStdString();
    fault["kind"] = kind.toStdString();
    fault["status_message"] = "Fail";
    fault["count"] = 2; // the network layer resends once a request whose connection closed unanswered
    m_sim->control(QStringLiteral("fault"), fault);
    // The two reads return different instances of ListRead, whose Outcome types cannot be compared
    // directly, so both are reduced to int. The Hook names used below serve both, since the
    // enumerators come from the same template.
    const auto read = [this, &path] {
        return path.startsWith(QLatin1String("hooks"))
                   ? int(awaitTask(m_widgets->getHooks(QStringLiteral("wishop"))).outcome())
                   : int(awaitTask(m_widgets->getDialogFlow(QStringLiteral("wishop"))).outcome());
    };
    QCOMPARE(read(), int(ListRead<Hook>::Outcome::Failed));
    m_sim->control(QStringLiteral("faults/clear"));
    // The same read works once the fault is gone, which shows that the failure came from the fault
    // and was not kept.
    QCOMPARE(read(), int(ListRead<Hook>::Outcome::Read));
}

void TestServiceE2e::faults_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("raises");
    QTest::newRow("http 500") << "http500" << true;
    QTest::newRow("dropped connection") << "drop" << true;
    QTest::newRow("stalled past the time-out") << "delay" << true;
    // The one kind that must not raise: the service did answer, so getOp gives an empty result.
    QTest::newRow("status that is not Ok") << "status" << false;
}

void TestServiceE2e::faults() {
    QFETCH(QString, kind);
    QFETCH(bool, raises);
    Json fault = Json::object();
    fault["path"] = "op/get-op.php";
    fault["kind"] = kind;
    // Longer than the 400 ms the client below waits, so the delay kind ends in a time-out.
    fault["ms"] = 3000;
    fault["status_message"] = "Not Found";
    fault["count"] = 2; // the network layer resends once a request whose connection closed unanswered
    m_sim->control(QStringLiteral("fault"), fault);
    auto impatient = client(std::chrono::milliseconds(400));
    OperatorRepository operators(*m_store->preferences, *impatient);
    bool raised = false;
    try {
        // For the kinds that raise, the exception leaves before there is a value to verify. For
        // the status kind the empty result is what is checked here.
        QVERIFY(!awaitTask(operators.getOp(QStringLiteral("opdemo"))));
    } catch (const TransportError &error) {
        raised = true;
        // The error starts with the path of the request, so a log tells which operation failed.
        QVERIFY(QString::fromUtf8(error.what()).startsWith(QStringLiteral("op/get-op.php")));
    }
    QCOMPARE(raised, raises);
    m_sim->control(QStringLiteral("faults/clear"));
    // The next request is answered normally.
    QVERIFY(awaitTask(operators.getOp(QStringLiteral("opdemo"))));
}

void TestServiceE2e::wrongKeyIsRefused() {
    auto wrong = client(std::chrono::seconds(20), "another-key-0000");
    OperatorRepository operators(*m_store->preferences, *wrong);
    // A key the service does not share is raised as an error, and not returned as an operator that
    // does not exist.
    QVERIFY_THROWS_EXCEPTION(TransportError, awaitTask(operators.getOp(QStringLiteral("opdemo"))));
}

// A client going away ends what waits on it, and also what its callers ask of it afterwards: the second request
// would otherwise be answered by a network that no longer exists, and its caller would never end.
void TestServiceE2e::abortEndsRequestsMadeAfterIt() {
    Json fault = Json::object();
    fault["path"] = "op/get-op.php";
    fault["kind"] = "delay";
    // Far longer than the 100 ms before the abort and well below the client's 20 s time-out, so
    // the first request is still waiting when the client is closed. The count of 10 covers both
    // requests.
    fault["ms"] = 4000;
    fault["count"] = 10;
    m_sim->control(QStringLiteral("fault"), fault);
    auto closing = client();
    OperatorRepository operators(*m_store->preferences, *closing);
    // A QCoro task starts running when it is called, so the first request is already on its way
    // before the timer is set.
    auto requests = failuresInARow(&operators, 2);
    // The client is the timer's context object, so the call is dropped should the client be
    // destroyed first.
    QTimer::singleShot(100, closing.get(), [&closing] { closing->abortAll(); });
    // Both must fail: the first is cut off by the abort, and the second is asked of a client that
    // has already been closed.
    QCOMPARE(awaitTask(std::move(requests)), 2);
    m_sim->control(QStringLiteral("faults/clear"));
}

// No window is involved, so an application without a GUI is enough to run the event loop.
QTEST_GUILESS_MAIN(TestServiceE2e)
#include "tst_service_e2e.moc"
