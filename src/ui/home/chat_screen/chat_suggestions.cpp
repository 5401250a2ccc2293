/*
 * Picks suggestions by the prefix of the typed text, testing two dots before one because a text
 * that starts with two also starts with one.
 */
#include "ui/home/chat_screen/chat_suggestions.h"

#include "core/l10n/app_localizations.h"

namespace nuvaro {

QList<ChatSuggestion> chatSuggestions(const QString &text, const QList<QuickReply> &quickReplies,
                                      const QList<HelpQustion> &articles, const AppLocalizations &texts) {
    QList<ChatSuggestion> found;
    if (text.startsWith(QStringLiteral(".."))) {
        const QString wanted = text.mid(2);
        for (const HelpQustion &article : articles) {
            if (!article.title.contains(wanted)) continue;
            const QString subtitle =
                article.elements.size() > 1 ? article.elements.at(1).data : texts.chatArticles();
            found.append({true, article.title, subtitle, article.code});
        }
        return found;
    }
    if (!text.startsWith(u'.')) return found;
    QString wanted = text;
    // Removes every dot, so ".a.b" searches for "ab". A lone "." leaves an empty string, which any
    // reply contains, so the whole list is offered.
    wanted.remove(u'.');
    for (const QuickReply &reply : quickReplies) {
        if (reply.title.contains(wanted) || reply.content.contains(wanted))
            found.append({false, reply.title, reply.content, reply.content});
    }
    return found;
}

} // namespace nuvaro
