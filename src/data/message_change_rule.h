#pragma once

#include "data/message.h"

namespace nuvaro {

// The stream does not vouch for its senders, so a visitor's edit or deletion (its sender is a part of the
// channel's name) applies only to what that visitor wrote. Operators' changes are not limited here.
bool messageMayChange(const Message &change, const Message &target, const QString &channel);

} // namespace nuvaro
