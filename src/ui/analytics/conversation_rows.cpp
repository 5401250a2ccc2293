/*
 * Arranges six conversation figures as two rows of captioned tiles, formatting counts as plain
 * numbers and the two mean times as durations.
 */
#include "ui/analytics/conversation_rows.h"

#include "core/l10n/app_localizations.h"

namespace nuvaro {

std::vector<StatRow> conversationRows(const ConversationFigures &figures, const AppLocalizations &t) {
    using Span = StatPanel::Span;
    // The rows mirror each other: narrow then wide, then wide then narrow.
    return {
        {{Span::Narrow, {{t.statsAccepted(), QString::number(figures.ac)}}},
         {Span::Wide,
          {{t.statsResponseTime(), durationText(figures.mtr)},
           {t.statsCloseTime(), durationText(figures.mtc)}}}},
        {{Span::Wide,
          {{t.statsSent(), QString::number(figures.cs)}, {t.statsReceived(), QString::number(figures.cr)}}},
         {Span::Narrow, {{t.statsAll(), QString::number(figures.am)}}}},
    };
}

} // namespace nuvaro
