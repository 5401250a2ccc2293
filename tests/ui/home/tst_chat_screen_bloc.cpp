/*
 * Checks how a chat screen opens, sends, edits, uploads and closes by driving a real
 * ChatScreenBloc over repositories whose client is scripted and records its requests. A test first
 * scripts the client's answers per path, then opens a bloc, adds events and spins the event loop
 * until a state, a request or a stored value appears. What it asserts comes from three places: the
 * bloc's current state, the recorded requests, and the stored visitor and message box. Answers
 * have to be set before the event that triggers the request, and the clock is fixed so that seen
 * times and message ages do not depend on the day of the run.
 */
#include "data/source/transport_error.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"
#include "ui/home/chat_screen/bloc/chat_send_helpers.h"
#include "ui/home/conversation_ownership.h"
#include "data/repository/vi_list_listeners.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;
using nuvaro::test::j;

namespace {

constexpr qint64 kNow = 1893456000000; // 2030-01-01, later than every message below
// The same operator id is stored as the signed-in one, put on the Operator passed to the load
// event, and used as the sender of stored answers, so all three agree.
const QString kOp = QStringLiteral("op1");
const QString kVisitor = QStringLiteral("vi1");
const QString kSend = QStringLiteral("chat/send.php");
const QString kReceive = QStringLiteral("chat/receive.php");

// The code doubles as the title; the tests compare teams by code only.
Team team(const QString &code) {
    Team made;
    made.code = code;
    made.title = code;
    return made;
}

// The order d1, d2, d3 matters: the test for unseen departments relies on it, and a conversation
// without messages opens on d1, which the closing tests expect to see in the request.
QList<MWidget> makeWidgets() {
    MWidget w1;
    w1.au = QStringLiteral("w1");
    w1.config.departements = {team(QStringLiteral("d1")), team(QStringLiteral("d2")),
                              team(QStringLiteral("d3"))};
    return {w1};
}

Operator makeOperator() {
    Operator op;
    op.au = kOp;
    return op;
}

// Builds what chat/send.php answers when it takes a message. The defaults describe a plain text
// from the operator in d1 that answers nothing; tests for edits or attachments overwrite type and
// reply afterwards. The default time is later than the 10:00 messages the tests add, and it is the
// value they then expect in the visitor's lastMessageTs.
Json storedMessage(const QString &id, const QString &data,
                   const QString &time = QStringLiteral("2024-05-01 12:00:00")) {
    Json message = j("{\"type\":\"TEXT\",\"reply\":\"0\",\"visitor\":\"vi1\",\"department\":\"d1\"}");
    message["id"] = id.toStdString();
    message["data"] = data.toStdString();
    message["from"] = kOp.toStdString();
    message["time"] = time.toStdString();
    return message;
}

// One self-contained world for a test: the fake repositories come from the base, and the listeners
// and the slot for the open chat are added here. The blocs get raw pointers to those two members,
// so a Fixture must outlive the blocs it makes; the tests declare it first, which destroys it
// last.
struct Fixture : test::FakeRepositories {
    ViListListeners listeners;
    // Weak, so this slot alone never keeps a closed chat alive. Blocs made by the same fixture
    // share it, which is how a second one finds out that a conversation is already open.
    std::weak_ptr<ChatScreenBloc> current;
    // The message box the tests write into and read back; it belongs to the pair of kVisitor and
    // widget w1.
    QString channel = channelIdMaker(kVisitor, QStringLiteral("w1"));

    Fixture() {
        operators.au(kOp);
        // The recorded app start is 1893455999000, one second before the platform clock, so a time
        // taken from that clock during a test is later than the start.
        operators.serverTime(QStringLiteral("appStarted"), QString::number(kNow - 1000));
        listeners.initViListBox(widgets);
        // By default the service has no history to give, so the messages in a box are those a test
        // adds or a scripted send returns. A test can script other paths on top of this.
        client.answerOk(kReceive, Json::array());
        client.answerOk(QStringLiteral("wi/get-di.php"), Json::array());
        // Has to be stored before visitor() is called, because that method dereferences the lookup
        // without a check.
        widgets.saveVisitor(test::makeVisitor(QStringLiteral("1"), kVisitor));
    }

    // Creates a bloc without loading anything, for tests that must send their own load event. Each
    // bloc made this way shares the fixture's repositories, listeners and slot for the open chat.
    std::shared_ptr<ChatScreenBloc> make() {
        ChatScreenBloc::Platform platform;
        platform.listeners = &listeners;
        platform.current = &current;
        // Every reading of this clock gives the same instant, so a test can place a seen time
        // before it, such as kNow - 10, without racing real time.
        platform.now = [] { return kNow; };
        // Zero delays let the delayed steps run as soon as events are processed, so the tests need
        // no real waiting.
        platform.closeSideDelayMs = 0;
        platform.botArticleDelayMs = 0;
        return std::make_shared<ChatScreenBloc>(ChatScreenBloc::Repositories{operators, widgets, visitors},
                                                makeWidgets(), platform);
    }

    // Returns a copy, so a visitor kept as "before" does not change when the store does. The
    // const_cast is needed because the lookup is made from a const method.
    Visitor visitor() const { return *const_cast<Fixture *>(this)->widgets.getVisitor(kVisitor); }

    // Puts a message straight into the visitor repository, as if it had already been stored. The
    // text equals the id, so a message "87" also reads "87", which the edit test uses to show that
    // the text was left alone.
    void addMessage(const QString &id, const QString &from, const QString &department, const QString &time) {
        Message message;
        message.id = id;
        message.type = QStringLiteral("TEXT");
        message.data = id;
        message.reply = QStringLiteral("0");
        message.from = from;
        message.time = time;
        message.visitor = kVisitor;
        message.department = department;
        visitors.internalSendMessage(message, channel);
    }

    // Throws instead of returning null when the chat shows something else, so a wrong state stops
    // the test at that point. The reference points into the bloc's state: call this again after
    // adding an event, and copy out whatever must survive one.
    static const ChatScreenShowMessages &shown(const ChatScreenBloc &bloc) {
        const auto *state = std::get_if<ChatScreenShowMessages>(&bloc.state());
        if (!state) throw std::runtime_error("no messages shown");
        return *state;
    }

    // Loads the default visitor and processes events until messages are shown or two seconds have
    // passed. It returns the bloc in both cases; a load that never finished shows up at the next
    // call of shown(), which throws.
    std::shared_ptr<ChatScreenBloc> open() {
        auto bloc = make();
        bloc->add(ChatScreenLoad{visitor(), makeOperator(), false});
        QDeadlineTimer deadline(2000);
        while (!std::holds_alternative<ChatScreenShowMessages>(bloc->state()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return bloc;
    }

    // Counts recorded requests with exactly this path, whatever came back: refused and unreachable
    // ones are included. That makes it usable both for waiting until a request went out and for
    // proving that no second one did.
    int countOf(const QString &path) const {
        return int(std::count_if(client.requests.cbegin(), client.requests.cend(),
                                 [&](const auto &request) { return request.path == path; }));
    }

    // A message as it leaves the input field. Its id is the client-side code: "abcde" is stored as
    // the draft "sendingabcde" and travels as cid "abcde". A test that sends a second message has
    // to give it another id, or both would share one draft.
    Message typed(const QString &text) const {
        Message message;
        message.id = QStringLiteral("abcde");
        message.type = QStringLiteral("TEXT");
        message.data = text;
        message.visitor = kVisitor;
        message.department = QStringLiteral("d1");
        message.channel = channelIdMaker(QStringLiteral("w1"), kVisitor);
        return message;
    }
};

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Tests that need a chat build their own Fixture, so neither stored data
// nor scripted answers carry over from one to the next.
class ChatScreenBlocTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Follows the slot for the open chat and the number of history fetches through successive
    // holders. The fetch count goes 1, 1, 2: first open, reopening in the same app run, then
    // another conversation after the start time was changed.
    void opensOncePerConversationAndFetchesOncePerAppStart() {
        Fixture fixture;
        auto first = fixture.open();
        QCOMPARE(fixture.countOf(kReceive), 1);
        QCOMPARE(fixture.current.lock(), first);

        // The same conversation again: nothing happens.
        const int requests = int(fixture.client.requests.size());
        // Made without open(), since this bloc is expected to stay unloaded and open() would spin
        // until its deadline ran out.
        auto again = fixture.make();
        again->add(ChatScreenLoad{fixture.visitor(), makeOperator(), false});
        QCOMPARE(int(fixture.client.requests.size()), requests);
        QCOMPARE(fixture.current.lock(), first);

        // Another holder for it after the first went: opened, but not fetched again in this app run.
        first->close();
        // The local variable still owns the bloc, so the weak pointer can only be expired because
        // closing cleared it. A new holder depends on that: a slot still pointing at the old chat
        // would make the load look like a duplicate.
        QVERIFY(fixture.current.expired());
        auto second = fixture.open();
        QCOMPARE(fixture.countOf(kReceive), 1);

        // A new app start fetches again; opening another conversation closes the one before.
        fixture.operators.serverTime(QStringLiteral("appStarted"), QStringLiteral("0"));
        Visitor other = test::makeVisitor(QStringLiteral("2"), QStringLiteral("vi2"));
        fixture.widgets.saveVisitor(other);
        // open() loads the default visitor only, so the load for the other one is sent by hand.
        auto third = fixture.make();
        third->add(ChatScreenLoad{other, makeOperator(), false});
        QTRY_VERIFY(std::holds_alternative<ChatScreenShowMessages>(third->state()));
        QVERIFY(second->isClosed());
        QCOMPARE(fixture.countOf(kReceive), 2);
    }

    // Three departments each hold one visitor message and only d1 has a later seen time. The chat
    // should therefore skip d1 and open on d2, although d3 has the newest message.
    void showsTheFirstDepartmentWithUnseenMessages() {
        Fixture fixture;
        fixture.addMessage(QStringLiteral("m1"), kVisitor, QStringLiteral("d1"),
                           QStringLiteral("2024-05-01 10:00:00"));
        fixture.addMessage(QStringLiteral("m2"), kVisitor, QStringLiteral("d2"),
                           QStringLiteral("2024-05-01 11:00:00"));
        fixture.addMessage(QStringLiteral("m3"), kVisitor, QStringLiteral("d3"),
                           QStringLiteral("2024-05-01 12:00:00"));
        // d1 was looked at after its last message.
        fixture.operators.serverTime(kVisitor + QStringLiteral("w1d1"), QString::number(kNow - 10));
        // Marking read appends to lastAction, so the earlier text is kept to compare against.
        const QString before = fixture.visitor().lastAction;
        auto bloc = fixture.open();
        const auto &state = Fixture::shown(*bloc);
        QCOMPARE(state.team.code, QStringLiteral("d2"));
        QCOMPARE(state.teamSeen.value(QStringLiteral("d1")), true);
        // Showing a department counts as seeing it: d2 turns true on opening, while d3 stays false
        // until it is chosen.
        QCOMPARE(state.teamSeen.value(QStringLiteral("d2")), true);
        QCOMPARE(state.teamSeen.value(QStringLiteral("d3")), false);
        QCOMPARE(fixture.visitor().lastAction, before); // still unread somewhere: not marked read

        // Looking at d3 leaves nothing unseen: the conversation is marked read, with a trailing space.
        bloc->add(ChatScreenChangeTeam{team(QStringLiteral("d3"))});
        QCOMPARE(Fixture::shown(*bloc).teamSeen.value(QStringLiteral("d3")), true);
        QCOMPARE(fixture.visitor().lastAction, before + u' ');
        // Marking read also leaves a record for this visitor and operator pair, beside the change
        // to lastAction.
        QVERIFY(!fixture.visitors.getLastVisitorChecked(kVisitor, kOp).isEmpty());
    }

    // Marking read saves the visitor, and that save notifies the chat that made it. Counting the
    // trailing spaces shows whether the notification leads to another save, which would go round
    // without end.
    void markingReadDoesNotWakeItselfAgain() {
        Fixture fixture;
        fixture.addMessage(QStringLiteral("m1"), kVisitor, QStringLiteral("d1"),
                           QStringLiteral("2024-05-01 10:00:00"));
        // With the only message already seen, nothing is unseen at opening and the conversation is
        // marked read straight away.
        fixture.operators.serverTime(kVisitor + QStringLiteral("w1d1"), QString::number(kNow - 10));
        const QString before = fixture.visitor().lastAction;
        auto bloc = fixture.open();
        QCOMPARE(fixture.visitor().lastAction, before + u' ');
        // The save wakes the chat through the visitor store; that alone marks nothing more.
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        // Twenty turns give queued notifications time to arrive. Still one space means they caused
        // no further marking.
        QCOMPARE(fixture.visitor().lastAction, before + u' ');
        // A new message in the shown department is read at once.
        fixture.addMessage(QStringLiteral("m2"), kVisitor, QStringLiteral("d1"),
                           QStringLiteral("2024-05-01 10:05:00"));
        // Two spaces in total: one from opening and one for m2. The turns after this check again
        // that the number settles.
        QTRY_COMPARE(fixture.visitor().lastAction, before + QStringLiteral("  "));
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(fixture.visitor().lastAction, before + QStringLiteral("  "));
    }

    // Answers a message and follows the result: the request names the message answered, and the
    // stored visitor gets the new time and the operator in d1. The reply mode ends once the send
    // was taken.
    void replyAssignsTheShownDepartment() {
        Fixture fixture;
        fixture.addMessage(QStringLiteral("m1"), kVisitor, QStringLiteral("d1"),
                           QStringLiteral("2024-05-01 10:00:00"));
        fixture.client.answerOk(kSend, storedMessage(QStringLiteral("77"), QStringLiteral("hello")));
        auto bloc = fixture.open();
        // A copy, because the event that follows changes the state this message was read from.
        const Message repliedTo = Fixture::shown(*bloc).messages.first();
        bloc->add(ChatScreenReplyMessage{repliedTo});
        QVERIFY(Fixture::shown(*bloc).replyMode);
        bloc->add(ChatScreenSendMessage{fixture.typed(QStringLiteral("hello"))});
        // Waits for the stored visitor rather than the request, as the request is recorded before
        // its answer has been worked in. The expected time comes from the scripted answer, not
        // from the clock.
        QTRY_COMPARE(fixture.visitor().lastMessageTs,
                     std::optional<QString>(QStringLiteral("2024-05-01 12:00:00")));
        QCOMPARE(fixture.client.last().value(QStringLiteral("reply")), QStringLiteral("m1"));
        QCOMPARE(fixture.client.last().value(QStringLiteral("cid")), QStringLiteral("abcde"));
        // The expected value is built with the same helper, starting from an empty list: operator
        // op1 placed on d1.
        QCOMPARE(fixture.visitor().activeOp, putChatOnOp(QStringLiteral("d1"), QStringLiteral("[]"), kOp));
        QVERIFY(!Fixture::shown(*bloc).replyMode);
    }

    // Takes one message through refusal and retry, then a second whose stored copy turns up before
    // its retry. In both cases the draft must give way to the stored message without leaving a
    // duplicate.
    void refusedTextStaysUnsentAndARetryLandsOnce() {
        Fixture fixture;
        fixture.client.answerStatus(kSend, QStringLiteral("Error"));
        auto bloc = fixture.open();
        const Visitor before = fixture.visitor();
        bloc->add(ChatScreenSendMessage{fixture.typed(QStringLiteral("سلام"))});
        QTRY_COMPARE(fixture.countOf(kSend), 1);
        // One more round of events, so a late change to the visitor would have happened before the
        // checks that there was none.
        QCoreApplication::processEvents();
        // Nothing claims the conversation for a message the service did not take.
        QCOMPARE(fixture.visitor().lastMessageTs, before.lastMessageTs);
        QCOMPARE(fixture.visitor().activeOp, before.activeOp);
        const auto &state = Fixture::shown(*bloc);
        QCOMPARE(state.messages.size(), 1);
        QCOMPARE(state.messages.first().id, QStringLiteral("sendingabcde"));
        // A draft that is not in flight is one that waits; this separates "not sent" from "still
        // sending", as both carry the same prefix.
        QVERIFY(!state.inFlight.contains(QStringLiteral("sendingabcde")));

        // The service takes the retry, which goes out under the same code and replaces the draft.
        fixture.client.answerOk(kSend, storedMessage(QStringLiteral("90"), QStringLiteral("سلام")));
        bloc->add(ChatScreenRetryMessage{QStringLiteral("sendingabcde")});
        // The draft's place is taken by id 90 from the answer, and the size check that follows
        // shows it was replaced and not joined by a second entry.
        QTRY_COMPARE(Fixture::shown(*bloc).messages.first().id, QStringLiteral("90"));
        QCOMPARE(Fixture::shown(*bloc).messages.size(), 1);
        QCOMPARE(fixture.client.last().value(QStringLiteral("cid")), QStringLiteral("abcde"));
        QCOMPARE(fixture.visitor().lastMessageTs,
                 std::optional<QString>(QStringLiteral("2024-05-01 12:00:00")));

        // A retry whose stored copy arrived meanwhile (its answer had been lost) leaves one message.
        fixture.client.answerStatus(kSend, QStringLiteral("Error"));
        // Needs its own code, since the first message used "abcde" and the two must remain
        // distinguishable.
        Message second = fixture.typed(QStringLiteral("again"));
        second.id = QStringLiteral("fghij");
        bloc->add(ChatScreenSendMessage{second});
        QTRY_COMPARE(Fixture::shown(*bloc).messages.size(), 2);
        // Puts the stored copy, 91, into the box while the draft "sendingfghij" is still there.
        // The retry then answers with the same 91, so the box must end with two messages, 90 and
        // 91.
        fixture.visitors.internalSendMessage(
            Message::fromJson(storedMessage(QStringLiteral("91"), QStringLiteral("again"))), fixture.channel);
        fixture.client.answerOk(kSend, storedMessage(QStringLiteral("91"), QStringLiteral("again")));
        bloc->add(ChatScreenRetryMessage{QStringLiteral("sendingfghij")});
        // Waits for the draft itself to vanish; the size alone could be right for a moment while
        // the draft was still among the messages.
        QTRY_VERIFY(
            !fixture.visitors.getMessageBox(fixture.channel).firstKeyOf(QStringLiteral("sendingfghij")));
        QCOMPARE(fixture.visitors.getMessageBox(fixture.channel).size(), 2);
    }

    // A lost connection must end like a refusal: the message stays as a draft that is no longer
    // marked as sending, ready for a retry.
    void aSendLostWithTheConnectionWaitsAsNotSent() {
        Fixture fixture;
        auto bloc = fixture.open();
        fixture.client.unreachable.insert(kSend);
        bloc->add(ChatScreenSendMessage{fixture.typed(QStringLiteral("hello"))});
        QTRY_COMPARE(fixture.countOf(kSend), 1);
        // The request is counted as soon as it is tried, so the end of the sending mark is awaited
        // separately before the state is checked.
        QTRY_VERIFY(!fixture.visitors.isSending(QStringLiteral("sendingabcde")));
        QCOMPARE(Fixture::shown(*bloc).messages.first().id, QStringLiteral("sendingabcde"));
        QVERIFY(!Fixture::shown(*bloc).inFlight.contains(QStringLiteral("sendingabcde")));
    }

    // Rows for the extension taken from a file name. Only the part after the last dot counts and
    // it is lowercased, so "notes.tar.gz" gives ".gz". In "x.p/../hp" that part is "/hp", which
    // contains a slash and is dropped; eleven letters are too many and Persian letters are not
    // accepted, so these rows give an empty extension.
    void uploadsAreNamedSafelyAndFailuresEndTheBusyLook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("none") << "README"
                              << "";
        QTest::newRow("upper") << "Photo.PNG"
                               << ".png";
        QTest::newRow("last dot") << "notes.tar.gz"
                                  << ".gz";
        QTest::newRow("path") << "x.p/../hp"
                              << "";
        QTest::newRow("long") << "a.abcdefghijk"
                              << "";
        QTest::newRow("persian") << "عکس.جپگ"
                                 << "";
    }
    // Checks the extension alone first, then one upload that fails and is retried. After the
    // failure the busy marks are off and the upload is kept in the state, so the retry event needs
    // no bytes or name of its own.
    void uploadsAreNamedSafelyAndFailuresEndTheBusyLook() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(uploadExtension(name), extension);

        Fixture fixture;
        auto bloc = fixture.open();
        const QString upload = QStringLiteral("php/chat/upload-file.php");
        fixture.client.unreachable.insert(upload);
        bloc->add(ChatScreenSendFile{QByteArray("bytes"), name, 5});
        QTRY_COMPARE(fixture.countOf(upload), 1);
        QVERIFY(!Fixture::shown(*bloc).uploading);
        QVERIFY(!Fixture::shown(*bloc).busy);
        QVERIFY(Fixture::shown(*bloc).failedUpload.has_value());
        const QString stored = fixture.client.last().value(QStringLiteral("name"));
        // The name sent to the service is twenty characters plus the extension: "Photo.PNG" gives
        // 24 and "README" gives 20. The name the operator's file had travels only in the message
        // data, checked below.
        QCOMPARE(stored.size(), 20 + extension.size());
        QVERIFY(stored.endsWith(extension));

        fixture.client.unreachable.remove(upload);
        // Sent again once the service answers: the file message follows, and the failure is gone.
        Json answer = Json::object();
        // The whole answer is written out here, status included, and the link sits in its data
        // field as plain text.
        answer["status_message"] = "Ok";
        answer["data"] = "http://files.test/f/abc.png";
        fixture.client.answers.insert(upload, answer);
        fixture.client.answerOk(kSend, storedMessage(QStringLiteral("5"), QStringLiteral("{}")));
        bloc->add(ChatScreenRetryUpload{});
        QTRY_COMPARE(fixture.countOf(kSend), 1);
        QVERIFY(!Fixture::shown(*bloc).failedUpload.has_value());
        // Parsed and dumped again so that differences in escaping do not matter, for instance in
        // the Persian name. The comparison still fixes the order name, url, size and requires size
        // to be a number.
        const Json data = Json::parse(fixture.client.last().value(QStringLiteral("data")).toStdString());
        QCOMPARE(
            QString::fromStdString(data.dump()),
            QStringLiteral("{\"name\":\"%1\",\"url\":\"http://files.test/f/abc.png\",\"size\":5}").arg(name));
    }

    // Files and voice messages need an upload before the message can go, each to its own path; an
    // article is sent directly, so its upload column is empty.
    void refusedAttachmentsAndArticlesWaitAndGoAgainOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("upload"); // the upload it needs first; empty for none
        QTest::newRow("file") << "FILE"
                              << "php/chat/upload-file.php";
        QTest::newRow("voice") << "VOICE"
                               << "php/chat/upload-voice-file.php";
        QTest::newRow("article") << "article"
                                 << "";
    }
    // Here the upload succeeds and the message after it is refused, unlike the test before. The
    // draft already carries the uploaded link, so a retry has to resend the message only.
    void refusedAttachmentsAndArticlesWaitAndGoAgainOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, upload);
        Fixture fixture;
        auto bloc = fixture.open();
        const Visitor before = fixture.visitor();
        if (!upload.isEmpty()) fixture.client.answerOk(upload, Json("https://files.test/f/abc.pdf"));
        fixture.client.answerStatus(kSend, QStringLiteral("Error"));
        if (kind == QStringLiteral("FILE")) {
            bloc->add(ChatScreenSendFile{QByteArray("bytes"), QStringLiteral("fdp.pdf"), 5});
        } else if (kind == QStringLiteral("VOICE")) {
            bloc->add(ChatScreenSendVoice{QByteArray("voice")});
        } else {
            // Starts from a typed text and changes only the type; the data "c1" is what should
            // come back unchanged in the retry.
            Message article = fixture.typed(QStringLiteral("c1"));
            article.type = kind;
            bloc->add(ChatScreenSendMessage{article});
        }
        QTRY_COMPARE(fixture.countOf(kSend), 1);
        QCoreApplication::processEvents();

        // It stays in the list as not sent, the conversation untouched.
        const auto &state = Fixture::shown(*bloc);
        QCOMPARE(state.messages.size(), 1);
        // Copied, because the retry replaces the draft and its id is still needed afterwards.
        const Message waiting = state.messages.first();
        QVERIFY(waiting.id.startsWith(QStringLiteral("sending")));
        QCOMPARE(waiting.type, kind);
        QVERIFY(!state.inFlight.contains(waiting.id));
        QVERIFY(!state.failedUpload);
        QCOMPARE(fixture.visitor().activeOp, before.activeOp);
        // Kept to compare with the retry's data: equal text means that the link from the first
        // upload was used again.
        const QString sentData = fixture.client.last().value(QStringLiteral("data"));

        // Send again: the same message goes, the file is not uploaded a second time, and it lands once.
        Json stored = storedMessage(QStringLiteral("95"), sentData);
        // The helper answers with TEXT, so the type is set to that of the message being retried.
        stored["type"] = kind.toStdString();
        fixture.client.answerOk(kSend, stored);
        // Two retries in a row stand for a double press. The first puts the draft in flight and
        // the second must then do nothing, so the total is two sends: the refused one and a single
        // retry.
        bloc->add(ChatScreenRetryMessage{waiting.id});
        bloc->add(ChatScreenRetryMessage{waiting.id});
        QTRY_COMPARE(Fixture::shown(*bloc).messages.first().id, QStringLiteral("95"));
        QCoreApplication::processEvents();
        QCOMPARE(fixture.countOf(kSend), 2);
        QCOMPARE(fixture.client.last().value(QStringLiteral("data")), sentData);
        // Dropping the seven characters of "sending" leaves the client-side code, so the retry
        // goes out under the same code as the first attempt.
        QCOMPARE(fixture.client.last().value(QStringLiteral("cid")), waiting.id.mid(7));
        if (!upload.isEmpty()) QCOMPARE(fixture.countOf(upload), 1);
        QCOMPARE(fixture.visitors.getMessageBox(fixture.channel).size(), 1);
    }

    // A refusal by the service and a lost connection take different ways through the client, but
    // the operator should end up with the same result.
    void refusedEditOrDeletionChangesNothingAndKeepsTheEdit_data() {
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("refused") << false;
        QTest::newRow("unreachable") << true;
    }
    // Fails an edit and then a deletion of the same message. The stored message has to stay as it
    // was, and the state must keep what the operator wrote, so the edit can be sent again.
    void refusedEditOrDeletionChangesNothingAndKeepsTheEdit() {
        QFETCH(bool, unreachable);
        Fixture fixture;
        fixture.addMessage(QStringLiteral("87"), kOp, QStringLiteral("d1"),
                           QStringLiteral("2024-05-01 10:00:00"));
        auto bloc = fixture.open();
        if (unreachable)
            fixture.client.unreachable.insert(kSend);
        else
            fixture.client.answerStatus(kSend, QStringLiteral("Error"));
        const Message original = Fixture::shown(*bloc).messages.first();
        bloc->add(ChatScreenEditMessage{original});
        bloc->add(ChatScreenSendMessage{fixture.typed(QStringLiteral("corrected"))});
        // A failed edit leaves no draft in the list; it is reported through unstored instead,
        // which is why this is the signal to wait for.
        QTRY_VERIFY(Fixture::shown(*bloc).unstored.has_value());
        const auto &state = Fixture::shown(*bloc);
        // The typed message was of type TEXT; the edit mode is what turned it into an EDIT on the
        // way out.
        QCOMPARE(fixture.client.last().value(QStringLiteral("type")), QStringLiteral("EDIT"));
        QCOMPARE(state.messages.size(), 1);
        QCOMPARE(state.messages.first().data, QStringLiteral("87"));
        // Still editing the same message, with what the operator wrote.
        QVERIFY(state.editMode);
        QVERIFY(!state.replyMode);
        QCOMPARE(state.replyOn->id, QStringLiteral("87"));
        QCOMPARE(state.unstored->text, QStringLiteral("corrected"));
        QVERIFY(!state.unstored->deletion);
        // The serial tells one failure from the next. The deletion below is awaited as serial + 1,
        // since unstored already has a value and its presence would prove nothing.
        const int serial = state.unstored->serial;

        // A deletion from the menu meanwhile is a deletion, not an edit, and the edit is still on.
        Message deletion = fixture.typed(QStringLiteral("87"));
        // A deletion names its target in the data, here "87", and has no code of its own. Sent
        // during an edit, it must keep its type and not be turned into an EDIT.
        deletion.id.clear();
        deletion.type = QStringLiteral("DELETE");
        bloc->add(ChatScreenSendMessage{deletion});
        QTRY_COMPARE(Fixture::shown(*bloc).unstored->serial, serial + 1);
        QCOMPARE(fixture.client.last().value(QStringLiteral("type")), QStringLiteral("DELETE"));
        QVERIFY(Fixture::shown(*bloc).unstored->deletion);
        QVERIFY(Fixture::shown(*bloc).editMode);
        QCOMPARE(fixture.visitors.getMessageBox(fixture.channel).size(), 1);
    }

    // An edit and a reply both use replyOn, so a leftover from the edit would make the next
    // message an answer to the edited one. The three sends check reply "87" for the edit, "0" for
    // the plain message, and "88" for a real reply.
    void theMessageAfterAnEditAnswersNothing() {
        Fixture fixture;
        fixture.addMessage(QStringLiteral("87"), kOp, QStringLiteral("d1"),
                           QStringLiteral("2024-05-01 10:00:00"));
        fixture.addMessage(QStringLiteral("88"), kVisitor, QStringLiteral("d1"),
                           QStringLiteral("2024-05-01 10:01:00"));
        auto bloc = fixture.open();
        // The answer to an edit is itself a message of type EDIT that points to the edited one
        // through reply, so 89 is its own id and 87 the message it changes.
        Json edit = storedMessage(QStringLiteral("89"), QStringLiteral("corrected"));
        edit["type"] = "EDIT";
        edit["reply"] = "87";
        fixture.client.answerOk(kSend, edit);
        const Message edited = Fixture::shown(*bloc).messages.first();
        bloc->add(ChatScreenEditMessage{edited});
        bloc->add(ChatScreenSendMessage{fixture.typed(QStringLiteral("corrected"))});
        QTRY_COMPARE(fixture.countOf(kSend), 1);
        QCOMPARE(fixture.client.last().value(QStringLiteral("reply")), QStringLiteral("87"));
        // Waits until the answer has been worked in, because the mode ends only when the service
        // took the edit.
        QTRY_VERIFY(!Fixture::shown(*bloc).editMode);
        QVERIFY(!Fixture::shown(*bloc).replyOn);

        fixture.client.answerOk(kSend, storedMessage(QStringLiteral("90"), QStringLiteral("next")));
        Message next = fixture.typed(QStringLiteral("next"));
        next.id = QStringLiteral("fghij");
        bloc->add(ChatScreenSendMessage{next});
        QTRY_COMPARE(fixture.countOf(kSend), 2);
        QCOMPARE(fixture.client.last().value(QStringLiteral("type")), QStringLiteral("TEXT"));
        QCOMPARE(fixture.client.last().value(QStringLiteral("reply")), QStringLiteral("0"));

        // Choosing Reply while editing ends the edit: the text answers the message, it edits nothing.
        bloc->add(ChatScreenEditMessage{edited});
        // The second message in time order is 88, from the visitor; 87 is the one being edited.
        bloc->add(ChatScreenReplyMessage{Fixture::shown(*bloc).messages.at(1)});
        QVERIFY(!Fixture::shown(*bloc).editMode);
        Message answer = fixture.typed(QStringLiteral("answer"));
        answer.id = QStringLiteral("klmno");
        bloc->add(ChatScreenSendMessage{answer});
        QTRY_COMPARE(fixture.countOf(kSend), 3);
        QCOMPARE(fixture.client.last().value(QStringLiteral("type")), QStringLiteral("TEXT"));
        QCOMPARE(fixture.client.last().value(QStringLiteral("reply")), QStringLiteral("88"));
    }

    // Closing one department sends its code, d1 as the one shown, while closing all sends the
    // fixed word "allDelete" in the same field.
    void closingNamesTheDepartmentOrAll() {
        for (const bool all : {false, true}) {
            Fixture fixture;
            fixture.client.answerOk(QStringLiteral("chat/close.php"),
                                    j("{\"active-op\":\"[]\",\"last-action\":\"x\"}"));
            auto bloc = fixture.open();
            bloc->add(ChatScreenCloseConveresation{all});
            QTRY_VERIFY(std::holds_alternative<ChatScreenClose>(bloc->state()));
            QCOMPARE(fixture.client.last().value(QStringLiteral("department")),
                     all ? QStringLiteral("allDelete") : QStringLiteral("d1"));
        }
    }

    // The widget's closing message goes out through the ordinary send before the close, as the service
    // holds the widget now; one the service does not take stays among the unsent and the close goes on.
    void closingMessageGoesOutBeforeTheClose_data() {
        // Each row sets the widget's config, whether it can be read, whether the send is taken and
        // which closing is asked for. An empty last column means that the close must go out
        // without a message before it.
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("serviceAnswers"); // false: the widget cannot be read again
        QTest::addColumn<bool>("sendTaken");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("sent"); // "" for no closing message
        const QString on = QStringLiteral(R"({"eoc":"true","eocText":"Thanks, bye!"})");
        QTest::newRow("on") << on << true << true << false << "Thanks, bye!";
        QTest::newRow("on, closing every department") << on << true << true << true << "Thanks, bye!";
        QTest::newRow("off") << QStringLiteral(R"({"eoc":"false","eocText":"Thanks, bye!"})") << true << true
                             << false << "";
        QTest::newRow("older widget without one") << QStringLiteral("{}") << true << true << false << "";
        // A text of spaces and a line break counts as no text, even with the setting on.
        QTest::newRow("blank text") << QStringLiteral(R"({"eoc":"true","eocText":" \n "})") << true << true
                                    << false << "";
        QTest::newRow("send refused") << on << true << false << false << "Thanks, bye!";
        QTest::newRow("widget unreadable: the inbox's copy, which has none")
            << on << false << true << false << "";
    }

    void closingMessageGoesOutBeforeTheClose() {
        QFETCH(QString, config);
        QFETCH(bool, serviceAnswers);
        QFETCH(bool, sendTaken);
        QFETCH(bool, all);
        QFETCH(QString, sent);
        Fixture fixture;
        if (serviceAnswers) {
            Json widget = j(R"({"id":"1","au":"w1","name":"n","title":"t","content":"c"})");
            // The config is sent as text inside the widget's JSON, not as a nested object.
            widget["config"] = config.toStdString();
            fixture.client.answerOk(QStringLiteral("wi/get.php"), widget);
        } else {
            fixture.client.unreachable.insert(QStringLiteral("wi/get.php"));
        }
        if (sendTaken)
            fixture.client.answerOk(kSend, storedMessage(QStringLiteral("91"), sent));
        else
            fixture.client.answerStatus(kSend, QStringLiteral("Fail"));
        fixture.client.answerOk(QStringLiteral("chat/close.php"),
                                j("{\"active-op\":\"[]\",\"last-action\":\"x\"}"));
        auto bloc = fixture.open();
        QList<ChatScreenState> states;
        // Each state is copied as it is emitted, so the closing one is found even if another
        // follows. The lambda holds a raw pointer because a shared one, kept in the bloc's own
        // connection, would keep the bloc alive.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(),
                         [&states, raw = bloc.get()] { states.append(raw->state()); });
        bloc->add(ChatScreenCloseConveresation{all});
        // Waits for the whole handler, which covers reading the widget, sending and closing,
        // instead of for one of its requests.
        QTRY_COMPARE(bloc->runningHandlers(), 0);

        // Only sends and closes are collected, in the order they went out; opening and reading the
        // widget make requests of their own that would blur the comparison.
        QStringList paths;
        for (const auto &request : fixture.client.requests) {
            if (request.path == kSend || request.path == QStringLiteral("chat/close.php"))
                paths.append(request.path);
        }
        const QStringList expected = sent.isEmpty() ? QStringList{QStringLiteral("chat/close.php")}
                                                    : QStringList{kSend, QStringLiteral("chat/close.php")};
        QCOMPARE(paths, expected);
        if (!sent.isEmpty()) {
            const auto send = std::find_if(fixture.client.requests.cbegin(), fixture.client.requests.cend(),
                                           [](const auto &request) { return request.path == kSend; });
            QCOMPARE(send->value(QStringLiteral("data")), sent);
            QCOMPARE(send->value(QStringLiteral("department")), QStringLiteral("d1"));
            QCOMPARE(send->value(QStringLiteral("from")), kOp);
        }
        const auto close = std::find_if(states.cbegin(), states.cend(), [](const ChatScreenState &state) {
            return std::holds_alternative<ChatScreenClose>(state) && std::get<ChatScreenClose>(state).ended;
        });
        QVERIFY(close != states.cend());
        // True in the "send refused" row only: there was a message and the service did not take
        // it. The closing state has to say so, and a draft has to be left behind.
        const bool waits = !sent.isEmpty() && !sendTaken;
        QCOMPARE(std::get<ChatScreenClose>(*close).closingMessageWaits, waits);
        // A refused closing message stays in the conversation as a draft, for the outbox to send later.
        const QList<Message> box = fixture.visitors.getMessageBox(fixture.channel).values();
        // Both the prefix and the text are checked, so a stored message with the same text does
        // not count as a draft.
        const bool draftLeft = std::any_of(box.cbegin(), box.cend(), [&](const Message &message) {
            return message.id.startsWith(VisitorRepository::kDraftIdPrefix) && message.data == sent;
        });
        QCOMPARE(draftLeft, waits);
    }

    // A close the service refused and the operator tries again does not send the closing message twice.
    void closingMessageGoesOutOncePerChat() {
        Fixture fixture;
        Json widget = j(R"({"id":"1","au":"w1","name":"n","title":"t","content":"c"})");
        widget["config"] = R"({"eoc":"true","eocText":"Bye"})";
        fixture.client.answerOk(QStringLiteral("wi/get.php"), widget);
        fixture.client.answerOk(kSend, storedMessage(QStringLiteral("91"), QStringLiteral("Bye")));
        fixture.client.answerStatus(QStringLiteral("chat/close.php"), QStringLiteral("Not allowed"));
        auto bloc = fixture.open();
        bloc->add(ChatScreenCloseConveresation{false});
        QTRY_COMPARE(bloc->runningHandlers(), 0);
        // The chat is still showing messages here, with the refusal in its state; that lets the
        // same bloc try the close again.
        QCOMPARE(Fixture::shown(*bloc).refused, ChatRefusal::Close);
        fixture.client.answerOk(QStringLiteral("chat/close.php"),
                                j("{\"active-op\":\"[]\",\"last-action\":\"x\"}"));
        bloc->add(ChatScreenCloseConveresation{false});
        QTRY_VERIFY(std::holds_alternative<ChatScreenClose>(bloc->state()));
        // Two closes but one send: the bloc remembers across the refused close that the closing
        // message has gone.
        QCOMPARE(fixture.countOf(kSend), 1);
        QCOMPARE(fixture.countOf(QStringLiteral("chat/close.php")), 2);
    }

    // Only a close or block the service took ends the chat; a refused one leaves it open, says which was
    // refused once, and changes nothing stored.
    void closeOrBlockEndsOnlyWhenTaken() {
        // One way of ending the chat, with the request it makes and the refusal it should report.
        // The name is printed when a check fails, since a loop, unlike data rows, does not say
        // which case it was in.
        struct Case {
            const char *name;
            ChatScreenEvent event;
            QString path;
            ChatRefusal refusal;
        };
        const QList<Case> cases = {
            {"close", ChatScreenCloseConveresation{false}, QStringLiteral("chat/close.php"),
             ChatRefusal::Close},
            {"close all", ChatScreenCloseConveresation{true}, QStringLiteral("chat/close.php"),
             ChatRefusal::Close},
            {"block", ChatScreenBlockConveresation{}, QStringLiteral("conv/block.php"), ChatRefusal::Block},
        };
        // Three cases, each refused and then taken, give six runs, and each has a fresh Fixture so
        // an earlier answer cannot leak in.
        for (const Case &c : cases) {
            for (const bool taken : {false, true}) {
                Fixture fixture;
                // The two services answer differently when they agree: a block returns a bare
                // true, a close returns the visitor's new active-op and last-action.
                if (taken)
                    fixture.client.answerOk(c.path, c.path == QStringLiteral("conv/block.php")
                                                        ? Json(true)
                                                        : j("{\"active-op\":\"[]\",\"last-action\":\"x\"}"));
                else
                    fixture.client.answerStatus(c.path, QStringLiteral("Not allowed"));
                auto bloc = fixture.open();
                const QString activeOp = fixture.visitor().activeOp;
                QList<ChatScreenState> states;
                QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(),
                                 [&states, raw = bloc.get()] { states.append(raw->state()); });
                bloc->add(c.event);
                QTRY_COMPARE(bloc->runningHandlers(), 0);
                QVERIFY2(fixture.countOf(c.path) == 1, c.name);
                const bool ended =
                    std::any_of(states.begin(), states.end(), [](const ChatScreenState &state) {
                        const auto *close = std::get_if<ChatScreenClose>(&state);
                        return close && close->ended;
                    });
                QVERIFY2(ended == taken, c.name);
                // The checks below are about a chat that stayed open, so the runs that ended it
                // stop here.
                if (taken) continue;
                QVERIFY2(std::holds_alternative<ChatScreenShowMessages>(bloc->state()), c.name);
                // A refusal emits exactly one state, the one that carries it, so it cannot be
                // reported twice.
                QCOMPARE(states.size(), 1);
                QCOMPARE(Fixture::shown(*bloc).refused, c.refusal);
                QCOMPARE(fixture.visitor().activeOp, activeOp);
                // The next state no longer carries the refusal.
                bloc->add(ChatScreenCloseReply{});
                QTRY_COMPARE(states.size(), 2);
                QCOMPARE(Fixture::shown(*bloc).refused, ChatRefusal::None);
            }
        }
    }

    // "No Charge" is treated unlike other refusals: the chat closes and the draft is removed, so
    // the box is empty instead of holding a message to retry.
    void noChargeEndsTheChat() {
        Fixture fixture;
        fixture.client.answerStatus(kSend, QStringLiteral("No Charge"));
        auto bloc = fixture.open();
        bloc->add(ChatScreenSendMessage{fixture.typed(QStringLiteral("hi"))});
        QTRY_VERIFY(std::holds_alternative<ChatScreenClose>(bloc->state()));
        QVERIFY(std::get<ChatScreenClose>(bloc->state()).noCharge);
        QCOMPARE(fixture.visitors.getMessageBox(fixture.channel).size(), 0);
    }

    // Calls the helper directly, without a bloc. Mail data comes back only if the visitor has an
    // address, has been quiet long enough and the widget has mail switched on; each condition is
    // removed in turn and must give null.
    void mailGoesOnlyToQuietVisitorsWithAnAddress() {
        MWidget widget = makeWidgets().first();
        widget.config.mail = true;
        widget.config.mailTitle = QStringLiteral("T");
        Visitor visitor = test::makeVisitor(QStringLiteral("1"), kVisitor);
        // The trailing space is what marking read leaves behind, so the helper has to read the
        // time despite it.
        visitor.lastAction = QStringLiteral("2024-01-01 10:00:00 ");
        QVERIFY(getMailDataFromWidgetAndVisitor(widget, visitor, kNow).is_null()); // no address
        visitor.mail = QStringLiteral("v@site.test");
        QCOMPARE(QString::fromStdString(getMailDataFromWidgetAndVisitor(widget, visitor, kNow).dump()),
                 QStringLiteral("{\"mail\":\"v@site.test\",\"title\":\"T\",\"content\":\"\"}"));
        // Thirty seconds after the last action, which is too recent for a mail; kNow, used in the
        // other calls, lies years later.
        const qint64 justNow = QDateTime::fromString(QStringLiteral("2024-01-01 10:00:30"),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                   .toMSecsSinceEpoch();
        QVERIFY(getMailDataFromWidgetAndVisitor(widget, visitor, justNow).is_null());
        widget.config.mail = false;
        QVERIFY(getMailDataFromWidgetAndVisitor(widget, visitor, kNow).is_null());
    }
};

// Runs with a core application, so there is an event loop for the waits but no display is needed.
// The moc include after it is required because the Q_OBJECT class is defined in a source file, not
// in a header.
QTEST_GUILESS_MAIN(ChatScreenBlocTest)
#include "tst_chat_screen_bloc.moc"
