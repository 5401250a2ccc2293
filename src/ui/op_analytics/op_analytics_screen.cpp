#include "ui/op_analytics/op_analytics_screen.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "ui/op_analytics/bloc/op_analytics_bloc.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QLabel>

namespace nuvaro {
namespace {

QString duration(qint64 ms) {
    return formatDuration(std::chrono::milliseconds(ms));
}

} // namespace

OpAnalyticsScreen::OpAnalyticsScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : RangeStatsScreen(context, context.texts().statsOpTitle(), setup.widgetName, setup.dark, parent)
    , m_setup(std::move(setup))
    , m_bloc(OpAnalyticsBloc::create(context.app(), m_setup.op, m_setup.widgetAu)) {
    view()->setTitle(m_setup.op.name.value_or(m_setup.op.mail), m_setup.op.post.value_or(QString()));
    refreshPicture();
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    showLoading();
    if (load) m_bloc->add(OpAnalyticsLoadEvent{});
}

OpAnalyticsScreen::~OpAnalyticsScreen() {
    m_bloc->close();
}

void OpAnalyticsScreen::showState(const OpAnalyticsState &state) {
    const auto *loaded = std::get_if<OpAnalyticsLoaded>(&state);
    if (!loaded) {
        showLoading();
        return;
    }
    std::optional<std::vector<StatRow>> tiles;
    if (loaded->record) tiles = tileRows(*loaded->record, m_context.texts());
    showResults(loaded->busy, loaded->failed, tiles);
}

std::vector<StatRow> OpAnalyticsScreen::tileRows(const OpAnalyticsModel &record, const AppLocalizations &t) {
    using Span = StatPanel::Span;
    return {
        {{Span::Full, {{t.statsParticipation(), QString::number(record.ppr) + u'%'}}}},
        {{Span::Wide,
          {{t.statsTotalActivity(), duration(record.at)}, {t.statsAveragePerDay(), duration(record.mtpd)}}},
         {Span::Narrow, {{t.statsSatisfaction(), record.ps}}}},
        {{Span::Narrow, {{t.statsAccepted(), QString::number(record.ac)}}},
         {Span::Wide,
          {{t.statsResponseTime(), duration(record.mtr)}, {t.statsCloseTime(), duration(record.mtc)}}}},
        {{Span::Wide,
          {{t.statsSent(), QString::number(record.cs)}, {t.statsReceived(), QString::number(record.cr)}}},
         {Span::Narrow, {{t.statsAll(), QString::number(record.am)}}}},
    };
}

void OpAnalyticsScreen::sendLoad() {
    m_bloc->add(OpAnalyticsLoadEvent{});
}

void OpAnalyticsScreen::sendGet(const JalaliRange &range) {
    m_bloc->add(OpAnalyticsGetAnalyticsEvent{range.start, range.end});
}

void OpAnalyticsScreen::refreshPicture() {
    const QUrl base = m_context.app().config().serviceBaseAddress;
    const QPixmap picture = m_context.pictures().picture(servicePicture(base, m_setup.op.picture),
                                                         servicePicture(base, QStringLiteral("none")));
    view()->pictureLabel()->setPixmap(
        roundOver(picture, Theme::forMode(m_setup.dark).border(), RangeStatsView::kPicture));
}

} // namespace nuvaro
