// The console's resident memory with a large store and the inbox shown, against a bare Qt Widgets window.
// Every figure comes from a fresh process of this same program, so that neither side inherits the other's
// heap, and the two kinds of run alternate so that the machine's state falls on both.
#include "app/app_context.h"
#include "large_inbox.h"
#include "median.h"
#include "support/inbox_sample.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/home/conversation_ownership.h"
#include "ui/home/home_screen.h"
#include "ui/home/last_message.h"
#include "ui/utils/app_fonts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <vector>

using namespace nuvaro;
using nuvaro::bench::median;

namespace {

constexpr int kRuns = 3;
constexpr int kSettleMs = 1000;
constexpr int kShowTimeoutMs = 60000;
const QString kOp = QStringLiteral("op1");
// Resident memory in kilobytes, as the kernel counts it.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// NUVARO_BENCH_STAGES=1 has the console's run tell its memory after every step of building the inbox, for
// finding which step holds the memory.
bool stagesWanted() {
    return qEnvironmentVariableIntValue("NUVARO_BENCH_STAGES") > 0;
}

void stage(const char *name) {
    if (!stagesWanted()) return;
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr, "stage %-28s %7.1f MB resident, heap %6.1f MB in use %6.1f MB free\n", name,
                 residentKb() / 1024.0, heap.uordblks / 1048576.0, heap.fordblks / 1048576.0);
}

void runEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The sample inbox's operator and widgets, with a large store behind them.
int prepare(const QString &dir) {
    // The context registers the record layouts and keeps the preferences where the console looks for them.
    AppContext context(test::testConfig(dir));
    context.preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    context.operatorRepository().au(kOp);
    bench::storeLargeInbox(context,
                           {kOp, QStringLiteral("op2"), QStringLiteral("w1"), QStringLiteral("d1"),
                            QStringLiteral("w2"), QStringLiteral("firstDefault")});
    return 0;
}

int bare() {
    QWidget window;
    window.resize(1300, 800);
    window.show();
    runEventsFor(kSettleMs);
    std::printf("VmRSS %ld\n", residentKb());
    return 0;
}

int inbox(const QString &dir) {
    stage("application");
    AppFonts::load();
    stage("fonts");
    test::UiFixture fixture;
    fixture.make(test::testConfig(dir), QStringLiteral("fa"));
    stage("context and store");
    OnlineStream stream;
    {
        HomeScreen home(*fixture.ui, false, nullptr, /*load=*/false);
        home.resize(1300, 800);
        home.show();
        runEventsFor(100);
        stage("home screen shown");
        if (stagesWanted()) {
            // The list would open it anyway; opened first, its share shows apart from the list's own.
            fixture.app->widgetRepository().getVisitorsBox();
            stage("visitor box read");
        }
        home.showState(test::sampleInbox(&stream));
        QElapsedTimer timer;
        timer.start();
        auto listed = [&home] {
            const ConvScreen *list = home.convScreen();
            return list && !list->isLoading() && list->shownModel() && list->shownModel()->rowCount() > 0;
        };
        while (!listed()) {
            if (timer.elapsed() > kShowTimeoutMs) {
                std::fprintf(stderr, "the inbox never listed the stored conversations\n");
                return 1;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        stage("conversations listed");
        runEventsFor(kSettleMs);
        stage("settled");
        if (stagesWanted()) {
            // What the heap holds freed but not given back: the measured figure keeps it, as the console
            // does.
            malloc_trim(0);
            stage("heap trimmed (diagnostic)");
        }
        std::printf("VmRSS %ld rows %d\n", residentKb(), home.convScreen()->shownModel()->rowCount());
    }
    fixture.reset();
    return 0;
}

// Runs this program in one mode and reads the resident memory it reports.
double childMb(const QStringList &arguments) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // Qt's and the console's notices of an offscreen run would bury the figures: shown only on a failure.
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "inbox memory bench: %s failed\n%s", qPrintable(arguments.join(u' ')),
                     child.readAllStandardError().constData());
        return -1;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().simplified().split(' ');
    const qsizetype at = words.indexOf("VmRSS");
    if (at < 0 || at + 1 >= words.size()) return -1;
    return words[at + 1].toDouble() / 1024;
}

} // namespace

int main(int argc, char *argv[]) {
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "--prepare") == 0 && argc > 2) {
        QCoreApplication app(argc, argv);
        return prepare(QString::fromLocal8Bit(argv[2]));
    }
    if (std::strcmp(mode, "--bare") == 0 || (std::strcmp(mode, "--inbox") == 0 && argc > 2)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return std::strcmp(mode, "--bare") == 0 ? bare() : inbox(QString::fromLocal8Bit(argv[2]));
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    QElapsedTimer prepared;
    prepared.start();
    QProcess preparing;
    preparing.setProcessChannelMode(QProcess::ForwardedChannels);
    preparing.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--prepare"), data});
    if (!preparing.waitForFinished(600000) || preparing.exitCode() != 0) {
        std::fprintf(stderr, "inbox memory bench: preparing the store failed\n");
        return 1;
    }
    std::printf("store of %d conversations and %d messages prepared in %.1f s\n", bench::kLargeInboxConversations,
                bench::kLargeInboxConversations * bench::kLargeInboxMessagesEach, prepared.elapsed() / 1e3);

    std::vector<double> bareMb, consoleMb;
    for (int run = 0; run < kRuns; ++run) {
        bareMb.push_back(childMb({QStringLiteral("--bare")}));
        consoleMb.push_back(childMb({QStringLiteral("--inbox"), data}));
        if (bareMb.back() <= 0 || consoleMb.back() <= 0) return 1;
        std::printf("run %d: bare window %.1f MB, console inbox %.1f MB\n", run + 1, bareMb.back(),
                    consoleMb.back());
    }
    const double ours = median(consoleMb);
    const double reference = median(bareMb);
    std::printf("RESULT inbox_memory ratio=%.3f ours=%.1f MB reference=%.1f MB\n", reference / ours, ours,
                reference);
    return 0;
}
