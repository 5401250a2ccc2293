/*
 * Fills the shared range statistics screen with one widget's figures. The base class is given the
 * bloc and the titles, while this class supplies the rows of tiles for a loaded record and the
 * picture in the header. Both the picture and the title come from the Setup kept here.
 */
#include "ui/widget_analytics/widget_analytics_screen.h"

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

// The base is initialised first and reads `setup`; only afterwards is it moved into m_setup.
// refreshPicture reads m_setup, so it is called from the body, where that member is ready.
WidgetAnalyticsScreen::WidgetAnalyticsScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : RangeStatsScreenOf(context, context.texts().statsWidgetTitle(), setup.widget.name, setup.dark, parent,
                         WidgetAnalyticsBloc::create(context.app(), setup.widget), load)
    , m_setup(std::move(setup)) {
    view()->setTitle(m_setup.widget.name, QString());
    refreshPicture();
}

std::vector<StatRow> WidgetAnalyticsScreen::tileRows(const WidgetAnalyticsModel &record,
                                                     const AppLocalizations &t) const {
    using Span = StatPanel::Span;
    using Kind = FigureKind;
    // The rows are shown in vector order: two fixed ones, those from conversationRows, then
    // satisfaction. If conversationRows gives two rows, the result has five.
    std::vector<StatRow> rows{
        {{Span::Full, {figureTile(t.statsNewPerDay(), "mnv", Kind::Count, record.mnv)}}},
        {{Span::Wide,
          {figureTile(t.statsWithConversation(), "vc", Kind::Count, record.vc),
           figureTile(t.statsWithoutConversation(), "vnc", Kind::Count, record.vnc)}},
         {Span::Narrow, {figureTile(t.statsTotalNew(), "anv", Kind::Count, record.anv)}}},
    };
    std::ranges::move(conversationRows(record, t), std::back_inserter(rows));
    rows.push_back({{Span::Full, {{t.statsSatisfaction(), record.ps, QStringLiteral("ps"), Kind::Score}}}});
    return rows;
}

// The widget's picture stands on the widget's own colour, as the widget shows it to visitors.
void WidgetAnalyticsScreen::refreshPicture() {
    const QUrl base = m_context.app().config().serviceBaseAddress;
    const WiConfig &config = m_setup.widget.config;
    // The second address is the fallback picture. For a widget with no picture set, both addresses
    // are the same "defwi" one.
    const QPixmap picture =
        m_context.pictures().picture(servicePicture(base, config.picture.value_or(QStringLiteral("defwi"))),
                                     servicePicture(base, QStringLiteral("defwi")));
    // The fallback colour is taken with a fixed `false`, so it does not change with m_setup.dark.
    view()->pictureLabel()->setPixmap(
        roundOver(picture, config.color.value_or(Theme::forMode(false).primary()), RangeStatsView::kPicture));
}

} // namespace nuvaro
