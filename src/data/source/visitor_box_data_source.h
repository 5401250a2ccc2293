#pragma once

#include "data/message.h"
#include "data/source/box_store.h"

#include <QStringList>

namespace nuvaro {

// The message boxes of the conversations, one box per channel.
class VisitorBoxDataSource {
public:
    explicit VisitorBoxDataSource(BoxStore &store)
        : m_store(store) {}

    // Opens the channel's box after applying the pending deletions and edits it holds.
    Box<Message> &getMessageBox(const QString &channel);
    // Stores the message in its channel's box (or the given one) unless a message with its id is there.
    Message internalSendMessage(Message message, const QString &channel = QString());
    // The messages of the channel's box whose id starts with `prefix`, in box order, read without changing
    // the box. A box whose records are not in memory is read only when `load` is set, and let go again after.
    QList<Message> messagesWithIdPrefix(const QString &channel, const QString &prefix, bool load);
    // The newest messages of every conversation that hold the words of `query`; none when the store cannot
    // search (StoreError when the read fails).
    std::optional<QList<HistoryHit>> searchHistory(const QString &query, int limit);

private:
    // The box a message goes to, opened once and indexed by message id.
    Box<Message> &channelBox(const QString &channel);

    // Keeps the records of the conversations used last in memory and releases the others' (see
    // Box::release): a console that runs all day would otherwise hold every message it received.
    void keepRecent(const QString &channel);

    BoxStore &m_store;
    QStringList m_recentChannels; // most recent first
    QString m_lastChannel; // live messages mostly come to one conversation after another of the same
    Box<Message> *m_lastBox = nullptr;
};

} // namespace nuvaro
