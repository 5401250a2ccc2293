/*
 * Drives the inbox and its chats against a simulator process and checks both ends: what the
 * simulator recorded and what the local store holds. One simulator serves the whole run and is
 * reset before each test, while the application context and its data directory are new each time.
 * A test signs in, starts a HomeBloc and waits for its connection, then provokes events or
 * refusals through control requests. Results arrive through the event loop, so most are awaited
 * with a timeout instead of being read at once.
 */
#include "app/app_context.h"
#include "core/relative_time.h"
#include "support/fake_sound_player.h"
#include "support/fake_stream_socket.h"
#include "support/sim_inbox.h"
#include "ui/end_conv/bloc/end_conv_bloc.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"
#include "ui/home/conversation_ownership.h"
#include "data/repository/vi_list_listeners.h"

#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;

namespace {

const QString kVisitor = QStringLiteral("vimaryam7q");
const QString kWidget = QStringLiteral("wishop");

const QString kHeld = QStringLiteral("vialireza3"); // on the demo operator in the shop's support team

// Makes the simulator fail the next `count` requests to `path`. "status" is a refusal given in the
// answer and "http500" a failed request. Arm it just before the step it is meant for, so that an
// earlier request to the same path does not use it up.
void armFault(const test::SimProcess &sim, const char *path, const char *kind, int count = 1) {
    Json fault = Json::object();
    fault["path"] = path;
    fault["kind"] = kind;
    fault["status_message"] = "Temporarily unavailable";
    fault["count"] = count;
    sim.control(QStringLiteral("fault"), fault);
}

// The simulator's assignment of a visitor.
QString simActiveOp(const test::SimProcess &sim, const QString &au) {
    const Json state = sim.control(QStringLiteral("state"));
    for (const Json &visitor : state["visitors"]) {
        if (visitor.value("au", std::string()) == au.toStdString())
            return QString::fromStdString(visitor.value("activeOp", std::string()));
    }
    // An unknown visitor gives an empty string, which differs from "[]", the value a known visitor
    // has once the conversation has ended.
    return QString();
}

bool boxHolds(Box<Message> &box, const QString &text) {
    // Taking the values once gives both iterators the same container.
    const auto values = box.values();
    return std::any_of(values.begin(), values.end(), [&](const Message &m) { return m.data == text; });
}

} // namespace

// The live inbox over the real socket, cipher and store, against the simulator.
class TestHomeE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void visitorMessageReachesTheStore();
    void presenceAppearsAndExpires();
    void gapAfterReconnectionIsFilled();
    void refusalsOfTheOperatorAtStartAreAskedAgain();
    void conversationListFailureStillOpensTheStream();
    void refusedMoveCloseAndBlockLeaveTheConversation();
    void closingMessageReachesTheVisitorAndTheCloseGoesOn();

private:
    void signInAndLoad();
    void startLoading();
    bool joined() const;
    Box<Message> &conversation() {
        // Looked up on each call because the repository belongs to the context, which init()
        // replaces for each test.
        return m_app->visitorRepository().getMessageBox(channelIdMaker(kVisitor, kWidget));
    }

    // Members are destroyed in reverse order, so the bloc goes before the context it uses, and the
    // context goes before the directory holding its files.
    std::unique_ptr<test::SimProcess> m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppContext> m_app;
    std::shared_ptr<HomeBloc> m_bloc;
    QStringList m_played;
    // Milliseconds added to the real time that the bloc sees; tests raise it to let time pass
    // without waiting.
    qint64 m_clockOffset = 0;
    int m_round = 0;
};

void TestHomeE2e::initTestCase() {
    m_sim = std::make_unique<test::SimProcess>(QStringList{QStringLiteral("--no-visitors")});
    // A failure here stops the whole run, and the simulator's own log is shown as the reason.
    QVERIFY2(m_sim->isRunning(), qPrintable(m_sim->log()));
}

void TestHomeE2e::init() {
    m_sim->control(QStringLiteral("reset"));
    // The round number gives each test its own directory, /h1, then /h2, so no stored session or
    // message carries over.
    m_app = std::make_unique<AppContext>(
        test::simConfig(m_dir.path() + QStringLiteral("/h%1").arg(++m_round), m_sim->baseUrl()));
    m_played.clear();
    m_clockOffset = 0;
}

void TestHomeE2e::cleanup() {
    // The bloc is closed and released before the context whose repositories it works with. It is
    // null when a test stopped before loading began.
    if (m_bloc) m_bloc->close();
    m_bloc.reset();
    m_app.reset();
}

bool TestHomeE2e::joined() const {
    return test::joinedShopRooms(*m_sim);
}

void TestHomeE2e::signInAndLoad() {
    QVERIFY(test::signInDemo(*m_app));
    startLoading();
    // There is no socket until loading has got far enough to open one, hence the null check inside
    // the wait.
    QTRY_VERIFY_WITH_TIMEOUT(m_bloc->socket() && m_bloc->socket()->isConnected(), 15000);
    // Being connected is not enough: the shop's rooms are joined afterwards, and tests that send
    // live events start from the joined state.
    QTRY_VERIFY_WITH_TIMEOUT(joined(), 15000);
    QVERIFY(std::holds_alternative<HomeShowApp>(m_bloc->state()));
    QVERIFY(m_app->widgetRepository().getVisitor(kVisitor));
}

// Kept apart from signing in so that a test can arm faults between the two.
void TestHomeE2e::startLoading() {
    HomeBloc::Platform platform = HomeBloc::platformOf(*m_app, [] {});
    platform.makeSoundPlayer = [this] { return std::make_unique<test::FakeSoundPlayer>(m_played); };
    // The offset is read at each call, so changing m_clockOffset later moves the running bloc's
    // clock too.
    platform.now = [this] { return currentTimeMs() + m_clockOffset; };
    m_bloc = std::make_shared<HomeBloc>(HomeBloc::repositoriesOf(*m_app), std::move(platform));
    m_bloc->add(HomeLoad{QStringLiteral("All")});
}

void TestHomeE2e::visitorMessageReachesTheStore() {
    signInAndLoad();
    int jobRuns = 0;
    m_app->viListListeners().addListenerToViList(QStringLiteral("e2e"), [&jobRuns] { ++jobRuns; });
    // Persian letters, an emoji and quotation marks together show that the text survives JSON
    // escaping, the cipher and the store unchanged.
    const QString text = QString::fromUtf8("سفارشم کی می‌رسه؟ 📦 \"فوری\"");
    Json body = Json::object();
    body["visitor"] = kVisitor;
    body["text"] = text;
    QVERIFY(m_sim->control(QStringLiteral("visitor/message"), body)["ok"] == true);

    QTRY_VERIFY_WITH_TIMEOUT(boxHolds(conversation(), text), 10000);
    const Visitor visitor = *m_app->widgetRepository().getVisitor(kVisitor);
    // The summary kept on the visitor is the sender, the separator and the text, joined in that
    // order.
    QCOMPARE(visitor.lastMessage, std::optional<QString>(kVisitor + HomeBloc::kSeparator + text));
    QVERIFY(jobRuns > 0);
    // The visitor is on the demo operator's department: the new-message sound was asked for.
    QTRY_VERIFY(!m_played.isEmpty());
    QVERIFY(m_played.first().endsWith(QStringLiteral("//php/fx/9.mp3")));
    // The listener refers to the local counter, so it is removed before that goes out of scope.
    m_app->viListListeners().deleteViListListener(QStringLiteral("e2e"));
}

void TestHomeE2e::presenceAppearsAndExpires() {
    signInAndLoad();
    QList<OnlineEntries> published;
    // Connected after loading, so the counts below cover what this test causes.
    connect(m_bloc->onlineStream(), &OnlineStream::added, this,
            [&published](const OnlineEntries &entries) { published.append(entries); });
    Json body = Json::object();
    body["visitor"] = kVisitor;
    body["url"] = "https://shop.example/cart";
    body["title"] = "Cart";
    m_sim->control(QStringLiteral("visitor/presence"), body);
    QTRY_VERIFY_WITH_TIMEOUT(m_bloc->onlineList().contains(kVisitor), 10000);
    QCOMPARE(published.size(), 1);
    QCOMPARE(published[0][0].value(QStringLiteral("au")), kVisitor);
    QTRY_COMPARE(m_app->widgetRepository().getVisitor(kVisitor)->currentPage,
                 std::optional<QString>(QStringLiteral("https://shop.example/cartkja:hdCart")));

    // 23 seconds later, with no sign of the visitor, the next pass drops the entry.
    m_clockOffset = 23000;
    // Running the pass directly avoids waiting for its timer; it reads the moved clock and finds
    // the entry too old.
    m_bloc->loopPass();
    QVERIFY(!m_bloc->onlineList().contains(kVisitor));
    QCOMPARE(published.size(), 2);
    // Expiry is published as an empty list, which is how those listening learn that the last
    // visitor has gone.
    QVERIFY(published[1].isEmpty());
}

void TestHomeE2e::gapAfterReconnectionIsFilled() {
    signInAndLoad();
    // The socket side hangs: nothing reaches the console until it is cut and the console reconnects.
    QVERIFY(m_sim->control(QStringLiteral("freeze"))["ok"] == true);
    // Confirms that the freeze holds before the message is written; otherwise it could arrive live
    // and the gap would not be tested.
    QVERIFY(m_sim->control(QStringLiteral("state"))["live"]["sockets"][0]["frozen"] == true);
    const QString text = QStringLiteral("written while the console could not hear");
    Json body = Json::object();
    body["visitor"] = kVisitor;
    body["text"] = text;
    QVERIFY(m_sim->control(QStringLiteral("visitor/message"), body)["ok"] == true);
    // Checked at once and not awaited: the message is on the service but has not reached the
    // store.
    QVERIFY(!boxHolds(conversation(), text));

    QVERIFY(m_sim->control(QStringLiteral("unfreeze"))["ok"] == true);
    QTRY_VERIFY_WITH_TIMEOUT(boxHolds(conversation(), text), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(joined(), 10000);
    QCOMPARE(m_app->widgetRepository().getVisitor(kVisitor)->lastMessage,
             std::optional<QString>(kVisitor + HomeBloc::kSeparator + text));
}

// The service refuses the operator's record twice and the memberships once: the session goes on, with its
// real waits between the askings.
void TestHomeE2e::refusalsOfTheOperatorAtStartAreAskedAgain() {
    QVERIFY(test::signInDemo(*m_app));
    // Armed after signing in and before loading, so the requests made at start are the ones to
    // meet the refusals.
    armFault(*m_sim, "op/get-op.php", "status", 2);
    armFault(*m_sim, "op/get-di.php", "status", 1);
    startLoading();
    QTRY_VERIFY_WITH_TIMEOUT(m_bloc->socket() && m_bloc->socket()->isConnected(), 20000);
    QVERIFY(std::holds_alternative<HomeShowApp>(m_bloc->state()));
    QCOMPARE(m_app->operatorRepository().getLogin(), std::optional<QString>(QStringLiteral("opdemo")));
    // An empty list means that all three refusals were used up. Without this check the test would
    // also pass if the requests had never been made.
    QVERIFY(m_sim->control(QStringLiteral("faults"))["faults"].empty());
}

// The conversation list fails at start: the inbox shows and its stream opens; the list is read again once
// the connection is up, and the failure is lifted.
void TestHomeE2e::conversationListFailureStillOpensTheStream() {
    QVERIFY(test::signInDemo(*m_app));
    armFault(*m_sim, "conv/get.php", "http500", 1);
    startLoading();
    // The notices belong to the bloc made in startLoading(), so the spies cannot be attached
    // sooner. The failure needs an answer from the network, which is handled once the waits below
    // run the event loop.
    QSignalSpy failed(m_bloc->notices(), &HomeNotices::conversationListFailed);
    QSignalSpy read(m_bloc->notices(), &HomeNotices::conversationListRead);
    QTRY_VERIFY_WITH_TIMEOUT(failed.size() == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(joined(), 15000);
    QVERIFY(std::holds_alternative<HomeShowApp>(m_bloc->state()));
    // Exactly one successful read is expected, following the single failure counted above.
    QTRY_VERIFY_WITH_TIMEOUT(read.size() == 1, 15000);
    QVERIFY(!m_bloc->conversationListFailed());
    QVERIFY(m_app->widgetRepository().getVisitor(kVisitor));
}

// What the service refuses leaves the conversation where it was; what it takes moves or ends it.
void TestHomeE2e::refusedMoveCloseAndBlockLeaveTheConversation() {
    signInAndLoad();
    const QString before = simActiveOp(*m_sim, kHeld);
    QSignalSpy moveRefused(m_bloc->notices(), &HomeNotices::moveRefused);
    m_bloc->add(HomeVisitorSelected{kHeld, kWidget});
    // A move acts on the selected conversation, so the selection has to be in place before the
    // move begins.
    QTRY_VERIFY(m_bloc->selectedVisitor() && m_bloc->selectedVisitor()->au == kHeld);
    m_bloc->add(HomeOnChatMoved{QStringLiteral("support")});
    QTRY_VERIFY(m_bloc->movingVisitor());
    armFault(*m_sim, "vi/set-op.php", "status");
    // While a move is under way, selecting an entry names its target: this passes an operator and
    // an empty widget, and leads to the request that was armed to fail.
    m_bloc->add(HomeVisitorSelected{QStringLiteral("opsara"), QString()});
    QTRY_COMPARE_WITH_TIMEOUT(moveRefused.size(), 1, 10000);
    // A refused move stays open so that another target can be chosen, which is why it is cancelled
    // explicitly before the chat part.
    QVERIFY(m_bloc->movingVisitor());
    QCOMPARE(simActiveOp(*m_sim, kHeld), before);
    m_bloc->add(HomeCancelMove{});

    auto chat = ChatScreenBloc::create(*m_app, m_bloc->widgets());
    chat->add(ChatScreenLoad{*m_app->widgetRepository().getVisitor(kHeld), *m_bloc->op(), false});
    QTRY_VERIFY_WITH_TIMEOUT(std::holds_alternative<ChatScreenShowMessages>(chat->state()), 10000);
    // Closing and blocking are held to the same rule: the chat goes back to showing its messages
    // with a refusal set, and the assignment stays the same on the service and in the store.
    for (const char *path : {"chat/close.php", "conv/block.php"}) {
        armFault(*m_sim, path, "status");
        if (QByteArray(path) == "chat/close.php")
            chat->add(ChatScreenCloseConveresation{true});
        else
            chat->add(ChatScreenBlockConveresation{});
        QTRY_VERIFY_WITH_TIMEOUT(std::holds_alternative<ChatScreenShowMessages>(chat->state()) &&
                                     std::get<ChatScreenShowMessages>(chat->state()).refused !=
                                         ChatRefusal::None,
                                 10000);
        QCOMPARE(simActiveOp(*m_sim, kHeld), before);
        QCOMPARE(m_app->widgetRepository().getVisitor(kHeld)->activeOp, before);
    }
    bool ended = false;
    // The end is noted from the signal, so it is caught even if the state moves on between two
    // polls. The plain pointer matters: a shared one captured here would keep the chat alive
    // through its own connection.
    connect(chat.get(), &BlocBase::stateChanged, this, [&ended, raw = chat.get()] {
        const auto *close = std::get_if<ChatScreenClose>(&raw->state());
        if (close && close->ended) ended = true;
    });
    // Each armed fault had a count of one and has been used, so this close is accepted.
    chat->add(ChatScreenCloseConveresation{true});
    QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
    QCOMPARE(simActiveOp(*m_sim, kHeld), QStringLiteral("[]"));
    // The store follows the service with a delay, so this side is awaited while the simulator is
    // read directly.
    QTRY_COMPARE(m_app->widgetRepository().getVisitor(kHeld)->activeOp, QStringLiteral("[]"));
    chat->close();
}

// The closing message set in the widget's settings goes to the visitor when the chat is closed, even in a
// chat opened before it was set.
void TestHomeE2e::closingMessageReachesTheVisitorAndTheCloseGoesOn() {
    signInAndLoad();
    auto chat = ChatScreenBloc::create(*m_app, m_bloc->widgets());
    // The chat is loaded before the message is set; loading it afterwards would not show that an
    // open chat picks up the new setting.
    chat->add(ChatScreenLoad{*m_app->widgetRepository().getVisitor(kHeld), *m_bloc->op(), false});
    QTRY_VERIFY_WITH_TIMEOUT(std::holds_alternative<ChatScreenShowMessages>(chat->state()), 10000);

    const QString text = QString::fromUtf8("ممنون از گفتگو، روز خوبی داشته باشید!");
    MWidget widget;
    // The identifier is enough, because the settings are loaded from the service by the request
    // below.
    widget.au = kWidget;
    auto settings = EndConvBloc::create(*m_app, widget);
    settings->add(EndConvLoadRequest{});
    QTRY_VERIFY_WITH_TIMEOUT(std::holds_alternative<EndConvLoaded>(settings->state()), 10000);
    settings->add(EndConvSet{true, text});
    // Both conditions are needed: eoc can already show the new choice while the store is still in
    // progress.
    QTRY_VERIFY_WITH_TIMEOUT(std::get<EndConvLoaded>(settings->state()).eoc &&
                                 !std::get<EndConvLoaded>(settings->state()).saving,
                             10000);
    // Saving ends after a failure too, so success has to be checked separately.
    QVERIFY(!std::get<EndConvLoaded>(settings->state()).storeFailed);

    bool ended = false;
    connect(chat.get(), &BlocBase::stateChanged, this, [&ended, raw = chat.get()] {
        const auto *close = std::get_if<ChatScreenClose>(&raw->state());
        if (close && close->ended) ended = true;
    });
    chat->add(ChatScreenCloseConveresation{true});
    QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
    const Json state = m_sim->control(QStringLiteral("state"));
    // Counts over all channels, so a total of one shows that the message was sent once and did not
    // also land in another conversation.
    int found = 0;
    for (const auto &conversation : state["messages"].items()) {
        for (const Json &message : conversation.value()) {
            if (message.value("data", std::string()) == text.toStdString()) ++found;
        }
    }
    QCOMPARE(found, 1);
    QCOMPARE(simActiveOp(*m_sim, kHeld), QStringLiteral("[]"));
    chat->close();
    settings->close();
}

QTEST_GUILESS_MAIN(TestHomeE2e)
#include "tst_home_e2e.moc"
