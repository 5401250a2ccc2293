#pragma once

#include "core/jalali_date.h"

#include <QPushButton>

#include <optional>

class QLabel;

namespace nuvaro {

class AppLocalizations;
class MaterialIcon;

// "From <day> To <day>": the range a statistics screen shows, pressed to choose another. A day not chosen
// yet shows a calendar.
class RangeButton : public QPushButton {
    Q_OBJECT
public:
    RangeButton(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    void setRange(std::optional<JalaliDate> start, std::optional<JalaliDate> end);
    // What the button shows for each day: the date, or "" while it shows the calendar.
    QString startText() const;
    QString endText() const;

    QSize sizeHint() const override;

private:
    struct Day {
        QLabel *date;
        MaterialIcon *calendar;
    };
    Day addDay(QLayout *row, bool dark);
    static void showDay(Day day, std::optional<JalaliDate> date);

    Day m_start;
    Day m_end;
};

} // namespace nuvaro
