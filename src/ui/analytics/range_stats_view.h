#pragma once

#include "core/jalali_calendar.h"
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

// The body both statistics screens share: whose figures (a round picture, a name and a line under it),
// the range of days, and the results area. The area shows, first that applies: the busy text while the
// service computes, nothing while no range is chosen, a way to ask (again, after a failure) while no
// figures are held, and the figures.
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

    RangeButton *rangeButton() const { return m_rangeButton; }
    QPushButton *viewButton() const { return m_view; }
    QWidget *busyArea() const { return m_busy; }
    RetryPanel *retryPanel() const { return m_failed; }
    // The figures shown; none while none are.
    QWidget *tiles() const { return m_tiles; }

Q_SIGNALS:
    // Another range was chosen: the figures held belong to the old one.
    void rangeChosen(const JalaliRange &range);
    void statisticsRequested(const JalaliRange &range);

private:
    QLayout *buildTitle();
    QWidget *buildBusy();
    QPushButton *buildViewButton();
    void ask();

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
    bool m_focusView = false;
};

} // namespace nuvaro
