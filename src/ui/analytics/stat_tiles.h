#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace nuvaro {

// How a figure reads.
enum class FigureKind { Count, Percent, Duration, Score };

// One figure as the tiles show it: "12", "40%", "1h 30m" (from milliseconds), a score as "4.5".
QString figureText(FigureKind kind, double value);

struct StatTile {
    QString label;
    QString value;
    QString figure; // its key in the statistics record, by which its trend is asked
    FigureKind kind = FigureKind::Count;
};

// A tile of a figure held as a whole number.
StatTile figureTile(const QString &label, const char *figure, FigureKind kind, qint64 value);

// A panel of one row: the whole row, two thirds of it holding two tiles, or one third.
struct StatPanel {
    enum class Span { Full, Wide, Narrow };
    Span span;
    std::vector<StatTile> tiles;
};

using StatRow = std::vector<StatPanel>;

// A time in milliseconds as the tiles show it: whole hours and minutes.
QString durationText(qint64 ms);

// The figures of a statistics screen as rows of panels of equal height; a figure with a key can be chosen.
QWidget *buildStatTiles(const std::vector<StatRow> &rows, bool dark, QWidget *parent);

} // namespace nuvaro
