/*
 * Sends an operator's settings to the service and reads the answer back.
 */
#include "data/source/app_remote_data_source.h"

#include "data/source/answer_readers.h"

namespace nuvaro {

// Arguments come by value: the coroutine frame owns them while suspended.
QCoro::Task<std::optional<Operator>> AppRemoteDataSource::setAppSettings(QString browser, Operator op) {
    const Json parameters =
        makeParameters({{"browser", browser}, {"au", op.au}, {"settings", op.appSettings.toText()}});
    co_return answer::record<Operator>(
        co_await m_client.postServer(QStringLiteral("op/set-settings.php"), parameters));
}

} // namespace nuvaro
