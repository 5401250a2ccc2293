#pragma once

#include "app/config.h"

#include <QCoroTask>
#include <QString>
#include <QTextStream>

#include <chrono>

namespace nuvaro {

// What an operator runs when the console says it cannot connect: the web service, the envelope key and IV,
// and the Socket.IO handshake, one line each with its result and time.
class ConnectionCheck {
public:
    struct Result {
        bool passed = false;
        QString detail;
    };

    explicit ConnectionCheck(const Config &config,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10))
        : m_config(config)
        , m_timeout(timeout) {}

    // Prints one line per check; true only when all of them pass.
    QCoro::Task<bool> run(QTextStream &out);

    QCoro::Task<Result> checkService();
    QCoro::Task<Result> checkEnvelope();
    QCoro::Task<Result> checkSocket();

private:
    const Config &m_config;
    std::chrono::milliseconds m_timeout;
};

} // namespace nuvaro
