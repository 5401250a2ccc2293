#pragma once

#include "data/di.h"
#include "data/m_dialog.h"
#include "data/message.h"
#include "data/quick_reply.h"
#include "data/team.h"
#include "data/visitor.h"

#include <QMap>
#include <QSet>

#include <optional>
#include <variant>

namespace nuvaro {

struct ChatBotResponse {
    MDialog dialog;
    double percent = 0;
};

// What failed to upload and can be sent again while the chat is open.
struct ChatFailedUpload {
    bool voice = false;
    QString name;
};

// An edit or a deletion the service did not store. Each one has its own `serial`, so that the screen puts
// the operator's text back and says so once however often the state is drawn.
struct ChatUnstoredChange {
    int serial = 0;
    bool deletion = false;
    QString text; // the edited text the operator wrote
};

// A close or block of the conversation that the service did not take; the chat stays open.
enum class ChatRefusal { None, Close, Block };

struct ChatScreenInitial {};
struct ChatScreenClose {
    bool noCharge = false;
    bool ended = false; // the service closed or blocked the conversation: the chat is over
    bool closingMessageWaits = false; // the closing message was not taken; it goes out again later
};
struct ChatScreenShowMessages {
    QList<Message> messages; // the conversation's store, in store order
    Visitor visitor;
    QList<QuickReply> quickReplies;
    QList<Di> wiOperators;
    bool busy = false;
    Team team;
    QMap<QString, bool> teamSeen;
    bool editMode = false;
    bool uploading = false;
    bool setResponse = false;
    std::optional<QList<ChatBotResponse>> botResponse;
    bool replyMode = false;
    std::optional<Message> replyOn;
    // Drafts ("sending" ids) whose send is still running; any other draft was not taken by the service.
    QSet<QString> inFlight;
    std::optional<ChatFailedUpload> failedUpload;
    std::optional<ChatUnstoredChange> unstored;
    QList<Team> teams;
    bool isOperatorChat = false;
    ChatRefusal refused = ChatRefusal::None; // only on the state that follows the refusal
};

using ChatScreenState = std::variant<ChatScreenInitial, ChatScreenClose, ChatScreenShowMessages>;

} // namespace nuvaro
