/*
 * Draws one month and handles its keys and clicks. The month shown is simply that of the cursor,
 * so moving the cursor into another month turns the page. Keys and clicks both go through
 * setCursor(), which holds the day within the limits, repaints and announces the move. Painting
 * and hit testing share cellRect(), so a click lands on the day drawn there in either layout
 * direction.
 */
#include "ui/analytics/jalali_month_grid.h"

#include "ui/utils/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace nuvaro {
namespace {

constexpr int kColumns = 7;
// A 31-day month starting in the last column fills places 6 to 36, and 36 / 7 = 5 is the sixth
// week.
constexpr int kRows = 7; // the weekday initials, then up to six weeks
constexpr int kCellWidth = 46;
constexpr int kCellHeight = 40;

} // namespace

JalaliMonthGrid::JalaliMonthGrid(JalaliDate earliest, JalaliDate latest, const QStringList &weekdayInitials,
                                 bool dark, QWidget *parent)
    : QWidget(parent)
    , m_earliest(earliest)
    , m_latest(latest)
    , m_weekdays(weekdayInitials)
    , m_dark(dark)
    , m_cursor(latest) {
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QStringLiteral("jalaliMonthGrid"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // setCursor() does not run for the starting day, so its description is set here.
    setAccessibleDescription(jalaliSlashed(m_cursor));
}

QSize JalaliMonthGrid::sizeHint() const {
    return {kColumns * kCellWidth, kRows * kCellHeight};
}

QSize JalaliMonthGrid::minimumSizeHint() const {
    return {kColumns * 34, kRows * 30};
}

void JalaliMonthGrid::setCursor(const JalaliDate &day) {
    // qBound needs the earliest day to be no later than the latest. A step past a limit lands on
    // the limit; if the cursor is already there, nothing is repainted or emitted.
    const JalaliDate held = qBound(m_earliest, day, m_latest);
    if (held == m_cursor) return;
    m_cursor = held;
    setAccessibleDescription(jalaliSlashed(m_cursor));
    update();
    Q_EMIT cursorMoved(m_cursor);
}

// Takes the days as given, neither ordered nor held to the limits; inSelection() finds days only
// when the start is not after the end.
void JalaliMonthGrid::setSelection(std::optional<JalaliDate> start, std::optional<JalaliDate> end) {
    m_start = start;
    m_end = end;
    update();
}

int JalaliMonthGrid::firstColumn() const {
    return jalaliWeekColumn({m_cursor.year, m_cursor.month, 1});
}

QRect JalaliMonthGrid::cellAt(int row, int column) const {
    // Whole-pixel cells: a width of 330 gives 47 each and leaves one pixel over at the far edge.
    // Right to left, column 0 sits at the right: with a width of 322 and cells of 46, its x is
    // 276.
    const int cellWidth = width() / kColumns;
    const int cellHeight = height() / kRows;
    const int fromStart = column * cellWidth;
    const int x = layoutDirection() == Qt::RightToLeft ? width() - fromStart - cellWidth : fromStart;
    return {x, row * cellHeight, cellWidth, cellHeight};
}

QRect JalaliMonthGrid::cellRect(const JalaliDate &day) const {
    if (day.year != m_cursor.year || day.month != m_cursor.month) return {};
    // The first day's column equals the number of blank cells before it. If that is 3, day 20 has
    // place 22, so row 22 / 7 + 1 = 4 (row 0 holds the initials) and column 22 % 7 = 1.
    const int place = firstColumn() + day.day - 1;
    return cellAt(place / kColumns + 1, place % kColumns);
}

// Blank cells and the row of initials match no day and give no value.
std::optional<JalaliDate> JalaliMonthGrid::dayAt(const QPoint &point) const {
    const int days = jalaliDaysInMonth(m_cursor.year, m_cursor.month);
    for (int day = 1; day <= days; ++day) {
        const JalaliDate date{m_cursor.year, m_cursor.month, day};
        if (cellRect(date).contains(point)) return date;
    }
    return std::nullopt;
}

bool JalaliMonthGrid::inSelection(const JalaliDate &day) const {
    if (!m_start) return false;
    if (!m_end) return day == *m_start;
    return day >= *m_start && day <= *m_end;
}

void JalaliMonthGrid::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::forMode(m_dark);
    painter.setPen(theme.mutedText());
    for (int column = 0; column < kColumns && column < m_weekdays.size(); ++column)
        painter.drawText(cellAt(0, column), Qt::AlignCenter, m_weekdays.at(column));
    const int days = jalaliDaysInMonth(m_cursor.year, m_cursor.month);
    const JalaliDate today = jalaliToday();
    for (int day = 1; day <= days; ++day)
        paintDay(painter, {m_cursor.year, m_cursor.month, day}, today);
}

// Layers go on from back to front: band, disc, ring, then the number, so the order of these blocks
// matters.
void JalaliMonthGrid::paintDay(QPainter &painter, const JalaliDate &day, const JalaliDate &today) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect cell = cellRect(day);
    const bool chosenEnd = (m_start && day == *m_start) || (m_end && day == *m_end);
    // A 46 by 40 cell gives a 34-pixel disc, as tall as the band inset by 3 above and below. The +
    // 1 makes up for QRect::center() rounding down on even sizes.
    const int mark = qMin(cell.width(), cell.height()) - 6;
    const QRect circle(cell.center().x() - mark / 2 + 1, cell.center().y() - mark / 2 + 1, mark, mark);
    QColor band = theme.primary();
    band.setAlpha(m_dark ? 70 : 40);
    const QRect bandRect = cell.adjusted(0, 3, 0, -3);
    // Days inside the range get a full band and its two ends half of one. A range of a single day
    // gets none, having nothing to run towards.
    if (inSelection(day) && !chosenEnd) {
        painter.fillRect(bandRect, band);
    } else if (chosenEnd && m_end && *m_start != *m_end) {
        // The band runs on under the ends' discs, towards the rest of the range.
        const bool towardsOnwards = day == *m_start;
        // The start of the range takes the right half when reading left to right and the left half
        // otherwise; the end takes the opposite one.
        const bool rightHalf = towardsOnwards == (layoutDirection() == Qt::LeftToRight);
        QRect half = bandRect;
        if (rightHalf)
            half.setLeft(bandRect.center().x());
        else
            half.setRight(bandRect.center().x());
        painter.fillRect(half, band);
    }
    painter.setPen(Qt::NoPen);
    if (chosenEnd) {
        painter.setBrush(theme.primary());
        painter.drawEllipse(circle);
    }
    // The cursor ring shows only with keyboard focus and takes precedence over today's ring. On a
    // filled disc it uses the text colour, as the primary colour would vanish against it.
    if (day == m_cursor && hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(chosenEnd ? theme.text() : theme.primary(), 2));
        painter.drawEllipse(circle.adjusted(-1, -1, 1, 1));
    } else if (day == today && !chosenEnd) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme.border(), 1.5));
        painter.drawEllipse(circle);
    }
    QColor ink = chosenEnd ? theme.onPrimary() : theme.text();
    if (!canChoose(day)) ink = theme.mutedText();
    painter.setPen(ink);
    painter.drawText(cell, Qt::AlignCenter, QString::number(day.day));
}

void JalaliMonthGrid::keyPressEvent(QKeyEvent *event) {
    // Left and Right follow what is seen: right to left, Left gives -(-1) = 1, the next day, which
    // is drawn on the left.
    const int onwards = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        setCursor(jalaliAddDays(m_cursor, -onwards));
        break;
    case Qt::Key_Right:
        setCursor(jalaliAddDays(m_cursor, onwards));
        break;
    case Qt::Key_Up:
        setCursor(jalaliAddDays(m_cursor, -kColumns));
        break;
    case Qt::Key_Down:
        setCursor(jalaliAddDays(m_cursor, kColumns));
        break;
    case Qt::Key_PageUp:
        setCursor(jalaliAddMonths(m_cursor, -1));
        break;
    case Qt::Key_PageDown:
        setCursor(jalaliAddMonths(m_cursor, 1));
        break;
    case Qt::Key_Home:
        setCursor({m_cursor.year, m_cursor.month, 1});
        break;
    case Qt::Key_End:
        setCursor({m_cursor.year, m_cursor.month, jalaliDaysInMonth(m_cursor.year, m_cursor.month)});
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (canChoose(m_cursor)) Q_EMIT dayChosen(m_cursor);
        break;
    default:
        // Unhandled keys skip the accept() below, so the base class can let them pass to the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void JalaliMonthGrid::mousePressEvent(QMouseEvent *event) {
    const std::optional<JalaliDate> day = dayAt(event->position().toPoint());
    // Checked before anything changes, so a click on a blank cell or a muted day moves neither
    // focus nor cursor. For a valid day, cursorMoved comes before dayChosen.
    if (!day || !canChoose(*day)) return;
    setFocus(Qt::MouseFocusReason);
    setCursor(*day);
    Q_EMIT dayChosen(*day);
}

} // namespace nuvaro
