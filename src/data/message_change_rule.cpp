/*
 * Limits a change to its sender's own messages when that sender is a "-"-separated part of the
 * channel.
 */
#include "data/message_change_rule.h"

namespace nuvaro {

bool messageMayChange(const Message &change, const Message &target, const QString &channel) {
    const QString from = change.from.value_or(QString());
    if (from.isEmpty() || !channel.split(u'-').contains(from)) return true;
    return target.from == change.from;
}

} // namespace nuvaro
