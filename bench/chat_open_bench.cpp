// Opening a conversation to its first painted frame, and one new message reaching the painted chat list,
// with a hundred and with ten thousand stored messages side by side in one run: the new-message path is
// meant to cost about the same whatever the conversation holds.
#include "core/l10n/app_localizations.h"
#include "median.h"
#include "support/fake_repositories.h"
#include "support/store_fixture.h"
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_rows_builder.h"
#include "ui/home/conversation_ownership.h"
#include "data/repository/vi_list_listeners.h"
#include "ui/utils/app_fonts.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace nuvaro;
using nuvaro::bench::median;

namespace {

// The two sizes run through the same steps, so a gap between their figures comes from the stored
// history. Each size gives 15 timed opens (5 in each of 3 rounds) and 180 timed arrivals (60 in
// each of 3), and the 5 arrivals before each batch go unrecorded.
constexpr int kSmall = 100;
constexpr int kLarge = 10000;
constexpr int kOpens = 5;
constexpr int kMessages = 60;
constexpr int kWarmUp = 5;
constexpr int kRounds = 3;
constexpr int kTimeoutMs = 10000;
const QString kOp = QStringLiteral("op1");
const QString kVisitor = QStringLiteral("vi1");
const QString kWidget = QStringLiteral("w1");
const QDateTime kFirst(QDate(2024, 1, 1), QTime(8, 0));

// Exits at once, so a run that went wrong prints no RESULT line; the reason goes to stderr, apart
// from the figures on stdout.
[[noreturn]] void fail(const char *what, int size) {
    std::fprintf(stderr, "chat open bench, %d messages: %s\n", size, what);
    std::exit(1);
}

// Visitor and operator in turn, a few minutes apart, so that days change and labels appear now and then.
Message message(int i) {
    Message made;
    made.id = QString::number(i + 1);
    made.type = QStringLiteral("TEXT");
    made.data = i % 2 ? QStringLiteral("سلام، سفارش شماره %1 رسید؟ ممنون از پیگیری شما").arg(i)
                      : QStringLiteral("بله، امروز صبح تحویل پست شد؛ کد رهگیری %1").arg(i);
    made.reply = QStringLiteral("0");
    made.from = i % 2 ? kVisitor : kOp;
    // Seven minutes apart from 08:00: message 137 falls at 23:59 and message 138 at 00:06 the next
    // day, so a hundred stored messages share one date and the arrivals after them cross midnight.
    made.time = kFirst.addSecs(qint64(i) * 7 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    made.visitor = kVisitor;
    made.department = QStringLiteral("d1");
    return made;
}

struct Costs {
    std::vector<double> open, arrive; // microseconds
};

// The chat as the screen draws it: state holder, rows, keyed model, view.
struct Chat {
    // Declaration order matters: the view is built on the model's address, and the state holder,
    // declared after both, releases its reference before they are destroyed. The texts are only
    // referenced and must outlive the chat.
    test::FakeRepositories repositories;
    ViListListeners listeners;
    ChatMessageModel model;
    ChatMessageView view{&model};
    std::shared_ptr<ChatScreenBloc> bloc;
    const AppLocalizations &texts;
    QString channel = channelIdMaker(kVisitor, kWidget);
    int size;

    Chat(int messages, const AppLocalizations &words)
        : texts(words)
        , size(messages) {
        repositories.operators.au(kOp);
        repositories.operators.serverTime(QStringLiteral("appStarted"), QStringLiteral("1"));
        repositories.operators.serverTime(QStringLiteral("last-load-") + channel, QStringLiteral("2"));
        repositories.client.answerOk(QStringLiteral("wi/get-di.php"), Json::array());
        listeners.initViListBox(repositories.widgets);
        Visitor visitor;
        visitor.id = QStringLiteral("1");
        visitor.au = kVisitor;
        visitor.widgetAu = kWidget;
        // Department d1 and operator op1 are the ones the messages, the team and the load event
        // use, so the conversation counts as this operator's own.
        visitor.activeOp = QStringLiteral(R"(["d1:op1"])");
        visitor.lastAction = QStringLiteral("2024-01-01 08:00:00");
        repositories.widgets.saveVisitor(visitor);
        QList<Message> stored;
        for (int i = 0; i < messages; ++i)
            stored.append(message(i));
        repositories.visitors.getMessageBox(channel).replaceAll(stored);
        ChatLook look;
        look.texts = &texts;
        look.maxBubble = 480;
        view.setLook(look);
        model.setFadeDurations(0, 0);
        view.resize(760, 700);
        view.show();
    }

    void open() {
        if (bloc) bloc->close();
        // Empties the rows of the previous open; otherwise settle(1) would be satisfied at once by
        // the old ones and the open would be timed without its load.
        model.clear();
        MWidget widget;
        widget.au = kWidget;
        Team team;
        team.code = QStringLiteral("d1");
        widget.config.departements = {team};
        ChatScreenBloc::Platform platform;
        platform.listeners = &listeners;
        bloc = std::make_shared<ChatScreenBloc>(
            ChatScreenBloc::Repositories{repositories.operators, repositories.widgets, repositories.visitors},
            QList<MWidget>{widget}, platform);
        // Connected before the load event is added, so that no state it emits is missed. The
        // handler captures this, so a Chat must stay where it was built.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, &model, [this] {
            const auto *shown = std::get_if<ChatScreenShowMessages>(&bloc->state());
            if (!shown) return;
            // As the chat screen draws: the newest rows, back to the oldest one shown.
            ChatRowsInput input{shown->messages,
                                shown->team.code,
                                shown->visitor.au,
                                shown->wiOperators,
                                shown->isOperatorChat,
                                shown->inFlight,
                                150,
                                QString()};
            // Takes the id of the first row that is not a label and then stops. With the start
            // held there, a new message lengthens the list instead of pushing the oldest row out,
            // which settle(rowsBefore + 1) relies on. After a clear there are no rows and the
            // start stays empty.
            for (int row = 0; row < model.rowCount() && input.from.isEmpty(); ++row) {
                if (model.row(row).kind != ChatRow::Kind::Label) input.from = model.row(row).message.id;
            }
            model.update(buildChatRows(input, texts).rows);
        });
        Operator op;
        op.au = kOp;
        // The visitor is dereferenced unchecked: the constructor has stored it.
        bloc->add(ChatScreenLoad{*repositories.widgets.getVisitor(kVisitor), op, false});
    }

    // The caller's timer is already running, so the wait, the layout and the paint all count
    // towards its figure, and the timeout is measured from the caller's start.
    void settle(int rows, QElapsedTimer &timer) {
        while (model.rowCount() < rows) {
            QCoreApplication::processEvents();
            if (timer.elapsed() > kTimeoutMs) fail("the chat never showed its messages", size);
        }
        QCoreApplication::processEvents(); // the delayed layout of the new rows
        // repaint() paints before it returns, where update() would only queue the painting and
        // leave it out of the time.
        view.viewport()->repaint();
    }
};

// Building and filling the chat is not timed. The arrivals go into the conversation left by the
// last open.
void measure(int size, const AppLocalizations &texts, Costs &costs) {
    Chat chat(size, texts);
    for (int open = 0; open < kOpens; ++open) {
        QElapsedTimer timer;
        timer.start();
        chat.open();
        chat.settle(1, timer);
        costs.open.push_back(timer.nsecsElapsed() / 1e3);
    }
    for (int i = 0; i < kWarmUp + kMessages; ++i) {
        const int rowsBefore = chat.model.rowCount();
        QElapsedTimer timer;
        timer.start();
        // Numbering goes on from the stored messages, so each arrival is the newest by time; its
        // "new" id cannot match a stored numeric one.
        Message arriving = message(size + i);
        arriving.id = QStringLiteral("new%1").arg(i);
        chat.repositories.visitors.internalSendMessage(arriving, chat.channel);
        // At least one more row, since a new day's label may come along with the message; the
        // check below then makes sure the message itself is last.
        chat.settle(rowsBefore + 1, timer);
        if (chat.model.row(chat.model.rowCount() - 1).key != arriving.id)
            fail("the new message is not the last row", size);
        if (i >= kWarmUp) costs.arrive.push_back(timer.nsecsElapsed() / 1e3);
    }
    chat.bloc->close();
}

} // namespace

int main(int argc, char *argv[]) {
    // Set before QApplication is constructed, which is when Qt picks its platform; a value given
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::load();
    const auto texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    Costs small, large;
    for (int round = 0; round < kRounds; ++round) {
        measure(kSmall, *texts, small);
        measure(kLarge, *texts, large);
    }
    std::printf("100 messages: open %.0f us, new message %.0f us\n", median(small.open),
                median(small.arrive));
    std::printf("10000 messages: open %.0f us, new message %.0f us\n", median(large.open),
                median(large.arrive));
    // The ratio is small over large, so 1 means the size costs nothing: 400 us against 500 us
    // gives 0.800, and a lower ratio means worse scaling.
    std::printf("RESULT chat_open ratio=%.3f ours=%.1f us reference=%.1f us\n",
                median(small.open) / median(large.open), median(large.open), median(small.open));
    std::printf("RESULT chat_list_scaling ratio=%.3f ours=%.1f us reference=%.1f us\n",
                median(small.arrive) / median(large.arrive), median(large.arrive), median(small.arrive));
    return 0;
}
