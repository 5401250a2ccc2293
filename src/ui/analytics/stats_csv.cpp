/*
 * Builds the table in memory: the header line, then the tiles in panel order, then the days of the
 * trend, each line passing through `field` and ending in CRLF.
 */
#include "ui/analytics/stats_csv.h"

#include "core/l10n/app_localizations.h"
#include "ui/analytics/stats_trend_panel.h"

#include <QRegularExpression>

namespace nuvaro {
namespace {

QString line(const QStringList &fields) {
    QStringList written;
    for (const QString &one : fields)
        written.append(StatsCsv::field(one));
    return written.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QString StatsCsv::field(const QString &value) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    QString text = value;
    // The emptiness test comes first because front() needs a character. Plain numbers are let
    // through, so -4.5 stays a number while -4% becomes '-4%.
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()) && !number.match(text).hasMatch())
        text.prepend(u'\'');
    // Tested after the apostrophe went in, so that the apostrophe lands inside the quotes: =A1,"x"
    // is written as "'=A1,""x""".
    if (!text.contains(needsQuotes)) return text;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QByteArray StatsCsv::text(const AppLocalizations &texts, const std::vector<StatRow> &rows,
                          const JalaliRange &range, const std::optional<Trend> &trend) {
    QString table = line({texts.statsCsvFigure(), texts.statsFrom(), texts.statsTo(), texts.statsCsvValue()});
    const QString start = jalaliSlashed(range.start);
    const QString end = jalaliSlashed(range.end);
    for (const StatRow &row : rows) {
        for (const StatPanel &panel : row) {
            for (const StatTile &tile : panel.tiles)
                table += line({tile.label, start, end, tile.value});
        }
    }
    // A trend row carries its own day as both start and end, where a tile row carries the whole
    // range.
    if (trend) {
        for (const TrendDay &day : trend->shown.days) {
            const QString date = jalaliSlashed(day.day);
            table += line({trend->label, date, date, StatsTrendPanel::dayValueText(texts, day, trend->kind)});
        }
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + table.toUtf8();
}

} // namespace nuvaro
