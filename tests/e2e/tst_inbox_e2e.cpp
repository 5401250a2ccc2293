#include "app/app_context.h"
#include "app/desktop_notifier.h"
#include "app/start_sequence.h"
#include "core/bidi_text.h"
#include "core/connection_notice.h"
#include "core/relative_time.h"
#include "stream/stream_status.h"
#include "data/repository/app_repository.h"
#include "data/source/visitore_sp_data_source.h"
#include "support/dbus_session.h"
#include "support/focus_walk.h"
#include "support/menu_driver.h"
#include "support/recording_notification_service.h"
#include "support/sim_inbox.h"
#include "support/ui_fixture.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/chat_info_screen/chat_info_screen.h"
#include "ui/home/chat_info_screen/tag_chips_view.h"
#include "ui/home/chat_info_screen/visit_dialog.h"
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"
#include "ui/home/chat_screen/chat_attachment_preview.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/home/conv_screen/conversation_rows_model.h"
#include "ui/home/conversation_ownership.h"
#include "ui/home/home_screen.h"
#include "ui/home/history_search/history_search_model.h"
#include "ui/home/history_search/history_search_screen.h"
#include "ui/home/waiting_reminder.h"
#include "ui/quick_reply/quick_reply_list_model.h"
#include "ui/quick_reply/quick_reply_screen.h"
#include "ui/root/panel.h"
#include "ui/root/root_window.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/choice_bar.h"
#include "ui/utils/screen_navigator.h"
#include "ui/widget_settings/hub_row.h"
#include "ui/widget_settings/widget_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QDBusConnection>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace nuvaro;
using nuvaro::test::chooseFromNextMenu;

namespace {

const QString kVisitor = QStringLiteral("vimaryam7q"); // waiting in the shop's sales team
const QString kText = QString::fromUtf8("ببخشید، هزینه ارسال به کرج چقدره؟");

QString auAt(QAbstractItemModel *model, int row) {
    return model->index(row, 0).data(ConversationRowsModel::AuRole).toString();
}

// The row of the conversation with `au` in the shown list, or -1.
int rowOf(QAbstractItemModel *model, const QString &au) {
    for (int row = 0; row < model->rowCount(); ++row) {
        if (auAt(model, row) == au) return row;
    }
    return -1;
}

int rowWith(const ChatMessageModel *model, const QString &data) {
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->row(row).message.data == data && model->row(row).leftAt == 0) return row;
    }
    return -1;
}

void typeInto(ChatInputField *field, const QString &text) {
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::keyClick(field, Qt::Key_Return);
}

// The simulator's stored messages whose data contains `part`.
QList<Json> simMessages(test::SimProcess &sim, const QString &part) {
    QList<Json> found;
    const Json state = sim.control(QStringLiteral("state"));
    for (const auto &[channel, messages] : state["messages"].items()) {
        for (const Json &message : messages) {
            if (QString::fromStdString(message.value("data", std::string())).contains(part))
                found.append(message);
        }
    }
    return found;
}

// The next send of a message is refused by the service.
void refuseNextSend(test::SimProcess &sim) {
    Json fault = Json::object();
    fault["path"] = "chat/send.php";
    fault["kind"] = "status";
    fault["status_message"] = "Error";
    sim.control(QStringLiteral("fault"), fault);
}

int rowWithFile(const ChatMessageModel *model, const QString &name) {
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->row(row).file && model->row(row).file->name == name && model->row(row).leftAt == 0)
            return row;
    }
    return -1;
}

} // namespace

// The inbox as the operator sees it, against the simulator: the list fills from the service, a visitor's
// message reaches it live, the search finds it, and the desktop is told while the window is behind.
class TestInboxE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void visitorMessageLeadsTheWaitingList();
    void chatSendsRepliesEditsUploadsAndCloses();
    void visitorInformationEditsTagsAndStatistics();
    void quickReplyAddedInTheHubReachesTheChat();
    void typingStaysWhereTheOperatorClickedWhileTheServiceSpeaks();
    void streamComesBackAfterTheServiceEndsItAndCatchesUp();
    void unsentTextOfAChatNotOpenGoesOutOnce();
    void eventStampedFarAheadDoesNotSilenceTheInbox();
    void conversationNotificationIsReplacedAnsweredAndWithdrawn();
    void visitorLeftWaitingIsRemindedOfUntilSwitchedOff();
    void aColleaguesTypingIsShownInTheOpenChat();
    void historySearchOpensAConversationOutsideTheShownListAtTheMessage();

private:
    // The signed-in window, wide, with its conversation list filled from the simulator.
    void showInbox();
    void openFromTheList(const QString &au);
    void openQuickReplies(WidgetSettings *&hub, QuickReplyScreen *&replies);
    HomeScreen *home() const { return qobject_cast<HomeScreen *>(m_window->panel()->firstScreen()); }

    std::unique_ptr<test::DbusSession> m_bus;
    std::unique_ptr<test::RecordingNotificationService> m_service;
    std::unique_ptr<test::SimProcess> m_sim;
    QTemporaryDir m_dir;
    test::UiFixture m_f;
    std::unique_ptr<DesktopNotifier> m_notifier;
    std::unique_ptr<RootWindow> m_window;
    int m_round = 0;
};

void TestInboxE2e::initTestCase() {
    AppFonts::load();
    m_bus = std::make_unique<test::DbusSession>();
    QVERIFY2(m_bus->isRunning(), qPrintable(m_bus->errorString()));
    // The console's notifications go to the session bus; here that is the private one. GLib's settings
    // stay in memory: its own session connection would end the process when the private bus stops.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    qputenv("GSETTINGS_BACKEND", "memory");
    m_service = std::make_unique<test::RecordingNotificationService>(
        QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("recorder")));
    m_service->setCapabilities(
        {QStringLiteral("body"), QStringLiteral("actions"), QStringLiteral("inline-reply")});
    m_sim = std::make_unique<test::SimProcess>(QStringList{QStringLiteral("--no-visitors")});
    QVERIFY2(m_sim->isRunning(), qPrintable(m_sim->log()));
}

void TestInboxE2e::init() {
    m_sim->control(QStringLiteral("reset"));
    m_f.make(test::simConfig(m_dir.path() + QStringLiteral("/i%1").arg(++m_round), m_sim->baseUrl()),
             QStringLiteral("fa"));
    m_notifier = std::make_unique<DesktopNotifier>();
    m_f.ui->notifier = m_notifier.get();
}

void TestInboxE2e::cleanup() {
    m_window.reset();
    m_notifier.reset();
    m_f.reset();
}

void TestInboxE2e::showInbox() {
    m_window = std::make_unique<RootWindow>(*m_f.ui, std::nullopt, true);
    m_window->resize(1300, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(home() && home()->convScreen() && !home()->convScreen()->isLoading(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(home()->convScreen()->shownModel()->rowCount() > 0, 15000);
}

// Signs the demo operator in and opens the conversation with `au` from the shown list.
void TestInboxE2e::openFromTheList(const QString &au) {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    const int at = rowOf(list->shownModel(), au);
    QVERIFY(at >= 0);
    list->openRow(at);
}

void TestInboxE2e::visitorMessageLeadsTheWaitingList() {
    QVERIFY(test::signInDemo(*m_f.app));
    // Looked at a minute ago, after its last message: the conversation starts read.
    VisitoreSpDataSource(m_f.app->preferences())
        .setLastVisitorChecked(kVisitor, QStringLiteral("opdemo"), currentTimeMs() - 60000);
    showInbox();
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    list->showSegment(1); // Waiting
    QAbstractItemModel *waiting = list->shownModel();
    QTRY_VERIFY_WITH_TIMEOUT(waiting->rowCount() >= 2, 15000);
    QVERIFY(auAt(waiting, 0) != kVisitor);
    const int badge = list->chatSegments()->choice(1)->count();
    QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(*m_sim), 15000);

    // The window goes behind another one; the visitor writes.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!m_window->isActiveWindow());
    const int notifiedBefore = int(m_service->notifications().size());
    Json body = Json::object();
    body["visitor"] = kVisitor.toStdString();
    body["text"] = kText.toStdString();
    m_sim->control(QStringLiteral("visitor/message"), body);

    QTRY_COMPARE_WITH_TIMEOUT(auAt(waiting, 0), kVisitor, 15000);
    QVERIFY(waiting->index(0, 0).data(ConversationRowsModel::UnreadRole).toBool());
    QCOMPARE(waiting->index(0, 0).data(ConversationRowsModel::PreviewRole).toString(), kText);
    QTRY_COMPARE(list->chatSegments()->choice(1)->count(), badge + 1);
    QTRY_VERIFY(m_window->windowTitle().startsWith(QStringLiteral("(")));

    // Exactly one notification, its body the preview alone.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_service->notifications().size()), notifiedBefore + 1, 10000);
    QTest::qWait(200);
    QCOMPARE(int(m_service->notifications().size()), notifiedBefore + 1);
    const test::RecordedNotification note = m_service->notifications().last();
    QCOMPARE(note.body, kText);
    QCOMPARE(note.summary, QString::fromUtf8("مریم حسینی"));

    // Back at the window, the search finds it by what it wrote.
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY(m_window->isActiveWindow());
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(list->searchOpen());
    QTest::sendKeyEvent(QTest::Click, list->searchField(), Qt::Key_unknown, QString::fromUtf8("کرج"),
                        Qt::NoModifier);
    QTRY_COMPARE(list->shownModel()->rowCount(), 1);
    QCOMPARE(auAt(list->shownModel(), 0), kVisitor);

    // Activating the notification brings the window forward on that conversation.
    m_service->invoke(note.id);
    QTRY_VERIFY_WITH_TIMEOUT(
        home()->bloc().selectedVisitor() && home()->bloc().selectedVisitor()->au == kVisitor, 10000);
}

// A conversation answered from start to end against the simulator: a Persian text goes out as a draft and
// comes back as the service's copy, the visitor answers live, the operator replies, edits and deletes, sends
// a file, gets a refused message through on a retry exactly once, and closes the conversation.
void TestInboxE2e::chatSendsRepliesEditsUploadsAndCloses() {
    const QString visitor =
        QStringLiteral("vialireza3"); // held by the demo operator in the shop's support team
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(*m_sim), 15000);
    const int at = rowOf(list->shownModel(), visitor);
    QVERIFY(at >= 0);
    list->openRow(at);
    ChatScreen *chat = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((chat = home()->findChild<ChatScreen *>()) && !chat->showsLoading(), 15000);
    ChatMessageModel *model = chat->messageModel();
    model->setFadeDurations(0, 0); // rows stand still where the clicks land
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 3, 15000);
    QCOMPARE(chat->bloc().team().code, QStringLiteral("support"));

    // A Persian text: its draft is replaced in place by the service's copy.
    const QString hello = QString::fromUtf8("سلام علی جان، بسته فردا می‌رسه");
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    typeInto(chat->field(), hello);
    QTRY_VERIFY(rowWith(model, hello) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(!model->row(rowWith(model, hello)).key.startsWith(QStringLiteral("sending")),
                             10000);
    QCOMPARE(model->row(rowWith(model, hello)).delivery, ChatRow::Delivery::Stored);
    QCOMPARE(inserted.count(), 1);

    // The visitor answers; it arrives live.
    const QString answer = QString::fromUtf8("عالیه، ممنون");
    Json body = Json::object();
    body["visitor"] = visitor.toStdString();
    body["text"] = answer.toStdString();
    body["department"] = "support";
    m_sim->control(QStringLiteral("visitor/message"), body);
    QTRY_VERIFY_WITH_TIMEOUT(rowWith(model, answer) >= 0, 15000);

    // A reply to it carries its preview.
    const QRect reply =
        chat->messageView()->partRect(rowWith(model, answer), ChatMessageDelegate::Part::Reply);
    QTest::mouseClick(chat->messageView()->viewport(), Qt::LeftButton, {}, reply.center());
    QTRY_VERIFY(std::get<ChatScreenShowMessages>(chat->bloc().state()).replyMode);
    const QString replied = QString::fromUtf8("خواهش می‌کنم");
    typeInto(chat->field(), replied);
    QTRY_VERIFY_WITH_TIMEOUT(
        rowWith(model, replied) >= 0 &&
            !model->row(rowWith(model, replied)).key.startsWith(QStringLiteral("sending")),
        10000);
    QVERIFY(model->row(rowWith(model, replied)).replied.has_value());
    QCOMPARE(model->row(rowWith(model, replied)).replied->text, answer);

    // Ctrl+Up edits the last own text.
    QTest::keyClick(chat->field(), Qt::Key_Up, Qt::ControlModifier);
    QTRY_COMPARE(chat->field()->toPlainText(), replied);
    chat->field()->clear();
    const QString edited = QString::fromUtf8("خواهش می‌کنم 🌷");
    typeInto(chat->field(), edited);
    QTRY_VERIFY_WITH_TIMEOUT(rowWith(model, edited) >= 0, 10000);
    QTRY_COMPARE(rowWith(model, replied), -1);

    // The next text answers nothing: the edit left no reply target behind.
    const QString fresh = QString::fromUtf8("یک پیام تازه بعد از ویرایش");
    typeInto(chat->field(), fresh);
    QTRY_VERIFY_WITH_TIMEOUT(rowWith(model, fresh) >= 0 &&
                                 !model->row(rowWith(model, fresh)).key.startsWith(QStringLiteral("sending")),
                             10000);
    QVERIFY(!model->row(rowWith(model, fresh)).replied);
    QCOMPARE(simMessages(*m_sim, fresh).size(), 1);
    QCOMPARE(simMessages(*m_sim, fresh).first().value("reply", std::string()), "0");

    // Deleting it from its menu takes it out.
    const QRect menu = chat->messageView()->partRect(rowWith(model, edited), ChatMessageDelegate::Part::Menu);
    chooseFromNextMenu(m_f.texts->chatDelete());
    QTest::mouseClick(chat->messageView()->viewport(), Qt::LeftButton, {}, menu.center());
    QTRY_COMPARE_WITH_TIMEOUT(rowWith(model, edited), -1, 10000);

    // A file appears with its name and size.
    chat->offerFile(QStringLiteral("notes.txt"), QByteArray(2048, 'n'));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int row = 0; row < model->rowCount(); ++row) {
                const ChatRow &shown = model->row(row);
                if (shown.file && shown.file->name == QStringLiteral("notes.txt") &&
                    shown.file->size == "2048")
                    return true;
            }
            return false;
        }(),
        15000);

    // The service refuses a file's message: it waits as not sent and goes again once, not uploaded twice.
    const auto uploads = [&] { return m_sim->control(QStringLiteral("state"))["uploads"].size(); };

    // A pasted picture waits in the preview, uploaded only when Enter sends it, and lands as a picture.
    const std::size_t beforePaste = uploads();
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(0x34, 0x98, 0xdb));
    QGuiApplication::clipboard()->setImage(picture);
    chat->field()->setFocus();
    QTest::keyClick(chat->field(), Qt::Key_V, Qt::ControlModifier);
    ChatAttachmentPreview *preview = chat->attachmentPreview();
    QTRY_VERIFY(preview->isVisible());
    const QString pasted = preview->shownName();
    QCOMPARE(uploads(), beforePaste);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(rowWithFile(model, pasted) >= 0 &&
                                 model->row(rowWithFile(model, pasted)).delivery == ChatRow::Delivery::Stored,
                             15000);
    QVERIFY(model->row(rowWithFile(model, pasted)).file->isPicture());
    QCOMPARE(uploads(), beforePaste + 1);
    QVERIFY(!preview->isOffering());

    const std::size_t uploadedBefore = uploads();
    refuseNextSend(*m_sim);
    chat->offerFile(QStringLiteral("refused.txt"), QByteArray(1024, 'r'));
    QTRY_VERIFY_WITH_TIMEOUT(rowWithFile(model, QStringLiteral("refused.txt")) >= 0 &&
                                 model->row(rowWithFile(model, QStringLiteral("refused.txt"))).delivery ==
                                     ChatRow::Delivery::NotSent,
                             15000);
    QCOMPARE(uploads(), uploadedBefore + 1);
    const QRect fileRetry = chat->messageView()->partRect(rowWithFile(model, QStringLiteral("refused.txt")),
                                                          ChatMessageDelegate::Part::Retry);
    QTest::mouseClick(chat->messageView()->viewport(), Qt::LeftButton, {}, fileRetry.center());
    QTRY_VERIFY_WITH_TIMEOUT(model->row(rowWithFile(model, QStringLiteral("refused.txt"))).delivery ==
                                 ChatRow::Delivery::Stored,
                             10000);
    QCOMPARE(uploads(), uploadedBefore + 1);
    QCOMPARE(simMessages(*m_sim, QStringLiteral("refused.txt")).size(), 1);

    // The service refuses a text: it stays as not sent; once the fault is gone the retry lands once.
    refuseNextSend(*m_sim);
    const QString refused = QString::fromUtf8("این یکی بار اول نمی‌رسه");
    typeInto(chat->field(), refused);
    QTRY_VERIFY_WITH_TIMEOUT(rowWith(model, refused) >= 0 &&
                                 model->row(rowWith(model, refused)).delivery == ChatRow::Delivery::NotSent,
                             10000);
    const QRect retry =
        chat->messageView()->partRect(rowWith(model, refused), ChatMessageDelegate::Part::Retry);
    QTest::mouseClick(chat->messageView()->viewport(), Qt::LeftButton, {}, retry.center());
    QTRY_VERIFY_WITH_TIMEOUT(model->row(rowWith(model, refused)).delivery == ChatRow::Delivery::Stored,
                             10000);
    const Json stored = m_sim->control(QStringLiteral("state"));
    int copies = 0;
    for (const auto &[channel, messages] : stored["messages"].items()) {
        for (const Json &message : messages)
            copies += message.value("data", std::string()) == refused.toStdString() ? 1 : 0;
    }
    QCOMPARE(copies, 1);

    // A refused edit leaves the message as it was and the correction in the field, still editing it.
    QTest::keyClick(chat->field(), Qt::Key_Up, Qt::ControlModifier);
    QTRY_COMPARE(chat->field()->toPlainText(), refused);
    QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
    refuseNextSend(*m_sim);
    chat->field()->clear();
    const QString correction = QString::fromUtf8("این اصلاح ذخیره نمی‌شه");
    typeInto(chat->field(), correction);
    QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 10000);
    QCOMPARE(said.first().first().toString(), m_f.texts->chatEditNotStored());
    QCOMPARE(chat->field()->toPlainText(), correction);
    QVERIFY(std::get<ChatScreenShowMessages>(chat->bloc().state()).editMode);
    QVERIFY(rowWith(model, refused) >= 0);
    QCOMPARE(rowWith(model, correction), -1);
    QTest::keyClick(chat->field(), Qt::Key_Escape);
    QTRY_VERIFY(!std::get<ChatScreenShowMessages>(chat->bloc().state()).editMode);

    // Closing it from the conversation menu moves it to the archive.
    chooseFromNextMenu(m_f.texts->chatCloseConversation());
    chat->menuButton()->click();
    list->showTab(ConvScreen::ArchiveTab);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int row = 0; row < list->shownModel()->rowCount(); ++row) {
                if (auAt(list->shownModel(), row) == visitor) return true;
            }
            return false;
        }(),
        15000);
}

// The simulator's record of one visitor.
Json simVisitor(test::SimProcess &sim, const QString &au) {
    const Json state = sim.control(QStringLiteral("state"));
    for (const Json &visitor : state["visitors"]) {
        if (visitor.value("au", std::string()) == au.toStdString()) return visitor;
    }
    return Json();
}

void TestInboxE2e::visitorInformationEditsTagsAndStatistics() {
    const QString visitor = QStringLiteral("vialireza3");
    openFromTheList(visitor);
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    const int at = rowOf(list->shownModel(), visitor);
    ChatInfoScreen *info = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((info = home()->findChild<ChatInfoScreen *>()) && !info->showsLoading(), 15000);
    ChatScreen *chat = home()->findChild<ChatScreen *>();
    QCOMPARE(info->nameField()->text(), QString::fromUtf8("علی رضایی"));
    QCOMPARE(info->phoneField()->text(), QStringLiteral("09357654321"));

    // A new name: saved, shown in the list and the chat's header; the description stays.
    const QString renamed = QString::fromUtf8("علی رضایی‌نژاد");
    info->nameField()->setFocus();
    info->nameField()->end(false);
    // Persian has no key codes of its own: the letters arrive as text, as from an input method.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("‌نژاد"));
    QApplication::sendEvent(info->nameField(), &typed);
    QVERIFY(info->saveButton()->isVisible());
    QTest::mouseClick(info->saveButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!info->saveButton()->isVisible(), 10000);
    QCOMPARE(info->nameField()->text(), renamed);
    QTRY_COMPARE_WITH_TIMEOUT(list->shownModel()->index(at, 0).data().toString(), renamed, 10000);
    QCOMPARE(chat->nameButton()->text(), renamed);
    Json stored = simVisitor(*m_sim, visitor);
    QCOMPARE(QString::fromStdString(stored["name"]), renamed);
    QCOMPARE(
        QString::fromStdString(stored["descr"]),
        QString::fromUtf8(
            "مشتری قدیمی؛ سفارش‌ها را با پست پیشتاز می‌خواهد"));

    // A tag is added with Enter and removed with its chip's cross.
    QTest::keyClicks(info->tagField(), QStringLiteral("VIP"));
    QTest::keyClick(info->tagField(), Qt::Key_Return);
    const QStringList tagged{QString::fromUtf8("پیگیری سفارش"), QStringLiteral("VIP")};
    QCOMPARE(info->tagChips()->tags(), tagged);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(simVisitor(*m_sim, visitor)["tags"]),
                              QString::fromUtf8("[\"پیگیری سفارش\",\"VIP\"]"), 10000);
    QTRY_VERIFY(info->tagChips()->crossRect(1).isValid());
    QTest::mouseClick(info->tagChips()->viewport(), Qt::LeftButton, {},
                      info->tagChips()->crossRect(1).center());
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(simVisitor(*m_sim, visitor)["tags"]),
                              QString::fromUtf8("[\"پیگیری سفارش\"]"), 10000);
    QCOMPARE(info->tagChips()->tags(), QStringList{tagged.first()});

    // Statistics on demand, then the visit list, newest first.
    QTest::mouseClick(info->staticsButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(info->shownVisits(), QStringLiteral("7"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!info->shownLocation().isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(info->shownSatisfaction(), QStringLiteral("4"), 10000);
    QVERIFY(info->activePageButton()->toolTip().endsWith(QStringLiteral("/orders/45821")));
    int rows = -1;
    QString newest;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&rows, &newest, &poll] {
        auto *dialog = qobject_cast<VisitDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        rows = dialog->list()->model()->rowCount();
        newest = dialog->list()->model()->index(0, 0).data().toString();
        dialog->closeButton()->click();
    });
    poll.start();
    QTest::mouseClick(info->visitsButton(), Qt::LeftButton);
    QCOMPARE(rows, 7);
    QVERIFY(newest.endsWith(QStringLiteral("/orders/45821")));
}

// The shop's hub from the operator menu, a new quick reply there, and the chat's "." offering it.
// The shop's quick replies, opened from its settings in the operator's menu as the operator does.
void TestInboxE2e::openQuickReplies(WidgetSettings *&hub, QuickReplyScreen *&replies) {
    using Entry = WidgetSettings::Entry;
    chooseFromNextMenu(QString::fromUtf8("فروشگاه کتاب نوا"));
    home()->convScreen()->operatorButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT((hub = m_window->findChild<WidgetSettings *>()) && hub->row(Entry::QuickReply) &&
                                 hub->row(Entry::QuickReply)->isVisible(),
                             10000);
    QCOMPARE(m_f.ui->navigator->top(), hub);
    QTest::mouseClick(hub->row(Entry::QuickReply), Qt::LeftButton);
    replies = qobject_cast<QuickReplyScreen *>(m_f.ui->navigator->top());
    QVERIFY(replies);
    QTRY_COMPARE_WITH_TIMEOUT(replies->shownPage(), QStringLiteral("list"), 10000);
}

void TestInboxE2e::quickReplyAddedInTheHubReachesTheChat() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    WidgetSettings *hub = nullptr;
    QuickReplyScreen *replies = nullptr;
    openQuickReplies(hub, replies);
    if (QTest::currentTestFailed()) return;
    const int before = replies->model()->rowCount();
    QTest::mouseClick(replies->addButton(), Qt::LeftButton);
    QCOMPARE(replies->shownPage(), QStringLiteral("form"));
    QTest::keyClicks(replies->titleField(), QStringLiteral("express"));
    QTest::keyClicks(replies->contentField(), QStringLiteral("Express delivery takes one day."));
    QTest::keyClick(replies->contentField(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(replies->shownPage(), QStringLiteral("list"), 10000);
    QCOMPARE(replies->model()->rowCount(), before + 1);
    QTest::keyClick(replies, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->top(), hub);
    QTest::keyClick(hub, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->depth(), 1);

    const int at = rowOf(list->shownModel(), QStringLiteral("vialireza3"));
    QVERIFY(at >= 0);
    list->openRow(at);
    ChatScreen *chat = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((chat = home()->findChild<ChatScreen *>()) && !chat->showsLoading(), 15000);
    QTest::keyClicks(chat->field(), QStringLiteral(".expr"));
    QTRY_COMPARE(chat->suggestionList()->count(), 1);
    QVERIFY(chat->suggestionList()->item(0)->text().contains(QStringLiteral("express")));
}

// Three screens of one window against the simulator: the visitor's name, the quick replies opened from the
// widget's settings and left again, and the chat. The letters go where the operator clicked, and what the
// service relays meanwhile (the visitor types, then writes) moves the keyboard nowhere.
void TestInboxE2e::typingStaysWhereTheOperatorClickedWhileTheServiceSpeaks() {
    const QString held = QStringLiteral("vialireza3");
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    QApplication::setActiveWindow(m_window.get());
    ConvScreen *list = home()->convScreen();
    const int at = rowOf(list->shownModel(), held);
    QVERIFY(at >= 0);
    list->openRow(at);
    ChatScreen *chat = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((chat = home()->findChild<ChatScreen *>()) && !chat->showsLoading(), 15000);
    ChatInfoScreen *info = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((info = home()->findChild<ChatInfoScreen *>()) && !info->showsLoading(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(*m_sim), 15000);
    int said = 0;
    const auto serviceSpeaks = [&] {
        const QString text = QStringLiteral("still there? %1").arg(++said);
        Json typing = Json::object();
        typing["visitor"] = held.toStdString();
        typing["typing"] = true;
        typing["text"] = "still";
        m_sim->control(QStringLiteral("visitor/presence"), typing);
        Json body = Json::object();
        body["visitor"] = held.toStdString();
        body["text"] = text.toStdString();
        m_sim->control(QStringLiteral("visitor/message"), body);
        const bool shown = QTest::qWaitFor([&] { return rowWith(chat->messageModel(), text) >= 0; }, 15000);
        test::settle();
        return shown;
    };
    QLineEdit *name = info->nameField();
    const QString nameBefore = name->text();
    QString escape = test::clickAndTypeWhile(name, serviceSpeaks);
    QVERIFY2(escape.isEmpty(), qPrintable(escape));
    const QString typedName = name->text();
    QVERIFY(chat->field()->toPlainText().isEmpty());

    // The quick replies, from the widget's settings.
    WidgetSettings *hub = nullptr;
    QuickReplyScreen *replies = nullptr;
    openQuickReplies(hub, replies);
    if (QTest::currentTestFailed()) return;
    QTest::mouseClick(replies->addButton(), Qt::LeftButton);
    QCOMPARE(replies->shownPage(), QStringLiteral("form"));
    for (QWidget *field :
         {static_cast<QWidget *>(replies->titleField()), static_cast<QWidget *>(replies->contentField())}) {
        escape = test::clickAndTypeWhile(field, serviceSpeaks);
        QVERIFY2(escape.isEmpty(), qPrintable(escape));
    }
    QCOMPARE(name->text(), typedName);
    // Escape leaves the form, the quick replies and the settings: the keyboard is back in the name.
    QTest::keyClick(replies->contentField(), Qt::Key_Escape);
    QTest::keyClick(replies, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->top(), hub);
    QTest::keyClick(hub, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->depth(), 1);
    test::settle();
    QVERIFY2(name->hasFocus(), qPrintable(test::describe(QApplication::focusWidget())));

    // The chat.
    escape = test::clickAndTypeWhile(chat->field(), serviceSpeaks);
    QVERIFY2(escape.isEmpty(), qPrintable(escape));
    QCOMPARE(chat->field()->toPlainText(), QString::fromUtf8("بب"));
    QCOMPARE(name->text(), typedName);
    QVERIFY(name->text() != nameBefore);
}

namespace {

int copiesOnTheService(const test::SimProcess &sim, const QString &text) {
    const Json state = sim.control(QStringLiteral("state"));
    int copies = 0;
    for (const auto &[channel, messages] : state["messages"].items()) {
        for (const Json &message : messages)
            copies += message.value("data", std::string()) == text.toStdString() ? 1 : 0;
    }
    return copies;
}

bool boxHolds(AppContext &app, const QString &channel, const QString &text) {
    for (const Message &message : app.visitorRepository().getMessageBox(channel).values()) {
        if (message.data == text) return true;
    }
    return false;
}

} // namespace

// The service ends the stream's session, and the first fetches of what was missed fail: the console
// connects again, joins, catches up once the service answers, and only then says "live" again.
void TestInboxE2e::streamComesBackAfterTheServiceEndsItAndCatchesUp() {
    using State = StreamStatus::State;
    QVERIFY(test::signInDemo(*m_f.app));
    StreamStatus &status = m_f.app->streamStatus();
    QList<State> marks;
    QObject::connect(&status, &StreamStatus::changed, &status,
                     [&marks](State state) { marks.append(state); });
    auto bloc = HomeBloc::create(*m_f.app, {});
    bloc->add(HomeLoad{QStringLiteral("All")});
    QTRY_COMPARE_WITH_TIMEOUT(status.state(), State::Live, 15000);
    QVERIFY(test::joinedShopRooms(*m_sim)); // live means joined

    Json fault = Json::object();
    fault["path"] = "conv/get.php";
    fault["kind"] = "http500";
    fault["count"] = 2;
    m_sim->control(QStringLiteral("fault"), fault);
    marks.clear();
    m_sim->control(QStringLiteral("drop-sockets"), Json::parse(R"({"mode":"disconnect"})"));
    const QString missed = QString::fromUtf8("پیامی وقتی که اتصال قطع بود");
    Json body = Json::object();
    body["visitor"] = kVisitor.toStdString();
    body["text"] = missed.toStdString();
    m_sim->control(QStringLiteral("visitor/message"), body);

    QTRY_VERIFY_WITH_TIMEOUT(marks.contains(State::CatchingUp), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(status.state(), State::Live, 30000);
    QCOMPARE(marks.first(), State::Offline);
    QVERIFY(m_sim->control(QStringLiteral("faults"))["faults"].empty()); // both failed fetches were asked
    QVERIFY(test::joinedShopRooms(*m_sim));
    QVERIFY(boxHolds(*m_f.app, channelIdMaker(kVisitor, QStringLiteral("wishop")), missed));
    bloc->close();
}

// A text an earlier run could not send waits in a conversation nobody opens: it goes out at start, again
// after the service refused it once, and is stored by the service once.
void TestInboxE2e::unsentTextOfAChatNotOpenGoesOutOnce() {
    QVERIFY(test::signInDemo(*m_f.app));
    const QString text = QString::fromUtf8("این پیام از دفعه قبل مانده بود");
    const QString channel = channelIdMaker(kVisitor, QStringLiteral("wishop"));
    Message draft;
    draft.id = VisitorRepository::kDraftIdPrefix + QStringLiteral("e2eq1");
    draft.type = QStringLiteral("TEXT");
    draft.data = text;
    draft.reply = QStringLiteral("0");
    draft.from = QStringLiteral("opdemo");
    draft.time = VisitorRepository::kDraftTime;
    draft.visitor = kVisitor;
    draft.department = QStringLiteral("sales");
    draft.channel = channel;
    m_f.app->visitorRepository().internalSendMessage(draft, channel);
    Json fault = Json::object();
    fault["path"] = "chat/send.php";
    fault["kind"] = "status";
    fault["status_message"] = "Error";
    m_sim->control(QStringLiteral("fault"), fault);

    auto bloc = HomeBloc::create(*m_f.app, {});
    bloc->add(HomeLoad{QStringLiteral("All")});
    QTRY_COMPARE_WITH_TIMEOUT(copiesOnTheService(*m_sim, text), 1, 20000);
    QVERIFY(m_sim->control(QStringLiteral("faults"))["faults"].empty()); // the first send was refused
    QTRY_VERIFY_WITH_TIMEOUT(m_f.app->visitorRepository().unsentDrafts(channel, true).isEmpty(), 5000);
    QVERIFY(boxHolds(*m_f.app, channel, text));
    QCOMPARE(m_f.app->widgetRepository().getVisitor(kVisitor)->lastMessage,
             std::optional<QString>(QStringLiteral("opdemo") + HomeBloc::kSeparator + text));
    QCOMPARE(copiesOnTheService(*m_sim, text), 1);
    bloc->close();
}

// One event stamped a year ahead of the service's clock, and the visitor's next message still arrives live.
void TestInboxE2e::eventStampedFarAheadDoesNotSilenceTheInbox() {
    QVERIFY(test::signInDemo(*m_f.app));
    auto bloc = HomeBloc::create(*m_f.app, {});
    bloc->add(HomeLoad{QStringLiteral("All")});
    QTRY_COMPARE_WITH_TIMEOUT(m_f.app->streamStatus().state(), StreamStatus::State::Live, 15000);
    Json ahead = Json::parse(R"({"room":"wishop","stream":{"type":"online","data":"{\"name\":\"operator\"}",
                                 "from":"opsara","plain":true}})");
    ahead["stream"]["time"] = currentTimeMs() + 365LL * 24 * 60 * 60 * 1000;
    m_sim->control(QStringLiteral("emit"), ahead);
    QTRY_VERIFY_WITH_TIMEOUT(!bloc->onlineList().entries().isEmpty(), 10000); // it was handled
    const QString text = QString::fromUtf8("پیام بعد از رویدادی از آینده");
    Json body = Json::object();
    body["visitor"] = kVisitor.toStdString();
    body["text"] = text.toStdString();
    m_sim->control(QStringLiteral("visitor/message"), body);
    QTRY_VERIFY_WITH_TIMEOUT(boxHolds(*m_f.app, channelIdMaker(kVisitor, QStringLiteral("wishop")), text),
                             10000);
    bloc->close();
}

// While the window is behind, a conversation keeps one notification that each message replaces; an answer
// typed into it reaches the service once, through the outbox after a refusal; opening it withdraws it.
void TestInboxE2e::conversationNotificationIsReplacedAnsweredAndWithdrawn() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(*m_sim), 15000);
    QVERIFY(m_notifier->offersReplies());
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!m_window->isActiveWindow());

    const qsizetype before = m_service->notifications().size();
    const auto visitorSays = [this](const QString &text) {
        Json body = Json::object();
        body["visitor"] = kVisitor.toStdString();
        body["text"] = text.toStdString();
        m_sim->control(QStringLiteral("visitor/message"), body);
    };
    visitorSays(kText);
    QTRY_COMPARE_WITH_TIMEOUT(m_service->notifications().size(), before + 1, 15000);
    const test::RecordedNotification first = m_service->notifications().last();
    QCOMPARE(first.summary, QString::fromUtf8("مریم حسینی"));
    QCOMPARE(first.appIcon, QStringLiteral("nuvaro-console"));
    QVERIFY(first.actions.contains(QStringLiteral("inline-reply")));
    const QString again = QString::fromUtf8("کسی هست؟");
    visitorSays(again);
    QTRY_COMPARE_WITH_TIMEOUT(m_service->notifications().size(), before + 2, 15000);
    QCOMPARE(m_service->notifications().last().replacesId, first.id);
    QCOMPARE(m_service->notifications().last().body, again);

    const QString answer = QString::fromUtf8("بله، ارسال به کرج رایگانه");
    refuseNextSend(*m_sim);
    m_service->reply(first.id, answer);
    const QString channel = channelIdMaker(kVisitor, QStringLiteral("wishop"));
    QTRY_VERIFY_WITH_TIMEOUT(boxHolds(*m_f.app, channel, answer), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(copiesOnTheService(*m_sim, answer), 1, 30000);
    QVERIFY(m_sim->control(QStringLiteral("faults"))["faults"].empty()); // the first send was refused
    QTRY_VERIFY_WITH_TIMEOUT(m_f.app->visitorRepository().unsentDrafts(channel, true).isEmpty(), 10000);
    QVERIFY(!home()->bloc().selectedVisitor()); // answering opened nothing

    m_service->invoke(first.id);
    QTRY_VERIFY_WITH_TIMEOUT(
        home()->bloc().selectedVisitor() && home()->bloc().selectedVisitor()->au == kVisitor, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_service->closeRequests().contains(first.id), 10000);
    QCOMPARE(copiesOnTheService(*m_sim, answer), 1);
}

// A visitor nobody took is named again in its conversation's notification while the window is behind;
// switched off in the settings, the reminder stays quiet.
void TestInboxE2e::visitorLeftWaitingIsRemindedOfUntilSwitchedOff() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    list->showSegment(1); // Waiting
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list->shownModel(), kVisitor) >= 0, 15000);
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!m_window->isActiveWindow());

    // Two hours on: every conversation still waiting is due.
    WaitingReminder *reminder = home()->waitingReminder();
    const qint64 later = currentTimeMs() + 2 * 60 * 60 * 1000;
    reminder->setClock([later] { return later; });
    const qsizetype before = m_service->notifications().size();
    reminder->check();
    QTRY_VERIFY_WITH_TIMEOUT(m_service->notifications().size() > before, 10000);
    const auto reminded = [this, before] {
        for (qsizetype at = before; at < m_service->notifications().size(); ++at) {
            if (m_service->notifications().at(at).summary == QString::fromUtf8("مریم حسینی"))
                return m_service->notifications().at(at);
        }
        return test::RecordedNotification{};
    };
    QTRY_VERIFY_WITH_TIMEOUT(reminded().id != 0, 10000);
    QVERIFY2(reminded().body.contains(QString::fromUtf8("منتظر پاسخ")), qPrintable(reminded().body));

    m_f.app->appRepository().setWaitingReminder(false);
    Q_EMIT list->settingsClosed();
    QSignalSpy remindedAgain(reminder, &WaitingReminder::remind);
    reminder->setClock([later] { return later + 60 * 60 * 1000; });
    reminder->check();
    QCOMPARE(remindedAgain.count(), 0);
}

// A colleague's console opens the conversation the operator has open and types in it: the chat's header
// names her, a line above the field warns while her typing is fresh and goes by itself after, and her
// face stands on the conversation's row until she closes it. Only the presence consoles already share
// carries it.
void TestInboxE2e::aColleaguesTypingIsShownInTheOpenChat() {
    const QString held = QStringLiteral("vialireza3");
    openFromTheList(held);
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    ChatScreen *chat = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((chat = home()->findChild<ChatScreen *>()) && !chat->showsLoading(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(*m_sim), 15000);
    QVERIFY(chat->colleagueLine()->isHidden());

    Json typing = Json::object();
    typing["operator"] = "opsara";
    typing["conversation"] = held.toStdString();
    typing["typing"] = true;
    QVERIFY(m_sim->control(QStringLiteral("colleague"), typing)["ok"] == true);
    const QString sara = isolateFirstStrong(QStringLiteral("Sara Karimi"));
    QTRY_COMPARE_WITH_TIMEOUT(chat->colleagueLine()->text(), m_f.texts->chatColleagueTyping().arg(sara),
                              10000);
    QVERIFY(chat->colleagueLine()->isVisible());
    QTRY_VERIFY(chat->colleagueWarning()->isVisible());
    QCOMPARE(chat->colleagueWarning()->text(), m_f.texts->chatColleagueTypedHere().arg(sara));
    const auto face = [list, held] {
        const int row = rowOf(list->shownModel(), held);
        return row < 0 ? QVariant()
                       : list->shownModel()->index(row, 0).data(ConversationRowsModel::ColleagueFaceRole);
    };
    QCOMPARE(face().toString(), QStringLiteral("S"));

    // She stops typing: the warning goes once her typing is five seconds old; she still has it open.
    QTRY_VERIFY_WITH_TIMEOUT(chat->colleagueWarning()->isHidden(), 15000);
    QCOMPARE(chat->colleagueLine()->text(), m_f.texts->chatColleagueViewing().arg(sara));

    Json closes = Json::object();
    closes["operator"] = "opsara";
    closes["conversation"] = "";
    m_sim->control(QStringLiteral("colleague"), closes);
    QTRY_VERIFY_WITH_TIMEOUT(chat->colleagueLine()->isHidden(), 10000);
    QTRY_VERIFY(!face().isValid());
}

// A word the visitor wrote earlier is found by the search of the whole history while the shown list holds
// other conversations only; Enter opens the visitor's conversation at that message.
void TestInboxE2e::historySearchOpensAConversationOutsideTheShownListAtTheMessage() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    ConvScreen *list = home()->convScreen();
    QTRY_VERIFY_WITH_TIMEOUT(test::joinedShopRooms(*m_sim), 15000);
    const QString written = QString::fromUtf8("بستهٔ زعفران امروز رسید، ممنون");
    Json body = Json::object();
    body["visitor"] = kVisitor.toStdString();
    body["text"] = written.toStdString();
    m_sim->control(QStringLiteral("visitor/message"), body);

    // The list is narrowed to conversations that are not the visitor's.
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(list->searchOpen());
    QTest::keyClicks(list->searchField(), QStringLiteral("qqzz"));
    QTRY_COMPARE(list->shownModel()->rowCount(), 0);

    QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    HistorySearchScreen *search = nullptr;
    QTRY_VERIFY((search = m_window->findChild<HistorySearchScreen *>()) && search->isVisible());
    QTRY_VERIFY(search->field()->hasFocus());
    // Typed with the Arabic yeh where the visitor wrote the Persian one.
    QTest::sendKeyEvent(QTest::Click, search->field(), Qt::Key_unknown, QString::fromUtf8("زعفران رسيد"),
                        Qt::NoModifier);
    QTRY_VERIFY_WITH_TIMEOUT(search->model()->rowCount() == 2, 10000);
    const HistoryHit hit = *search->model()->hitAt(search->list()->currentIndex().row());
    QCOMPARE(hit.text, written);
    QTest::keyClick(search->field(), Qt::Key_Return);
    QTRY_VERIFY(!m_window->findChild<HistorySearchScreen *>());

    QTRY_VERIFY_WITH_TIMEOUT(home()->bloc().selectedVisitor() && home()->bloc().selectedVisitor()->au == kVisitor,
                             10000);
    ChatScreen *chat = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((chat = home()->chatColumn() ? home()->chatColumn()->findChild<ChatScreen *>() : nullptr) &&
                                 chat->visitor().au == kVisitor,
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(chat->messageView()->delegate()->highlightedKey(), hit.id, 10000);
    const int row = chat->messageModel()->rowOf(hit.id);
    QVERIFY(row >= 0);
    QVERIFY(chat->messageView()->viewport()->rect().intersects(chat->messageView()->visualRect(chat->messageModel()->index(row))));
}

QTEST_MAIN(TestInboxE2e)
#include "tst_inbox_e2e.moc"
