#pragma once

#include "data/json.h"

#include <QString>

#include <functional>

namespace nuvaro::test {
class SimProcess;
}

namespace nuvaro::bench {

// The official Node Socket.IO client taking a burst the simulator sends to a room: events per second from
// its first event to its last, or 0 when it did not report.
double nodeClientEventsPerSecond(test::SimProcess &sim, const QString &room, int count, const Json &burst);

// Processor seconds another process has used so far (for the simulator's share of a run).
double cpuSecondsOf(qint64 pid);

// The round number of the uncounted round each side runs first (its burst needs ids of its own).
constexpr int kWarmUpRound = 99;

// Runs each side once uncounted, then both sides twice, each round with the other going first so that
// neither gains from a server that has warmed up, and prints the rounds and the RESULT line of the figure
// (events per second).
void compareRounds(const char *name, const std::function<double(int round)> &ours,
                   const std::function<double(int round)> &reference);

} // namespace nuvaro::bench
