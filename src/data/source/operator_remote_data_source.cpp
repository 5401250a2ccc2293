/*
 * Sends the operator's account, membership, photo and billing requests through one ServiceClient
 * and reduces the JSON answers to typed results. The calls are coroutines: arguments are taken by
 * value, so they stay alive in the coroutine while the request is out, and the client, held by
 * reference, must outlive any call still waiting. An answer that isOk rejects becomes none, false,
 * an empty list or 0, depending on the return type. No state is kept between calls, so nothing
 * here requires an order, and exceptions from the client pass through to whoever awaits.
 */
#include "data/source/operator_remote_data_source.h"

#include "core/integer_text.h"
#include "data/source/answer_readers.h"

namespace nuvaro {
QCoro::Task<std::optional<Operator>> OperatorRemoteDataSource::login(QString browser, QString mail,
                                                                     QString password) {
    const QueryPairs query = {{QStringLiteral("browser"), browser},
                              {QStringLiteral("mail"), mail},
                              {QStringLiteral("password"), password}};
    co_return answer::record<Operator>(co_await m_client.getServer(QStringLiteral("sign/in.php"), query));
}

// The answer's data is not read: the result is 1 on success and none otherwise, so the number
// carries no account id or other detail.
QCoro::Task<std::optional<int>> OperatorRemoteDataSource::signup(QString browser, QString name, QString mail,
                                                                 QString password) {
    // Not const, unlike the parameters of the other posts, because it is moved into the request.
    Json parameters =
        makeParameters({{"browser", browser}, {"name", name}, {"mail", mail}, {"password", password}});
    const Json answer = co_await m_client.postServer(QStringLiteral("sign/up.php"), std::move(parameters));
    co_return isOk(answer) ? std::optional<int>(1) : std::nullopt;
}

QCoro::Task<bool> OperatorRemoteDataSource::sendForgetPassMail(QString mail) {
    const QueryPairs query = {{QStringLiteral("mail"), mail}};
    co_return isOk(co_await m_client.getServer(QStringLiteral("sign/forget.php"), query));
}

// The code travels under the key "rp", not under its parameter's name.
QCoro::Task<bool> OperatorRemoteDataSource::setPasswordByCode(QString code, QString pass) {
    const QueryPairs query = {{QStringLiteral("rp"), code}, {QStringLiteral("pass"), pass}};
    co_return isOk(co_await m_client.getServer(QStringLiteral("sign/reset-pass.php"), query));
}

QCoro::Task<std::optional<Operator>> OperatorRemoteDataSource::getOp(QString browser, QString au) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("au"), au}};
    co_return answer::record<Operator>(co_await m_client.getServer(QStringLiteral("op/get-op.php"), query));
}

// A refusal and an account without memberships both give an empty list here. A caller that must
// tell them apart, for instance before replacing a list it already holds, should await readDi.
QCoro::Task<QList<Di>> OperatorRemoteDataSource::getDi(QString browser, QString au) {
    // Both arguments are moved into the inner call and must not be used afterwards. The task stays
    // in a named local, which lives until the co_await below has finished.
    auto read = readDi(std::move(browser), std::move(au));
    co_return (co_await std::move(read)).value_or(QList<Di>());
}

QCoro::Task<std::optional<QList<Di>>> OperatorRemoteDataSource::readDi(QString browser, QString au) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("au"), au}};
    co_return answer::list<Di>(co_await m_client.getServer(QStringLiteral("op/get-di.php"), query));
}

// The operator returned is read from the answer to the change itself; no second getOp request
// follows.
QCoro::Task<std::optional<Operator>> OperatorRemoteDataSource::changeOp(QString browser, QString au,
                                                                        QString name, QString post) {
    const Json parameters =
        makeParameters({{"browser", browser}, {"au", au}, {"name", name}, {"post", post}});
    co_return answer::record<Operator>(
        co_await m_client.postServer(QStringLiteral("op/change-op.php"), parameters));
}

// A missing file is no failure here: the form fields are sent either way and the empty optional is
// handed on to upload.
QCoro::Task<bool> OperatorRemoteDataSource::setProfilePhoto(QString browser, std::optional<QByteArray> file,
                                                            QString newp, QString lastp, QString au) {
    const FormFields fields = {{QStringLiteral("browser"), browser},
                               {QStringLiteral("newp"), newp},
                               {QStringLiteral("lastp"), lastp},
                               {QStringLiteral("au"), au}};
    // Paths given to upload and plainGet begin with "php/", while those for getServer and
    // postServer leave it out. Moving a call from one kind to the other means adjusting its path
    // too.
    co_return isOk(co_await m_client.upload(QStringLiteral("php/op/upload-profile-photo.php"), fields, file));
}

QCoro::Task<std::optional<QString>>
OperatorRemoteDataSource::uploadLandingPhoto(QString browser, QByteArray file, QString wiau) {
    // The field set differs from setProfilePhoto: newp is a fixed value, and neither lastp nor au
    // is sent.
    const FormFields fields = {{QStringLiteral("browser"), browser},
                               {QStringLiteral("newp"), QStringLiteral("zx")},
                               {QStringLiteral("wiau"), wiau}};
    // A named payload: g++ 12 destroys a converted temporary twice when the awaited upload throws.
    std::optional<QByteArray> payload = std::move(file);
    const Json answer = co_await m_client.upload(QStringLiteral("php/wi/upload-landing-photo.php"), fields,
                                                 std::move(payload));
    // None means only that isOk rejected the answer; a good answer with unexpected data still
    // counts as a success, so the caller has to look at the text itself.
    co_return isOk(answer) ? std::optional<QString>(answer::dataText(answer)) : std::nullopt;
}

QCoro::Task<std::optional<Visitor>> OperatorRemoteDataSource::opClicked(QString browser, QString channel) {
    const QueryPairs query = {{QStringLiteral("browser"), browser},
                              {QStringLiteral("channel"), channel},
                              {QStringLiteral("wiAu"), QStringLiteral("operatorsChat")}};
    co_return answer::record<Visitor>(
        co_await m_client.getServer(QStringLiteral("chat/op-chat-click.php"), query));
}

// Only success is reported. The created operator is not returned, so a caller that shows a list
// has to read it again.
QCoro::Task<bool> OperatorRemoteDataSource::createOp(QString browser, QString widget, QString mail,
                                                     QString pass) {
    const Json parameters =
        makeParameters({{"browser", browser}, {"widget", widget}, {"mail", mail}, {"pass", pass}});
    co_return isOk(co_await m_client.postServer(QStringLiteral("op/create.php"), parameters));
}

// There are three outcomes: none when the service refused the question, otherwise true or false.
// Testing the optional alone would take an answered false for a yes.
QCoro::Task<std::optional<bool>> OperatorRemoteDataSource::checkDi(QString browser, QString widget,
                                                                   QString mail) {
    const Json parameters = makeParameters({{"browser", browser}, {"widget", widget}, {"mail", mail}});
    const Json answer = co_await m_client.postServer(QStringLiteral("op/check-di.php"), parameters);
    if (!isOk(answer)) co_return std::nullopt;
    const Json &data = answerData(answer);
    // The flag may arrive as a JSON boolean or as text. Both true and "true" give true; "True",
    // "1", the number 1 and null all give false, since the text comparison is exact and other
    // types are not converted.
    if (data.is_boolean()) co_return data.get<bool>();
    co_return data.is_string() && data.get_ref<const std::string &>() == "true";
}

// Both identifiers are plain strings, so swapping them still compiles. Note that op comes before
// widget here, while createOp and checkDi take widget second.
QCoro::Task<bool> OperatorRemoteDataSource::deleteDi(QString browser, QString op, QString widget) {
    const Json parameters = makeParameters({{"browser", browser}, {"widget", widget}, {"op", op}});
    co_return isOk(co_await m_client.postServer(QStringLiteral("op/delete-di.php"), parameters));
}

// Does the work of getRemaning and getAIRemaning, which differ only in the path they pass.
QCoro::Task<std::optional<Invoice>> OperatorRemoteDataSource::remaining(QString path, QString browser,
                                                                        QString au) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("au"), au}};
    const Json answer = co_await m_client.getServer(path, query);
    // None can also come from the reading below, when createInvoiceFromData makes no invoice of
    // the data, so it does not prove a refusal.
    if (!isOk(answer)) co_return std::nullopt;
    // The plan arrives as an object; it is read in the whole-object form, as a JSON text.
    co_return Invoice::createInvoiceFromData(Json(json::dump(answerData(answer))));
}

QCoro::Task<std::optional<Invoice>> OperatorRemoteDataSource::getRemaning(QString browser, QString au) {
    co_return co_await remaining(QStringLiteral("invoice/get-remaining.php"), browser, au);
}

QCoro::Task<std::optional<Invoice>> OperatorRemoteDataSource::getAIRemaning(QString browser, QString au) {
    co_return co_await remaining(QStringLiteral("invoice/get-ai-remaining.php"), browser, au);
}

QCoro::Task<std::optional<QList<Invoice>>> OperatorRemoteDataSource::getInvoices(QString browser, QString au) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("au"), au}};
    const Json answer = co_await m_client.getServer(QStringLiteral("invoice/get-invoices.php"), query);
    // The array check keeps an empty list apart from a malformed answer: [] gives an empty list,
    // while {} or a text gives none. Without it the loop would walk an object's values as if they
    // were invoices.
    if (!isOk(answer) || !answerData(answer).is_array()) co_return std::nullopt;
    QList<Invoice> invoices;
    for (const Json &item : answerData(answer)) {
        // An item that cannot be read is skipped rather than failing the whole list: three items
        // with one unreadable give two invoices.
        if (auto invoice = Invoice::createInvoiceFromData(item)) invoices.append(std::move(*invoice));
    }
    co_return invoices;
}

QCoro::Task<bool> OperatorRemoteDataSource::addInvoice(QString browser, Invoice invoice) {
    // The whole invoice fits in a query because its data is flattened into one JSON text.
    const QueryPairs query = {{QStringLiteral("browser"), browser},
                              {QStringLiteral("au"), invoice.account},
                              {QStringLiteral("code"), invoice.code},
                              {QStringLiteral("data"), json::dump(invoice.dataJson())}};
    co_return isOk(co_await m_client.getServer(QStringLiteral("invoice/add.php"), query));
}

QCoro::Task<bool> OperatorRemoteDataSource::makeFree(QString browser, QString au) {
    const QueryPairs query = {{QStringLiteral("browser"), browser}, {QStringLiteral("au"), au}};
    co_return isOk(co_await m_client.getServer(QStringLiteral("invoice/free.php"), query));
}

// Returns 0 for every kind of failure, so callers must treat 0 as no known price and not calculate
// with it.
QCoro::Task<qint64> OperatorRemoteDataSource::getDollarPrice() {
    const Json answer = co_await m_client.plainGet(QStringLiteral("php/bot/dollar-price.php"));
    if (!isOk(answer)) co_return 0;
    const Json &data = answerData(answer);
    // The price may be a JSON integer or a text: 61500 and "61500" both give 61500. A fractional
    // number such as 61500.5 is neither, and gives 0.
    if (data.is_number_integer()) co_return data.get<qint64>();
    co_return data.is_string() ? parseInteger(json::text(data)).value_or(0) : 0;
}

// Both time bounds are sent exactly as given, so their format and order are up to the caller.
QCoro::Task<std::optional<OpAnalyticsModel>>
OperatorRemoteDataSource::getAnalytics(QString browser, QString au, QString wi, QString st, QString et) {
    const Json parameters =
        makeParameters({{"browser", browser}, {"au", au}, {"wi", wi}, {"st", st}, {"et", et}});
    co_return answer::record<OpAnalyticsModel>(
        co_await m_client.postServer(QStringLiteral("analytics/op.php"), parameters));
}

} // namespace nuvaro
