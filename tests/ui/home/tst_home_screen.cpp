/*
 * Drives the conversation list and the home screen with synthetic clicks, keys and stream events,
 * and compares what they show with a small set of stored conversations. Before a test, init()
 * builds a fresh context and store, fills it with the samples and makes an online stream; the test
 * then builds a list or home screen over these, shows it in a window and waits for loading to end
 * before reading rows. Changes enter through the widgets, through saved visitors, through the
 * stream, or as a state given to showState() or update(). Many expectations rest on the same
 * samples: v2 and v1 are the operator's, newest first, v3 waits and v4 is with a partner.
 * cleanup() takes the window down before the stream and the context its widgets work on.
 */
#include "app/app_context.h"
#include "core/connection_notice.h"
#include "core/relative_time.h"
#include "core/service_time.h"
#include "support/dialog_answerer.h"
#include "support/focus_walk.h"
#include "support/inbox_sample.h"
#include "support/menu_driver.h"
#include "support/painted_text.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/chat_info_screen/chat_info_screen.h"
#include "ui/home/chat_placeholder.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_message_delegate.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/conv_screen/availability_mark.h"
#include "ui/home/conv_screen/bloc/conv_screen_bloc.h"
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/home/conv_screen/conversation_item.h"
#include "ui/home/conv_screen/conversation_rows_model.h"
#include "ui/home/conv_screen/partner_list_model.h"
#include "ui/home/conv_screen/segment_list_model.h"
#include "ui/home/conv_screen/visitor_list_model.h"
#include "ui/home/conversation_ownership.h"
#include "ui/home/history_search/history_search_screen.h"
#include "ui/home/home_screen.h"
#include "ui/quick_reply/quick_reply_screen.h"
#include "ui/root/console_tray.h"
#include "ui/utils/need_refresh.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/choice_bar.h"
#include "ui/utils/connection_mark.h"
#include "ui/utils/isolated_widget.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/settings_nav_bar.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace nuvaro;

namespace {

// Reads the au of each row from top to bottom, so one comparison covers which rows are shown, how
// many there are and their order. It suits models that answer ConversationRowsModel::AuRole; the
// partners tab is read with partnerAus() instead.
QStringList shownAus(QAbstractItemModel *model) {
    QStringList aus;
    for (int row = 0; row < model->rowCount(); ++row)
        aus.append(model->index(row, 0).data(ConversationRowsModel::AuRole).toString());
    return aus;
}

// Sends the whole string as the text of one key press and release, with no real key code. Persian
// and Arabic letters reach the field this way, which keyClicks() cannot do because it looks up a
// key for each character.
void typeText(QWidget *widget, const QString &text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace

// The conversation list and the home screen, offscreen, over a store of their own.
class TestHomeScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls the private slots itself: initTestCase() once, then init() and cleanup()
    // around each test, in the order the tests are declared here.
    void initTestCase();
    void init();
    void cleanup();
    void tabsSegmentsAndRestoredIndices();
    void countsAndBadges();
    void headerShowsAvailabilityBesideTheConnection();
    void trayAndOperatorMenuChangeAvailabilityAndQuit();
    void tabsAndRowsAreReadAloud();
    // A slot ending in _data fills the table for the test of the same name. That test then runs
    // once for each row, with its own init() and cleanup(), so no row sees a store that an earlier
    // row changed.
    void aRowSaysNameMessageTimeAndUnread_data();
    void aRowSaysNameMessageTimeAndUnread();
    void rowTextsReadInTheirOwnDirection_data();
    void rowTextsReadInTheirOwnDirection();
    void waitingRowsTellHowLongTheVisitorWaited();
    void partnersAndWidgetFilter_data();
    void partnersAndWidgetFilter();
    void moveModeOffersOnlyTheMovedChatsOperators();
    void listFollowsTheStoreRowByRow();
    void keyboardTriage();
    void searchNarrowsTheShownList();
    void wideLayoutClosesThenOpens();
    void openingAChatFocusesTheReplyField();
    void anArticleReadAgainIsOfferedInTheOpenChat();
    void typingStaysInTheFieldChosenAcrossScreens();
    void aMessageFoundInTheOpenChatIsShownThere();
    void narrowLayoutOpensTheChatOnce();
    void crossingTheBoundaryAsksForRefresh();
    void failedLoadOffersRetry();
    void closeAllSaysWhatWasNotClosed();
    void closeAllAsksOnceNamingHowMany_data();
    void closeAllAsksOnceNamingHowMany();
    void failedListOffersToReadAgain();
    void inboxSaysWhatTheServiceRefused();
    void operatorMenuChoosesOrGivesBackTheColours();
    void aColleagueWithAConversationOpenShowsOnItsRow();

private:
    // The returned list has no parent. showInWindow() has to take it over, or nothing deletes it.
    ConvScreen *makeList(const HomeShowApp &state);
    void showInWindow(QWidget *widget, int width = 1300);
    ChatScreen *openFirstChat(HomeScreen *home, HomeShowApp &inbox);

    // One temporary folder serves the whole run; init() gives each test its own subfolder in it.
    QTemporaryDir m_dir;
    // Declared before the stream and the window, so that even without cleanup() the members would
    // go in the right order: window, stream, then fixture.
    test::UiFixture m_f;
    std::unique_ptr<OnlineStream> m_stream;
    std::unique_ptr<QWidget> m_window;
    // The au values handed to the select routine of a list built by makeList(), in the order they
    // were chosen. init() empties it.
    QStringList m_selected;
    // Counts the init() calls, so the first test stores under /s1, the second under /s2, and no
    // test opens the files of another.
    int m_round = 0;
};

// Runs once, before a widget is laid out or a row is painted, so the tests share the same loaded
// fonts.
void TestHomeScreen::initTestCase() {
    AppFonts::load();
}

// The order matters: the preferences and the widget repository belong to the context that make()
// creates, so the fixture comes first. The texts are Persian ("fa"), which is why the tests
// compare with m_f.texts or with Persian literals.
void TestHomeScreen::init() {
    m_f.make(test::testConfig(m_dir.path() + QStringLiteral("/s%1").arg(++m_round)), QStringLiteral("fa"));
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    m_stream = std::make_unique<OnlineStream>();
    m_selected.clear();
    test::storeSampleConversations(m_f.app->widgetRepository());
}

// Tears down against the order of dependence. The widgets were built with references to the
// fixture and with the stream's pointer, so they go first; the context goes last.
void TestHomeScreen::cleanup() {
    m_window.reset();
    m_stream.reset();
    m_f.reset();
}

// Takes ownership of the widget and deletes the one shown before, so a pointer to an earlier
// window must not be used after this call. The width counts: a home screen picks its layout by it,
// wide at 1300 and narrow at 900. The window is made active because focus checks and key shortcuts
// need an active window.
void TestHomeScreen::showInWindow(QWidget *widget, int width) {
    m_window.reset(widget);
    widget->resize(width, 700);
    widget->show();
    // QVERIFY here returns from this helper alone. The failure is recorded, but the calling test
    // goes on with its next line.
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QApplication::setActiveWindow(widget);
}

// Builds a list wired the way these tests need it: choosing a conversation opens nothing and is
// noted in m_selected. The bloc gets the widgets of the same state that the Setup is made from, so
// both speak of the same inbox. Tests that need other routines, such as retryList or darkChanged,
// build their list by hand.
ConvScreen *TestHomeScreen::makeList(const HomeShowApp &state) {
    ConvScreen::Routines routines;
    routines.select = [this](const QString &au, const QString &) { m_selected.append(au); };
    auto bloc = ConvScreenBloc::create(*m_f.app, state.onlineStream);
    bloc->seedWidgets(state.widgets);
    auto *list = new ConvScreen(*m_f.ui, std::move(routines), ConvScreen::Setup::fromInbox(state, "All"),
                                nullptr, std::move(bloc));
    return list;
}

// Walks the segments by clicking the bars themselves: segment 0 has the operator's v2 and v1,
// segment 1 the waiting v3 and segment 2 the partner's v4. It leaves the list on the archive tab
// with segment 2 chosen in both tabs.
void TestHomeScreen::tabsSegmentsAndRestoredIndices() {
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    QCOMPARE(list->currentTab(), int(ConvScreen::ChatTab));
    QCOMPARE(shownAus(list->shownModel()), (QStringList{"v2", "v1"})); // newest first
    list->chatSegments()->choice(1)->click();
    QCOMPARE(shownAus(list->shownModel()), QStringList{"v3"});
    list->chatSegments()->choice(2)->click();
    QCOMPARE(shownAus(list->shownModel()), QStringList{"v4"});
    list->tabs()->choice(ConvScreen::ArchiveTab)->click();
    QCOMPARE(list->currentTab(), int(ConvScreen::ArchiveTab));
    list->archiveSegments()->choice(2)->click();

    // Built again, the list opens where it was left.
    ConvScreen *again = makeList(test::sampleInbox(m_stream.get()));
    // Deletes the first list. The second was built just before, from the same context and an equal
    // inbox, so the tab and segments it opens with come from what the first one left behind there.
    showInWindow(again, 320);
    QCOMPARE(again->currentTab(), int(ConvScreen::ArchiveTab));
    QCOMPARE(again->currentSegment(), 2);
    // The chat tab kept its own segment, also 2 from the click above, while the archive tab was
    // the one in front.
    again->tabs()->choice(ConvScreen::ChatTab)->click();
    QCOMPARE(again->currentSegment(), 2);
}

void TestHomeScreen::countsAndBadges() {
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    // v1 and v2 on the operator, v3 waiting; all written last by their visitors and never looked at.
    QCOMPARE(list->chatSegments()->choice(0)->count(), 2);
    // Segment 1 counts v3 and segment 2 counts nothing, although v4 is listed there: the badge
    // tells of conversations that wait for this operator's answer, not of rows. Hence unanswered()
    // is 2 + 1 + 0 = 3.
    QCOMPARE(list->chatSegments()->choice(1)->count(), 1);
    QCOMPARE(list->chatSegments()->choice(2)->count(), 0);
    QCOMPARE(list->unanswered(), 3);
    QCOMPARE(list->tabs()->choice(ConvScreen::OnlineTab)->count(), 0);
    // One batch with two visitors ("vi") and one operator ("op"). They are counted apart: 2 on the
    // online tab, 1 on the partners tab. The counts are compared right after add(), without
    // waiting, so the list has to take in the batch during the call.
    m_stream->add({{{"t", "vi"}, {"au", "v3"}, {"lat", "1"}},
                   {{"t", "vi"}, {"au", "vunknown"}, {"lat", "1"}},
                   {{"t", "op"}, {"au", "op2"}, {"lat", "1"}}});
    QCOMPARE(list->tabs()->choice(ConvScreen::OnlineTab)->count(), 2);
    QCOMPARE(list->tabs()->choice(ConvScreen::PartnersTab)->count(), 1);
    list->showTab(ConvScreen::OnlineTab);
    QCOMPARE(shownAus(list->shownModel()), (QStringList{"v3", "vunknown"}));
    const QModelIndex unknown = list->shownModel()->index(1, 0);
    QCOMPARE(unknown.data(Qt::DisplayRole).toString(), m_f.texts->convUnknownVisitor());
    QVERIFY(unknown.data(ConversationRowsModel::OnlineRole).toBool());
    // A batch is the complete presence, not an addition to the last one: an empty batch brings the
    // count from 2 back to 0.
    m_stream->add({});
    QCOMPARE(list->tabs()->choice(ConvScreen::OnlineTab)->count(), 0);
}

// The header says both whether messages can arrive and whether the operator takes them: going offline in
// the operator menu, the header no longer reads "online" anywhere.
void TestHomeScreen::headerShowsAvailabilityBesideTheConnection() {
    OperatorRepository &operators = m_f.app->operatorRepository();
    // The availability is set by hand so that the test starts from a known state; the mark has to
    // show it as soon as the list is loaded.
    operators.status(true);
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    AvailabilityMark *availability = list->availabilityMark();
    QVERIFY(availability->isVisible());
    QCOMPARE(availability->text(), m_f.texts->homeAvailableOn());
    auto *connection = list->findChild<ConnectionMark *>();
    QVERIFY(connection);
    // The connection is put to Live directly, without a service. It stays so for the rest of the
    // test, which makes the availability the one thing that changes.
    connection->display(StreamStatus::State::Live);
    QVERIFY(connection->isVisible());
    // Gathers the text of every visible label and tool button below the list, joined by a bar.
    // Looking at all of them catches a leftover "online" in a widget the test does not know by
    // name.
    const auto headerTexts = [list] {
        QStringList texts;
        for (QLabel *label : list->findChildren<QLabel *>())
            if (label->isVisible()) texts.append(label->text());
        for (QToolButton *button : list->findChildren<QToolButton *>())
            if (button->isVisible()) texts.append(button->text());
        return texts.join(u'|');
    };

    // The answer has to be arranged before the click: the operator menu runs its own loop inside
    // the click, so the next line does not return until an entry is chosen. The entry is labelled
    // with the present state, "on", and choosing it switches to "off".
    test::chooseFromNextMenu(m_f.texts->convAvailableOn());
    QTest::mouseClick(list->operatorButton(), Qt::LeftButton);
    QTRY_COMPARE(availability->text(), m_f.texts->homeAvailableOff());
    QVERIFY(!operators.status());
    QVERIFY(connection->isVisible());
    QVERIFY2(!headerTexts().contains(QString::fromUtf8("آنلاین")), qPrintable(headerTexts()));

    // The mark itself switches back.
    QTest::mouseClick(availability, Qt::LeftButton);
    QTRY_COMPARE(availability->text(), m_f.texts->homeAvailableOn());
    QVERIFY(operators.status());
}

// The tray's menu changes availability as the inbox does (the header follows), and Quit is in both menus.
void TestHomeScreen::trayAndOperatorMenuChangeAvailabilityAndQuit() {
    OperatorRepository &operators = m_f.app->operatorRepository();
    operators.status(true);
    int quits = 0;
    // Replaces the real quit with a counter, since leaving the application would end the test run.
    m_f.ui->quit = [&quits] { ++quits; };
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    // No bus is registered under the name "no bus", so Qt gives a connection that is not
    // connected, and the tray is tested without a desktop session.
    ConsoleTray tray(*m_f.ui, *list, [] { return true; }, QDBusConnection(QStringLiteral("no bus")));
    QAction *availability = tray.availabilityAction();

    // The tray brings its menu up to date when it is about to show. Emitting the signal by hand
    // does this without opening a menu, and has to be repeated before each reading of the action's
    // text.
    Q_EMIT tray.menu()->aboutToShow();
    QCOMPARE(availability->text(), m_f.texts->convAvailableOn());
    QVERIFY(availability->isEnabled());
    // As in the operator menu, the text names the state in force: it reads "on" while triggering
    // it turns the operator off. The new state is waited for both in the repository and in the
    // header's mark.
    availability->trigger();
    QTRY_VERIFY(!operators.status());
    QTRY_COMPARE(list->availabilityMark()->text(), m_f.texts->homeAvailableOff());
    Q_EMIT tray.menu()->aboutToShow();
    QCOMPARE(availability->text(), m_f.texts->convAvailableOff());
    availability->trigger();
    QTRY_VERIFY(operators.status());

    tray.quitAction()->trigger();
    QCOMPARE(quits, 1);
    // The second quit comes through the operator menu, which blocks while open, so its answer is
    // arranged first. The counter goes from 1 to 2, which shows that both menus reach the same
    // routine.
    test::chooseFromNextMenu(m_f.texts->trayQuit());
    QTest::mouseClick(list->operatorButton(), Qt::LeftButton);
    QTRY_COMPARE(quits, 2);

    // Signed out, the tray has no availability to change.
    m_window.reset();
    Q_EMIT tray.menu()->aboutToShow();
    QVERIFY(!availability->isEnabled());
}

// A screen reader meets the tab bar as tabs, the chosen one selected, and each row as the words it shows.
void TestHomeScreen::tabsAndRowsAreReadAloud() {
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    // Tells Qt that a reader is listening, so that the widgets report their changes while the test
    // runs; it is switched off again at the end.
    QAccessible::setActive(true);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(list->tabs());
    QCOMPARE(bar->role(), QAccessible::PageTabList);
    QAccessibleInterface *chats =
        QAccessible::queryAccessibleInterface(list->tabs()->choice(ConvScreen::ChatTab));
    QAccessibleInterface *archive =
        QAccessible::queryAccessibleInterface(list->tabs()->choice(ConvScreen::ArchiveTab));
    QCOMPARE(chats->role(), QAccessible::PageTab);
    QCOMPARE(chats->text(QAccessible::Name), list->tabs()->choice(ConvScreen::ChatTab)->text());
    QVERIFY(chats->state().selected);
    QVERIFY(!archive->state().selected);

    // The list view is reached through its table interface, where a row of the list is the cell in
    // column 0.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list->currentList());
    QVERIFY(rows && rows->tableInterface());
    const QModelIndex first = list->shownModel()->index(0, 0);
    QCOMPARE(first.data(ConversationRowsModel::AuRole).toString(), QStringLiteral("v2"));
    // The expected time is worked out from the message's timestamp and not written as a literal:
    // this list was given no clock, so how long ago that was depends on the day the test runs.
    const QString time = timeAgoFull(*m_f.texts, serviceTimeMs(QStringLiteral("2024-05-01 12:05:00")));
    // The spoken name has four parts in a fixed order (name, last message, time, unread note),
    // joined by the language's own separator. v2 has the note because its visitor wrote last and
    // nobody has looked at it yet.
    QCOMPARE(rows->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QStringList({QStringLiteral("Emma Stone"), QStringLiteral("Where is the install code?"), time,
                          m_f.texts->convUnread()})
                 .join(m_f.texts->accessibleSeparator()));

    // Pressing a tab the way a screen reader does chooses it.
    archive->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(list->currentTab(), int(ConvScreen::ArchiveTab));
    QVERIFY(archive->state().selected);
    QVERIFY(!chats->state().selected);
    QAccessible::setActive(false);
}

// Each row gives the complete spoken sentence, joined with the Persian comma. A read row has no
// fourth part at all, not an empty one, so it must not end in a separator.
void TestHomeScreen::aRowSaysNameMessageTimeAndUnread_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lastMessage"); // after the sender and the separator
    QTest::addColumn<bool>("unread");
    QTest::addColumn<QString>("read");
    const QString ago = QString::fromUtf8("5 دقیقه پیش");
    QTest::newRow("unread") << QStringLiteral("Emma") << QStringLiteral("Hello") << true
                            << QStringLiteral("Emma، Hello، ") + ago +
                                   QString::fromUtf8("، خوانده‌نشده");
    QTest::newRow("read") << QStringLiteral("Emma") << QStringLiteral("Hello") << false
                          << QStringLiteral("Emma، Hello، ") + ago;
    // An empty name in the table stands for a visitor without a name. The row then says the
    // visitor's address in its place, here the sample's 127.0.0.1.
    QTest::newRow("no name: the address")
        << QString() << QStringLiteral("Hello") << false << QStringLiteral("127.0.0.1، Hello، ") + ago;
}

// Tests the model alone, without a window or a store: one visitor goes in and one accessible text
// comes out.
void TestHomeScreen::aRowSaysNameMessageTimeAndUnread() {
    QFETCH(QString, name);
    QFETCH(QString, lastMessage);
    QFETCH(bool, unread);
    QFETCH(QString, read);
    Visitor visitor = test::sampleConversation(QStringLiteral("v9"), name, QStringLiteral("[]"),
                                               QStringLiteral("2024-05-01 12:00:00"), lastMessage);
    // Drops the name altogether. The case to test is a name that was never given, which is not the
    // same value as an empty string.
    if (name.isEmpty()) visitor.name.reset();
    visitor.unread = unread;
    VisitorListModel model(ConversationRowsModel::Look{true, false}, *m_f.texts,
                           QStringLiteral("files.test"));
    // The clock is fixed at 12:05:00 and the message is from 12:00:00, so the row says 5 minutes
    // whenever the test runs.
    model.setClock([] { return serviceTimeMs(QStringLiteral("2024-05-01 12:05:00")); });
    model.setVisitors({visitor});
    QCOMPARE(model.index(0, 0).data(Qt::AccessibleTextRole).toString(), read);
}

// Each row puts a text into a list of the opposite direction, where the list's direction could
// pull the closing punctuation to the wrong end.
void TestHomeScreen::rowTextsReadInTheirOwnDirection_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lastMessage");
    const int rtl = int(Qt::RightToLeft);
    const int ltr = int(Qt::LeftToRight);
    QTest::newRow("English in a Persian list") << rtl << QStringLiteral("John Carter")
                                               << QStringLiteral("Found it, works now. Thanks!");
    QTest::newRow("Persian in an English list")
        << ltr << QString::fromUtf8("سمیرا") << QString::fromUtf8("حتماً، تا فردا می‌فرستم.");
}

// A row paints its name and last message as they were written, whatever the list's direction: an English
// "Thanks!" in a Persian list ends with its "!" (read from the drawn pieces, left to right).
void TestHomeScreen::rowTextsReadInTheirOwnDirection() {
    QFETCH(int, direction);
    QFETCH(QString, name);
    QFETCH(QString, lastMessage);
    Visitor visitor = test::sampleConversation(QStringLiteral("v9"), name, QStringLiteral("[]"),
                                               QStringLiteral("2024-05-01 12:00:00"), lastMessage);
    VisitorListModel model(ConversationRowsModel::Look{true, false}, *m_f.texts,
                           QStringLiteral("files.test"));
    model.setVisitors({visitor});
    ConversationItem item(false);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 320, 74);
    option.direction = Qt::LayoutDirection(direction);
    option.font = QApplication::font();
    // Records the text pieces drawn on it with their places, on a surface as large as the row, so
    // the order on screen can be compared without looking at pixels.
    test::PaintedText painted({320, 74});
    {
        // The inner block ends the painter before the record is read; a painter must not be active
        // on the device any longer than the drawing takes.
        QPainter painter(&painted);
        painter.setLayoutDirection(option.direction);
        item.paint(&painter, option, model.index(0, 0));
    }
    const QString seen = painted.leftToRight();
    // Right-to-left text is recorded in its logical order by each piece; left-to-right must read as written.
    const QString english = direction == int(Qt::RightToLeft) ? lastMessage : QString();
    if (!english.isEmpty()) QVERIFY2(seen.contains(english), qPrintable(seen));
    // Laid out right to left as a whole, "Found it, works now. Thanks!" would have its last mark
    // at the far left and read "!Found it, works now. Thanks". That joint is what is looked for
    // here.
    QVERIFY2(!seen.contains(QStringLiteral("!Found")), qPrintable(seen));
}

// The Waiting list tells how long each visitor has waited, and hands the waiting conversations on (to the
// reminder); the other lists keep the time of the last message.
void TestHomeScreen::waitingRowsTellHowLongTheVisitorWaited() {
    Visitor visitor =
        test::sampleConversation(QStringLiteral("v9"), QStringLiteral("Emma"), QStringLiteral("[]"),
                                 QStringLiteral("2024-05-01 12:00:00"), QStringLiteral("Hello"));
    // The third flag of Look is what makes this a waiting list; the other model tests leave it out
    // and get the time of the last message.
    VisitorListModel waiting(ConversationRowsModel::Look{true, false, true}, *m_f.texts,
                             QStringLiteral("files.test"));
    // From 12:00:00 to 12:07:59 is 7 minutes and 59 seconds. The row says 7, so begun minutes are
    // not counted.
    waiting.setClock([] { return serviceTimeMs(QStringLiteral("2024-05-01 12:07:59")); });
    waiting.setVisitors({visitor});
    QCOMPARE(waiting.index(0, 0).data(ConversationRowsModel::TimeRole).toString(),
             QString::fromUtf8("7 دقیقه در انتظار"));

    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    // The spy starts after loading, so that what it catches comes from the stream event below. The
    // last signal is the one read, since a change may be told more than once.
    QSignalSpy told(list, &ConvScreen::waitingChanged);
    m_stream->add({{{"t", "vi"}, {"au", "v3"}, {"lat", "1"}}}); // any change of the list tells it again
    QTRY_VERIFY(!told.isEmpty());
    const auto last = told.last().first().value<QList<WaitingReminder::Waiting>>();
    QCOMPARE(last.size(), 1);
    QCOMPARE(last.first().au, QStringLiteral("v3"));
    QVERIFY(last.first().sinceMs > 0);
    // The list in the window has no fixed clock, so the number of minutes is left open and the
    // rest of the wording is matched. The anchors make the pattern cover the whole text.
    const QRegularExpression waited(QString::fromUtf8("^\\d+ دقیقه در انتظار$"));
    list->showSegment(1);
    QVERIFY(waited.match(list->shownModel()->index(0, 0).data(ConversationRowsModel::TimeRole).toString())
                .hasMatch());
    list->showSegment(0);
    QVERIFY(!waited.match(list->shownModel()->index(0, 0).data(ConversationRowsModel::TimeRole).toString())
                 .hasMatch());
}

void TestHomeScreen::partnersAndWidgetFilter_data() {
    QTest::addColumn<bool>("partners");
    QTest::addColumn<bool>("oneWidget");
    QTest::newRow("partners, two widgets") << true << false;
    QTest::newRow("no partners") << false << false;
    QTest::newRow("one widget") << true << true;
}

// Without partners, both the partners tab and the third chat segment disappear; with a single
// widget there is nothing to filter by, so the button goes too and the test ends early.
void TestHomeScreen::partnersAndWidgetFilter() {
    QFETCH(bool, partners);
    QFETCH(bool, oneWidget);
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get(), partners, oneWidget));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    QCOMPARE(list->tabs()->choice(ConvScreen::PartnersTab)->isVisible(), partners);
    QCOMPARE(list->chatSegments()->choice(2)->isVisible(), partners);
    QCOMPARE(list->filterButton()->isVisible(), !oneWidget);
    if (oneWidget) return;
    // The filter narrows the list at once and reloads the inbox.
    list->filterMenu()->popup(QPoint(0, 0));
    QTRY_VERIFY(list->filterMenu()->isVisible());
    const QList<QAction *> choices = list->filterMenu()->actions();
    // One entry for everything, checked at the start, and one for each of the two widgets.
    // Choosing Docs leaves v2, since v1 belongs to the other widget.
    QCOMPARE(choices.size(), 3);
    QVERIFY(choices[0]->isChecked());
    choices[2]->trigger(); // Docs
    list->filterMenu()->close();
    QTRY_COMPARE(shownAus(list->shownModel()), QStringList{"v2"});
    QCOMPARE(list->filterButton()->text(), QStringLiteral("Docs"));
}

// The counterpart of shownAus() for the partners tab, whose model names its operators under a role
// of its own.
QStringList partnerAus(QAbstractItemModel *model) {
    QStringList aus;
    for (int row = 0; row < model->rowCount(); ++row)
        aus.append(model->index(row, 0).data(PartnerListModel::OpAuRole).toString());
    return aus;
}

// In move mode the partners tab lists those the inbox offers for the moved chat, in its order; leaving move
// mode lists every partner again.
void TestHomeScreen::moveModeOffersOnlyTheMovedChatsOperators() {
    HomeShowApp state = test::sampleInbox(m_stream.get());
    const auto partner = [](const QString &widget, const QString &au) {
        Operator op;
        op.au = au;
        op.name = au;
        return Di{widget, QStringLiteral("admin"), au, op};
    };
    // Three partners on two widgets. op3 belongs to w2, so it is the one who cannot take over a
    // conversation of w1.
    state.partners = {partner("w1", "op2"), partner("w2", "op3"), partner("w1", "op4")};
    ConvScreen *list = makeList(state);
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    list->showTab(ConvScreen::PartnersTab);
    QCOMPARE(partnerAus(list->shownModel()), (QStringList{"op2", "op3", "op4"}));

    state.mode = QStringLiteral("partners");
    state.movingWidgetAu = QStringLiteral("w1");
    // The candidates are given as op4, op2, against the order of the partner list. A list that
    // merely filtered the partners would show op2, op4, so the comparison below also proves the
    // order.
    state.moveCandidates = {partner("w1", "op4"), partner("w1", "op2")};
    // The candidates go in first and the signal follows, since the signal makes the list enter
    // move mode and show what it was given. Entering also switches to the partners tab.
    list->update(ConvScreen::Setup::fromInbox(state, "All"));
    m_stream->addSignal(OnlineStream::kMoveMode);
    QTRY_VERIFY(list->cancelMoveButton()->isVisible());
    QTRY_COMPARE(list->currentTab(), int(ConvScreen::PartnersTab));
    QCOMPARE(partnerAus(list->shownModel()), (QStringList{"op4", "op2"}));

    // No new Setup is given here, so the list still holds the candidates from before; the signal
    // alone has to end the mode and bring all three partners back.
    m_stream->addSignal(OnlineStream::kMoveModeCanceled);
    QTRY_VERIFY(!list->cancelMoveButton()->isVisible());
    list->showTab(ConvScreen::PartnersTab);
    QCOMPARE(partnerAus(list->shownModel()), (QStringList{"op2", "op3", "op4"}));
}

// One stored change moves, inserts or removes one row: the list is never read again as a whole.
void TestHomeScreen::listFollowsTheStoreRowByRow() {
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    // The cast makes sure that the shown model is the one working row by row; the pointer is then
    // used for the tester and the spies.
    auto *me = qobject_cast<SegmentListModel *>(list->shownModel());
    QVERIFY(me);
    // Checks the model's signals against its contents on each change and reports a mismatch as a
    // failure of this test.
    QAbstractItemModelTester tester(me, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(me, &QAbstractItemModel::modelReset);
    QSignalSpy moves(me, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserts(me, &QAbstractItemModel::rowsInserted);
    WidgetRepository &widgets = m_f.app->widgetRepository();
    Visitor v1 = *widgets.getVisitor(QStringLiteral("v1"));
    // 13:00 is later than the 12:05 of v2, so v1 rises from the second place to the first. That
    // has to arrive as one move, not as a removal and an insertion.
    v1.lastMessageTs = QStringLiteral("2024-05-01 13:00:00");
    widgets.saveVisitor(v1);
    QTRY_COMPARE(shownAus(me), (QStringList{"v1", "v2"}));
    QCOMPARE(moves.size(), 1);
    // Within the second after a change the list waits, then takes in the rest at once.
    Visitor v3 = *widgets.getVisitor(QStringLiteral("v3"));
    // Gives the waiting conversation to op1, the operator of this inbox. It thereby enters the
    // operator's segment, as one inserted row at the end, because its last message is the oldest
    // of the three.
    v3.activeOp = QStringLiteral(R"(["d1:op1"])");
    widgets.saveVisitor(v3);
    QTRY_COMPARE_WITH_TIMEOUT(shownAus(me), (QStringList{"v1", "v2", "v3"}), 5000);
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(resets.size(), 0);
}

void TestHomeScreen::keyboardTriage() {
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    // The keys go to the list widget as a whole, so the shortcuts have to work wherever the focus
    // is inside it.
    QTest::keyClick(list, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(list->currentTab(), int(ConvScreen::ArchiveTab));
    QTest::keyClick(list, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(list->currentTab(), int(ConvScreen::ChatTab));
    // The list has the focus from the start, on its first row.
    QCOMPARE(list->currentList()->currentIndex().row(), 0);
    // From row 0 (v2), Alt+Down goes to v1; the next one finds no further row and selects nothing;
    // Ctrl+Shift+Tab goes back to v2. Hence two entries, v1 and v2, for three key presses.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier); // the end of the list stays there
    QTest::keyClick(list, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_selected, (QStringList{"v1", "v2"}));
    // Enter opens the focused item.
    list->currentList()->setFocus();
    // Row 1 is v1, while v2 was selected last. The new last entry therefore shows that Enter
    // follows the focused row and not the earlier selection.
    list->currentList()->setCurrentIndex(list->shownModel()->index(1, 0));
    QTest::keyClick(list->currentList(), Qt::Key_Return);
    QCOMPARE(m_selected.last(), QStringLiteral("v1"));
    // The header's menus are reached with Tab and opened with the keyboard.
    QCOMPARE(list->operatorButton()->focusPolicy(), Qt::StrongFocus);
    list->listButton()->setFocus();
    bool opened = false;
    // Set before the key press, because the press does not return while the menu is open. The
    // timer fires inside the menu's own loop, notes that it is visible and closes it, which lets
    // the test go on.
    QTimer::singleShot(50, list, [list, &opened] {
        opened = list->listMenu()->isVisible();
        list->listMenu()->close();
    });
    QTest::keyClick(list->listButton(), Qt::Key_Space); // the menu runs until it is closed
    QVERIFY(opened);
}

void TestHomeScreen::searchNarrowsTheShownList() {
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(list->searchOpen());
    QVERIFY(list->searchField()->hasFocus());
    typeText(list->searchField(), QString::fromUtf8("علي")); // Arabic yeh finds the Persian name
    QCOMPARE(shownAus(list->shownModel()), QStringList{"v1"});
    list->searchField()->clear();
    // The capitals are found in "Where is the install code?", the last message of v2, so the
    // search covers the message as well as the name.
    typeText(list->searchField(), QStringLiteral("INSTALL"));
    QCOMPARE(shownAus(list->shownModel()), QStringList{"v2"}); // the last message, whatever the case
    QVERIFY(list->noResults()->isHidden());
    // The waiting segment holds v3 alone, which does not match. The text stays in the field, so
    // the segment turns up empty and the notice takes the place of the rows.
    list->showSegment(1);
    QCOMPARE(shownAus(list->shownModel()), QStringList{}); // the search follows the shown segment
    QVERIFY(!list->noResults()->isHidden());
    list->showSegment(0);
    // Escape closes the search and drops its text with it, which is why both rows are back.
    QTest::keyClick(list->searchField(), Qt::Key_Escape);
    QVERIFY(!list->searchOpen());
    QCOMPARE(shownAus(list->shownModel()), (QStringList{"v2", "v1"}));
}

void TestHomeScreen::wideLayoutClosesThenOpens() {
    // The last argument is false, so the screen loads nothing by itself and waits for showState().
    // failedLoadOffersRetry() passes true to get a real load.
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    showInWindow(home, 1300);
    QList<std::optional<QString>> opened;
    // Notes, for each inbox state the bloc emits, which conversation is selected, or nothing when
    // none is. States handed to showState() do not pass through here, so the list stays empty
    // until the row is opened.
    connect(&home->bloc(), &BlocBase::stateChanged, home, [&opened, home] {
        if (const auto *app = std::get_if<HomeShowApp>(&home->bloc().state()))
            opened.append(app->selectedVisitor ? std::optional<QString>(app->selectedVisitor->au)
                                               : std::nullopt);
    });
    home->showState(test::sampleInbox(m_stream.get()));
    QCOMPARE(home->shownLayout(), QStringLiteral("desk"));
    QCOMPARE(home->convScreen()->width(), 280);
    QVERIFY(qobject_cast<ChatPlaceholder *>(home->chatColumn()));
    QTRY_VERIFY(!home->convScreen()->isLoading());
    // Row 1 is v1. Opening it makes two states: first none selected, then v1.
    home->convScreen()->openRow(1);
    QTRY_COMPARE(opened.size(), 2);
    QCOMPARE(opened[0], std::nullopt); // the open chat is closed first
    QCOMPARE(opened[1], std::optional<QString>(QStringLiteral("v1")));
    auto *chat = qobject_cast<IsolatedWidget *>(home->chatColumn());
    QVERIFY(chat);
    // The right column shows the same visitor.
    auto *info = home->findChild<ChatInfoScreen *>();
    QVERIFY(info);
    QCOMPARE(info->nameField()->text(), QString::fromUtf8("علی رضایی"));
    // The same conversation again keeps its chat.
    home->convScreen()->openRow(1);
    // Opening the same row again makes the same pair of states, 2 + 2 = 4, yet the chat widget
    // must be the same object as before. Otherwise a second click would throw away what is being
    // written there.
    QTRY_COMPARE(opened.size(), 4);
    QCOMPARE(home->chatColumn(), chat);
    // An empty result closes the chat: a fifth state, and the placeholder is back in the column.
    // The 3 in the window title is the number of unanswered conversations, two of the operator's
    // and one waiting.
    home->chatResult(QString());
    QTRY_COMPARE(opened.size(), 5);
    QVERIFY(qobject_cast<ChatPlaceholder *>(home->chatColumn()));
    QCOMPARE(home->window()->windowTitle(), QStringLiteral("(3) Nuvaro"));
}

// However the chat was opened, the next letters typed go into its reply field, not to the list.
void TestHomeScreen::openingAChatFocusesTheReplyField() {
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    showInWindow(home, 1300);
    home->showState(test::sampleInbox(m_stream.get()));
    QTRY_VERIFY(!home->convScreen()->isLoading());
    QListView *list = home->convScreen()->currentList();
    // Looks the chat up again on each call, since opening another conversation may replace the
    // widget and leave an old pointer dangling. It gives null while the placeholder is shown.
    const auto shownChat = [home]() -> ChatScreen * {
        auto *column = qobject_cast<IsolatedWidget *>(home->chatColumn());
        return column ? column->findChild<ChatScreen *>() : nullptr;
    };
    // The visitor is checked together with the focus. Without that, the field of the chat opened
    // before could satisfy the check while the new one is still on its way.
    const auto replyHasFocusFor = [&shownChat](const QString &au) {
        ChatScreen *chat = shownChat();
        return chat && chat->visitor().au == au && chat->field()->hasFocus();
    };
    const QPoint secondRow = list->visualRect(list->model()->index(1, 0)).center();
    // Item views receive their mouse events on the viewport, and visualRect() gives coordinates in
    // it, so the click goes there and not to the view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, secondRow);
    QTRY_VERIFY(replyHasFocusFor(QStringLiteral("v1")));
    typeText(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(shownChat()->field()->toPlainText(), QStringLiteral("x"));

    // Puts the focus back into the list, so that the next check cannot pass on focus left over
    // from the chat before. From v1, Alt+Up leads to v2.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    QTRY_VERIFY(replyHasFocusFor(QStringLiteral("v2")));

    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(replyHasFocusFor(QStringLiteral("v1")));
}

// The help center's articles are read again after its screen closes; a chat opened meanwhile offers the
// article just made as soon as the inbox has it, without being opened again.
void TestHomeScreen::anArticleReadAgainIsOfferedInTheOpenChat() {
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    showInWindow(home, 1300);
    HomeShowApp state = test::sampleInbox(m_stream.get());
    home->showState(state);
    QTRY_VERIFY(!home->convScreen()->isLoading());
    QListView *list = home->convScreen()->currentList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    ChatScreen *chat = nullptr;
    QTRY_VERIFY((chat = home->findChild<ChatScreen *>()) && chat->field()->hasFocus());
    // The two dots start the search for an article. The inbox has none yet, so nothing is offered,
    // and the text stays in the field for the second half.
    QTest::keyClicks(chat->field(), QStringLiteral("..Gift"));
    QCOMPARE(chat->suggestionList()->count(), 0);

    HelpQustion article;
    article.code = QStringLiteral("a1");
    article.title = QStringLiteral("Gift cards");
    // The article belongs to the same widget as the conversation, as the articles offered in a
    // chat have to.
    article.widgetAu = chat->visitor().widgetAu;
    // The state must name the open conversation; without a selected visitor it would be a state
    // with no chat at all. The same chat object, the one suggestion and the untouched text then
    // show that it was updated in place.
    state.selectedVisitor = chat->visitor();
    state.helpQuestions = {article};
    home->showState(state);
    QCOMPARE(home->findChild<ChatScreen *>(), chat);
    QCOMPARE(chat->suggestionList()->count(), 1);
    QCOMPARE(chat->field()->toPlainText(), QStringLiteral("..Gift"));
}

namespace {

// What the service relays while the operator types: a visitor's message, stored as the inbox stores it, and
// the visitors' presence.
void visitorWrites(AppContext &app, const QString &au, const QString &text, int serial) {
    Visitor visitor = *app.widgetRepository().getVisitor(au);
    Message message;
    message.id = QStringLiteral("m%1").arg(serial);
    message.type = QStringLiteral("TEXT");
    message.data = text;
    message.reply = QStringLiteral("0");
    message.from = au;
    message.time = QStringLiteral("2024-05-01 12:%1:00").arg(10 + serial);
    message.visitor = au;
    message.department = QStringLiteral("d1");
    message.channel = channelIdMaker(au, visitor.widgetAu);
    app.visitorRepository().getMessageBox(*message.channel).add(message);
    visitor.lastMessageTs = message.time;
    // The stored last message begins with its sender, which is how the list can tell a visitor's
    // message from an operator's answer.
    visitor.lastMessage = au + LastMessage::kSeparator + text;
    visitor.lastAction = *message.time;
    app.widgetRepository().saveVisitor(visitor);
}

} // namespace

// The inbox shown, then the conversation of v1 opened in it with the operator's widgets, by which the chat
// shows it; null when either does not come.
ChatScreen *TestHomeScreen::openFirstChat(HomeScreen *home, HomeShowApp &inbox) {
    // Shown twice on purpose: the first state lets the list load, the second selects the
    // conversation. The caller's inbox is changed on the way, so it can be used for later states.
    home->showState(inbox);
    if (!QTest::qWaitFor([home] { return !home->convScreen()->isLoading(); })) return nullptr;
    inbox.selectedVisitor = m_f.app->widgetRepository().getVisitor(QStringLiteral("v1"));
    home->showState(inbox);
    ChatScreen *chat = nullptr;
    const bool shown = QTest::qWaitFor([&] { return (chat = home->findChild<ChatScreen *>()) && !chat->showsLoading(); });
    return shown ? chat : nullptr;
}

// Three screens in one window: the visitor's name, the quick replies opened over the inbox and left again,
// and the chat. Whatever the operator clicked into takes the next letters, and nothing that arrives from
// the stream meanwhile moves the keyboard elsewhere.
void TestHomeScreen::typingStaysInTheFieldChosenAcrossScreens() {
    auto *window = new QWidget;
    auto *layout = new QVBoxLayout(window);
    // Without margins the home screen gets the full 1300 and takes the wide layout, where chat and
    // visitor information stand side by side.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    auto *stack = new PageStack(home, window);
    layout->addWidget(stack);
    ScreenNavigator navigator(stack);
    m_f.ui->navigator = &navigator;
    showInWindow(window, 1300);
    HomeShowApp inbox = test::sampleInbox(m_stream.get());
    ChatScreen *chat = openFirstChat(home, inbox);
    QVERIFY(chat);
    auto *info = home->findChild<ChatInfoScreen *>();
    QVERIFY(info);
    QTRY_VERIFY(!info->showsLoading());
    QLineEdit *name = info->nameField();
    ChatInputField *reply = chat->field();
    const QString letter = QString::fromUtf8("ب");
    int serial = 0;
    // Each time: the visitor writes, the message shows in the chat, the visitor's presence changes.
    const auto streamArrives = [&] {
        const int rows = chat->messageModel()->rowCount();
        visitorWrites(*m_f.app, QStringLiteral("v1"), QStringLiteral("still there?"), ++serial);
        m_stream->add({{{"t", "vi"}, {"au", "v1"}, {"lat", QString::number(serial)}}});
        const bool shown = QTest::qWaitFor([&] { return chat->messageModel()->rowCount() > rows; });
        test::settle();
        return shown && home->convScreen()->tabs()->choice(ConvScreen::OnlineTab)->count() == 1;
    };
    const QString chatBefore = reply->toPlainText();

    // The visitor's name.
    QString escape = test::clickAndTypeWhile(name, streamArrives);
    QVERIFY2(escape.isEmpty(), qPrintable(escape));
    const QString typedName = name->text();
    QCOMPARE(typedName.count(letter), 2);
    QCOMPARE(reply->toPlainText(), chatBefore);

    // The quick replies, opened over the inbox as the widget's settings open them.
    auto *replies = new QuickReplyScreen(*m_f.ui, {inbox.widgets.value(0), false}, nullptr, false);
    navigator.open(replies);
    // The state is given by hand, since this page, too, is built without loading anything.
    replies->showState(QuickReplyEmptyState{});
    QTest::mouseClick(replies->addButton(), Qt::LeftButton);
    QTRY_COMPARE(replies->shownPage(), QStringLiteral("form"));
    for (QWidget *field :
         {static_cast<QWidget *>(replies->titleField()), static_cast<QWidget *>(replies->contentField())}) {
        escape = test::clickAndTypeWhile(field, streamArrives);
        QVERIFY2(escape.isEmpty(), qPrintable(escape));
        QCOMPARE(test::fieldText(field), letter + letter);
    }
    // What was typed into the form must not have leaked into the two fields of the covered page.
    QCOMPARE(name->text(), typedName);
    QCOMPARE(reply->toPlainText(), chatBefore);
    // Escape leaves the form, then the screen: the keyboard is back in the field it was in.
    QTest::keyClick(replies->contentField(), Qt::Key_Escape);
    // The second Escape goes to whichever widget has the focus now, because the form with the
    // content field has just been left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(stack->depth(), 1);
    test::settle();
    QVERIFY2(name->hasFocus(), qPrintable(test::describe(QApplication::focusWidget())));
    QVERIFY(test::typeAndCheck(name, QStringLiteral("back")).isEmpty());

    // The chat.
    escape = test::clickAndTypeWhile(reply, streamArrives);
    QVERIFY2(escape.isEmpty(), qPrintable(escape));
    QCOMPARE(reply->toPlainText(), letter + letter);
    // Two letters from the first round and one from typeAndCheck() after the return; those typed
    // into the reply added none.
    QCOMPARE(name->text().count(letter), 3);

    // The list's search, which the registry does not hold: clicked from the reply, it keeps the keyboard.
    home->convScreen()->openSearch();
    reply->setFocus(Qt::MouseFocusReason);
    test::settle();
    escape = test::clickAndTypeWhile(home->convScreen()->searchField(), streamArrives);
    QVERIFY2(escape.isEmpty(), qPrintable(escape));
    QCOMPARE(reply->toPlainText(), letter + letter);
}

// A message found in the conversation already open is shown in that chat, not kept for a later one.
void TestHomeScreen::aMessageFoundInTheOpenChatIsShownThere() {
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    showInWindow(home, 1300);
    HomeShowApp inbox = test::sampleInbox(m_stream.get());
    ChatScreen *chat = openFirstChat(home, inbox);
    QVERIFY(chat);
    visitorWrites(*m_f.app, QStringLiteral("v1"), QStringLiteral("the invoice number"), 1);
    // The message has to be in the chat before it is chosen, as the test is about a hit that is
    // already loaded there.
    QTRY_VERIFY(chat->messageModel()->rowOf(QStringLiteral("m1")) >= 0);
    HistorySearchGroup group;
    // The group names the same visitor and widget as the open chat, which is how the hit is
    // recognised as belonging to it.
    group.visitorAu = chat->visitor().au;
    group.widgetAu = chat->visitor().widgetAu;
    HistoryHit hit;
    hit.id = QStringLiteral("m1");
    // Choosing the hit is played by emitting the search screen's own signal, so no search has to
    // run. The mark on m1 then shows that the open chat went to the message.
    Q_EMIT home->openHistorySearch()->messageChosen(group, hit);
    QTRY_COMPARE(chat->messageView()->delegate()->highlightedKey(), QStringLiteral("m1"));
}

void TestHomeScreen::narrowLayoutOpensTheChatOnce() {
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    // At 900 the screen uses a stack of pages in place of columns: depth 1 is the list, 2 the
    // chat, 3 the visitor information.
    showInWindow(home, 900);
    HomeShowApp state = test::sampleInbox(m_stream.get());
    home->showState(state);
    QCOMPARE(home->shownLayout(), QStringLiteral("mobile"));
    QCOMPARE(home->narrowStack()->depth(), 1);
    state.selectedVisitor = m_f.app->widgetRepository().getVisitor(QStringLiteral("v3"));
    home->showState(state);
    home->showState(state); // a second build while the page opens opens nothing more
    QTRY_COMPARE(home->narrowStack()->depth(), 2);
    // Gives a wrongly opened second page time to turn up; the depth was already 2 above, so
    // waiting for that value alone would prove nothing.
    QTest::qWait(50);
    QCOMPARE(home->narrowStack()->depth(), 2);
    // The name in the chat's header opens the visitor information over it; its Back closes it.
    auto *chat = qobject_cast<ChatScreen *>(home->narrowStack()->top());
    QVERIFY(chat);
    chat->nameButton()->click();
    QCOMPARE(home->narrowStack()->depth(), 3);
    auto *info = qobject_cast<ChatInfoScreen *>(home->narrowStack()->top());
    QVERIFY(info);
    QCOMPARE(info->nameField()->text(), QString::fromUtf8("مریم"));
    info->findChild<QPushButton *>(QStringLiteral("infoBack"))->click();
    QCOMPARE(home->narrowStack()->depth(), 2);
    QTest::keyClick(home->narrowStack()->top(), Qt::Key_Escape);
    QTRY_COMPARE(home->narrowStack()->depth(), 1);
    // The screen counts as navigating until the way back is finished. Were the flag to stay set,
    // it could stand in the way of opening the next chat.
    QTRY_VERIFY(!home->navigating());
}

void TestHomeScreen::crossingTheBoundaryAsksForRefresh() {
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    showInWindow(home, 1300);
    home->showState(test::sampleInbox(m_stream.get()));
    QCOMPARE(home->shownLayout(), QStringLiteral("desk"));
    // The boundary lies between 1300 and 1100. On crossing it, the screen does not rebuild itself
    // but shows a page asking for a refresh.
    home->resize(1100, 700);
    QTRY_COMPARE(home->shownLayout(), QStringLiteral("needToRefresh"));
    QVERIFY(home->needRefresh()->isVisible());
    // Going back over the boundary does not undo the request. The short wait lets a mistaken
    // change happen before the check.
    home->resize(1300, 700);
    QTest::qWait(20);
    QCOMPARE(home->shownLayout(), QStringLiteral("needToRefresh"));
}

void TestHomeScreen::failedLoadOffersRetry() {
    // The service of this context cannot be reached: the load fails on the way.
    m_f.app->operatorRepository().au(QStringLiteral("op1"));
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, true);
    showInWindow(home, 1300);
    QTRY_VERIFY_WITH_TIMEOUT(home->retryButton()->isVisible(), 10000);
    // The failure offers its retry in two places, the button on the screen and the window's
    // notice. Using one has to withdraw both at once, which the next checks read without waiting.
    QVERIFY(m_f.app->connectionNotice().hasRetry());
    home->retryButton()->click();
    QVERIFY(!home->retryButton()->isVisible());
    QVERIFY(!m_f.app->connectionNotice().hasRetry());
    // The retry fails like the first load, so the button returns: a retry really ran and the offer
    // can be used more than once.
    QTRY_VERIFY_WITH_TIMEOUT(home->retryButton()->isVisible(), 10000);
}

// The service cannot be reached: nothing is closed, the window names what stays open, and the list keeps it.
void TestHomeScreen::closeAllSaysWhatWasNotClosed() {
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    QCOMPARE(shownAus(list->shownModel()), (QStringList{"v2", "v1"}));
    QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
    // Has to exist before closeAll(), which does not return until its question is answered. 1 is
    // the answer "yes", as in the table of closeAllAsksOnceNamingHowMany().
    test::DialogAnswerer closeThem(1);
    list->closeAll();
    QTRY_COMPARE_WITH_TIMEOUT(said.size(), 1, 10000);
    const QString text = said[0][0].toString();
    // The text starts with 0 closed and 2 as the other number, then names both conversations.
    QVERIFY2(text.startsWith(m_f.texts->convClosedCount().arg(0).arg(2)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Emma Stone")) && text.contains(QString::fromUtf8("علی رضایی")),
             qPrintable(text));
    QCOMPARE(shownAus(list->shownModel()), (QStringList{"v2", "v1"}));
}

// Two ways of backing out, the "no" button and Escape, must have the same outcome.
void TestHomeScreen::closeAllAsksOnceNamingHowMany_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("no") << 0 << false;
    QTest::newRow("escape") << int(test::DialogAnswerer::kEscape) << false;
    QTest::newRow("yes") << 1 << true;
}

// Closing a whole list asks once, with the number it closes; backing out starts nothing.
void TestHomeScreen::closeAllAsksOnceNamingHowMany() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    ConvScreen *list = makeList(test::sampleInbox(m_stream.get()));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    // Waits until the bloc is idle. Otherwise the 0 checked after backing out could be spoiled by
    // work that was running before the question.
    QTRY_COMPARE(list->bloc().runningHandlers(), 0);
    QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
    test::DialogAnswerer answers(answer);
    list->closeAll();
    // Read right after the call, since closeAll() returns once the dialog is done; one recorded
    // text means one question, however many conversations it covers.
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].contains(m_f.texts->convCloseAllAsk().arg(2)), qPrintable(answers.texts[0]));
    if (closes) {
        QTRY_COMPARE_WITH_TIMEOUT(said.size(), 1, 10000); // the close was asked for and could not be sent
    } else {
        QCOMPARE(list->bloc().runningHandlers(), 0);
        QVERIFY(said.isEmpty());
    }
    QCOMPARE(shownAus(list->shownModel()), (QStringList{"v2", "v1"}));
}

void TestHomeScreen::failedListOffersToReadAgain() {
    int retries = 0;
    ConvScreen::Routines routines;
    // The list is built by hand because makeList() sets no retryList routine; the counter takes
    // the place of reading the list again.
    routines.retryList = [&retries] { ++retries; };
    const HomeShowApp state = test::sampleInbox(m_stream.get());
    auto bloc = ConvScreenBloc::create(*m_f.app, state.onlineStream);
    bloc->seedWidgets(state.widgets);
    auto *list = new ConvScreen(*m_f.ui, std::move(routines), ConvScreen::Setup::fromInbox(state, "All"),
                                nullptr, std::move(bloc));
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    QVERIFY(!list->listFailedNotice()->isVisible());
    list->showListFailed(true);
    QVERIFY(list->listFailedNotice()->isVisible());
    QCOMPARE(shownAus(list->shownModel()), (QStringList{"v2", "v1"})); // the stored list still shows
    // The notice works as a button for the mouse and for the keyboard alike, and each use asks for
    // exactly one new reading.
    QTest::mouseClick(list->listFailedNotice(), Qt::LeftButton);
    QCOMPARE(retries, 1);
    list->listFailedNotice()->setFocus();
    QTest::keyClick(list->listFailedNotice(), Qt::Key_Return);
    QCOMPARE(retries, 2);
    list->showListFailed(false);
    QVERIFY(!list->listFailedNotice()->isVisible());
}

// What the inbox's state holder tells besides its states reaches the window's notice in the operator's words.
void TestHomeScreen::inboxSaysWhatTheServiceRefused() {
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    showInWindow(home, 1300);
    home->showState(test::sampleInbox(m_stream.get()));
    QTRY_VERIFY(!home->convScreen()->isLoading());
    QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
    // Both signals are emitted by hand and arrive during the call, so the notices can be counted
    // at once, in the order they were sent.
    Q_EMIT home->bloc().notices()->moveRefused();
    Q_EMIT home->bloc().notices()->conversationListFailed();
    QCOMPARE(said.size(), 2);
    QCOMPARE(said[0][0].toString(), m_f.texts->homeMoveRefused());
    QCOMPARE(said[1][0].toString(), m_f.texts->convListFailed());
}

namespace {

// Finds an entry by its text, or gives null. aboutToShow is emitted first so that the menu is in
// the state an operator would see; therefore an entry is fetched again after a change and not kept
// from an earlier call.
QAction *menuAction(QMenu *menu, const QString &text) {
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

} // namespace

// Day or night holds once chosen; the third choice gives the colours back to the desktop.
void TestHomeScreen::operatorMenuChoosesOrGivesBackTheColours() {
    QList<bool> chosen;
    int givenBack = 0;
    ConvScreen::Routines routines;
    routines.darkChanged = [&chosen](bool dark) { chosen.append(dark); };
    routines.followDesktop = [&givenBack] { ++givenBack; };
    HomeShowApp state = test::sampleInbox(m_stream.get());
    // Starts with the colours following the desktop. The entry for it is then checked but
    // disabled, as there is nothing to give back.
    state.followsDesktop = true;
    auto bloc = ConvScreenBloc::create(*m_f.app, state.onlineStream);
    bloc->seedWidgets(state.widgets);
    auto *list = new ConvScreen(*m_f.ui, std::move(routines), ConvScreen::Setup::fromInbox(state, "All"),
                                nullptr, std::move(bloc));
    showInWindow(list, 320);
    const AppLocalizations &texts = *m_f.texts;

    QAction *follow = menuAction(list->operatorMenu(), texts.convFollowDesktop());
    QVERIFY(follow);
    QVERIFY(follow->isChecked());
    QVERIFY(!follow->isEnabled());
    menuAction(list->operatorMenu(), texts.convNightMode())->trigger();
    QCOMPARE(chosen, QList<bool>{true});

    // Choosing night only calls the routine; the list does not change its own state. The test
    // plays the owner's part and hands in the new state, after which following the desktop can be
    // chosen again.
    state.followsDesktop = false;
    state.dark = true;
    list->update(ConvScreen::Setup::fromInbox(state, "All"));
    follow = menuAction(list->operatorMenu(), texts.convFollowDesktop());
    QVERIFY(!follow->isChecked());
    QVERIFY(follow->isEnabled());
    follow->trigger();
    QCOMPARE(givenBack, 1);
    menuAction(list->operatorMenu(), texts.convDayMode())->trigger();
    QCOMPARE(chosen, (QList<bool>{true, false}));
}

// A colleague's face stands on the row of the conversation they have open, with their name for the screen
// reader (isolated: a Latin name in the Persian line), and goes when they open another one.
void TestHomeScreen::aColleagueWithAConversationOpenShowsOnItsRow() {
    qint64 now = 1000;
    // The clock is passed in and stands still at 1000, so no presence can grow old while the test
    // runs.
    ColleagueActivity colleagues([&now] { return now; });
    colleagues.setNames({test::samplePartner(QStringLiteral("op2"), QStringLiteral("Sara"))});
    const HomeShowApp state = test::sampleInbox(m_stream.get());
    ConvScreen *list = makeList(state);
    showInWindow(list, 320);
    QTRY_VERIFY(!list->isLoading());
    ConvScreen::Setup setup = ConvScreen::Setup::fromInbox(state, "All");
    setup.colleagues = &colleagues;
    // The list learns of the colleagues through a second Setup, after it has loaded; later changes
    // reach the rows without another update().
    list->update(setup);
    // Finds the row by au and not by number, and is asked again after each change, since an index
    // must not be kept while a model changes.
    const auto rowOf = [list](const QString &au) {
        const QAbstractItemModel *model = list->shownModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(ConversationRowsModel::AuRole).toString() == au)
                return model->index(row, 0);
        }
        return QModelIndex();
    };
    QVERIFY(!rowOf("v1").data(ConversationRowsModel::ColleagueFaceRole).isValid());

    colleagues.presence(QStringLiteral("op2"), true, QStringLiteral("v1"));
    const QModelIndex v1 = rowOf("v1");
    // The face is the first letter of the name set above, "S" for Sara.
    QCOMPARE(v1.data(ConversationRowsModel::ColleagueFaceRole).toString(), QStringLiteral("S"));
    // U+2068 and U+2069 enclose the name, so that its Latin letters do not disturb the order of
    // the Persian words around it.
    const QString viewing = m_f.texts->chatColleagueViewing().arg(QStringLiteral("\u2068Sara\u2069"));
    QVERIFY2(v1.data(Qt::AccessibleTextRole).toString().endsWith(viewing),
             qPrintable(v1.data(Qt::AccessibleTextRole).toString()));
    QVERIFY(!rowOf("v2").data(ConversationRowsModel::ColleagueFaceRole).isValid());
    ConversationItem item(false);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 320, 74);
    option.direction = Qt::RightToLeft;
    option.font = QApplication::font();
    test::PaintedText painted({320, 74});
    {
        QPainter painter(&painted);
        item.paint(&painter, option, v1);
    }
    // The letter must also be painted, not just be in the model. It is looked for anywhere in the
    // row, as its place depends on the direction.
    QVERIFY2(painted.leftToRight().contains(u'S'), qPrintable(painted.leftToRight()));

    // A colleague stands on one row at a time: the second presence both takes the face from v1 and
    // puts it on v2.
    colleagues.presence(QStringLiteral("op2"), false, QStringLiteral("v2"));
    QVERIFY(!rowOf("v1").data(ConversationRowsModel::ColleagueFaceRole).isValid());
    QCOMPARE(rowOf("v2").data(ConversationRowsModel::ColleagueFaceRole).toString(), QStringLiteral("S"));
}

// Supplies main() with an application object for the widgets. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestHomeScreen)
#include "tst_home_screen.moc"
