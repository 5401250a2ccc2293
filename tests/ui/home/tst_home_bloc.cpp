/*
 * Drives HomeBloc from outside and checks what it leaves behind: the states it shows, requests
 * sent, rooms joined, visitors and messages stored, sounds played and online entries published. A
 * test builds a Fixture, scripts what the fake service answers, calls load() or add() with a
 * HomeLoad, then delivers socket payloads or adds events and compares the recorded lists. Answers
 * that a load reads must be scripted before it, and the socket exists only once a load has got far
 * enough to make one. Event times must grow within a test unless a drop is what it checks, because
 * the bloc ignores events that are not newer. The clock is the Fixture's now, which moves only
 * when a test changes it, so limits in milliseconds can be met exactly.
 */
#include "stream/stream_status.h"
#include "data/repository/app_repository.h"
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "support/fake_repositories.h"
#include "support/fake_sound_player.h"
#include "support/fake_stream_socket.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/bloc/stream_event_decoder.h"
#include "ui/home/conversation_ownership.h"
#include "data/repository/vi_list_listeners.h"

#include <QSignalSpy>
#include <QTest>

#include <numeric>

using namespace nuvaro;
using nuvaro::test::d;
using nuvaro::test::j;
using nuvaro::test::q;

namespace {

// Stands between the author and the text in a visitor's last message, so a message "hello" from v1
// is expected as "v1", this separator and "hello".
const QString kSep = HomeBloc::kSeparator;
constexpr qint64 kNow = 1700000000000; // a fixed clock

// Turns the active alternative of the state variant into a name, so that a run of states can be
// compared as a list of strings. The names must stand in the order of the variant's alternatives:
// index 1 gives "HomeShowApp". An alternative added to the variant needs its name at the same
// place here, or states are misnamed and the last index reads past the array.
QString nameOf(const HomeState &state) {
    static const char *names[] = {"HomeInitial",       "HomeShowApp",   "HomeFirstStep",
                                  "HomeNoWidgetError", "HomeNoAuError", "HomeNewWidget"};
    return QString::fromLatin1(names[state.index()]);
}

// The operator's record as op/get-op.php gives it. A first-step of "0" lets the load go on to the
// app, while "1" ends it in HomeFirstStep. The name is built from au because selection() later
// expects "Name of op2" as the title of a chat with that partner.
Json operatorJson(const QString &au, const QString &firstStep = QStringLiteral("0")) {
    Json op = j(R"({"id":"4","mail":"a@b.co","connection-status":"on","app-settings":""})");
    op["au"] = au;
    op["name"] = QStringLiteral("Name of ") + au;
    op["first-step"] = firstStep;
    return op;
}

// One membership of an operator in a widget. The id is "1" in all of them, so tests tell
// memberships apart by au and op-au. The grade matters to the load: the member graded "creator"
// becomes the creatorAu of the widget's credits.
Json diJson(const QString &widget, const QString &grade, const QString &op) {
    Json di = Json::object();
    di["id"] = "1";
    di["au"] = widget;
    di["grade"] = grade;
    di["op-au"] = op;
    return di;
}

// A widget's record. Its config is a text that holds JSON, not a nested object, so a test that
// wants departments or rules passes the whole configuration as a string.
Json widgetJson(const QString &au, const QString &config = QStringLiteral("{}")) {
    Json widget = j(R"({"id":"1","name":"n","title":"t","content":"c","config":"{}"})");
    widget["au"] = au;
    widget["config"] = config;
    return widget;
}

// A visitor's record as the service sends it. The active-op is a text holding a list of
// "department:operator" entries, such as ["firstDefault:op1"]. The last message "x" and the
// January 2024 times are the marks by which tests see that a stored visitor was left untouched.
Json visitorJson(const QString &au, const QString &widget, const QString &activeOp,
                 const QString &lastMessageTs = QStringLiteral("2024-01-01 10:00:00")) {
    Json visitor = j(R"({"id":"7","name":"Sara","descr":"d","tags":"[]","ip":"1.2.3.4","os":"Linux",
                         "browser":"Firefox","last-message":"x","last-action":"2024-01-01 10:00:00"})");
    visitor["au"] = au;
    visitor["widget-au"] = widget;
    visitor["active-op"] = activeOp;
    visitor["last-message-ts"] = lastMessageTs;
    return visitor;
}

// A chat message whose channel is made from visitor and widget by channelIdMaker, the same key
// that boxOf() reads, so a stored message is found again. Its time, in May 2024, is later than the
// default times of visitorJson(), which makes it visible when a message moves the visitor's times.
Message message(const QString &id, const QString &from, const QString &visitor, const QString &widget,
                const QString &type = QStringLiteral("TEXT"), const QString &data = QStringLiteral("hello")) {
    Message m;
    m.id = id;
    m.type = type;
    m.data = data;
    m.reply = QStringLiteral("0");
    m.from = from;
    m.time = QStringLiteral("2024-05-01 12:00:00");
    m.visitor = visitor;
    m.channel = channelIdMaker(visitor, widget);
    return m;
}

// The payload of a socket "message" event carrying a plain stream event.
Json plainEvent(const QString &type, const QString &data, const QString &from, qint64 time,
                const QStringList &receivers = {QStringLiteral("w1")}) {
    // The result is JSON in text twice over: the receivers are a list dumped to a string, and the
    // whole outer object is dumped and returned as one JSON string, since the decoder expects a
    // text payload and not an object.
    Json event = Json::object();
    event["time"] = time;
    event["type"] = type;
    event["data"] = data;
    event["receivers"] = json::dump(json::textArray(receivers));
    event["from"] = from;
    // The marker is the text "true", not a boolean. It makes the decoder read data as it stands;
    // with another value, as a row of decoding_data() shows, data is taken as enciphered.
    event["node"] = "true";
    Json outer = Json::object();
    outer["data"] = event;
    return Json(json::dump(outer).toStdString());
}

// Presence of a visitor's page. The name "widget" sets it apart from an operator's presence, which
// carries "operator". The presence object is dumped to text before plainEvent() wraps it, so the
// receiver has to parse it separately from the event around it.
Json presenceEvent(const QString &from, qint64 time, bool typing = false,
                   const QStringList &receivers = {QStringLiteral("w1")}) {
    Json presence =
        j(R"({"name":"widget","is-typing-val":"","pg-url":"https://shop.example/a","pg-tit":"A"})");
    presence["is-typing"] = typing;
    return plainEvent(QStringLiteral("online"), json::dump(presence), from, time, receivers);
}

// The operator op1 is in w1 (creator) and w2; op2 and op3 are partners.
struct Fixture : test::FakeRepositories {
    // Members are destroyed in reverse order, so bloc, declared last, lets go of its HomeBloc
    // before the lists, the status and the listeners that its callbacks write to or point at. A
    // new member used by the platform's callbacks belongs above bloc.
    ViListListeners listeners;
    StreamStatus status;
    QList<StreamStatus::State> marks; // what the window showed, in order
    int retryMs = 60000;              // work that failed waits this long (tests that retry shorten it)
    QList<int> delaysAsked;           // the attempt of every wait asked for
    // The bloc receives ownership of the socket when makeSocket returns, so the fixture keeps a
    // guarded pointer that turns null should the socket be destroyed.
    QPointer<test::FakeStreamSocket> socket;
    int socketsMade = 0;
    int restarts = 0;
    qint64 now = kNow;
    QStringList played;
    // The name of the state at each stateChanged signal, in order. The connection is made after
    // the bloc is built, so the initial state is not in the list.
    QStringList states;
    QList<OnlineEntries> published;
    QList<int> waits; // what the holder waited for, in milliseconds; tests never wait that long
    // Members of each widget by its au. The responder looks here at the moment of a request, so a
    // test may change a widget's members after building the fixture, as long as it does so before
    // the load.
    QHash<QString, Json> membersOf;
    QHash<QString, QString> configOf; // widget au -> its configuration text, "{}" when not given
    std::shared_ptr<HomeBloc> bloc;

    // Sets up a signed-in operator op1 and a service that answers a complete load. Answers that
    // depend on the path alone are entered with answerOk(), where a test can replace them; those
    // that depend on the au asked for come from the responder.
    Fixture() {
        operators.au(QStringLiteral("op1"));
        client.answerOk(QStringLiteral("op/get-op.php"), operatorJson(QStringLiteral("op1")));
        client.answerOk(
            QStringLiteral("op/get-di.php"),
            Json::array({diJson(QStringLiteral("w1"), QStringLiteral("creator"), QStringLiteral("op1")),
                         diJson(QStringLiteral("w2"), QStringLiteral("admin"), QStringLiteral("op1"))}));
        // In w1 the operator op1 is the creator and op2 the only other member, so a w1
        // conversation can be handed to op2 and not to op3.
        membersOf.insert(
            QStringLiteral("w1"),
            Json::array({diJson(QStringLiteral("w1"), QStringLiteral("creator"), QStringLiteral("op1")),
                         diJson(QStringLiteral("w1"), QStringLiteral("admin"), QStringLiteral("op2"))}));
        // op2 is listed again here and op1 comes last, so that the load has to drop a repeated
        // partner and the operator itself. Read after w1, the members give the partners op2, op3.
        membersOf.insert(
            QStringLiteral("w2"),
            Json::array({diJson(QStringLiteral("w2"), QStringLiteral("admin"), QStringLiteral("op2")),
                         diJson(QStringLiteral("w2"), QStringLiteral("creator"), QStringLiteral("op3")),
                         diJson(QStringLiteral("w2"), QStringLiteral("admin"), QStringLiteral("op1"))}));
        // Two conversations: v1 in w1 is held by op1, and v2 in w2 by op9, who is no member of
        // either widget. The sounds and the answering tests rely on this difference.
        client.answerOk(QStringLiteral("conv/get.php"),
                        Json::array({visitorJson(QStringLiteral("v1"), QStringLiteral("w1"),
                                                 QStringLiteral("[\"firstDefault:op1\"]")),
                                     visitorJson(QStringLiteral("v2"), QStringLiteral("w2"),
                                                 QStringLiteral("[\"firstDefault:op9\"]"))}));
        client.answerOk(QStringLiteral("quick-reply/get.php"), Json::array());
        // Consulted ahead of the fixed answers: startReadsAskAgainBeforeGivingUp() refuses from
        // here a path that also has an answerOk(). Returning nullopt leaves a request to those
        // fixed answers.
        client.responder = [this](const test::FakeServiceClient::Request &request) -> std::optional<Json> {
            const QString au = request.value(QStringLiteral("au"));
            if (request.path == QStringLiteral("wi/get-di.php") && membersOf.contains(au))
                return okAnswer(membersOf.value(au));
            if (request.path == QStringLiteral("wi/get.php"))
                return okAnswer(widgetJson(au, configOf.value(au, QStringLiteral("{}"))));
            // The operator's own record is left out on purpose: a request for op1 falls through to
            // the fixed answer, which loadStopsEarly() replaces to make the operator unknown or
            // new. Partners get a record made on the spot.
            if (request.path == QStringLiteral("op/get-op.php") && au != QStringLiteral("op1") &&
                !au.isEmpty())
                return okAnswer(operatorJson(au));
            return std::nullopt;
        };
        // Only w1 has a help center file, with one category of two questions. A full load is
        // therefore expected to find two questions, both tagged with w1, and to get over the file
        // that w2 lacks.
        client.files.insert(QStringLiteral("help-center/jsons/w1.json"),
                            j(R"([{"code":"c1","title":"T","content":"C","questions":[
                                {"code":"q1","title":"Q1","elements":[]},{"code":"q2","title":"Q2","elements":[]}]}])"));
        makeBloc();
    }

    // The wrapping of a successful answer. The status text decides: "Ok" with data is taken, while
    // the tests use other texts, such as "Fail" or "Not allowed", for a service that was reached
    // but refused.
    static Json okAnswer(const Json &data) {
        Json answer = Json::object();
        answer["status_message"] = "Ok";
        answer["data"] = data;
        return answer;
    }

    // Builds the bloc with a platform whose clock, waits, socket, sounds and restart are all under
    // the test's hand. The callbacks capture this, so a Fixture has to stay where it was built and
    // must not be copied or moved.
    void makeBloc() {
        HomeBloc::Platform platform(Envelope("0123456789abcdef", "fedcba9876543210"),
                                    QUrl(QStringLiteral("http://service.test")));
        platform.listeners = &listeners;
        platform.streamStatus = &status;
        // Notes the attempt and returns the same delay whatever the attempt is. At the default of
        // 60000 ms no retry falls within a test; retryMs is read at each call, so a test can
        // shorten it to 10 after the bloc is built.
        platform.retryDelay = [this](int attempt) {
            delaysAsked.append(attempt);
            return retryMs;
        };
        // How long a join may stay unanswered before it counts as done. It is short so that the
        // silent service in liveOnlyOnceTheRoomsAreJoinedAndCaughtUp() turns live well within the
        // five seconds a QTRY macro waits by default.
        platform.joinAnswerMs = 100;
        QObject::connect(&status, &StreamStatus::changed, &status,
                         [this](StreamStatus::State state) { marks.append(state); });
        // The raw pointer is taken before the unique_ptr is handed over. The count tells a reload
        // that keeps its socket from one that makes another.
        platform.makeSocket = [this] {
            auto made = std::make_unique<test::FakeStreamSocket>();
            socket = made.get();
            ++socketsMade;
            return made;
        };
        platform.makeSoundPlayer = [this] { return std::make_unique<test::FakeSoundPlayer>(played); };
        platform.now = [this] { return now; };
        platform.restartApp = [this] { ++restarts; };
        // With no delay the restart after a sign-out falls within the wait of add(), so restarts
        // can be compared right after it.
        platform.restartDelayMs = 0;
        // A coroutine that finishes without suspending: it notes the length and returns, so the
        // growing waits between reads at start, about ten seconds in all, pass at once and can
        // still be checked from the list.
        platform.sleep = [this](int ms) -> QCoro::Task<> {
            waits.append(ms);
            co_return;
        };
        // The platform is moved into the bloc, so whatever a test needs in it has to be set above
        // this line. Later changes work only through what the callbacks read from the fixture,
        // such as now and retryMs.
        bloc = std::make_shared<HomeBloc>(HomeBloc::Repositories{operators, widgets, visitors, app},
                                          std::move(platform));
        QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(),
                         [this] { states.append(nameOf(bloc->state())); });
        QObject::connect(bloc->onlineStream(), &OnlineStream::added, bloc.get(),
                         [this](const OnlineEntries &entries) { published.append(entries); });
    }

    // Sends an event and runs the event loop until no handler of the bloc is at work, so the
    // caller sees finished results. Work that merely waits on a timer is not covered; tests of
    // retries use their own QTRY checks.
    void add(const HomeEvent &event) {
        bloc->add(event);
        QTRY_COMPARE(bloc->runningHandlers(), 0);
    }
    // The usual start: the load gathers the data and makes the socket, then the connection comes
    // up, which joins the rooms and starts the catch-up. It does not wait for that last part, so a
    // test that needs it finished waits for runningHandlers() or for the Live status.
    void load() {
        add(HomeLoad{QStringLiteral("All")});
        // QVERIFY returns from load() on failure, so the null socket of a load that stopped early
        // is not used on the next line.
        QVERIFY(socket);
        socket->goUp();
    }
    // Brings a payload in as the socket would, under the event name "message" whatever type the
    // stream event inside has, and waits until it is handled.
    void deliver(const Json &payload) {
        socket->deliver(QStringLiteral("message"), payload);
        QTRY_COMPARE(bloc->runningHandlers(), 0);
    }
    // The time given here is the event's stamp, which decides whether the event is new. It is
    // separate from the message's own time, which ends up in the visitor's record.
    void deliverMessage(const Message &m, qint64 time) {
        deliver(plainEvent(QStringLiteral("message"), m.toJson(), m.from.value_or(QString()), time));
    }
    // Gives an empty Visitor when none is stored, so a comparison fails plainly instead of
    // crashing. Whether a visitor exists at all has to be asked of widgets.getVisitor().
    Visitor stored(const QString &au) { return widgets.getVisitor(au).value_or(Visitor{}); }
    QList<Message> boxOf(const QString &visitor, const QString &widget) {
        return store.boxes->box<Message>(channelIdMaker(visitor, widget)).values();
    }
    // Counts from the building of the fixture, load included. Tests that look at a later step take
    // the count before it and compare the difference.
    int requestsTo(const QString &path) const {
        return static_cast<int>(std::count_if(client.requests.begin(), client.requests.end(),
                                              [&](const auto &request) { return request.path == path; }));
    }
    // Searches from the newest request back and gives an empty request when the path was not asked
    // for, so its values then compare as empty texts.
    test::FakeServiceClient::Request lastRequestTo(const QString &path) const {
        for (auto request = client.requests.rbegin(); request != client.requests.rend(); ++request) {
            if (request->path == path) return *request;
        }
        return {};
    }
    // Throws std::bad_variant_access if the state is another one, so it is for use after a load
    // that reached the app.
    const HomeShowApp &shown() const { return std::get<HomeShowApp>(bloc->state()); }
    // Retries of failed work, as opposed to the occasional looks that ask for the longest delay.
    int retriesAsked() const {
        // The attempt number tells the two kinds apart: below 30 is a retry, 30 or more a look.
        // With attempts 0, 1 and 30 asked for, this gives 2 and looksAsked() gives 1. A retry that
        // went on to attempt 30 would be counted as a look.
        return static_cast<int>(
            std::count_if(delaysAsked.begin(), delaysAsked.end(), [](int attempt) { return attempt < 30; }));
    }
    int looksAsked() const { return static_cast<int>(delaysAsked.size()) - retriesAsked(); }
    // Counts attempts to send one message, known by the code in "cid", whether the service took
    // them or not. A message refused once and then taken gives 2.
    int sendsOf(const QString &code) const {
        return static_cast<int>(
            std::count_if(client.requests.begin(), client.requests.end(), [&](const auto &request) {
                return request.path == QStringLiteral("chat/send.php") &&
                       request.value(QStringLiteral("cid")) == code;
            }));
    }
    // The service takes a sent message when `takes` says so, answering with its stored copy.
    void answerSends(std::function<bool(const QString &code)> takes) {
        // The responder in place is copied before it is replaced and still answers the other
        // paths, so this can be called on a fixture whose widgets, members and partners must go on
        // working.
        auto previous = client.responder;
        client.responder = [previous,
                            takes](const test::FakeServiceClient::Request &request) -> std::optional<Json> {
            if (request.path != QStringLiteral("chat/send.php"))
                return previous ? previous(request) : std::nullopt;
            const QString code = request.value(QStringLiteral("cid"));
            // A refusal, not a lost connection: the service is reached but does not take the
            // message, so the draft has to stay and be sent again.
            if (!takes(code)) return j(R"({"status_message":"Fail"})");
            // The stored copy carries the bare code as its id, while the draft has it behind
            // kDraftIdPrefix. That is how tests see a draft replaced: its id turns from the
            // prefixed code into plain "aaaaa".
            Json stored = j(R"({"type":"TEXT","reply":"0","time":"2024-07-01 09:00:00"})");
            stored["id"] = code;
            stored["data"] = request.value(QStringLiteral("data"));
            stored["from"] = request.value(QStringLiteral("from"));
            stored["visitor"] = request.value(QStringLiteral("chone"));
            stored["department"] = request.value(QStringLiteral("department"));
            return okAnswer(stored);
        };
    }
    // A message of an earlier run that the service never took, in a box whose records are not in memory.
    void leaveDraft(const QString &visitor, const QString &widget, const QString &code, const QString &text) {
        Message draft = message(VisitorRepository::kDraftIdPrefix + code, QStringLiteral("op1"), visitor,
                                widget, QStringLiteral("TEXT"), text);
        draft.time = VisitorRepository::kDraftTime;
        draft.department = QStringLiteral("firstDefault");
        // The draft is written straight to the box under the conversation's key, without the bloc,
        // and then released, so that the bloc can come upon it only by reading the store.
        Box<Message> &box = store.boxes->box<Message>(channelIdMaker(visitor, widget));
        box.add(draft);
        box.release();
    }
    // The ids in the order the box gives them, so a comparison checks at once which messages were
    // stored, that none is there twice, and their order.
    QStringList idsIn(const QString &visitor, const QString &widget) {
        QStringList ids;
        for (const Message &stored : boxOf(visitor, widget))
            ids.append(stored.id);
        return ids;
    }
};

// The address expected for a numbered sound. In these tests 9 goes with a message outside the open
// chat, 17 with one inside it and 11 with a visitor who appears. Addresses are compared as text,
// so the double slash after the host counts.
QString sound(int number) {
    return QStringLiteral("http://service.test//php/fx/%1.mp3").arg(number);
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs a slot with the one of the same
// name ending in _data for its rows. A test builds its own Fixture, so none depends on what
// another left behind.
class TestHomeBloc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadStopsEarly_data();
    void loadStopsEarly();
    void startReadsAskAgainBeforeGivingUp_data();
    void startReadsAskAgainBeforeGivingUp();
    void conversationListFailureStillOpensTheStream_data();
    void conversationListFailureStillOpensTheStream();
    void loadGathersTheWorkingData();
    void loadToleratesBrokenWidgets();
    void reloadKeepsOneSocketAndRoutine();
    void decoding_data();
    void decoding();
    void eventTimeFilter();
    void messageUpdatesVisitorAndBox();
    void messageKinds();
    void messageOfUnknownVisitor();
    void messagesOutOfScopeAreDropped();
    void sounds_data();
    void sounds();
    void presence();
    void presenceExpiry();
    void visitorChanged();
    void sharePayloadAndPacing();
    void pushTokenRegistered();
    void selection();
    void moveAndClose();
    void darkChoiceHoldsUntilGivenBack();
    void moveThatCannotReachTheServiceStays();
    void moveTheServiceRefusesStays();
    void moveOffersTheWidgetsOperatorsDepartmentFirst_data();
    void moveOffersTheWidgetsOperatorsDepartmentFirst();
    void moveToAnOperatorOfAnotherWidgetIsRefused();
    void toAllMessage();
    void reconnectionCatchesUp();
    void startCatchesUpWhatTheStoppedConsoleMissed();
    void conversationStaysToCatchUpUntilFetched();
    void messageOfTheLastHeardSecondIsCaughtUp();
    void liveOnlyOnceTheRoomsAreJoinedAndCaughtUp();
    void failedCatchUpIsTriedAgainUntilItSucceeds_data();
    void failedCatchUpIsTriedAgainUntilItSucceeds();
    void eventFarAheadOfTheServiceClockDoesNotSilenceTheStream();
    void unsentMessagesOfEveryConversationGoOutAgain();
    void unsentMessagesGoOutWhenTheServiceAnswersAgain();
    void answerFromOutsideTheChatGoesThroughTheOutbox();
};

// Four starts that end before a socket is made. Only the operator the service does not know leads
// to a restart; a missing au, a first step and an empty list of widgets just show their state.
void TestHomeBloc::loadStopsEarly_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("restarts");
    QTest::newRow("no stored au") << "noAu"
                                  << "HomeNoAuError" << 0;
    QTest::newRow("unknown operator signs out") << "unknownOp"
                                                << "HomeNoAuError" << 1;
    QTest::newRow("first step") << "firstStep"
                                << "HomeFirstStep" << 0;
    QTest::newRow("no widget") << "noWidget"
                               << "HomeNoWidgetError" << 0;
}

// Spoils one answer of the fixture as the row says, runs the load and checks that exactly one
// state came out, with no socket made and no loop running.
void TestHomeBloc::loadStopsEarly() {
    QFETCH(QString, setup);
    QFETCH(QString, state);
    QFETCH(int, restarts);
    Fixture f;
    // Takes away the au that the fixture's constructor stored, so the load finds nobody signed in.
    if (setup == QStringLiteral("noAu")) f.store.preferences->remove(QStringLiteral("opmyAu"));
    if (setup == QStringLiteral("unknownOp"))
        f.client.answerStatus(QStringLiteral("op/get-op.php"), QStringLiteral("Fail"));
    if (setup == QStringLiteral("firstStep"))
        f.client.answerOk(QStringLiteral("op/get-op.php"),
                          operatorJson(QStringLiteral("op1"), QStringLiteral("1")));
    if (setup == QStringLiteral("noWidget"))
        f.client.answerOk(QStringLiteral("op/get-di.php"), Json::array());
    // A login is saved first so that the sign-out can be seen: afterwards it is an empty text and
    // not a missing one.
    f.operators.saveLogin(QStringLiteral("op1"));
    f.add(HomeLoad{QStringLiteral("All")});
    QCOMPARE(f.states, QStringList{state});
    QCOMPARE(f.restarts, restarts);
    QCOMPARE(f.socketsMade, 0);
    QVERIFY(!f.bloc->isLooping());
    if (setup == QStringLiteral("unknownOp"))
        QCOMPARE(f.operators.getLogin(), std::optional<QString>(QString()));
    if (setup == QStringLiteral("firstStep"))
        QCOMPARE(std::get<HomeFirstStep>(f.bloc->state()).au, QStringLiteral("op1"));
    if (setup == QStringLiteral("noWidget")) {
        // An answered empty list is no refusal: nothing is asked again.
        QCOMPARE(f.requestsTo(QStringLiteral("op/get-di.php")), 1);
        QVERIFY(f.waits.isEmpty());
    }
    // The start time is noted even by a load that stops early, the one without a stored au
    // included.
    QVERIFY(f.operators.serverTime(QStringLiteral("appStarted")).has_value());
}

// A refusal of the operator's record or memberships at start is asked again with growing waits over about
// ten seconds; only one that lasts signs out or tells that there is no widget.
void TestHomeBloc::startReadsAskAgainBeforeGivingUp_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("restarts");
    const QString op = QStringLiteral("op/get-op.php");
    const QString di = QStringLiteral("op/get-di.php");
    // A read refused n times is asked n + 1 times, up to six in all. Five refusals are thus the
    // most a start gets over, with the sixth answer being the good one; 99 stands for a service
    // that does not stop refusing.
    QTest::newRow("operator refused once") << op << 1 << "HomeShowApp" << 2 << 0;
    QTest::newRow("operator refused five times") << op << 5 << "HomeShowApp" << 6 << 0;
    QTest::newRow("operator refused throughout signs out") << op << 99 << "HomeNoAuError" << 6 << 1;
    QTest::newRow("memberships refused once") << di << 1 << "HomeShowApp" << 2 << 0;
    QTest::newRow("memberships refused throughout: no widget") << di << 99 << "HomeNoWidgetError" << 6 << 0;
}

// Refuses one path the given number of times and lets the rest through, then checks the final
// state, the number of requests and the waits between them.
void TestHomeBloc::startReadsAskAgainBeforeGivingUp() {
    QFETCH(QString, path);
    QFETCH(int, refusals);
    QFETCH(QString, state);
    QFETCH(int, asked);
    QFETCH(int, restarts);
    Fixture f;
    f.operators.saveLogin(QStringLiteral("op1"));
    int refused = 0;
    // Kept as a copy for the new responder to call. Calling through f.client.responder from inside
    // it would call the new one again without end.
    auto answer = f.client.responder;
    f.client.responder = [&, answer](const test::FakeServiceClient::Request &request) -> std::optional<Json> {
        if (request.path == path && refused < refusals) {
            ++refused;
            return j(R"({"status_message":"Server is busy"})");
        }
        return answer(request);
    };
    f.add(HomeLoad{QStringLiteral("All")});
    QCOMPARE(f.states.last(), state);
    QCOMPARE(f.requestsTo(path), asked);
    QCOMPARE(f.restarts, restarts);
    // A wait lies between two requests and not after the last: six requests give five waits, and a
    // single refusal gives two requests and one wait.
    QCOMPARE(f.waits.size(), asked - 1);
    QCOMPARE(f.operators.getLogin(), std::optional<QString>(restarts ? QString() : QStringLiteral("op1")));
    // Holds just for the rows that refuse throughout, with 99 refusals against 6 requests. The row
    // with five refusals recovers on its sixth request and is left out, since 5 is not above 6.
    if (refusals > asked) {
        // Each wait longer than the one before, about ten seconds in all.
        for (qsizetype at = 1; at < f.waits.size(); ++at)
            QVERIFY(f.waits[at] > f.waits[at - 1]);
        const int total = std::accumulate(f.waits.begin(), f.waits.end(), 0);
        QVERIFY2(total >= 8000 && total <= 12000, qPrintable(QString::number(total)));
    }
}

// A conversation list that cannot be read still opens the inbox and its stream; the holder says the list
// failed until a read succeeds.
void TestHomeBloc::conversationListFailureStillOpensTheStream_data() {
    // The list can fail in two ways: the service is not reached, or it is reached and refuses.
    // Both must leave the inbox usable.
    QTest::addColumn<bool>("unreachable");
    QTest::newRow("unreachable") << true;
    QTest::newRow("refused") << false;
}

void TestHomeBloc::conversationListFailureStillOpensTheStream() {
    QFETCH(bool, unreachable);
    Fixture f;
    const QString path = QStringLiteral("conv/get.php");
    // Kept before the answer is spoiled, because answerStatus() puts the refusal in its place; the
    // end of the test puts the good list back.
    const Json list = f.client.answers.value(path);
    if (unreachable)
        f.client.unreachable.insert(path);
    else
        f.client.answerStatus(path, QStringLiteral("Fail"));
    // Both spies are set up before the load, since the failure is announced during it and a later
    // spy would miss that.
    QSignalSpy failed(f.bloc->notices(), &HomeNotices::conversationListFailed);
    QSignalSpy read(f.bloc->notices(), &HomeNotices::conversationListRead);
    f.load();
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);
    QCOMPARE(f.states, (QStringList{QStringLiteral("HomeShowApp"), QStringLiteral("HomeShowApp")}));
    QCOMPARE(f.socketsMade, 1);
    QVERIFY(f.bloc->isLooping());
    QCOMPARE(f.socket->sentNamed(QStringLiteral("join")).size(), 1);
    // Told once, although by now the load is done and the connection has come up. The flag keeps
    // the failure readable for a part of the window that was not there when the signal went out.
    QCOMPARE(failed.size(), 1);
    QVERIFY(f.bloc->conversationListFailed());
    QCOMPARE(f.widgets.getVisitorsBox().size(), 0);

    // A message that arrives meanwhile is stored all the same.
    f.client.answerOk(QStringLiteral("vi/get-vi.php"),
                      visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]")));
    // With no list read, v1 is not stored, so handling its message needs the vi/get-vi.php answer
    // set just above.
    f.deliverMessage(
        message(QStringLiteral("m1"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")), 10);
    QCOMPARE(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).size(), 1);

    f.add(HomeRefreshConversations{});
    QCOMPARE(failed.size(), 2); // still failing: said again
    // The two lines undo both kinds of failure: clearing the set helps the unreachable row, and
    // putting the list back helps the refused one.
    f.client.unreachable.clear();
    f.client.answers.insert(path, list);
    f.add(HomeRefreshConversations{});
    QCOMPARE(read.size(), 1);
    QVERIFY(!f.bloc->conversationListFailed());
    QCOMPARE(f.widgets.getVisitorsBox().size(), 2);
}

// Checks a complete load: what HomeShowApp carries, what is stored, how often the service was
// asked, and which rooms are joined.
void TestHomeBloc::loadGathersTheWorkingData() {
    Fixture f;
    f.load();
    QCOMPARE(f.states, (QStringList{QStringLiteral("HomeShowApp"), QStringLiteral("HomeShowApp")}));
    const HomeShowApp &app = f.shown();
    QCOMPARE(app.op.au, QStringLiteral("op1"));
    QCOMPARE(app.mode, QStringLiteral("normal"));
    QVERIFY(!app.selectedVisitor);
    QCOMPARE(app.di.size(), 2);
    // Partners: one per operator, in the order met.
    QStringList partners;
    for (const Di &partner : app.partners)
        partners.append(partner.opAu);
    QCOMPARE(partners, (QStringList{QStringLiteral("op2"), QStringLiteral("op3")}));
    QCOMPARE(app.widgetCredits.size(), 2);
    // The creator is found among the members by grade: op1 for w1, op3 for w2. The remaining
    // credit is asked for by creator, so two requests go out and the last one names op3.
    QCOMPARE(app.widgetCredits[0].creatorAu, QStringLiteral("op1"));
    QCOMPARE(app.widgetCredits[1].creatorAu, QStringLiteral("op3"));
    QCOMPARE(f.requestsTo(QStringLiteral("invoice/get-remaining.php")), 2);
    QCOMPARE(f.lastRequestTo(QStringLiteral("invoice/get-remaining.php")).value(QStringLiteral("au")),
             QStringLiteral("op3"));
    // True for op1, who is the creator of w1 though a plain admin in w2.
    QVERIFY(app.isCreator);
    // Articles of w1 tagged with it; w2 has no help center file.
    QCOMPARE(app.helpQuestions.size(), 2);
    QCOMPARE(app.helpQuestions[1].widgetAu, QStringLiteral("w1"));
    QCOMPARE(app.widgets.size(), 2);
    QCOMPARE(f.widgets.getVisitorsBox().size(), 2);
    QVERIFY(f.listeners.isOpen());
    QCOMPARE(f.requestsTo(QStringLiteral("quick-reply/get.php")), 2);

    // Joined rooms: widgets, partner chats, online rooms.
    QCOMPARE(f.socketsMade, 1);
    QVERIFY(f.bloc->isLooping());
    // One join carries the six rooms together: two widgets, two partner chats and two online
    // rooms. A partner chat's room starts with the operator's own au and ends in "-operatorsChat".
    const QList<Json> joins = f.socket->sentNamed(QStringLiteral("join"));
    QCOMPARE(joins.size(), 1);
    QCOMPARE(d(joins[0]), d(j(R"({"rooms":["w1","w2","op1aannnnnndddop2-operatorsChat",
                                    "op1aannnnnndddop3-operatorsChat","w1onlineLi","w2onlineLi"]})")));
}

// Spoils w2 in three places at once and expects the load to leave out just what could not be read,
// while w1 and the socket are as in a normal start.
void TestHomeBloc::loadToleratesBrokenWidgets() {
    Fixture f;
    // w2's members name no creator; w2's record does not read; its help center is unreachable.
    f.membersOf.insert(
        QStringLiteral("w2"),
        Json::array({diJson(QStringLiteral("w2"), QStringLiteral("admin"), QStringLiteral("op1"))}));
    // Copied before it is replaced, so that the new responder can pass on the requests it does not
    // spoil.
    auto answerWidget = f.client.responder;
    f.client.responder =
        [answerWidget](const test::FakeServiceClient::Request &request) -> std::optional<Json> {
        if (request.path == QStringLiteral("wi/get.php") &&
            request.value(QStringLiteral("au")) == QStringLiteral("w2"))
            return Fixture::okAnswer(j(R"({"id":"1","au":"w2"})"));
        return answerWidget(request);
    };
    f.client.unreachable.insert(QStringLiteral("help-center/jsons/w2.json"));
    f.load();
    const HomeShowApp &app = f.shown();
    // Only w1 has a creator among its members, so w2 gives no credit entry and the count is one,
    // not two.
    QCOMPARE(app.widgetCredits.size(), 1);
    QCOMPARE(app.widgets.size(), 1);
    QCOMPARE(app.widgets[0].au, QStringLiteral("w1"));
    QCOMPARE(app.helpQuestions.size(), 2);
    QCOMPARE(f.socketsMade, 1);
}

void TestHomeBloc::reloadKeepsOneSocketAndRoutine() {
    Fixture f;
    f.load();
    f.add(HomeLoad{QStringLiteral("w1")});
    f.add(HomeLoad{QStringLiteral("All")});
    QCOMPARE(f.socketsMade, 1);
    QCOMPARE(f.socket->opened, 1);
    // The connection joined once and each of the two reloads joins again over the same socket,
    // which makes three joins on a socket opened once.
    QCOMPARE(f.socket->sentNamed(QStringLiteral("join")).size(), 3);
    QCOMPARE(f.bloc->widgetFilter(), QStringLiteral("All"));
    // Nothing gathered twice.
    QCOMPARE(f.shown().widgetCredits.size(), 2);
    QCOMPARE(f.shown().helpQuestions.size(), 2);
    QCOMPARE(f.shown().partners.size(), 2);
}

// Payloads for the decoder and what should come of them. The rows cover enciphered and plain
// events, data that cannot be deciphered, and payloads that are not events at all.
void TestHomeBloc::decoding_data() {
    const Envelope envelope("0123456789abcdef", "fedcba9876543210");
    const QString messageText =
        message(QStringLiteral("m1"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1"))
            .toJson();
    // Packs an event as plainEvent() does, as a text inside a "data" member, but leaves the event
    // itself to the row, so that a row can leave out "node" or give it another value.
    auto wrap = [](Json event) {
        Json outer = Json::object();
        outer["data"] = std::move(event);
        return Json(json::dump(outer).toStdString());
    };
    auto event = [](const QString &type, const QString &data, const char *receivers) {
        Json e = Json::object();
        e["time"] = 5;
        e["type"] = type;
        e["data"] = data;
        e["receivers"] = receivers;
        e["from"] = "v1";
        return e;
    };
    QTest::addColumn<Json>("payload");
    QTest::addColumn<QString>("expected"); // "message", "text:<payload>" or "dropped"
    QTest::newRow("enciphered message")
        << wrap(event(QStringLiteral("message"), envelope.encipher(messageText), "[\"w1\"]")) << "message";
    Json plain = event(QStringLiteral("message"), messageText, "[\"w1\"]");
    plain["node"] = "true";
    QTest::newRow("plain message") << wrap(plain) << "message";
    // Data of type "message" that cannot be deciphered does not drop the event: it is handed on as
    // the text it came as. The receivers are a valid empty list here, so nothing else stands in
    // the way.
    QTest::newRow("payload that does not decipher stays text")
        << wrap(event(QStringLiteral("message"), QStringLiteral("bm90IGEgY2lwaGVy"), "[]"))
        << "text:bm90IGEgY2lwaGVy";
    // The receivers are no list. Reading the event as plain fails on that, the enciphered reading
    // that follows cannot get past it either, and the event is dropped.
    Json plainBroken = event(QStringLiteral("message"), messageText, "not a list");
    plainBroken["node"] = "true";
    QTest::newRow("plain that does not read falls back, then drops") << wrap(plainBroken) << "dropped";
    Json plainBadData = event(QStringLiteral("message"), envelope.encipher(messageText), "[\"w1\"]");
    plainBadData["node"] = "false";
    QTest::newRow("node other than true is enciphered") << wrap(plainBadData) << "message";
    // A JSON string whose text is not JSON. The outer value is valid, so the failure comes at the
    // parsing of the text inside.
    QTest::newRow("not JSON") << Json("{oops") << "dropped";
    QTest::newRow("no data member") << Json("{\"x\":1}") << "dropped";
}

// Reduces the decoder's result to one text for the comparison. The start value "dropped" also
// stands for an event that carries neither a message nor a text.
void TestHomeBloc::decoding() {
    QFETCH(Json, payload);
    QFETCH(QString, expected);
    const auto event = decodeStreamEvent(payload, Envelope("0123456789abcdef", "fedcba9876543210"));
    QString got = QStringLiteral("dropped");
    if (event && event->message()) got = QStringLiteral("message");
    if (event && event->text()) got = QStringLiteral("text:") + *event->text();
    QCOMPARE(got, expected);
    if (event && event->message()) QCOMPARE(event->message()->id, QStringLiteral("m1"));
}

// Four messages with the times 10, 10, 9 and 11: the first is taken, the equal and the older one
// are dropped, and 11 is taken. The ids differ, so it is the time and not the id that drops m2 and
// m3.
void TestHomeBloc::eventTimeFilter() {
    Fixture f;
    f.load();
    f.deliverMessage(
        message(QStringLiteral("m1"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")), 10);
    f.deliverMessage(
        message(QStringLiteral("m2"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")), 10);
    f.deliverMessage(
        message(QStringLiteral("m3"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")), 9);
    f.deliverMessage(
        message(QStringLiteral("m4"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")), 11);
    QStringList ids;
    for (const Message &m : f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")))
        ids.append(m.id);
    QCOMPARE(ids, (QStringList{QStringLiteral("m1"), QStringLiteral("m4")}));
    QCOMPARE(f.bloc->lastEventTime(), 11);
}

void TestHomeBloc::messageUpdatesVisitorAndBox() {
    Fixture f;
    f.load();
    // The count after the load, kept to show that storing a message adds no state. The window
    // hears of the change through the visitor list's listeners instead.
    const int jobsBefore = f.states.size();
    int listenerRuns = 0;
    f.listeners.addListenerToViList(QStringLiteral("convScreen"), [&listenerRuns] { ++listenerRuns; });
    f.deliverMessage(message(QStringLiteral("m1"), QStringLiteral("v1"), QStringLiteral("v1"),
                             QStringLiteral("w1"), QStringLiteral("TEXT"), q("سلام")),
                     10);
    const Visitor v1 = f.stored(QStringLiteral("v1"));
    QCOMPARE(v1.lastMessage, std::optional<QString>(QStringLiteral("v1") + kSep + q("سلام")));
    QCOMPARE(v1.lastMessageTs, std::optional<QString>(QStringLiteral("2024-05-01 12:00:00")));
    QCOMPARE(v1.lastAction, QStringLiteral("2024-05-01 12:00:00"));
    // The last time the stream was heard is kept in the store as the message's own time. On a
    // later start it decides which conversations are fetched again, see
    // messageOfTheLastHeardSecondIsCaughtUp().
    QCOMPARE(f.visitors.data(QStringLiteral("-stream-heard-until")), QStringLiteral("2024-05-01 12:00:00"));
    QVERIFY(!v1.isTyping);
    QCOMPARE(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).size(), 1);
    QVERIFY(listenerRuns > 0);
    QCOMPARE(f.states.size(), jobsBefore); // a stored message produces no state of its own
    // The same message delivered again under a newer time is not stored twice.
    f.deliverMessage(
        message(QStringLiteral("m1"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")), 11);
    // The second delivery has the newer time 11, so it passes the time filter and it is the known
    // id that keeps the box at one message.
    QCOMPARE(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).size(), 1);
}

// The same path for messages of different kinds: the operator's own echo, a text of "{}", "seen"
// and "fields". Each changes only part of what a normal message changes.
void TestHomeBloc::messageKinds() {
    Fixture f;
    f.load();
    // A value other than "0", so that the reset by the echo can be seen.
    f.operators.typingTime(QStringLiteral("123"));
    // Own echo: only the typing time is reset.
    f.deliverMessage(
        message(QStringLiteral("m1"), QStringLiteral("op1"), QStringLiteral("v1"), QStringLiteral("w1")), 10);
    QCOMPARE(f.operators.typingTime(), QStringLiteral("0"));
    QVERIFY(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).isEmpty());
    QCOMPARE(f.stored(QStringLiteral("v1")).lastMessage, std::optional<QString>(QStringLiteral("x")));

    // "{}": times move, the last message stays.
    f.deliverMessage(message(QStringLiteral("m2"), QStringLiteral("v1"), QStringLiteral("v1"),
                             QStringLiteral("w1"), QStringLiteral("TEXT"), QStringLiteral("{}")),
                     11);
    QCOMPARE(f.stored(QStringLiteral("v1")).lastMessage, std::optional<QString>(QStringLiteral("x")));
    QCOMPARE(f.stored(QStringLiteral("v1")).lastMessageTs,
             std::optional<QString>(QStringLiteral("2024-05-01 12:00:00")));

    // "seen": the visitor is untouched and the message takes the local receive time.
    Message seen = message(QStringLiteral("m3"), QStringLiteral("v2"), QStringLiteral("v2"),
                           QStringLiteral("w2"), QStringLiteral("seen"), QStringLiteral("m0"));
    const Visitor before = f.stored(QStringLiteral("v2"));
    f.deliverMessage(seen, 12);
    // A "seen" is stored in the box but is no news from the visitor, so neither time of v2 may
    // move; otherwise the conversation would look newer than it is.
    QCOMPARE(f.stored(QStringLiteral("v2")).lastMessageTs, before.lastMessageTs);
    QCOMPARE(f.stored(QStringLiteral("v2")).lastAction, before.lastAction);
    const QList<Message> box = f.boxOf(QStringLiteral("v2"), QStringLiteral("w2"));
    QCOMPARE(box.size(), 1);
    // The message came with a time in May 2024. The stored one is the fixture's clock, written in
    // local time as the bloc does, so the check holds in other time zones too.
    QCOMPARE(box[0].time, std::optional<QString>(QDateTime::fromMSecsSinceEpoch(kNow).toString(
                              QStringLiteral("yyyy-MM-dd HH:mm:ss"))));

    // "fields": the visitor's contact data is fetched again.
    Json fresh = visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"));
    // The fetched record differs from the stored v1 in its contact data and also in active-op,
    // which is empty here, so the test can tell which fields are copied.
    fresh["name"] = "Sara K";
    fresh["phone"] = "0912";
    fresh["mail"] = "s@k.co";
    fresh["tags"] = "[\"vip\"]";
    f.client.answerOk(QStringLiteral("vi/get-vi.php"), fresh);
    f.deliverMessage(message(QStringLiteral("m4"), QStringLiteral("v1"), QStringLiteral("v1"),
                             QStringLiteral("w1"), QStringLiteral("fields"), QStringLiteral("{}")),
                     13);
    const Visitor v1 = f.stored(QStringLiteral("v1"));
    QCOMPARE(v1.name, std::optional<QString>(QStringLiteral("Sara K")));
    QCOMPARE(v1.phone, std::optional<QString>(QStringLiteral("0912")));
    QCOMPARE(v1.mail, std::optional<QString>(QStringLiteral("s@k.co")));
    QCOMPARE(v1.tags, QStringLiteral("[\"vip\"]"));
    QCOMPARE(v1.activeOp, QStringLiteral("[\"firstDefault:op1\"]")); // only the contact data is copied
}

// A message of a visitor the inbox does not hold makes the bloc fetch the visitor by au and
// widget, store it, and then treat the message as one of a known visitor.
void TestHomeBloc::messageOfUnknownVisitor() {
    Fixture f;
    f.load();
    f.client.answerOk(QStringLiteral("vi/get-vi.php"),
                      visitorJson(QStringLiteral("v9"), QStringLiteral("w2"), QStringLiteral("[]")));
    f.deliverMessage(
        message(QStringLiteral("m1"), QStringLiteral("v9"), QStringLiteral("v9"), QStringLiteral("w2")), 10);
    QCOMPARE(f.requestsTo(QStringLiteral("vi/get-vi.php")), 1);
    QCOMPARE(f.lastRequestTo(QStringLiteral("vi/get-vi.php")).value(QStringLiteral("au")),
             QStringLiteral("v9"));
    QCOMPARE(f.lastRequestTo(QStringLiteral("vi/get-vi.php")).value(QStringLiteral("wiau")),
             QStringLiteral("w2"));
    // The text is the new message and not the "x" of the fetched record, so the message is applied
    // after the visitor has been stored.
    QCOMPARE(f.stored(QStringLiteral("v9")).lastMessage,
             std::optional<QString>(QStringLiteral("v9") + kSep + QStringLiteral("hello")));
    QCOMPARE(f.boxOf(QStringLiteral("v9"), QStringLiteral("w2")).size(), 1);

    // The visitor cannot be fetched: the message is kept all the same.
    f.client.unreachable.insert(QStringLiteral("vi/get-vi.php"));
    f.deliverMessage(
        message(QStringLiteral("m2"), QStringLiteral("v8"), QStringLiteral("v8"), QStringLiteral("w1")), 11);
    // Losing the visitor's record must not lose the message: it is in its box, although v8 is
    // still unknown to the list.
    QCOMPARE(f.boxOf(QStringLiteral("v8"), QStringLiteral("w1")).size(), 1);
    QVERIFY(!f.widgets.getVisitor(QStringLiteral("v8")));
}

// Messages for a widget the operator does not serve, or without a channel, are counted and dropped
// before they leave a trace in the store.
void TestHomeBloc::messagesOutOfScopeAreDropped() {
    Fixture f;
    f.load();
    f.client.answerOk(QStringLiteral("vi/get-vi.php"),
                      visitorJson(QStringLiteral("v5"), QStringLiteral("w5"), QStringLiteral("[]")));
    f.deliverMessage(
        message(QStringLiteral("m1"), QStringLiteral("v5"), QStringLiteral("v5"), QStringLiteral("w5")), 10);
    Message noChannel =
        message(QStringLiteral("m2"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1"));
    noChannel.channel.reset();
    f.deliverMessage(noChannel, 11);
    QVERIFY(f.boxOf(QStringLiteral("v5"), QStringLiteral("w5")).isEmpty());
    QVERIFY(!f.widgets.getVisitor(QStringLiteral("v5")));
    QCOMPARE(f.bloc->droppedOutOfScope(), 2);
    // The scope is checked before the visitor is looked up: v5 is unknown and an answer for it is
    // ready, yet the service is not asked.
    QCOMPARE(f.requestsTo(QStringLiteral("vi/get-vi.php")), 0);

    // A partner's operator chat is in scope.
    Message opChat = message(QStringLiteral("m3"), QStringLiteral("op2"), QStringLiteral("op1aannnnnndddop2"),
                             QStringLiteral("operatorsChat"));
    f.client.answers.remove(QStringLiteral("vi/get-vi.php"));
    f.deliverMessage(opChat, 12);
    // The chat with op2 belongs to no widget, yet it is taken, because its channel is one of the
    // partner chats joined by the load.
    QCOMPARE(f.store.boxes->box<Message>(QStringLiteral("op1aannnnnndddop2-operatorsChat")).size(), 1);
}

// With the chat not open, a visitor's text sounds when the conversation is on the operator,
// waiting or with the bot. With it open, a text sounds whoever wrote it and whoever holds the
// conversation. An edit or a "seen" is silent in the rows here.
void TestHomeBloc::sounds_data() {
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("activeOp");
    QTest::addColumn<QString>("expected");
    const QString onMe = QStringLiteral("[\"firstDefault:op1\"]");
    QTest::newRow("on me") << ""
                           << "v1"
                           << "TEXT" << onMe << sound(9);
    QTest::newRow("waiting") << ""
                             << "v1"
                             << "TEXT"
                             << "[\"firstDefault:waiting\"]" << sound(9);
    QTest::newRow("with the bot") << ""
                                  << "v1"
                                  << "TEXT"
                                  << "[\"firstDefault:theRobot\"]" << sound(9);
    QTest::newRow("on another operator") << ""
                                         << "v1"
                                         << "TEXT"
                                         << "[\"firstDefault:op9\"]"
                                         << "";
    QTest::newRow("partner writes elsewhere") << ""
                                              << "op2"
                                              << "TEXT" << onMe << "";
    QTest::newRow("open, partner writes") << "v1"
                                          << "op2"
                                          << "TEXT" << onMe << sound(17);
    QTest::newRow("open, visitor writes") << "v1"
                                          << "v1"
                                          << "TEXT"
                                          << "[\"firstDefault:op9\"]" << sound(17);
    QTest::newRow("open, edit") << "v1"
                                << "v1"
                                << "EDIT" << onMe << "";
    QTest::newRow("seen") << ""
                          << "v1"
                          << "seen" << onMe << "";
    QTest::newRow("another one open") << "v2"
                                      << "v1"
                                      << "TEXT" << onMe << sound(9);
}

void TestHomeBloc::sounds() {
    QFETCH(QString, open);
    QFETCH(QString, from);
    QFETCH(QString, type);
    QFETCH(QString, activeOp);
    QFETCH(QString, expected);
    Fixture f;
    f.load();
    // The holder is written into the stored visitor after the load, since the load itself brings
    // v1 from the conversation list with op1 as its holder.
    Visitor v1 = f.stored(QStringLiteral("v1"));
    v1.activeOp = activeOp;
    f.widgets.saveVisitor(v1);
    if (!open.isEmpty()) f.add(HomeVisitorSelected{open, QString()});
    // Forgets what the load or the selection may have played, so that only the message under test
    // is heard.
    f.played.clear();
    f.deliverMessage(message(QStringLiteral("m1"), from, QStringLiteral("v1"), QStringLiteral("w1"), type),
                     10);
    // Joined with a space, no sound gives an empty text, and two sounds would give two addresses
    // and fail the comparison.
    QCOMPARE(f.played.join(u' '), expected);
}

// Follows one visitor from first appearing to being seen again, then operators, a filtered widget
// and typing colleagues. The list is published when its members change, not when a time moves.
void TestHomeBloc::presence() {
    Fixture f;
    f.load();
    f.deliver(presenceEvent(QStringLiteral("v1"), 10));
    QCOMPARE(f.played, QStringList{sound(11)});
    QCOMPARE(f.published.size(), 1);
    // An entry is a map of texts: the kind, the au and the time last seen, here the fixture's
    // clock in milliseconds as text.
    QCOMPARE(f.published[0], (OnlineEntries{{{QStringLiteral("t"), QStringLiteral("vi")},
                                             {QStringLiteral("au"), QStringLiteral("v1")},
                                             {QStringLiteral("lat"), QString::number(kNow)}}}));
    const Visitor v1 = f.stored(QStringLiteral("v1"));
    // The page address and its title are kept in one text with "kja:hd" between them: the address
    // ending in "/a", the mark, then the title "A".
    QCOMPARE(v1.currentPage, std::optional<QString>(QStringLiteral("https://shop.example/akja:hdA")));
    QCOMPARE(v1.lastAction,
             QDateTime::fromMSecsSinceEpoch(kNow).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

    // Seen again: the time moves, nothing is published, no sound.
    f.now += 1000;
    f.deliver(presenceEvent(QStringLiteral("v1"), 11, true));
    QCOMPARE(f.played.size(), 1);
    QCOMPARE(f.published.size(), 1);
    QCOMPARE(f.bloc->onlineList().entries()[0].lat, kNow + 1000);
    QVERIFY(f.stored(QStringLiteral("v1")).isTyping);

    // Own presence is ignored; a fellow operator is listed.
    f.deliver(plainEvent(QStringLiteral("online"), QStringLiteral("{\"name\":\"operator\"}"),
                         QStringLiteral("op1"), 12));
    // Still one publication, as op1's own presence comes back to it over the shared rooms and must
    // not list the operator as a colleague.
    QCOMPARE(f.published.size(), 1);
    f.deliver(plainEvent(QStringLiteral("online"), QStringLiteral("{\"name\":\"operator\"}"),
                         QStringLiteral("op2"), 13));
    QCOMPARE(f.published.size(), 2);
    QCOMPARE(f.published[1].size(), 2);
    QCOMPARE(f.published[1][0].value(QStringLiteral("t")), QStringLiteral("op")); // sorted by "au"

    // A visitor of a widget outside the filter sounds but is not listed.
    f.add(HomeLoad{QStringLiteral("w1")});
    f.deliver(presenceEvent(QStringLiteral("v2"), 14, false, {QStringLiteral("w2")}));
    // The second sound is v2's. The arrival of op2 above added none, so it is visitors and not
    // operators that sound on appearing.
    QCOMPARE(f.played.size(), 2);
    QVERIFY(!f.bloc->onlineList().contains(QStringLiteral("v2")));
    QCOMPARE(f.published.size(), 2);

    // What a colleague has open and types in is kept for the chat and the list; the own echo is not.
    f.deliver(
        plainEvent(QStringLiteral("online"),
                   QStringLiteral("{\"name\":\"operator\",\"is-typing\":true,\"is-typing-val\":\"v1\"}"),
                   QStringLiteral("op1"), 15));
    QVERIFY(f.bloc->colleagueActivity()->viewing(QStringLiteral("v1")).isEmpty());
    f.deliver(
        plainEvent(QStringLiteral("online"),
                   QStringLiteral("{\"name\":\"operator\",\"is-typing\":true,\"is-typing-val\":\"v1\"}"),
                   QStringLiteral("op2"), 16));
    // The visitor a colleague works on comes in "is-typing-val". Asked for v1, the answer is op2
    // alone, although op1 sent the same text a moment before.
    const auto typing = f.bloc->colleagueActivity()->typing(QStringLiteral("v1"));
    QCOMPARE(typing.size(), 1);
    QCOMPARE(typing[0].au, QStringLiteral("op2"));
}

// An entry lives 22000 ms from the last sign of life, the limit included. v1 was seen at 0 and v2
// again at 5000; at 22000 both are listed, and at 22001 v1 is gone while v2, 17001 ms old, stays.
void TestHomeBloc::presenceExpiry() {
    Fixture f;
    f.load();
    f.deliver(presenceEvent(QStringLiteral("v1"), 10));
    f.deliver(presenceEvent(QStringLiteral("v2"), 11, false, {QStringLiteral("w2")}));
    f.now = kNow + 5000;
    f.deliver(presenceEvent(QStringLiteral("v2"), 12, false, {QStringLiteral("w2")}));
    // Two arrivals, two publications. The third delivery only moved the time of v2, which is what
    // keeps it listed below.
    QCOMPARE(f.published.size(), 2);
    f.now = kNow + 22000;
    f.bloc->loopPass();
    QCOMPARE(f.bloc->onlineList().entries().size(), 2);
    QCOMPARE(f.published.size(), 2);
    f.now = kNow + 22001;
    f.bloc->loopPass();
    QCOMPARE(f.published.size(), 3);
    QCOMPARE(f.published.last().size(), 1);
    QCOMPARE(f.published.last()[0].value(QStringLiteral("au")), QStringLiteral("v2"));
}

void TestHomeBloc::visitorChanged() {
    Fixture f;
    f.load();
    Json changed =
        visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[\"firstDefault:op2\"]"),
                    QStringLiteral("2030-01-01 00:00:00"));
    changed["name"] = "Renamed";
    // A last message with the text "{}" carries no news: the name and the holder are taken over,
    // but the stored last message and its time stay, however new the time in the record is.
    changed["last-message"] = "v1" + kSep.toStdString() + "{}";
    f.deliver(plainEvent(QStringLiteral("visitor_changed"), json::dump(changed), QStringLiteral("sim"), 10));
    Visitor v1 = f.stored(QStringLiteral("v1"));
    QCOMPARE(v1.name, std::optional<QString>(QStringLiteral("Renamed")));
    QCOMPARE(v1.activeOp, QStringLiteral("[\"firstDefault:op2\"]"));
    QCOMPARE(v1.lastMessage, std::optional<QString>(QStringLiteral("x")));
    QCOMPARE(v1.lastMessageTs, std::optional<QString>(QStringLiteral("2024-01-01 10:00:00")));

    changed["last-message"] = "v1" + kSep.toStdString() + "new";
    f.deliver(plainEvent(QStringLiteral("visitor_changed"), json::dump(changed), QStringLiteral("sim"), 11));
    // Now that the last message has a text, the time of 2030 comes through. The record is the same
    // otherwise, so the text alone makes the difference.
    QCOMPARE(f.stored(QStringLiteral("v1")).lastMessageTs,
             std::optional<QString>(QStringLiteral("2030-01-01 00:00:00")));

    f.deliver(
        plainEvent(QStringLiteral("visitor_changed"),
                   json::dump(visitorJson(QStringLiteral("v7"), QStringLiteral("w2"), QStringLiteral("[]"))),
                   QStringLiteral("sim"), 12));
    // A changed visitor that is not yet stored is added when its widget is one of the operator's;
    // v8 below, under w9, is counted as out of scope instead.
    QVERIFY(f.widgets.getVisitor(QStringLiteral("v7")));
    f.deliver(
        plainEvent(QStringLiteral("visitor_changed"),
                   json::dump(visitorJson(QStringLiteral("v8"), QStringLiteral("w9"), QStringLiteral("[]"))),
                   QStringLiteral("sim"), 13));
    QVERIFY(!f.widgets.getVisitor(QStringLiteral("v8")));
    QCOMPARE(f.bloc->droppedOutOfScope(), 1);
}

// Calls the loop's pass by hand and moves the clock between calls, so that each share is due to
// the step before it. The counts add up over the test: 1, 2, 3 and 4.
void TestHomeBloc::sharePayloadAndPacing() {
    Fixture f;
    f.load();
    f.bloc->loopPass();
    QList<Json> shares = f.socket->sentNamed(QStringLiteral("share"));
    QCOMPARE(shares.size(), 1);
    // The share repeats the rooms of the join and holds text in two places: the receivers are a
    // dumped list, and the inner data is a dumped presence object like the one a colleague's bloc
    // receives.
    QCOMPARE(d(shares[0]),
             d(j(R"({"rooms":["w1","w2","op1aannnnnndddop2-operatorsChat","op1aannnnnndddop3-operatorsChat",
                    "w1onlineLi","w2onlineLi"],"data":{"channels":["w1","w2"],"from":"op1","type":"online",
                    "receivers":"[\"w1onlineLi\",\"w2onlineLi\"]",
                    "data":"{\"name\":\"operator\",\"is-typing\":false,\"is-typing-val\":\"\"}"}})")));
    // Exactly 7000 ms after the last share is too early; one millisecond more makes it due.
    f.now += 7000;
    f.bloc->loopPass();
    QCOMPARE(f.socket->sentNamed(QStringLiteral("share")).size(), 1);
    f.now += 1;
    f.bloc->loopPass();
    QCOMPARE(f.socket->sentNamed(QStringLiteral("share")).size(), 2);

    // Typing forces a share on every pass and says so.
    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    // The operator typed 2999 ms ago and still counts as typing. The clock has not moved since the
    // last share, so the typing alone brings the next one.
    f.operators.typingTime(QString::number(f.now - 2999));
    f.bloc->loopPass();
    shares = f.socket->sentNamed(QStringLiteral("share"));
    QCOMPARE(shares.size(), 3);
    QCOMPARE(d(shares.last()["data"]["data"]),
             d(Json("{\"name\":\"operator\",\"is-typing\":true,\"is-typing-val\":\"v1\"}")));

    // A share that cannot go out is tried again on the next pass; availability off sends nothing.
    f.now += 10000;
    f.socket->acceptsEmits = false;
    f.bloc->loopPass();
    f.socket->acceptsEmits = true;
    f.bloc->loopPass();
    // One share and not two for the two passes: the refused one left no record, and the pacing did
    // not start anew from it, or the second pass would have been silent.
    QCOMPARE(f.socket->sentNamed(QStringLiteral("share")).size(), 4);
    // Far more than 7000 ms pass, so a share would be due; it is the availability alone that holds
    // it back.
    f.now += 10000;
    f.operators.status(false);
    f.bloc->loopPass();
    QCOMPARE(f.socket->sentNamed(QStringLiteral("share")).size(), 4);
}

void TestHomeBloc::pushTokenRegistered() {
    Fixture f;
    f.load();
    // The token and the flag are set after the load, as a push service might do at a later time;
    // the next pass of the loop finds them and registers the token.
    f.store.preferences->setString(QStringLiteral("myToken"), QStringLiteral("tok-1"));
    f.store.preferences->setBool(QStringLiteral("needToSet"), true);
    Json updated = operatorJson(QStringLiteral("op1"));
    updated["app-settings"] = R"({"tokens":["tok-1"]})";
    f.client.answerOk(QStringLiteral("op/set-settings.php"), updated);
    f.bloc->loopPass();
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);
    QCOMPARE(f.requestsTo(QStringLiteral("op/set-settings.php")), 1);
    QVERIFY(f.lastRequestTo(QStringLiteral("op/set-settings.php"))
                .value(QStringLiteral("settings"))
                .contains(QStringLiteral("tok-1")));
    // The flag is lowered once the service has answered with the token among the operator's
    // settings, and this is why the second pass below sends nothing.
    QVERIFY(!f.operators.needToAddFCMToken(false));
    f.bloc->loopPass();
    QCOMPARE(f.requestsTo(QStringLiteral("op/set-settings.php")), 1);
}

// Three kinds of choice: a stored visitor, an unknown one that is fetched and stored, and a
// partner, for whom a visitor record is made up.
void TestHomeBloc::selection() {
    Fixture f;
    f.load();
    // A typing time left from another chat; opening a chat resets it, so that colleagues are not
    // told of typing in the new one.
    f.operators.typingTime(QStringLiteral("55"));
    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    QCOMPARE(f.shown().selectedVisitor->au, QStringLiteral("v1"));
    QCOMPARE(f.operators.typingTime(), QStringLiteral("0"));

    f.client.answerOk(QStringLiteral("vi/get-vi.php"),
                      visitorJson(QStringLiteral("v9"), QStringLiteral("w2"), QStringLiteral("[]")));
    f.add(HomeVisitorSelected{QStringLiteral("v9"), QStringLiteral("w2")});
    QCOMPARE(f.shown().selectedVisitor->au, QStringLiteral("v9"));
    QVERIFY(f.widgets.getVisitor(QStringLiteral("v9")));

    // A partner opens an operator-to-operator chat that is never stored.
    const qsizetype boxSize = f.widgets.getVisitorsBox().size();
    f.add(HomeVisitorSelected{QStringLiteral("op2"), QString()});
    const Visitor chat = *f.shown().selectedVisitor;
    // The made-up visitor joins both operators' au into its own and takes "operatorsChat" as its
    // widget, which gives the same channel as the room joined at load. The remaining texts are
    // placeholders and are compared exactly, letter case included.
    QCOMPARE(chat.id, QStringLiteral("operator"));
    QCOMPARE(chat.au, QStringLiteral("op1aannnnnndddop2"));
    QCOMPARE(chat.widgetAu, QStringLiteral("operatorsChat"));
    QCOMPARE(chat.name, std::optional<QString>(QStringLiteral("Name of op2")));
    QCOMPARE(chat.descr, QStringLiteral("Nan"));
    QCOMPARE(chat.tags, QStringLiteral("[]"));
    QCOMPARE(chat.ip, QStringLiteral("NaN"));
    QCOMPARE(chat.isTypingVal, QStringLiteral("NaN"));
    QCOMPARE(f.widgets.getVisitorsBox().size(), boxSize);
}

// Walks through move mode: entering it, a close that is ignored, the handing over, a plain close
// and a cancel. The window learns of the steps through special entries published on the online
// stream.
void TestHomeBloc::moveAndClose() {
    Fixture f;
    f.load();
    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    f.add(HomeOnChatMoved{QStringLiteral("firstDefault")});
    QCOMPARE(f.shown().mode, QStringLiteral("partners"));
    QCOMPARE(f.shown().movingWidgetAu, QStringLiteral("w1"));
    QVERIFY(!f.shown().selectedVisitor);
    QCOMPARE(f.published.last(), (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("MoveMode")}}}));

    const int states = f.states.size();
    f.add(HomeOnChatClosed{});
    QCOMPARE(f.states.size(), states);
    // The single publication is the "MoveMode" above: in move mode no chat is open, so the close
    // has nothing to do and says nothing.
    QCOMPARE(f.published.size(), 1);

    f.client.answerOk(QStringLiteral("vi/set-op.php"),
                      visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]")));
    f.add(HomeVisitorSelected{QStringLiteral("op2"), QString()});
    // In move mode the choice of op2 names the new holder and opens no operator chat, so no state
    // is added. Outside it the same event opens the chat, see selection().
    QCOMPARE(f.states.size(), states);
    QCOMPARE(f.lastRequestTo(QStringLiteral("vi/set-op.php")).value(QStringLiteral("vi")),
             QStringLiteral("v1"));
    // The new holder is sent as a text with a list in it, made of the code given on entering move
    // mode and the operator chosen.
    QCOMPARE(f.lastRequestTo(QStringLiteral("vi/set-op.php")).value(QStringLiteral("op")),
             QStringLiteral("[\"firstDefault:op2\"]"));
    QCOMPARE(f.published.last(),
             (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("MoveModeCanceled")}}}));
    QVERIFY(!f.bloc->movingVisitor());
    QVERIFY(!f.bloc->moveCode());

    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    f.add(HomeOnChatClosed{});
    QCOMPARE(f.published.last(), (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("closedNow")}}}));
    QVERIFY(!f.shown().selectedVisitor);
    QCOMPARE(f.shown().mode, QStringLiteral("normal"));

    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    f.add(HomeOnChatMoved{QStringLiteral("firstDefault")});
    f.add(HomeCancelMove{});
    QCOMPARE(f.published.last(),
             (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("MoveModeCanceled")}}}));
    // A cancelled move forgets the conversation and leaves none selected; it does not open the
    // chat again.
    QVERIFY(!f.bloc->movingVisitor());
    QVERIFY(!f.bloc->selectedVisitor());
}

// The desktop's scheme colours the inbox until the operator chooses day or night, and again once given back.
void TestHomeBloc::darkChoiceHoldsUntilGivenBack() {
    Fixture f;
    f.app.setDesktopDark(true);
    f.load();
    QVERIFY(f.shown().followsDesktop);
    QVERIFY(f.shown().dark);
    // The choice is the opposite of the desktop's dark scheme, so both flags have to change and
    // the test can tell a choice from a followed scheme.
    f.add(HomeDarkChanged{false});
    QVERIFY(!f.shown().followsDesktop);
    QVERIFY(!f.shown().dark);
    f.add(HomeFollowDesktopScheme{});
    QVERIFY(f.shown().followsDesktop);
    QVERIFY(f.shown().dark);
}

// A move that does not reach the service must not be lost: the conversation and the department are
// kept, so that choosing the operator again sends the same move.
void TestHomeBloc::moveThatCannotReachTheServiceStays() {
    Fixture f;
    f.load();
    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    f.add(HomeOnChatMoved{QStringLiteral("firstDefault")});
    f.client.unreachable.insert(QStringLiteral("vi/set-op.php"));
    f.add(HomeVisitorSelected{QStringLiteral("op2"), QString()});
    QCOMPARE(f.bloc->movingVisitor()->au, QStringLiteral("v1"));
    QCOMPARE(f.bloc->moveCode(), std::optional<QString>(QStringLiteral("firstDefault")));
    QCOMPARE(f.published.last(), (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("MoveMode")}}}));
    f.client.unreachable.clear();
    f.client.answerOk(QStringLiteral("vi/set-op.php"),
                      visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]")));
    f.add(HomeVisitorSelected{QStringLiteral("op2"), QString()});
    QVERIFY(!f.bloc->movingVisitor());
    QCOMPARE(f.published.last(),
             (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("MoveModeCanceled")}}}));
}

void TestHomeBloc::moveTheServiceRefusesStays() {
    Fixture f;
    // op3 is made a member of w1, because it is chosen as the second target below, and a move to
    // an operator outside the conversation's widget is refused without asking the service.
    f.membersOf[QStringLiteral("w1")].push_back(
        diJson(QStringLiteral("w1"), QStringLiteral("admin"), QStringLiteral("op3")));
    f.load();
    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    f.add(HomeOnChatMoved{QStringLiteral("firstDefault")});
    const int states = f.states.size();
    QSignalSpy refused(f.bloc->notices(), &HomeNotices::moveRefused);
    f.client.answerStatus(QStringLiteral("vi/set-op.php"), QStringLiteral("Not allowed"));
    f.add(HomeVisitorSelected{QStringLiteral("op2"), QString()});
    QCOMPARE(refused.size(), 1);
    // Still in move mode with the same conversation, which keeps its holder.
    QCOMPARE(f.bloc->movingVisitor()->au, QStringLiteral("v1"));
    QCOMPARE(f.bloc->moveCode(), std::optional<QString>(QStringLiteral("firstDefault")));
    QCOMPARE(f.published.last(), (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("MoveMode")}}}));
    // The refusal is told by the notice alone: no state is added, and the list of partners stays
    // up for another choice.
    QCOMPARE(f.states.size(), states);
    QCOMPARE(f.shown().mode, QStringLiteral("partners"));
    QCOMPARE(f.stored(QStringLiteral("v1")).activeOp, QStringLiteral("[\"firstDefault:op1\"]"));

    f.client.answerOk(QStringLiteral("vi/set-op.php"), visitorJson(QStringLiteral("v1"), QStringLiteral("w1"),
                                                                   QStringLiteral("[\"firstDefault:op3\"]")));
    f.add(HomeVisitorSelected{QStringLiteral("op3"), QString()});
    QVERIFY(!f.bloc->movingVisitor());
    // The count is still the one from the first attempt, so the successful move sent no notice.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(f.stored(QStringLiteral("v1")).activeOp, QStringLiteral("[\"firstDefault:op3\"]"));
}

// w1 has op2, op4 and op5 besides op1; "sales" is op5's and op4's, the rule "vip" is op5's.
void TestHomeBloc::moveOffersTheWidgetsOperatorsDepartmentFirst_data() {
    QTest::addColumn<QString>("department");
    QTest::addColumn<QStringList>("offered");
    // The members of w1 besides op1 are op2, op4, op5. "sales" names op5, op3, op4: its members
    // op4 and op5 come first in membership order, not in the department's, then op2. op3 is not in
    // w1 and falls out.
    QTest::newRow("a department's operators first, in membership order")
        << "sales" << QStringList{"op4", "op5", "op2"};
    QTest::newRow("a department that lists nobody keeps membership order")
        << "firstDefault" << QStringList{"op2", "op4", "op5"};
    // "vip" is no department but the tag of an assignment rule whose only operator is op5, so op5
    // leads and op2, op4 follow in membership order.
    QTest::newRow("an assignment rule's operators first") << "vip" << QStringList{"op5", "op2", "op4"};
}

void TestHomeBloc::moveOffersTheWidgetsOperatorsDepartmentFirst() {
    QFETCH(QString, department);
    QFETCH(QStringList, offered);
    Fixture f;
    // A reference into the hash, which an insert into membersOf could make invalid. The insert
    // below goes into configOf, a different hash.
    Json &w1 = f.membersOf[QStringLiteral("w1")];
    w1.push_back(diJson(QStringLiteral("w1"), QStringLiteral("admin"), QStringLiteral("op4")));
    w1.push_back(diJson(QStringLiteral("w1"), QStringLiteral("admin"), QStringLiteral("op5")));
    f.configOf.insert(QStringLiteral("w1"), QStringLiteral(R"({"departements":[
        {"code":"firstDefault","image":"i","title":"t","content":"c","partners":[]},
        {"code":"sales","image":"i","title":"t","content":"c","partners":["op5","op3","op4"]}],
        "asigns":[{"code":"contains","tag":"vip","value":"/vip","operators":["op5"]}]})"));
    f.load();
    // op3 serves only w2, so it is a partner but never offered for a w1 conversation.
    QVERIFY(std::any_of(f.bloc->partners().begin(), f.bloc->partners().end(),
                        [](const Di &member) { return member.opAu == QStringLiteral("op3"); }));
    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    f.add(HomeOnChatMoved{department});
    QStringList shown;
    for (const Di &member : f.shown().moveCandidates)
        shown.append(member.opAu);
    QCOMPARE(shown, offered);
    // op2 serves both widgets, so an entry has to be the membership in the conversation's widget
    // and not the one in w2.
    QCOMPARE(f.shown().moveCandidates.first().au, QStringLiteral("w1"));
}

// op3 is a partner through w2 only. The bloc refuses the move by itself: the notice comes, no
// vi/set-op.php goes out, and the move stays open for another choice.
void TestHomeBloc::moveToAnOperatorOfAnotherWidgetIsRefused() {
    Fixture f;
    f.load();
    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    f.add(HomeOnChatMoved{QStringLiteral("firstDefault")});
    QSignalSpy refused(f.bloc->notices(), &HomeNotices::moveRefused);
    f.add(HomeVisitorSelected{QStringLiteral("op3"), QString()});
    QCOMPARE(refused.size(), 1);
    QCOMPARE(f.requestsTo(QStringLiteral("vi/set-op.php")), 0);
    QCOMPARE(f.bloc->movingVisitor()->au, QStringLiteral("v1"));
    QCOMPARE(f.published.last(), (OnlineEntries{{{QStringLiteral("au"), QStringLiteral("MoveMode")}}}));
}

// The same broadcast has two effects. With no chat open the whole load runs again, seen by one
// more op/get-op.php; with a chat open just the conversations are read again, so the chat is not
// torn from the operator.
void TestHomeBloc::toAllMessage() {
    Fixture f;
    f.load();
    const int loads = f.requestsTo(QStringLiteral("op/get-op.php"));
    f.deliver(plainEvent(QStringLiteral("toAllMessage"), QStringLiteral("x"), QStringLiteral("sim"), 10));
    QTRY_COMPARE(f.requestsTo(QStringLiteral("op/get-op.php")), loads + 1);
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);

    f.add(HomeVisitorSelected{QStringLiteral("v1"), QStringLiteral("w1")});
    const int fetches = f.requestsTo(QStringLiteral("conv/get.php"));
    const int states = f.states.size();
    f.deliver(plainEvent(QStringLiteral("toAllMessage"), QStringLiteral("x"), QStringLiteral("sim"), 11));
    QTRY_COMPARE(f.states.size(), states + 1);
    QCOMPARE(f.requestsTo(QStringLiteral("conv/get.php")), fetches + 1);
    QCOMPARE(f.requestsTo(QStringLiteral("op/get-op.php")), loads + 1);
    // The start time is set back to "0" on the path that leaves the chat open, where the full load
    // did not run.
    QCOMPARE(f.operators.serverTime(QStringLiteral("appStarted")),
             std::optional<QString>(QStringLiteral("0")));
    QCOMPARE(f.shown().selectedVisitor->au, QStringLiteral("v1"));
}

void TestHomeBloc::reconnectionCatchesUp() {
    Fixture f;
    f.load();
    f.client.answerOk(
        QStringLiteral("conv/get.php"),
        Json::array({visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"),
                                 QStringLiteral("2024-06-01 00:00:00")),
                     visitorJson(QStringLiteral("v2"), QStringLiteral("w2"), QStringLiteral("[]"))}));
    Json missed = Json::parse(
        message(QStringLiteral("m9"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1"))
            .toJson()
            .toStdString());
    // The service has one message that the stream did not bring. It must be set before the socket
    // comes up again, since the catch-up reads it then.
    f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array({missed}));
    const int fetches = f.requestsTo(QStringLiteral("conv/get.php"));
    f.socket->goDown();
    f.socket->goUp();
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);
    QCOMPARE(f.socket->sentNamed(QStringLiteral("join")).size(), 2);
    QCOMPARE(f.requestsTo(QStringLiteral("conv/get.php")), fetches + 1);
    // Only v1 is fetched: its time in the list went from January to June 2024, while v2 has the
    // time already stored.
    QCOMPARE(f.requestsTo(QStringLiteral("chat/receive.php")), 1);
    QCOMPARE(f.lastRequestTo(QStringLiteral("chat/receive.php")).value(QStringLiteral("chone")),
             QStringLiteral("v1"));
    QCOMPARE(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).size(), 1);
    // The time is the list's and not that of the fetched message, which is in May; catching up
    // must not set a conversation back.
    QCOMPARE(f.stored(QStringLiteral("v1")).lastMessageTs,
             std::optional<QString>(QStringLiteral("2024-06-01 00:00:00")));
}

// A console that was closed or killed missed the stream as surely as one whose socket dropped: on the next
// start the conversations that moved, or began, meanwhile fetch their messages. A first sign-in fetches none.
void TestHomeBloc::startCatchesUpWhatTheStoppedConsoleMissed() {
    const QString before = QStringLiteral("2024-01-01 10:00:00");
    const QString later = QStringLiteral("2024-06-01 00:00:00");
    // Against the stored records v1 has moved on, v2 has not, and v3 is new. So v1 and v3 have
    // something to fetch.
    const Json fresh = Json::array({visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"), later),
                                    visitorJson(QStringLiteral("v2"), QStringLiteral("w2"), QStringLiteral("[]"), before),
                                    visitorJson(QStringLiteral("v3"), QStringLiteral("w1"), QStringLiteral("[]"), later)});
    // The same list is read by a console with stored conversations and by one without. In the
    // second case everything is new, but it is a first sign-in, and no messages are asked for.
    for (const bool storedBefore : {true, false}) {
        Fixture f;
        if (storedBefore) {
            f.widgets.saveVisitor(
                Visitor::fromJson(visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"), before)));
            f.widgets.saveVisitor(
                Visitor::fromJson(visitorJson(QStringLiteral("v2"), QStringLiteral("w2"), QStringLiteral("[]"), before)));
        }
        f.client.answerOk(QStringLiteral("conv/get.php"), fresh);
        f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array());
        f.load();
        QTRY_COMPARE(f.bloc->runningHandlers(), 0);
        QStringList caughtUp;
        for (const auto &request : f.client.requests) {
            if (request.path == QStringLiteral("chat/receive.php"))
                caughtUp.append(request.value(QStringLiteral("chone")));
        }
        QCOMPARE(caughtUp, storedBefore ? QStringList({QStringLiteral("v1"), QStringLiteral("v3")}) : QStringList());
    }
}

// The conversations still to catch up are kept in the store: a fetch the service refuses (or a console
// stopped before it) leaves them there for the next connection, and a fetch that succeeds clears them.
void TestHomeBloc::conversationStaysToCatchUpUntilFetched() {
    Fixture f;
    // Stored with the default January time, while the list gives June, so the start has to catch
    // this conversation up.
    f.widgets.saveVisitor(Visitor::fromJson(visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"))));
    f.client.answerOk(QStringLiteral("conv/get.php"),
                      Json::array({visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"),
                                               QStringLiteral("2024-06-01 00:00:00"))}));
    f.client.answerStatus(QStringLiteral("chat/receive.php"), QStringLiteral("Fail"));
    f.load();
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);
    // A pending conversation is kept as the visitor's and the widget's au with a space between.
    // The refused fetch leaves the entry in place.
    QCOMPARE(f.visitors.catchUpPending(), QStringList{QStringLiteral("v1 w1")});

    f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array());
    f.socket->goDown();
    f.socket->goUp();
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);
    QCOMPARE(f.visitors.catchUpPending(), QStringList());
}

// Service times have whole seconds: a console stopped right after storing one message of a second may have
// missed another of the same second, which leaves the conversation's last time unchanged. Conversations of
// the last second the stream was heard, or later, are fetched again; older ones are not.
void TestHomeBloc::messageOfTheLastHeardSecondIsCaughtUp() {
    const QString heard = QStringLiteral("2024-06-01 00:00:05");
    Fixture f;
    // v1 has the same time in the store and in the list, so comparing those two would find nothing
    // missed. It is the mark of the stream, also that second, that brings it in; v2 is one second
    // older and stays out.
    f.widgets.saveVisitor(Visitor::fromJson(visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"), heard)));
    f.widgets.saveVisitor(Visitor::fromJson(
        visitorJson(QStringLiteral("v2"), QStringLiteral("w2"), QStringLiteral("[]"), QStringLiteral("2024-06-01 00:00:04"))));
    // Stands for the mark that a console leaves while it hears messages, see
    // messageUpdatesVisitorAndBox().
    f.visitors.data(QStringLiteral("-stream-heard-until"), heard);
    f.client.answerOk(QStringLiteral("conv/get.php"),
                      Json::array({visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"), heard),
                                   visitorJson(QStringLiteral("v2"), QStringLiteral("w2"), QStringLiteral("[]"),
                                               QStringLiteral("2024-06-01 00:00:04"))}));
    Json missed = Json::parse(
        message(QStringLiteral("m9"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")).toJson().toStdString());
    f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array({missed}));
    f.load();
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);
    QCOMPARE(f.lastRequestTo(QStringLiteral("chat/receive.php")).value(QStringLiteral("chone")), QStringLiteral("v1"));
    QCOMPARE(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).size(), 1);
    QCOMPARE(f.boxOf(QStringLiteral("v2"), QStringLiteral("w2")).size(), 0);
}

// The rooms are joined before the window says "live", and what was missed is fetched after the join (what
// was written before it reached no room of this console). A join the service does not take is asked again.
void TestHomeBloc::liveOnlyOnceTheRoomsAreJoinedAndCaughtUp() {
    using State = StreamStatus::State;
    Fixture f;
    // Not load(), because the socket must stay down until its answers are held; otherwise the join
    // would be answered before the test could look.
    f.add(HomeLoad{QStringLiteral("All")});
    QVERIFY(f.socket);
    QCOMPARE(f.status.state(), State::Connecting);
    f.socket->holdAnswers = true;
    const int listFetches = f.requestsTo(QStringLiteral("conv/get.php"));
    f.socket->goUp();
    QTRY_COMPARE(f.bloc->runningHandlers(), 0);
    QCOMPARE(f.socket->sentNamed(QStringLiteral("join")).size(), 1);
    QCOMPARE(f.status.state(), State::Connecting);
    // The join is out but unanswered, and the list has not been read again: the catch-up waits for
    // the answer. What comes up to the answer must stay within joinAnswerMs, as a longer silence
    // counts as a join.
    QCOMPARE(f.requestsTo(QStringLiteral("conv/get.php")), listFetches);

    QCOMPARE(f.socket->answer(QStringLiteral("join"), j(R"({"ok":false})")), 1);
    // retryMs is still 60000 here, far beyond what QTRY waits, so the second join does not hang on
    // the retry delay.
    QTRY_COMPARE(f.socket->sentNamed(QStringLiteral("join")).size(), 2); // asked again after no useful answer
    QCOMPARE(f.status.state(), State::Connecting);
    QCOMPARE(f.socket->answer(QStringLiteral("join")), 1);
    QTRY_COMPARE(f.status.state(), State::Live);
    QCOMPARE(f.requestsTo(QStringLiteral("conv/get.php")), listFetches + 1);
    // The refused join left no trace in the marks: the window goes through connecting, catching up
    // and live once each.
    QCOMPARE(f.marks, (QList<State>{State::Connecting, State::CatchingUp, State::Live}));

    f.socket->goDown();
    QCOMPARE(f.status.state(), State::Offline);
    f.socket->goUp();
    QCOMPARE(f.status.state(), State::Connecting);
    QCOMPARE(f.socket->answer(QStringLiteral("join")), 1);
    QTRY_COMPARE(f.status.state(), State::Live);

    // A service that never answers a join: after the wait for an answer the join is taken as done.
    Fixture silent;
    silent.add(HomeLoad{QStringLiteral("All")});
    silent.socket->holdAnswers = true;
    silent.socket->goUp();
    QCOMPARE(silent.status.state(), State::Connecting);
    QTRY_COMPARE(silent.status.state(), State::Live);
    // Silence, unlike a refusal, does not lead to a second join.
    QCOMPARE(silent.socket->sentNamed(QStringLiteral("join")).size(), 1);
}

void TestHomeBloc::failedCatchUpIsTriedAgainUntilItSucceeds_data() {
    // The catch-up has two steps, reading the list and fetching the messages. A fault in either
    // has to keep the whole from counting as done.
    QTest::addColumn<QString>("fault");
    QTest::newRow("list refused") << QStringLiteral("list refused");
    QTest::newRow("list unreachable") << QStringLiteral("list unreachable");
    QTest::newRow("messages refused") << QStringLiteral("messages refused");
}

// Messages written while the socket was down stay missing until a catch-up succeeds: one that fails is tried
// again with the back-off, and the window says it is catching up, not live, until then.
void TestHomeBloc::failedCatchUpIsTriedAgainUntilItSucceeds() {
    QFETCH(QString, fault);
    Fixture f;
    f.retryMs = 10;
    f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array());
    f.load();
    // The first connection must be caught up before the faults are set, so that the retries
    // counted below belong to the second one.
    QTRY_COMPARE(f.status.state(), StreamStatus::State::Live);

    const Json list =
        Json::array({visitorJson(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("[]"),
                                 QStringLiteral("2024-06-01 00:00:00")),
                     visitorJson(QStringLiteral("v2"), QStringLiteral("w2"), QStringLiteral("[]"))});
    const Json missed = Json::parse(
        message(QStringLiteral("m9"), QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1"))
            .toJson()
            .toStdString());
    // Good answers go in first and one is spoiled after, so that a row differs from a working
    // service in a single place.
    f.client.answerOk(QStringLiteral("conv/get.php"), list);
    f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array({missed}));
    if (fault == QStringLiteral("list refused"))
        f.client.answerStatus(QStringLiteral("conv/get.php"), QStringLiteral("Fail"));
    else if (fault == QStringLiteral("list unreachable"))
        f.client.unreachable.insert(QStringLiteral("conv/get.php"));
    else
        f.client.answerStatus(QStringLiteral("chat/receive.php"), QStringLiteral("Fail"));
    f.socket->goDown();
    f.socket->goUp();
    // Three retries show that the attempts go on and not merely that one was made. The status must
    // still be catching up after them.
    QTRY_VERIFY(f.retriesAsked() >= 3);
    QCOMPARE(f.status.state(), StreamStatus::State::CatchingUp);
    QVERIFY(f.bloc->isCatchingUp());
    QVERIFY(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).isEmpty());

    f.client.unreachable.clear();
    f.client.answerOk(QStringLiteral("conv/get.php"), list);
    // The service is put right without an event or a reconnection, so it is the next retry that
    // brings the message and the Live status.
    f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array({missed}));
    QTRY_COMPARE(f.status.state(), StreamStatus::State::Live);
    QVERIFY(!f.bloc->isCatchingUp());
    QCOMPARE(f.idsIn(QStringLiteral("v1"), QStringLiteral("w1")), QStringList{QStringLiteral("m9")});
    // Done: no more attempts, and a connection that ends stops the attempts of its own.
    const int retries = f.retriesAsked();
    const int fetches = f.requestsTo(QStringLiteral("conv/get.php"));
    // Three more looks show that time has passed and the bloc was awake, which gives the unchanged
    // counts below their meaning.
    QTRY_VERIFY(f.looksAsked() >= 3);
    QCOMPARE(f.retriesAsked(), retries);
    QCOMPARE(f.requestsTo(QStringLiteral("conv/get.php")), fetches);
}

// The service's times only grow, but one event stamped far ahead of its clock must not make every later one
// look stale: it is handled, and the mark stays at what the service's clock can have reached.
void TestHomeBloc::eventFarAheadOfTheServiceClockDoesNotSilenceTheStream() {
    constexpr qint64 kYear = 365LL * 24 * 60 * 60 * 1000;
    Fixture f;
    f.load();
    auto say = [&f](const QString &id, qint64 time) {
        f.deliverMessage(message(id, QStringLiteral("v1"), QStringLiteral("v1"), QStringLiteral("w1")), time);
    };
    say(QStringLiteral("m1"), kNow + 1000);
    say(QStringLiteral("ahead"), kNow + kYear);
    // The event a year ahead was handled, as the ids below show, but the mark stays at m1's time;
    // had it moved, m2 and what follows would be dropped.
    QCOMPARE(f.bloc->lastEventTime(), kNow + 1000);
    say(QStringLiteral("m2"), kNow + 2000);
    say(QStringLiteral("again"), kNow + kYear); // a second delivery of the one ahead
    say(QStringLiteral("stale"), kNow + 1500);
    // "again" has the time of "ahead" and is dropped, though it lies above the mark, so a time
    // that was let through ahead is remembered. "stale", at 1500 against a mark of 2000, is
    // dropped in the usual way.
    QCOMPARE(f.idsIn(QStringLiteral("v1"), QStringLiteral("w1")),
             (QStringList{QStringLiteral("m1"), QStringLiteral("ahead"), QStringLiteral("m2")}));
    QCOMPARE(f.bloc->lastEventTime(), kNow + 2000);
    // Within a minute of the service's clock is its own time; the clock moves on with the time that passes.
    say(QStringLiteral("m3"), kNow + 2000 + EventTimeFilter::kLeewayMs);
    QCOMPARE(f.bloc->lastEventTime(), kNow + 2000 + EventTimeFilter::kLeewayMs);
    f.now += 10 * 60 * 1000;
    say(QStringLiteral("m4"), f.now + 30 * 1000);
    // The clock has moved ten minutes and m4 is half a minute ahead of it, within the leeway
    // again, so the mark follows.
    QCOMPARE(f.bloc->lastEventTime(), f.now + 30 * 1000);
}

// Unsent messages of every conversation go out again without their chat being opened: those of an earlier
// run at start, a refused one again with the back-off, each taken one exactly once.
void TestHomeBloc::unsentMessagesOfEveryConversationGoOutAgain() {
    // Declared before the fixture because the responder holds a reference to it, and the fixture,
    // destroyed first, must not outlive it.
    bool refusedOnce = false;
    Fixture f;
    f.retryMs = 10;
    f.leaveDraft(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("aaaaa"), QStringLiteral("one"));
    f.leaveDraft(QStringLiteral("v2"), QStringLiteral("w2"), QStringLiteral("bbbbb"), QStringLiteral("two"));
    // Takes "aaaaa" at once and refuses "bbbbb" the first time only, so one send is expected for
    // the first and two for the second.
    f.answerSends([&refusedOnce](const QString &code) {
        if (code != QStringLiteral("bbbbb") || refusedOnce) return true;
        refusedOnce = true;
        return false;
    });
    f.add(HomeLoad{QStringLiteral("All")}); // the socket stays down: the service is asked all the same
    QTRY_COMPARE(f.sendsOf(QStringLiteral("aaaaa")), 1);
    QTRY_COMPARE(f.sendsOf(QStringLiteral("bbbbb")), 2);
    // The id without the draft prefix shows that the service's copy took the place of the draft
    // and was not added beside it.
    QTRY_COMPARE(f.idsIn(QStringLiteral("v2"), QStringLiteral("w2")), QStringList{QStringLiteral("bbbbb")});
    QCOMPARE(f.idsIn(QStringLiteral("v1"), QStringLiteral("w1")), QStringList{QStringLiteral("aaaaa")});
    QCOMPARE(f.lastRequestTo(QStringLiteral("chat/send.php")).value(QStringLiteral("client")),
             QStringLiteral("w2"));
    QCOMPARE(f.stored(QStringLiteral("v1")).lastMessage,
             std::optional<QString>(QStringLiteral("op1") + kSep + QStringLiteral("one")));
    // v2 was held by op9. With the message taken, the draft's department and its author make op1
    // the holder.
    QCOMPARE(f.stored(QStringLiteral("v2")).activeOp, QStringLiteral("[\"firstDefault:op1\"]"));
    const int looks = f.looksAsked();
    // Three looks later the counts must be the same: a look finds nothing left to send.
    QTRY_VERIFY(f.looksAsked() >= looks + 3);
    QCOMPARE(f.sendsOf(QStringLiteral("aaaaa")), 1);
    QCOMPARE(f.sendsOf(QStringLiteral("bbbbb")), 2);
}

// A message the service refused while it could not take it goes out as soon as the service answers again,
// not only at the next look.
void TestHomeBloc::unsentMessagesGoOutWhenTheServiceAnswersAgain() {
    bool serviceBack = false;
    Fixture f;
    f.leaveDraft(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("ccccc"),
                 QStringLiteral("three"));
    // Refuses until the test says otherwise. retryMs keeps its 60000 ms, so a send that comes
    // within the test is due to the reconnection and not to the back-off.
    f.answerSends([&serviceBack](const QString &) { return serviceBack; });
    f.client.answerOk(QStringLiteral("chat/receive.php"), Json::array());
    f.load();
    QTRY_COMPARE(f.status.state(), StreamStatus::State::Live);
    QCOMPARE(f.sendsOf(QStringLiteral("ccccc")), 2); // at start, and when the first catch-up succeeded
    serviceBack = true;
    f.socket->goDown();
    f.socket->goUp();
    QTRY_COMPARE(f.sendsOf(QStringLiteral("ccccc")), 3);
    QTRY_COMPARE(f.idsIn(QStringLiteral("v1"), QStringLiteral("w1")), QStringList{QStringLiteral("ccccc")});
}

// An answer written outside the chat (in a desktop notification) goes out as a typed one does: a draft at
// once, in the operator's name; refused, it waits in the outbox and goes out exactly once.
void TestHomeBloc::answerFromOutsideTheChatGoesThroughTheOutbox() {
    const QString text = QStringLiteral("On my way");
    int refusals = 1;
    Fixture f;
    f.retryMs = 10;
    // Compares before it counts down: the first send sees 1 and is refused, the second sees 0 and
    // is taken, and so are later ones.
    f.answerSends([&refusals](const QString &) { return refusals-- <= 0; });
    f.add(HomeLoad{QStringLiteral("All")});
    // Counts by text and not by code as the fixture's sendsOf() does, because the bloc makes up
    // the code of this message and the test does not know it.
    const auto sendsOf = [&f](const QString &data) {
        return std::count_if(f.client.requests.begin(), f.client.requests.end(), [&](const auto &request) {
            return request.path == QStringLiteral("chat/send.php") &&
                   request.value(QStringLiteral("data")) == data;
        });
    };
    f.add(HomeAnswerFromOutside{QStringLiteral("v1"), QStringLiteral("w1"), text});
    QTRY_COMPARE(sendsOf(text), 1);
    QTRY_COMPARE(sendsOf(text), 2);
    const QList<Message> box = f.boxOf(QStringLiteral("v1"), QStringLiteral("w1"));
    QCOMPARE(box.size(), 1);
    QCOMPARE(box.first().data, text);
    // The box is read anew on each try until the draft's prefixed id has given way to the
    // service's. The text was compared before, as it is the same in both.
    QTRY_VERIFY(!f.boxOf(QStringLiteral("v1"), QStringLiteral("w1"))
                     .first()
                     .id.startsWith(VisitorRepository::kDraftIdPrefix));
    QCOMPARE(f.lastRequestTo(QStringLiteral("chat/send.php")).value(QStringLiteral("from")),
             QStringLiteral("op1"));
    QCOMPARE(f.lastRequestTo(QStringLiteral("chat/send.php")).value(QStringLiteral("chone")),
             QStringLiteral("v1"));
    QCOMPARE(f.stored(QStringLiteral("v1")).lastMessage,
             std::optional<QString>(QStringLiteral("op1") + kSep + text));
    const int looks = f.looksAsked();
    QTRY_VERIFY(f.looksAsked() >= looks + 3);
    QCOMPARE(sendsOf(text), 2);

    // A conversation the inbox does not hold, under another widget, or a blank answer: nothing goes out.
    const QString stray = QStringLiteral("stray");
    QSignalSpy notSent(f.bloc->notices(), &HomeNotices::outsideAnswerNotSent);
    f.add(HomeAnswerFromOutside{QStringLiteral("v9"), QStringLiteral("w1"), stray});
    // v1 exists but belongs to w1. Both the visitor and the widget have to fit, or the answer
    // would go out under the wrong widget.
    f.add(HomeAnswerFromOutside{QStringLiteral("v1"), QStringLiteral("w2"), stray});
    f.add(HomeAnswerFromOutside{QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral(" \n ")});
    QVERIFY(f.idsIn(QStringLiteral("v9"), QStringLiteral("w1")).isEmpty());
    QCOMPARE(sendsOf(stray), 0);
    QCOMPARE(f.boxOf(QStringLiteral("v1"), QStringLiteral("w1")).size(), 1);
    // What was typed is said back, not dropped; a blank answer is nothing to say.
    QCOMPARE(notSent.size(), 2);
    // The notice's first argument is the text itself, so the window can give it back to the
    // operator.
    QCOMPARE(notSent.first().first().toString(), stray);
}

// Runs the tests on a core application without a window system, so no display is needed. The moc
// include after it is required because a class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestHomeBloc)
#include "tst_home_bloc.moc"
