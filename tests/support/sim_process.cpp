/*
 * Runs the simulator as a child `node` process and talks to it over HTTP with blocking calls. The
 * constructor starts it on port 0 and learns the real port from the line it prints when ready; the
 * addresses of control() and get() are built from that port. A start that fails leaves the port at
 * 0 and the collected output in the log.
 */
#include "support/sim_process.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace nuvaro::test {
namespace {

// A null `body` means GET, any other a POST. The local event loop blocks the caller until the
// reply finishes, and the transfer timeout ends a stalled one. `status` becomes 0 when no HTTP
// answer came.
QByteArray fetch(const QUrl &url, const QByteArray *body, int *status) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(20000);
    QNetworkReply *reply = nullptr;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        reply = network.post(request, *body);
    } else {
        reply = network.get(request);
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    if (status) *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

} // namespace

SimProcess::SimProcess(const QStringList &extraArguments)
    : m_arguments(extraArguments) {
    start(0);
}

SimProcess::~SimProcess() {
    stop();
}

bool SimProcess::start(int port) {
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments = {QStringLiteral(NUVARO_SIM_DIR "/server.js"),
                             QStringLiteral("--port"),
                             QString::number(port),
                             QStringLiteral("--key"),
                             QString::fromLatin1(kKey),
                             QStringLiteral("--iv"),
                             QString::fromLatin1(kIv),
                             QStringLiteral("--quiet")};
    arguments += m_arguments;
    m_process.start(QStringLiteral("node"), arguments);
    if (!m_process.waitForStarted(10000)) return false;
    static const QRegularExpression ready(QStringLiteral(R"(sim listening on 127\.0\.0\.1:(\d+))"));
    QDeadlineTimer deadline(20000);
    QString output;
    while (!deadline.hasExpired()) {
        // At least 1 ms is passed, since a negative value would wait without limit. Output piles
        // up across reads, so a line cut before its port matches once the rest arrives.
        if (!m_process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) break;
        output += QString::fromUtf8(m_process.readAllStandardOutput());
        const auto match = ready.match(output);
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            return true;
        }
    }
    m_log = output + QString::fromUtf8(m_process.readAllStandardError());
    return false;
}

void SimProcess::stop() {
    // Makes a second stop harmless, such as the destructor's after an explicit one.
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool SimProcess::restart() {
    // Kept aside because the field is cleared next, so that a failed start reads as not running.
    const int port = m_port;
    stop();
    m_port = 0;
    return start(port);
}

QUrl SimProcess::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

Json SimProcess::control(const QString &path, const Json &body) const {
    const QUrl url = baseUrl().resolved(QUrl(QStringLiteral("__sim/") + path));
    const QByteArray payload = json::dump(body.is_null() ? Json::object() : body).toUtf8();
    // The endpoints that only tell are read with GET; every other one acts on a POST.
    static const QStringList kReads = {QStringLiteral("state"), QStringLiteral("digest"),
                                       QStringLiteral("operations"), QStringLiteral("faults"),
                                       QStringLiteral("requests")};
    // The query is cut off before the lookup: "requests?after=12" counts as "requests" and is read
    // with GET. "fault" is not in the list, so it is posted.
    const QByteArray answer = body.is_null() && kReads.contains(path.section(u'?', 0, 0))
                                  ? fetch(url, nullptr, nullptr)
                                  : fetch(url, &payload, nullptr);
    Json parsed = Json::parse(answer.constBegin(), answer.constEnd(), nullptr, false);
    return parsed.is_discarded() ? Json() : parsed;
}

QByteArray SimProcess::get(const QString &path, int *status) const {
    return fetch(baseUrl().resolved(QUrl(path)), nullptr, status);
}

} // namespace nuvaro::test
