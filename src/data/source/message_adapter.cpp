/*
 * Writes a message as a record of eight numbered fields and reads it back by the same numbers.
 * Fields 0 to 2 are plain text and 3 to 7 optional text. Both methods must change together, or a
 * value would be read into the wrong member.
 */
#include "data/source/message_adapter.h"

namespace nuvaro {

QByteArray MessageAdapter::write(const Message &message) const {
    return RecordWriter(8)
        .text(0, message.id)
        .text(1, message.type)
        .text(2, message.data)
        .optionalText(3, message.reply)
        .optionalText(4, message.from)
        .optionalText(5, message.time)
        .optionalText(6, message.visitor)
        .optionalText(7, message.department)
        .data();
}

Message MessageAdapter::read(const RecordFields &fields) const {
    Message message;
    message.id = fields.text(0);
    message.type = fields.text(1);
    message.data = fields.text(2);
    message.reply = fields.optionalText(3);
    message.from = fields.optionalText(4);
    message.time = fields.optionalText(5);
    message.visitor = fields.optionalText(6);
    message.department = fields.optionalText(7);
    return message;
}

} // namespace nuvaro
