#include "ui/home/waiting_reminder.h"

#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;

namespace {

constexpr qint64 kStart = 1700000000000;
constexpr qint64 kMinute = 60 * 1000;

WaitingReminder::Waiting waiting(const QString &au, qint64 sinceMs) {
    return {au, QStringLiteral("w1"), QStringLiteral("Name of ") + au, sinceMs};
}

// A reminder with its own clock, and the names of the conversations it reminded of, in order.
struct Fixture {
    qint64 now = kStart;
    WaitingReminder reminder{[this] { return now; }};
    QStringList reminded;
    QList<qint64> waited;

    Fixture() {
        QObject::connect(&reminder, &WaitingReminder::remind, &reminder,
                         [this](const WaitingReminder::Waiting &conversation, qint64 waitedMs) {
                             reminded.append(conversation.au);
                             waited.append(waitedMs);
                         });
    }
    // The clock moves on to `at` ms after the start and the reminder looks, as its timer would make it.
    QStringList at(qint64 ms) {
        now = kStart + ms;
        reminded.clear();
        reminder.check();
        return reminded;
    }
};

} // namespace

class TestWaitingReminder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void remindsOncePerIntervalUntilTaken();
    void offSwitchAndIntervalAreFollowed();
    void newMessageStartsTheWaitAgain();
    void timerIsArmedForTheNextDue();
};

void TestWaitingReminder::remindsOncePerIntervalUntilTaken() {
    Fixture f;
    f.reminder.setWaiting(
        {waiting(QStringLiteral("v1"), kStart), waiting(QStringLiteral("v2"), kStart + 20000)});
    QCOMPARE(f.at(kMinute - 1), QStringList());
    QCOMPARE(f.at(kMinute), QStringList{QStringLiteral("v1")});
    QCOMPARE(f.waited, QList<qint64>{kMinute});
    QCOMPARE(f.at(kMinute + 1000), QStringList());
    QCOMPARE(f.at(kMinute + 20000), QStringList{QStringLiteral("v2")});
    QCOMPARE(f.at(2 * kMinute), QStringList{QStringLiteral("v1")});
    // Taken by someone: it leaves Waiting and is not named again; the other still is.
    f.reminder.setWaiting({waiting(QStringLiteral("v2"), kStart + 20000)});
    QCOMPARE(f.at(3 * kMinute), QStringList{QStringLiteral("v2")});
    // A clock that jumped over several intervals names it once.
    QCOMPARE(f.at(10 * kMinute), QStringList{QStringLiteral("v2")});
    QCOMPARE(f.at(10 * kMinute + 1000), QStringList());
    QCOMPARE(f.at(11 * kMinute + 20000), QStringList{QStringLiteral("v2")});
    f.reminder.setWaiting({});
    QCOMPARE(f.at(20 * kMinute), QStringList());
}

void TestWaitingReminder::offSwitchAndIntervalAreFollowed() {
    Fixture f;
    f.reminder.setIntervalSeconds(30);
    f.reminder.setWaiting({waiting(QStringLiteral("v1"), kStart)});
    QCOMPARE(f.at(30000), QStringList{QStringLiteral("v1")});
    f.reminder.setEnabled(false);
    QCOMPARE(f.reminder.nextCheckMs(), -1);
    QCOMPARE(f.at(60000), QStringList());
    QCOMPARE(f.at(10 * kMinute), QStringList());
    // Switched on again, it waits for the next whole interval rather than naming the missed ones now.
    f.reminder.setEnabled(true);
    QCOMPARE(f.at(10 * kMinute), QStringList());
    QCOMPARE(f.at(10 * kMinute + 30000), QStringList{QStringLiteral("v1")});
    f.reminder.setIntervalSeconds(120);
    QCOMPARE(f.at(11 * kMinute), QStringList());
    QCOMPARE(f.at(12 * kMinute), QStringList{QStringLiteral("v1")});
}

void TestWaitingReminder::newMessageStartsTheWaitAgain() {
    Fixture f;
    f.reminder.setWaiting({waiting(QStringLiteral("v1"), kStart)});
    f.now = kStart + 50000;
    f.reminder.setWaiting({waiting(QStringLiteral("v1"), kStart + 50000)});
    QCOMPARE(f.at(kMinute), QStringList());
    QCOMPARE(f.at(kMinute + 50000), QStringList{QStringLiteral("v1")});
    QCOMPARE(f.waited, QList<qint64>{kMinute});
    // Found already waiting for long (at start): named at its next whole interval, not at once.
    Fixture later;
    later.reminder.setWaiting({waiting(QStringLiteral("v3"), kStart - 90000)});
    QCOMPARE(later.at(0), QStringList());
    QCOMPARE(later.at(29000), QStringList());
    QCOMPARE(later.at(30000), QStringList{QStringLiteral("v3")});
}

void TestWaitingReminder::timerIsArmedForTheNextDue() {
    Fixture f;
    QCOMPARE(f.reminder.nextCheckMs(), -1);
    f.reminder.setWaiting({waiting(QStringLiteral("v1"), kStart - 15000)});
    // A coarse timer may run up to 5% late.
    QVERIFY2(f.reminder.nextCheckMs() > 44000 && f.reminder.nextCheckMs() <= 47250,
             qPrintable(QString::number(f.reminder.nextCheckMs())));
    f.now = kStart + 45000;
    QSignalSpy reminded(&f.reminder, &WaitingReminder::remind);
    // Its timer, due now, is what makes it look.
    f.reminder.setWaiting({waiting(QStringLiteral("v1"), kStart - 15000)});
    QVERIFY(reminded.wait(5000));
    QCOMPARE(reminded.count(), 1);
    f.reminder.setWaiting({});
    QCOMPARE(f.reminder.nextCheckMs(), -1);
}

QTEST_GUILESS_MAIN(TestWaitingReminder)
#include "tst_waiting_reminder.moc"
