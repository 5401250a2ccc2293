/*
 * Arranges the six conversation figures into two rows of tiles, pairing each with its translated
 * caption, key and kind.
 */
#include "ui/analytics/conversation_rows.h"

#include "core/l10n/app_localizations.h"

namespace nuvaro {

std::vector<StatRow> conversationRows(const ConversationFigures &figures, const AppLocalizations &t) {
    using Span = StatPanel::Span;
    using Kind = FigureKind;
    // The rows mirror each other: narrow then wide, wide then narrow. Only mtr and mtc are
    // durations.
    return {
        {{Span::Narrow, {figureTile(t.statsAccepted(), "ac", Kind::Count, figures.ac)}},
         {Span::Wide,
          {figureTile(t.statsResponseTime(), "mtr", Kind::Duration, figures.mtr),
           figureTile(t.statsCloseTime(), "mtc", Kind::Duration, figures.mtc)}}},
        {{Span::Wide,
          {figureTile(t.statsSent(), "cs", Kind::Count, figures.cs),
           figureTile(t.statsReceived(), "cr", Kind::Count, figures.cr)}},
         {Span::Narrow, {figureTile(t.statsAll(), "am", Kind::Count, figures.am)}}},
    };
}

} // namespace nuvaro
