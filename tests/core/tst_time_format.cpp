/*
 * Checks how moments and durations become text: the age of a moment in Persian, a duration in
 * hours and minutes, a date in the Jalali calendar, and a time of day counted in minutes from
 * midnight. The first three are driven by tables, with rows at the edges where a unit, month or
 * year changes.
 */
#include "core/jalali_date.h"
#include "core/relative_time.h"
#include "core/time_of_day.h"

#include <QTest>

using namespace nuvaro;

class TestTimeFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void relativeTimes_data();
    void relativeTimes();
    void durations_data();
    void durations();
    void jalaliDates_data();
    void jalaliDates();
    void timesOfDay();
};

namespace {
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
// Passed as the present moment to both functions, so that the ages do not depend on the system
// clock.
constexpr qint64 kNow = 1700000000000;
} // namespace

void TestTimeFormat::relativeTimes_data() {
    QTest::addColumn<qint64>("ago");
    QTest::addColumn<QString>("brief");
    QTest::addColumn<QString>("full");
    QTest::newRow("59 seconds") << 59 * kSecond << QStringLiteral("همین الان") << QStringLiteral("همین الان");
    // A negative age puts the moment five days after now; it reads as "just now" and not as a
    // negative number.
    QTest::newRow("in the future") << -5 * kDay << QStringLiteral("همین الان") << QStringLiteral("همین الان");
    QTest::newRow("one minute") << kMinute << QStringLiteral("1د پیش") << QStringLiteral("1 دقیقه پیش");
    // Units are cut and not rounded: one second before the full hour is still 59 minutes.
    QTest::newRow("59 minutes") << 59 * kMinute + 59 * kSecond << QStringLiteral("59د پیش")
                                << QStringLiteral("59 دقیقه پیش");
    QTest::newRow("one hour") << kHour << QStringLiteral("1س پیش") << QStringLiteral("1 ساعت پیش");
    QTest::newRow("23 hours") << 23 * kHour + 59 * kMinute << QStringLiteral("23س پیش")
                              << QStringLiteral("23 ساعت پیش");
    // "Yesterday" goes by elapsed time, from 24 hours to just under 48, and not by the calendar
    // date.
    QTest::newRow("exactly a day") << kDay << QStringLiteral("دیروز") << QStringLiteral("دیروز");
    QTest::newRow("47 hours") << 47 * kHour << QStringLiteral("دیروز") << QStringLiteral("دیروز");
    QTest::newRow("48 hours") << 2 * kDay << QStringLiteral("2 روز پیش") << QStringLiteral("2 روز پیش");
    QTest::newRow("29 days") << 29 * kDay << QStringLiteral("29 روز پیش") << QStringLiteral("29 روز پیش");
    QTest::newRow("30 days") << 30 * kDay << QStringLiteral("1 ماه پیش") << QStringLiteral("1 ماه پیش");
    // A month counts as 30 days, so 364 / 30 gives 12 months. One day later the year takes over.
    QTest::newRow("364 days") << 364 * kDay << QStringLiteral("12 ماه پیش") << QStringLiteral("12 ماه پیش");
    QTest::newRow("365 days") << 365 * kDay << QStringLiteral("1 سال پیش") << QStringLiteral("1 سال پیش");
    // A year counts as 365 days: 800 / 365 gives 2, and the 70 days left over are not shown.
    QTest::newRow("800 days") << 800 * kDay << QStringLiteral("2 سال پیش") << QStringLiteral("2 سال پیش");
}

void TestTimeFormat::relativeTimes() {
    QFETCH(qint64, ago);
    QFETCH(QString, brief);
    QFETCH(QString, full);
    // The brief and the full form must change units at the same ages; in these rows they differ
    // only in how minutes and hours are written.
    QCOMPARE(timeAgo(kNow - ago, kNow), brief);
    QCOMPARE(timeAgoFull(kNow - ago, kNow), full);
}

void TestTimeFormat::durations_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0h 0m");
    // The 59 seconds are dropped, and the 5 gets no leading zero.
    QTest::newRow("minutes not padded") << 2 * kHour + 5 * kMinute + 59 * kSecond << QStringLiteral("2h 5m");
    // Hours do not roll over into days.
    QTest::newRow("over a day") << 26 * kHour << QStringLiteral("26h 0m");
}

void TestTimeFormat::durations() {
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(formatDuration(std::chrono::milliseconds(ms)), text);
}

void TestTimeFormat::jalaliDates_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("dated");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("hm");
    // 1 Mehr 1402 is 23 September 2023, so 7 October, 14 days later, is the 15th.
    QTest::newRow("mehr") << QStringLiteral("2023-10-07 09:05:00") << QStringLiteral("09:05 1402/07/15")
                          << QStringLiteral("15 مهر 1402") << QStringLiteral("09:05");
    // The new year begins on this date, and a time one second before midnight must not push it to
    // the next day. The day keeps its leading zero in the long form as well.
    QTest::newRow("nowruz") << QStringLiteral("2024-03-20 23:59:59") << QStringLiteral("23:59 1403/01/01")
                            << QStringLiteral("01 فروردین 1403") << QStringLiteral("23:59");
    // Esfand has 30 days only in a leap year, and 1403 is one. With 29 days this date would
    // already fall in 1404.
    QTest::newRow("leap esfand 30") << QStringLiteral("2025-03-20 00:00:00")
                                    << QStringLiteral("00:00 1403/12/30") << QStringLiteral("30 اسفند 1403")
                                    << QStringLiteral("00:00");
    QTest::newRow("azar") << QStringLiteral("2026-12-14 13:30:00") << QStringLiteral("13:30 1405/09/23")
                          << QStringLiteral("23 آذر 1405") << QStringLiteral("13:30");
    QTest::newRow("iso separator") << QStringLiteral("2023-10-07T09:05:00")
                                   << QStringLiteral("09:05 1402/07/15") << QStringLiteral("15 مهر 1402")
                                   << QStringLiteral("09:05");
    // Text that cannot be read as a time gives an empty string in each of the three forms.
    QTest::newRow("not a time") << QStringLiteral("yesterday") << QString() << QString() << QString();
}

void TestTimeFormat::jalaliDates() {
    QFETCH(QString, time);
    QFETCH(QString, dated);
    QFETCH(QString, full);
    QFETCH(QString, hm);
    QCOMPARE(timeStringToPersianDateString(time), dated);
    QCOMPARE(timeStringToPersianDateFullString(time), full);
    QCOMPARE(timeStringToPersianDateHMString(time), hm);
}

void TestTimeFormat::timesOfDay() {
    QCOMPARE(timeOfDayToString({7, 30}), QStringLiteral("07:30"));
    QCOMPARE(timeOfDayToString({0, 0}), QStringLiteral("00:00"));
    // 450 = 7 * 60 + 30.
    QCOMPARE(intToTime(450), (TimeOfDay{7, 30}));
    // The last minute of a day: 23 * 60 + 59.
    QCOMPARE(intToTime(1439), (TimeOfDay{23, 59}));
    QCOMPARE(intToTime(0), (TimeOfDay{0, 0}));
    // There and back: 1085 is 18:05, and 18 * 60 + 5 is 1085 again.
    QCOMPARE(timeOfDayToMinutes(intToTime(1085)), 1085);
}

QTEST_GUILESS_MAIN(TestTimeFormat)
#include "tst_time_format.moc"
