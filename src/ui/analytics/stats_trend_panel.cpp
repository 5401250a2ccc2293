/*
 * Lays out a column of text lines around a chart and switches it between two faces: a lone hint,
 * or a trend with its notes. `showTrend` takes a complete snapshot each time and rewrites the
 * lines from it, so progress is shown by calling it again with newer days. The chart decides which
 * day is current and announces it; `sayCurrent` answers by looking that index up in the stored
 * snapshot. The snapshot and the chart's bars must therefore hold the same days in the same order.
 */
#include "ui/analytics/stats_trend_panel.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/analytics/bloc/stats_trend_bloc.h"
#include "ui/analytics/trend_chart.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

QLabel *addLine(QVBoxLayout *column, const char *name, const char *role, QWidget *parent) {
    auto *line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setProperty("role", QString::fromLatin1(role));
    line->setWordWrap(true);
    column->addWidget(line);
    return line;
}

} // namespace

// `texts` is kept by reference and read again with each trend, so it has to outlive the panel. The
// parts stand from top to bottom in the order they are added here.
StatsTrendPanel::StatsTrendPanel(const AppLocalizations &texts, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_texts(texts) {
    setObjectName(QStringLiteral("statsTrend"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(8);
    m_hint = addLine(column, "trendHint", "muted", this);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setText(texts.statsTrendHint());
    m_title = addLine(column, "trendTitle", "title", this);
    m_cover = addLine(column, "trendCover", "muted", this);
    m_progress = addLine(column, "trendProgress", "muted", this);
    m_chart = new TrendChart(dark, this);
    m_chart->setAccessibleName(texts.statsTrendChart());
    connect(m_chart, &TrendChart::currentChanged, this, &StatsTrendPanel::sayCurrent);
    column->addWidget(m_chart);
    m_caption = addLine(column, "trendCaption", "", this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_failedRow = buildFailedRow(dark);
    column->addWidget(m_failedRow);
    // Comes last, since it hides parts that must all exist by then.
    showHint();
}

QWidget *StatsTrendPanel::buildFailedRow(bool dark) {
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("trendFailed"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const QColor danger = Theme::forMode(dark).danger();
    auto *glyph = new MaterialIcon(QStringLiteral("error_outline"), 18, row);
    glyph->setColor(danger);
    line->addWidget(glyph);
    m_failedText = new QLabel(row);
    m_failedText->setWordWrap(true);
    m_failedText->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(danger)));
    line->addWidget(m_failedText, 1);
    m_retry = new QPushButton(m_texts.tryAgain(), row);
    m_retry->setObjectName(QStringLiteral("trendRetry"));
    m_retry->setProperty("role", QStringLiteral("text"));
    // Inside a dialog an auto-default button would be pressed by Return from another field.
    m_retry->setAutoDefault(false);
    m_retry->setCursor(Qt::PointingHandCursor);
    // Only passes the click on; the reading is started by whoever listens to the signal.
    connect(m_retry, &QPushButton::clicked, this, &StatsTrendPanel::retryRequested);
    line->addWidget(m_retry);
    return row;
}

QString StatsTrendPanel::dayInWords(const AppLocalizations &texts, const JalaliDate &day) {
    return dayOnAxis(texts, day) + u' ' + QString::number(day.year);
}

QString StatsTrendPanel::dayOnAxis(const AppLocalizations &texts, const JalaliDate &day) {
    return QString::number(day.day) + u' ' + jalaliMonthName(texts, day.month);
}

// The status is asked before the value, so a waiting or failed day reads as words whatever its
// value holds.
QString StatsTrendPanel::dayValueText(const AppLocalizations &texts, const TrendDay &day, FigureKind kind) {
    switch (day.status) {
    case TrendDay::Status::Waiting:
        return texts.statsTrendDayWaiting();
    case TrendDay::Status::Failed:
        return texts.statsTrendDayFailed();
    case TrendDay::Status::Read:
        break;
    }
    // Tests whether a value is present, not whether it is above zero: a day of 0 reads as a
    // figure, an empty one as having none.
    return day.value ? figureText(kind, *day.value) : texts.statsTrendNoFigure();
}

void StatsTrendPanel::showHint() {
    // With no snapshot kept, an index that still comes from the hidden chart only clears the
    // caption.
    m_trend.reset();
    m_hint->show();
    for (QWidget *part : std::initializer_list<QWidget *>{m_title, m_cover, m_progress, m_chart, m_caption,
                                                           m_failedRow})
        part->hide();
}

void StatsTrendPanel::showTrend(const StatsTrendShown &trend, const QString &label, FigureKind kind) {
    // Stored before the chart gets its bars: `setBars` announces the current day while it runs,
    // and `sayCurrent` then reads both members. Set later, the caption would describe the previous
    // trend.
    m_trend = trend;
    m_kind = kind;
    m_hint->hide();
    m_title->setText(m_texts.statsTrendTitle().arg(label));
    m_title->show();
    // A range longer than a trend is never cut without a word.
    m_cover->setText(m_texts.statsTrendCovers().arg(QString::number(StatsTrendBloc::kMostDays),
                                                     isolateLtr(jalaliSlashed(trend.covered.start)),
                                                     isolateLtr(jalaliSlashed(trend.covered.end))));
    m_cover->setVisible(trend.capped());
    const int waiting = trend.count(TrendDay::Status::Waiting);
    const int total = int(trend.days.size());
    // Failed days count as done here: of 30 days with 4 waiting and 2 failed, the line says 26 of
    // 30.
    m_progress->setText(
        m_texts.statsTrendReading().arg(QString::number(total - waiting), QString::number(total)));
    m_progress->setVisible(waiting > 0);
    const int failed = trend.count(TrendDay::Status::Failed);
    m_failedText->setText(m_texts.statsTrendFailedDays().arg(failed));
    m_failedRow->setVisible(failed > 0);
    std::vector<TrendChart::Bar> bars;
    bars.reserve(trend.days.size());
    for (const TrendDay &day : trend.days)
        bars.push_back({dayOnAxis(m_texts, day.day), day.status, day.value});
    // Durations are in milliseconds, so a unit of 1 would put the axis marks on fractions of a
    // minute, which the whole minutes of the labels cannot show.
    constexpr double kMinute = 60'000;
    m_chart->setBars(std::move(bars), [kind](double value) { return figureText(kind, value); },
                     kind == FigureKind::Duration ? kMinute : 1);
    m_chart->show();
    m_caption->show();
    // Needed for a trend without days: the chart then announces nothing, and this call with -1
    // clears the old caption.
    sayCurrent(m_chart->current());
}

void StatsTrendPanel::sayCurrent(int index) {
    if (!m_trend || index < 0 || index >= int(m_trend->days.size())) {
        m_caption->clear();
        return;
    }
    // The reference points into the stored snapshot, which stays unchanged for the rest of the
    // method.
    const TrendDay &day = m_trend->days[size_t(index)];
    const QString said = m_texts.statsTrendDayValue().arg(dayInWords(m_texts, day.day),
                                                          isolateLtr(dayValueText(m_texts, day, m_kind)));
    m_caption->setText(said);
    m_chart->setToolTip(said);
    m_chart->setAccessibleDescription(said);
}

} // namespace nuvaro
