/*
 * Runs DesktopNotifier against a notification server on a private message bus, so nothing reaches
 * the desktop of whoever runs the tests. Notifier, recorder and a second application each speak
 * over a connection of their own, yet all are served by this one thread, so a test has to let the
 * event loop turn before anything arrives. The usual path is notify(), a wait until the recorder
 * holds the call, then a signal or held answer from the recorder, and a look at what the notifier
 * emitted. roundTrip() comes before checks that something did not happen, since a bare count could
 * be read too early. The last test puts the real popup server in the recorder's place and types
 * into its card.
 */
#include "app/desktop_notifier.h"
#include "app/sound_failure_log.h"
#include "support/dbus_session.h"
#include "support/recording_notification_service.h"
#include "notification_popup.h"
#include "notification_popup_service.h"

#include <QApplication>
#include <QDBusPendingCallWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace nuvaro;
using namespace nuvaro::test;

namespace {

// Bus name and interface name of the daemon are the same string, so this one constant serves as
// both. roundTrip() also compares against it to choose a call the daemon can answer.
const QString kBusDaemon = QStringLiteral("org.freedesktop.DBus");

// Waits for the answer to a call to `destination` over `bus`. Messages between two connections keep their
// order and are handed to this thread in that order, so once the answer is in, whatever either side sent
// before it has been handled here. The call is one the destination answers itself (the recorder from this
// thread), not Peer.Ping, which the connection library answers before earlier calls are handled.
bool roundTrip(const QDBusConnection &bus, const QString &destination) {
    // The daemon has no notification interface and the recorder has no GetId, so the destination
    // decides which question is asked. Both take no arguments and change nothing that a test
    // counts.
    const auto call =
        destination == kBusDaemon
            ? QDBusMessage::createMethodCall(kBusDaemon, QStringLiteral("/org/freedesktop/DBus"), kBusDaemon,
                                             QStringLiteral("GetId"))
            : QDBusMessage::createMethodCall(destination, RecordingNotificationService::path(),
                                             RecordingNotificationService::interfaceName(),
                                             QStringLiteral("GetServerInformation"));
    // The call must not block: the recorder answers from this same thread, so a blocking call
    // would wait for an answer that cannot be written. The watcher reports through the event loop,
    // so a spy attached on the next line cannot miss it.
    QDBusPendingCallWatcher watcher(bus.asyncCall(call));
    QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
    // Waiting turns the event loop, which is what lets the recorder answer and queued signals be
    // delivered. The result is false both when ten seconds pass and when an error comes back, so
    // callers wrap it in QVERIFY.
    return finished.wait(10000) && !watcher.isError();
}

// A Notify from another application on the same server.
void notifyFromAnotherApp(const QDBusConnection &bus) {
    // Built by hand instead of through a second DesktopNotifier, so the notifier under test shares
    // no code or state with this sender.
    auto call = QDBusMessage::createMethodCall(
        RecordingNotificationService::service(), RecordingNotificationService::path(),
        RecordingNotificationService::interfaceName(), QStringLiteral("Notify"));
    // The C++ types decide the signature on the wire, hence uint(0) for the replaced id and
    // qint32(-1) for the timeout; plain literals would leave that to overload choice.
    call << QStringLiteral("Mail") << uint(0) << QString() << QStringLiteral("New mail") << QString()
         << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << QVariantMap() << qint32(-1);
    // The answer is dropped. A caller that needs the notification to exist waits for it in the
    // recorder's list.
    bus.asyncCall(call);
}

} // namespace

// Each slot is one test with a fresh recorder, while the bus and its connections last for the
// whole run. Tests build their own notifier on the stack, so it is gone before cleanup() removes
// the recorder.
class TestDesktopNotifier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showsOnePlainTextPreview();
    void oneLine_data();
    void oneLine();
    void activationNamesOnlyItsOwnNotifications();
    void conversationKeepsOneNotification();
    void messagesBeforeTheServerAnswersReplaceTheFirst();
    void openedConversationWithdrawsItsNotification();
    void inlineReplyWhereTheServerOffersIt_data();
    void inlineReplyWhereTheServerOffersIt();
    void slowServiceDoesNotHoldTheCaller();
    void missingServiceIsReportedOnceAndALaterOneIsUsed();
    void soundThatFailsIsReportedOncePerSound();
    void theDemosOwnServerAnswersInline();

private:
    // Declared before m_service so that it is destroyed after it: a recorder left over would still
    // find its bus running.
    std::unique_ptr<DbusSession> m_session;
    // Replaced by init() for each test, so recorded notifications, close requests, capabilities
    // and the answering switch do not carry over from one test to the next.
    std::unique_ptr<RecordingNotificationService> m_service;
};

void TestDesktopNotifier::initTestCase() {
    m_session = std::make_unique<DbusSession>();
    QVERIFY2(m_session->isRunning(), qPrintable(m_session->errorString()));
    // Before anything touches the session bus, or it would be the desktop's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_session->address().toUtf8());
    // The shared session connection is created on first use and kept from then on, so this call
    // fixes the address for the whole process. Notifiers built without an argument talk over it.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // Connections opened here are found again later by name alone, as in
    // QDBusConnection("recorder"). Separate connections have separate unique bus names, which is
    // what lets a receiver tell the server from another client.
    QVERIFY(QDBusConnection::connectToBus(m_session->address(), QStringLiteral("recorder")).isConnected());
    QVERIFY(QDBusConnection::connectToBus(m_session->address(), QStringLiteral("other-app")).isConnected());
}

void TestDesktopNotifier::cleanupTestCase() {
    // Only the named connections are closed here; the shared session connection belongs to Qt.
    QDBusConnection::disconnectFromBus(QStringLiteral("recorder"));
    QDBusConnection::disconnectFromBus(QStringLiteral("other-app"));
}

void TestDesktopNotifier::init() {
    // Looks up the connection opened in initTestCase() by its name and opens no new one.
    m_service = std::make_unique<RecordingNotificationService>(QDBusConnection(QStringLiteral("recorder")));
    QVERIFY(m_service->isRegistered());
}

void TestDesktopNotifier::cleanup() {
    // Dropped before the next init() builds another, because two recorders would otherwise compete
    // for the same service name. A test may already have reset it, and a second reset does
    // nothing.
    m_service.reset();
}

// Summary and body are treated differently: the sender's name arrives as written, angle brackets
// included, while the body is put on one line and escaped. The newline and the tab each become one
// space, "&" becomes "&amp;", and "<b>" becomes "&lt;b&gt;", so a visitor's markup shows as text.
// Double quotes stay as they are.
void TestDesktopNotifier::showsOnePlainTextPreview() {
    DesktopNotifier notifier;
    notifier.notify(QStringLiteral("Sara <sara@example.com>"),
                    QStringLiteral("Tom & Jerry said:\n<b>hi</b>\t<a href=\"x\">there</a>"),
                    QStringLiteral("conversation-7"));
    QTRY_COMPARE(m_service->notifications().size(), 1);
    // The wait above ends at the first notification. A second Notify sent over the same connection
    // would reach the recorder before this question does, so the count below is final.
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));
    QCOMPARE(m_service->notifications().size(), 1);

    const RecordedNotification &shown = m_service->notifications().first();
    QCOMPARE(shown.appName, QStringLiteral("Nuvaro"));
    QCOMPARE(shown.replacesId, 0u);
    QCOMPARE(shown.summary, QStringLiteral("Sara <sara@example.com>"));
    QCOMPARE(
        shown.body,
        QStringLiteral("Tom &amp; Jerry said: &lt;b&gt;hi&lt;/b&gt; &lt;a href=\"x\"&gt;there&lt;/a&gt;"));
    // Actions travel as a flat list of id and label in turn, so two entries are a single action:
    // "default" and a label that must not be empty.
    QCOMPARE(shown.actions.size(), 2);
    QCOMPARE(shown.actions.first(), QStringLiteral("default"));
    QVERIFY(!shown.actions.last().isEmpty());
    QCOMPARE(shown.hints.value(QStringLiteral("category")).toString(), QStringLiteral("im.received"));
    QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("nuvaro-console"));
    // Minus one leaves it to the server how long the notification stays.
    QCOMPARE(shown.expireTimeout, -1);
}

// The limit is 120 UTF-16 units, counted after whitespace has been collapsed, and the ellipsis is
// added on top, so a shortened text can be 121 units long. A cut that would split a character
// moves back to before it.
void TestDesktopNotifier::oneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString word = QStringLiteral("کتاب");
    // One unit short of the limit, so whatever follows starts on the last unit that still fits.
    const QString a119 = QString(119, u'a');

    QTest::newRow("empty") << QString() << QString();
    // Whitespace at the ends is removed, not reduced to one space, so a text of nothing else ends
    // up empty.
    QTest::newRow("only whitespace") << QStringLiteral(" \n\t\r\n ") << QString();
    QTest::newRow("lines") << QStringLiteral("Hello,\n\nI need help\r\nwith my order\n")
                           << QStringLiteral("Hello, I need help with my order");
    QTest::newRow("tabs and runs") << QStringLiteral("\t a \t\t b   c ") << QStringLiteral("a b c");
    // Line separator, paragraph separator and next-line count as whitespace too; a run of them
    // would otherwise break the line in the popup.
    QTest::newRow("unicode separators")
        << QStringLiteral("one\u2028two\u2029three\u0085four") << QStringLiteral("one two three four");
    // Control characters that are not whitespace vanish without leaving a space, hence "abc" and
    // not "a b c". The literal takes its length from the array, so the text does not end at the
    // embedded null.
    QTest::newRow("controls") << QStringLiteral("a\u0000b\u001bc\u007f") << QStringLiteral("abc");
    // The zero-width non-joiner inside the word is neither whitespace nor a control to be dropped;
    // without it the letters would join and the word would be spelled wrongly.
    QTest::newRow("persian keeps its joiners") << QStringLiteral("سلام،\nمی‌خواهم  بپرسم")
                                               << QStringLiteral("سلام، می‌خواهم بپرسم");
    // Exactly 120 units pass unchanged. The ellipsis appears only when something was cut, as the
    // row after this one shows with 121.
    QTest::newRow("exactly the limit") << QString(120, u'x') << QString(120, u'x');
    QTest::newRow("one past the limit") << QString(121, u'x') << QString(120, u'x') + u'…';
    // 30 words of five units with their spaces: the cut after the 24th lands on a space, which goes.
    QTest::newRow("long persian") << (word + u'\n').repeated(30) << (word + u' ').repeated(23) + word + u'…';
    // The emoji takes units 120 and 121. Cutting at 120 would leave half of the pair, so the whole
    // emoji goes and 119 letters remain.
    QTest::newRow("surrogate pair at the cut") << a119 + QStringLiteral("\U0001F600b") << a119 + u'…';
    // The "e" is unit 120 and its accent unit 121. Keeping the letter alone would change it, so
    // both are dropped.
    QTest::newRow("combining mark at the cut") << a119 + QStringLiteral("e\u0301x") << a119 + u'…';
    // 100 + 500 + 100 units collapse to 100 letters, one space and 100 letters. The cut at 120
    // then leaves 100 + 1 + 19, which shows that the 500 newlines do not use up the limit.
    QTest::newRow("whitespace run before the cut")
        << QString(100, u'y') + QString(500, u'\n') + QString(100, u'z')
        << QString(100, u'y') + u' ' + QString(19, u'z') + u'…';
}

void TestDesktopNotifier::oneLine() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DesktopNotifier::oneLine(text), expected);
}

// Several signals reach the notifier here and exactly one activation may come of them, carrying
// the key given to notify() and not the server's id.
void TestDesktopNotifier::activationNamesOnlyItsOwnNotifications() {
    const QDBusConnection otherApp(QStringLiteral("other-app"));
    notifyFromAnotherApp(otherApp);
    QTRY_COMPARE(m_service->notifications().size(), 1);
    DesktopNotifier notifier;
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Hello"), QStringLiteral("conversation-42"));
    QTRY_COMPARE(m_service->notifications().size(), 2);
    // The other application's notification was waited for before the notifier sent anything, so
    // index 0 is certainly the foreign one and index 1 the notifier's.
    const uint otherId = m_service->notifications().at(0).id;
    const uint ownId = m_service->notifications().at(1).id;
    // With equal ids the invocation of the foreign notification would look just like one of our
    // own, and the count at the end would prove nothing.
    QCOMPARE_NE(otherId, ownId);

    // A client that is not the server cannot activate it, even with the right id.
    auto lookAlike = QDBusMessage::createSignal(RecordingNotificationService::path(),
                                                RecordingNotificationService::interfaceName(),
                                                QStringLiteral("ActionInvoked"));
    // Same path, interface, member and id as the genuine signal; only the sender on the bus
    // differs.
    lookAlike << ownId << QStringLiteral("default");
    QVERIFY(otherApp.send(lookAlike));
    // The daemon handles what one connection sends in order, so its answer means that the
    // imitation has been passed on before the recorder emits anything below.
    QVERIFY(roundTrip(otherApp, kBusDaemon));

    m_service->invoke(otherId);
    m_service->invoke(ownId, QStringLiteral("reply"));
    m_service->close(ownId);
    m_service->invoke(ownId);
    // The recorder's answer follows its own signals on the same connection, so all of them have
    // been handled when it is in.
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));

    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("conversation-42"));
}

// A visitor who writes three lines in a row, faster than the server numbers the first notification, still has
// one notification: the newest line replaces it once the number is known, and the middle one is skipped.
void TestDesktopNotifier::messagesBeforeTheServerAnswersReplaceTheFirst() {
    DesktopNotifier notifier;
    // The recorder goes on recording calls but holds back its answers, so the notifier does not
    // learn the id of its first notification.
    m_service->setAnswering(false);
    const QString key = QStringLiteral("conversation-1");
    notifier.notify(QStringLiteral("Kian"), QStringLiteral("one"), key);
    notifier.notify(QStringLiteral("Kian"), QStringLiteral("two"), key);
    notifier.notify(QStringLiteral("Kian"), QStringLiteral("three"), key);
    // Only "one" is on its way: "two" waits for the id, and "three" takes its place in waiting.
    QTRY_COMPARE(m_service->notifications().size(), 1);
    // Releases the held answer. With the id known, the waiting "three" is sent as a replacement of
    // "one".
    m_service->setAnswering(true);
    QTRY_COMPARE(m_service->notifications().size(), 2);
    // Had "two" been sent as well, it would have been recorded by the time this answer arrives,
    // and the count below would be three.
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));
    QCOMPARE(m_service->notifications().size(), 2);
    const RecordedNotification &first = m_service->notifications().at(0);
    const RecordedNotification &newest = m_service->notifications().at(1);
    QCOMPARE(first.body, QStringLiteral("one"));
    QCOMPARE(newest.body, QStringLiteral("three"));
    QCOMPARE(newest.replacesId, first.id);

    // Opened while a line waits: nothing more is shown.
    m_service->setAnswering(false);
    // The id is known by now but the answer to "four" is held, so "five" has to wait as "two" did.
    notifier.notify(QStringLiteral("Kian"), QStringLiteral("four"), key);
    notifier.notify(QStringLiteral("Kian"), QStringLiteral("five"), key);
    QTRY_COMPARE(m_service->notifications().size(), 3);
    // Does two things: forgets the waiting "five" and asks for "four" to be closed once its answer
    // is in.
    notifier.withdraw(key);
    m_service->setAnswering(true);
    // The close request shows that the released answer was handled. From there the round trip is
    // enough to prove that "five" was not sent after it.
    QTRY_VERIFY(!m_service->closeRequests().isEmpty());
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));
    QCOMPARE(m_service->notifications().size(), 3);
}

// Replacement goes by conversation key. The recorder lists each Notify separately, so its list
// grows to five entries while replacesId tells which of them took an earlier one's place.
void TestDesktopNotifier::conversationKeepsOneNotification() {
    DesktopNotifier notifier;
    const QString sara = QStringLiteral("conversation-1");
    const QString omid = QStringLiteral("conversation-2");
    // Until the client has the server's answer, its next notification could not name the one it replaces.
    const auto shown = [this](qsizetype count) {
        // The QTRY macros return without a value when they fail, which does not fit a lambda with
        // a bool result, so the wait is written out. The round trip after it is answered later
        // than the Notify, so the notifier knows the id.
        return QTest::qWaitFor([&] { return m_service->notifications().size() == count; }) &&
               roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service());
    };
    // The return type is deduced without a reference, so callers get a copy that stays valid while
    // the recorder's list grows.
    const auto last = [this] { return m_service->notifications().last(); };
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Hello"), sara);
    QVERIFY(shown(1));
    const RecordedNotification first = last();
    QCOMPARE(first.replacesId, 0u);
    QCOMPARE(first.appIcon, QStringLiteral("nuvaro-console"));
    QCOMPARE(first.summary, QStringLiteral("Sara"));
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Anyone there?"), sara);
    QVERIFY(shown(2));
    QCOMPARE(last().replacesId, first.id);
    // Another conversation has a notification of its own.
    notifier.notify(QStringLiteral("Omid"), QStringLiteral("Hi"), omid);
    QVERIFY(shown(3));
    QCOMPARE(last().replacesId, 0u);
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Hello?"), sara);
    // Replacing keeps the id: the third message from Sara still names the first one's, and Omid's
    // notification in between has not disturbed it.
    QVERIFY(shown(4));
    QCOMPARE(last().replacesId, first.id);

    // Once the operator dismissed it, the next message is a new notification again.
    m_service->close(first.id);
    // The closing signal has to be handled before the next notify(), which would otherwise still
    // name the dismissed notification.
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Please"), sara);
    QVERIFY(shown(5));
    QCOMPARE(last().replacesId, 0u);
}

// Withdrawing closes the shown notification and forgets its id. A second withdrawal, or one for a
// key that was never shown, sends nothing.
void TestDesktopNotifier::openedConversationWithdrawsItsNotification() {
    DesktopNotifier notifier;
    const QString sara = QStringLiteral("conversation-1");
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Hello"), sara);
    notifier.notify(QStringLiteral("Omid"), QStringLiteral("Hi"), QStringLiteral("conversation-2"));
    QTRY_COMPARE(m_service->notifications().size(), 2);
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));
    // Both notifications travel over one connection in the order of the calls, so the first
    // recorded one is Sara's.
    const uint saraId = m_service->notifications().first().id;

    notifier.withdraw(sara);
    notifier.withdraw(sara);
    notifier.withdraw(QStringLiteral("conversation-3"));
    // A surplus close request may still be on its way here. It would then be the second entry, and
    // the last comparison of this test would find the wrong id in it.
    QTRY_COMPARE(m_service->closeRequests(), QList<uint>{saraId});
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Back again"), sara);
    QTRY_COMPARE(m_service->notifications().size(), 3);
    // Zero, since the withdrawn id is gone; naming it would ask the server to replace a
    // notification that was closed.
    QCOMPARE(m_service->notifications().last().replacesId, 0u);

    // Opened while the server had not yet numbered it: it goes as soon as it has a number.
    m_service->setAnswering(false);
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("One more"), QStringLiteral("conversation-4"));
    QTRY_COMPARE(m_service->notifications().size(), 4);
    // There is no id to close yet, so the notifier has to remember the withdrawal until the answer
    // brings one.
    notifier.withdraw(QStringLiteral("conversation-4"));
    m_service->setAnswering(true);
    QTRY_COMPARE(m_service->closeRequests().size(), 2);
    QCOMPARE(m_service->closeRequests().last(), m_service->notifications().last().id);
}

void TestDesktopNotifier::inlineReplyWhereTheServerOffersIt_data() {
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<bool>("offered");
    // The extra capability decides whether the notifier adds a second action; "actions" alone
    // gives the plain notification.
    QTest::newRow("answer field") << QStringList{QStringLiteral("actions"), QStringLiteral("inline-reply")}
                                  << true;
    QTest::newRow("no answer field") << QStringList{QStringLiteral("actions")} << false;
}

void TestDesktopNotifier::inlineReplyWhereTheServerOffersIt() {
    QFETCH(QStringList, capabilities);
    QFETCH(bool, offered);
    // Set before the notifier exists, because it asks for the capabilities by itself and not at
    // the first notify().
    m_service->setCapabilities(capabilities);
    DesktopNotifier notifier;
    notifier.setReplyLabel(QStringLiteral("Answer"));
    QSignalSpy read(&notifier, &DesktopNotifier::capabilitiesRead);
    // The capabilities arrive asynchronously. A notification sent before that could not yet carry
    // the answer field, so the test waits first.
    QVERIFY(read.wait(10000));
    QCOMPARE(notifier.offersReplies(), offered);
    QSignalSpy replied(&notifier, &DesktopNotifier::replied);
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);

    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Hello"), QStringLiteral("conversation-5"));
    QTRY_COMPARE(m_service->notifications().size(), 1);
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));
    const RecordedNotification shown = m_service->notifications().first();
    QCOMPARE(shown.actions.contains(QStringLiteral("inline-reply")), offered);
    // The first two entries are the default action's id and label, so mid(2) leaves the reply
    // action and shows that the text from setReplyLabel() is used as its label.
    if (offered)
        QCOMPARE(shown.actions.mid(2),
                 (QStringList{QStringLiteral("inline-reply"), QStringLiteral("Answer")}));

    // Servers announce the answer field's action as well as the answer; neither opens the conversation.
    m_service->invoke(shown.id, QStringLiteral("inline-reply"));
    // Of the three answers only this one counts: the next is blank and the last names an id the
    // notifier was never given.
    m_service->reply(shown.id, QStringLiteral("We are here"));
    m_service->reply(shown.id, QStringLiteral("  "));
    m_service->reply(shown.id + 100, QStringLiteral("Not ours"));
    // Needed before the zero and the one below can be trusted, as all four signals are only queued
    // until the event loop turns.
    QVERIFY(roundTrip(QDBusConnection::sessionBus(), RecordingNotificationService::service()));
    QCOMPARE(activated.count(), 0);
    QCOMPARE(replied.count(), 1);
    QCOMPARE(replied.first().at(0).toString(), QStringLiteral("conversation-5"));
    QCOMPARE(replied.first().at(1).toString(), QStringLiteral("We are here"));
}

// The call returns although no answer is there, and an activation that follows the late answer
// directly still finds its conversation.
void TestDesktopNotifier::slowServiceDoesNotHoldTheCaller() {
    m_service->setAnswering(false);
    DesktopNotifier notifier;
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Hello"), QStringLiteral("conversation-9"));
    // Had notify() waited for the answer, it would only be back after the call timed out, and the id
    // answered now would no longer be taken.
    QTRY_COMPARE(m_service->notifications().size(), 1);
    // The held answer leaves before the activation signal does, on the same connection, so the
    // notifier knows the id by the time the signal arrives.
    m_service->setAnswering(true);
    m_service->invoke(m_service->notifications().first().id);
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("conversation-9"));
}

void TestDesktopNotifier::missingServiceIsReportedOnceAndALaterOneIsUsed() {
    // A second bus of its own, because the recorder that init() registered already provides the
    // service on the shared one.
    DbusSession empty;
    QVERIFY2(empty.isRunning(), qPrintable(empty.errorString()));
    // Placed after the bus and before everything that uses the connections. Locals are destroyed
    // in reverse, so notifier and late server go first, then the connections close, and the bus
    // stops last.
    const auto disconnect = qScopeGuard([] {
        QDBusConnection::disconnectFromBus(QStringLiteral("empty"));
        QDBusConnection::disconnectFromBus(QStringLiteral("late-server"));
    });
    const QDBusConnection bus = QDBusConnection::connectToBus(empty.address(), QStringLiteral("empty"));
    QVERIFY(bus.isConnected());

    DesktopNotifier notifier(bus);
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);
    // Consumes one matching warning and fails the test if none comes. With the failOnWarning()
    // below, which covers every warning not announced this way, it pins the number to exactly one.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^desktop notifications are not shown")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // Three messages to a service that is not there give three failed calls, of which the first is
    // reported and the other two stay silent.
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Hello"), QStringLiteral("conversation-1"));
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Again"), QStringLiteral("conversation-1"));
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("And again"), QStringLiteral("conversation-1"));
    // The bus itself answers for the missing service, in order, so all three failures are in by now.
    QVERIFY(roundTrip(bus, kBusDaemon));
    QCOMPARE(activated.count(), 0);

    const QDBusConnection serverBus =
        QDBusConnection::connectToBus(empty.address(), QStringLiteral("late-server"));
    // Appears on the same bus under the usual name while the notifier lives on, so the earlier
    // failures must not have switched it off for good.
    RecordingNotificationService lateService(serverBus);
    QVERIFY(lateService.isRegistered());
    notifier.notify(QStringLiteral("Sara"), QStringLiteral("Still there?"), QStringLiteral("conversation-2"));
    QTRY_COMPARE(lateService.notifications().size(), 1);
    QCOMPARE(lateService.notifications().first().body, QStringLiteral("Still there?"));
    lateService.invoke(lateService.notifications().first().id);
    // The whole way back works too: the late server's signal is accepted and mapped to the new
    // conversation.
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("conversation-2"));
}

void TestDesktopNotifier::soundThatFailsIsReportedOncePerSound() {
    // The addresses serve only as identities here; the log is handed the failure and nothing is
    // played.
    const QUrl first(QStringLiteral("http://127.0.0.1:9//php/fx/1.mp3"));
    const QUrl second(QStringLiteral("http://127.0.0.1:9//php/fx/2.mp3"));
    SoundFailureLog log;
    // Makes each row with false a real check: a warning about a sound that was not announced
    // through ignoreMessage() fails the test, even if report() returned false.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^sound ")));
    // One failed play often arrives as several player errors, and the same sound fails again later.
    const QList<std::pair<QUrl, bool>> failures = {{first, true}, {first, false}, {first, false}, {second, true},
                                                   {first, false}, {second, false}};
    // The log remembers sounds, not just the last one: "first" is reported once, stays silent
    // after "second" has been reported, and "second" is silent when it fails again.
    for (const auto &[sound, logged] : failures) {
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^sound .*could not be played")));
        QCOMPARE(log.report(sound, QStringLiteral("Connection refused")), logged);
    }
    QCOMPARE(log.failedSounds(), (QSet<QUrl>{first, second}));
}

namespace {

// Hidden cards may still exist as widgets, so only visible ones count. Qt promises no order for
// top-level widgets, so first() means something only while a single card is shown.
QList<NotificationPopup *> shownPopups() {
    QList<NotificationPopup *> shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<NotificationPopup *>(window); popup && popup->isVisible()) shown << popup;
    return shown;
}

// Searches all levels below the card, so the tests do not depend on how its labels are nested.
QStringList labelTexts(QWidget *popup) {
    QStringList texts;
    for (const QLabel *label : popup->findChildren<QLabel *>()) texts << label->text();
    return texts;
}

} // namespace

// The server the demo starts on a bare X session: one card per conversation, replaced in place, and an
// answer typed into it reaches the console as an inline reply.
void TestDesktopNotifier::theDemosOwnServerAnswersInline() {
    // Both servers want the same service name on the same connection, so the recorder has to give
    // it up before the popup server starts.
    m_service.reset();
    NotificationPopupService server(QDBusConnection(QStringLiteral("recorder")), QString());
    QVERIFY(server.start());
    DesktopNotifier notifier;
    notifier.setReplyLabel(QStringLiteral("Answer"));
    QSignalSpy read(&notifier, &DesktopNotifier::capabilitiesRead);
    QVERIFY(read.wait(10000));
    QVERIFY(notifier.offersReplies());

    notifier.notify(QStringLiteral("Kian"), QStringLiteral("Is it <in> stock?"), QStringLiteral("c-1"));
    QTRY_COMPARE(shownPopups().size(), 1);
    // The body crosses the bus as "&lt;in&gt;", yet the card has to show "<in>" as the visitor
    // typed it: escaping on one side and unescaping on the other must cancel out.
    QVERIFY(labelTexts(shownPopups().first()).contains(QStringLiteral("Is it <in> stock?")));
    notifier.notify(QStringLiteral("Kian"), QStringLiteral("Size M?"), QStringLiteral("c-1"));
    QTRY_VERIFY(labelTexts(shownPopups().value(0)).contains(QStringLiteral("Size M?")));
    // The new text is shown and there is still one card, so it was replaced and not joined by a
    // second.
    QCOMPARE(shownPopups().size(), 1);

    QSignalSpy replied(&notifier, &DesktopNotifier::replied);
    auto *field = shownPopups().first()->findChild<QLineEdit *>();
    // Checks for a missing field before it is used, and for a hidden one, which an operator could
    // not type into.
    QVERIFY(field && field->isVisible());
    QTest::keyClicks(field, QStringLiteral("Yes, in stock"));
    QTest::keyClick(field, Qt::Key_Return);
    // The answer goes from the card over the bus to the notifier, so the signal comes only once
    // the event loop runs.
    QVERIFY(replied.wait(10000));
    QCOMPARE(replied.first().value(0).toString(), QStringLiteral("c-1"));
    QCOMPARE(replied.first().value(1).toString(), QStringLiteral("Yes, in stock"));
    // A card that has been answered goes away without a withdraw() from the console.
    QTRY_VERIFY(shownPopups().isEmpty());
}

// Creates a QApplication, which the popup cards need as widgets. The include below brings in the
// meta-object code for the class, which has to be compiled here because the class is declared in
// this source.
QTEST_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
