#pragma once

#include "data/help_qustion.h"
#include "data/quick_reply.h"

#include <QList>

namespace nuvaro {

class AppLocalizations;

// What a field that starts with "." offers: quick replies for ".", help-center articles for "..".
struct ChatSuggestion {
    bool article = false;
    QString title;
    QString subtitle;
    QString value; // a quick reply's content, or an article's code
};

QList<ChatSuggestion> chatSuggestions(const QString &text, const QList<QuickReply> &quickReplies,
                                      const QList<HelpQustion> &articles, const AppLocalizations &texts);

} // namespace nuvaro
