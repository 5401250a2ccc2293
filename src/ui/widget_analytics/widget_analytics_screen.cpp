#include "ui/widget_analytics/widget_analytics_screen.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_analytics/bloc/widget_analytics_bloc.h"

#include <QLabel>

namespace nuvaro {
namespace {

QString duration(qint64 ms) {
    return formatDuration(std::chrono::milliseconds(ms));
}

} // namespace

WidgetAnalyticsScreen::WidgetAnalyticsScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : RangeStatsScreen(context, context.texts().statsWidgetTitle(), setup.widget.name, setup.dark, parent)
    , m_setup(std::move(setup))
    , m_bloc(WidgetAnalyticsBloc::create(context.app(), m_setup.widget)) {
    view()->setTitle(m_setup.widget.name, QString());
    refreshPicture();
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    showLoading();
    if (load) m_bloc->add(WidgetAnalyticsLoadEvent{});
}

WidgetAnalyticsScreen::~WidgetAnalyticsScreen() {
    m_bloc->close();
}

void WidgetAnalyticsScreen::showState(const WidgetAnalyticsState &state) {
    const auto *loaded = std::get_if<WidgetAnalyticsLoaded>(&state);
    if (!loaded) {
        showLoading();
        return;
    }
    std::optional<std::vector<StatRow>> tiles;
    if (loaded->record) tiles = tileRows(*loaded->record, m_context.texts());
    showResults(loaded->busy, loaded->failed, tiles);
}

std::vector<StatRow> WidgetAnalyticsScreen::tileRows(const WidgetAnalyticsModel &record,
                                                     const AppLocalizations &t) {
    using Span = StatPanel::Span;
    return {
        {{Span::Full, {{t.statsNewPerDay(), QString::number(record.mnv)}}}},
        {{Span::Wide,
          {{t.statsWithConversation(), QString::number(record.vc)},
           {t.statsWithoutConversation(), QString::number(record.vnc)}}},
         {Span::Narrow, {{t.statsTotalNew(), QString::number(record.anv)}}}},
        {{Span::Narrow, {{t.statsAccepted(), QString::number(record.ac)}}},
         {Span::Wide,
          {{t.statsResponseTime(), duration(record.mtr)}, {t.statsCloseTime(), duration(record.mtc)}}}},
        {{Span::Wide,
          {{t.statsSent(), QString::number(record.cs)}, {t.statsReceived(), QString::number(record.cr)}}},
         {Span::Narrow, {{t.statsAll(), QString::number(record.am)}}}},
        {{Span::Full, {{t.statsSatisfaction(), record.ps}}}},
    };
}

void WidgetAnalyticsScreen::sendLoad() {
    m_bloc->add(WidgetAnalyticsLoadEvent{});
}

void WidgetAnalyticsScreen::sendGet(const JalaliRange &range) {
    m_bloc->add(WidgetAnalyticsGetAnalyticsEvent{range.start, range.end});
}

// The widget's picture stands on the widget's own colour, as the widget shows it to visitors.
void WidgetAnalyticsScreen::refreshPicture() {
    const QUrl base = m_context.app().config().serviceBaseAddress;
    const WiConfig &config = m_setup.widget.config;
    const QPixmap picture =
        m_context.pictures().picture(servicePicture(base, config.picture.value_or(QStringLiteral("defwi"))),
                                     servicePicture(base, QStringLiteral("defwi")));
    view()->pictureLabel()->setPixmap(
        roundOver(picture, config.color.value_or(Theme::forMode(false).primary()), RangeStatsView::kPicture));
}

} // namespace nuvaro
