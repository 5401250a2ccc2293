/*
 * Shows and edits a widget's weekly hours, working from the last state the bloc emitted. Each edit
 * copies the week out of that state, changes it and sends the whole week back as one event; the
 * rows, switches and OK button change when the resulting state comes back through showState() and
 * draw(). Until a state with data has arrived, the edit handlers do nothing. Edits gather in the
 * bloc, and only confirm() asks it to store them.
 */
#include "ui/working_hours/working_hours_screen.h"

#include "core/l10n/app_localizations.h"
#include "core/time_of_day.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"
#include "ui/working_hours/bloc/working_hours_bloc.h"
#include "ui/working_hours/working_day_row.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 600;
// The week is one flat list of values: a start and end pair per day from index 0, then one flag
// per day, then the flag for the whole schedule. Monday is day 2, so its start is at 4, its end at
// 5 and its flag at 16.
constexpr int kFirstDayFlag = 14;
constexpr int kMasterFlag = 21;

// Saturday first, as the week is stored.
QStringList dayNames(const AppLocalizations &texts) {
    // The position in this list is the day index used for the stored values, so a reordering would
    // put names beside other days' hours.
    return {texts.whSaturday(),  texts.whSunday(),   texts.whMonday(), texts.whTuesday(),
            texts.whWednesday(), texts.whThursday(), texts.whFriday()};
}

// A clock time keeps its hours first in right-to-left text too.
QString leftToRight(const QString &text) {
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so the direction of the text
    // around the time is left alone.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString clockText(int minutes) {
    return leftToRight(timeOfDayToString(intToTime(minutes)));
}

QString hoursLine(const AppLocalizations &texts, const WorkingHRange &range, int day) {
    return texts.whFrom() + u' ' + clockText(range.start(day)) + u' ' + texts.whTo() + u' ' +
           clockText(range.end(day));
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

WorkingHoursScreen::WorkingHoursScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(WorkingHoursBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    // The default picker keeps a reference to the texts, so they must live as long as the screen
    // can open it.
    if (!m_setup.pickRange)
        m_setup.pickRange = [&texts](QWidget *from, const std::optional<TimeRange> &shown) {
            return clockRangePicker(from, texts, shown);
        };
    // Reads m_setup because the parameter has already been moved from.
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.whTitle(), m_setup.widget.name, QString(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &WorkingHoursScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_formPage = buildForm(m_pages);
    m_pages->addWidget(m_formPage);
    // Connected before the load is requested, so that the first state it brings is not missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(WorkingHoursLoadAll{});
}

WorkingHoursScreen::~WorkingHoursScreen() {
    // The bloc is held by a shared pointer, so dropping the screen's own reference need not end
    // it; it is closed explicitly.
    m_bloc->close();
}

QWidget *WorkingHoursScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 24);
    column->setSpacing(12);
    column->addWidget(buildMasterRow(form));
    column->addWidget(buildDays(form));
    m_storeFailed = dangerLine(texts.whStoreFailed(), m_setup.dark, form);
    m_storeFailed->setObjectName(QStringLiteral("whStoreFailed"));
    m_storeFailed->setContentsMargins(12, 0, 12, 0); // in line with the rows' texts
    column->addWidget(m_storeFailed);
    m_ok = new BusyButton(texts.whOk(), form);
    m_ok->setObjectName(QStringLiteral("whOk"));
    m_ok->setFixedSize(180, 49);
    // Stays hidden until draw() gets a state with edits to store.
    m_ok->hide();
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &WorkingHoursScreen::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The shortcut does not depend on the OK button being visible, which is why confirm() checks
    // the state itself.
    onCtrlEnter(form, [this] { confirm(); });

    auto *scroll = scrollingColumn(form, kFormWidth, parent);
    return scroll;
}

QWidget *WorkingHoursScreen::buildMasterRow(QWidget *parent) {
    const QString title = m_context.texts().whSet();
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    auto *label = new QLabel(title, row);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    m_master = new ToggleSwitch(row, 0.7);
    m_master->setObjectName(QStringLiteral("whMaster"));
    m_master->setAccessibleName(title);
    connect(m_master, &ToggleSwitch::clicked, this, [this] { flip(kMasterFlag); });
    layout->addWidget(m_master);
    return row;
}

QWidget *WorkingHoursScreen::buildDays(QWidget *parent) {
    m_daysPanel = new QWidget(parent);
    auto *column = new QVBoxLayout(m_daysPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QStringList names = dayNames(m_context.texts());
    for (int day = 0; day < WorkingHRange::kDays; ++day) {
        auto *row = new WorkingDayRow(names.at(day), m_daysPanel);
        row->setObjectName(QStringLiteral("whDay%1").arg(day));
        connect(row, &WorkingDayRow::clicked, this, [this, day] { chooseHours(day); });
        // The switch changes only the day's flag and keeps its hours, so a day switched off and on
        // again has the same times.
        connect(row->toggle(), &ToggleSwitch::clicked, this, [this, day] { flip(kFirstDayFlag + day); });
        // The menu key or a right press on a set day offers its hours for the whole week.
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row, &QWidget::customContextMenuRequested, this,
                [this, row, day](const QPoint &point) { offerCopy(row, day, point); });
        column->addWidget(row);
        m_days.append(row);
    }
    m_daysPanel->hide();
    return m_daysPanel;
}

bool WorkingHoursScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void WorkingHoursScreen::showState(const WorkingHoursState &state) {
    if (const auto *shown = std::get_if<WorkingHoursShowData>(&state)) {
        draw(*shown);
        return;
    }
    // Forgetting the shown data makes the edit handlers ignore input while there is no week to
    // edit.
    m_shown.reset();
    m_pages->setCurrentWidget(m_loading);
}

void WorkingHoursScreen::draw(const WorkingHoursShowData &state) {
    // This copy is what the next edit starts from, so it is replaced before anything is drawn.
    m_shown = state;
    const WorkingHRange range = state.widget.config.workingHours();
    m_master->setChecked(range.values[kMasterFlag] == 1);
    m_daysPanel->setVisible(range.isEnabled());
    for (int day = 0; day < WorkingHRange::kDays; ++day)
        drawDay(day, range);
    setBannerVisible(m_storeFailed, state.storeFailed);
    // A failed store leaves the state edited, so the button stays for another try; it goes once a
    // store succeeds with no newer edit.
    m_ok->setVisible(state.edited);
    m_ok->setBusy(state.saving);
    // Focus moves only when the form replaces another page. Without this check each edit's redraw
    // would pull the keyboard focus from the day row back to the master switch.
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_master->setFocus();
    }
}

void WorkingHoursScreen::drawDay(int day, const WorkingHRange &range) {
    WorkingDayRow *row = m_days.at(day);
    // The hours are written for days that are off too, since their values are kept.
    row->setHours(hoursLine(m_context.texts(), range, day));
    row->setWorking(range.values[at(kFirstDayFlag + day)] == 1);
}

// 0 turns to 1 and any other value to 0; only 1 shows as on, so a stray stored value reads off and a
// press clears it.
void WorkingHoursScreen::flip(int index) {
    if (!m_shown) return;
    WorkingHRange range = m_shown->widget.config.workingHours();
    int &value = range.values[at(index)];
    value = value == 0 ? 1 : 0;
    m_bloc->add(WorkingHoursEdited{range});
}

// An end before the start is taken as chosen: the day runs past midnight.
void WorkingHoursScreen::chooseHours(int day) {
    if (!m_shown) return;
    const QPointer<WorkingHoursScreen> alive(this); // the picker runs its own event loop
    // A day already set opens at its hours: a change of a few minutes is not typed in again from the clock.
    const WorkingHRange stored = m_shown->widget.config.workingHours();
    // Stays empty for a day that is off, so the picker is given no hours to open at.
    std::optional<TimeRange> shown;
    if (stored.values[at(kFirstDayFlag + day)] == 1)
        shown = TimeRange{intToTime(stored.values[at(2 * day)]), intToTime(stored.values[at(2 * day + 1)])};
    const std::optional<TimeRange> chosen = m_setup.pickRange(this, shown);
    // While the picker ran, the screen may have been destroyed or its data dropped; `alive` has to
    // be tested before any member is read.
    if (!alive || !chosen || !m_shown) return;
    // Read again rather than taken from `stored`, which may be outdated by a state that arrived
    // while the picker was open.
    WorkingHRange range = m_shown->widget.config.workingHours();
    // The times are stored as minutes: 22:00 to 06:00 becomes 1320 and 360.
    range.values[at(2 * day)] = timeOfDayToMinutes(chosen->start);
    range.values[at(2 * day + 1)] = timeOfDayToMinutes(chosen->end);
    // Choosing hours also switches the day on, even if it was off before.
    range.values[at(kFirstDayFlag + day)] = 1;
    m_bloc->add(WorkingHoursEdited{range});
}

void WorkingHoursScreen::offerCopy(QWidget *row, int day, const QPoint &point) {
    // A day that is off has no hours in force to offer, so no menu opens for it.
    if (!m_shown || m_shown->widget.config.workingHours().values[at(kFirstDayFlag + day)] != 1) return;
    QMenu menu(row);
    QAction *copy = menu.addAction(m_context.texts().whCopyToEveryDay());
    if (menu.exec(row->mapToGlobal(point)) == copy) copyToEveryDay(day);
}

// Every day gets the chosen day's hours and is switched on: a shop open the same hours all week is set
// once.
void WorkingHoursScreen::copyToEveryDay(int day) {
    if (!m_shown) return;
    WorkingHRange range = m_shown->widget.config.workingHours();
    for (int other = 0; other < WorkingHRange::kDays; ++other) {
        // With day 2 copied to day 5, values 4 and 5 go to 10 and 11 and flag 19 is set. The
        // chosen day is copied onto itself, which changes nothing.
        range.values[at(2 * other)] = range.values[at(2 * day)];
        range.values[at(2 * other + 1)] = range.values[at(2 * day + 1)];
        range.values[at(kFirstDayFlag + other)] = 1;
    }
    // The whole week goes out as a single edit, so the bloc counts one revision rather than one
    // per day.
    m_bloc->add(WorkingHoursEdited{range});
}

void WorkingHoursScreen::confirm() {
    // Nothing is sent without edits or while a store is running; the bloc's save() checks the same
    // again.
    if (!m_shown || !m_shown->edited || m_shown->saving) return;
    m_bloc->add(WorkingHoursSave{});
}

void WorkingHoursScreen::keyPressEvent(QKeyEvent *event) {
    // Escape only asks to be closed, like the bar's back button, and does not store pending edits.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
