/*
 * Exercises what the repositories keep locally: preferences, visitor records, messages and quick
 * replies. Before each test init makes a new store and sets the mode "op", which then prefixes
 * several preference keys. The tests build their repositories over that store and check both what
 * the methods return and what lies in the preferences or boxes underneath. The tidying test is
 * driven by rows in a small text notation, which parseMessages reads and describe writes.
 */
#include "data/repository/app_repository.h"
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "support/fake_service_client.h"
#include "support/store_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;
using nuvaro::test::makeVisitor;
using nuvaro::test::StoreFixture;

class TestLocalRepositories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and for a data-driven test before each row.
    void init();
    void browserIdentifierIsMadeOnceByTheFirstAsker();
    void sessionKeysCarryTheMode();
    void switchesAndTheirDefaults();
    void pushTokenIsHandedOverOnce();
    void visitorPreferences();
    void saveVisitorsKeepsOperatorRecordsFirst();
    void getVisitorFindsTheLastMatch();
    void messagesAreStoredOnce();
    void tidying_data();
    void tidying();
    void quickReplies();

private:
    // Repositories are locals of the tests, so none is left over this store when init replaces it.
    std::unique_ptr<StoreFixture> m_store;
    test::FakeServiceClient m_client;
};

void TestLocalRepositories::init() {
    m_store = std::make_unique<StoreFixture>();
    // Set before any repository is built. It gives the keys "opBrowserId", "opAU" and
    // "opfirstStep" that the tests look up directly.
    m_store->preferences->setString(QStringLiteral("mode"), QStringLiteral("op"));
}

void TestLocalRepositories::browserIdentifierIsMadeOnceByTheFirstAsker() {
    OperatorRepository operators(*m_store->preferences, m_client);
    VisitorRepository visitors(*m_store->preferences, *m_store->boxes, m_client);
    const QString id = operators.broswerId();
    QCOMPARE(id.size(), 49);
    QCOMPARE(visitors.broswerId(), id);
    QCOMPARE(m_store->preferences->getString(QStringLiteral("opBrowserId")), std::optional<QString>(id));

    // A second store is needed because the first already holds an identifier. Here the visitor
    // side asks first and makes 15 characters, and the operator side then takes those instead of
    // making its own 49.
    StoreFixture other;
    VisitorRepository visitorFirst(*other.preferences, *other.boxes, m_client);
    QCOMPARE(visitorFirst.broswerId().size(), 15);
    QCOMPARE(OperatorRepository(*other.preferences, m_client).broswerId().size(), 15);
}

void TestLocalRepositories::sessionKeysCarryTheMode() {
    OperatorRepository operators(*m_store->preferences, m_client);
    QCOMPARE(operators.getLogin(), std::nullopt);
    // An identifier exists by now although the test has not called broswerId: it comes as a side
    // effect of setting up the repository or asking for the login.
    QVERIFY(m_store->preferences->contains(QStringLiteral("opBrowserId")));
    QVERIFY(operators.saveLogin(QStringLiteral("op1")));
    QCOMPARE(m_store->preferences->getString(QStringLiteral("opAU")),
             std::optional<QString>(QStringLiteral("op1")));
    // With an argument au stores the identifier and returns it, without one it reads it back. It
    // is kept apart from the login, which is why emptying the login below leaves it in place.
    QCOMPARE(operators.au(QStringLiteral("op1")), QStringLiteral("op1"));
    QCOMPARE(operators.au(), std::optional<QString>(QStringLiteral("op1")));
    QVERIFY(operators.setFirstStep(QStringLiteral("done")));
    QCOMPARE(m_store->preferences->getString(QStringLiteral("opfirstStep")),
             std::optional<QString>(QStringLiteral("done")));
    // Signing out stores an empty text and does not remove the key. Callers must therefore tell
    // nullopt, no login stored yet, from an optional that holds an empty text.
    operators.saveLogin(QString());
    QCOMPARE(operators.getLogin(), std::optional<QString>(QString()));
    QCOMPARE(operators.au(), std::optional<QString>(QStringLiteral("op1"))); // sign-out keeps the identifier
}

void TestLocalRepositories::switchesAndTheirDefaults() {
    OperatorRepository operators(*m_store->preferences, m_client);
    AppRepository app(*m_store->preferences, m_client);
    // One method is both getter and setter: a call with an argument stores the value and returns
    // it. An unset status counts as on, while the unset dark switch below counts as off.
    QVERIFY(operators.status());
    QVERIFY(!operators.status(false));
    QVERIFY(!operators.status());
    QCOMPARE(operators.typingTime(), QStringLiteral("0"));
    operators.typingTime(QStringLiteral("1700000000000"));
    QCOMPARE(operators.typingTime(), QStringLiteral("1700000000000"));
    // The caller supplies the whole key. An unset time gives nullopt here, unlike typingTime,
    // which falls back to "0".
    QCOMPARE(operators.serverTime(QStringLiteral("theWidgetw1LastEmbedding")), std::nullopt);
    operators.serverTime(QStringLiteral("theWidgetw1LastEmbedding"), QStringLiteral("5"));
    QCOMPARE(operators.serverTime(QStringLiteral("theWidgetw1LastEmbedding")),
             std::optional<QString>(QStringLiteral("5")));
    QVERIFY(!app.dark());
    QVERIFY(app.dark(true));
    QVERIFY(app.dark());
}

void TestLocalRepositories::pushTokenIsHandedOverOnce() {
    OperatorRepository operators(*m_store->preferences, m_client);
    // The token is handed over only when "myToken" is stored and "needToSet" is on. The first
    // three calls go through no token, token without the switch, and both.
    QCOMPARE(operators.needToAddFCMToken(false), std::nullopt);
    m_store->preferences->setString(QStringLiteral("myToken"), QStringLiteral("tok"));
    QCOMPARE(operators.needToAddFCMToken(false), std::nullopt);
    m_store->preferences->setBool(QStringLiteral("needToSet"), true);
    QCOMPARE(operators.needToAddFCMToken(false), std::optional<QString>(QStringLiteral("tok")));
    // Passing true marks the token as handed over: this call returns nothing, and the next call
    // with false finds nothing to hand over either.
    QCOMPARE(operators.needToAddFCMToken(true), std::nullopt);
    QCOMPARE(operators.needToAddFCMToken(false), std::nullopt);
}

void TestLocalRepositories::visitorPreferences() {
    VisitorRepository visitors(*m_store->preferences, *m_store->boxes, m_client);
    // The fallback is a real time in the same text form as the stored ones, so the first sync of a
    // channel can send it as it is.
    QCOMPARE(visitors.after(QStringLiteral("ch")), QStringLiteral("1970-01-01 12:00:00"));
    // Storing an empty time must read like storing none, or the next sync would send an empty text
    // as its starting point.
    visitors.after(QStringLiteral("ch"), QString());
    QCOMPARE(visitors.after(QStringLiteral("ch")), QStringLiteral("1970-01-01 12:00:00"));
    visitors.after(QStringLiteral("ch"), QStringLiteral("2024-05-01 10:00:00"));
    QCOMPARE(m_store->preferences->getString(QStringLiteral("op-after-ch")),
             std::optional<QString>(QStringLiteral("2024-05-01 10:00:00")));
    QCOMPARE(visitors.data(QStringLiteral("k")), QString());
    visitors.data(QStringLiteral("k"), QStringLiteral("v"));
    QCOMPARE(visitors.data(QStringLiteral("k")), QStringLiteral("v"));
    // The key is the visitor and the operator written together, "v1" and "op1" giving "v1op1". The
    // value is a text of milliseconds, with "0" when nothing has been checked yet.
    QCOMPARE(visitors.getLastVisitorChecked(QStringLiteral("v1"), QStringLiteral("op1")),
             QStringLiteral("0"));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    visitors.setLastVisitorChecked(QStringLiteral("v1"), QStringLiteral("op1"));
    const qint64 stored = m_store->preferences->getString(QStringLiteral("v1op1"))->toLongLong();
    // The exact millisecond cannot be known, so the stored time is held between clock readings
    // taken before and after the call.
    QVERIFY(stored >= before && stored <= QDateTime::currentMSecsSinceEpoch());
}

void TestLocalRepositories::saveVisitorsKeepsOperatorRecordsFirst() {
    WidgetBoxDataSource widgets(*m_store->boxes);
    auto &box = widgets.getVisitorsBox();
    // Records with the id "operator" are not part of the conversation list the service sends, so
    // saving a new list has to keep them. From stale, op2, stale2, op3 the save leaves op2, op3
    // and then the new a and b.
    box.add(makeVisitor(QStringLiteral("11"), QStringLiteral("stale")));
    box.add(makeVisitor(QStringLiteral("operator"), QStringLiteral("op2")));
    box.add(makeVisitor(QStringLiteral("12"), QStringLiteral("stale2")));
    box.add(makeVisitor(QStringLiteral("operator"), QStringLiteral("op3")));
    QVERIFY(widgets.saveVisitors({makeVisitor(QStringLiteral("1"), QStringLiteral("a")),
                                  makeVisitor(QStringLiteral("2"), QStringLiteral("b"))}));
    QStringList order;
    for (const Visitor &visitor : box.values())
        order.append(visitor.au);
    QCOMPARE(order, (QStringList{"op2", "op3", "a", "b"}));
    // A moment later the box announces a change once more, for listeners that came late.
    QSignalSpy changes(&box, &BoxBase::changed);
    // The spy starts after the save, so it can only catch the later announcement. Waiting runs the
    // event loop that a delayed signal needs, and the size check shows that the announcement adds
    // no records.
    QVERIFY(changes.wait(3000));
    QCOMPARE(box.size(), 4);
}

void TestLocalRepositories::getVisitorFindsTheLastMatch() {
    WidgetBoxDataSource widgets(*m_store->boxes);
    auto &box = widgets.getVisitorsBox();
    box.add(makeVisitor(QStringLiteral("1"), QStringLiteral("v1")));
    // Both records have the same id and the same au, and only the later one has a last message.
    // Taking the first match would show outdated data.
    Visitor newer = makeVisitor(QStringLiteral("1"), QStringLiteral("v1"));
    newer.lastMessage = QStringLiteral("latest");
    box.add(newer);
    QCOMPARE(widgets.getVisitor(QStringLiteral("v1"))->lastMessage,
             std::optional<QString>(QStringLiteral("latest")));
    QCOMPARE(widgets.getVisitor(QStringLiteral("nobody")), std::nullopt);
}

void TestLocalRepositories::messagesAreStoredOnce() {
    VisitorRepository visitors(*m_store->preferences, *m_store->boxes, m_client);
    Message message;
    message.id = QStringLiteral("7");
    message.type = QStringLiteral("TEXT");
    message.data = QStringLiteral("hi");
    message.channel = QStringLiteral("chA");
    visitors.internalSendMessage(message);
    visitors.internalSendMessage(message);
    // With no channel in the message, the second argument names the box. Message "7" is stored
    // again here because duplicates are looked for within one box, not across channels.
    message.channel.reset();
    visitors.internalSendMessage(message, QStringLiteral("chB"));
    QCOMPARE(visitors.getMessageBox(QStringLiteral("chA")).size(), 1);
    QCOMPARE(visitors.getMessageBox(QStringLiteral("chB")).size(), 1);

    // Conversations the stream wrote to long ago let go of their messages in memory, and still take each
    // message once.
    for (int i = 0; i < 12; ++i) {
        message.id = QStringLiteral("m%1").arg(i);
        visitors.internalSendMessage(message, QStringLiteral("ch%1").arg(i % 6));
    }
    QVERIFY(m_store->boxes->box<Message>(QStringLiteral("chA")).isReleased());
    QVERIFY(m_store->boxes->box<Message>(QStringLiteral("ch0")).isReleased());
    // Both ids are already stored in boxes that have let go of their messages. The duplicate check
    // must still find them, which leaves one message in chA and two, m0 and m6, in ch0.
    message.id = QStringLiteral("7");
    visitors.internalSendMessage(message, QStringLiteral("chA"));
    message.id = QStringLiteral("m0");
    visitors.internalSendMessage(message, QStringLiteral("ch0"));
    QCOMPARE(visitors.getMessageBox(QStringLiteral("chA")).values().size(), 1);
    QCOMPARE(visitors.getMessageBox(QStringLiteral("ch0")).values().size(), 2);
    QVERIFY(!m_store->boxes->box<Message>(QStringLiteral("ch0")).isReleased());
}

namespace {

// A box described as "id:type:data:reply:from" items (reply and from optional), and read back the same way.
QList<Message> parseMessages(const QString &description) {
    // An item needs at least its first three parts, since these are read without a check.
    // "2:EDIT:new:1" gives id 2, type EDIT, data "new" and reply 1. Data can hold neither a space
    // nor a colon, and an empty description gives an empty list.
    QList<Message> messages;
    for (const QString &item : description.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u':');
        Message message;
        message.id = parts[0];
        message.type = parts[1];
        message.data = parts[2];
        if (parts.size() > 3) message.reply = parts[3];
        if (parts.size() > 4) message.from = parts[4];
        messages.append(message);
    }
    return messages;
}

// A missing reply or from is left out without a placeholder. Rows that name a sender therefore
// also give a reply, "0" for none, or the sender would be read as the reply.
QString describe(const QList<Message> &messages) {
    QStringList items;
    for (const Message &message : messages)
        items.append(message.id + u':' + message.type + u':' + message.data +
                     (message.reply ? u':' + *message.reply : QString()) +
                     (message.from ? u':' + *message.from : QString()));
    return items.join(u' ');
}

} // namespace

void TestLocalRepositories::tidying_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened");
    QTest::newRow("nothing to do") << "1:TEXT:a 2:TEXT:b"
                                   << "1:TEXT:a 2:TEXT:b";
    // A DELETE names its target in the data. An EDIT carries the new text in the data and names
    // its target in the reply.
    QTest::newRow("deletion removes both") << "1:TEXT:a 2:TEXT:b 3:DELETE:1"
                                           << "2:TEXT:b";
    QTest::newRow("deletion of a missing message stays") << "1:TEXT:a 3:DELETE:9"
                                                         << "1:TEXT:a 3:DELETE:9";
    // Both deletions go, although one would be enough. The second must not be taken for a deletion
    // of a missing message, which stays.
    QTest::newRow("two deletions of one message") << "1:TEXT:a 3:DELETE:1 4:DELETE:1"
                                                  << "";
    QTest::newRow("edit applies and goes") << "1:TEXT:a 2:EDIT:new:1"
                                           << "1:TEXT:new";
    // Edits apply in stored order, so the text goes from a to first to second, and both edits
    // leave the box.
    QTest::newRow("last edit wins") << "1:TEXT:a 2:EDIT:first:1 3:EDIT:second:1"
                                    << "1:TEXT:second";
    QTest::newRow("edit of a missing message stays") << "1:TEXT:a 2:EDIT:x:9"
                                                     << "1:TEXT:a 2:EDIT:x:9";
    // The deletion wins over the edit: message 1 is gone, so edit 2 has no target left and stays,
    // as in the row above.
    QTest::newRow("edit then delete") << "1:TEXT:a 2:EDIT:b:1 3:DELETE:1"
                                      << "2:EDIT:b:1";
    // The box is the channel of visitor "vis1" and widget "wid1".
    QTest::newRow("visitor deletes own message") << "1:TEXT:a:0:vis1 2:DELETE:1:0:vis1"
                                                 << "";
    // A request the visitor has no right to make changes nothing and also stays in the box, so the
    // box is the same before and after.
    QTest::newRow("visitor cannot delete an operator's message") << "1:TEXT:a:0:op1 2:DELETE:1:0:vis1"
                                                                 << "1:TEXT:a:0:op1 2:DELETE:1:0:vis1";
    QTest::newRow("visitor cannot edit an operator's message") << "1:TEXT:a:0:op1 2:EDIT:x:1:vis1"
                                                               << "1:TEXT:a:0:op1 2:EDIT:x:1:vis1";
    // The two edits are judged one by one. The visitor's edit x is passed over and stays, while
    // the operator's edit y changes the text and goes.
    QTest::newRow("visitor edit skipped, operator edit applies")
        << "1:TEXT:a:0:op1 2:EDIT:x:1:vis1 3:EDIT:y:1:op1"
        << "1:TEXT:y:0:op1 2:EDIT:x:1:vis1";
    // Operators are not held to their own messages, as the visitor is in the rows above.
    QTest::newRow("operator deletes a visitor's message") << "1:TEXT:a:0:vis1 2:DELETE:1:0:op1"
                                                          << "";
}

void TestLocalRepositories::tidying() {
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    VisitorRepository visitors(*m_store->preferences, *m_store->boxes, m_client);
    const QString channel = QStringLiteral("vis1-wid1");
    // Adding straight to the box goes round internalSendMessage, so the stored rows reach the box
    // exactly as written.
    auto &raw = m_store->boxes->box<Message>(channel);
    for (const Message &message : parseMessages(stored))
        raw.add(message);
    QCOMPARE(describe(visitors.getMessageBox(channel).values()), opened);
    // Reopening the store and reading the plain box, without getMessageBox, shows that the tidied
    // list was written back and not just returned. The box is fetched anew instead of using the
    // earlier reference.
    m_store->open();
    QCOMPARE(describe(m_store->boxes->box<Message>(channel).values()), opened);
}

void TestLocalRepositories::quickReplies() {
    WidgetBoxDataSource widgets(*m_store->boxes);
    QCOMPARE(widgets.internalGetQuickReplies(QStringLiteral("w1")), QList<QuickReply>());
    const QList<QuickReply> first = {{QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("A")}};
    const QList<QuickReply> second = {{QStringLiteral("2"), QStringLiteral("b"), QStringLiteral("B")},
                                      {QStringLiteral("3"), QStringLiteral("c"), QStringLiteral("C")}};
    QVERIFY(widgets.saveQuickReply(QStringLiteral("w1"), first));
    // Saving replaces the widget's whole list, so nothing of the first save is left.
    QVERIFY(widgets.saveQuickReply(QStringLiteral("w1"), second));
    QCOMPARE(widgets.internalGetQuickReplies(QStringLiteral("w1")), second);
    // The box "messages" holds records of another type. A widget id that happens to match its name
    // must give an empty list, not messages read as quick replies.
    m_store->boxes->box<Message>(QStringLiteral("messages")).add(Message{});
    QCOMPARE(widgets.internalGetQuickReplies(QStringLiteral("messages")), QList<QuickReply>());
}

QTEST_GUILESS_MAIN(TestLocalRepositories)
#include "tst_local_repositories.moc"
