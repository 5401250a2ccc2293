/*
 * Frames the shared statistics body in a settings page and turns between a loading page and a
 * scrolling content page. The body's signals leave as calls to the virtual send methods a subclass
 * fills in, and the subclass brings its states back through showLoading and showResults. Export
 * goes from the body's signal to exportFigures, which asks for a path, then to saveFigures, which
 * writes the body's table and has the body report the outcome.
 */
#include "ui/analytics/range_stats_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/analytics/range_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/file_chooser.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/ui_context.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QScrollArea>
#include <QStackedWidget>

namespace nuvaro {
namespace {

constexpr int kColumnWidth = 600;

} // namespace

RangeStatsScreen::RangeStatsScreen(UiContext &context, const QString &title, const QString &subtitle,
                                   bool dark, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_view(new RangeStatsView(context.texts(), dark)) {
    const AppLocalizations &texts = context.texts();
    // The failure page of the frame stays unused: a failed request is said inside the results area.
    const SettingsFrame frame = buildSettingsFrame(this, title, subtitle, texts.statsFailed(), texts, dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &RangeStatsScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_content = scrollingColumn(m_view, kColumnWidth);
    m_pages->addWidget(m_content);
    // The send methods are pure virtual here, so these lambdas must not run before the subclass is
    // built. The chosen range is left out: a load only clears, and the range goes along with
    // statisticsRequested.
    connect(m_view, &RangeStatsView::rangeChosen, this, [this] { sendLoad(); });
    connect(m_view, &RangeStatsView::statisticsRequested, this,
            [this](const JalaliRange &range) { sendGet(range); });
    connect(m_view, &RangeStatsView::figureChosen, this,
            [this](const QString &figure, const JalaliRange &range) { sendTrend(figure, range); });
    connect(m_view, &RangeStatsView::trendRetryRequested, this, [this] { sendTrendRetry(); });
    connect(m_view, &RangeStatsView::exportRequested, this, &RangeStatsScreen::exportFigures);
    connect(&context.pictures(), &PictureCache::ready, this, [this] { refreshPicture(); });
    // Whoever gives the screen focus gives it to the range: the first thing to choose.
    setFocusProxy(m_view->rangeButton());
}

bool RangeStatsScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

const AppLocalizations &RangeStatsScreen::texts() const {
    return m_context.texts();
}

void RangeStatsScreen::showLoading() {
    m_pages->setCurrentWidget(m_loading);
}

void RangeStatsScreen::showResults(bool busy, bool failed, const std::optional<std::vector<StatRow>> &tiles) {
    // Read before the page turns: only the step from loading to content takes the focus, while
    // later results leave it where the body put it.
    const bool first = m_pages->currentWidget() != m_content;
    m_view->showResults(busy, failed, tiles);
    if (!first) return;
    m_pages->setCurrentWidget(m_content);
    setFocus();
}

void RangeStatsScreen::exportFigures() {
    const std::optional<JalaliRange> range = m_view->range();
    if (!range) return;
    // Slashes in a file name would be taken for folder separators.
    const auto dashed = [](const JalaliDate &day) { return jalaliSlashed(day).replace(u'/', u'-'); };
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString offered =
        QDir(folder).filePath(texts().statsExportFileName() + u'-' + dashed(range->start) + u'-' + dashed(range->end) +
                      QStringLiteral(".csv"));
    // The screen may be destroyed while the chooser is open, so it is checked before any member is
    // used again.
    QPointer<RangeStatsScreen> alive(this);
    const QString path =
        FileChooser::saveFileName(this, texts().statsExportTitle(), texts(), offered, texts().statsExportFilter());
    if (alive && !path.isEmpty()) saveFigures(path);
}

bool RangeStatsScreen::saveFigures(const QString &path) {
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open or write leaves an earlier
    // file at that path as it was. An empty table counts as written, since only a negative count
    // means an error.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(m_view->csv()) >= 0 && file.commit();
    m_view->showExported(written, path);
    return written;
}

void RangeStatsScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
