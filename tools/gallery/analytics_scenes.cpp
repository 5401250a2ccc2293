/*
 * Builds the gallery's pictures of the two statistics screens and of the date range picker, all
 * from made-up figures. analyticsScenes() returns named Scenes, each with a lambda that creates
 * its widget when called with a context and a dark flag. opScene() and widgetScene() pass a Shown
 * value on to showLook(), which turns it into a range, a loaded state and, for the trend looks, a
 * day by day series from sampleTrend(). The language is read from the context inside the lambda,
 * so one Scene serves both Persian and English.
 */
#include "gallery.h"
#include "sample_widget.h"

#include "core/l10n/app_localizations.h"
#include "ui/analytics/bloc/stats_trend_bloc.h"
#include "ui/analytics/jalali_range_picker.h"
#include "ui/op_analytics/op_analytics_screen.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_analytics/widget_analytics_screen.h"

#include <cmath>

namespace nuvaro {
namespace {

// The look a statistics scene is drawn in. Unset leaves the screen without a range, and Ready has
// the range but no figures. The three trend looks carry the figures as well, since showLook()
// fills the record for them too.
enum class Shown { Unset, Ready, Busy, Figures, Failed, Trend, TrendFailed, TrendReading };

const JalaliRange kSampleRange{{1405, 9, 1}, {1405, 9, 20}};

Operator sampleOperator(bool fa) {
    Operator op;
    op.au = QStringLiteral("opsara");
    op.name = pick(fa, "سارا احمدی", "Sara Ahmadi");
    op.post = pick(fa, "پشتیبان فروش", "Sales support");
    return op;
}

// The numbers agree with each other: mtpd is at spread over the 20 days of kSampleRange
// (271,380,000 / 20 = 13,569,000), and cs plus cr makes am (2,184 + 1,937 = 4,121). Change them
// together.
OpAnalyticsModel sampleOpFigures() {
    OpAnalyticsModel figures;
    figures.ppr = 62;
    figures.at = 271'380'000; // 75h 23m
    figures.mtpd = 13'569'000;
    figures.ps = QStringLiteral("4.6");
    figures.ac = 148;
    figures.mtr = 74'000;
    figures.mtc = 1'312'000;
    figures.cs = 2'184;
    figures.cr = 1'937;
    figures.am = 4'121;
    return figures;
}

// Totals hold here too: 412 + 1,308 = 1,720 and 5,870 + 5,102 = 10,972.
WidgetAnalyticsModel sampleWidgetFigures() {
    WidgetAnalyticsModel figures;
    figures.ps = QStringLiteral("4.4");
    figures.mnv = 86;
    figures.vc = 412;
    figures.vnc = 1'308;
    figures.anv = 1'720;
    figures.ac = 397;
    figures.mtr = 95'000;
    figures.mtc = 1'644'000;
    figures.cs = 5'870;
    figures.cr = 5'102;
    figures.am = 10'972;
    return figures;
}

// A range longer than a trend may be: the trend draws its last 31 days.
const JalaliRange kLongRange{{1405, 7, 10}, {1405, 9, 20}};

bool showsTrend(Shown shown) {
    return shown == Shown::Trend || shown == Shown::TrendFailed || shown == Shown::TrendReading;
}

// A figure day by day: quiet Fridays, a busier middle of the month; two days lost, or the last days still on
// the way.
StatsTrendShown sampleTrend(const QString &figure, Shown shown, const JalaliRange &range, double scale) {
    StatsTrendShown trend{figure, range, StatsTrendBloc::coveredDays(range), {}};
    int index = 0;
    // index counts from the first covered day, not from the start of the range. On kLongRange the
    // last 31 days begin at day 20 of month 8, so that day has index 0.
    for (JalaliDate day = trend.covered.start; day <= trend.covered.end; day = jalaliAddDays(day, 1), ++index) {
        // Column 6 is Friday, and its minus 5 can push the wave below zero: a Friday at index 12
        // gives 6 - 3.03 + 2 - 5, about -0.03. The max on the next line lifts that to 1 before
        // scaling, so it is drawn as 12 at a scale of 12.
        const double wave = 6 + 4 * std::sin(index / 3.0) + (index % 5) + (jalaliWeekColumn(day) == 6 ? -5 : 0);
        TrendDay drawn{day, TrendDay::Status::Read, std::max(1.0, wave) * scale};
        // On kLongRange these two are days 26 and 27 of month 8. The day is replaced whole, so it
        // keeps no number.
        if (shown == Shown::TrendFailed && (index == 6 || index == 7)) drawn = {day, TrendDay::Status::Failed, {}};
        // Indexes 0 to 12 stay read. On the 20 days of kSampleRange that leaves the last seven,
        // from day 14 on, waiting.
        if (shown == Shown::TrendReading && index > 12) drawn = {day, TrendDay::Status::Waiting, {}};
        trend.days.push_back(drawn);
    }
    return trend;
}

// A statistics screen in one of its looks; `figures` is the record it shows once loaded.
template <class Screen, class Loaded, class Record>
void showLook(Screen *screen, Shown shown, Record figures, const QString &trendFigure, double scale) {
    // Only the failed-days look takes the long range, so its picture also shows a trend that
    // covers fewer days than the chosen range.
    const JalaliRange range = shown == Shown::TrendFailed ? kLongRange : kSampleRange;
    if (shown != Shown::Unset) screen->view()->setRange(range);
    Loaded loaded;
    loaded.busy = shown == Shown::Busy;
    loaded.failed = shown == Shown::Failed;
    if (shown == Shown::Figures || showsTrend(shown)) loaded.record = std::move(figures);
    screen->showState(loaded);
    if (showsTrend(shown)) screen->showTrend(sampleTrend(trendFigure, shown, range, scale));
}

// The trend looks get 560 pixels more height: an operator scene grows from 820 to 1380, a widget
// scene from 920 to 1480.
QSize sceneSize(Shown shown, int height) {
    return QSize(760, showsTrend(shown) ? height + 560 : height);
}

// `trendFigure` and `scale`: the figure drawn day by day, and how large its days run.
Scene opScene(const QString &name, Shown shown, const char *trendFigure = "cs", double scale = 12) {
    // The lambda keeps only the pointer in trendFigure, so a caller must pass text that outlives
    // the Scene, as a string literal does.
    return Scene{name, sceneSize(shown, 820), [shown, trendFigure, scale](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     const MWidget widget = sampleBookstore(fa);
                     auto *screen = new OpAnalyticsScreen(
                         c, {sampleOperator(fa), widget.au, dark, widget.name}, nullptr, false);
                     showLook<OpAnalyticsScreen, OpAnalyticsLoaded>(screen, shown, sampleOpFigures(),
                                                                        QString::fromLatin1(trendFigure), scale);
                     return screen;
                 }};
}

Scene widgetScene(const QString &name, Shown shown) {
    return Scene{name, sceneSize(shown, 920), [shown](UiContext &c, bool dark) -> QWidget * {
                     auto *screen = new WidgetAnalyticsScreen(
                         c, {sampleBookstore(c.texts().isRightToLeft()), dark}, nullptr, false);
                     showLook<WidgetAnalyticsScreen, WidgetAnalyticsLoaded>(
                         screen, shown, sampleWidgetFigures(), QStringLiteral("anv"), 9);
                     return screen;
                 }};
}

} // namespace

std::vector<Scene> analyticsScenes() {
    return {
        opScene(QStringLiteral("op-stats-no-range"), Shown::Unset),
        opScene(QStringLiteral("op-stats-ready"), Shown::Ready),
        opScene(QStringLiteral("op-stats-busy"), Shown::Busy),
        opScene(QStringLiteral("op-stats-figures"), Shown::Figures),
        opScene(QStringLiteral("op-stats-failed"), Shown::Failed),
        widgetScene(QStringLiteral("widget-stats-no-range"), Shown::Unset),
        widgetScene(QStringLiteral("widget-stats-ready"), Shown::Ready),
        widgetScene(QStringLiteral("widget-stats-busy"), Shown::Busy),
        widgetScene(QStringLiteral("widget-stats-figures"), Shown::Figures),
        opScene(QStringLiteral("op-stats-trend"), Shown::Trend),
        opScene(QStringLiteral("op-stats-trend-reading"), Shown::TrendReading, "mtc", 120'000),
        widgetScene(QStringLiteral("widget-stats-trend-failed-days"), Shown::TrendFailed),
        Scene{QStringLiteral("stats-range-picker"), QSize(760, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  return new JalaliRangePicker(nullptr, c.texts(), dark, kSampleRange,
                                               JalaliRangePicker::kEarliest, JalaliDate{1405, 9, 24});
              },
              true},
        Scene{QStringLiteral("stats-range-picker-half"), QSize(760, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  auto *picker = new JalaliRangePicker(nullptr, c.texts(), dark, kSampleRange,
                                                       JalaliRangePicker::kEarliest, JalaliDate{1405, 9, 24});
                  // Half way through choosing: the first day is taken, the last is being looked for.
                  picker->chooseDay({1405, 8, 27});
                  return picker;
              },
              true},
    };
}

} // namespace nuvaro
