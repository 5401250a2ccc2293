/*
 * Tests how a widget's weekly working hours are shown, edited and stored, at two levels. Most
 * tests open the real screen through screen(), with the time picker replaced by a function that
 * returns m_nextPick and notes what it was asked to show. The storing tests use Holder instead,
 * which runs the bloc over fake repositories and records each state, so a save can be answered,
 * refused or cut off. A week is a row of numbers: positions 0 to 13 hold start and end minutes for
 * each day, 14 to 20 the day flags and 21 the master flag. Init and cleanup rebuild the shared
 * fixture around every test.
 */
#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "support/fake_repositories.h"
#include "support/menu_driver.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/clock_range_dialog.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/toggle_switch.h"
#include "ui/working_hours/bloc/working_hours_bloc.h"
#include "ui/working_hours/working_day_row.h"
#include "ui/working_hours/working_hours_screen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace nuvaro;

namespace {

// Used twice over: as the path the fake client is told how to answer, and as the path a save is
// expected to call.
const QString kEdit = QStringLiteral("wi/edit.php");
// A day's index leads to three positions: start at 2 * day, end at 2 * day + 1, flag at 14 + day.
// Monday is therefore 4, 5 and 16, and Friday 12, 13 and 20. The same index picks the row in
// dayRows().
constexpr int kMonday = 2;
constexpr int kFriday = 6;
// Follows the 14 times and 7 day flags: 14 + 7 = 21.
constexpr int kMaster = 21;

// A week with the given positions set and every other one 0.
WorkingHRange week(std::initializer_list<std::pair<int, int>> set) {
    WorkingHRange range;
    for (const auto &[index, value] : set)
        range.values[static_cast<std::size_t>(index)] = value;
    return range;
}

// With no hours given, whRange stays empty, which is not the same as a week of zeros. The colour
// is there so that a save can be checked for carrying the other settings along.
MWidget widget(std::optional<WorkingHRange> hours) {
    MWidget made;
    made.au = QStringLiteral("w1");
    made.name = QStringLiteral("Nova Books");
    made.config.color = QColor::fromRgba(0xFF34C759);
    made.config.whRange = hours;
    return made;
}

// The hours line as read, without the marks that keep its times left to right.
QString readable(const WorkingDayRow *row) {
    // U+2066 opens a left-to-right isolate and U+2069 closes it. They are removed from a copy, so
    // the row keeps its own text.
    QString text = row->hoursText();
    text.remove(QChar(0x2066)).remove(QChar(0x2069));
    return text;
}

// The bloc without a screen. The connection captures this, so a Holder must stay where it was
// built and not be copied or moved.
struct Holder : test::FakeRepositories {
    std::shared_ptr<WorkingHoursBloc> bloc;
    QList<WorkingHoursShowData> states;

    Holder() {
        operators.au(QStringLiteral("opdemo"));
        bloc = std::make_shared<WorkingHoursBloc>(
            WorkingHoursBloc::Repositories{operators, widgets, visitors}, widget(std::nullopt));
        // Connected before the first event is added, so the state that loading produces is
        // recorded too. Each state must hold WorkingHoursShowData, or std::get fails.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(),
                         [this] { states.append(std::get<WorkingHoursShowData>(bloc->state())); });
        bloc->add(WorkingHoursLoadAll{});
    }
    // Needs at least one recorded state; last() on an empty list is not allowed. The load in the
    // constructor supplies it.
    const WorkingHoursShowData &shown() const { return states.last(); }
};

} // namespace

class TestWorkingHours : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row.
    void init();
    void cleanup();
    void noStoredHoursShowTheWeekOnlyWhenSwitchedOn();
    void masterSwitchHidesTheDaysButKeepsThem();
    void chosenHoursGoToTheirDay_data();
    void chosenHoursGoToTheirDay();
    void aSetDayOpensThePickerAtItsHours();
    void aDaysHoursAreCopiedToEveryDay();
    void okStoresTheHoursWithTheWidget();
    void failedStoreKeepsTheEdits_data();
    void failedStoreKeepsTheEdits();
    void unreachableServiceEndsTheBusyLook();
    void timesReadLeftToRightInPersian();

private:
    WorkingHoursScreen *screen(std::optional<WorkingHRange> hours);

    // Members are destroyed in reverse order, so the screen goes before the fixture it refers to,
    // and the fixture before the store folder it was given.
    test::StoreFixture m_store;
    test::UiFixture m_f;
    std::unique_ptr<WorkingHoursScreen> m_screen;
    std::optional<TimeRange> m_nextPick;
    std::optional<TimeRange> m_pickerOpenedAt; // what the last picker was asked to show
    int m_picks = 0;
};

void TestWorkingHours::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
    m_nextPick.reset();
    m_pickerOpenedAt.reset();
    m_picks = 0;
}

void TestWorkingHours::cleanup() {
    // The screen was built on *m_f.ui, so it has to go before the fixture does.
    m_screen.reset();
    m_f.reset();
    // The direction belongs to the whole application; left alone, the Persian test would turn the
    // layout of whatever runs after it.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// The screen with its own state holder, over a service that cannot be reached.
WorkingHoursScreen *TestWorkingHours::screen(std::optional<WorkingHRange> hours) {
    // The picker function answers at once, so no dialog opens and a test can check the result
    // right after the key press.
    WorkingHoursScreen::Setup setup{widget(hours), false,
                                    [this](QWidget *, const std::optional<TimeRange> &shown) {
                                        ++m_picks;
                                        m_pickerOpenedAt = shown;
                                        return m_nextPick;
                                    }};
    m_screen = std::make_unique<WorkingHoursScreen>(*m_f.ui, setup);
    m_screen->resize(600, 800);
    m_screen->show();
    QApplication::setActiveWindow(m_screen.get());
    // QVERIFY returns without a value, which does not fit a function returning a pointer, so a
    // failed wait only warns here and the test's own checks decide.
    if (!QTest::qWaitForWindowActive(m_screen.get())) qWarning("the screen's window did not become active");
    // The widget is read fresh first; unreachable here, the screen goes on with the copy it was given.
    if (!QTest::qWaitFor([this] { return !m_screen->showsLoading(); }, 10000)) qWarning("the screen kept loading");
    // The fixture class keeps ownership; the pointer is good until the next screen() call or
    // cleanup().
    return m_screen.get();
}

void TestWorkingHours::noStoredHoursShowTheWeekOnlyWhenSwitchedOn() {
    WorkingHoursScreen *hours = screen(std::nullopt);
    QVERIFY(!hours->showsLoading());
    QVERIFY(!hours->masterSwitch()->isChecked());
    QVERIFY(hours->masterSwitch()->hasFocus());
    QVERIFY(!hours->dayRows().first()->isVisible());
    QVERIFY(!hours->okButton()->isVisible());
    // Sent as a key to go with the focus check above: the switch can be reached and turned on
    // without a mouse.
    QTest::keyClick(hours->masterSwitch(), Qt::Key_Space);
    QVERIFY(hours->masterSwitch()->isChecked());
    QCOMPARE(hours->dayRows().size(), 7);
    for (const WorkingDayRow *row : hours->dayRows()) {
        QVERIFY(row->isVisible());
        QVERIFY(!row->toggle()->isChecked());
        QCOMPARE(readable(row), QStringLiteral("From 00:00 To 00:00"));
    }
    QCOMPARE(hours->dayRows().at(kMonday)->text(), QStringLiteral("Monday"));
    QVERIFY(hours->okButton()->isVisible());
}

void TestWorkingHours::masterSwitchHidesTheDaysButKeepsThem() {
    // Times are minutes from midnight: 540 is 9 * 60, or 09:00, and 1050 is 17 * 60 + 30, or
    // 17:30.
    const WorkingHRange stored = week({{4, 540}, {5, 1050}, {16, 1}, {kMaster, 1}});
    WorkingHoursScreen *hours = screen(stored);
    WorkingDayRow *monday = hours->dayRows().at(kMonday);
    QVERIFY(monday->isVisible());
    hours->masterSwitch()->click();
    QVERIFY(!monday->isVisible());
    // Only position 21 may differ after switching off. Monday's 540, 1050 and flag stay, which is
    // why switching on again brings back the same line.
    WorkingHRange off = stored;
    off.values[kMaster] = 0;
    QCOMPARE(hours->bloc().widget().config.whRange, off);
    hours->masterSwitch()->click();
    QVERIFY(monday->isVisible());
    QVERIFY(monday->toggle()->isChecked());
    QCOMPARE(readable(monday), QStringLiteral("From 09:00 To 17:30"));
    // A day's own switch flips only its flag.
    monday->toggle()->click();
    QVERIFY(!monday->toggle()->isChecked());
    // Position 16 is back to 0 while 4 and 5 keep their times, so the day can be switched on again
    // with its old hours.
    QCOMPARE(hours->bloc().widget().config.whRange, week({{4, 540}, {5, 1050}, {kMaster, 1}}));
}

void TestWorkingHours::chosenHoursGoToTheirDay_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<std::optional<TimeRange>>("pick");
    QTest::addColumn<QString>("line");
    QTest::newRow("Monday") << kMonday << std::optional<TimeRange>(TimeRange{{9, 0}, {17, 30}})
                            << QStringLiteral("From 09:00 To 17:30");
    // The end is earlier than the start and must stay so: 22:00 is stored as 1320 and 06:00 as
    // 360, neither swapped nor moved on by a day.
    QTest::newRow("overnight Friday") << kFriday << std::optional<TimeRange>(TimeRange{{22, 0}, {6, 0}})
                                      << QStringLiteral("From 22:00 To 06:00");
    QTest::newRow("dismissed") << kMonday << std::optional<TimeRange>()
                               << QStringLiteral("From 00:00 To 00:00");
}

void TestWorkingHours::chosenHoursGoToTheirDay() {
    QFETCH(int, day);
    QFETCH(std::optional<TimeRange>, pick);
    QFETCH(QString, line);
    WorkingHoursScreen *hours = screen(week({{kMaster, 1}}));
    m_nextPick = pick;
    WorkingDayRow *row = hours->dayRows().at(day);
    row->setFocus();
    QTest::keyClick(row, Qt::Key_Return);
    QCOMPARE(m_picks, 1);
    QCOMPARE(readable(row), line);
    // Choosing hours also switches the day on and brings up OK. A dismissed picker does neither,
    // and the week stays as it was.
    QCOMPARE(row->toggle()->isChecked(), pick.has_value());
    QCOMPARE(hours->okButton()->isVisible(), pick.has_value());
    WorkingHRange expected = week({{kMaster, 1}});
    if (pick) {
        // For the Friday row, day 6 puts 1320 at position 12, 360 at 13 and 1 at 20.
        expected.values[static_cast<std::size_t>(2 * day)] = timeOfDayToMinutes(pick->start);
        expected.values[static_cast<std::size_t>(2 * day + 1)] = timeOfDayToMinutes(pick->end);
        expected.values[static_cast<std::size_t>(14 + day)] = 1;
    }
    QCOMPARE(hours->bloc().widget().config.workingHours(), expected);
}

// Monday is set from 09:00 to 17:30: its picker opens there, and the dialog shows those times; a day not set
// opens at the clock.
void TestWorkingHours::aSetDayOpensThePickerAtItsHours() {
    WorkingHoursScreen *hours = screen(week({{4, 540}, {5, 1050}, {16, 1}, {kMaster, 1}}));
    QTest::keyClick(hours->dayRows().at(2), Qt::Key_Return);
    QCOMPARE(m_picks, 1);
    QCOMPARE(m_pickerOpenedAt, (std::optional<TimeRange>(TimeRange{{9, 0}, {17, 30}})));
    // m_nextPick is still empty, so the first picker changed nothing. Day 3 has flag 0, and the
    // picker gets no range rather than 00:00 to 00:00.
    QTest::keyClick(hours->dayRows().at(3), Qt::Key_Return);
    QCOMPARE(m_picks, 2);
    QCOMPARE(m_pickerOpenedAt, std::nullopt);

    QWidget window;
    // Starts from 14:05, a time outside the range, so the checks pass only if showRange() replaced
    // both fields.
    ClockRangeDialog dialog(&window, *m_f.texts, QTime(14, 5));
    dialog.showRange(TimeRange{{9, 0}, {17, 30}});
    QCOMPARE(dialog.startEdit()->time(), QTime(9, 0));
    QCOMPARE(dialog.endEdit()->time(), QTime(17, 30));
    QCOMPARE(dialog.range(), (TimeRange{{9, 0}, {17, 30}}));
}

// Monday's 09:00 to 17:30 from its menu goes to every day, each switched on; a day not set offers nothing.
void TestWorkingHours::aDaysHoursAreCopiedToEveryDay() {
    WorkingHoursScreen *hours = screen(week({{4, 540}, {5, 1050}, {16, 1}, {kMaster, 1}}));
    WorkingDayRow *monday = hours->dayRows().at(2);
    // Arranged before the event is sent, because the choice applies to the next menu that opens.
    test::chooseFromNextMenu(m_f.texts->whCopyToEveryDay());
    QContextMenuEvent press(QContextMenuEvent::Keyboard, QPoint(10, 10), monday->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(monday, &press);
    WorkingHRange expected = week({{kMaster, 1}});
    for (std::size_t day = 0; day < 7; ++day) {
        expected.values[2 * day] = 540;
        expected.values[2 * day + 1] = 1050;
        expected.values[14 + day] = 1;
    }
    // Retried for a while, since the copy may take effect only after sendEvent() has returned.
    QTRY_COMPARE(hours->bloc().widget().config.workingHours(), expected);
    QCOMPARE(readable(hours->dayRows().at(5)), readable(monday));
    QVERIFY(hours->okButton()->isVisible());
}

void TestWorkingHours::okStoresTheHoursWithTheWidget() {
    Holder h;
    h.client.answerOk(kEdit, Json(true));
    QVERIFY(!h.shown().edited);
    // Monday 09:00 to 17:30, and Friday's night shift from 22:00 to 06:00 kept as chosen.
    const WorkingHRange chosen =
        week({{4, 540}, {5, 1050}, {16, 1}, {12, 1320}, {13, 360}, {20, 1}, {kMaster, 1}});
    h.bloc->add(WorkingHoursEdited{chosen});
    QVERIFY(h.shown().edited);
    h.bloc->add(WorkingHoursSave{});
    const auto &sent = h.client.last();
    QCOMPARE(sent.path, kEdit);
    QCOMPARE(sent.value(QStringLiteral("au")), QStringLiteral("opdemo"));
    QCOMPARE(sent.value(QStringLiteral("wi")), QStringLiteral("w1"));
    // The config travels as text, so it is parsed back and compared by value, not by how the text
    // is laid out.
    const WiConfig config = WiConfig::validateFromString(sent.value(QStringLiteral("config")));
    QCOMPARE(config.whRange, std::optional<WorkingHRange>(chosen));
    QCOMPARE(config.color, std::optional<QColor>(QColor::fromRgba(0xFF34C759)));
    // The state before the last one is the save under way; the last one is its outcome.
    QVERIFY(h.states.at(h.states.size() - 2).saving);
    QCOMPARE(h.shown(), (WorkingHoursShowData{widget(chosen), false, false, false}));
    h.bloc->add(WorkingHoursEdited{week({{kMaster, 1}})});
    QVERIFY(h.shown().edited);
}

void TestWorkingHours::failedStoreKeepsTheEdits_data() {
    QTest::addColumn<bool>("unreachable");
    QTest::newRow("refused") << false;
    QTest::newRow("unreachable") << true;
}

void TestWorkingHours::failedStoreKeepsTheEdits() {
    QFETCH(bool, unreachable);
    Holder h;
    if (unreachable)
        h.client.unreachable.insert(kEdit);
    else
        h.client.answerStatus(kEdit, QStringLiteral("Fail"));
    const WorkingHRange chosen = week({{4, 540}, {5, 1050}, {16, 1}, {kMaster, 1}});
    h.bloc->add(WorkingHoursEdited{chosen});
    h.bloc->add(WorkingHoursSave{});
    QCOMPARE(h.shown(), (WorkingHoursShowData{widget(chosen), true, false, true}));
    // Lifts either kind of failure, and the save is then repeated without a new edit: it must send
    // the hours kept from the failed attempt.
    h.client.unreachable.clear();
    h.client.answerOk(kEdit, Json(true));
    h.bloc->add(WorkingHoursSave{});
    QCOMPARE(h.shown(), (WorkingHoursShowData{widget(chosen), false, false, false}));
}

// The screen's own state holder meets a service that cannot be reached: the busy OK must not stay.
void TestWorkingHours::unreachableServiceEndsTheBusyLook() {
    WorkingHoursScreen *hours = screen(week({{kMaster, 1}}));
    m_nextPick = TimeRange{{9, 0}, {17, 30}};
    hours->dayRows().at(kMonday)->click();
    QVERIFY(!hours->storeFailedLine()->isVisible());
    // The keys go to the master switch, not to OK, so Ctrl+Return has to save from elsewhere on
    // the screen.
    QTest::keyClick(hours->masterSwitch(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(hours->okButton()->isBusy());
    // The failure arrives through the event loop, which QTRY_VERIFY keeps running; that is why
    // busy could still be seen one line earlier.
    QTRY_VERIFY(!hours->okButton()->isBusy());
    QVERIFY(hours->storeFailedLine()->isVisible());
    QVERIFY(hours->okButton()->isVisible());
    QCOMPARE(readable(hours->dayRows().at(kMonday)), QStringLiteral("From 09:00 To 17:30"));
    // Created only now, so it counts just the two requests below: one from Escape on a row, one
    // from the back button.
    QSignalSpy closing(hours, &WorkingHoursScreen::closeRequested);
    QTest::keyClick(hours->dayRows().at(kMonday), Qt::Key_Escape);
    hours->findChild<SettingsNavBar *>()->backButton()->click();
    QCOMPARE(closing.size(), 2);
}

void TestWorkingHours::timesReadLeftToRightInPersian() {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // init() has already built the fixture in English, so it is dropped and made again in Persian.
    m_f.reset();
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("fa"));
    QWidget window;
    window.resize(800, 600);
    ClockRangeDialog dialog(&window, *m_f.texts, QTime(9, 30));
    dialog.show();
    QVERIFY(dialog.isRightToLeft());
    for (QTimeEdit *edit : {dialog.startEdit(), dialog.endEdit()}) {
        QCOMPARE(edit->text(), QStringLiteral("09:30"));
        QCOMPARE(edit->sectionAt(0), QDateTimeEdit::HourSection);
    }
    // The rest of the dialog still reads from the right: the start comes first, on the right.
    QVERIFY(dialog.startEdit()->x() > dialog.endEdit()->x());
    dialog.reject();

    WorkingHoursScreen *hours = screen(week({{4, 540}, {5, 1050}, {16, 1}, {kMaster, 1}}));
    const QString shown = hours->dayRows().at(kMonday)->hoursText();
    // Read straight from hoursText(), as readable() would strip the very marks being checked.
    QVERIFY(shown.contains(QChar(0x2066) + QStringLiteral("09:00") + QChar(0x2069)));
    QVERIFY(shown.startsWith(m_f.texts->whFrom()));
}

QTEST_MAIN(TestWorkingHours)
#include "tst_working_hours.moc"
