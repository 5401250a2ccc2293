#include "ui/home/colleague_chat.h"

#include "ui/home/conversation_ownership.h"

namespace nuvaro {
namespace {

const QString kFiller = QStringLiteral("NaN");

} // namespace

QString withoutFiller(const QString &value) {
    return value.compare(kFiller, Qt::CaseInsensitive) == 0 ? QString() : value;
}

bool isColleagueChat(const Visitor &chat) {
    return chat.ip == kFiller || chat.widgetAu == kOperatorsChat;
}

QString chatPartyName(const Visitor &chat) {
    const QString name = chat.name.value_or(QString());
    if (!isColleagueChat(chat)) return name.isEmpty() ? chat.ip : name;
    if (!withoutFiller(name).isEmpty()) return name;
    return withoutFiller(chat.mail.value_or(QString()));
}

std::optional<Operator> colleagueOf(const Visitor &chat, const QList<Di> &partners, const QString &ownAu) {
    for (const Di &partner : partners) {
        if (!partner.opAu.isEmpty() && channelIdMaker2(partner.opAu, ownAu) == chat.au) {
            Operator found = partner.op.value_or(Operator{});
            if (found.au.isEmpty()) found.au = partner.opAu;
            return found;
        }
    }
    return std::nullopt;
}

} // namespace nuvaro
