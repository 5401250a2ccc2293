/*
 * Tries the connections the console depends on and prints a result line for each. The run method
 * goes through the checks one after another, times them, and carries on after a failure. The two
 * web checks await a network reply, while the socket check waits in an event loop of its own. All
 * of them read the config by reference, so it must outlive the check.
 */
#include "app/connection_check.h"

#include "core/relative_time.h"
#include "data/source/envelope.h"
#include "data/source/service_client.h"
#include "stream/socket_io_client.h"

#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace nuvaro {
namespace {

// Gives the error's enumerator name, such as ConnectionRefusedError.
QString describe(QNetworkReply *reply) {
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()));
}

// The time limit applies to a stretch without any bytes moving, not to the whole transfer. It is
// what ends the wait on a silent server.
QNetworkRequest requestFor(const QUrl &url, std::chrono::milliseconds timeout) {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    return request;
}

} // namespace

QCoro::Task<ConnectionCheck::Result> ConnectionCheck::checkService() {
    QNetworkAccessManager network;
    // The manager is declared before the reply, so the reply is deleted first. In the other order
    // the manager would delete its child reply and the pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(network.get(requestFor(m_config.serviceBaseAddress, m_timeout)));
    co_await reply.get();
    // Without an HTTP response the attribute is empty and converts to 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Any HTTP answer shows the address, the route and TLS are right.
    if (status > 0)
        co_return Result{
            true, QStringLiteral("HTTP %1 from %2").arg(status).arg(m_config.serviceBaseAddress.toString())};
    co_return Result{false, QStringLiteral("no answer from %1 (%2): check --service-url and the network")
                                .arg(m_config.serviceBaseAddress.toString(), describe(reply.get()))};
}

QCoro::Task<ConnectionCheck::Result> ConnectionCheck::checkEnvelope() {
    const Envelope envelope(m_config.envelopeKey, m_config.envelopeIV);
    const QueryPairs query = {{QStringLiteral("browser"), QStringLiteral("console-check")},
                              {QStringLiteral("au"), QStringLiteral("console-check")}};
    // The path and its query go inside the sealed text; the posted address names only the common
    // entry point.
    const QString sealed =
        envelope.seal(currentTimeMs(), joinQuery(QStringLiteral("op/get-op.php"), query), false, Json(""));
    QUrl api = m_config.serviceBaseAddress;
    // Resolving a relative address replaces whatever follows the last slash. A base path of /panel
    // would lose panel, while /panel/ leads to /panel/api/v1.php.
    if (!api.path().endsWith(u'/')) api.setPath(api.path() + u'/');
    QNetworkAccessManager network;
    QNetworkRequest request = requestFor(api.resolved(QUrl(QStringLiteral("api/v1.php"))), m_timeout);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    std::unique_ptr<QNetworkReply> reply(network.post(request, sealed.toLatin1()));
    co_await reply.get();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    // Parsing without exceptions turns a bad body into a discarded value, which is not an object
    // and so fails the next test.
    const Json answer = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (status >= 200 && status < 300 && answer.is_object())
        co_return Result{true, QStringLiteral("the service read the envelope")};
    if (status == 0) co_return Result{false, QStringLiteral("no answer (%1)").arg(describe(reply.get()))};
    co_return Result{
        false, QStringLiteral("the service could not read the envelope (HTTP %1%2): check --envelope-key "
                              "and --envelope-iv")
                   .arg(status)
                   .arg(answer.is_object() ? QString() : QStringLiteral(", no JSON answer"))};
}

QCoro::Task<ConnectionCheck::Result> ConnectionCheck::checkSocket() {
    SocketIoClient::Options options;
    // A single attempt decides the result.
    options.reconnection = false;
    SocketIoClient socket(m_config.socketAddress, options);
    QTimer deadline;
    deadline.setSingleShot(true);
    bool connected = false;
    QString reason;
    // Declared last, the loop is destroyed first. As the context object of the connections below,
    // it takes them with it, so the socket's own destruction cannot call a lambda whose captured
    // variables are gone.
    QEventLoop loop;
    QObject::connect(&socket, &SocketIoClient::connected, &loop, [&] {
        connected = true;
        loop.quit();
    });
    QObject::connect(&socket, &SocketIoClient::stateChanged, &loop, [&](SocketIoClient::State state) {
        if (state == SocketIoClient::State::Disconnected) {
            reason = QStringLiteral("refused or unreachable");
            loop.quit();
        }
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        reason = QStringLiteral("no handshake within %1 s").arg(m_timeout.count() / 1000.0);
        loop.quit();
    });
    deadline.start(m_timeout);
    socket.open();
    // A result that arrives during open comes before the loop runs, and quitting a loop that is
    // not running has no effect. Entering it then would mean waiting for the deadline.
    if (!connected && reason.isEmpty()) loop.exec();
    socket.close();
    // Tested before the reason, because closing the socket may still report a disconnect and fill
    // it in.
    if (connected)
        co_return Result{
            true, QStringLiteral("Socket.IO handshake with %1").arg(m_config.socketAddress.toString())};
    co_return Result{
        false, QStringLiteral("%1 at %2: check --socket-url").arg(reason, m_config.socketAddress.toString())};
}

QCoro::Task<bool> ConnectionCheck::run(QTextStream &out) {
    bool all = true;
    const std::pair<const char *, QCoro::Task<Result> (ConnectionCheck::*)()> checks[] = {
        {"service", &ConnectionCheck::checkService},
        {"envelope", &ConnectionCheck::checkEnvelope},
        {"socket", &ConnectionCheck::checkSocket},
    };
    for (const auto &[name, check] : checks) {
        QElapsedTimer timer;
        timer.start();
        const Result result = co_await (this->*check)();
        // The check has already been awaited on its own line, so an earlier failure does not skip
        // later checks.
        all = all && result.passed;
        // The detail is filled in last because it can hold an address: a percent sequence in it
        // could be taken for a place marker by a later arg call.
        out << QStringLiteral("%1 %2 %3 ms  %4")
                   .arg(QString::fromLatin1(name), -9)
                   .arg(result.passed ? QStringLiteral("ok    ") : QStringLiteral("FAILED"))
                   .arg(timer.elapsed(), 5)
                   .arg(result.detail)
            << Qt::endl;
    }
    co_return all;
}

} // namespace nuvaro
