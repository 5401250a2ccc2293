/*
 * Turns each conversation request into a set of named parameters, posts it to one endpoint of the
 * service and reduces the answer to what the caller needs. The methods share only the client and
 * keep nothing between calls, so no order among them is required here. Results come in several
 * forms: a bool from isOk, an optional record or list built by the answer readers, or raw JSON
 * where the caller has to read the answer itself. The parameter keys are the contract with the
 * service and often differ from the C++ argument names.
 */
#include "data/source/visitore_remote_data_source.h"

#include "data/source/answer_readers.h"

namespace nuvaro {
namespace {

// Only plain texts, voices and files carry the mail data to the service.
bool carriesMail(const QString &type) {
    // The comparison is exact and case-sensitive, so a type such as "text" does not match and its
    // mail data is left out.
    return type == QStringLiteral("TEXT") || type == QStringLiteral("VOICE") ||
           type == QStringLiteral("FILE");
}

// Keeps an absent value apart from an empty one: no value becomes JSON null, while an empty text
// stays "".
Json textOrNull(const std::optional<QString> &value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

// The answer is returned whole, without an isOk check, so the caller has to look at the status
// before it relies on the data.
QCoro::Task<Json> VisitoreRemoteDataSource::sendMessage(QString browser, Message message, QString chone,
                                                        QString chtwo, QString client, QString wiau,
                                                        Json mail) {
    // Absent values are encoded in different ways here, and the differences have to stay. A
    // message that replies to nothing sends reply "0", a missing department or sender goes through
    // textOrNull as JSON null, and freceivers is the four-letter text "null" rather than a JSON
    // null. The mail key is present for every type, but holds "" for types that carriesMail
    // rejects, even when the caller passed mail data.
    const Json parameters = makeParameters({{"browser", browser},
                                            {"chone", chone},
                                            {"chtwo", chtwo},
                                            {"type", message.type},
                                            {"data", message.data},
                                            {"wiau", wiau},
                                            {"reply", message.reply.value_or(QStringLiteral("0"))},
                                            {"department", textOrNull(message.department)},
                                            {"from", textOrNull(message.from)},
                                            {"client", client},
                                            {"freceivers", "null"},
                                            {"mail", carriesMail(message.type) ? mail : Json("")}});
    // A copy that can still be changed, because cid is added only for a message with an id.
    // Without an id the key is left out altogether rather than sent empty, so that messages
    // without a code do not all share the same one.
    Json request = parameters;
    // The message's own code goes last, so a service that stores each code once takes a retried send once.
    if (!message.id.isEmpty()) request["cid"] = message.id.toStdString();
    co_return co_await m_client.postServer(QStringLiteral("chat/send.php"), request);
}

QCoro::Task<std::optional<QList<Message>>> VisitoreRemoteDataSource::receive(QString browser, QString chone,
                                                                             QString chtwo, QString after) {
    // The after text is passed on exactly as given; nothing here parses it or checks its format.
    const Json parameters =
        makeParameters({{"browser", browser}, {"chone", chone}, {"chtwo", chtwo}, {"after", after}});
    co_return answer::list<Message>(
        co_await m_client.postServer(QStringLiteral("chat/receive.php"), parameters));
}

QCoro::Task<std::optional<Visitor>> VisitoreRemoteDataSource::setActiveOp(QString browser, QString vi,
                                                                          QString op, QString wi) {
    // The answer is read as a whole Visitor, so the caller gets the record as the service returned
    // it and not an echo of the arguments.
    const Json parameters = makeParameters({{"browser", browser}, {"vi", vi}, {"op", op}, {"wi", wi}});
    co_return answer::record<Visitor>(
        co_await m_client.postServer(QStringLiteral("vi/set-op.php"), parameters));
}

QCoro::Task<std::optional<Visitor>> VisitoreRemoteDataSource::setVisitorData(QString browser, QString au,
                                                                             QString wiau, QString name,
                                                                             QString mail, QString phone,
                                                                             QString descr) {
    // All the fields go out on every call, including empty ones, so a caller that changes one of
    // them should fill in the others with their current values. The descr argument travels under
    // the key "desc".
    const Json parameters = makeParameters({{"browser", browser},
                                            {"au", au},
                                            {"wiau", wiau},
                                            {"name", name},
                                            {"mail", mail},
                                            {"phone", phone},
                                            {"desc", descr}});
    co_return answer::record<Visitor>(
        co_await m_client.postServer(QStringLiteral("vi/set-data.php"), parameters));
}

QCoro::Task<std::optional<QStringList>> VisitoreRemoteDataSource::setTags(QString browser, QString au,
                                                                          QString tags, QString wiau) {
    // The tags travel as one text in whatever form the caller gave them, while the answer brings
    // them back as a list.
    const Json parameters =
        makeParameters({{"browser", browser}, {"au", au}, {"tags", tags}, {"wiau", wiau}});
    const Json answer = co_await m_client.postServer(QStringLiteral("vi/set-tags.php"), parameters);
    // The status is checked before the list is read, so a refused change gives no value instead of
    // looking like a visitor without tags.
    if (!isOk(answer)) co_return std::nullopt;
    co_return json::textList(answer::listInData(answer), "data");
}

QCoro::Task<bool> VisitoreRemoteDataSource::blockVisitor(QString browser, QString vi, QString wi) {
    // The answer is reduced to its status, so a caller that gets false cannot tell from it why the
    // block was refused.
    const Json parameters = makeParameters({{"browser", browser}, {"vi", vi}, {"wi", wi}});
    co_return isOk(co_await m_client.postServer(QStringLiteral("conv/block.php"), parameters));
}

QCoro::Task<std::optional<Json>> VisitoreRemoteDataSource::closeConversation(QString browser, QString viau,
                                                                             QString widget,
                                                                             QString department) {
    const Json parameters = makeParameters(
        {{"browser", browser}, {"viau", viau}, {"widget", widget}, {"department", department}});
    const Json answer = co_await m_client.postServer(QStringLiteral("chat/close.php"), parameters);
    if (!isOk(answer)) co_return std::nullopt;
    // The data is handed back unparsed, so the caller has to know its shape. No value means that
    // the service did not report success.
    co_return answerData(answer);
}

QCoro::Task<bool> VisitoreRemoteDataSource::closeGroupOfConversation(QString browser,
                                                                     QList<std::pair<QString, QString>> pairs,
                                                                     QStringList widgets) {
    // Each pair is sent as a two-element array with the widget first. The pairs (w1, v1) and (w1,
    // v2) become [["w1","v1"],["w1","v2"]]. Order and duplicates are kept, and an empty list is
    // still posted, as [].
    Json visitors = Json::array();
    for (const auto &[widget, visitor] : pairs)
        visitors.push_back(Json::array({widget.toStdString(), visitor.toStdString()}));
    // Both lists go as real JSON arrays here, unlike in getVisits, which sends its list as text.
    // The widgets are taken from their own argument and are not derived from or compared with the
    // pairs.
    const Json parameters =
        makeParameters({{"browser", browser}, {"visau", visitors}, {"wisau", json::textArray(widgets)}});
    co_return isOk(co_await m_client.postServer(QStringLiteral("chat/close-g.php"), parameters));
}

QCoro::Task<std::optional<QList<Visitor>>> VisitoreRemoteDataSource::getVisits(QString browser,
                                                                               QStringList widgets) {
    // The widget list is dumped to text first, so the service receives one string such as
    // "[\"w1\",\"w2\"]" and not an array. Passing the array directly would change the request's
    // form.
    const Json parameters =
        makeParameters({{"browser", browser}, {"au", json::dump(json::textArray(widgets))}});
    co_return answer::list<Visitor>(
        co_await m_client.postServer(QStringLiteral("vi/visits.php"), parameters));
}

QCoro::Task<QString> VisitoreRemoteDataSource::getVisitorRate(QString browser, QString wiau, QString opau,
                                                              QString viau) {
    const Json parameters =
        makeParameters({{"browser", browser}, {"viau", viau}, {"opau", opau}, {"wiau", wiau}});
    const Json answer = co_await m_client.postServer(QStringLiteral("vi/get-vi-rate.php"), parameters);
    // A failed request gives "0" as well, so the caller cannot tell it from a rating of "0" sent
    // by the service.
    co_return isOk(answer) ? answer::dataText(answer) : QStringLiteral("0");
}

QCoro::Task<bool> VisitoreRemoteDataSource::sendToAll(QString browser, QString im, QString wi, QString vc,
                                                      QString hd, QString hc) {
    // The arguments are forwarded under their own names and none is checked for being empty, so
    // any such check belongs to the caller.
    const Json parameters =
        makeParameters({{"browser", browser}, {"im", im}, {"wi", wi}, {"vc", vc}, {"hd", hd}, {"hc", hc}});
    co_return isOk(co_await m_client.postServer(QStringLiteral("chat/send-to-all.php"), parameters));
}

} // namespace nuvaro
