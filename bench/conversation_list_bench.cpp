// One visitor change reaching the painted conversation list (store write, list state holder, segment model,
// the view laid out and painted), with a hundred and with ten thousand stored conversations side by side in
// one run: the list is meant to cost the same per change whatever the store holds.
#include "core/bloc_base.h"
#include "core/l10n/app_localizations.h"
#include "median.h"
#include "support/fake_repositories.h"
#include "support/inbox_sample.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/conv_screen/bloc/conv_screen_bloc.h"
#include "ui/home/conv_screen/conversation_item.h"
#include "ui/home/conv_screen/segment_list_model.h"
#include "ui/home/last_message.h"
#include "data/repository/vi_list_listeners.h"
#include "ui/utils/app_fonts.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QListView>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace nuvaro;
using nuvaro::bench::median;

namespace {

constexpr int kSmall = 100;
constexpr int kLarge = 10000;
// NUVARO_BENCH_CHANGES lengthens the timed run (a long one makes a profile of the change path alone).
const int kChanges = qEnvironmentVariableIntValue("NUVARO_BENCH_CHANGES") > 0
                         ? qEnvironmentVariableIntValue("NUVARO_BENCH_CHANGES")
                         : 300;
constexpr int kWarmUp = 20;
constexpr int kRounds = 3;
constexpr int kSettleTimeoutMs = 5000;
const QString kOp = QStringLiteral("op1");
const QDateTime kFirstMessage(QDate(2024, 1, 1), QTime(8, 0));

QString serviceTime(int minutesAfterFirst) {
    return kFirstMessage.addSecs(qint64(minutesAfterFirst) * 60)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Conversations in turn on the operator, waiting, with a partner and closed, each one newer than the one
// before, with texts of a realistic length so that eliding and shaping cost what they do in the console.
QList<Visitor> makeConversations(int count) {
    static const QString states[] = {R"(["d1:op1"])", R"(["d1:waiting"])", R"(["d1:op2"])",
                                     QStringLiteral("[]")};
    QList<Visitor> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString au = QStringLiteral("vi%1x").arg(i, 6, 10, QChar(u'0'));
        Visitor visitor = test::sampleConversation(
            au, QStringLiteral("بازدیدکننده شماره %1").arg(i), states[i % 4], serviceTime(i),
            QStringLiteral("سلام، سفارش شماره %1 من هنوز نرسیده، لطفا پیگیری کنید").arg(i));
        visitor.id = QString::number(i + 1);
        visitor.tags = QStringLiteral("[\"vip\",\"shop\"]");
        visitor.lastAction = serviceTime(i);
        list.append(std::move(visitor));
    }
    return list;
}

// The view counts its layouts, so that a change is only timed as finished once the list laid itself out.
class CountingListView : public QListView {
public:
    using QListView::QListView;
    int layouts = 0;
    double layoutUs = 0;
    void doItemsLayout() override {
        ++layouts;
        QElapsedTimer timer;
        timer.start();
        QListView::doItemsLayout();
        layoutUs += timer.nsecsElapsed() / 1e3;
    }
};

struct Costs {
    std::vector<double> total, write, follow, settle, layout, paint; // microseconds, one per timed change
};

[[noreturn]] void fail(const char *what, int size) {
    std::fprintf(stderr, "conversation list bench, %d conversations: %s\n", size, what);
    std::exit(1);
}

void measure(int size, int round, const AppLocalizations &texts, Costs &costs) {
    test::FakeRepositories repositories;
    repositories.operators.au(kOp);
    repositories.widgets.getVisitorsBox().replaceAll(makeConversations(size));

    OnlineStream stream;
    ViListListeners listeners;
    std::weak_ptr<ConvScreenBloc> current;
    const HomeShowApp inbox = test::sampleInbox(&stream);
    ConvScreenBloc::Platform platform;
    platform.listeners = &listeners;
    platform.current = &current;
    platform.onlineStream = &stream;
    platform.jobIntervalMs = 0;
    platform.pauseMs = 0;
    auto bloc = std::make_shared<ConvScreenBloc>(
        ConvScreenBloc::Repositories{repositories.operators, repositories.widgets, repositories.visitors},
        std::move(platform));
    bloc->seedWidgets(inbox.widgets);

    SegmentListModel model(ConvSegment::Me, {true, false}, texts, QStringLiteral("127.0.0.1"));
    double followUs = 0;
    QObject::connect(bloc.get(), &BlocBase::stateChanged, &model, [&] {
        const auto *update = std::get_if<ConvScreenValueUpdate>(&bloc->state());
        if (!update) return;
        QElapsedTimer timer;
        timer.start();
        model.follow(*update);
        followUs += timer.nsecsElapsed() / 1e3;
    });
    bloc->add(ConvScreenLoadAll{inbox.op, inbox.di, QStringLiteral("All")});
    if (!std::holds_alternative<ConvScreenValueUpdate>(bloc->state())) fail("the list did not load", size);
    if (model.rowCount() != (size + 3) / 4)
        fail("the Me segment does not hold the conversations on me", size);

    ConversationItem delegate(false);
    CountingListView view;
    view.setUniformItemSizes(true);
    view.setItemDelegate(&delegate);
    view.setFrameShape(QFrame::NoFrame);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setModel(&model);
    view.resize(280, 700);
    view.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    QRandomGenerator random(quint32(size * 31 + round));
    int minute = size + 10;
    for (int change = 0; change < kWarmUp + kChanges; ++change) {
        const int row = 1 + int(random.bounded(model.rowCount() - 1));
        const QString au = model.index(row).data(ConversationRowsModel::AuRole).toString();
        std::optional<Visitor> visitor = repositories.widgets.getVisitor(au);
        if (!visitor) fail("a listed conversation is not stored", size);
        visitor->lastMessageTs = serviceTime(++minute);
        visitor->lastMessage =
            au + LastMessage::kSeparator + QStringLiteral("پیام تازه %1 درباره ارسال").arg(change);
        const int layoutsBefore = view.layouts;
        followUs = 0;
        view.layoutUs = 0;

        QElapsedTimer timer;
        timer.start();
        repositories.widgets.saveVisitor(*visitor);
        const qint64 written = timer.nsecsElapsed();
        // The store's jobs rest until the pause timer fires, and the moved row is laid out later: both need
        // the event loop, as they do in the console.
        while (listeners.jobsPaused() || view.layouts == layoutsBefore) {
            QCoreApplication::processEvents();
            if (timer.elapsed() > kSettleTimeoutMs) fail("the change never settled in the view", size);
        }
        const qint64 settled = timer.nsecsElapsed();
        view.viewport()->repaint();
        const qint64 painted = timer.nsecsElapsed();

        if (model.index(0).data(ConversationRowsModel::AuRole).toString() != au)
            fail("the changed conversation did not move to the top of the list", size);
        if (change < kWarmUp) continue;
        costs.total.push_back(painted / 1e3);
        costs.write.push_back(written / 1e3 - followUs);
        costs.follow.push_back(followUs);
        costs.settle.push_back((settled - written) / 1e3 - view.layoutUs);
        costs.layout.push_back(view.layoutUs);
        costs.paint.push_back((painted - settled) / 1e3);
    }
    bloc->close();
}

void describe(const char *label, const Costs &costs) {
    std::printf("%s: %.1f us per change (store and state holder %.1f, model %.1f, events %.1f, layout %.1f, "
                "paint %.1f)\n",
                label, median(costs.total), median(costs.write), median(costs.follow), median(costs.settle),
                median(costs.layout), median(costs.paint));
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::load();
    const auto texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));

    // The sizes alternate round by round, so that a busy moment of the machine falls on both.
    Costs small, large;
    for (int round = 0; round < kRounds; ++round) {
        measure(kSmall, round, *texts, small);
        measure(kLarge, round, *texts, large);
    }
    describe("100 conversations", small);
    describe("10000 conversations", large);
    const double ours = median(large.total);
    const double reference = median(small.total);
    std::printf("RESULT conversation_list_scaling ratio=%.3f ours=%.1f us reference=%.1f us\n",
                reference / ours, ours, reference);
    return 0;
}
