#include "core/jalali_date.h"
#include "data/op_analytics_model.h"
#include "data/widget_analytics_model.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "ui/op_analytics/bloc/op_analytics_bloc.h"
#include "ui/widget_analytics/bloc/widget_analytics_bloc.h"

#include <QApplication>
#include <QTest>

using namespace nuvaro;

namespace {

const char *kOpRecord =
    "{\"startTime\":\"2021-03-20 00:00:00\",\"endTime\":\"2021-03-22 23:59:59\",\"ppr\":40,"
    "\"at\":5400000,\"mtpd\":1800000,\"ps\":\"4.5\",\"ac\":7,\"mtr\":65000,\"mtc\":840000,"
    "\"cs\":31,\"cr\":28,\"am\":59}";
const char *kWidgetRecord = "{\"startTime\":\"2021-03-20 00:00:00\",\"endTime\":\"2021-03-22 23:59:59\","
                            "\"ps\":\"4.0\",\"mnv\":3,\"vc\":6,\"vnc\":4,\"anv\":10,\"ac\":5,\"mtr\":70000,"
                            "\"mtc\":1020000,\"cs\":40,\"cr\":36,\"am\":76}";

QStringList keysOf(const Json &object) {
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    return keys;
}

template <class State>
const State &shown(const auto &bloc) {
    const State *state = std::get_if<State>(&bloc.state());
    if (!state) throw std::runtime_error("another state is shown");
    return *state;
}

Operator demoOperator() {
    Operator op;
    op.au = QStringLiteral("op1");
    return op;
}

} // namespace

class TestAnalytics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayStartsAreLocalMidnights_data();
    void dayStartsAreLocalMidnights();
    void recordsNeedEveryMember_data();
    void recordsNeedEveryMember();
    void operatorFiguresAreAskedForTheRange();
    void widgetFiguresAreAskedWithoutTheOperator();
};

// Worked out apart from the code under test (from the zone's own rules) for Asia/Tehran, which moved its
// clocks at midnight until 2022: 1400/01/02 began at 01:00, and 1400/06/30 lasted 25 hours.
void TestAnalytics::dayStartsAreLocalMidnights_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("last day of 1399 (leap Esfand)") << 1399 << 12 << 30 << qint64(1616185800);
    QTest::newRow("first day of 1400") << 1400 << 1 << 1 << qint64(1616272200);
    QTest::newRow("midnight skipped by the clock") << 1400 << 1 << 2 << qint64(1616358600);
    QTest::newRow("day before the clock goes back") << 1400 << 6 << 30 << qint64(1632166200);
    QTest::newRow("day after the clock went back") << 1400 << 6 << 31 << qint64(1632256200);
    QTest::newRow("first day of 1403") << 1403 << 1 << 1 << qint64(1710880200);
}

void TestAnalytics::dayStartsAreLocalMidnights() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(qint64, seconds);
    QCOMPARE(dayStartSeconds(JalaliDate{year, month, day}), seconds);
    QCOMPARE(toJalali(fromJalali(JalaliDate{year, month, day})), (JalaliDate{year, month, day}));
    QCOMPARE(jalaliSlashed(JalaliDate{1400, 1, 2}), QStringLiteral("1400/01/02"));
}

void TestAnalytics::recordsNeedEveryMember_data() {
    QTest::addColumn<bool>("widget");
    QTest::newRow("operator") << false;
    QTest::newRow("widget") << true;
}

void TestAnalytics::recordsNeedEveryMember() {
    QFETCH(bool, widget);
    const Json whole = test::j(widget ? kWidgetRecord : kOpRecord);
    const auto read = [widget](const Json &object) {
        return widget ? WidgetAnalyticsModel::fromJson(object).toJson()
                      : OpAnalyticsModel::fromJson(object).toJson();
    };
    // Written back with the same members in the same order.
    QCOMPARE(json::dump(read(whole)), json::dump(whole));
    QCOMPARE(keysOf(whole).size(), widget ? 13 : 12);
    for (const QString &key : keysOf(whole)) {
        Json lacking = whole;
        lacking.erase(key.toStdString());
        QVERIFY_THROWS_EXCEPTION(RecordError, read(lacking));
        Json retyped = whole;
        const Json &value = whole[key.toStdString()];
        retyped[key.toStdString()] = value.is_string() ? Json(5) : Json(json::dump(value).toStdString());
        QVERIFY_THROWS_EXCEPTION(RecordError, read(retyped));
    }
}

void TestAnalytics::operatorFiguresAreAskedForTheRange() {
    test::FakeRepositories fakes;
    fakes.client.answerOk(QStringLiteral("analytics/op.php"), test::j(kOpRecord));
    auto bloc = std::make_shared<OpAnalyticsBloc>(
        OpAnalyticsBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors},
        OpAnalyticsSubject{demoOperator(), QStringLiteral("w1")});
    bloc->add(OpAnalyticsLoadEvent{});
    QCOMPARE(shown<OpAnalyticsLoaded>(*bloc), OpAnalyticsLoaded{});
    // One day as start and end: both ends are that day's start.
    bloc->add(OpAnalyticsGetAnalyticsEvent{{1400, 1, 2}, {1400, 1, 2}});
    const auto &sent = fakes.client.last();
    QCOMPARE(keysOf(sent.parameters), (QStringList{"browser", "au", "wi", "st", "et"}));
    QCOMPARE(sent.value(QStringLiteral("au")), QStringLiteral("op1"));
    QCOMPARE(sent.value(QStringLiteral("wi")), QStringLiteral("w1"));
    QCOMPARE(sent.value(QStringLiteral("st")), QStringLiteral("1616358600"));
    QCOMPARE(sent.value(QStringLiteral("et")), QStringLiteral("1616358600"));
    const OpAnalyticsLoaded &loaded = shown<OpAnalyticsLoaded>(*bloc);
    QVERIFY(loaded.record && !loaded.busy && !loaded.failed);
    QCOMPARE(loaded.record->ppr, qint64(40));
    // Another range drops the figures: they never show under its days.
    bloc->add(OpAnalyticsLoadEvent{});
    QVERIFY(!shown<OpAnalyticsLoaded>(*bloc).record);

    // A failed request ends the busy look and says so.
    fakes.client.unreachable.insert(QStringLiteral("analytics/op.php"));
    bloc->add(OpAnalyticsGetAnalyticsEvent{{1400, 1, 1}, {1400, 1, 31}});
    QCOMPARE(shown<OpAnalyticsLoaded>(*bloc), (OpAnalyticsLoaded{std::nullopt, false, true}));
}

void TestAnalytics::widgetFiguresAreAskedWithoutTheOperator() {
    test::FakeRepositories fakes;
    Json lacking = test::j(kWidgetRecord);
    lacking.erase("am");
    fakes.client.answerOk(QStringLiteral("analytics/wi.php"), lacking);
    MWidget widget;
    widget.au = QStringLiteral("w1");
    auto bloc = std::make_shared<WidgetAnalyticsBloc>(
        WidgetAnalyticsBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors}, widget);
    bloc->add(WidgetAnalyticsGetAnalyticsEvent{{1399, 12, 30}, {1400, 1, 1}});
    const auto &sent = fakes.client.last();
    QCOMPARE(keysOf(sent.parameters), (QStringList{"browser", "wi", "st", "et"}));
    QCOMPARE(sent.value(QStringLiteral("st")), QStringLiteral("1616185800"));
    QCOMPARE(sent.value(QStringLiteral("et")), QStringLiteral("1616272200"));
    // A record without one of its members is a failed request, not a crash.
    QCOMPARE(shown<WidgetAnalyticsLoaded>(*bloc), (WidgetAnalyticsLoaded{std::nullopt, false, true}));
    fakes.client.answerOk(QStringLiteral("analytics/wi.php"), test::j(kWidgetRecord));
    bloc->add(WidgetAnalyticsGetAnalyticsEvent{{1399, 12, 30}, {1400, 1, 1}});
    QCOMPARE(shown<WidgetAnalyticsLoaded>(*bloc).record->am, qint64(76));
}

int main(int argc, char **argv) {
    // Figures are asked by local midnights: the zone is fixed, with its past clock changes.
    qputenv("TZ", "Asia/Tehran");
    QApplication app(argc, argv);
    TestAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_analytics.moc"
