#include "app/single_instance.h"

#include "app/reset_link.h"
#include "data/json.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "nuvaro.instance", QtInfoMsg)

namespace nuvaro {
namespace {

constexpr qint64 kLongestRequest = 4096;
constexpr int kRetryMs = 100;
const QByteArray kAck = QByteArrayLiteral("ok\n");

// Wayland lets a window take the focus only with a token from the launcher that started this request.
constexpr const char *kActivationToken = "XDG_ACTIVATION_TOKEN";

QByteArray requestLine(const std::optional<QString> &rp) {
    Json request = {{"raise", true}};
    if (rp) request["rp"] = *rp;
    if (const QString token = qEnvironmentVariable(kActivationToken); !token.isEmpty())
        request["activation"] = token;
    return QByteArray::fromStdString(request.dump()) + '\n';
}

std::optional<QString> textMember(const Json &request, const char *name) {
    const auto found = request.find(name);
    if (found == request.end() || !found->is_string()) return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

SingleInstance::SingleInstance(const QString &dataDir, QObject *parent)
    : QObject(parent)
    , m_dataDir(dataDir)
    , m_lock(lockPath(dataDir)) {
    // Only a dead holder makes the lock stale: a console may run for weeks.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (m_server) m_server->close();
}

QString SingleInstance::lockPath(const QString &dataDir) {
    return QDir(dataDir).filePath(QStringLiteral("console.lock"));
}

QString SingleInstance::serverPath(const QString &dataDir) {
    // The same directory reached by another spelling is the same store.
    const QString canonical = QFileInfo(dataDir).canonicalFilePath();
    const QString directory = canonical.isEmpty() ? QDir::cleanPath(QDir(dataDir).absolutePath()) : canonical;
    const QByteArray key =
        QByteArray::number(static_cast<qulonglong>(::getuid())) + '\0' + directory.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir()) runtime = QDir::tempPath();
    return runtime + QStringLiteral("/nuvaro-console-") + QString::fromLatin1(hash);
}

qint64 SingleInstance::holderPid() const {
    qint64 pid = 0;
    QString host;
    QString application;
    return m_lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

QString SingleInstance::unansweredLine() const {
    const qint64 pid = holderPid();
    return QStringLiteral("the console ") + (pid > 0 ? QStringLiteral("(pid %1) ").arg(pid) : QString()) +
           QStringLiteral("that uses ") + m_dataDir +
           QStringLiteral(" does not answer: close it, or give another --data-dir");
}

SingleInstance::Outcome SingleInstance::claim(const std::optional<QString> &rp, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    // The holder takes the lock a moment before it listens, and it may be gone since; so ask again until
    // either the lock is ours or the holder answered.
    while (true) {
        if (takeLock()) {
            listen();
            return Outcome::First;
        }
        // Nobody holds a directory the lock cannot even be written in; opening the store says what is wrong.
        if (m_lock.error() != QLockFile::LockFailedError) return Outcome::First;
        if (askHolder(rp, static_cast<int>(deadline.remainingTime()))) return Outcome::HandedOver;
        if (deadline.hasExpired()) break;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(kRetryMs, deadline.remainingTime())));
    }
    qCWarning(lcInstance) << "the console holding" << m_dataDir << "did not answer";
    return Outcome::Unanswered;
}

bool SingleInstance::takeLock() {
    // Made private at once, as the store makes it: the lock comes before the store.
    QFileInfo(m_dataDir).dir().mkpath(QStringLiteral("."));
    ::mkdir(QFile::encodeName(m_dataDir).constData(), 0700);
    if (m_lock.tryLock(0)) return true;
    if (m_lock.error() != QLockFile::LockFailedError)
        qCWarning(lcInstance) << "cannot write the lock" << lockPath(m_dataDir);
    return false;
}

bool SingleInstance::askHolder(const std::optional<QString> &rp, int waitMs) const {
    // Where the runtime directory is the shared temporary one, another user could have put a socket there
    // first; the request carries a reset code, so it goes only to this user's own socket.
    const QString path = serverPath(m_dataDir);
    if (QFileInfo(path).ownerId() != ::getuid()) return false;
    QLocalSocket socket;
    const QDeadlineTimer deadline(qMax(waitMs, 0));
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
    socket.write(requestLine(rp));
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
        answer += socket.readAll();
    }
    return answer == kAck;
}

void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    // Only this user may ask. The socket is made aside and moved into place, so a file left by a console
    // that crashed is simply replaced.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = serverPath(m_dataDir);
    if (!m_server->listen(path)) {
        qCWarning(lcInstance) << "later starts cannot reach this console:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection())
            answer(peer);
    });
    qCInfo(lcInstance) << "this console answers later starts on" << m_dataDir;
}

void SingleInstance::answer(QLocalSocket *peer) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        if (!peer->canReadLine()) {
            if (peer->bytesAvailable() > kLongestRequest) peer->abort();
            return;
        }
        const QByteArray line = peer->readLine(kLongestRequest);
        // The asking start waits for this before it ends, so it comes before anything the request sets off.
        peer->write(kAck);
        peer->flush();
        peer->disconnectFromServer();
        takeRequest(line);
    });
}

void SingleInstance::takeRequest(const QByteArray &line) {
    const Json request = Json::parse(line.toStdString(), nullptr, false);
    const auto raise = request.is_object() ? request.find("raise") : request.end();
    if (!request.is_object() || raise == request.end() || *raise != true) {
        qCWarning(lcInstance) << "a later start sent a request this console does not know";
        return;
    }
    const auto rp = textMember(request, "rp");
    const bool withCode = rp && ResetLink::isPlainToken(*rp);
    qCInfo(lcInstance) << (withCode ? "raised by a later start, with a reset code"
                                    : "raised by a later start");
    if (const auto token = textMember(request, "activation"); token && !token->isEmpty())
        qputenv(kActivationToken, token->toUtf8());
    Q_EMIT raiseRequested();
    if (withCode) Q_EMIT resetCodeReceived(*rp);
}

} // namespace nuvaro
