#pragma once

#include "data/di.h"
#include "ui/home/chat_screen/chat_row.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <vector>

namespace nuvaro {

class AppLocalizations;

// Turns a conversation's stored messages into the rows of its list: the shown department's messages in
// time order, oldest first, with day labels, without the kinds that draw nothing.
struct ChatRowsInput {
    const QList<Message> &messages;
    QString teamCode;
    QString visitorAu;
    const QList<Di> &wiOperators;
    bool isOperatorChat = false;
    const QSet<QString> &inFlight;
    int limit = 150; // the newest rows made
    QString from;    // the oldest message already shown: the rows reach back at least to it
    QString visitorName = {}; // who the visitor (or the fellow operator) is, in words
};

struct ChatRows {
    std::vector<ChatRow> rows;
    bool placeholder = false; // nothing worth a list: the empty look instead
    bool older = false;       // older messages were left out
};

ChatRows buildChatRows(const ChatRowsInput &input, const AppLocalizations &texts,
                       const QDate &today = QDate::currentDate());

} // namespace nuvaro
