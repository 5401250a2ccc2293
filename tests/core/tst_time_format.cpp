/*
 * Checks how times turn into text and back: relative ages, durations, Jalali dates and month
 * names, times of day, and service time strings read as epoch milliseconds. Qt Test runs a slot
 * once for each row of the `_data` slot that shares its name, and the slot fetches the columns by
 * name. Ages are measured from a fixed kNow, so their results do not depend on the clock. The zone
 * test is the one that alters process state, since it sets TZ while it runs.
 */
#include "core/jalali_date.h"
#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "core/service_time.h"
#include "core/time_of_day.h"

#include <QDateTime>
#include <QTest>

#include <ctime>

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
    void monthNames();
    void timesOfDay();
    void serviceTimesFollowTheZone_data();
    void serviceTimesFollowTheZone();
};

namespace {
// The units are 64-bit milliseconds, the type of the `ago` and `ms` columns. An int would not do:
// 800 * kDay is 69,120,000,000, far past 32 bits.
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kNow = 1700000000000;
} // namespace

void TestTimeFormat::relativeTimes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("ago");
    QTest::addColumn<QString>("brief");
    QTest::addColumn<QString>("full");
    // Starts a row with the language filled in, so the row goes on with the other three columns in
    // order: age, brief text, full text.
    const auto fa = [](const char *name) -> QTestData & {
        return QTest::newRow(name) << QStringLiteral("fa");
    };
    fa("59 seconds") << 59 * kSecond << QStringLiteral("همین الان") << QStringLiteral("همین الان");
    // A negative age puts the time five days after kNow; it has to read as just now, not as a
    // count below zero.
    fa("in the future") << -5 * kDay << QStringLiteral("همین الان") << QStringLiteral("همین الان");
    fa("one minute") << kMinute << QStringLiteral("1د پیش") << QStringLiteral("1 دقیقه پیش");
    // Units are cut off, not rounded: 3,599 seconds are 59 whole minutes, and the hour starts at
    // 3,600.
    fa("59 minutes") << 59 * kMinute + 59 * kSecond << QStringLiteral("59د پیش")
                     << QStringLiteral("59 دقیقه پیش");
    fa("one hour") << kHour << QStringLiteral("1س پیش") << QStringLiteral("1 ساعت پیش");
    fa("23 hours") << 23 * kHour + 59 * kMinute << QStringLiteral("23س پیش") << QStringLiteral("23 ساعت پیش");
    // From a day on, the brief and the full text are the same, in both languages.
    fa("exactly a day") << kDay << QStringLiteral("دیروز") << QStringLiteral("دیروز");
    // Elapsed hours decide, not calendar days: 47 / 24 gives 1, so this is still yesterday, and 48
    // hours begin the count of days.
    fa("47 hours") << 47 * kHour << QStringLiteral("دیروز") << QStringLiteral("دیروز");
    fa("48 hours") << 2 * kDay << QStringLiteral("2 روز پیش") << QStringLiteral("2 روز پیش");
    fa("29 days") << 29 * kDay << QStringLiteral("29 روز پیش") << QStringLiteral("29 روز پیش");
    fa("30 days") << 30 * kDay << QStringLiteral("1 ماه پیش") << QStringLiteral("1 ماه پیش");
    // A month counts as 30 days and a year as 365, so 364 / 30 gives 12 months just before the
    // first year begins.
    fa("364 days") << 364 * kDay << QStringLiteral("12 ماه پیش") << QStringLiteral("12 ماه پیش");
    fa("365 days") << 365 * kDay << QStringLiteral("1 سال پیش") << QStringLiteral("1 سال پیش");
    // 800 / 365 gives 2; the other 70 days are dropped.
    fa("800 days") << 800 * kDay << QStringLiteral("2 سال پیش") << QStringLiteral("2 سال پیش");
    // English counts one apart from many, and the short forms stay short.
    const auto en = [](const char *name) -> QTestData & {
        return QTest::newRow(name) << QStringLiteral("en");
    };
    en("en 59 seconds") << 59 * kSecond << QStringLiteral("Just now") << QStringLiteral("Just now");
    en("en in the future") << -5 * kDay << QStringLiteral("Just now") << QStringLiteral("Just now");
    en("en one minute") << kMinute << QStringLiteral("1m ago") << QStringLiteral("1 minute ago");
    en("en 16 minutes") << 16 * kMinute << QStringLiteral("16m ago") << QStringLiteral("16 minutes ago");
    en("en one hour") << kHour << QStringLiteral("1h ago") << QStringLiteral("1 hour ago");
    en("en 23 hours") << 23 * kHour + 59 * kMinute << QStringLiteral("23h ago")
                      << QStringLiteral("23 hours ago");
    en("en exactly a day") << kDay << QStringLiteral("Yesterday") << QStringLiteral("Yesterday");
    en("en 48 hours") << 2 * kDay << QStringLiteral("2 days ago") << QStringLiteral("2 days ago");
    en("en 30 days") << 30 * kDay << QStringLiteral("1 month ago") << QStringLiteral("1 month ago");
    en("en 364 days") << 364 * kDay << QStringLiteral("12 months ago") << QStringLiteral("12 months ago");
    en("en 365 days") << 365 * kDay << QStringLiteral("1 year ago") << QStringLiteral("1 year ago");
    en("en 800 days") << 800 * kDay << QStringLiteral("2 years ago") << QStringLiteral("2 years ago");
}

void TestTimeFormat::relativeTimes() {
    QFETCH(QString, language);
    QFETCH(qint64, ago);
    QFETCH(QString, brief);
    QFETCH(QString, full);
    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    // The subtraction turns the age into a timestamp, so an age of -5 days lies after kNow.
    QCOMPARE(timeAgo(*texts, kNow - ago, kNow), brief);
    QCOMPARE(timeAgoFull(*texts, kNow - ago, kNow), full);
}

void TestTimeFormat::durations_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    // The cast matters: Qt Test checks a value's type against its column, and a plain 0 would be
    // an int in a qint64 column.
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0h 0m");
    QTest::newRow("minutes not padded") << 2 * kHour + 5 * kMinute + 59 * kSecond << QStringLiteral("2h 5m");
    // Hours do not roll over into days: 26 stays 26.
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
    QTest::addColumn<QString>("fullEnglish");
    QTest::addColumn<QString>("hm");
    QTest::newRow("mehr") << QStringLiteral("2023-10-07 09:05:00") << QStringLiteral("09:05 1402/07/15")
                          << QStringLiteral("15 مهر 1402") << QStringLiteral("15 Mehr 1402")
                          << QStringLiteral("09:05");
    // The last second of the first day of 1403: the minute is not rounded up, so the date does not
    // slip to the second.
    QTest::newRow("nowruz") << QStringLiteral("2024-03-20 23:59:59") << QStringLiteral("23:59 1403/01/01")
                            << QStringLiteral("01 فروردین 1403") << QStringLiteral("01 Farvardin 1403")
                            << QStringLiteral("23:59");
    // Farvardin has 31 days, so with 1 Farvardin on 20 March, 1 Ordibehesht is 20 April and this
    // day is the second.
    QTest::newRow("ordibehesht") << QStringLiteral("2024-04-21 12:00:00")
                                 << QStringLiteral("12:00 1403/02/02") << QStringLiteral("02 اردیبهشت 1403")
                                 << QStringLiteral("02 Ordibehesht 1403") << QStringLiteral("12:00");
    // 1403 is a leap year, so Esfand has a 30th day; counted as a common year, this date would
    // come out as 1404/01/01.
    QTest::newRow("leap esfand 30") << QStringLiteral("2025-03-20 00:00:00")
                                    << QStringLiteral("00:00 1403/12/30") << QStringLiteral("30 اسفند 1403")
                                    << QStringLiteral("30 Esfand 1403") << QStringLiteral("00:00");
    QTest::newRow("azar") << QStringLiteral("2026-12-14 13:30:00") << QStringLiteral("13:30 1405/09/23")
                          << QStringLiteral("23 آذر 1405") << QStringLiteral("23 Azar 1405")
                          << QStringLiteral("13:30");
    QTest::newRow("iso separator") << QStringLiteral("2023-10-07T09:05:00")
                                   << QStringLiteral("09:05 1402/07/15") << QStringLiteral("15 مهر 1402")
                                   << QStringLiteral("15 Mehr 1402") << QStringLiteral("09:05");
    // Text that does not parse gives an empty string from all the functions under test, not a
    // made-up date.
    QTest::newRow("not a time") << QStringLiteral("yesterday") << QString() << QString() << QString()
                                << QString();
}

void TestTimeFormat::jalaliDates() {
    QFETCH(QString, time);
    QFETCH(QString, dated);
    QFETCH(QString, full);
    QFETCH(QString, fullEnglish);
    QFETCH(QString, hm);
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    QCOMPARE(timeStringToPersianDateString(time), dated);
    QCOMPARE(timeStringToPersianDateFullString(*persian, time), full);
    QCOMPARE(timeStringToPersianDateFullString(*english, time), fullEnglish);
    QCOMPARE(timeStringToPersianDateHMString(time), hm);
}

void TestTimeFormat::monthNames() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    const QStringList farsi = {"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                               "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};
    const QStringList latin = {"Farvardin", "Ordibehesht", "Khordad", "Tir", "Mordad", "Shahrivar",
                               "Mehr",      "Aban",        "Azar",    "Dey", "Bahman", "Esfand"};
    for (int month = 1; month <= 12; ++month) {
        QCOMPARE(jalaliMonthName(*persian, month), farsi.at(month - 1));
        QCOMPARE(jalaliMonthName(*english, month), latin.at(month - 1));
    }
    // Months count from 1, so 0 and 13 are the nearest numbers outside; they give an empty name
    // and must not index past the list.
    for (int outside : {0, 13, -1}) {
        QCOMPARE(jalaliMonthName(*persian, outside), QString());
        QCOMPARE(jalaliMonthName(*english, outside), QString());
    }
}

void TestTimeFormat::timesOfDay() {
    QCOMPARE(timeOfDayToString({7, 30}), QStringLiteral("07:30"));
    QCOMPARE(timeOfDayToString({0, 0}), QStringLiteral("00:00"));
    // The extra parentheses keep the macro from splitting the braces at their comma. 450 is 7 * 60
    // + 30.
    QCOMPARE(intToTime(450), (TimeOfDay{7, 30}));
    QCOMPARE(intToTime(1439), (TimeOfDay{23, 59}));
    QCOMPARE(intToTime(0), (TimeOfDay{0, 0}));
    QCOMPARE(timeOfDayToMinutes(intToTime(1085)), 1085);
}

void TestTimeFormat::serviceTimesFollowTheZone_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("from"); // a few days around a change of the clock
    // The three days read from here are 30 March to 1 April; the clock goes forward on the second.
    QTest::newRow("Berlin, spring") << QByteArray("Europe/Berlin") << QDate(2024, 3, 30);
    QTest::newRow("Berlin, autumn") << QByteArray("Europe/Berlin") << QDate(2024, 10, 26);
    QTest::newRow("Tehran, at midnight") << QByteArray("Asia/Tehran") << QDate(2021, 3, 20);
    QTest::newRow("Tehran, no more changes") << QByteArray("Asia/Tehran") << QDate(2024, 3, 20);
    QTest::newRow("Santiago, at midnight") << QByteArray("America/Santiago") << QDate(2024, 9, 6);
    QTest::newRow("Lord Howe, half an hour") << QByteArray("Australia/Lord_Howe") << QDate(2024, 4, 6);
    QTest::newRow("UTC") << QByteArray("UTC") << QDate(2024, 3, 30);
}

// A service time is the local clock's: every minute of days that move the clock reads as the zone says,
// after other zones were read in the same process.
void TestTimeFormat::serviceTimesFollowTheZone() {
    QFETCH(QByteArray, zone);
    QFETCH(QDate, from);
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone);
    // The C library may go on using the zone it read before until tzset() makes it look at TZ
    // again.
    tzset();
    for (QDate day = from; day < from.addDays(3); day = day.addDays(1)) {
        // Steps of seven minutes give 206 readings a day, and within seven hours they meet each
        // minute of the hour once. The seconds, minute % 59, vary along with them.
        for (int minute = 0; minute < 24 * 60; minute += 7) {
            const QTime time(minute / 60, minute % 60, minute % 59);
            const QString text = day.toString(QStringLiteral("yyyy-MM-dd ")) + time.toString(QStringLiteral("HH:mm:ss"));
            // QDateTime reads the same day and time as local time and is the reference, also for
            // times the clock skips: in Berlin on 31 March, 02:06:08 does not exist, and both must
            // still give the same number.
            QCOMPARE(serviceTimeMs(text), QDateTime(day, time).toMSecsSinceEpoch());
        }
    }
    if (before.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    tzset();
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestTimeFormat)
#include "tst_time_format.moc"
