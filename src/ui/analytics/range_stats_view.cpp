/*
 * Lays out the shared statistics body and decides which part of its results area is seen. A range
 * chosen in the picker is kept and announced, which leads the screen to clear the old figures; the
 * view button or the retry panel then asks for new ones, and showResults draws the answer. The
 * rows kept there are what showTrend and csv look figures up in, so showTrend has to follow each
 * showResults. Choosing a tile only emits a signal; the mark on it comes back through showTrend.
 */
#include "ui/analytics/range_stats_view.h"

#include "core/l10n/app_localizations.h"
#include "ui/analytics/jalali_range_picker.h"
#include "ui/analytics/range_button.h"
#include "ui/analytics/analytic_item.h"
#include "ui/analytics/stats_csv.h"
#include "ui/analytics/stats_trend_panel.h"
#include "ui/analytics/trend_chart.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/theme.h"

#include "core/bidi_text.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {

// The build methods run in the initialiser list, in the order the members are declared, so they
// may use only members declared before their own.
RangeStatsView::RangeStatsView(const AppLocalizations &texts, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_texts(texts)
    , m_dark(dark)
    , m_column(new QVBoxLayout(this))
    , m_picture(new QLabel(this))
    , m_name(new QLabel(this))
    , m_subline(new QLabel(this))
    , m_rangeButton(new RangeButton(texts, dark, this))
    , m_busy(buildBusy())
    , m_view(buildViewButton())
    , m_failed(new RetryPanel(texts.statsFailed(), texts.tryAgain(), dark, this))
    , m_trend(new StatsTrendPanel(texts, dark, this))
    , m_exportRow(buildExportRow()) {
    m_column->setContentsMargins(0, 20, 0, 20);
    m_column->setSpacing(14);
    m_picture->setObjectName(QStringLiteral("statsPicture"));
    m_picture->setFixedSize(kPicture, kPicture);
    m_column->addWidget(m_picture, 0, Qt::AlignHCenter);
    m_column->addLayout(buildTitle());
    m_column->addSpacing(6);
    connect(m_rangeButton, &QPushButton::clicked, this, &RangeStatsView::openPicker);
    m_column->addWidget(m_rangeButton, 0, Qt::AlignHCenter);
    m_column->addSpacing(6);
    m_column->addWidget(m_busy);
    connect(m_view, &QPushButton::clicked, this, &RangeStatsView::ask);
    m_column->addWidget(m_view, 0, Qt::AlignHCenter);
    connect(m_failed, &RetryPanel::retryRequested, this, &RangeStatsView::ask);
    m_column->addWidget(m_failed);
    connect(m_trend, &StatsTrendPanel::retryRequested, this, &RangeStatsView::trendRetryRequested);
    m_column->addWidget(m_trend);
    m_column->addWidget(m_exportRow);
    m_column->addStretch(1);
    // Starts with no range and no figures, which hides everything below the range button.
    showResults(false, false, std::nullopt);
}

QLayout *RangeStatsView::buildTitle() {
    m_name->setObjectName(QStringLiteral("statsName"));
    m_name->setProperty("role", QStringLiteral("title"));
    auto *edit = new MaterialIcon(QStringLiteral("edit"), 16, this);
    edit->setColor(Theme::forMode(m_dark).mutedText());
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addStretch();
    nameRow->addWidget(m_name);
    nameRow->addWidget(edit);
    nameRow->addStretch();
    m_subline->setObjectName(QStringLiteral("statsSubline"));
    m_subline->setProperty("role", QStringLiteral("muted"));
    m_subline->setAlignment(Qt::AlignCenter);
    auto *title = new QVBoxLayout;
    title->setSpacing(4);
    title->addLayout(nameRow);
    title->addWidget(m_subline);
    return title;
}

// The glyph and the text are laid out by hand: a styled button with an icon parts them in right-to-left
// text.
QPushButton *RangeStatsView::buildViewButton() {
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("statsView"));
    button->setProperty("role", QStringLiteral("filled"));
    // The button itself has no text, only child widgets, so a screen reader needs the name set
    // here.
    button->setAccessibleName(m_texts.statsView());
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(200, 46);
    auto *glyph = new MaterialIcon(QStringLiteral("bar_chart"), 20, button);
    glyph->setColor(Qt::white);
    auto *text = new QLabel(m_texts.statsView(), button);
    text->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(8);
    row->addStretch();
    for (QWidget *part : std::initializer_list<QWidget *>{glyph, text}) {
        // Presses on the glyph and the text pass through to the button beneath them.
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(part);
    }
    row->addStretch();
    return button;
}

QWidget *RangeStatsView::buildExportRow() {
    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(10);
    m_export = new QPushButton(m_texts.statsExport(), row);
    m_export->setObjectName(QStringLiteral("statsExport"));
    m_export->setProperty("role", QStringLiteral("floating"));
    m_export->setAutoDefault(false);
    m_export->setCursor(Qt::PointingHandCursor);
    connect(m_export, &QPushButton::clicked, this, &RangeStatsView::exportRequested);
    line->addWidget(m_export);
    m_exportNote = new QLabel(row);
    m_exportNote->setObjectName(QStringLiteral("statsExportNote"));
    m_exportNote->setWordWrap(true);
    m_exportNote->hide();
    line->addWidget(m_exportNote, 1);
    line->addStretch();
    return row;
}

QWidget *RangeStatsView::buildBusy() {
    auto *busy = new QWidget(this);
    busy->setObjectName(QStringLiteral("statsBusy"));
    auto *column = new QVBoxLayout(busy);
    column->setSpacing(12);
    column->addWidget(new ActivityIndicator(36, busy), 0, Qt::AlignHCenter);
    auto *text = new QLabel(m_texts.statsBusy(), busy);
    text->setObjectName(QStringLiteral("statsBusyText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setProperty("role", QStringLiteral("muted"));
    column->addWidget(text);
    return busy;
}

void RangeStatsView::setTitle(const QString &name, const QString &subline) {
    m_name->setText(name);
    m_subline->setText(subline);
    // A hidden label takes no room in the layout, so an empty line leaves no gap under the name.
    m_subline->setVisible(!subline.isEmpty());
}

// Neither emits rangeChosen nor redraws the results area: the parts that depend on a range change
// only at the next showResults.
void RangeStatsView::setRange(const JalaliRange &range) {
    m_range = range;
    m_rangeButton->setRange(range.start, range.end);
}

void RangeStatsView::showResults(bool busy, bool failed, const std::optional<std::vector<StatRow>> &tiles) {
    const bool ranged = m_range.has_value();
    // Figures count only with a range and no request running. With a range, not busy and no tiles,
    // `failed` picks between the retry panel and the view button; tiles that arrive while busy is
    // true are not drawn.
    const bool held = ranged && !busy && tiles.has_value();
    // Asking hides what was pressed to ask; the keyboard goes back to the range rather than nowhere.
    const QWidget *focused = QApplication::focusWidget();
    // Worked out before anything is hidden, because hiding a focused widget moves the focus. It
    // also guards the use of `focused` further down: a focused tile is gone after the delete,
    // while the view button and the retry panel stay.
    const bool askedHere = focused && (focused == m_view || m_failed->isAncestorOf(focused));
    m_busy->setVisible(busy);
    m_view->setVisible(ranged && !busy && !tiles && !failed);
    m_failed->setVisible(ranged && !busy && !tiles && failed);
    // Deleted at once, which also takes the tiles out of the column. This method must therefore
    // not run from inside a tile's own signal.
    delete m_tiles;
    m_tiles = nullptr;
    // Replacing the rows ends the life of pointers handed out by tileOf.
    m_rows = held ? *tiles : std::vector<StatRow>{};
    if (held) showTiles(*tiles);
    m_trend->setVisible(held);
    m_exportRow->setVisible(held);
    m_exportNote->hide();
    if (askedHere && !focused->isVisible()) m_rangeButton->setFocus();
    // The wish set by openPicker stays pending until a state shows the button, so a busy state in
    // between does not lose it.
    if (m_focusView && m_view->isVisibleTo(this)) {
        m_focusView = false;
        m_view->setFocus();
    }
}

void RangeStatsView::showTiles(const std::vector<StatRow> &rows) {
    m_tiles = buildStatTiles(rows, m_dark, this);
    // The trend panel marks the place: tiles go just above it however many widgets come before.
    m_column->insertWidget(m_column->indexOf(m_trend), m_tiles);
    // Tiles made after the trend: the keyboard is told that they come before it.
    QWidget *previous = m_failed->retryButton();
    for (AnalyticItem *item : m_tiles->findChildren<AnalyticItem *>()) {
        connect(item, &AnalyticItem::chosen, this, [this](const QString &figure) {
            // The range is read when the tile is pressed, not when it is built.
            if (m_range) Q_EMIT figureChosen(figure, *m_range);
        });
        setTabOrder(previous, item);
        previous = item;
    }
    for (QWidget *next : std::initializer_list<QWidget *>{m_trend->chart(), m_trend->retryButton(), m_export}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // New tiles carry no mark yet, so the figure of the trend still shown is marked again.
    markChosen();
}

void RangeStatsView::markChosen() {
    if (!m_tiles) return;
    const QString figure = m_trendShown ? m_trendShown->figure : QString();
    // Without a trend the figure is empty, and a tile with an empty figure would match it; the
    // first test keeps such a tile unmarked.
    for (AnalyticItem *item : m_tiles->findChildren<AnalyticItem *>())
        item->setChosen(!figure.isEmpty() && item->figure() == figure);
}

// Returns the first tile with this figure, or null. The pointer reaches into m_rows and holds only
// until the next showResults.
const StatTile *RangeStatsView::tileOf(const QString &figure) const {
    for (const StatRow &row : m_rows) {
        for (const StatPanel &panel : row) {
            for (const StatTile &tile : panel.tiles) {
                if (tile.figure == figure) return &tile;
            }
        }
    }
    return nullptr;
}

void RangeStatsView::showTrend(const StatsTrendState &trend) {
    const auto *shown = std::get_if<StatsTrendShown>(&trend);
    // The label and kind are taken from the tile, so a trend whose figure is not among the current
    // rows falls back to the hint and is forgotten.
    const StatTile *tile = shown ? tileOf(shown->figure) : nullptr;
    if (tile) {
        m_trendShown = *shown;
        m_trend->showTrend(*shown, tile->label, tile->kind);
    } else {
        m_trendShown.reset();
        m_trend->showHint();
    }
    markChosen();
}

QByteArray RangeStatsView::csv() const {
    if (!m_range) return {};
    std::optional<StatsCsv::Trend> trend;
    // showTrend keeps a trend only when its tile was found, and the lookup here relies on the rows
    // being the same since then.
    if (m_trendShown) {
        const StatTile *tile = tileOf(m_trendShown->figure);
        trend = StatsCsv::Trend{*m_trendShown, tile->label, tile->kind};
    }
    return StatsCsv::text(m_texts, m_rows, *m_range, trend);
}

void RangeStatsView::showExported(bool written, const QString &path) {
    // Isolated so that right-to-left text around the path does not reorder its parts.
    const QString where = isolateLtr(QDir::toNativeSeparators(path));
    m_exportNote->setText(written ? m_texts.statsExportSaved().arg(where) : m_texts.statsExportFailed().arg(where));
    const Theme theme = Theme::forMode(m_dark);
    m_exportNote->setStyleSheet(
        QStringLiteral("color: %1;").arg(cssColor(written ? theme.mutedText() : theme.danger())));
    m_exportNote->show();
}

void RangeStatsView::openPicker() {
    const JalaliDate today = jalaliToday();
    // With no range yet and today at 1403/5/17, the offer is 1403/5/1 to 1403/5/17. Today is read
    // once, so both ends agree even around midnight.
    const JalaliRange offered = m_range.value_or(JalaliRange{{today.year, today.month, 1}, today});
    const std::optional<JalaliRange> chosen = JalaliRangePicker::pick(this, m_texts, m_dark, offered);
    // Choosing the same range again changes nothing, so the figures held stay on screen.
    if (!chosen || chosen == m_range) return;
    setRange(*chosen);
    // The way to ask for the new range's figures is the next thing to press.
    m_focusView = true;
    // Emitted last: the range and the focus wish must be in place if a listener redraws the
    // results at once.
    Q_EMIT rangeChosen(*chosen);
}

// Serves both the view button and the retry panel, so a retry asks for the range chosen now.
void RangeStatsView::ask() {
    if (m_range) Q_EMIT statisticsRequested(*m_range);
}

} // namespace nuvaro
