#include "app/app_context.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_rows_builder.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/chat_screen/chat_team_strip.h"
#include "ui/home/chat_screen/file_message.h"
#include "ui/home/chat_screen/message_list_tabeling.h"
#include "ui/home/chat_screen/message_preview.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/app_fonts.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace nuvaro;

namespace {

const QDate kToday(2024, 5, 2);

Message message(const QString &id, const QString &time, const QString &type = QStringLiteral("TEXT"),
                const QString &from = QStringLiteral("vi1"), const QString &data = QStringLiteral("x")) {
    Message made;
    made.id = id;
    made.type = type;
    made.data = data;
    made.reply = QStringLiteral("0");
    made.from = from;
    made.time = time;
    made.visitor = QStringLiteral("vi1");
    made.department = QStringLiteral("d1");
    return made;
}

QStringList types(const QList<Message> &messages) {
    QStringList found;
    for (const Message &m : messages)
        found.append(m.type == QStringLiteral("TOOLTIP") ? QStringLiteral("[") + m.data + u']' : m.id);
    return found;
}

} // namespace

class ChatScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        Config config;
        config.serviceBaseAddress = QUrl(QStringLiteral("https://service.test"));
        config.fileHost = QStringLiteral("files.test");
        config.dataDir = m_store.dir.path();
        m_f.make(config, QStringLiteral("en"));
    }
    void cleanup() {
        for (const auto &window : std::as_const(m_windows))
            delete window;
        m_windows.clear();
        m_results.clear();
        m_f.reset();
    }

    void dayLabels_data() {
        QTest::addColumn<QList<Message>>("newestFirst");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("across midnight within 15 minutes")
            << QList<Message>{message("b", "2024-04-30 00:05:00"), message("a", "2024-04-29 23:55:00")}
            << QStringList{"b", "a", "[" + dayLabelText(QDate(2024, 4, 29)) + "]"};
        QTest::newRow("different days 20 minutes apart")
            << QList<Message>{message("b", "2024-04-30 00:10:00"), message("a", "2024-04-29 23:50:00")}
            << QStringList{"b", "[" + dayLabelText(QDate(2024, 4, 30)) + "]", "a",
                           "[" + dayLabelText(QDate(2024, 4, 29)) + "]"};
        QTest::newRow("a draft gets no label")
            << QList<Message>{message("sendingz", "3023-06-04 10:03:00")} << QStringList{"sendingz"};
        QTest::newRow("before and offline get none")
            << QList<Message>{message("o", "2024-04-20 10:00:00", "offline"),
                              message("a", "2024-04-10 10:00:00")}
            << QStringList{"o", "a", "[" + dayLabelText(QDate(2024, 4, 10)) + "]"};
        QTest::newRow("today") << QList<Message>{message("a", "2024-05-02 08:00:00")}
                               << QStringList{"a", "[Today]"};
        QTest::newRow("empty") << QList<Message>{} << QStringList{};
    }
    void dayLabels() {
        QFETCH(QList<Message>, newestFirst);
        QFETCH(QStringList, expected);
        QCOMPARE(types(listMessageTabeling(newestFirst, *m_f.texts, kToday)), expected);
        QCOMPARE(dayLabelText(QDate(2024, 3, 20)), QStringLiteral("01 فروردین 1403"));
    }

    void previews_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("text") << "TEXT"
                              << "hello"
                              << "hello"
                              << "";
        QTest::newRow("picture") << "FILE"
                                 << "{\"name\":\"a.PNG\",\"url\":\"https://f/a.png\",\"size\":\"1\"}"
                                 << "Picture"
                                 << "photo";
        QTest::newRow("file") << "FILE"
                              << "{\"name\":\"a.pdf\",\"url\":\"https://f/a.pdf\",\"size\":\"1\"}"
                              << "File"
                              << "insert_drive_file";
        QTest::newRow("broken file") << "FILE"
                                     << "not json"
                                     << "File"
                                     << "insert_drive_file";
        QTest::newRow("article") << "article"
                                 << "c1"
                                 << "Article"
                                 << "article";
        QTest::newRow("voice") << "VOICE"
                               << "https://f/v"
                               << "Voice"
                               << "insert_drive_file";
        QTest::newRow("other") << "fields"
                               << "[]"
                               << "[]"
                               << "";
    }
    void previews() {
        QFETCH(QString, type);
        QFETCH(QString, data);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        const MessagePreview preview =
            messagePreviewMaker(message("m", "2024-01-01 10:00:00", type, "vi1", data), *m_f.texts);
        QCOMPARE(preview.text, text);
        QCOMPARE(preview.icon, icon);
        QCOMPARE(messagePreviewTextMode(std::nullopt, *m_f.texts), QString());
    }

    void mediaAddressesStayOnTheServiceHosts() {
        const QUrl base(QStringLiteral("https://service.test"));
        const auto trusted = [&](const char *address) {
            return trustedMediaAddress(QString::fromLatin1(address), base, QStringLiteral("files.test"))
                .toString();
        };
        QCOMPARE(trusted("http://files.test/f/a.png"), QStringLiteral("https://files.test/f/a.png"));
        QCOMPARE(trusted("https://service.test/voices/v1"), QStringLiteral("https://service.test/voices/v1"));
        QCOMPARE(trusted("https://evil.test/a.png"), QString());
        QCOMPARE(trusted("file:///etc/passwd"), QString());
        QCOMPARE(trusted("https://user@files.test/a.png"), QString());
        QCOMPARE(downloaderAddress(base, QStringLiteral("https://files.test/f/a b&c=d.pdf"))
                     .toString(QUrl::FullyEncoded),
                 QStringLiteral("https://service.test/php/util/downloader.php?file=a%20b%26c%3Dd.pdf"));
        QCOMPARE(FileMessage::read(QStringLiteral("{\"name\":\"README\",\"url\":\"u\",\"size\":\"3\"}"))
                     ->extension(),
                 QStringLiteral("unknown"));
        QVERIFY(FileMessage::read(QStringLiteral("{\"name\":\"A.PNG\",\"url\":\"u\",\"size\":\"3\"}"))
                    ->isPicture());
    }

    // Under a one-word answer the bubble is narrower than "Not sent · Send again": the line keeps its words
    // and its height, reaching out from the bubble's end, and the row makes room for it.
    void aNotSentLineShowsWholeUnderAShortMessage() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        state.messages = {message("m1", "2024-04-01 10:00:00"),
                          message("sendingq", "3023-06-04 10:03:00", "TEXT", "op1", QStringLiteral("ok"))};
        chat->showState(state);
        const ChatMessageModel *model = chat->messageModel();
        const ChatRow &row = model->row(model->rowCount() - 1);
        QCOMPARE(row.delivery, ChatRow::Delivery::NotSent);
        const ChatMessageDelegate *delegate = chat->messageView()->delegate();
        const ChatRowGeometry &g = delegate->geometry(row, 900);
        QFont small(AppFonts::textFamily());
        small.setPixelSize(12);
        const QFontMetrics metrics(small);
        QCOMPARE(delegate->retryText(), QStringLiteral("Not sent · Send again"));
        QVERIFY2(g.retry.width() >= metrics.horizontalAdvance(delegate->retryText()),
                 qPrintable(QString::number(g.retry.width())));
        QVERIFY(g.retry.height() >= metrics.height());
        QCOMPARE(g.retry.right(), g.bubble.right());
        QVERIFY(g.retry.bottom() < g.size.height());
    }

    void drawsKindsSidesAndTheNewestSeenOnly() {
        ChatScreen *chat = makeChat();
        QAbstractItemModelTester tester(chat->messageModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        ChatScreenShowMessages state = baseState();
        state.messages = {
            message("m1", "2024-04-01 10:00:00"),
            message("s1", "2024-04-01 10:01:00", "seen"),
            message("m2", "2024-04-01 10:02:00", "TEXT", "op1"),
            message("f1", "2024-04-01 10:03:00", "FILE", "vi1",
                    "{\"name\":\"photo.PNG\",\"url\":\"http://files.test/a.png\",\"size\":\"10\"}"),
            message("s2", "2024-04-01 10:04:00", "seen"),
            message("e1", "2024-04-01 10:05:00", "EDIT", "op1"),
            message("sendingq", "3023-06-04 10:03:00", "TEXT", "op1")};
        chat->showState(state);
        const ChatMessageModel *model = chat->messageModel();
        QStringList keys;
        for (int row = 0; row < model->rowCount(); ++row)
            keys.append(model->row(row).key);
        QCOMPARE(keys, (QStringList{"day:m1", "m1", "m2", "f1", "s2", "sendingq"}));
        QCOMPARE(model->row(1).side, ChatRow::Side::Visitor);
        QCOMPARE(model->row(2).side, ChatRow::Side::Operator);
        QCOMPARE(model->row(3).kind, ChatRow::Kind::File);
        QCOMPARE(model->row(5).delivery, ChatRow::Delivery::NotSent);
        QVERIFY(chat->messageView()->delegate()->pictureAddress(model->row(3)).isValid());

        // A new message is one inserted row; the draft's stored copy takes its place.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        state.messages.last() = message("99", "2024-04-01 10:06:00", "TEXT", "op1");
        state.messages.append(message("m3", "2024-04-01 10:07:00"));
        chat->showState(state);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->row(5).key, QStringLiteral("99"));
        QCOMPARE(model->row(6).key, QStringLiteral("m3"));

        // Only a draft is left: the empty look.
        state.messages = {message("sendingq", "3023-06-04 10:03:00", "TEXT", "op1")};
        chat->showState(state);
        QVERIFY(chat->showsPlaceholder());
    }

    void aLongConversationGivesItsNewestRowsBackToTheOldestShown() {
        QList<Message> messages;
        for (int i = 0; i < 400; ++i)
            messages.append(
                message(QString::number(i), QDateTime(QDate(2024, 4, 1), QTime(8, 0))
                                                .addSecs(i * 60)
                                                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        const QList<Di> none;
        const QSet<QString> inFlight;
        ChatRowsInput input{messages, QStringLiteral("d1"), QStringLiteral("vi1"), none, false, inFlight, 150,
                            QString()};
        ChatRows rows = buildChatRows(input, *m_f.texts, kToday);
        QCOMPARE(int(rows.rows.size()), 150);
        QVERIFY(rows.older);
        QCOMPARE(rows.rows.front().key, QStringLiteral("250"));
        QCOMPARE(rows.rows.back().key, QStringLiteral("399"));
        input.from = QStringLiteral("10");
        rows = buildChatRows(input, *m_f.texts, kToday);
        QCOMPARE(rows.rows.front().key, QStringLiteral("10"));
        input.limit = 1000;
        rows = buildChatRows(input, *m_f.texts, kToday);
        QVERIFY(!rows.older);
        QCOMPARE(rows.rows.front().key, QStringLiteral("day:0")); // the oldest message's day label
    }

    void enterSendsShiftEnterBreaksTheLine() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        QSignalSpy sent(chat, &ChatScreen::messageSent);
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.count(), 0); // an empty field sends nothing
        QTest::keyClicks(chat->field(), QStringLiteral("hello"));
        QTest::keyClick(chat->field(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("hello\n"));
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().value<Message>().data, QStringLiteral("hello\n"));
        QVERIFY(chat->field()->toPlainText().isEmpty());
    }

    void suggestionsForQuickRepliesAndArticles() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        state.quickReplies = {
            QuickReply{QStringLiteral("1"), QStringLiteral("greet"), QStringLiteral("Hello there")},
            QuickReply{QStringLiteral("2"), QStringLiteral("bye"), QStringLiteral("Goodbye")}};
        chat->showState(state);
        QSignalSpy sent(chat, &ChatScreen::messageSent);
        QTest::keyClicks(chat->field(), QStringLiteral(".gre"));
        QVERIFY(chat->suggestionList()->isVisible());
        QCOMPARE(chat->suggestionList()->count(), 1);
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.last().first().value<Message>().data, QStringLiteral("Hello there"));

        QTest::keyClicks(chat->field(), QStringLiteral("..Inst"));
        QCOMPARE(chat->suggestionList()->count(), 1);
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.last().first().value<Message>().type, QStringLiteral("article"));
        QCOMPARE(sent.last().first().value<Message>().data, QStringLiteral("c1"));

        // No matching article: nothing goes, and the operator is told.
        QSignalSpy notices(chat, &ChatScreen::noticeShown);
        QTest::keyClicks(chat->field(), QStringLiteral("..zzz"));
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.count(), 2);
        QCOMPARE(notices.count(), 1);
    }

    void aFileOneByteOverTheLimitIsRefused() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        QCOMPARE(chat->uploadLimitMb(), std::optional<qint64>(2));
        QString shownText;
        QTimer::singleShot(0, chat, [&shownText] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<AlertDialog *>(top); dialog && dialog->isVisible()) {
                    for (QLabel *label : dialog->findChildren<QLabel *>())
                        shownText += label->text();
                    dialog->done(0);
                }
            }
        });
        chat->offerFile(QStringLiteral("big.bin"), QByteArray(2 * 1048576 + 1, 'x'));
        QVERIFY(shownText.contains(QStringLiteral("maximum 2 MB")));
        QVERIFY(!std::holds_alternative<ChatScreenShowMessages>(chat->bloc().state()) ||
                !std::get<ChatScreenShowMessages>(chat->bloc().state()).uploading);
    }

    void replyAndEditPutTheFocusInTheField_data() {
        QTest::addColumn<bool>("edit");
        QTest::newRow("reply") << false;
        QTest::newRow("edit") << true;
    }
    void replyAndEditPutTheFocusInTheField() {
        QFETCH(bool, edit);
        ChatScreen *chat = makeChat();
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QApplication::setActiveWindow(chat);
        ChatScreenShowMessages state = baseState();
        const Message own = message("87", "2024-04-01 10:00:00", "TEXT", "op1", "old");
        state.messages = {own};
        chat->showState(state);
        chat->messageView()->setFocus();
        QTRY_VERIFY(chat->messageView()->hasFocus());
        (edit ? state.editMode : state.replyMode) = true;
        state.replyOn = own;
        chat->showState(state);
        QVERIFY(chat->field()->hasFocus());
        // Drawn again in the same mode, the focus stays where the operator has since put it.
        chat->messageView()->setFocus();
        chat->showState(state);
        QVERIFY(chat->messageView()->hasFocus());
    }

    void anEditTheServiceDidNotStoreComesBackToTheField() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        const Message own = message("87", "2024-04-01 10:00:00", "TEXT", "op1", "old");
        state.messages = {own};
        chat->showState(state);
        state.editMode = true;
        state.replyOn = own;
        chat->showState(state);
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("old"));
        // The correction goes; edit mode ends while it is on its way.
        chat->field()->setPlainText(QStringLiteral("corrected"));
        state.editMode = false;
        state.replyOn.reset();
        chat->showState(state);
        QVERIFY(chat->field()->toPlainText().isEmpty());

        QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
        state.editMode = true;
        state.replyOn = own;
        state.unstored = ChatUnstoredChange{1, false, QStringLiteral("corrected")};
        chat->showState(state);
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("corrected"));
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.first().first().toString(), m_f.texts->chatEditNotStored());

        // Drawn again: said once, and what the operator types since stays.
        chat->field()->moveCursor(QTextCursor::End);
        chat->field()->insertPlainText(QStringLiteral("!"));
        chat->showState(state);
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("corrected!"));
        QCOMPARE(said.count(), 1);

        // A deletion that was not stored is said as well, and leaves the field alone.
        state.unstored = ChatUnstoredChange{2, true, QString()};
        chat->showState(state);
        QCOMPARE(said.count(), 2);
        QCOMPARE(said.last().first().toString(), m_f.texts->chatDeleteNotStored());
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("corrected!"));
    }

    void visitorTextCannotReorderWhatIsShown() {
        const QString rlo(QChar(0x202E));
        Visitor spoofer = visitor();
        spoofer.name = QStringLiteral("Sara") + rlo + QStringLiteral("gnp.exe");
        ChatScreen *chat = makeChat(spoofer);
        ChatScreenShowMessages state = baseState();
        state.visitor = spoofer;
        const Message text = message("m1", "2024-04-01 10:00:00", "TEXT", "vi1",
                                     QStringLiteral("see ") + rlo + QStringLiteral("fdp.exe"));
        const Message file =
            message("m2", "2024-04-01 10:01:00", "FILE", "vi1",
                    QStringLiteral(
                        "{\"name\":\"\\u2067cod.exe\\u2069\",\"url\":\"https://files.test/a\",\"size\":1}"));
        Message answer = message("m3", "2024-04-01 10:02:00", "TEXT", "op1", QStringLiteral("ok"));
        answer.reply = QStringLiteral("m1");
        state.messages = {text, file, answer};
        chat->showState(state);

        QCOMPARE(chat->nameButton()->text(), QStringLiteral("Saragnp.exe"));
        const ChatMessageModel *model = chat->messageModel();
        QCOMPARE(model->row(1).key, QStringLiteral("m1"));
        const ChatRow &row = model->row(1);
        chat->messageView()->delegate()->geometry(row, 900);
        QCOMPARE(row.cache.document->toPlainText(), QStringLiteral("see fdp.exe"));
        QCOMPARE(model->row(2).file->name, QStringLiteral("cod.exe"));
        QCOMPARE(model->row(3).replied->text, QStringLiteral("see fdp.exe"));
    }

    void operatorChatsHaveNoMenuAndNoDepartments() {
        Visitor colleague = visitor();
        colleague.id = QStringLiteral("operator");
        colleague.ip = QStringLiteral("NaN");
        ChatScreen *chat = makeChat(colleague);
        ChatScreenShowMessages state = baseState();
        state.visitor = colleague;
        state.isOperatorChat = true;
        chat->showState(state);
        QVERIFY(!chat->menuButton());
        QVERIFY(chat->teamStrip()->isHidden());
        QVERIFY(!chat->uploadLimitMb());

        ChatScreen *customer = makeChat();
        customer->showState(baseState());
        QVERIFY(customer->menuButton());
        QVERIFY(customer->teamStrip()->isVisible());
        QCOMPARE(customer->teamStrip()->tabs().size(), 2);
    }

    // The chat ends only when the state holder says the service took the close or block; a refusal is said.
    void endsOnlyWhenTheServiceTookTheClose() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
        ChatScreenShowMessages refused = baseState();
        refused.refused = ChatRefusal::Close;
        chat->showState(refused);
        refused.refused = ChatRefusal::Block;
        chat->showState(refused);
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[0][0].toString(), m_f.texts->chatCloseRefused());
        QCOMPARE(said[1][0].toString(), m_f.texts->chatBlockRefused());
        chat->showState(baseState());
        QCOMPARE(said.size(), 2);
        QVERIFY(m_results.isEmpty());
        chat->showState(ChatScreenClose{false, false}); // the side panel closing is no end
        QVERIFY(m_results.isEmpty());
        chat->showState(ChatScreenClose{false, true});
        QCOMPARE(m_results, QStringList{QString()});
    }

private:
    Visitor visitor() const {
        Visitor made = test::makeVisitor(QStringLiteral("1"), QStringLiteral("vi1"));
        made.name = QStringLiteral("Sara");
        return made;
    }

    ChatScreenShowMessages baseState() const {
        ChatScreenShowMessages state;
        state.visitor = visitor();
        state.team =
            Team{QStringLiteral("d1"), QStringLiteral("🛒"), QStringLiteral("Sales"), QString(), {}};
        state.teams = {
            state.team,
            Team{QStringLiteral("d2"), QStringLiteral("🛠"), QStringLiteral("Support"), QString(), {}}};
        state.teamSeen = {{QStringLiteral("d1"), true}, {QStringLiteral("d2"), false}};
        return state;
    }

    ChatScreen *makeChat(const std::optional<Visitor> &who = std::nullopt) {
        ChatScreen::Setup setup;
        setup.visitor = who.value_or(visitor());
        setup.op.au = QStringLiteral("op1");
        MWidget widget;
        widget.au = QStringLiteral("w1");
        setup.widgets = {widget};
        HelpQustion article;
        article.code = QStringLiteral("c1");
        article.title = QStringLiteral("Install guide");
        setup.helpQuestions = {article};
        Invoice plan;
        plan.upload = 2;
        setup.widgetCredits = {WidgetCredit{QStringLiteral("w1"), QStringLiteral("op1"), plan}};
        setup.result = [this](const QString &action, const QString &) { m_results.append(action); };
        auto *chat = new ChatScreen(*m_f.ui, setup, nullptr, false);
        chat->setAttribute(Qt::WA_DeleteOnClose);
        chat->resize(900, 700);
        chat->show();
        m_windows.append(chat);
        return chat;
    }

    test::StoreFixture m_store;
    test::UiFixture m_f;
    QList<QPointer<QWidget>> m_windows;
    QStringList m_results; // the actions the chats reported to the inbox
};

QTEST_MAIN(ChatScreenTest)
#include "tst_chat_screen.moc"
