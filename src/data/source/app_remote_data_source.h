#pragma once

#include "data/operator.h"
#include "data/source/service_client.h"

#include <QCoroTask>

#include <optional>

namespace nuvaro {

// The operator's app settings kept by the service.
class AppRemoteDataSource {
public:
    explicit AppRemoteDataSource(ServiceClient &client)
        : m_client(client) {}

    QCoro::Task<std::optional<Operator>> setAppSettings(QString browser, Operator op);

private:
    ServiceClient &m_client;
};

} // namespace nuvaro
