#pragma once

#include "data/message.h"
#include "data/source/box_store.h"

namespace nuvaro {

// The message boxes of the conversations, one box per channel.
class VisitorBoxDataSource {
public:
    explicit VisitorBoxDataSource(BoxStore &store)
        : m_store(store) {}

    // Opens the channel's box after applying the pending deletions and edits it holds.
    Box<Message> &getMessageBox(const QString &channel);
    // Stores the message in its channel's box (or the given one) unless a message with its id is there.
    Message internalSendMessage(const Message &message, const QString &channel = QString());

private:
    BoxStore &m_store;
};

} // namespace nuvaro
