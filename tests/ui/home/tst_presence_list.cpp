/*
 * Checks the list of who is online with times passed in as plain milliseconds, so no test has to
 * wait. Entries are added or refreshed by the two seen calls and leave through expire(); a compare
 * with the ids last marked as published tells whether there is something new to publish.
 */
#include "ui/home/presence_list.h"

#include <QTest>

using namespace nuvaro;

class TestPresenceList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visitorsAndOperatorsStaySorted();
    void filteredVisitorStillCountsAsNew();
    void entriesExpireAfter22Seconds();
    void publishingOnlyWhenIdsChange();
};

void TestPresenceList::visitorsAndOperatorsStaySorted() {
    PresenceList list;
    QVERIFY(list.visitorSeen(QStringLiteral("vz"), 1000, true));
    list.operatorSeen(QStringLiteral("opa"), 1100);
    QVERIFY(list.visitorSeen(QStringLiteral("vb"), 1200, true));
    QVERIFY(!list.visitorSeen(QStringLiteral("vz"), 5000, true)); // already there: refreshed, not new
    QStringList order;
    for (const auto &entry : list.entries())
        order.append(entry.t + u':' + entry.au);
    // Sorted by type first and id second: op comes before vi, and vb before vz, whatever the order
    // of arrival.
    QCOMPARE(order, (QStringList{"op:opa", "vi:vb", "vi:vz"}));
    QCOMPARE(list.entries().last().lat, 5000);
}

void TestPresenceList::filteredVisitorStillCountsAsNew() {
    PresenceList list;
    QVERIFY(list.visitorSeen(QStringLiteral("v1"), 1000, false)); // the sound plays
    QVERIFY(list.entries().isEmpty());                            // but no entry is added
    QVERIFY(list.visitorSeen(QStringLiteral("v1"), 2000, false));
}

void TestPresenceList::entriesExpireAfter22Seconds() {
    PresenceList list;
    list.visitorSeen(QStringLiteral("old"), 0, true);
    list.visitorSeen(QStringLiteral("new"), 10000, true);
    QCOMPARE(list.expire(22000), 0); // exactly 22 s: still there
    // One millisecond more and old, last seen at 0, is dropped; new is 12001 ms old and stays.
    QCOMPARE(list.expire(22001), 1);
    QVERIFY(!list.contains(QStringLiteral("old")));
    QVERIFY(list.contains(QStringLiteral("new")));
}

void TestPresenceList::publishingOnlyWhenIdsChange() {
    PresenceList list;
    QVERIFY(!list.checkOnlineIdsIsChanged());
    list.visitorSeen(QStringLiteral("v1"), 1000, true);
    QVERIFY(list.checkOnlineIdsIsChanged());
    list.markPublished();
    list.visitorSeen(QStringLiteral("v1"), 3000, true); // only the time moved
    QVERIFY(!list.checkOnlineIdsIsChanged());
    list.operatorSeen(QStringLiteral("a"), 3000); // same length would differ by position too
    QVERIFY(list.checkOnlineIdsIsChanged());
    list.markPublished();
    // Both entries were last seen at 3000 and are 27000 ms old here, so the list is emptied, and
    // that is a change too.
    list.expire(30000);
    QVERIFY(list.checkOnlineIdsIsChanged());
}

QTEST_GUILESS_MAIN(TestPresenceList)
#include "tst_presence_list.moc"
