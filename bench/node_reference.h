#pragma once

#include <QProcess>
#include <QString>

#include <functional>

namespace nuvaro::bench {

// The official Node Socket.IO client, joined to a room before a burst is sent there: it takes the burst
// beside the console's client, so both receive the same events at the same pace.
class NodeReceiver {
public:
    // Starts the client and waits until it has joined; `count` events of type "message" end its run.
    NodeReceiver(const QString &address, const QString &room, int count);
    ~NodeReceiver();
    NodeReceiver(const NodeReceiver &) = delete;
    NodeReceiver &operator=(const NodeReceiver &) = delete;

    bool isReady() const { return m_ready; }
    // Events per second from its first event to its last, once it has them all, or 0 when it did not report.
    double eventsPerSecond();
    // Its processor time per event over the same span, in microseconds; known once eventsPerSecond() is.
    double processorUsPerEvent() const { return m_processorUsPerEvent; }

private:
    QProcess m_node;
    int m_count;
    bool m_ready = false;
    double m_processorUsPerEvent = 0;
};

// Processor seconds another process has used so far (for the simulator's share of a run).
double cpuSecondsOf(qint64 pid);
// Processor seconds this process has used so far, all its threads together.
double ownCpuSeconds();

struct RoundFigures {
    double ours = 0;
    double reference = 0;
    // Processor time per event of each side, in microseconds (0 where not measured).
    double oursProcessorUs = 0;
    double referenceProcessorUs = 0;
};

// The round number of the uncounted round run first (its burst needs ids of its own).
constexpr int kWarmUpRound = 99;

// Runs one round uncounted (the simulator compiles its sending path on its first burst), then three, each
// round one burst taken by both sides at once: the simulator's pace, which bounds both and varies from burst
// to burst, is the same for both. Prints the rounds and the RESULT line of the figure (events per second);
// with `processorName`, a second RESULT line of the processor time per event, the reference's over ours.
void compareSideBySide(const char *name, const std::function<RoundFigures(int round)> &round,
                       const char *processorName = nullptr);

} // namespace nuvaro::bench
