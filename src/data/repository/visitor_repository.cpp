#include "data/repository/visitor_repository.h"

#include "core/log_categories.h"
#include "data/source/service_client.h"
#include "data/source/transport_error.h"

namespace nuvaro {
namespace {

// sendMessage calls this first, so a message with no channel or an empty one fails before anything
// is stored or sent.
QString channelOf(const Message &message) {
    if (!message.channel || message.channel->isEmpty())
        throw StoreError("a message without a channel cannot be stored");
    return *message.channel;
}

// Message boxes come indexed by message id.
std::optional<qint64> keyOf(const Box<Message> &box, const QString &id) {
    return box.firstKeyOf(id);
}

} // namespace

bool VisitorRepository::keepsDraft(const QString &type) {
    return type != QStringLiteral("DELETE") && type != QStringLiteral("EDIT") &&
           type != QStringLiteral("fields");
}

bool VisitorRepository::isPlainText(const QString &type) {
    return keepsDraft(type) && type != QStringLiteral("VOICE") && type != QStringLiteral("FILE") &&
           type != QStringLiteral("article");
}

// Callers recognise the marker by kNoCharge in its fields; `draftFrom` alone stays unset.
Message VisitorRepository::noChargeMarker() {
    Message marker;
    marker.id = marker.type = marker.data = kNoCharge;
    marker.reply = marker.from = marker.time = marker.visitor = marker.department = marker.channel =
        kNoCharge;
    return marker;
}

QCoro::Task<std::optional<Message>> VisitorRepository::sendMessage(Message message, QString chone,
                                                                   QString chtwo, QString client,
                                                                   QString wiau, Json mail) {
    const Sent sent = co_await send(std::move(message), std::move(chone), std::move(chtwo), std::move(client),
                                    std::move(wiau), std::move(mail));
    if (sent.outcome == Sent::Outcome::NoCharge) co_return noChargeMarker();
    co_return sent.draft;
}

QCoro::Task<VisitorRepository::Sent> VisitorRepository::send(Message message, QString chone, QString chtwo,
                                                             QString client, QString wiau, Json mail) {
    const QString channel = channelOf(message);
    std::optional<Message> draft;
    if (keepsDraft(message.type)) {
        draft = message;
        draft->id = QStringLiteral("sending") + message.id;
        draft->time = kDraftTime;
        draft->setReplyWhenEmpty();
        m_boxes.internalSendMessage(*draft, channel);
        m_sending.insert(draft->id);
    }
    const QString sendingId = draft ? draft->id : QString();
    Json answer;
    try {
        answer = co_await m_remote.sendMessage(broswerId(), message, chone, chtwo, client, wiau, mail);
    } catch (const TransportError &) {
        m_sending.remove(sendingId);
        throw;
    }
    m_sending.remove(sendingId);
    Box<Message> &box = m_boxes.getMessageBox(channel);
    if (isOk(answer)) {
        Message stored = Message::fromJson(answerData(answer));
        if (!stored.channel) stored.channel = channel;
        if (draft && keyOf(box, stored.id)) {
            // The service's copy is here already (a retry of a send whose answer was lost, fetched
            // meanwhile): the draft goes rather than showing the message twice.
            if (const auto key = keyOf(box, draft->id)) box.remove(*key);
            draft->id = stored.id;
            draft->time = stored.time;
        } else if (draft) {
            const auto key = keyOf(box, draft->id);
            draft->data = stored.data;
            draft->type = stored.type;
            draft->time = stored.time;
            draft->channel = stored.channel;
            draft->reply = stored.reply;
            draft->id = stored.id;
            try {
                if (!key) throw StoreError("the draft is gone");
                box.put(*key, *draft);
            } catch (const std::exception &error) {
                qCDebug(lcStore) << "draft not replaced:" << error.what();
                m_boxes.internalSendMessage(stored, channel);
            }
        } else {
            m_boxes.internalSendMessage(stored, channel);
        }
        if (stored.time) after(channel, *stored.time);
        co_return Sent{Sent::Outcome::Taken, draft};
    }
    if (answer.is_object() && answer.value("status_message", Json()) == Json("No Charge")) {
        if (draft) {
            if (const auto key = keyOf(box, draft->id)) box.remove(*key);
        }
        co_return Sent{Sent::Outcome::NoCharge, std::nullopt};
    }
    co_return Sent{Sent::Outcome::Refused, draft};
}

QList<Message> VisitorRepository::unsentDrafts(const QString &channel, bool load) {
    QList<Message> drafts = m_boxes.messagesWithIdPrefix(channel, kDraftIdPrefix, load);
    drafts.removeIf([this](const Message &draft) { return m_sending.contains(draft.id); });
    return drafts;
}

QCoro::Task<Box<Message> *> VisitorRepository::updateMessagesBox(QString chone, QString chtwo,
                                                                 QString channel) {
    // The fetch's result is dropped: if the service did not answer, the caller still gets the box
    // with what it already held.
    auto fetch = fetchNewMessages(chone, chtwo, channel);
    co_await std::move(fetch);
    co_return &m_boxes.getMessageBox(channel);
}

QCoro::Task<bool> VisitorRepository::fetchNewMessages(QString chone, QString chtwo, QString channel) {
    const auto messages = co_await m_remote.receive(broswerId(), chone, chtwo, after(channel));
    // None means no usable answer, and the saved time stays put. An empty list is an answer too:
    // nothing is stored and the result is true.
    if (!messages) co_return false;
    for (const Message &message : *messages) {
        m_boxes.internalSendMessage(message, channel);
        // Saved after the message itself, so a failure while storing leaves the time at an earlier
        // message and the next fetch asks from there. The last message in the list that has a time
        // decides the final value.
        if (message.time) after(channel, *message.time);
    }
    co_return true;
}

QCoro::Task<std::optional<Visitor>> VisitorRepository::setActiveOp(Visitor visitor, QString op) {
    auto answer = co_await m_remote.setActiveOp(broswerId(), visitor.au, op, visitor.widgetAu);
    if (answer) {
        // Nothing is added when the visitor is not stored. Of several records with this "au" the
        // first is changed, whereas setVisitorData changes the last.
        if (const auto key = m_visitors.findVisitor(visitor.au, WidgetBoxDataSource::Match::First)) {
            // Reading the record afresh and changing two members keeps whatever else was updated
            // during the wait.
            Visitor stored = *m_visitors.getVisitorsBox().get(*key);
            stored.activeOp = answer->activeOp;
            stored.name = answer->name;
            m_visitors.getVisitorsBox().put(*key, stored);
        }
    }
    co_return answer;
}

QCoro::Task<std::optional<Visitor>> VisitorRepository::setVisitorData(QString au, QString wiau, QString name,
                                                                      QString mail, QString phone,
                                                                      QString descr) {
    auto answer = co_await m_remote.setVisitorData(broswerId(), au, wiau, name, mail, phone, descr);
    if (answer) {
        if (const auto key = m_visitors.findVisitor(au, WidgetBoxDataSource::Match::Last)) {
            Visitor stored = *m_visitors.getVisitorsBox().get(*key);
            // A member missing from the answer is stored as an empty text rather than keeping its
            // old value; the returned answer still shows it as missing.
            stored.name = answer->name.value_or(QString());
            stored.phone = answer->phone.value_or(QString());
            stored.mail = answer->mail.value_or(QString());
            stored.descr = answer->descr;
            m_visitors.getVisitorsBox().put(*key, stored);
        }
    }
    co_return answer;
}

QCoro::Task<std::optional<QStringList>> VisitorRepository::setTags(Visitor visitor) {
    auto tags = co_await m_remote.setTags(broswerId(), visitor.au, visitor.tags, visitor.widgetAu);
    // Writes the caller's whole visitor, not just the tags, so it should be current: older values
    // in it replace the stored ones. The tags saved are the ones sent, while the caller receives
    // the service's list.
    if (tags) m_visitors.saveVisitor(visitor, WidgetBoxDataSource::Match::Last);
    co_return tags;
}

QCoro::Task<bool> VisitorRepository::blockVisitor(Visitor visitor) {
    const bool blocked = co_await m_remote.blockVisitor(broswerId(), visitor.au, visitor.widgetAu);
    if (blocked) {
        if (const auto key = m_visitors.findVisitor(visitor.au, WidgetBoxDataSource::Match::First)) {
            Visitor stored = *m_visitors.getVisitorsBox().get(*key);
            // A block is recorded in `activeOp`, the same member that setActiveOp fills.
            stored.activeOp = QStringLiteral("blocked");
            m_visitors.getVisitorsBox().put(*key, stored);
        }
    }
    co_return blocked;
}

QCoro::Task<bool> VisitorRepository::closeConversation(Visitor visitor, QString department) {
    const auto data =
        co_await m_remote.closeConversation(broswerId(), visitor.au, visitor.widgetAu, department);
    if (!data) co_return false;
    visitor.activeOp = json::requireText(*data, "active-op");
    visitor.lastAction = json::requireText(*data, "last-action");
    visitor.lastMessageTs = json::optionalText(*data, "last-message-ts");
    m_visitors.saveVisitor(visitor, WidgetBoxDataSource::Match::Last);
    co_return true;
}

} // namespace nuvaro
