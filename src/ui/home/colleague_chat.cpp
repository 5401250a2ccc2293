/*
 * Represents a chat between two operators as a Visitor, so that it fits where visitor chats are
 * used. makeColleagueChat() fills the fields that have no meaning here with a filler text, and the
 * other functions recognise such a chat, find a name to show and lead back to the operator behind
 * it.
 */
#include "ui/home/colleague_chat.h"

#include "ui/home/conversation_ownership.h"

namespace nuvaro {
namespace {

const QString kFiller = QStringLiteral("NaN");

} // namespace

// Ignores case, so the "Nan" that makeColleagueChat() puts into descr counts as empty too.
QString withoutFiller(const QString &value) {
    return value.compare(kFiller, Qt::CaseInsensitive) == 0 ? QString() : value;
}

bool isColleagueChat(const Visitor &chat) {
    return chat.ip == kFiller || chat.widgetAu == kOperatorsChat;
}

// A visitor without a name is shown by ip. For a colleague the ip is filler, so the mail steps in;
// with both missing the result is empty.
QString chatPartyName(const Visitor &chat) {
    const QString name = chat.name.value_or(QString());
    if (!isColleagueChat(chat)) return name.isEmpty() ? chat.ip : name;
    if (!withoutFiller(name).isEmpty()) return name;
    return withoutFiller(chat.mail.value_or(QString()));
}

Visitor makeColleagueChat(const QString &partnerAu, const QString &ownAu,
                          const std::optional<Operator> &partner) {
    Visitor chat;
    chat.id = QStringLiteral("operator");
    chat.au = channelIdMaker2(partnerAu, ownAu);
    chat.widgetAu = kOperatorsChat;
    chat.name = partner ? partner->name : std::optional<QString>(kFiller);
    chat.mail = partner ? partner->mail : kFiller;
    chat.phone = kFiller;
    chat.descr = QStringLiteral("Nan");
    chat.tags = QStringLiteral("[]");
    chat.ip = chat.os = chat.browser = chat.activeOp = chat.lastAction = kFiller;
    chat.lastMessageTs = chat.lastMessage = chat.currentPage = kFiller;
    chat.isTyping = false;
    chat.isTypingVal = kFiller;
    return chat;
}

std::optional<Operator> colleagueOf(const Visitor &chat, const QList<Di> &partners, const QString &ownAu) {
    for (const Di &partner : partners) {
        // A channel id is not taken apart but rebuilt for each partner, with the arguments in the
        // same order as in makeColleagueChat().
        if (!partner.opAu.isEmpty() && channelIdMaker2(partner.opAu, ownAu) == chat.au) {
            Operator found = partner.op.value_or(Operator{});
            // A partner without operator details still yields a result that carries at least its
            // id.
            if (found.au.isEmpty()) found.au = partner.opAu;
            return found;
        }
    }
    return std::nullopt;
}

} // namespace nuvaro
