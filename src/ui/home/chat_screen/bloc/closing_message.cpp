/*
 * Builds the closing message for a conversation without sending it: the widget's settings decide
 * whether there is one, and a new id, the visitor and the channel are filled in for the caller.
 */
#include "ui/home/chat_screen/bloc/closing_message.h"

#include "core/random_code.h"
#include "ui/home/conversation_ownership.h"

namespace nuvaro {

std::optional<Message> closingMessage(const MWidget &widget, const Visitor &visitor,
                                      const QString &teamCode) {
    // Spaces alone count as no text, but a text that passes is used untrimmed.
    if (!widget.config.eoc || widget.config.eocText.trimmed().isEmpty()) return std::nullopt;
    Message message;
    message.id = generateCode(5);
    message.type = QStringLiteral("TEXT");
    message.data = widget.config.eocText;
    message.reply = QStringLiteral("0");
    message.visitor = visitor.au;
    message.department = teamCode;
    message.channel = channelIdMaker(widget.au, visitor.au);
    return message;
}

} // namespace nuvaro
