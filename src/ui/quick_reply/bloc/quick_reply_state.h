#pragma once

#include "data/quick_reply.h"

#include <QList>

#include <optional>
#include <variant>

namespace nuvaro {

// The list is being fetched.
struct QuickReplyInitial {};
struct QuickReplyEmptyState {};
struct QuickReplyShowList {
    QList<QuickReply> list;
};
// The form, on the reply being edited or on none for a new one.
struct QuickReplyAddState {
    std::optional<QuickReply> reply;
    bool busy = false;        // a store or a deletion is running
    bool storeFailed = false; // the last one was not done; the form keeps what was typed
};
// The list could not be fetched; the screen offers to try again.
struct QuickReplyLoadFailed {};

using QuickReplyState = std::variant<QuickReplyInitial, QuickReplyEmptyState, QuickReplyShowList,
                                     QuickReplyAddState, QuickReplyLoadFailed>;

} // namespace nuvaro
