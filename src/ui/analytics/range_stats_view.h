#pragma once

#include "core/jalali_calendar.h"
#include "ui/analytics/bloc/stats_trend_state.h"
#include "ui/analytics/stat_tiles.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace nuvaro {

class ActivityIndicator;
class AppLocalizations;
class RangeButton;
class RetryPanel;
class StatsTrendPanel;

// The body both statistics screens share: whose figures (a round picture, a name and a line under it),
// the range of days, and the results area. The area shows, first that applies: the busy text while the
// service computes, nothing while no range is chosen, a way to ask (again, after a failure) while no
// figures are held, and the figures. Under the figures, the chosen one day by day, and a way to save what
// is shown as a table.
class RangeStatsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPicture = 65;

    RangeStatsView(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    QLabel *pictureLabel() const { return m_picture; }
    void setTitle(const QString &name, const QString &subline);

    std::optional<JalaliRange> range() const { return m_range; }
    void setRange(const JalaliRange &range);
    // `tiles`: the figures held, none while there are none.
    void showResults(bool busy, bool failed, const std::optional<std::vector<StatRow>> &tiles);
    // Offers the chosen range, or this month up to today, in the range picker.
    void openPicker();
    void showTrend(const StatsTrendState &trend);
    // The figures shown, and the trend as far as it is read, as a spreadsheet reads them.
    QByteArray csv() const;
    // Says where the table was saved, or that it could not be.
    void showExported(bool written, const QString &path);

    RangeButton *rangeButton() const { return m_rangeButton; }
    QPushButton *viewButton() const { return m_view; }
    QWidget *busyArea() const { return m_busy; }
    RetryPanel *retryPanel() const { return m_failed; }
    // The figures shown; none while none are.
    QWidget *tiles() const { return m_tiles; }
    StatsTrendPanel *trendPanel() const { return m_trend; }
    QPushButton *exportButton() const { return m_export; }
    QLabel *exportNote() const { return m_exportNote; }

Q_SIGNALS:
    // Another range was chosen: the figures held belong to the old one.
    void rangeChosen(const JalaliRange &range);
    void statisticsRequested(const JalaliRange &range);
    void figureChosen(const QString &figure, const JalaliRange &range);
    void trendRetryRequested();
    void exportRequested();

private:
    QLayout *buildTitle();
    QWidget *buildBusy();
    QPushButton *buildViewButton();
    QWidget *buildExportRow();
    void ask();
    void showTiles(const std::vector<StatRow> &rows);
    void markChosen();
    const StatTile *tileOf(const QString &figure) const;

    const AppLocalizations &m_texts;
    bool m_dark;
    std::optional<JalaliRange> m_range;
    QVBoxLayout *m_column;
    QLabel *m_picture;
    QLabel *m_name;
    QLabel *m_subline;
    RangeButton *m_rangeButton;
    QWidget *m_busy;
    QPushButton *m_view;
    RetryPanel *m_failed;
    QWidget *m_tiles = nullptr;
    std::vector<StatRow> m_rows;
    StatsTrendPanel *m_trend;
    std::optional<StatsTrendShown> m_trendShown;
    // Set while the row is built, so before it.
    QPushButton *m_export = nullptr;
    QLabel *m_exportNote = nullptr;
    QWidget *m_exportRow;
    bool m_focusView = false;
};

} // namespace nuvaro
