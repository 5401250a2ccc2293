#pragma once

#include "ui/analytics/range_stats_view.h"

#include <QWidget>

class QStackedWidget;

namespace nuvaro {

class AppLocalizations;
class UiContext;

// What both statistics screens are: the settings bar with Back, a turning arc until the state holder has
// spoken, then the shared body in a centred, scrolling column. A screen says how to ask its state holder
// and draws its own picture and figures.
class RangeStatsScreen : public QWidget {
    Q_OBJECT
public:
    RangeStatsScreen(UiContext &context, const QString &title, const QString &subtitle, bool dark,
                     QWidget *parent = nullptr);

    RangeStatsView *view() const { return m_view; }
    bool showsLoading() const;
    // Writes the figures shown to `path` and says how that went; whether they were written.
    bool saveFigures(const QString &path);

Q_SIGNALS:
    void closeRequested();

protected:
    // Drops the figures held: another range is being looked at.
    virtual void sendLoad() = 0;
    virtual void sendGet(const JalaliRange &range) = 0;
    virtual void sendTrend(const QString &figure, const JalaliRange &range) = 0;
    virtual void sendTrendRetry() = 0;
    virtual void refreshPicture() = 0;

    const AppLocalizations &texts() const;
    void showLoading();
    void showResults(bool busy, bool failed, const std::optional<std::vector<StatRow>> &tiles);
    void keyPressEvent(QKeyEvent *event) override;

    UiContext &m_context;

private Q_SLOTS:
    // Asks where to save the figures shown, and saves them there.
    void exportFigures();

private:
    RangeStatsView *m_view;
    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_content;
};

} // namespace nuvaro
