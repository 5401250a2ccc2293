#pragma once

#include "core/jalali_calendar.h"
#include "ui/utils/overlay_dialog.h"

#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace nuvaro {

class AppLocalizations;
class JalaliMonthGrid;

// Picks a range of Jalali days between two limits. The first day chosen starts a range and the next one
// ends it (the two are put in order); a third starts again. OK, or Ctrl+Enter, answers once the range is
// whole; Cancel, Escape or a press beside the card answers with nothing.
class JalaliRangePicker : public OverlayDialog {
    Q_OBJECT
public:
    // The earliest day a statistics range may start on.
    static constexpr JalaliDate kEarliest{1385, 8, 1};

    JalaliRangePicker(QWidget *parent, const AppLocalizations &texts, bool dark, JalaliRange offered,
                      JalaliDate earliest, JalaliDate latest);

    // The range chosen so far: its end is missing while only the start is chosen.
    JalaliDate start() const { return m_start; }
    std::optional<JalaliDate> end() const { return m_end; }
    std::optional<JalaliRange> range() const;
    // Chooses a day as a press on it does (and moves the cursor there).
    void chooseDay(const JalaliDate &day);

    JalaliMonthGrid *grid() const { return m_grid; }
    QLabel *monthLabel() const { return m_month; }
    QLabel *summaryLabel() const { return m_summary; }
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QPushButton *okButton() const { return m_ok; }

    // Asks for a range; none when the picker is dismissed.
    static std::optional<JalaliRange> pick(QWidget *parent, const AppLocalizations &texts, bool dark,
                                           JalaliRange offered, JalaliDate earliest = kEarliest,
                                           JalaliDate latest = jalaliToday());

private:
    QLayout *buildMonthBar(bool dark);
    void showMonth();
    void showChoice();

    const AppLocalizations &m_texts;
    QStringList m_monthNames;
    JalaliDate m_earliest;
    JalaliDate m_latest;
    JalaliDate m_start;
    std::optional<JalaliDate> m_end;
    JalaliMonthGrid *m_grid;
    QLabel *m_month = nullptr;
    QLabel *m_summary;
    QLabel *m_hint;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QPushButton *m_ok;
};

} // namespace nuvaro
