/*
 * Paints one bar per day against a value axis with three marks, and lets the pointer or the keys
 * choose a day. No geometry is stored: the top value gives the width of the axis labels, that
 * gives the plot, and the plot gives each day's slot. Painting and pointer lookup share these
 * steps, so the day picked is the one drawn there. Choices go through `setCurrent`, which keeps
 * the index in range and emits the signal just when it changes.
 */
#include "ui/analytics/trend_chart.h"

#include "ui/utils/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace nuvaro {
namespace {

constexpr int kHeight = 220;
constexpr int kGap = 8;
constexpr int kMostBarWidth = 28;

// A round top for the value axis: 1, 2 or 5 times a power of ten, at least the largest value.
double roundUp(double value) {
    // The logarithm below needs a positive value; a chart with nothing above zero gets 1.
    if (value <= 0) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    // For 18.5 the power is 10, so 10 is too small and 20 is returned.
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value) return step * power;
    }
    return 10 * power;
}

} // namespace

TrendChart::TrendChart(bool dark, QWidget *parent)
    : QWidget(parent)
    , m_dark(dark) {
    setObjectName(QStringLiteral("trendChart"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held down.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TrendChart::setBars(std::vector<Bar> bars, std::function<QString(double)> valueText, double unit) {
    // `topValue` divides by the unit, so zero or less is replaced by 1.
    m_unit = unit > 0 ? unit : 1;
    // Only the number of bars is compared. When it is unchanged the chosen index stays, so a day
    // picked while others are still being read is not lost as their values arrive.
    const bool sameDays = bars.size() == m_bars.size();
    m_bars = std::move(bars);
    m_valueText = std::move(valueText);
    // Another set of days starts on the last of them, the one a reader looks at first.
    const int current = sameDays && m_current >= 0 ? m_current : int(m_bars.size()) - 1;
    // Makes `setCurrent` see a change even for the same index, so that listeners say the day again
    // with its new value. With no bars the index stays -1 and nothing is emitted.
    m_current = -1;
    setCurrent(current);
    update();
}

void TrendChart::setCurrent(int index) {
    // Callers may pass an index one past either end. The lower bound drops to -1 for an empty
    // chart, because clamp needs a lower bound no greater than the upper one.
    index = std::clamp(index, m_bars.empty() ? -1 : 0, int(m_bars.size()) - 1);
    if (index == m_current) return;
    m_current = index;
    update();
    Q_EMIT currentChanged(index);
}

QSize TrendChart::sizeHint() const {
    return {560, kHeight};
}

QSize TrendChart::minimumSizeHint() const {
    return {240, kHeight};
}

QRect TrendChart::plotRect() const {
    const QFontMetrics metrics(font());
    // An empty std::function throws when called, and there is none until `setBars` has run.
    const int axisWidth = m_valueText ? metrics.horizontalAdvance(m_valueText(topValue())) + kGap : 0;
    // Half a text line is left above, as the top mark's label is centred on its line; below there
    // is room for the day labels.
    QRect plot = rect().adjusted(kGap, metrics.height() / 2 + kGap, -kGap, -(metrics.height() + 2 * kGap));
    // The value axis stands where lines start: on the right in Persian.
    if (layoutDirection() == Qt::RightToLeft)
        plot.setRight(plot.right() - axisWidth);
    else
        plot.setLeft(plot.left() + axisWidth);
    return plot;
}

// Gives the value at the top edge. A largest count of 37 is halved to 18.5 and rounded to 20, so
// the marks are 0, 20 and 40. For 90 minutes in milliseconds, 45 units round to 50, and the top is
// 100 minutes. The floor of 1 keeps the middle mark at one unit or more, so a largest count of 1
// gives a top of 2.
double TrendChart::topValue() const {
    double most = 0;
    for (const Bar &bar : m_bars) {
        if (bar.value) most = std::max(most, *bar.value);
    }
    // Twice a round half, so that the middle mark is a whole one too.
    return 2 * m_unit * std::max(1.0, roundUp(most / m_unit / 2));
}

QRect TrendChart::slotRect(int index) const {
    const QRect plot = plotRect();
    const int count = std::max(1, barCount());
    // Both edges are worked out from the index, so slots meet without gaps and the remainder is
    // spread: 100 pixels for three days give widths of 33, 33 and 34.
    const int left = plot.left() + plot.width() * index / count;
    const int right = plot.left() + plot.width() * (index + 1) / count;
    // Runs down to the widget's lower edge, and so takes in the day label too.
    QRect slot(left, plot.top(), right - left, height() - plot.top());
    // Mirrors the slot within the plot: in a plot from 0 to 99, a slot from 0 to 32 moves to 67 to
    // 99.
    if (layoutDirection() == Qt::RightToLeft) slot.moveLeft(plot.left() + plot.right() - slot.right());
    return slot;
}

int TrendChart::labelStep() const {
    if (m_bars.empty()) return 1;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const Bar &bar : m_bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.axisLabel));
    const int slot = std::max(1, plotRect().width() / barCount());
    // Labels 52 wide need 60 with the gap; in slots of 18 that is 3.3 slots, so every fourth day
    // is labelled.
    return std::max(1, int(std::ceil(double(widest + kGap) / slot)));
}

int TrendChart::slotAt(const QPoint &point) const {
    for (int index = 0; index < barCount(); ++index) {
        // Only the horizontal position counts: the slot's own top stands in for the pointer's
        // height, so a pointer above the bars still finds its day.
        if (slotRect(index).contains(point.x(), slotRect(index).top())) return index;
    }
    return -1;
}

void TrendChart::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plot = plotRect();
    const double top = topValue();
    // The axis goes first so that the bars cover its lines.
    paintAxis(painter, plot, top);
    for (int index = 0; index < barCount(); ++index)
        paintBar(painter, index, plot, top);
}

void TrendChart::paintAxis(QPainter &painter, const QRect &plot, double top) const {
    const Theme theme = Theme::forMode(m_dark);
    const QFontMetrics metrics(font());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int step = 0; step <= 2; ++step) {
        const int y = plot.bottom() - plot.height() * step / 2;
        painter.setPen(QPen(theme.border(), 1, step == 0 ? Qt::SolidLine : Qt::DashLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        if (!m_valueText) continue;
        const QString text = m_valueText(top * step / 2);
        const QRect label = rtl ? QRect(plot.right() + kGap / 2, y - metrics.height() / 2, width(), metrics.height())
                                : QRect(0, y - metrics.height() / 2, plot.left() - kGap / 2, metrics.height());
        painter.setPen(theme.mutedText());
        // Absolute: the painter would otherwise mirror the side in right-to-left text.
        painter.drawText(label, (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter, text);
    }
    const int step = labelStep();
    const QRect days(0, plot.bottom() + kGap / 2, width(), metrics.height() + kGap);
    // Counts back from the last day so that it keeps its label: 30 days at a step of 4 label 29,
    // 25 and so on down to 1.
    for (int index = barCount() - 1; index >= 0; index -= step) {
        const QString &text = m_bars[size_t(index)].axisLabel;
        const int wide = metrics.horizontalAdvance(text) + 2;
        // Centred under its bar, but held inside the chart at its ends.
        const int left = std::clamp(slotRect(index).center().x() - wide / 2, 0, std::max(0, width() - wide));
        painter.setPen(index == m_current ? theme.text() : theme.mutedText());
        painter.drawText(QRect(left, days.top(), wide, days.height()), Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

void TrendChart::paintBar(QPainter &painter, int index, const QRect &plot, double top) const {
    const Theme theme = Theme::forMode(m_dark);
    const Bar &bar = m_bars[size_t(index)];
    const QRect slot = slotRect(index);
    // Three fifths of the slot within limits: a slot of 20 gives 12, one of 60 gives 28 instead of
    // 36.
    const int barWidth = std::clamp(slot.width() * 3 / 5, 3, kMostBarWidth);
    const QRectF column(slot.center().x() - barWidth / 2.0, plot.top(), barWidth, plot.height());
    const bool current = index == m_current;
    if (current) {
        // Filled before the bar is drawn, so it stays behind it.
        painter.fillRect(QRect(slot.left(), plot.top(), slot.width(), plot.height()), theme.hover());
    }
    switch (bar.status) {
    case TrendDay::Status::Failed: {
        // A gap marked as one: a dashed outline over the whole height and a mark at its foot.
        QColor edge = theme.danger();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(edge, 1.2, Qt::DashLine));
        painter.drawRoundedRect(column.adjusted(0, 0, 0, -1), 3, 3);
        const double mark = std::min<double>(barWidth, 12);
        const QRectF disc(column.center().x() - mark / 2, plot.bottom() - mark - 2, mark, mark);
        painter.setPen(Qt::NoPen);
        painter.setBrush(edge);
        painter.drawEllipse(disc);
        break;
    }
    case TrendDay::Status::Waiting: {
        QColor stub = theme.mutedText();
        stub.setAlpha(70);
        painter.setPen(Qt::NoPen);
        painter.setBrush(stub);
        painter.drawRoundedRect(QRectF(column.left(), plot.bottom() - 6, column.width(), 6), 2, 2);
        break;
    }
    case TrendDay::Status::Read: {
        // A day that was read but has no figure leaves its slot empty, unlike a zero.
        if (!bar.value) break;
        const double share = top > 0 ? std::clamp(*bar.value / top, 0.0, 1.0) : 0;
        // A zero still gets one pixel and a tiny positive value two. In a plot 150 high with a top
        // of 40, a value of 20 is 75 tall.
        const double tall = std::max(share * plot.height(), *bar.value > 0 ? 2.0 : 1.0);
        QColor fill = theme.primary();
        if (!current) fill.setAlpha(m_dark ? 170 : 150);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        QPainterPath shape;
        // QRect's bottom is the last row inside it, so one is added for the bar to reach the
        // plot's lower edge.
        shape.addRoundedRect(QRectF(column.left(), plot.bottom() + 1 - tall, column.width(), tall), 3, 3);
        painter.drawPath(shape);
        break;
    }
    }
    if (current && hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme.primary(), 2));
        painter.drawRoundedRect(QRectF(slot.left() + 1, plot.top() + 1, slot.width() - 2, plot.height() - 2), 4, 4);
    }
}

void TrendChart::keyPressEvent(QKeyEvent *event) {
    // Time runs the way the lines read: in Persian the next day is to the left.
    const int onwards = layoutDirection() == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
    // `setCurrent` clamps, so a step past the first or last day changes nothing. Other keys go to
    // the base class, which lets a parent handle them.
    const int back = onwards == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    if (event->key() == onwards)
        setCurrent(m_current + 1);
    else if (event->key() == back)
        setCurrent(m_current - 1);
    else if (event->key() == Qt::Key_Home)
        setCurrent(0);
    else if (event->key() == Qt::Key_End)
        setCurrent(barCount() - 1);
    else
        QWidget::keyPressEvent(event);
}

void TrendChart::mouseMoveEvent(QMouseEvent *event) {
    const int index = slotAt(event->position().toPoint());
    // Outside the slots, as over the value axis, the last chosen day stays.
    if (index >= 0) setCurrent(index);
    QWidget::mouseMoveEvent(event);
}

void TrendChart::mousePressEvent(QMouseEvent *event) {
    const int index = slotAt(event->position().toPoint());
    if (index >= 0) setCurrent(index);
    // Takes the focus so that the arrow keys carry on from the day pressed.
    setFocus(Qt::MouseFocusReason);
}

} // namespace nuvaro
