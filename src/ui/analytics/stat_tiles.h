#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace nuvaro {

struct StatTile {
    QString label;
    QString value;
};

// A panel of one row: the whole row, two thirds of it holding two tiles, or one third.
struct StatPanel {
    enum class Span { Full, Wide, Narrow };
    Span span;
    std::vector<StatTile> tiles;
};

using StatRow = std::vector<StatPanel>;

// A time in milliseconds as the tiles show it: whole hours and minutes.
QString durationText(qint64 ms);

// The figures of a statistics screen as rows of panels of equal height.
QWidget *buildStatTiles(const std::vector<StatRow> &rows, QWidget *parent);

} // namespace nuvaro
