#pragma once

#include "core/relative_time.h"
#include "data/source/visitor_box_data_source.h"
#include "data/source/visitore_remote_data_source.h"
#include "data/source/visitore_sp_data_source.h"
#include "data/source/widget_box_data_source.h"

#include <QSet>

namespace nuvaro {

// Conversations: their messages, who holds them, the visitor's data, and the operator's marks on them.
class VisitorRepository {
public:
    VisitorRepository(PreferenceStore &preferences, BoxStore &boxes, ServiceClient &client)
        : m_sp(preferences)
        , m_boxes(boxes)
        , m_visitors(boxes)
        , m_remote(client) {}

    static inline const QString kDraftTime = QStringLiteral("3023-06-04 10:03:00");
    static inline const QString kNoCharge = QStringLiteral("noCharge");
    // A draft's id: this prefix and the code the message goes out with.
    static inline const QString kDraftIdPrefix = QStringLiteral("sending");

    // Local
    QString broswerId() { return m_sp.broswerId(); }
    QString data(const QString &key) const { return m_sp.data(key); }
    QString data(const QString &key, const QString &value) { return m_sp.data(key, value); }
    void setLastVisitorChecked(const QString &visitorAu, const QString &operatorAu) {
        m_sp.setLastVisitorChecked(visitorAu, operatorAu, currentTimeMs());
    }
    QString getLastVisitorChecked(const QString &visitorAu, const QString &operatorAu) const {
        return m_sp.getLastVisitorChecked(visitorAu, operatorAu);
    }
    QString after(const QString &channel) const { return m_sp.after(channel); }
    QString after(const QString &channel, const QString &time) { return m_sp.after(channel, time); }
    QStringList catchUpPending() const { return m_sp.catchUpPending(); }
    void setCatchUpPending(const QStringList &conversations) { m_sp.setCatchUpPending(conversations); }
    Box<Message> &getMessageBox(const QString &channel) { return m_boxes.getMessageBox(channel); }
    Message internalSendMessage(Message message, const QString &channel = QString()) {
        return m_boxes.internalSendMessage(std::move(message), channel);
    }
    std::optional<QList<HistoryHit>> searchHistory(const QString &query, int limit) {
        return m_boxes.searchHistory(query, limit);
    }

    // What became of a message sent to the service.
    struct Sent {
        enum class Outcome { Taken, Refused, NoCharge };
        Outcome outcome = Outcome::Refused;
        // The message's copy in its conversation's box: the service's once taken, the "sending" draft while
        // it waits to be sent again. None for edits, deletions and forms, which have no copy of their own.
        std::optional<Message> draft;
    };

    // Texts, files, recordings and articles show at once as a draft that the service's copy replaces, and
    // one the service does not take stays as the conversation's outbox, sent again by its draft.
    static bool keepsDraft(const QString &type);
    // The kinds an operator answers with in words: they become the conversation's last message.
    static bool isPlainText(const QString &type);

    // Remote
    QCoro::Task<Sent> send(Message message, QString chone, QString chtwo, QString client, QString wiau,
                           Json mail);
    // The same send read as the draft, a "noCharge" marker when the account has no charge left, or none
    // for the kinds without a draft.
    QCoro::Task<std::optional<Message>> sendMessage(Message message, QString chone, QString chtwo,
                                                    QString client, QString wiau, Json mail);
    QCoro::Task<Box<Message> *> updateMessagesBox(QString chone, QString chtwo, QString channel);
    // The same fetch, telling whether the service answered.
    QCoro::Task<bool> fetchNewMessages(QString chone, QString chtwo, QString channel);
    QCoro::Task<std::optional<Visitor>> setActiveOp(Visitor visitor, QString op);
    // `descr` goes back as it is stored: the service replaces the description with whatever it is sent.
    QCoro::Task<std::optional<Visitor>> setVisitorData(QString au, QString wiau, QString name, QString mail,
                                                       QString phone, QString descr);
    QCoro::Task<std::optional<QStringList>> setTags(Visitor visitor);
    QCoro::Task<bool> blockVisitor(Visitor visitor);
    // Whether the service took the close; only a close it took changes the stored conversation.
    QCoro::Task<bool> closeConversation(Visitor visitor, QString department);
    QCoro::Task<bool> closeGroupOfConversation(QList<std::pair<QString, QString>> pairs,
                                               QStringList widgets) {
        co_return co_await m_remote.closeGroupOfConversation(broswerId(), std::move(pairs),
                                                             std::move(widgets));
    }
    QCoro::Task<std::optional<QList<Visitor>>> getVisits(QStringList widgets) {
        co_return co_await m_remote.getVisits(broswerId(), std::move(widgets));
    }
    QCoro::Task<QString> getVisitorRate(QString browser, QString wiau, QString opau, QString viau) {
        return m_remote.getVisitorRate(std::move(browser), std::move(wiau), std::move(opau), std::move(viau));
    }
    QCoro::Task<bool> sendToAll(QString im, QString wi, QString vc, QString hd, QString hc) {
        co_return co_await m_remote.sendToAll(broswerId(), im, wi, vc, hd, hc);
    }

    static Message noChargeMarker();
    // Drafts whose send is running now. A draft in a box that is not among them was not taken by the
    // service (refused, or lost with the connection or a restart) and may be sent again.
    bool isSending(const QString &draftId) const { return m_sending.contains(draftId); }
    const QSet<QString> &sendingDrafts() const { return m_sending; }
    // The drafts in a conversation's box that no send is running for. Only a box whose messages are in
    // memory is read, unless `load` is set.
    QList<Message> unsentDrafts(const QString &channel, bool load);

private:
    VisitoreSpDataSource m_sp;
    VisitorBoxDataSource m_boxes;
    WidgetBoxDataSource m_visitors;
    VisitoreRemoteDataSource m_remote;
    QSet<QString> m_sending;
};

} // namespace nuvaro
