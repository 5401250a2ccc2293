/*
 * Pictures the history search dialog in its five states: idle, results, nothing found, failed and
 * unavailable. Each scene passes a function that makes the state for a language, and searchScene
 * builds the screen, types the query where one belongs and then shows the state. No search is run:
 * the hits are samples whose times are counted back from the present.
 */
#include "gallery.h"

#include "core/l10n/app_localizations.h"
#include "ui/home/history_search/history_search_screen.h"
#include "ui/utils/ui_context.h"

#include <QDateTime>
#include <QLineEdit>

namespace nuvaro {
namespace {

// Counted from the current time so that a hit keeps its age whenever the gallery runs: at
// 14:30:00, 12 minutes give 14:18:00 of the same day.
QString minutesAgo(int minutes) {
    return QDateTime::currentDateTime().addSecs(-60 * minutes).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

HistoryHit hit(const QString &channel, qint64 key, const QString &text, int minutes) {
    // The visitor's part is cut from the channel up to the first hyphen: "vimaryam7q-wishop" gives
    // "vimaryam7q". The key is stored twice, as a number and as text.
    return HistoryHit{channel, key, text, minutesAgo(minutes), channel.section(u'-', 0, 0), QString::number(key)};
}

HistorySearchFound found(bool fa) {
    const QString query = pick(fa, "تحویل", "deliver");
    HistorySearchGroup first{QStringLiteral("vimaryam7q-wishop"), QStringLiteral("vimaryam7q"), QStringLiteral("wishop"),
                             pick(fa, "مریم حسینی", "Maryam Hosseini"), {}};
    // The two hits are 12 minutes and 26 hours old, newest first, and the longer text gives the
    // row more than a short line to fit.
    first.hits = {hit(first.channel, 41, pick(fa, "سفارش ۱۲۴۵ کی تحویل می‌شود؟", "When will order 1245 be delivered?"), 12),
                  hit(first.channel, 17,
                      pick(fa, "سلام، بسته‌ای که هفتهٔ پیش خریدم هنوز نرسیده؛ لطفاً بگویید تحویل آن چه روزی است",
                           "Hello, the parcel I bought last week has not come yet; please say on which day it will be delivered"),
                      60 * 26)};
    // This group has an empty name, so the screen has to head it without one.
    HistorySearchGroup second{QStringLiteral("vireza42-wishop"), QStringLiteral("vireza42"), QStringLiteral("wishop"),
                              QString(), {}};
    // The Persian word here is spelled with the Arabic yeh, unlike the query, and the difference
    // is deliberate data: keep it when editing. The age is 4320 minutes, three days.
    second.hits = {hit(second.channel, 3, pick(fa, "تحويل امروز انجام شد، ممنون", "Delivered today, thank you"), 60 * 24 * 3)};
    return HistorySearchFound{query, {first, second}};
}

Scene searchScene(const char *name, std::function<HistorySearchState(bool fa)> state, bool typed) {
    return Scene{QString::fromLatin1(name), QSize(1000, 700),
                 [state, typed](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen = new HistorySearchScreen(c, dark);
                     // The text is set before the state, so whatever the field's change signal
                     // sets off has already run when showState decides the final picture.
                     if (typed) screen->field()->setText(pick(fa, "تحویل", "deliver"));
                     screen->showState(state(fa));
                     return screen;
                 },
                 true};
}

} // namespace

std::vector<Scene> historySearchScenes() {
    // The query in a state must be the same word that searchScene types, otherwise field and
    // message would disagree. The states without a query leave the field empty.
    return {
        searchScene("history-search-empty", [](bool) { return HistorySearchState(HistorySearchIdle{}); }, false),
        searchScene("history-search-results", [](bool fa) { return HistorySearchState(found(fa)); }, true),
        searchScene("history-search-no-results",
                    [](bool fa) { return HistorySearchState(HistorySearchNothingFound{pick(fa, "تحویل", "deliver")}); },
                    true),
        searchScene("history-search-failed",
                    [](bool fa) { return HistorySearchState(HistorySearchFailed{pick(fa, "تحویل", "deliver")}); }, true),
        searchScene("history-search-unavailable", [](bool) { return HistorySearchState(HistorySearchUnavailable{}); },
                    false),
    };
}

} // namespace nuvaro
