#pragma once

#include "data/m_widget.h"
#include "data/quick_reply.h"

#include <variant>

namespace nuvaro {

struct QuickReplyGetData {
    MWidget widget;
};
struct QuickReplyAdd {};
struct QuickReplyEdit {
    QuickReply reply;
};
struct QuickReplyAddCancel {};
// Stores a reply: one with "id" "" is new, any other replaces the stored one with that id.
struct QuickReplyNew {
    QuickReply reply;
};
struct QuickReplyDelete {
    QuickReply reply;
};

using QuickReplyEvent = std::variant<QuickReplyGetData, QuickReplyAdd, QuickReplyEdit, QuickReplyAddCancel,
                                     QuickReplyNew, QuickReplyDelete>;

} // namespace nuvaro
