// Engine.IO / Socket.IO text frames as a server (or anything posing as one) could send them. The client
// is never connected: replies go nowhere, and every frame still runs the reading paths and handlers.
#include "fuzz_input.h"
#include "stream/socket_io_client.h"

#include <QCoreApplication>

using namespace nuvaro;

namespace {

SocketIoClient &client() {
    static int argc = 1;
    static char name[] = "socket_frame_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static SocketIoClient instance(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    static const bool handlersSet = [] {
        for (const char *event : {"message", "online", "typing", "seen"})
            instance.on(QString::fromLatin1(event), [](const Json &argument) { (void)argument.dump(); });
        return true;
    }();
    (void)handlersSet;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    client().receiveFrame(fuzz::text(data, size));
    return 0;
}
