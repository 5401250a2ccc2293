/*
 * Checks how presence is kept for visitors and operators and how it fades when nothing more is
 * heard. PresenceList is driven with explicit millisecond times, while ColleagueActivity reads a
 * clock that the tests supply, so no test has to wait. Both drop someone who has been silent for
 * more than 22 s, and ColleagueActivity also ends typing after 5 s. The conversation cases come
 * from a table in which each row replays a few presences, moves the clock, expires, and then asks
 * who is viewing and typing.
 */
#include "support/inbox_sample.h"
#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/presence_list.h"

#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;

class TestPresenceList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visitorsAndOperatorsStaySorted();
    void filteredVisitorStillCountsAsNew();
    void entriesExpireAfter22Seconds();
    void publishingOnlyWhenIdsChange();
    // Qt Test runs this slot to fill the table for the slot of the same name without _data, so the
    // two names must stay paired.
    void colleaguesInAConversation_data();
    void colleaguesInAConversation();
    void colleagueNamesAndChanges();
};

void TestPresenceList::visitorsAndOperatorsStaySorted() {
    PresenceList list;
    QVERIFY(list.visitorSeen(QStringLiteral("vz"), 1000, true));
    list.operatorSeen(QStringLiteral("opa"), 1100);
    QVERIFY(list.visitorSeen(QStringLiteral("vb"), 1200, true));
    // The return value means "was not in the list", so a repeat gives false but still moves the
    // entry's time to 5000.
    QVERIFY(!list.visitorSeen(QStringLiteral("vz"), 5000, true)); // already there: refreshed, not new
    QStringList order;
    for (const auto &entry : list.entries())
        order.append(entry.t + u':' + entry.au);
    // Arrival order was vz, opa, vb. The expected order puts operators before visitors and sorts
    // by au within each kind.
    QCOMPARE(order, (QStringList{"op:opa", "vi:vb", "vi:vz"}));
    QCOMPARE(list.entries().last().lat, 5000);
}

void TestPresenceList::filteredVisitorStillCountsAsNew() {
    PresenceList list;
    QVERIFY(list.visitorSeen(QStringLiteral("v1"), 1000, false)); // the sound plays
    QVERIFY(list.entries().isEmpty());                            // but no entry is added
    // With false as the last argument nothing was stored at 1000, so the second sighting finds no
    // entry and counts as new again.
    QVERIFY(list.visitorSeen(QStringLiteral("v1"), 2000, false));
}

void TestPresenceList::entriesExpireAfter22Seconds() {
    PresenceList list;
    list.visitorSeen(QStringLiteral("old"), 0, true);
    list.visitorSeen(QStringLiteral("new"), 10000, true);
    QCOMPARE(list.expire(22000), 0); // exactly 22 s: still there
    // At 22001 "old" has been silent for 22001 ms and goes, while "new" is only 12001 ms old and
    // stays. The result is the number of entries removed.
    QCOMPARE(list.expire(22001), 1);
    QVERIFY(!list.contains(QStringLiteral("old")));
    QVERIFY(list.contains(QStringLiteral("new")));
}

void TestPresenceList::publishingOnlyWhenIdsChange() {
    PresenceList list;
    // A fresh list already matches what was published, so an empty list gives nothing to publish.
    QVERIFY(!list.checkOnlineIdsIsChanged());
    list.visitorSeen(QStringLiteral("v1"), 1000, true);
    QVERIFY(list.checkOnlineIdsIsChanged());
    list.markPublished();
    list.visitorSeen(QStringLiteral("v1"), 3000, true); // only the time moved
    QVERIFY(!list.checkOnlineIdsIsChanged());
    list.operatorSeen(QStringLiteral("a"), 3000); // same length would differ by position too
    QVERIFY(list.checkOnlineIdsIsChanged());
    list.markPublished();
    // Both entries were last heard at 3000, so at 30000 they are 27000 ms old and both go. Losing
    // ids counts as a change just as gaining them does.
    list.expire(30000);
    QVERIFY(list.checkOnlineIdsIsChanged());
}

namespace {

QStringList ausOf(const QList<ColleagueActivity::Colleague> &colleagues) {
    QStringList aus;
    for (const auto &colleague : colleagues)
        aus.append(colleague.au);
    return aus;
}

} // namespace

// Each step is "ms,operator,typing,conversation": one presence heard at that time.
void TestPresenceList::colleaguesInAConversation_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<qint64>("askedAt");
    QTest::addColumn<QStringList>("viewing");
    QTest::addColumn<QStringList>("typing");
    const QStringList none;
    const QStringList sara{QStringLiteral("opsara")};
    // The qint64 casts are needed: Qt Test checks each value against its column's type, and a
    // plain int would not match.
    QTest::newRow("viewing") << QStringList{"0,opsara,0,vi1"} << qint64(1000) << sara << none;
    // The typing limit excludes its end: 4999 ms after the presence still counts, 5000 ms does
    // not. The 22 s limit below includes its end.
    QTest::newRow("typed within 5 s") << QStringList{"0,opsara,1,vi1"} << qint64(4999) << sara << sara;
    QTest::newRow("typed 5 s ago") << QStringList{"0,opsara,1,vi1"} << qint64(5000) << sara << none;
    // The second presence restarts the 5 s, so at 8000 only 4000 ms have passed since typing was
    // last heard.
    QTest::newRow("typing kept up") << QStringList{"0,opsara,1,vi1", "4000,opsara,1,vi1"} << qint64(8000)
                                    << sara << sara;
    QTest::newRow("says it stopped") << QStringList{"0,opsara,1,vi1", "2000,opsara,0,vi1"} << qint64(2500)
                                     << sara << none;
    QTest::newRow("own presence ignored") << QStringList{"0,opdemo,1,vi1"} << qint64(1000) << none << none;
    QTest::newRow("left for another conversation")
        << QStringList{"0,opsara,1,vi1", "1000,opsara,0,vi2"} << qint64(1500) << none << none;
    // The step ends in a comma, so its conversation is empty: the operator has nothing open, and
    // the typing flag of 1 is then ignored.
    QTest::newRow("closed the chat") << QStringList{"0,opsara,1,vi1", "1000,opsara,1,"} << qint64(1500)
                                     << none << none;
    // The typing heard at 0 would run until 5000, but it belonged to vi2 and must not follow the
    // operator into vi1.
    QTest::newRow("typing elsewhere is not typing here")
        << QStringList{"0,opsara,1,vi2", "1000,opsara,0,vi1"} << qint64(1500) << sara << none;
    QTest::newRow("quiet for 22 s: still here")
        << QStringList{"0,opsara,0,vi1"} << qint64(22000) << sara << none;
    QTest::newRow("quiet for longer: gone") << QStringList{"0,opsara,0,vi1"} << qint64(22001) << none << none;
    QTest::newRow("two colleagues, by name")
        << QStringList{"0,opsara,1,vi1", "100,opreza,0,vi1", "200,opali,1,vi9"} << qint64(1000)
        << QStringList{"opreza", "opsara"} << sara;
}

void TestPresenceList::colleaguesInAConversation() {
    QFETCH(QStringList, steps);
    QFETCH(qint64, askedAt);
    qint64 now = 0;
    // The lambda holds a reference to now, so assigning now moves the object's clock. It is
    // declared first so that it outlives activity.
    ColleagueActivity activity([&now] { return now; });
    activity.setOwnAu(QStringLiteral("opdemo"));
    activity.setNames(
        {test::samplePartner("opsara", "Sara", "sara@x"), test::samplePartner("opreza", "Reza", "reza@x")});
    for (const QString &step : steps) {
        // split keeps empty parts, so part[3] exists even for a step that ends in a comma.
        const QStringList part = step.split(u',');
        now = part[0].toLongLong();
        activity.presence(part[1], part[2] == u'1', part[3]);
    }
    now = askedAt;
    activity.expire();
    QFETCH(QStringList, viewing);
    QFETCH(QStringList, typing);
    QCOMPARE(ausOf(activity.viewing(QStringLiteral("vi1"))), viewing);
    QCOMPARE(ausOf(activity.typing(QStringLiteral("vi1"))), typing);
    // An end time must exist exactly when someone is typing in the conversation.
    QCOMPARE(activity.typingEndsAtMs(QStringLiteral("vi1")).has_value(), !typing.isEmpty());
}

void TestPresenceList::colleagueNamesAndChanges() {
    qint64 now = 1000;
    ColleagueActivity activity([&now] { return now; });
    activity.setOwnAu(QStringLiteral("opdemo"));
    // The first membership of an operator names them; without a name, the mail does.
    activity.setNames({test::samplePartner("opsara", "Sara", "sara@x"),
                       test::samplePartner("opsara", "Other", "other@x"),
                       test::samplePartner("opreza", "", "reza@x")});
    // The spy starts after the setup calls, so the counts below cover only presences and expiry.
    QSignalSpy changed(&activity, &ColleagueActivity::changed);
    activity.presence(QStringLiteral("opsara"), true, QStringLiteral("vi1"));
    activity.presence(QStringLiteral("opreza"), false, QStringLiteral("vi1"));
    activity.presence(QStringLiteral("opx"), false, QStringLiteral("vi1"));
    QCOMPARE(changed.count(), 3);
    const auto viewing = activity.viewing(QStringLiteral("vi1"));
    QCOMPARE(viewing.size(), 3);
    QCOMPARE(viewing[0].name, QString()); // an operator the inbox cannot name sorts first
    // By plain character codes "Sara" would come before "reza@x", since capitals precede small
    // letters. The expected order therefore relies on a comparison that does not put capitals
    // first.
    QCOMPARE(viewing[1].name, QStringLiteral("reza@x"));
    QCOMPARE(viewing[2].name, QStringLiteral("Sara"));
    QCOMPARE(activity.typingEndsAtMs(QStringLiteral("vi1")), std::optional<qint64>(6000));

    // The same again tells nothing; a typing presence later only moves when the typing ends.
    now = 3000;
    activity.presence(QStringLiteral("opreza"), false, QStringLiteral("vi1"));
    activity.presence(QStringLiteral("opsara"), true, QStringLiteral("vi1"));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(activity.typingEndsAtMs(QStringLiteral("vi1")), std::optional<qint64>(8000));
    now = 9000;
    // Typing ended at 8000, so this presence at 9000 starts it anew and is signalled, although no
    // expire() ran in between.
    activity.presence(QStringLiteral("opsara"), true, QStringLiteral("vi1")); // typing again after a pause
    QCOMPARE(changed.count(), 4);
    QVERIFY(!activity.expire());
    QCOMPARE(changed.count(), 4);
    now = 40000;
    // All three colleagues have been silent for more than 22 s and leave in one call, which
    // signals once rather than once per colleague.
    QVERIFY(activity.expire());
    QCOMPARE(changed.count(), 5);
    QVERIFY(activity.viewing(QStringLiteral("vi1")).isEmpty());
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPresenceList)
#include "tst_presence_list.moc"
