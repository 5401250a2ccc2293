#pragma once

#include "core/jalali_calendar.h"

#include <QStringList>
#include <QWidget>

#include <optional>

namespace nuvaro {

// One Jalali month as a grid of days, Saturday first, laid out in the widget's direction. The cursor day is
// moved by the arrow keys (by day and by week), Page Up and Page Down (by month), Home and End (the month's
// ends); Enter, Space or a click chooses it. Days outside the limits are drawn muted and cannot be chosen.
class JalaliMonthGrid : public QWidget {
    Q_OBJECT
public:
    JalaliMonthGrid(JalaliDate earliest, JalaliDate latest, const QStringList &weekdayInitials, bool dark,
                    QWidget *parent = nullptr);

    JalaliDate cursor() const { return m_cursor; }
    // Moves the cursor (held within the limits) and shows its month.
    void setCursor(const JalaliDate &day);
    // The days drawn as chosen: a start alone, or a whole range.
    void setSelection(std::optional<JalaliDate> start, std::optional<JalaliDate> end);
    bool canChoose(const JalaliDate &day) const { return day >= m_earliest && day <= m_latest; }
    // The cell a day is drawn in, when its month is shown.
    QRect cellRect(const JalaliDate &day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void cursorMoved(const JalaliDate &day);
    void dayChosen(const JalaliDate &day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int firstColumn() const;
    QRect cellAt(int row, int column) const;
    std::optional<JalaliDate> dayAt(const QPoint &point) const;
    void paintDay(QPainter &painter, const JalaliDate &day, const JalaliDate &today) const;
    bool inSelection(const JalaliDate &day) const;

    JalaliDate m_earliest;
    JalaliDate m_latest;
    QStringList m_weekdays;
    bool m_dark;
    JalaliDate m_cursor;
    std::optional<JalaliDate> m_start;
    std::optional<JalaliDate> m_end;
};

} // namespace nuvaro
