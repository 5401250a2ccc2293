/*
 * Shows one operator's figures for a range of days in one widget, on top of the shared range
 * statistics screen. The base class is handed a bloc made for that operator and widget, while the
 * overrides here turn a record into rows of tiles and draw the operator's picture.
 */
#include "ui/op_analytics/op_analytics_screen.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "ui/analytics/conversation_rows.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QLabel>

#include <algorithm>
#include <iterator>

namespace nuvaro {

OpAnalyticsScreen::OpAnalyticsScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : RangeStatsScreenOf(context, context.texts().statsOpTitle(), setup.widgetName, setup.dark, parent,
                         OpAnalyticsBloc::create(context.app(), setup.op, setup.widgetAu), load)
    , m_setup(std::move(setup)) {
    // These lines need m_setup, which is set only after the base class has been built from the
    // setup argument. An operator without a name is titled by the mail.
    view()->setTitle(m_setup.op.name.value_or(m_setup.op.mail), m_setup.op.post.value_or(QString()));
    refreshPicture();
}

std::vector<StatRow> OpAnalyticsScreen::tileRows(const OpAnalyticsModel &record,
                                                 const AppLocalizations &t) const {
    using Span = StatPanel::Span;
    using Kind = FigureKind;
    std::vector<StatRow> rows{
        {{Span::Full, {figureTile(t.statsParticipation(), "ppr", Kind::Percent, record.ppr)}}},
        {{Span::Wide,
          {figureTile(t.statsTotalActivity(), "at", Kind::Duration, record.at),
           figureTile(t.statsAveragePerDay(), "mtpd", Kind::Duration, record.mtpd)}},
         {Span::Narrow, {{t.statsSatisfaction(), record.ps, QStringLiteral("ps"), Kind::Score}}}},
    };
    // The conversation rows go below the two rows built above.
    std::ranges::move(conversationRows(record, t), std::back_inserter(rows));
    return rows;
}

void OpAnalyticsScreen::refreshPicture() {
    const QUrl base = m_context.app().config().serviceBaseAddress;
    const QPixmap picture = m_context.pictures().picture(servicePicture(base, m_setup.op.picture),
                                                         servicePicture(base, QStringLiteral("none")));
    view()->pictureLabel()->setPixmap(
        roundOver(picture, Theme::forMode(m_setup.dark).border(), RangeStatsView::kPicture));
}

} // namespace nuvaro
