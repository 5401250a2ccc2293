#pragma once

#include <QLockFile>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <optional>

class QLocalServer;
class QLocalSocket;

Q_DECLARE_LOGGING_CATEGORY(lcInstance)

namespace nuvaro {

// One console per data directory. The first start holds a lock in the directory for its whole life and
// answers on a local socket of this user; a later start hands its request (raise, and a reset code if it
// has one) to it and ends. A console that crashed leaves a lock naming a dead process, which the next start
// takes over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,      // this process holds the directory, or nobody can (the lock cannot be written)
        HandedOver, // the running console took the request
        Unanswered, // the directory is held, but its holder did not answer in time
    };

    explicit SingleInstance(const QString &dataDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Blocks for at most `waitMs` while a running console is asked; needs no event loop.
    Outcome claim(const std::optional<QString> &rp, int waitMs = 10000);
    // The one line that tells why this start gave up.
    QString unansweredLine() const;

    // The socket's path for a directory: one per user and directory, in the user's runtime directory.
    static QString serverPath(const QString &dataDir);
    static QString lockPath(const QString &dataDir);

Q_SIGNALS:
    void raiseRequested();
    void resetCodeReceived(const QString &code);

private:
    qint64 holderPid() const;
    bool takeLock();
    bool askHolder(const std::optional<QString> &rp, int waitMs) const;
    void listen();
    void answer(QLocalSocket *peer);
    void takeRequest(const QByteArray &line);

    QString m_dataDir;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace nuvaro
