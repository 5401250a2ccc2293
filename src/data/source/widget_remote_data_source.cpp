/*
 * Turns each request about a widget into an awaited call on one shared ServiceClient and reads the
 * JSON answer into records. Answers from service scripts pass through answer::list, answer::record
 * or isOk, and postOk serves the writes that need no more than a yes or no. Stored content files
 * go through readList, which catches TransportError and RecordError and hands them back as a
 * failed ListRead. The other methods catch nothing, so an exception from the client or a reader
 * reaches whoever awaits the task.
 */
#include "data/source/widget_remote_data_source.h"

#include "core/random_code.h"
#include "data/source/answer_readers.h"
#include "data/source/transport_error.h"

namespace nuvaro {
namespace {

// Stored files are read with a fresh code so that no cache on the way hands back an old copy.
QueryPairs freshRead() {
    return {{QStringLiteral("un"), generateCode(10)}};
}

} // namespace

// A stored list, told apart from a failed read: an empty body is a file with nothing stored yet, and a
// transport failure, a body that is not a list or any item that does not read fails the whole read.
template <class T>
QCoro::Task<ListRead<T>> WidgetRemoteDataSource::readList(QString path, bool enveloped) {
    // Named values: g++ 12 may destroy a temporary argument twice when the awaited read throws.
    QueryPairs query = freshRead();
    // Both the request and the reading of the items sit inside the try, because either can throw.
    // A bad item therefore never yields a shortened list that a caller could take for the full one
    // and store again.
    try {
        const std::optional<Json> body = co_await m_client.readJsonFile(path, std::move(query), enveloped);
        if (!body) co_return ListRead<T>::nothingStored();
        co_return ListRead<T>::read(answer::items<T>(*body));
    } catch (const TransportError &error) {
        // The awaiting caller gets the message as a value, so it has to look at the ListRead
        // instead of relying on an exception.
        co_return ListRead<T>::failed(QString::fromUtf8(error.what()));
    } catch (const RecordError &error) {
        // The path goes in front to tell which stored file held the bad item. It is still intact
        // here because the client was given path itself and not a moved-from copy.
        co_return ListRead<T>::failed(path + QStringLiteral(": ") + QString::fromUtf8(error.what()));
    }
}

// Path and parameters are taken by value so that the coroutine frame owns them while the request
// is pending. The data part of the answer is dropped; use another reader when the caller needs it.
QCoro::Task<bool> WidgetRemoteDataSource::postOk(QString path, Json parameters) {
    co_return isOk(co_await m_client.postServer(path, std::move(parameters)));
}

QCoro::Task<std::optional<QList<Visitor>>> WidgetRemoteDataSource::updateVisitors(QString browser,
                                                                                  QStringList widgets) {
    // The identifiers travel as one parameter whose value is the text of a JSON array, so widgets
    // a and b are sent as ["a","b"] and not as two parameters.
    const Json parameters =
        makeParameters({{"browser", browser}, {"widget", json::dump(json::textArray(widgets))}});
    co_return answer::list<Visitor>(co_await m_client.postServer(QStringLiteral("conv/get.php"), parameters));
}

QCoro::Task<std::optional<Visitor>> WidgetRemoteDataSource::getVisitorFromServer(QString browser, QString au,
                                                                                 QString wiau) {
    const Json parameters = makeParameters({{"browser", browser}, {"au", au}, {"wiau", wiau}});
    co_return answer::record<Visitor>(
        co_await m_client.postServer(QStringLiteral("vi/get-vi.php"), parameters));
}

QCoro::Task<std::optional<QList<Visit>>> WidgetRemoteDataSource::getVisitorStatics(QString browser,
                                                                                   QString viAu) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("viAu"), viAu}};
    co_return answer::list<Visit>(
        co_await m_client.getServer(QStringLiteral("vi/get-vi-statics.php"), query));
}

QCoro::Task<std::optional<QMap<QString, QString>>> WidgetRemoteDataSource::getInformationOfIp(QString ip) {
    const QueryPairs query = {{QStringLiteral("ip"), ip}};
    // The object test in the check below must come first, since value() may be called only on an
    // object. A missing status becomes a null Json, which does not equal "success" and so ends in
    // nullopt.
    const Json answer = co_await m_client.getServer(QStringLiteral("util/ip-information.php"), query);
    // This answer speaks with "status", not "status_message".
    if (!answer.is_object() || answer.value("status", Json()) != Json("success")) co_return std::nullopt;
    QMap<QString, QString> place;
    for (const char *member : {"country", "regionName", "city", "lat", "lon", "isp"}) {
        // Members that are absent or null are left out of the map, so a caller must expect any of
        // the six keys to be missing, even in a successful answer.
        const auto found = answer.find(member);
        if (found == answer.end() || found->is_null()) continue;
        // A text is taken without its JSON quotes and anything else is dumped, so a latitude sent
        // as the number 35.7 and one sent as the text "35.7" both end up as 35.7.
        place.insert(QString::fromLatin1(member),
                     found->is_string() ? json::text(*found) : json::dump(*found));
    }
    co_return place;
}

QCoro::Task<std::optional<MWidget>> WidgetRemoteDataSource::getWidget(QString browser, QString au) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("au"), au}};
    co_return answer::record<MWidget>(co_await m_client.getServer(QStringLiteral("wi/get.php"), query));
}

QCoro::Task<QList<Di>> WidgetRemoteDataSource::getDi(QString browser, QString au) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("au"), au}};
    // An answer that gives no list becomes an empty list, so callers cannot tell it from a widget
    // that has no entries.
    co_return answer::list<Di>(co_await m_client.getServer(QStringLiteral("wi/get-di.php"), query))
        .value_or(QList<Di>());
}

// "au" is the caller's argument while "wi" is the widget's own identifier; both are plain texts,
// so swapping them would compile. The widget is not const because config.toString() may change it:
// an empty team list is written as [] and then replaced by the default team.
Json WidgetRemoteDataSource::widgetParameters(const QString &browser, MWidget &widget, const QString &au) {
    return makeParameters({{"browser", browser},
                           {"au", au},
                           {"wi", widget.au},
                           {"name", widget.name},
                           {"title", widget.title},
                           {"content", widget.content},
                           {"config", widget.config.toString()}});
}

// The widget is a copy, so the default team that serializing may put into it does not reach the
// caller's object.
QCoro::Task<bool> WidgetRemoteDataSource::updateWidget(QString browser, MWidget widget, QString au) {
    co_return co_await postOk(QStringLiteral("wi/edit.php"), widgetParameters(browser, widget, au));
}

QCoro::Task<std::optional<MWidget>> WidgetRemoteDataSource::newWidget(QString browser, MWidget widget,
                                                                      QString au) {
    const Json parameters = widgetParameters(browser, widget, au);
    // The result is the record read from the answer, not the widget passed in, so take the new
    // widget's fields from it.
    co_return answer::record<MWidget>(co_await m_client.postServer(QStringLiteral("wi/new.php"), parameters));
}

QCoro::Task<bool> WidgetRemoteDataSource::deleteWi(QString browser, QString wi) {
    Json parameters = makeParameters({{"browser", browser}, {"wi", wi}});
    co_return co_await postOk(QStringLiteral("wi/delete.php"), std::move(parameters));
}

// Path and parameters come from the caller, so one reader serves several quick-reply requests as
// long as each answers with a list of replies.
QCoro::Task<std::optional<QList<QuickReply>>> WidgetRemoteDataSource::quickReplies(QString path,
                                                                                   Json parameters) {
    co_return answer::list<QuickReply>(co_await m_client.postServer(path, std::move(parameters)));
}

QCoro::Task<ListRead<MDialog>> WidgetRemoteDataSource::getDialogFlow(QString id) {
    // The identifier is encoded because it becomes part of the path here, unlike the identifiers
    // sent as parameters.
    const QString path = QStringLiteral("php/flows/jsons/") + percentEncode(id) + QStringLiteral(".json");
    // The enveloped flag belongs to the path: the two files read under php/ use false, the two
    // read without that prefix use true. Change them together.
    co_return co_await readList<MDialog>(path, false);
}

QCoro::Task<bool> WidgetRemoteDataSource::setDialogFlow(QString browser, QString widget, QString json) {
    // The json text is forwarded without being parsed, so its form is up to the caller.
    Json parameters = makeParameters({{"browser", browser}, {"widget", widget}, {"json", json}});
    co_return co_await postOk(QStringLiteral("flows/upload.php"), std::move(parameters));
}

QCoro::Task<ListRead<HelpCat>> WidgetRemoteDataSource::getHelpCenter(QString widget) {
    const QString path =
        QStringLiteral("help-center/jsons/") + percentEncode(widget) + QStringLiteral(".json");
    co_return co_await readList<HelpCat>(path, true);
}

QCoro::Task<bool> WidgetRemoteDataSource::setHelpCenter(QString browser, QString widget, QString json) {
    Json parameters = makeParameters({{"browser", browser}, {"widget", widget}, {"json", json}});
    co_return co_await postOk(QStringLiteral("help-center/upload.php"), std::move(parameters));
}

QCoro::Task<ListRead<Hook>> WidgetRemoteDataSource::getHooks(QString widget) {
    const QString path = QStringLiteral("hooks/jsons/") + percentEncode(widget) + QStringLiteral(".json");
    co_return co_await readList<Hook>(path, true);
}

// The hooks upload takes a plain JSON body rather than the parameter form.
QCoro::Task<bool> WidgetRemoteDataSource::setHooks(QString browser, QString widget, QString json) {
    Json body = makeParameters({{"browser", browser}, {"widget", widget}, {"json", json}});
    // This path carries its own php/ prefix, which the paths given to postServer do not, so
    // changing the method alone would not be enough to switch between them.
    co_return isOk(co_await m_client.postJson(QStringLiteral("php/hooks/upload.php"), std::move(body)));
}

QCoro::Task<ListRead<MenuChat>> WidgetRemoteDataSource::getQAButtons(QString widget) {
    const QString path = QStringLiteral("php/qa/jsons/") + percentEncode(widget) + QStringLiteral(".json");
    co_return co_await readList<MenuChat>(path, false);
}

QCoro::Task<bool> WidgetRemoteDataSource::setQAButton(QString browser, QString widget, QString json) {
    Json parameters = makeParameters({{"browser", browser}, {"widget", widget}, {"json", json}});
    co_return co_await postOk(QStringLiteral("qa/upload.php"), std::move(parameters));
}

QCoro::Task<std::optional<std::pair<QString, QString>>>
WidgetRemoteDataSource::setBotEmbedding(QString browser, QString wi, QString prompt) {
    const Json parameters = makeParameters({{"browser", browser}, {"wi", wi}, {"prompt", prompt}});
    const Json answer = co_await m_client.postServer(QStringLiteral("bot/embedding.php"), parameters);
    if (!isOk(answer)) co_return std::nullopt;
    // The answer stays in a named variable until both texts are read, as data may refer into it.
    const Json &data = answerData(answer);
    // The first text is id and the second public_id. Both have the same type, so a swapped order
    // would go unnoticed by the compiler.
    co_return std::make_pair(json::requireText(data, "id"), json::requireText(data, "public_id"));
}

QCoro::Task<std::optional<QString>> WidgetRemoteDataSource::sendFile(QString path, QString browser,
                                                                     QString name, QByteArray file) {
    const FormFields fields = {{QStringLiteral("browser"), browser}, {QStringLiteral("name"), name}};
    // The payload is a named value: g++ 12 destroys a converted temporary twice when the awaited upload
    // throws.
    std::optional<QByteArray> payload = std::move(file);
    // The bytes are handed over here, so neither file nor payload may be used after this call.
    const Json answer = co_await m_client.upload(path, fields, std::move(payload));
    // The stored name is taken whatever the status says.
    if (!json::has(answer, "data")) co_return std::nullopt;
    co_return answer::dataText(answer);
}

QCoro::Task<std::optional<WidgetAnalyticsModel>>
WidgetRemoteDataSource::getAnalytics(QString browser, QString widget, QString st, QString et) {
    const Json parameters = makeParameters({{"browser", browser}, {"wi", widget}, {"st", st}, {"et", et}});
    co_return answer::record<WidgetAnalyticsModel>(
        co_await m_client.postServer(QStringLiteral("analytics/wi.php"), parameters));
}

} // namespace nuvaro
