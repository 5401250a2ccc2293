/*
 * Runs the Node helper scripts as child processes and turns their standard output into benchmark
 * figures, next to processor-time readings and the loop that compares both sides. Each constructor
 * blocks until its script says it is usable, and a failed start shows only in isReady() or
 * isListening(), so callers test those first. Both helpers read plain text lines, and figures are
 * taken from the report a script prints at the end. compareSideBySide() knows nothing of the
 * processes: it averages what the round callback returns.
 */
#include "node_reference.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace nuvaro::bench {

NodeReceiver::NodeReceiver(const QString &address, const QString &room, int count)
    : m_count(count) {
    m_node.start(QStringLiteral("node"), {QStringLiteral(NUVARO_BENCH_DIR "/socket_ref_client.js"), address, room,
                                          QString::number(count)});
    if (!m_node.waitForStarted()) return;
    // Output may arrive without a complete line, so this waits again until one is there. It gives
    // up when the client exits or stays silent for 30 seconds, and m_ready then stays false.
    while (!m_node.canReadLine() && m_node.waitForReadyRead(30000)) {
    }
    m_ready = m_node.readLine().trimmed() == "ready";
}

// Stops a client still waiting for events, as after a round given up early, and waits for its exit
// before m_node is destroyed.
NodeReceiver::~NodeReceiver() {
    if (m_node.state() == QProcess::NotRunning) return;
    m_node.kill();
    m_node.waitForFinished();
}

// Blocks until the client exits or ten minutes pass. The report is consumed by the read, so only
// the first call can return a rate.
double NodeReceiver::eventsPerSecond() {
    if (!m_ready) return 0;
    m_node.waitForFinished(600000);
    const QString report = QString::fromUtf8(m_node.readAll());
    static const QRegularExpression pattern(
        QStringLiteral(R"(received (\d+) in ([\d.]+) ms, processor ([\d.]+) ms)"));
    const auto match = pattern.match(report);
    if (!match.hasMatch()) return 0;
    // Milliseconds to microseconds per event: 150 ms over 50000 events is 3 us.
    m_processorUsPerEvent = match.captured(3).toDouble() * 1000 / m_count;
    std::fprintf(stderr, "reference: %d events, %.1f us of processor time each, %.2f s wall\n", m_count,
                 m_processorUsPerEvent, match.captured(2).toDouble() / 1000);
    return match.captured(1).toDouble() / (match.captured(2).toDouble() / 1000.0);
}

FrameReplayer::FrameReplayer(const char *key, const char *iv, const QString &room, int count,
                             const Json &streamEvent)
    : m_count(count) {
    m_node.start(QStringLiteral("node"),
                 {QStringLiteral(NUVARO_BENCH_DIR "/frame_replayer.js"), QString::fromLatin1(key),
                  QString::fromLatin1(iv), QString::number(count), room, json::dump(streamEvent)});
    if (!m_node.waitForStarted()) return;
    // Encoding the burst comes first, so the port can take a while.
    while (m_port == 0 && m_node.state() == QProcess::Running && m_node.waitForReadyRead(60000))
        readLines();
    if (m_port == 0) std::fprintf(stderr, "the frame replayer did not start: %s\n", m_node.readAllStandardError().constData());
}

FrameReplayer::~FrameReplayer() {
    if (m_node.state() == QProcess::NotRunning) return;
    m_node.kill();
    m_node.waitForFinished();
}

QUrl FrameReplayer::address() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

// Takes complete lines only; a partial one stays buffered until its newline arrives.
void FrameReplayer::readLines() {
    while (m_node.canReadLine()) {
        const QString line = QString::fromUtf8(m_node.readLine()).trimmed();
        // The prefix is ten characters long; text that is not a number gives 0, which still means
        // not listening.
        if (line.startsWith(QStringLiteral("listening "))) m_port = line.mid(10).toInt();
        if (line == QStringLiteral("joined")) m_joined = true;
        if (line.startsWith(QStringLiteral("sent "))) m_sent = line;
    }
}

bool FrameReplayer::hasJoined() {
    // A zero timeout picks up waiting output without blocking. Its result is ignored because lines
    // may already be buffered.
    m_node.waitForReadyRead(0);
    readLines();
    return m_joined;
}

bool FrameReplayer::send() {
    // The three bytes of "go\n" are only queued by write(); the wait pushes them into the pipe.
    // True means the command was handed over, not that the frames are written.
    return m_node.write("go\n") == 3 && m_node.waitForBytesWritten(10000);
}

void FrameReplayer::reportSent() {
    // Lines the event loop has already taken in are read first: waiting would only wait for new ones.
    readLines();
    while (m_sent.isEmpty() && m_node.state() == QProcess::Running && m_node.waitForReadyRead(60000))
        readLines();
    static const QRegularExpression pattern(QStringLiteral(R"(sent (\d+) in ([\d.]+) ms, processor ([\d.]+) ms)"));
    const auto match = pattern.match(m_sent);
    if (!match.hasMatch()) {
        std::fprintf(stderr, "sender: no report\n");
        return;
    }
    std::fprintf(stderr, "sender: %s events written in %.2f s, %.2f us of its processor time each\n",
                 qPrintable(match.captured(1)), match.captured(2).toDouble() / 1000,
                 match.captured(3).toDouble() * 1000 / m_count);
}

double cpuSecondsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    if (fields.size() < 15) return 0;
    // User plus system time in clock ticks: 200 and 50 ticks at 100 per second make 2.5 seconds.
    return (fields[13].toDouble() + fields[14].toDouble()) / sysconf(_SC_CLK_TCK);
}

double ownCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void compareSideBySide(const char *name, const std::function<RoundFigures(int round)> &round,
                       const char *processorName) {
    constexpr int kCountedRounds = 3;
    // The result is dropped; the counted rounds are numbered 0 to 2, apart from this one.
    round(kWarmUpRound);
    RoundFigures sum;
    std::printf("rounds (ours/reference):");
    for (int i = 0; i < kCountedRounds; ++i) {
        const RoundFigures figures = round(i);
        std::printf(" %.0f/%.0f", figures.ours, figures.reference);
        if (processorName)
            std::printf(" (%.1f/%.1f us)", figures.oursProcessorUs, figures.referenceProcessorUs);
        sum.ours += figures.ours;
        sum.reference += figures.reference;
        sum.oursProcessorUs += figures.oursProcessorUs;
        sum.referenceProcessorUs += figures.referenceProcessorUs;
    }
    std::printf("\n");
    // A round that returned 0 still counts: 30000, 0 and 30000 average to 20000.
    const double ours = sum.ours / kCountedRounds;
    const double reference = sum.reference / kCountedRounds;
    std::printf("RESULT %s ratio=%.3f ours=%.0f events/s reference=%.0f events/s\n", name,
                reference > 0 ? ours / reference : 0.0, ours, reference);
    if (!processorName) return;
    // Less processor time is better, so the ratio is the reference's over ours, like the rates' ours over theirs.
    const double oursUs = sum.oursProcessorUs / kCountedRounds;
    const double referenceUs = sum.referenceProcessorUs / kCountedRounds;
    std::printf("RESULT %s ratio=%.3f ours=%.2f us/event reference=%.2f us/event\n", processorName,
                oursUs > 0 ? referenceUs / oursUs : 0.0, oursUs, referenceUs);
}

} // namespace nuvaro::bench
