/*
 * Declares the asynchronous calls through which conversations are read and changed on the service.
 * Each method returns a QCoro task that yields its result once the answer is in, and the class
 * itself holds nothing but a reference to the client that does the transport. An optional result
 * lets a caller tell a missing answer from an empty one.
 */
#pragma once

#include "data/message.h"
#include "data/source/service_client.h"
#include "data/visitor.h"

#include <QCoroTask>

#include <optional>

namespace nuvaro {

// One conversation on the service: messages, who holds it, the visitor's data, tags, visits and ratings.
class VisitoreRemoteDataSource {
public:
    // The client is borrowed, not owned: it has to outlive this object and any task still waiting
    // for an answer.
    explicit VisitoreRemoteDataSource(ServiceClient &client)
        : m_client(client) {}

    // The arguments are taken by value here and below because a coroutine copies them into its
    // frame. A reference could dangle once the caller returns while the request is still waiting.
    QCoro::Task<Json> sendMessage(QString browser, Message message, QString chone, QString chtwo,
                                  QString client, QString wiau, Json mail);
    QCoro::Task<std::optional<QList<Message>>> receive(QString browser, QString chone, QString chtwo,
                                                       QString after);
    QCoro::Task<std::optional<Visitor>> setActiveOp(QString browser, QString vi, QString op, QString wi);
    QCoro::Task<std::optional<Visitor>> setVisitorData(QString browser, QString au, QString wiau,
                                                       QString name, QString mail, QString phone,
                                                       QString descr);
    QCoro::Task<std::optional<QStringList>> setTags(QString browser, QString au, QString tags, QString wiau);
    QCoro::Task<bool> blockVisitor(QString browser, QString vi, QString wi);
    QCoro::Task<std::optional<Json>> closeConversation(QString browser, QString viau, QString widget,
                                                       QString department);
    // In each pair the widget comes first and the visitor second. Both are QString, so the
    // compiler does not notice a swap.
    QCoro::Task<bool> closeGroupOfConversation(QString browser, QList<std::pair<QString, QString>> pairs,
                                               QStringList widgets);
    QCoro::Task<std::optional<QList<Visitor>>> getVisits(QString browser, QStringList widgets);
    QCoro::Task<QString> getVisitorRate(QString browser, QString wiau, QString opau, QString viau);
    QCoro::Task<bool> sendToAll(QString browser, QString im, QString wi, QString vc, QString hd, QString hc);

private:
    ServiceClient &m_client;
};

} // namespace nuvaro
