#pragma once

#include "core/jalali_calendar.h"
#include "ui/analytics/bloc/stats_trend_state.h"
#include "ui/analytics/stat_tiles.h"

#include <QByteArray>

#include <optional>

namespace nuvaro {

class AppLocalizations;

// The figures of a statistics screen as a table for spreadsheets: UTF-8 with a byte order mark (without it
// spreadsheets read Persian as another code page), a header in the interface language, one row per figure
// over the whole range and, for the trend shown, one row per day. Each row says the figure, the days it
// covers and its value as the screen shows it.
class StatsCsv {
public:
    struct Trend {
        StatsTrendShown shown;
        QString label;
        FigureKind kind;
    };

    static QByteArray text(const AppLocalizations &texts, const std::vector<StatRow> &rows,
                           const JalaliRange &range, const std::optional<Trend> &trend);
    // One field, quoted where it has to be. A value that a spreadsheet would run as a formula is kept as a
    // text.
    static QString field(const QString &value);
};

} // namespace nuvaro
