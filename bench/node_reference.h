#pragma once

#include "data/json.h"

#include <QProcess>
#include <QString>
#include <QUrl>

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

// A stream server that is never the limit (frame_replayer.js): it encodes `count` numbered copies of a stream
// event for `room` before they are asked for, and on send() writes them to every client joined so far as
// fast as each socket takes them.
class FrameReplayer {
public:
    FrameReplayer(const char *key, const char *iv, const QString &room, int count, const Json &streamEvent);
    ~FrameReplayer();
    FrameReplayer(const FrameReplayer &) = delete;
    FrameReplayer &operator=(const FrameReplayer &) = delete;

    bool isListening() const { return m_port > 0; }
    QUrl address() const;
    // Whether a client has joined a room; reads what the sender has said so far without waiting.
    bool hasJoined();
    bool send();
    // Waits until every frame is written and tells the sender's own processor time per event, so that a run
    // shows it was not the limit.
    void reportSent();

private:
    void readLines();

    QProcess m_node;
    int m_count;
    int m_port = 0;
    bool m_joined = false;
    QString m_sent;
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
