#pragma once

#include "app/app_context.h"
#include "app/start_sequence.h"
#include "support/await_task.h"
#include "support/sim_process.h"
#include "support/store_fixture.h"

namespace nuvaro::test {

// The console's settings for the simulator at this address, over this data directory.
inline Config simConfig(const QString &dataDir, const QUrl &sim) {
    Config config = testConfig(dataDir);
    config.serviceBaseAddress = sim;
    config.socketAddress = sim;
    config.envelopeKey = SimProcess::kKey;
    config.envelopeIV = SimProcess::kIv;
    return config;
}

// Signs the demo operator in, as the sign-in screen would; false when the simulator refused.
inline bool signInDemo(AppContext &app) {
    StartSequence(app).prepareSession();
    const auto op = awaitTask(
        app.operatorRepository().login(QStringLiteral("demo@nuvaro.local"), QStringLiteral("demo1234")));
    if (!op) return false;
    app.operatorRepository().saveLogin(op->au);
    return true;
}

// Whether a console has joined the demo shop widget's rooms (the last of the rooms it asks for).
inline bool joinedShopRooms(const SimProcess &sim) {
    const Json state = sim.control(QStringLiteral("state"));
    for (const Json &socket : state["live"]["sockets"]) {
        for (const Json &room : socket["rooms"]) {
            if (room == "wishoponlineLi") return true;
        }
    }
    return false;
}

} // namespace nuvaro::test
