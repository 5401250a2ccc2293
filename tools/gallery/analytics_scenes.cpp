/*
 * Builds the gallery scenes for the operator and widget statistics screens and for the Jalali
 * range picker. A value of Shown selects the look, and showLook() turns it into a range and a
 * loaded state for either screen. The range and the figures are fixed samples that fit one
 * another.
 */
#include "gallery.h"
#include "sample_widget.h"

#include "core/l10n/app_localizations.h"
#include "ui/analytics/jalali_range_picker.h"
#include "ui/op_analytics/op_analytics_screen.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_analytics/widget_analytics_screen.h"

namespace nuvaro {
namespace {

// Unset is the one look without a range. Ready has a range but no figures yet, and the last three
// add a running request, a result or a failure to it.
enum class Shown { Unset, Ready, Busy, Figures, Failed };

// Twenty days, counting both ends; the operator figures below are worked out for this length.
const JalaliRange kSampleRange{{1405, 9, 1}, {1405, 9, 20}};

Operator sampleOperator(bool fa) {
    Operator op;
    op.au = QStringLiteral("opsara");
    op.name = pick(fa, "سارا احمدی", "Sara Ahmadi");
    op.post = pick(fa, "پشتیبان فروش", "Sales support");
    return op;
}

OpAnalyticsModel sampleOpFigures() {
    OpAnalyticsModel figures;
    figures.ppr = 62;
    // In milliseconds: 75 h 23 min is 271,380 seconds. Spread over the twenty days of kSampleRange
    // it gives the 13,569,000 on the next line, so the range and both figures have to change
    // together.
    figures.at = 271'380'000; // 75h 23m
    figures.mtpd = 13'569'000;
    figures.ps = QStringLiteral("4.6");
    figures.ac = 148;
    figures.mtr = 74'000;
    figures.mtc = 1'312'000;
    // The counts add up, 2,184 + 1,937 = 4,121, so that the screen does not show figures that
    // contradict each other.
    figures.cs = 2'184;
    figures.cr = 1'937;
    figures.am = 4'121;
    return figures;
}

WidgetAnalyticsModel sampleWidgetFigures() {
    WidgetAnalyticsModel figures;
    figures.ps = QStringLiteral("4.4");
    figures.mnv = 86;
    // These sums hold as well: 412 + 1,308 = 1,720 here, and 5,870 + 5,102 = 10,972 further down.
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

// A statistics screen in one of its looks; `figures` is the record it shows once loaded.
template <class Screen, class Loaded, class Record>
void showLook(Screen *screen, Shown shown, Record figures) {
    // The range goes to the view itself, as it is not part of the loaded state. Screen and Loaded
    // are named by the callers, since Loaded appears in no parameter and cannot be deduced.
    if (shown != Shown::Unset) screen->view()->setRange(kSampleRange);
    Loaded loaded;
    // One value of Shown can raise at most one of busy, failed and the record. Unset and Ready
    // raise none and differ by the range alone.
    loaded.busy = shown == Shown::Busy;
    loaded.failed = shown == Shown::Failed;
    if (shown == Shown::Figures) loaded.record = std::move(figures);
    screen->showState(loaded);
}

Scene opScene(const QString &name, Shown shown) {
    return Scene{name, QSize(760, 820), [shown](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     const MWidget widget = sampleBookstore(fa);
                     auto *screen = new OpAnalyticsScreen(
                         c, {sampleOperator(fa), widget.au, dark, widget.name}, nullptr, false);
                     // The sample figures are passed for every look, but showLook() uses them for
                     // Figures and drops them otherwise.
                     showLook<OpAnalyticsScreen, OpAnalyticsLoaded>(screen, shown, sampleOpFigures());
                     return screen;
                 }};
}

Scene widgetScene(const QString &name, Shown shown) {
    return Scene{name, QSize(760, 920), [shown](UiContext &c, bool dark) -> QWidget * {
                     auto *screen = new WidgetAnalyticsScreen(
                         c, {sampleBookstore(c.texts().isRightToLeft()), dark}, nullptr, false);
                     // The same helper serves this screen because both loaded types have the busy,
                     // failed and record fields it fills.
                     showLook<WidgetAnalyticsScreen, WidgetAnalyticsLoaded>(screen, shown,
                                                                            sampleWidgetFigures());
                     return screen;
                 }};
}

} // namespace

// The variants of a screen follow the order of Shown, and the two picker scenes come last.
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
        Scene{QStringLiteral("stats-range-picker"), QSize(760, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // Opens with the whole sample range already chosen, in contrast to the
                  // half-chosen scene after it.
                  return new JalaliRangePicker(nullptr, c.texts(), dark, kSampleRange,
                                               JalaliRangePicker::kEarliest, JalaliDate{1405, 9, 24});
              },
              true},
        Scene{QStringLiteral("stats-range-picker-half"), QSize(760, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // The picker starts with a complete range, so the one day chosen below begins a
                  // new one. That day, 27 of month 8, lies before the old range, which starts on
                  // the first of month 9.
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
