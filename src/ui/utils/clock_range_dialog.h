#pragma once

#include "core/time_of_day.h"
#include "ui/utils/overlay_dialog.h"

#include <QTime>

#include <optional>

class QTimeEdit;
class QPushButton;

namespace nuvaro {

class AppLocalizations;

struct TimeRange {
    TimeOfDay start;
    TimeOfDay end;
    friend bool operator==(const TimeRange &, const TimeRange &) = default;
};

// Picks a start and an end time of day. "OK" answers with the range; a press beside the card or Escape
// answers with none.
class ClockRangeDialog : public OverlayDialog {
    Q_OBJECT
public:
    ClockRangeDialog(QWidget *parent, const AppLocalizations &texts, QTime now = QTime::currentTime());

    const TimeRange &range() const { return m_range; }
    // Opens at a range already chosen rather than at the clock's time.
    void showRange(const TimeRange &range);
    QTimeEdit *startEdit() const { return m_start; }
    QTimeEdit *endEdit() const { return m_end; }
    QPushButton *okButton() const { return m_ok; }

private:
    QTimeEdit *m_start;
    QTimeEdit *m_end;
    QPushButton *m_ok;
    TimeRange m_range;
};

// `shown`: the range the picker opens at; none opens at the clock's time.
std::optional<TimeRange> clockRangePicker(QWidget *context, const AppLocalizations &texts,
                                          const std::optional<TimeRange> &shown = std::nullopt);

} // namespace nuvaro
