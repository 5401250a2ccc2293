#pragma once

#include "ui/analytics/bloc/stats_trend_state.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace nuvaro {

// A figure day by day as bars, the first day on the side where the interface's lines start. A day not read
// is drawn as a marked gap, never as a zero; a day still being read as a faint stub. The pointer or the
// arrow keys (Home and End for the ends) pick the day whose value is said.
class TrendChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString axisLabel; // under the bar, where there is room: "12 آذر"
        TrendDay::Status status = TrendDay::Status::Waiting;
        std::optional<double> value;
    };

    TrendChart(bool dark, QWidget *parent = nullptr);

    // `valueText` writes the figures of the value axis, whose marks fall on whole `unit`s (a minute for
    // times in milliseconds).
    void setBars(std::vector<Bar> bars, std::function<QString(double)> valueText, double unit = 1);
    int barCount() const { return int(m_bars.size()); }
    int current() const { return m_current; }
    void setCurrent(int index);
    // Where a day's bar stands (its whole column), for the pointer.
    QRect slotRect(int index) const;
    // The days labelled under the axis: every one where there is room, else every few, the last always.
    int labelStep() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect plotRect() const;
    double topValue() const;
    int slotAt(const QPoint &point) const;
    void paintAxis(QPainter &painter, const QRect &plot, double top) const;
    void paintBar(QPainter &painter, int index, const QRect &plot, double top) const;

    bool m_dark;
    std::vector<Bar> m_bars;
    std::function<QString(double)> m_valueText;
    double m_unit = 1;
    int m_current = -1;
};

} // namespace nuvaro
