#pragma once

#include "data/m_widget.h"
#include "ui/utils/clock_range_dialog.h"
#include "ui/working_hours/bloc/working_hours_state.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class ToggleSwitch;
class UiContext;
class WorkingDayRow;
class WorkingHoursBloc;

// A widget's weekly working hours: whether they apply, and for each day whether and when operators work.
class WorkingHoursScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
        // Asks for a day's start and end; none when dismissed. The time-range dialog when not given.
        // Asks for a day's hours, opening at `shown` (the day's stored hours) when there are any.
        std::function<std::optional<TimeRange>(QWidget *from, const std::optional<TimeRange> &shown)> pickRange =
            nullptr;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WorkingHoursScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WorkingHoursScreen() override;

    WorkingHoursBloc &bloc() const { return *m_bloc; }
    void showState(const WorkingHoursState &state);

    ToggleSwitch *masterSwitch() const { return m_master; }
    // Saturday first.
    const QList<WorkingDayRow *> &dayRows() const { return m_days; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    bool showsLoading() const;

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm(QWidget *parent);
    QWidget *buildMasterRow(QWidget *parent);
    QWidget *buildDays(QWidget *parent);
    void draw(const WorkingHoursShowData &state);
    void drawDay(int day, const WorkingHRange &range);
    void flip(int index);
    void chooseHours(int day);
    void offerCopy(QWidget *row, int day, const QPoint &point);
    void copyToEveryDay(int day);
    void confirm();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WorkingHoursBloc> m_bloc;
    std::optional<WorkingHoursShowData> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_formPage;
    ToggleSwitch *m_master;
    QWidget *m_daysPanel;
    QList<WorkingDayRow *> m_days;
    QLabel *m_storeFailed;
    BusyButton *m_ok;
};

} // namespace nuvaro
