/*
 * Builds gallery scenes that show the working hours screen in four states: no hours, a sample
 * week, that week edited, and edited with a failed store. Each scene carries a factory that, given
 * a context and theme, reads the text direction, creates the screen and then passes it fixed data
 * through showState.
 */
#include "gallery.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/ui_context.h"
#include "ui/working_hours/working_hours_screen.h"

#include <functional>

namespace nuvaro {
namespace {

MWidget shopWidget(bool fa) {
    MWidget widget;
    widget.au = QStringLiteral("wishop");
    widget.name = pick(fa, "فروشگاه کتاب نوا", "Nova Books");
    return widget;
}

// Weekdays 09:30 to 17:00 except Monday's night shift from 22:00 to 06:00, Thursday mornings, Friday off.
WorkingHRange shopWeek() {
    // Start and end in minutes since midnight, with Saturday at index 0. Monday's end, 360, is
    // below its start, 1320, because the shift crosses midnight.
    constexpr int hours[WorkingHRange::kDays][2] = {{570, 1020}, {570, 1020}, {1320, 360}, {570, 1020},
                                                    {570, 1020}, {540, 780},  {0, 0}};
    WorkingHRange range;
    for (std::size_t day = 0; day < WorkingHRange::kDays; ++day) {
        range.values[2 * day] = hours[day][0];
        range.values[2 * day + 1] = hours[day][1];
        // Day flags follow the 14 start and end slots: Thursday, day 5, fills 10 and 11 and sets
        // 19. An end of 0 marks a day off, so a shift ending at midnight can't be entered as 0.
        range.values[14 + day] = hours[day][1] != 0 ? 1 : 0;
    }
    range.values[21] = 1;
    return range;
}

WorkingHoursShowData shown(bool fa, std::optional<WorkingHRange> range, bool edited, bool storeFailed) {
    WorkingHoursShowData data;
    data.widget = shopWidget(fa);
    data.widget.config.whRange = range;
    data.edited = edited;
    data.storeFailed = storeFailed;
    return data;
}

Scene hoursScene(const QString &name, std::function<WorkingHoursShowData(bool fa)> state) {
    // Captures state by value, since the factory outlives this call.
    return Scene{name, QSize(760, 760), [state](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen = new WorkingHoursScreen(c, {shopWidget(fa), dark}, nullptr, false);
                     screen->showState(state(fa));
                     return screen;
                 }};
}

} // namespace

std::vector<Scene> workingHoursScenes() {
    return {
        hoursScene(QStringLiteral("working-hours-off"),
                   [](bool fa) { return shown(fa, std::nullopt, false, false); }),
        hoursScene(QStringLiteral("working-hours-week"),
                   [](bool fa) { return shown(fa, shopWeek(), false, false); }),
        hoursScene(QStringLiteral("working-hours-edited"),
                   [](bool fa) { return shown(fa, shopWeek(), true, false); }),
        hoursScene(QStringLiteral("working-hours-store-failed"),
                   [](bool fa) { return shown(fa, shopWeek(), true, true); }),
    };
}

} // namespace nuvaro
