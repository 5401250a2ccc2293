#include "core/bidi_text.h"
#include "core/jalali_calendar.h"
#include "data/op_analytics_model.h"
#include "data/widget_analytics_model.h"
#include "support/dialog_answerer.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/analytics/analytic_item.h"
#include "ui/analytics/bloc/stats_trend_bloc.h"
#include "ui/analytics/jalali_month_grid.h"
#include "ui/analytics/jalali_range_picker.h"
#include "ui/analytics/range_button.h"
#include "ui/analytics/stats_csv.h"
#include "ui/analytics/stats_trend_panel.h"
#include "ui/analytics/trend_chart.h"
#include "ui/op_analytics/bloc/op_analytics_bloc.h"
#include "ui/op_analytics/op_analytics_screen.h"
#include "ui/utils/retry_panel.h"
#include "ui/widget_analytics/bloc/widget_analytics_bloc.h"
#include "ui/widget_analytics/widget_analytics_screen.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QCoroTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace nuvaro;

// QTest::addColumn and QFETCH pass row values through QVariant, so JalaliDate has to be a
// registered metatype. The macro must stand at global scope, outside the anonymous namespace, and
// before the first template that uses the type.
Q_DECLARE_METATYPE(nuvaro::JalaliDate)

namespace {

// Times are in milliseconds and the satisfaction score is a text: 5400000 is shown further down as
// "1h 30m" and "4.5" is shown as it is. The screen tests spell out these values, so a change here
// has to be carried over to their expected lists.
const char *kOpRecord =
    "{\"startTime\":\"2021-03-20 00:00:00\",\"endTime\":\"2021-03-22 23:59:59\",\"ppr\":40,"
    "\"at\":5400000,\"mtpd\":1800000,\"ps\":\"4.5\",\"ac\":7,\"mtr\":65000,\"mtc\":840000,"
    "\"cs\":31,\"cr\":28,\"am\":59}";
const char *kWidgetRecord = "{\"startTime\":\"2021-03-20 00:00:00\",\"endTime\":\"2021-03-22 23:59:59\","
                            "\"ps\":\"4.0\",\"mnv\":3,\"vc\":6,\"vnc\":4,\"anv\":10,\"ac\":5,\"mtr\":70000,"
                            "\"mtc\":1020000,\"cs\":40,\"cr\":36,\"am\":76}";

// Keeps the order in which the object iterates. The request checks compare whole key lists, so
// they fail on a missing or extra parameter and also on a changed order.
QStringList keysOf(const Json &object) {
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    return keys;
}

// The reference points into the bloc's own state, so take it again after the next event instead of
// keeping it. A wrong state throws, because QVERIFY leaves with a plain return and does not fit a
// function that returns a reference.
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

// "label=value" of every figure a screen shows, in reading order.
QStringList figuresOf(const QWidget *screen) {
    QStringList figures;
    for (const AnalyticItem *item : screen->findChildren<AnalyticItem *>())
        figures.append(item->label() + u'=' + item->value());
    return figures;
}

std::optional<JalaliRange> span(JalaliDate start, JalaliDate end) {
    return JalaliRange{start, end};
}

template <class Record>
Record recordOf(const char *text) {
    return Record::fromJson(test::j(text));
}

// Answers each day's request with the operator's record whose accepted conversations are the day's number
// in the month and whose sent messages are ten times that; the days in `refused` are refused, those in
// `unreachable` fail on the way.
struct DayAnswers {
    std::set<int> refused;
    std::set<int> unreachable;

    std::optional<Json> operator()(const test::FakeServiceClient::Request &request) const {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(request.value(QStringLiteral("st")).toLongLong());
        if (request.value(QStringLiteral("et")) != request.value(QStringLiteral("st"))) return std::nullopt;
        const int day = toJalali(start.date()).day;
        if (unreachable.contains(day)) throw TransportError(QStringLiteral("unreachable"));
        if (refused.contains(day)) return test::j(R"({"status_message":"Fail"})");
        Json record = test::j(kOpRecord);
        record["ac"] = day;
        record["cs"] = day * 10;
        Json answer = Json::object();
        answer["status_message"] = "Ok";
        answer["data"] = record;
        return answer;
    }
};

// The day of each request for a day's figures, in the order they were sent.
QList<int> daysAsked(const test::FakeServiceClient &client) {
    QList<int> days;
    for (const auto &request : client.requests)
        days.append(toJalali(QDateTime::fromSecsSinceEpoch(request.value(QStringLiteral("st")).toLongLong())
                                 .date())
                        .day);
    return days;
}

// "day:value" of each day drawn; "day:!" for a failed day, "day:…" for one still read.
QStringList trendOf(const StatsTrendBloc &bloc) {
    const auto *shown = std::get_if<StatsTrendShown>(&bloc.state());
    if (!shown) return {QStringLiteral("none")};
    QStringList days;
    for (const TrendDay &day : shown->days) {
        QString value = QStringLiteral("…");
        if (day.status == TrendDay::Status::Failed) value = QStringLiteral("!");
        if (day.status == TrendDay::Status::Read) value = day.value ? QString::number(*day.value) : u"-"_qs;
        days.append(QString::number(day.day.day) + u':' + value);
    }
    return days;
}

std::shared_ptr<StatsTrendBloc> opTrend(test::FakeRepositories &fakes) {
    return OpAnalyticsBloc::trendOf({fakes.operators, fakes.widgets, fakes.visitors},
                                    OpAnalyticsSubject{demoOperator(), QStringLiteral("w1")});
}

// A service whose every answer waits for the event loop once, so that requests are seen in flight together.
class SlowServiceClient : public test::FakeServiceClient {
public:
    int inFlight = 0;
    int mostInFlight = 0;

    QCoro::Task<Json> postServer(QString path, Json parameters) override {
        mostInFlight = std::max(mostInFlight, ++inFlight);
        QTimer turn;
        turn.setSingleShot(true);
        turn.start(0);
        co_await turn;
        --inFlight;
        co_return co_await FakeServiceClient::postServer(std::move(path), std::move(parameters));
    }
};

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
    void pickerMovesByKeyboardWithinItsLimits_data();
    void pickerMovesByKeyboardWithinItsLimits();
    void pickerPutsTheChosenDaysInOrder();
    void figuresShowOnlyUnderTheirOwnRange();
    void widgetFiguresFollowTheirRows();
    void aTrendAsksEachDayOnce();
    void aTrendCoversAtMostTheLast31Days_data();
    void aTrendCoversAtMostTheLast31Days();
    void aTrendMarksFailedDaysUntilRetried();
    void aTrendAsksAFewDaysAtOnce();
    void aChosenFigureIsDrawnDayByDay();
    void failedDaysEndInARetry();
    void figuresAreSavedAsTheyAreShown_data();
    void figuresAreSavedAsTheyAreShown();
    void csvFieldsAreKeptWhole_data();
    void csvFieldsAreKeptWhole();

private:
    // One store directory serves the whole run; m_f is built again by each test that calls make(),
    // with the language that test needs.
    test::StoreFixture m_store;
    test::UiFixture m_f;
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
    // Adding 24 hours to the row before gives this value, yet the local clock already reads 01:00
    // at that moment, since 00:00 did not exist. The day start is the first moment of the day, not
    // a literal midnight.
    QTest::newRow("midnight skipped by the clock") << 1400 << 1 << 2 << qint64(1616358600);
    QTest::newRow("day before the clock goes back") << 1400 << 6 << 30 << qint64(1632166200);
    // 1632256200 - 1632166200 = 90000 seconds, which is 25 hours. Counting days as multiples of
    // 86400 would miss this row by one hour.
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

// Runs the same checks on both record types: a whole record survives reading and writing
// unchanged, and a record with one member removed or of another type is refused with RecordError.
// The loop takes the keys from the sample itself, so a member added to the sample is covered
// without further work.
void TestAnalytics::recordsNeedEveryMember() {
    QFETCH(bool, widget);
    const Json whole = test::j(widget ? kWidgetRecord : kOpRecord);
    const auto read = [widget](const Json &object) {
        return widget ? WidgetAnalyticsModel::fromJson(object).toJson()
                      : OpAnalyticsModel::fromJson(object).toJson();
    };
    // Written back with the same members in the same order.
    QCOMPARE(json::dump(read(whole)), json::dump(whole));
    // Pins the size of the samples, so that a member dropped from a sample by mistake does not
    // quietly shorten the loop below.
    QCOMPARE(keysOf(whole).size(), widget ? 13 : 12);
    for (const QString &key : keysOf(whole)) {
        Json lacking = whole;
        lacking.erase(key.toStdString());
        QVERIFY_THROWS_EXCEPTION(RecordError, read(lacking));
        Json retyped = whole;
        const Json &value = whole[key.toStdString()];
        // Swaps the kind and keeps the content where it can: the number 40 becomes the text "40",
        // and a text becomes the number 5. Reading must therefore refuse a number written as text
        // rather than convert it.
        retyped[key.toStdString()] = value.is_string() ? Json(5) : Json(json::dump(value).toStdString());
        QVERIFY_THROWS_EXCEPTION(RecordError, read(retyped));
    }
}

// Follows one bloc through load, request, reset and failure. The state is read straight after each
// add() with no event loop in between, which relies on the fakes answering before add() returns.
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
    // 1400/01/02 is the day whose midnight was skipped, so the same 1616358600 as in the day start
    // table must reach the request, for both ends.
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

// The widget's request carries no "au" key, unlike the operator's. The answer first lacks "am", to
// show that an unreadable record ends in the same state as a failed request, and the same range
// asked again with a whole record then succeeds.
void TestAnalytics::widgetFiguresAreAskedWithoutTheOperator() {
    test::FakeRepositories fakes;
    Json lacking = test::j(kWidgetRecord);
    lacking.erase("am");
    fakes.client.answerOk(QStringLiteral("analytics/wi.php"), lacking);
    MWidget widget;
    widget.au = QStringLiteral("w1");
    auto bloc = std::make_shared<WidgetAnalyticsBloc>(
        WidgetAnalyticsBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors}, widget);
    // The range crosses the year: 1399/12/30 is the leap day and 1400/01/01 the day after it, so
    // st and et lie 86400 seconds apart.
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

void TestAnalytics::pickerMovesByKeyboardWithinItsLimits_data() {
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<JalaliDate>("cursor");
    // The offered range ends on 1403/09/10; the limits are 1403/08/25 and 1403/09/24.
    QTest::newRow("left goes back, left to right")
        << false << QList<int>{Qt::Key_Left} << JalaliDate{1403, 9, 9};
    QTest::newRow("left goes on, right to left")
        << true << QList<int>{Qt::Key_Left} << JalaliDate{1403, 9, 11};
    QTest::newRow("right goes on, left to right")
        << false << QList<int>{Qt::Key_Right} << JalaliDate{1403, 9, 11};
    // Down adds seven days in either layout direction, 10 + 7 = 17; only the meaning of Left and
    // Right turns with the layout.
    QTest::newRow("a week down") << true << QList<int>{Qt::Key_Down} << JalaliDate{1403, 9, 17};
    QTest::newRow("not past the latest day")
        << false << QList<int>{Qt::Key_Down, Qt::Key_Down} << JalaliDate{1403, 9, 24};
    // A month back from 1403/09/10 would be 1403/08/10, which lies before the earliest day, so the
    // cursor stops at 1403/08/25.
    QTest::newRow("a month back, held at the earliest day")
        << false << QList<int>{Qt::Key_PageUp} << JalaliDate{1403, 8, 25};
    // The month runs past the limit, so End lands on the latest allowed day, the 24th, and not on
    // the month's real last day.
    QTest::newRow("the month's last day") << false << QList<int>{Qt::Key_End} << JalaliDate{1403, 9, 24};
    QTest::newRow("the month's first day") << true << QList<int>{Qt::Key_Home} << JalaliDate{1403, 9, 1};
}

// The cursor starts on the last day of the offered range, so each row counts from 1403/09/10. The
// language sets the texts and setLayoutDirection() the direction, and both have to agree for the
// Persian rows to mean anything.
void TestAnalytics::pickerMovesByKeyboardWithinItsLimits() {
    QFETCH(bool, rtl);
    QFETCH(QList<int>, keys);
    QFETCH(JalaliDate, cursor);
    m_f.make(test::testConfig(m_store.dir.path()), rtl ? QStringLiteral("fa") : QStringLiteral("en"));
    JalaliRangePicker picker(nullptr, *m_f.texts, false, {{1403, 9, 1}, {1403, 9, 10}}, {1403, 8, 25},
                             {1403, 9, 24});
    picker.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    for (int key : keys)
        QTest::keyClick(picker.grid(), Qt::Key(key));
    QCOMPARE(picker.grid()->cursor(), cursor);
    // Saturday opens the week on the start side: the right in Persian.
    picker.grid()->resize(7 * 40, 7 * 30);
    // 1403/09/03 is a Saturday. With seven columns of 40 pixels the first column starts at 0 and
    // the last at 240, hence the two bounds for left to right and right to left.
    const QRect saturday = picker.grid()->cellRect({1403, 9, 3});
    QVERIFY(rtl ? saturday.right() >= 6 * 40 : saturday.left() == 0);
    m_f.reset();
}

// Traces a choice made backwards: Enter on the 10th opens a range, Up moves to the 3rd, and Enter
// closes it as 3rd to 10th. Between the two choices range() is empty and OK is disabled, so a
// half-made range cannot be confirmed.
void TestAnalytics::pickerPutsTheChosenDaysInOrder() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
    JalaliRangePicker picker(nullptr, *m_f.texts, false, {{1403, 9, 1}, {1403, 9, 10}}, {1403, 8, 25},
                             {1403, 9, 24});
    QCOMPARE(picker.range(), span({1403, 9, 1}, {1403, 9, 10}));
    QCOMPARE(picker.monthLabel()->text(), QStringLiteral("Azar 1403"));
    // The earliest day lies in the month before, so going back is offered; the latest lies in the
    // month shown, so going forward is not.
    QVERIFY(picker.previousButton()->isEnabled() && !picker.nextButton()->isEnabled());
    // Enter on the cursor starts a range; the next day chosen, earlier, becomes its start.
    QTest::keyClick(picker.grid(), Qt::Key_Return);
    QVERIFY(!picker.range() && !picker.okButton()->isEnabled());
    QTest::keyClick(picker.grid(), Qt::Key_Up);
    QTest::keyClick(picker.grid(), Qt::Key_Enter);
    QCOMPARE(picker.range(), span({1403, 9, 3}, {1403, 9, 10}));
    QVERIFY(picker.okButton()->isEnabled());
    // A day beyond the limits cannot be chosen.
    picker.chooseDay({1403, 8, 20});
    QCOMPARE(picker.range(), span({1403, 9, 3}, {1403, 9, 10}));
    m_f.reset();
}

// Figures of one range never show under another's days; a failed request ends the busy text with a way to
// ask again.
void TestAnalytics::figuresShowOnlyUnderTheirOwnRange() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
    Operator op = demoOperator();
    op.name = QStringLiteral("Sara");
    op.post = QStringLiteral("Sales");
    OpAnalyticsScreen screen(*m_f.ui, {op, QStringLiteral("w1"), false, QStringLiteral("Shop")});
    screen.resize(700, 900);
    screen.show();
    QTRY_VERIFY(!screen.showsLoading());
    RangeStatsView *view = screen.view();
    QVERIFY(!view->viewButton()->isVisible() && !view->busyArea()->isVisible() && !view->tiles());
    QVERIFY(view->rangeButton()->startText().isEmpty());

    // Offered this month up to today; Enter starts again from today, Up and Enter go a week back.
    const JalaliDate today = jalaliToday();
    // The handler is registered before the click, because the click opens a modal dialog and does
    // not return until that is closed. It captures today by value, so picker and test compare
    // against the same day.
    test::answerNextModal<JalaliRangePicker>([today](JalaliRangePicker *picker) {
        QCOMPARE(picker->range(), span({today.year, today.month, 1}, today));
        QTest::keyClick(picker->grid(), Qt::Key_Return);
        QTest::keyClick(picker->grid(), Qt::Key_Up);
        QTest::keyClick(picker->grid(), Qt::Key_Return);
        picker->okButton()->click();
    });
    view->rangeButton()->click();
    QCOMPARE(view->range(), span(jalaliAddDays(today, -7), today));
    QCOMPARE(view->rangeButton()->endText(), jalaliSlashed(today));
    QTRY_VERIFY(view->viewButton()->isVisible());
    QTRY_VERIFY(screen.focusWidget() == view->viewButton());

    // Hands the state straight to the screen, as if the service had answered. The times lose their
    // seconds: 65000 ms is 65 seconds and shows as "0h 1m". The record has 12 members and the list
    // 10 entries, as startTime and endTime are not shown as figures.
    screen.showState(OpAnalyticsLoaded{recordOf<OpAnalyticsModel>(kOpRecord), false, false});
    QCOMPARE(figuresOf(&screen),
             (QStringList{"Participation in the response=40%", "Total activity time=1h 30m",
                          "Average time per day=0h 30m", "Satisfaction=4.5", "Accepted conversations=7",
                          "Average response time=0h 1m", "Average time to close=0h 14m", "Sent messages=31",
                          "Received messages=28", "All messages=59"}));
    QVERIFY(!view->viewButton()->isVisible());

    // Dismissing the picker changes nothing.
    test::answerNextModal<JalaliRangePicker>([](JalaliRangePicker *picker) { picker->reject(); });
    view->rangeButton()->click();
    QCOMPARE(figuresOf(&screen).size(), 10);

    // Another range drops the figures and offers to ask for the new one.
    test::answerNextModal<JalaliRangePicker>([](JalaliRangePicker *picker) {
        // Enter twice on the same day closes the range at once, which gives a range of a single
        // day.
        QTest::keyClick(picker->grid(), Qt::Key_Return);
        QTest::keyClick(picker->grid(), Qt::Key_Return);
        picker->okButton()->click();
    });
    view->rangeButton()->click();
    QCOMPARE(view->range(), span(today, today));
    QTRY_VERIFY(view->viewButton()->isVisible());
    QVERIFY(figuresOf(&screen).isEmpty());

    // No service answers here: the busy text ends in the failure and its retry.
    view->viewButton()->click();
    QTRY_VERIFY(view->retryPanel()->isVisible());
    QVERIFY(!view->busyArea()->isVisible() && !view->viewButton()->isVisible());
    screen.showState(OpAnalyticsLoaded{std::nullopt, true, false});
    QVERIFY(view->busyArea()->isVisible() && !view->retryPanel()->isVisible());
}

// Checks texts, panel widths and the replacement picture in one window. The figures follow the
// screen's layout and not the record: satisfaction comes last here, although "ps" stands near the
// front of the sample.
void TestAnalytics::widgetFiguresFollowTheirRows() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
    MWidget widget;
    widget.au = QStringLiteral("w1");
    widget.name = QStringLiteral("Shop");
    widget.config.color = QColor(0x8E, 0x44, 0xAD);
    WidgetAnalyticsScreen screen(*m_f.ui, {widget, false}, nullptr, false);
    screen.resize(700, 1000);
    screen.show();
    screen.view()->setRange({{1403, 9, 1}, {1403, 9, 10}});
    screen.showState(WidgetAnalyticsLoaded{recordOf<WidgetAnalyticsModel>(kWidgetRecord), false, false});
    QCOMPARE(figuresOf(&screen),
             (QStringList{"Average new user per day=3", "Users with conversation=6",
                          "Users without conversation=4", "Total new users=10", "Accepted conversations=5",
                          "Average response time=0h 1m", "Average time to close=0h 17m", "Sent messages=40",
                          "Received messages=36", "All messages=76", "Satisfaction=4.0"}));
    // Wide panels take two thirds of the row, narrow ones one third.
    const QList<AnalyticItem *> items = screen.findChildren<AnalyticItem *>();
    const QWidget *wide = items.at(1)->parentWidget();
    const QWidget *narrow = items.at(3)->parentWidget();
    QCOMPARE(wide->height(), 130);
    // Two thirds against one third makes the wide panel twice the narrow one; 12 pixels of slack
    // are allowed.
    QVERIFY(qAbs(wide->width() - 2 * narrow->width()) <= 12);
    // No picture can be fetched here: the disc of the widget's colour stands in its place.
    const QImage picture = screen.view()->pictureLabel()->pixmap().toImage();
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), widget.config.color.value());
}

// Each day is asked once, as a range of that day alone; another figure, or the same again, is drawn from what
// was read.
void TestAnalytics::aTrendAsksEachDayOnce() {
    test::FakeRepositories fakes;
    fakes.client.responder = DayAnswers{};
    auto trend = opTrend(fakes);
    trend->add(StatsTrendChooseEvent{QStringLiteral("ac"), {{1403, 9, 1}, {1403, 9, 4}}});
    QCOMPARE(trendOf(*trend), (QStringList{"1:1", "2:2", "3:3", "4:4"}));
    QCOMPARE(daysAsked(fakes.client), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(keysOf(fakes.client.last().parameters), (QStringList{"browser", "au", "wi", "st", "et"}));
    QCOMPARE(fakes.client.last().path, QStringLiteral("analytics/op.php"));

    trend->add(StatsTrendChooseEvent{QStringLiteral("cs"), {{1403, 9, 1}, {1403, 9, 4}}});
    QCOMPARE(trendOf(*trend), (QStringList{"1:10", "2:20", "3:30", "4:40"}));
    trend->add(StatsTrendChooseEvent{QStringLiteral("ac"), {{1403, 9, 1}, {1403, 9, 4}}});
    QCOMPARE(trendOf(*trend), (QStringList{"1:1", "2:2", "3:3", "4:4"}));
    // A score travels as a text; the range's own texts are no figure.
    trend->add(StatsTrendChooseEvent{QStringLiteral("ps"), {{1403, 9, 1}, {1403, 9, 1}}});
    QCOMPARE(trendOf(*trend), (QStringList{"1:4.5"}));
    trend->add(StatsTrendChooseEvent{QStringLiteral("startTime"), {{1403, 9, 1}, {1403, 9, 1}}});
    QCOMPARE(trendOf(*trend), (QStringList{"1:-"}));
    QCOMPARE(fakes.client.requests.size(), 4);

    // Another range asks only for the days not read yet.
    trend->add(StatsTrendClearEvent{});
    QCOMPARE(trendOf(*trend), (QStringList{"none"}));
    trend->add(StatsTrendChooseEvent{QStringLiteral("ac"), {{1403, 9, 3}, {1403, 9, 6}}});
    QCOMPARE(trendOf(*trend), (QStringList{"3:3", "4:4", "5:5", "6:6"}));
    QCOMPARE(daysAsked(fakes.client), (QList<int>{1, 2, 3, 4, 5, 6}));
}

void TestAnalytics::aTrendCoversAtMostTheLast31Days_data() {
    QTest::addColumn<JalaliDate>("start");
    QTest::addColumn<JalaliDate>("end");
    QTest::addColumn<JalaliDate>("first");
    QTest::addColumn<int>("days");
    QTest::newRow("one day") << JalaliDate{1403, 9, 5} << JalaliDate{1403, 9, 5} << JalaliDate{1403, 9, 5} << 1;
    QTest::newRow("31 days, over a month's end")
        << JalaliDate{1403, 8, 20} << JalaliDate{1403, 9, 20} << JalaliDate{1403, 8, 20} << 31;
    QTest::newRow("32 days") << JalaliDate{1403, 8, 19} << JalaliDate{1403, 9, 20} << JalaliDate{1403, 8, 20}
                             << 31;
    QTest::newRow("a year, over its end")
        << JalaliDate{1402, 1, 1} << JalaliDate{1403, 1, 10} << JalaliDate{1402, 12, 9} << 31;
}

void TestAnalytics::aTrendCoversAtMostTheLast31Days() {
    QFETCH(JalaliDate, start);
    QFETCH(JalaliDate, end);
    QFETCH(JalaliDate, first);
    QFETCH(int, days);
    test::FakeRepositories fakes;
    fakes.client.responder = DayAnswers{};
    auto trend = opTrend(fakes);
    trend->add(StatsTrendChooseEvent{QStringLiteral("ac"), {start, end}});
    const StatsTrendShown &drawn = shown<StatsTrendShown>(*trend);
    QCOMPARE(drawn.asked, (JalaliRange{start, end}));
    QCOMPARE(drawn.covered, (JalaliRange{first, end}));
    QCOMPARE(drawn.capped(), first != start);
    QCOMPARE(int(drawn.days.size()), days);
    QCOMPARE(drawn.count(TrendDay::Status::Read), days);
    QCOMPARE(fakes.client.requests.size(), days);
    QCOMPARE(drawn.days.front().day, first);
    QCOMPARE(fakes.client.requests.front().value(QStringLiteral("st")), QString::number(dayStartSeconds(first)));
}

// A day refused or lost on the way is drawn as failed, not as nothing done that day; another figure over the
// same days does not ask it again, Retry does.
void TestAnalytics::aTrendMarksFailedDaysUntilRetried() {
    test::FakeRepositories fakes;
    fakes.client.responder = DayAnswers{{2}, {3}};
    auto trend = opTrend(fakes);
    trend->add(StatsTrendChooseEvent{QStringLiteral("ac"), {{1403, 9, 1}, {1403, 9, 4}}});
    QCOMPARE(trendOf(*trend), (QStringList{"1:1", "2:!", "3:!", "4:4"}));
    QCOMPARE(shown<StatsTrendShown>(*trend).count(TrendDay::Status::Failed), 2);
    trend->add(StatsTrendChooseEvent{QStringLiteral("cs"), {{1403, 9, 1}, {1403, 9, 4}}});
    QCOMPARE(trendOf(*trend), (QStringList{"1:10", "2:!", "3:!", "4:40"}));
    QCOMPARE(fakes.client.requests.size(), 4);

    fakes.client.responder = DayAnswers{{}, {3}};
    trend->add(StatsTrendRetryEvent{});
    QCOMPARE(trendOf(*trend), (QStringList{"1:10", "2:20", "3:!", "4:40"}));
    QCOMPARE(daysAsked(fakes.client), (QList<int>{1, 2, 3, 4, 2, 3}));
    fakes.client.responder = DayAnswers{};
    trend->add(StatsTrendRetryEvent{});
    QCOMPARE(trendOf(*trend), (QStringList{"1:10", "2:20", "3:30", "4:40"}));
    QCOMPARE(fakes.client.requests.size(), 7);
}

void TestAnalytics::aTrendAsksAFewDaysAtOnce() {
    test::StoreFixture store;
    store.preferences->setString(QStringLiteral("mode"), QStringLiteral("op"));
    SlowServiceClient client;
    client.responder = DayAnswers{};
    OperatorRepository operators{*store.preferences, client};
    WidgetRepository widgets{*store.boxes, client};
    VisitorRepository visitors{*store.preferences, *store.boxes, client};
    auto trend =
        OpAnalyticsBloc::trendOf({operators, widgets, visitors}, OpAnalyticsSubject{demoOperator(), "w1"});
    trend->add(StatsTrendChooseEvent{QStringLiteral("ac"), {{1403, 9, 1}, {1403, 9, 10}}});
    QCOMPARE(shown<StatsTrendShown>(*trend).count(TrendDay::Status::Waiting), 10);
    QCOMPARE(client.inFlight, StatsTrendBloc::kParallel);
    QTRY_COMPARE(shown<StatsTrendShown>(*trend).count(TrendDay::Status::Read), 10);
    QCOMPARE(client.mostInFlight, StatsTrendBloc::kParallel);
    QCOMPARE(client.requests.size(), 10);
    // Asked again while days are still on the way: none is asked twice.
    trend->add(StatsTrendChooseEvent{QStringLiteral("ac"), {{1403, 9, 5}, {1403, 9, 14}}});
    trend->add(StatsTrendChooseEvent{QStringLiteral("cs"), {{1403, 9, 8}, {1403, 9, 14}}});
    QTRY_COMPARE(shown<StatsTrendShown>(*trend).count(TrendDay::Status::Read), 7);
    QCOMPARE(client.requests.size(), 14);
    QCOMPARE(trendOf(*trend).constLast(), QStringLiteral("14:140"));
}

// Where Tab goes from `widget`: the next in the focus chain that takes it and is shown.
QWidget *nextTabStop(QWidget *widget) {
    for (QWidget *next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) return next;
    }
    return nullptr;
}

// An operator's statistics screen showing the sample figures over `range`.
std::unique_ptr<OpAnalyticsScreen> figuresShown(UiContext &ui, const JalaliRange &range, bool rtl) {
    auto screen = std::make_unique<OpAnalyticsScreen>(
        ui, OpAnalyticsScreen::Setup{demoOperator(), QStringLiteral("w1"), false, QStringLiteral("Shop")}, nullptr,
        false);
    if (rtl) screen->setLayoutDirection(Qt::RightToLeft);
    screen->resize(700, 1400);
    screen->show();
    screen->view()->setRange(range);
    screen->showState(OpAnalyticsLoaded{recordOf<OpAnalyticsModel>(kOpRecord), false, false});
    return screen;
}

AnalyticItem *itemOf(const QWidget *screen, const QString &figure) {
    for (AnalyticItem *item : screen->findChildren<AnalyticItem *>()) {
        if (item->figure() == figure) return item;
    }
    return nullptr;
}

StatsTrendShown sentMessagesTrend(const JalaliRange &range, const std::vector<TrendDay> &days) {
    return {QStringLiteral("cs"), range, StatsTrendBloc::coveredDays(range), days};
}

// A figure chosen on its tile is drawn day by day under the tiles; the day under the pointer or the
// keyboard is said in words; a range too long for a trend says which days it covers.
void TestAnalytics::aChosenFigureIsDrawnDayByDay() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
    const JalaliRange range{{1403, 9, 1}, {1403, 9, 3}};
    const auto shownScreen = figuresShown(*m_f.ui, range, false);
    OpAnalyticsScreen &screen = *shownScreen;
    StatsTrendPanel *panel = screen.view()->trendPanel();
    QVERIFY(panel->hint()->isVisible() && !panel->chart()->isVisible());

    // Enter on a tile asks for its trend.
    AnalyticItem *sent = itemOf(&screen, QStringLiteral("cs"));
    sent->setFocus();
    QTest::keyClick(sent, Qt::Key_Return);
    QTRY_VERIFY(std::holds_alternative<StatsTrendShown>(screen.trend().state()));
    QCOMPARE(std::get<StatsTrendShown>(screen.trend().state()).figure, QStringLiteral("cs"));

    using S = TrendDay::Status;
    screen.showTrend(sentMessagesTrend(
        range, {{{1403, 9, 1}, S::Read, 12}, {{1403, 9, 2}, S::Read, 0}, {{1403, 9, 3}, S::Waiting, {}}}));
    QVERIFY(sent->isChosen() && !itemOf(&screen, QStringLiteral("cr"))->isChosen());
    QCOMPARE(panel->title()->text(), QStringLiteral("Sent messages, day by day"));
    QVERIFY(!panel->coverNote()->isVisible() && !panel->failedRow()->isVisible());
    QCOMPARE(panel->progress()->text(), QStringLiteral("Reading the days: 2 of 3"));
    QCOMPARE(panel->caption()->text(), u"3 Azar 1403: \u2066being read\u2069"_qs);
    TrendChart *chart = panel->chart();
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(panel->caption()->text(), u"2 Azar 1403: \u20660\u2069"_qs);
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(panel->caption()->text(), u"1 Azar 1403: \u206612\u2069"_qs);
    const QPoint over = chart->slotRect(1).center();
    QMouseEvent move(QEvent::MouseMove, over, chart->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QCOMPARE(chart->current(), 1);
    QCOMPARE(panel->caption()->text(), u"2 Azar 1403: \u20660\u2069"_qs);
    // The first day stands where lines start.
    QVERIFY(chart->slotRect(0).left() < chart->slotRect(2).left());

    // Re-drawn figures keep the chosen one marked, and Tab still reaches the chart after them.
    screen.showState(OpAnalyticsLoaded{recordOf<OpAnalyticsModel>(kOpRecord), false, false});
    QVERIFY(itemOf(&screen, QStringLiteral("cs"))->isChosen());
    const QList<AnalyticItem *> items = screen.findChildren<AnalyticItem *>();
    QTRY_VERIFY(items.constFirst()->isVisible());
    QCOMPARE(nextTabStop(items.constLast()), chart);
    QCOMPARE(nextTabStop(screen.view()->rangeButton()), items.constFirst());

    // A range of more than 31 days says which of its days the trend covers.
    const JalaliRange season{{1403, 7, 1}, {1403, 9, 30}};
    screen.view()->setRange(season);
    std::vector<TrendDay> month;
    for (JalaliDate day{1403, 8, 30}; day <= season.end; day = jalaliAddDays(day, 1))
        month.push_back({day, S::Read, 3});
    screen.showTrend(sentMessagesTrend(season, month));
    QVERIFY(panel->coverNote()->isVisible() && !panel->progress()->isVisible());
    QCOMPARE(panel->coverNote()->text(), u"A trend shows at most 31 days: these are the last 31 days of the range, "
                                         "\u20661403/08/30\u2069 to \u20661403/09/30\u2069."_qs);
    m_f.reset();
}

// With no service to answer, each day's reading ends as a failed day, never as a chart that waits.
void TestAnalytics::failedDaysEndInARetry() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("fa"));
    const JalaliRange range{{1403, 9, 1}, {1403, 9, 5}};
    const auto shownScreen = figuresShown(*m_f.ui, range, true);
    OpAnalyticsScreen &screen = *shownScreen;
    QTest::mouseClick(itemOf(&screen, QStringLiteral("am")), Qt::LeftButton);
    StatsTrendPanel *panel = screen.view()->trendPanel();
    QTRY_VERIFY_WITH_TIMEOUT(panel->failedRow()->isVisible(), 15000);
    const auto &shown = std::get<StatsTrendShown>(screen.trend().state());
    QCOMPARE(shown.count(TrendDay::Status::Failed), 5);
    QVERIFY(!panel->progress()->isVisible());
    QVERIFY(panel->caption()->text().endsWith(isolateLtr(m_f.texts->statsTrendDayFailed())));
    // Right to left: the first day on the right.
    TrendChart *chart = panel->chart();
    QVERIFY(chart->slotRect(0).left() > chart->slotRect(4).left());
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->current(), 3);

    panel->retryButton()->click();
    QVERIFY(std::get<StatsTrendShown>(screen.trend().state()).count(TrendDay::Status::Waiting) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(panel->failedRow()->isVisible(), 15000);
    m_f.reset();
}

void TestAnalytics::figuresAreSavedAsTheyAreShown_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("trend");
    QTest::addColumn<QString>("csv");
    QTest::newRow("English, with a trend and a day not read")
        << "en" << true
        << u"\uFEFFFigure,From,To,Value\r\n"
           "Participation in the response,1403/09/01,1403/09/02,40%\r\n"
           "Total activity time,1403/09/01,1403/09/02,1h 30m\r\n"
           "Average time per day,1403/09/01,1403/09/02,0h 30m\r\n"
           "Satisfaction,1403/09/01,1403/09/02,4.5\r\n"
           "Accepted conversations,1403/09/01,1403/09/02,7\r\n"
           "Average response time,1403/09/01,1403/09/02,0h 1m\r\n"
           "Average time to close,1403/09/01,1403/09/02,0h 14m\r\n"
           "Sent messages,1403/09/01,1403/09/02,31\r\n"
           "Received messages,1403/09/01,1403/09/02,28\r\n"
           "All messages,1403/09/01,1403/09/02,59\r\n"
           "Sent messages,1403/09/01,1403/09/01,12\r\n"
           "Sent messages,1403/09/02,1403/09/02,not read\r\n"_qs;
    QTest::newRow("Persian, the figures alone")
        << "fa" << false
        << u"\uFEFFشاخص,از,تا,مقدار\r\n"
           "درصد مشارکت در پاسخگویی,1403/09/01,1403/09/02,40%\r\n"
           "کل زمان فعالیت,1403/09/01,1403/09/02,1h 30m\r\n"
           "میانگین زمان در روز,1403/09/01,1403/09/02,0h 30m\r\n"
           "امتیاز نظر سنجی کاربران,1403/09/01,1403/09/02,4.5\r\n"
           "مکالمات قبول شده,1403/09/01,1403/09/02,7\r\n"
           "میانگین زمان پاسخ,1403/09/01,1403/09/02,0h 1m\r\n"
           "میانگین زمان بستن گفتگو,1403/09/01,1403/09/02,0h 14m\r\n"
           "تعداد پیام ارسالی,1403/09/01,1403/09/02,31\r\n"
           "تعداد پیام دریافتی,1403/09/01,1403/09/02,28\r\n"
           "کل پیام ها,1403/09/01,1403/09/02,59\r\n"_qs;
}

// The table is written where the save dialog says, byte for byte as the screen builds it; a file that
// cannot be written is said, not passed over.
void TestAnalytics::figuresAreSavedAsTheyAreShown() {
    QFETCH(QString, language);
    QFETCH(bool, trend);
    QFETCH(QString, csv);
    m_f.make(test::testConfig(m_store.dir.path()), language);
    const JalaliRange range{{1403, 9, 1}, {1403, 9, 2}};
    const auto shownScreen = figuresShown(*m_f.ui, range, false);
    OpAnalyticsScreen &screen = *shownScreen;
    using S = TrendDay::Status;
    if (trend)
        screen.showTrend(sentMessagesTrend(range, {{{1403, 9, 1}, S::Read, 12}, {{1403, 9, 2}, S::Failed, {}}}));
    RangeStatsView *view = screen.view();
    QVERIFY(view->exportButton()->isVisible());

    // The file goes where the dialog offers it (the test's own home): choosing another folder in it would
    // race the folder reads the dialog makes on a thread of its own.
    QString path;
    test::answerNextModal<QFileDialog>([&path](QFileDialog *dialog) {
        QVERIFY(dialog->acceptMode() == QFileDialog::AcceptSave);
        path = dialog->selectedFiles().constFirst();
        QVERIFY(path.endsWith(u"-1403-09-01-1403-09-02.csv"));
        static_cast<QDialog *>(dialog)->accept();
    });
    view->exportButton()->click();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), csv.toUtf8());
    QVERIFY(view->exportNote()->isVisible());
    QVERIFY(view->exportNote()->text().contains(path));
    // The next row is offered the same name; an old file there would bring the question to replace it.
    written.remove();

    // A place no one may write in, not even the superuser the tests may run as.
    const QString nowhere = QStringLiteral("/proc/figures.csv");
    QVERIFY(!screen.saveFigures(nowhere));
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(view->exportNote()->text(), m_f.texts->statsExportFailed().arg(isolateLtr(nowhere)));
    m_f.reset();
}

void TestAnalytics::csvFieldsAreKeptWhole_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "4.5" << "4.5";
    QTest::newRow("a comma") << "4,5" << "\"4,5\"";
    QTest::newRow("quotes") << "the \"best\"" << "\"the \"\"best\"\"\"";
    QTest::newRow("a line break") << "a\nb" << "\"a\nb\"";
    QTest::newRow("a formula") << "=HYPERLINK(1)" << "'=HYPERLINK(1)";
    QTest::newRow("a sum") << "+1+2" << "'+1+2";
    QTest::newRow("a negative number") << "-3" << "-3";
}

void TestAnalytics::csvFieldsAreKeptWhole() {
    QFETCH(QString, value);
    QFETCH(QString, field);
    QCOMPARE(StatsCsv::field(value), field);
}

int main(int argc, char **argv) {
    // Figures are asked by local midnights: the zone is fixed, with its past clock changes.
    qputenv("TZ", "Asia/Tehran");
    // The file dialog keeps the folders it visited in the user's settings: not the tester's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    qputenv("HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    TestAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_analytics.moc"
