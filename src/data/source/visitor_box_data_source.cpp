/*
 * Keeps the messages of each conversation in a box and settles the deletions and edits that arrive
 * as messages of their own. Storing a message leaves such changes pending; getMessageBox() applies
 * them when the conversation is asked for. Both paths go through channelBox(), which remembers the
 * last box and passes each change of channel to keepRecent(). The prefix lookup goes around it, so
 * it leaves the order of recent channels alone.
 */
#include "data/source/visitor_box_data_source.h"

#include "data/message_change_rule.h"

#include <QSet>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nuvaro {
namespace {

const QString kDelete = QStringLiteral("DELETE");
const QString kEdit = QStringLiteral("EDIT");

// A deletion names its target's id in `data`. A target goes together with the deletions
// messageMayChange() allows; a deletion that is refused, or whose target is not in the box, stays
// there. Keys are gathered first, so nothing is removed while the entries are walked.
void applyDeletions(Box<Message> &box) {
    QMultiHash<QString, qint64> deletionsByTarget;
    for (const auto &[key, message] : box.entries()) {
        if (message.type == kDelete) deletionsByTarget.insert(message.data, key);
    }
    if (deletionsByTarget.isEmpty()) return;
    QList<qint64> doomed;
    for (const auto &[key, message] : box.entries()) {
        if (message.type == kDelete || !deletionsByTarget.contains(message.id)) continue;
        QList<qint64> allowed;
        for (qint64 deletionKey : deletionsByTarget.values(message.id)) {
            if (messageMayChange(box.entries().at(deletionKey), message, box.name())) allowed.append(deletionKey);
        }
        if (allowed.isEmpty()) continue;
        doomed.append(key);
        doomed.append(allowed);
    }
    for (qint64 key : doomed)
        box.remove(key);
}

// An edit names its target's id in `reply`. With edits under keys 7 and 9 for one message, it
// takes the data of 7, then of 9, is written once, and both edits are removed. Edits without a
// permitted target stay.
void applyEdits(Box<Message> &box) {
    QList<std::pair<qint64, Message>> edits;
    for (const auto &[key, message] : box.entries()) {
        if (message.type == kEdit) edits.append({key, message});
    }
    if (edits.isEmpty()) return;
    QSet<qint64> usedEdits;
    // A copy, because put() below changes the box during the walk.
    const auto entries = box.entries();
    for (const auto &[key, stored] : entries) {
        if (stored.type == kEdit) continue;
        Message message = stored;
        bool changed = false;
        for (const auto &[editKey, edit] : edits) {
            // An edit is used up by the first message it fits, even if another has the same id.
            if (usedEdits.contains(editKey) || edit.reply != message.id ||
                !messageMayChange(edit, message, box.name()))
                continue;
            message.data = edit.data; // the last edit in box order wins
            usedEdits.insert(editKey);
            changed = true;
        }
        if (changed) box.put(key, message);
    }
    for (qint64 key : usedEdits)
        box.remove(key);
}

QString messageId(const Message &message) {
    return message.id;
}

// How many conversations keep their messages in memory once read: the one open on screen and the one before
// it. The stream adds to the others without reading them.
constexpr qsizetype kConversationsInMemory = 2;

// A box this large gives back enough memory to be worth handing the freed pages to the system at once: a
// console that runs all day would otherwise keep the peak of every catch-up.
constexpr qsizetype kGiveBackFrom = 500;

void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Box<Message> &VisitorBoxDataSource::channelBox(const QString &channel) {
    if (!m_lastBox || m_lastChannel != channel) {
        m_lastBox = &m_store.box<Message>(channel);
        m_lastBox->indexBy(messageId);
        m_lastChannel = channel;
        keepRecent(channel);
    }
    return *m_lastBox;
}

// With B and A recent, a message for C makes the list C, B, A, and A is released.
void VisitorBoxDataSource::keepRecent(const QString &channel) {
    m_recentChannels.removeOne(channel);
    m_recentChannels.prepend(channel);
    while (m_recentChannels.size() > kConversationsInMemory) {
        const QString oldest = m_recentChannels.takeLast();
        if (!m_store.isOpen(oldest)) continue;
        Box<Message> &box = m_store.box<Message>(oldest);
        // Asked before release(), which empties the memory it measures; a box released earlier has
        // nothing to give back.
        const bool large = !box.isReleased() && box.size() >= kGiveBackFrom;
        box.release();
        if (large) giveBackFreedMemory();
    }
}

Box<Message> &VisitorBoxDataSource::getMessageBox(const QString &channel) {
    Box<Message> &box = channelBox(channel);
    // Deletions go first: an edit that is itself deleted is gone before it could be applied.
    box.batch([](Box<Message> &open) {
        applyDeletions(open);
        applyEdits(open);
    });
    return box;
}

QList<Message> VisitorBoxDataSource::messagesWithIdPrefix(const QString &channel, const QString &prefix,
                                                          bool load) {
    const bool inMemory = m_store.isOpen(channel) && !m_store.box<Message>(channel).isReleased();
    // An empty list here means not looked at, not that nothing matches.
    if (!inMemory && !load) return {};
    Box<Message> &box = m_store.box<Message>(channel);
    QList<Message> found;
    for (const auto &[key, message] : box.entries()) {
        if (message.id.startsWith(prefix)) found.append(message);
    }
    // The box channelBox() holds as its last one stays in memory; others read just for this lookup
    // are let go.
    if (!inMemory && channel != m_lastChannel) box.release();
    return found;
}

std::optional<QList<HistoryHit>> VisitorBoxDataSource::searchHistory(const QString &query, int limit) {
    MessageSearchIndex *index = m_store.messageSearch();
    if (!index) return std::nullopt;
    return index->search(query, limit);
}

// The message's own channel wins over `channel`. The message is returned whether or not the box
// took it.
Message VisitorBoxDataSource::internalSendMessage(Message message, const QString &channel) {
    Box<Message> &box = channelBox(message.channel.value_or(channel));
    box.addIfNew(message);
    return message;
}

} // namespace nuvaro
