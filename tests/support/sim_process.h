#pragma once

#include "data/json.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QUrl>

namespace nuvaro::test {

// The service simulator on a free port of 127.0.0.1, for the end-to-end tests. It stops with the object.
class SimProcess {
public:
    static constexpr const char *kKey = "e2e-key-01234567";
    static constexpr const char *kIv = "e2e-iv-012345678";

    explicit SimProcess(const QStringList &extraArguments = {});
    ~SimProcess();

    bool isRunning() const { return m_port > 0; }
    int port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    QUrl baseUrl() const;
    QString log() const { return m_log; }

    // A control call ("/__sim/..."); returns the decoded answer, or a null value on failure.
    Json control(const QString &path, const Json &body = Json()) const;
    // A plain GET of a path on the simulator (files, pictures).
    QByteArray get(const QString &path, int *status = nullptr) const;

    // Stops and starts it again on the same port (the model starts afresh).
    bool restart();
    void stop();

private:
    bool start(int port);

    QStringList m_arguments;
    QProcess m_process;
    int m_port = 0;
    mutable QString m_log;
};

} // namespace nuvaro::test
