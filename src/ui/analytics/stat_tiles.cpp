/*
 * Turns rows of statistics into a column of card panels and formats raw numbers as the text on the
 * tiles. figureTile pairs that text with the figure's key and kind; buildStatTiles hands label,
 * text and key to each item, and the key lets a pressed tile be traced back to its figure.
 */
#include "ui/analytics/stat_tiles.h"

#include "core/number_format.h"
#include "core/relative_time.h"
#include "ui/analytics/analytic_item.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kPanelHeight = 130;

// Stretch factors, relative to the row: Wide beside Narrow shares it 2 to 1, but a Narrow panel
// alone still fills it.
int thirds(StatPanel::Span span) {
    switch (span) {
    case StatPanel::Span::Full:
        return 3;
    case StatPanel::Span::Wide:
        return 2;
    case StatPanel::Span::Narrow:
        return 1;
    }
    return 1;
}

QFrame *buildPanel(const StatPanel &panel, bool dark, QWidget *parent) {
    auto *frame = new QFrame(parent);
    frame->setProperty("role", QStringLiteral("card"));
    frame->setFixedHeight(kPanelHeight);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 6, 6, 6);
    for (const StatTile &tile : panel.tiles) {
        auto *item = new AnalyticItem(tile.label, tile.value, frame);
        item->setFigure(tile.figure, dark);
        row->addWidget(item, 1);
    }
    return frame;
}

} // namespace

QString durationText(qint64 ms) {
    return formatDuration(std::chrono::milliseconds(ms));
}

// A duration is taken as milliseconds and loses its fraction: 1500.7 is formatted as 1500. Counts
// and scores share the plain number format.
QString figureText(FigureKind kind, double value) {
    switch (kind) {
    case FigureKind::Percent:
        return wholeOrRealText(value) + u'%';
    case FigureKind::Duration:
        return durationText(qint64(value));
    case FigureKind::Count:
    case FigureKind::Score:
        break;
    }
    return wholeOrRealText(value);
}

StatTile figureTile(const QString &label, const char *figure, FigureKind kind, qint64 value) {
    return {label, figureText(kind, double(value)), QString::fromLatin1(figure), kind};
}

// The widget belongs to `parent`, and deleting it removes its panels and items too. Empty rows
// give an empty widget, not null.
QWidget *buildStatTiles(const std::vector<StatRow> &rows, bool dark, QWidget *parent) {
    auto *tiles = new QWidget(parent);
    tiles->setObjectName(QStringLiteral("statTiles"));
    auto *column = new QVBoxLayout(tiles);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const StatRow &panels : rows) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        for (const StatPanel &panel : panels)
            row->addWidget(buildPanel(panel, dark, tiles), thirds(panel.span));
        column->addLayout(row);
    }
    return tiles;
}

} // namespace nuvaro
