#pragma once

#include "ui/analytics/bloc/stats_trend_state.h"
#include "ui/analytics/stat_tiles.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace nuvaro {

class AppLocalizations;
class TrendChart;

// Under the figures: the chosen one day by day. It says when the range is longer than a trend may be and
// which days it covers, how many days are still on the way, and which could not be read, with a way to read
// them again. The day under the pointer or the keyboard is said in words below the chart.
class StatsTrendPanel : public QWidget {
    Q_OBJECT
public:
    StatsTrendPanel(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    // Before a figure is chosen: how to choose one.
    void showHint();
    // `label` and `kind`: of the figure shown.
    void showTrend(const StatsTrendShown &trend, const QString &label, FigureKind kind);

    // "12 آذر 1405", as the days are said in words; "12 آذر" under the axis.
    static QString dayInWords(const AppLocalizations &texts, const JalaliDate &day);
    static QString dayOnAxis(const AppLocalizations &texts, const JalaliDate &day);
    // What a day's value reads as, where it is said: the figure, or why there is none.
    static QString dayValueText(const AppLocalizations &texts, const TrendDay &day, FigureKind kind);

    TrendChart *chart() const { return m_chart; }
    QLabel *hint() const { return m_hint; }
    QLabel *title() const { return m_title; }
    QLabel *coverNote() const { return m_cover; }
    QLabel *progress() const { return m_progress; }
    QLabel *caption() const { return m_caption; }
    QWidget *failedRow() const { return m_failedRow; }
    QPushButton *retryButton() const { return m_retry; }

Q_SIGNALS:
    void retryRequested();

private:
    QWidget *buildFailedRow(bool dark);
    void sayCurrent(int index);

    const AppLocalizations &m_texts;
    QLabel *m_hint;
    QLabel *m_title;
    QLabel *m_cover;
    QLabel *m_progress;
    TrendChart *m_chart;
    QLabel *m_caption;
    QLabel *m_failedText = nullptr;
    QPushButton *m_retry = nullptr;
    QWidget *m_failedRow;
    std::optional<StatsTrendShown> m_trend;
    FigureKind m_kind = FigureKind::Count;
};

} // namespace nuvaro
