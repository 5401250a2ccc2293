/*
 * Sends the service's requests over one QNetworkAccessManager and turns the replies into JSON. An
 * operation builds its request, directly or through sendEnvelope, and hands the reply to finish,
 * which owns it, waits for it and throws TransportError unless the HTTP status is 2xx. Most bodies
 * then pass through decodeAnswer, and noted tells the watch whether the service took or refused
 * the operation; readJsonFile parses strictly instead and tells the watch nothing. abortAll sets
 * m_aborted, which silences the watch and makes finish abort later requests.
 */
#include "data/source/http_service_client.h"

#include "core/relative_time.h"
#include "data/source/transport_error.h"

#include <QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace nuvaro {
namespace {

// A body that is not JSON becomes a JSON string holding its text, not an error. The last argument
// to parse turns exceptions off, so bad input comes back as a discarded value.
Json decodeAnswer(const QByteArray &body) {
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded()) return Json(QString::fromUtf8(body));
    return parsed;
}

QHttpPart textPart(const QString &name, const QString &value) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

QHttpPart filePart(const QByteArray &bytes) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    part.setBody(bytes);
    return part;
}

} // namespace

HttpServiceClient::HttpServiceClient(QUrl baseAddress, Envelope envelope, Timeouts timeouts, QObject *parent)
    : QObject(parent)
    , m_base(std::move(baseAddress))
    , m_envelope(std::move(envelope))
    , m_timeouts(timeouts) {
    // Without the final slash, resolving would drop the last part of the base path: "/app" with
    // "api/v1.php" gives "/api/v1.php", while "/app/" gives "/app/api/v1.php".
    if (!m_base.path().endsWith(u'/')) m_base.setPath(m_base.path() + u'/');
    // Redirects are followed, but not from HTTPS down to HTTP.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void HttpServiceClient::abortAll() {
    // Set before the loop: abort can emit finished before it returns, and a caller resumed by that
    // may send its next request, which finish must already see as aborted.
    m_aborted = true;
    const auto replies = m_network.findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (reply->isRunning()) reply->abort();
    }
}

QNetworkRequest HttpServiceClient::request(const QString &path, std::chrono::milliseconds timeout) const {
    QNetworkRequest request(m_base.resolved(QUrl(path, QUrl::StrictMode)));
    // Qt counts this time from the last bytes transferred, so a long upload may run past it as
    // long as data keeps moving.
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

void HttpServiceClient::note(const QString &path, Outcome outcome) const {
    if (m_watch && !m_aborted) m_watch(path, outcome);
}

// A refusal does not throw. The answer goes back unchanged, and the caller has to check it for
// itself.
Json HttpServiceClient::noted(const QString &path, Json answer) const {
    note(path, isOk(answer) ? Outcome::Taken : Outcome::Refused);
    return answer;
}

QCoro::Task<QByteArray> HttpServiceClient::finish(QNetworkReply *reply, QString path) {
    // deleteLater, not delete: the coroutine may be resumed from within the reply's own finished
    // signal. The holder also releases the reply when a throw below leaves the function.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    // Its network goes with the client: a request left running would never answer, and its caller never end.
    if (m_aborted) reply->abort();
    co_await reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError && status == 0)
        throw TransportError(
            path + QStringLiteral(": ") +
            QString::fromLatin1(
                QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())));
    // A 404 carries both a network error and a status, and is reported here as "HTTP 404". A
    // refused connection has status 0 and was thrown above under the error's name.
    if (status < 200 || status > 299)
        throw TransportError(path + QStringLiteral(": HTTP ") + QString::number(status));
    co_return reply->readAll();
}

// The request goes to kApiPath whichever operation is meant: f names the operation inside the
// envelope, and path only labels errors.
QCoro::Task<QByteArray> HttpServiceClient::sendEnvelope(QString f, bool parameterForm, Json parameters,
                                                        QString path) {
    QNetworkRequest api = request(QString::fromLatin1(kApiPath), m_timeouts.api);
    api.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    const QByteArray body = m_envelope.seal(currentTimeMs(), f, parameterForm, parameters).toLatin1();
    co_return co_await finish(m_network.post(api, body), path);
}

QCoro::Task<Json> HttpServiceClient::postServer(QString path, Json parameters) {
    co_return noted(path, decodeAnswer(co_await sendEnvelope(path, true, std::move(parameters), path)));
}

QCoro::Task<Json> HttpServiceClient::getServer(QString path, QueryPairs query) {
    // The query travels inside f, while errors and the watch get the path without it.
    co_return noted(path, decodeAnswer(co_await sendEnvelope(joinQuery(path, query), false, Json(""), path)));
}

QCoro::Task<Json> HttpServiceClient::plainGet(QString path) {
    const QByteArray answer = co_await finish(m_network.get(request(path, m_timeouts.api)), path);
    Json decoded = decodeAnswer(answer);
    // A plain read answers its value bare (a number, a list); only an answer with a status can refuse.
    if (decoded.is_object() && decoded.contains("status_message")) co_return noted(path, std::move(decoded));
    co_return decoded;
}

QCoro::Task<Json> HttpServiceClient::postJson(QString path, Json body) {
    QNetworkRequest post = request(path, m_timeouts.api);
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray answer = co_await finish(m_network.post(post, json::dump(body).toUtf8()), path);
    co_return noted(path, decodeAnswer(answer));
}

QCoro::Task<Json> HttpServiceClient::upload(QString path, FormFields fields, std::optional<QByteArray> file) {
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields)
        multipart->append(textPart(name, value));
    // No file leaves the part out; a file of zero bytes still sends one.
    if (file) multipart->append(filePart(*file));
    QNetworkReply *reply = m_network.post(request(path, m_timeouts.upload), multipart);
    // The multipart must live until the request has been sent, so the reply takes it over and
    // deletes it when finish lets the reply go.
    multipart->setParent(reply);
    const QByteArray answer = co_await finish(reply, path);
    co_return noted(path, decodeAnswer(answer));
}

QCoro::Task<std::optional<Json>> HttpServiceClient::readJsonFile(QString path, QueryPairs query,
                                                                 bool enveloped) {
    QByteArray body;
    if (enveloped) {
        body = co_await sendEnvelope(joinQuery(path, query), false, Json(""), path);
    } else {
        body = co_await finish(m_network.get(request(joinQuery(path, query), m_timeouts.api)), path);
    }
    // An empty or blank body means there is no value, which callers can tell from a failure
    // because failures throw.
    if (body.trimmed().isEmpty()) co_return std::nullopt;
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    // Unlike decodeAnswer, plain text is an error here, so an error page cannot pass for stored
    // data.
    if (parsed.is_discarded()) throw RecordError(path, QStringLiteral("not JSON"));
    co_return parsed;
}

} // namespace nuvaro
