#pragma once

#include "data/m_dialog.h"
#include "data/message.h"
#include "data/operator.h"
#include "data/team.h"
#include "data/visitor.h"

#include <QByteArray>

#include <variant>

namespace nuvaro {

struct ChatScreenLoad {
    Visitor visitor;
    Operator op;
    bool flag = false;
};
struct ChatScreenReload {};
struct ChatScreenNewMessage {};
struct ChatScreenSendMessage {
    Message message;
};
struct ChatScreenSendFile {
    QByteArray bytes;
    QString name;
    // Stands apart from the length of bytes: nothing here ties the two together, and it stays 0
    // unless the sender sets it.
    qint64 size = 0;
};
struct ChatScreenSendVoice {
    QByteArray bytes;
};
struct ChatScreenTyping {
    QString text;
};
struct ChatScreenReplyMessage {
    Message message;
};
struct ChatScreenEditMessage {
    Message message;
};
struct ChatScreenCloseReply {};
struct ChatScreenCloseSide {
    bool flag = false;
};
struct ChatScreenCloseScreen {};
struct ChatScreenCloseConveresation {
    bool all = false;
};
struct ChatScreenBlockConveresation {};
struct ChatScreenChangeTeam {
    Team team;
};
struct ChatScreenBotResponseClicked {
    MDialog dialog;
};
// Sends again a message the service did not take (a file or recording goes as the address it was uploaded
// to, never uploaded twice); `id` is the id the list shows ("sending" + its code).
struct ChatScreenRetryMessage {
    QString id;
};
// Uploads again the file or recording whose upload failed.
struct ChatScreenRetryUpload {};
// Needs no payload, since the bloc keeps at most one failed upload, in m_failedUpload.
struct ChatScreenDropUpload {};

using ChatScreenEvent =
    std::variant<ChatScreenLoad, ChatScreenReload, ChatScreenNewMessage, ChatScreenSendMessage,
                 ChatScreenSendFile, ChatScreenSendVoice, ChatScreenTyping, ChatScreenReplyMessage,
                 ChatScreenEditMessage, ChatScreenCloseReply, ChatScreenCloseSide, ChatScreenCloseScreen,
                 ChatScreenCloseConveresation, ChatScreenBlockConveresation, ChatScreenChangeTeam,
                 ChatScreenBotResponseClicked, ChatScreenRetryMessage, ChatScreenRetryUpload,
                 ChatScreenDropUpload>;

} // namespace nuvaro
