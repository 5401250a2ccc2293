#pragma once

#include "data/source/envelope.h"
#include "data/source/service_client.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>

class QNetworkReply;
class QNetworkRequest;

namespace nuvaro {

// The service client over HTTP(S). TLS certificates are always verified; every request has a transfer
// time-out, so none can hang for ever.
class HttpServiceClient : public QObject, public ServiceClient {
    Q_OBJECT
public:
    // What came of one request: the service took it, refused it (an answer other than "Ok"), or a stored
    // file could not be read (the network, an HTTP error, a body that is no list).
    enum class Outcome { Taken, Refused, Failed };
    // Sees the outcome of every request by its operation's path, whatever the caller makes of it, so that
    // no refusal can go unsaid. Other transport failures are not seen here: they reach the caller as
    // TransportError, and the state holders report those.
    using OutcomeWatch = std::function<void(const QString &path, Outcome outcome)>;

    struct Timeouts {
        std::chrono::milliseconds api{60000};
        std::chrono::milliseconds upload{300000};
    };

    HttpServiceClient(QUrl baseAddress, Envelope envelope, Timeouts timeouts, QObject *parent = nullptr);
    HttpServiceClient(QUrl baseAddress, Envelope envelope, QObject *parent = nullptr)
        : HttpServiceClient(std::move(baseAddress), std::move(envelope), Timeouts{}, parent) {}

    QCoro::Task<Json> postServer(QString path, Json parameters) override;
    QCoro::Task<Json> getServer(QString path, QueryPairs query) override;
    QCoro::Task<Json> plainGet(QString path) override;
    QCoro::Task<Json> postJson(QString path, Json body) override;
    QCoro::Task<Json> upload(QString path, FormFields fields, std::optional<QByteArray> file) override;
    QCoro::Task<std::optional<Json>> readJsonFile(QString path, QueryPairs query, bool enveloped) override;

    static constexpr const char *kApiPath = "api/v1.php";

    // Ends every request still on its way: each waiting caller gets a TransportError now instead of
    // waiting for an answer that can no longer arrive. Requests made after it (a caller that moves on to its
    // next request when one fails) end the same way at once.
    void abortAll();

    void watchOutcomes(OutcomeWatch watch) { m_watch = std::move(watch); }

private:
    // The answer as the callers read it, after the watch saw what became of it.
    Json noted(const QString &path, Json answer) const;
    void note(const QString &path, Outcome outcome) const;

    QNetworkRequest request(const QString &path, std::chrono::milliseconds timeout) const;
    QCoro::Task<QByteArray> finish(QNetworkReply *reply, QString path);
    QCoro::Task<QByteArray> sendEnvelope(QString f, bool parameterForm, Json parameters, QString path);

    QUrl m_base;
    Envelope m_envelope;
    bool m_aborted = false;
    Timeouts m_timeouts;
    OutcomeWatch m_watch;
    QNetworkAccessManager m_network;
};

} // namespace nuvaro
