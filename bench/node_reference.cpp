#include "node_reference.h"

#include "support/sim_process.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <unistd.h>

namespace nuvaro::bench {

double cpuSecondsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    if (fields.size() < 15) return 0;
    return (fields[13].toDouble() + fields[14].toDouble()) / sysconf(_SC_CLK_TCK);
}

double nodeClientEventsPerSecond(test::SimProcess &sim, const QString &room, int count, const Json &burst) {
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral(NUVARO_BENCH_DIR "/socket_ref_client.js"),
                                        sim.baseUrl().toString(), room, QString::number(count)});
    node.waitForStarted();
    while (!node.canReadLine() && node.waitForReadyRead(30000)) {
    }
    node.readLine(); // "ready"
    const double simBefore = cpuSecondsOf(sim.pid());
    sim.control(QStringLiteral("burst"), burst);
    node.waitForFinished(600000);
    const QString report = QString::fromUtf8(node.readAll());
    static const QRegularExpression pattern(
        QStringLiteral(R"(received (\d+) in ([\d.]+) ms, processor ([\d.]+) ms)"));
    const auto match = pattern.match(report);
    if (!match.hasMatch()) return 0;
    std::fprintf(stderr, "reference: %d events, %.1f us of processor time each (simulator %.1f us), %.2f s wall\n",
                 count, match.captured(3).toDouble() * 1000 / count,
                 (cpuSecondsOf(sim.pid()) - simBefore) * 1e6 / count, match.captured(2).toDouble() / 1000);
    return match.captured(1).toDouble() / (match.captured(2).toDouble() / 1000.0);
}

void compareRounds(const char *name, const std::function<double(int round)> &ours,
                   const std::function<double(int round)> &reference) {
    double oursRuns[2] = {};
    double referenceRuns[2] = {};
    // One round of each that is not counted: the simulator compiles its sending path while it serves the first
    // burst, and whichever side took that burst would pay for it.
    ours(kWarmUpRound);
    reference(kWarmUpRound);
    for (int round = 0; round < 2; ++round) {
        if (round % 2 == 0) {
            oursRuns[round] = ours(round);
            referenceRuns[round] = reference(round);
        } else {
            referenceRuns[round] = reference(round);
            oursRuns[round] = ours(round);
        }
    }
    const double oursMean = (oursRuns[0] + oursRuns[1]) / 2;
    const double referenceMean = (referenceRuns[0] + referenceRuns[1]) / 2;
    std::printf("rounds: ours %.0f %.0f, reference %.0f %.0f\n", oursRuns[0], oursRuns[1], referenceRuns[0],
                referenceRuns[1]);
    std::printf("RESULT %s ratio=%.3f ours=%.0f events/s reference=%.0f events/s\n", name,
                oursMean / referenceMean, oursMean, referenceMean);
}

} // namespace nuvaro::bench
