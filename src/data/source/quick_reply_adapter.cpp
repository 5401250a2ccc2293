/*
 * Stores a quick reply as text fields 0 to 2; read() has to use the same numbers as write().
 */
#include "data/source/quick_reply_adapter.h"

namespace nuvaro {

QByteArray QuickReplyAdapter::write(const QuickReply &reply) const {
    return RecordWriter(3).text(0, reply.id).text(1, reply.title).text(2, reply.content).data();
}

QuickReply QuickReplyAdapter::read(const RecordFields &fields) const {
    return {fields.text(0), fields.text(1), fields.text(2)};
}

} // namespace nuvaro
