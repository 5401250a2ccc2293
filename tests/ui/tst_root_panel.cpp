#include "app/app_context.h"
#include "app/push_messaging.h"
#include "app/start_sequence.h"
#include "core/bidi_text.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "data/source/held_writes_journal.h"
#include "support/dialog_answerer.h"
#include "support/inbox_sample.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/home_screen.h"
#include "ui/login/login.h"
#include "ui/root/damaged_store_dialog.h"
#include "ui/root/need_refresh.h"
#include "ui/root/panel.h"
#include "ui/root/root_window.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <sqlite3.h>

using namespace nuvaro;

class TestRootPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void layoutModes_data();
    void layoutModes();
    void narrowBoundary();
    void sessionChoosesTheFirstScreen_data();
    void sessionChoosesTheFirstScreen();
    void narrowingShowsRefreshUntilRestart();
    void signOutAndRestartShowSignIn();
    void focusReturnsToTheChosenInput();
    void narrowLayoutRegistersNothing();
    void startWritesTheModeAndSurvivesPush();
    void damagedStoreIsToldInADialog_data();
    void damagedStoreIsToldInADialog();
    void closingWithWritesWaitingKeepsThemOrSaysSo_data();
    void closingWithWritesWaitingKeepsThemOrSaysSo();
    void theConnectionNoticeWaitsForThePressedButton();

private:
    RootWindow &openWindow(int width);

    QTemporaryDir m_dir;
    test::UiFixture m_f;
    std::unique_ptr<RootWindow> m_window;
    int m_round = 0;
};

void TestRootPanel::initTestCase() {
    AppFonts::load();
}

void TestRootPanel::init() {
    m_f.make(test::testConfig(m_dir.path() + QStringLiteral("/r%1").arg(++m_round)), QStringLiteral("fa"));
}

void TestRootPanel::cleanup() {
    m_window.reset();
    m_f.reset();
}

RootWindow &TestRootPanel::openWindow(int width) {
    const bool signedIn = StartSequence(*m_f.app).prepareSession();
    m_window = std::make_unique<RootWindow>(*m_f.ui, std::nullopt, signedIn);
    m_window->resize(width, 700);
    m_window->show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_window.get())); }();
    return *m_window;
}

void TestRootPanel::layoutModes_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QStringList>("modes");
    QTest::newRow("stays wide") << QList<int>{1300, 1250, 1200} << QStringList{"desk", "desk", "desk"};
    QTest::newRow("stays narrow") << QList<int>{800, 1199} << QStringList{"mobile", "mobile"};
    QTest::newRow("wide then narrow")
        << QList<int>{1300, 1100, 1300} << QStringList{"desk", "needToRefresh", "needToRefresh"};
    QTest::newRow("narrow then wide") << QList<int>{900, 1200} << QStringList{"mobile", "needToRefresh"};
}

void TestRootPanel::layoutModes() {
    QFETCH(QList<int>, widths);
    QFETCH(QStringList, modes);
    InterfaceState state;
    QStringList seen;
    for (int width : widths)
        seen.append(state.applyLayoutMode(width));
    QCOMPARE(seen, modes);
    state.resetLayoutMode();
    QCOMPARE(state.applyLayoutMode(widths.last()),
             widths.last() >= 1200 ? QStringLiteral("desk") : QStringLiteral("mobile"));
}

void TestRootPanel::narrowBoundary() {
    InterfaceState state;
    state.updateNarrowLayout(1199);
    QVERIFY(state.narrowLayout());
    state.updateNarrowLayout(1200);
    QVERIFY(!state.narrowLayout());
}

void TestRootPanel::sessionChoosesTheFirstScreen_data() {
    QTest::addColumn<QString>("session"); // "absent", or the stored text
    QTest::addColumn<bool>("home");
    QTest::newRow("absent") << "absent" << false;
    QTest::newRow("empty text") << "" << false;
    QTest::newRow("signed in") << "op1" << true;
}

void TestRootPanel::sessionChoosesTheFirstScreen() {
    QFETCH(QString, session);
    QFETCH(bool, home);
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    if (session != QStringLiteral("absent")) m_f.app->operatorRepository().saveLogin(session);
    const bool signedIn = StartSequence(*m_f.app).prepareSession();
    QCOMPARE(signedIn, home);
    RootWindow window(*m_f.ui, QStringLiteral("reset-code"), signedIn);
    QWidget *first = window.panel()->firstScreen();
    QCOMPARE(qobject_cast<HomeScreen *>(first) != nullptr, home);
    if (!home) QVERIFY(qobject_cast<Login *>(first));
}

void TestRootPanel::narrowingShowsRefreshUntilRestart() {
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    m_f.app->operatorRepository().saveLogin(QStringLiteral("op1"));
    RootWindow &window = openWindow(1300);
    auto home = [&window] { return qobject_cast<HomeScreen *>(window.panel()->firstScreen()); };
    OnlineStream stream;
    home()->showState(test::sampleInbox(&stream));
    QTRY_COMPARE(home()->shownLayout(), QStringLiteral("desk"));
    window.resize(1100, 700);
    QTRY_COMPARE(home()->shownLayout(), QStringLiteral("needToRefresh"));
    QVERIFY(home()->needRefresh()->isVisible());
    QVERIFY(m_f.app->interfaceState().narrowLayout());
    window.resize(1300, 700);
    QTRY_VERIFY(!m_f.app->interfaceState().narrowLayout());
    QCOMPARE(home()->shownLayout(), QStringLiteral("needToRefresh"));
    window.resize(1000, 700);
    QTRY_VERIFY(m_f.app->interfaceState().narrowLayout());
    QPointer<Panel> before = window.panel();
    home()->needRefresh()->refreshButton()->click();
    QTRY_VERIFY(window.panel() && window.panel() != before);
    home()->showState(test::sampleInbox(&stream));
    QTRY_COMPARE(home()->shownLayout(), QStringLiteral("mobile"));
    QVERIFY(!home()->needRefresh()->isVisible());
}

void TestRootPanel::signOutAndRestartShowSignIn() {
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    m_f.app->operatorRepository().saveLogin(QStringLiteral("op1"));
    m_f.app->operatorRepository().au(QStringLiteral("op1"));
    RootWindow &window = openWindow(1300);
    QVERIFY(window.panel()->signedIn());
    int popped = 0;
    m_f.ui->chatPanelPop = [&popped] { ++popped; };
    m_f.ui->infoPanelPop = [&popped] { ++popped; };
    m_f.app->operatorRepository().saveLogin(QString());
    m_f.ui->restart();
    QTRY_VERIFY(!window.panel()->signedIn());
    QVERIFY(qobject_cast<Login *>(window.panel()->firstScreen()));
    QCOMPARE(popped, 2);
    QCOMPARE(m_f.app->operatorRepository().au(), std::optional<QString>(QStringLiteral("op1")));
}

void TestRootPanel::focusReturnsToTheChosenInput() {
    m_f.app->interfaceState().updateNarrowLayout(1300);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *chat = new QLineEdit(&window);
    auto *name = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("x"), &window);
    auto *plain = new QLineEdit(&window); // not registered
    auto *check = new QCheckBox(QStringLiteral("y"), &window);
    for (QWidget *w : std::initializer_list<QWidget *>{chat, name, button, plain, check})
        layout->addWidget(w);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QCOMPARE(m_f.focus->setGlobalFocous(chat, QStringLiteral("userInputMessage")), chat);
    m_f.focus->setGlobalFocous(name, QStringLiteral("infoVisitorName"), false);
    QCOMPARE(m_f.focus->globalFocus(), chat);

    chat->setFocus();
    button->setFocus(); // anything that is not a registered input gives the focus back
    QTRY_VERIFY(chat->hasFocus());
    name->setFocus(); // a registered input keeps it, and becomes the one typing returns to
    QTest::qWait(20);
    QVERIFY(name->hasFocus());
    QCOMPARE(m_f.focus->globalFocus(), name);
    check->setFocus();
    QTRY_VERIFY(name->hasFocus());
    // A field that takes text keeps the focus it was given, registered or not: what is typed goes there.
    plain->setFocus(Qt::MouseFocusReason);
    QTest::qWait(20);
    QVERIFY(plain->hasFocus());
    m_f.focus->focusGlobal();
    QVERIFY(plain->hasFocus());
    check->setFocus(); // from an input that is not registered nothing comes back by itself
    m_f.focus->focusGlobal();
    QVERIFY(name->hasFocus());
}

void TestRootPanel::narrowLayoutRegistersNothing() {
    m_f.app->interfaceState().updateNarrowLayout(800);
    QLineEdit input;
    QCOMPARE(m_f.focus->setGlobalFocous(&input, QStringLiteral("userInputMessage")), &input);
    QCOMPARE(m_f.focus->focusNode(QStringLiteral("userInputMessage")), nullptr);
    QCOMPARE(m_f.focus->globalFocus(), nullptr);
}

namespace {

class TokenPush : public PushMessaging {
public:
    QString getToken() override { return QStringLiteral("device-token"); }
    void onBackgroundMessage() override {}
};

} // namespace

void TestRootPanel::startWritesTheModeAndSurvivesPush() {
    StartSequence start(*m_f.app);
    QVERIFY(!start.prepareSession());
    QCOMPARE(m_f.app->preferences().getString(QStringLiteral("mode")),
             std::optional<QString>(QStringLiteral("op")));
    QCOMPARE(m_f.app->operatorRepository().broswerId().size(), 49);

    PushMessaging linux;
    QTest::ignoreMessage(QtInfoMsg, "push token: push messages are not supported on this platform");
    start.registerPushToken(linux);
    QVERIFY(!m_f.app->preferences().contains(QStringLiteral("myToken")));
    QVERIFY(!m_f.app->preferences().contains(QStringLiteral("needToSet")));

    TokenPush push;
    start.registerPushToken(push);
    QCOMPARE(m_f.app->operatorRepository().needToAddFCMToken(false),
             std::optional<QString>(QStringLiteral("device-token")));
    m_f.app->operatorRepository().needToAddFCMToken(true);
    start.registerPushToken(push); // the same token again: nothing to hand over
    QCOMPARE(m_f.app->operatorRepository().needToAddFCMToken(false), std::nullopt);
}

void TestRootPanel::damagedStoreIsToldInADialog_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("journal");
    QTest::newRow("fa") << QStringLiteral("fa") << false;
    QTest::newRow("en") << QStringLiteral("en") << false;
    QTest::newRow("journal fa") << QStringLiteral("fa") << true;
    QTest::newRow("journal en") << QStringLiteral("en") << true;
}

// A garbled store at start: the console still starts, over a fresh store, and says where the old one is.
// The same for a garbled journal of the writes kept at the last close, over the store as it is.
void TestRootPanel::damagedStoreIsToldInADialog() {
    QFETCH(QString, language);
    QFETCH(bool, journal);
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/data");
    QVERIFY(QDir().mkpath(data));
    const char *name = journal ? HeldWritesJournal::kFileName : SqliteDatabase::kFileName;
    QFile garbled(data + QStringLiteral("/") + QString::fromLatin1(name));
    QVERIFY(garbled.open(QIODevice::WriteOnly));
    garbled.write(QByteArray(8192, '\x5a'));
    garbled.close();
    AppContext app(test::testConfig(data));
    const QString copy = journal ? app.damagedJournalCopy() : app.damagedStoreCopy();
    QVERIFY(copy.startsWith(garbled.fileName() + QStringLiteral(".damaged-")));
    QVERIFY(QFile::exists(copy));
    QCOMPARE(journal ? app.damagedStoreCopy() : app.damagedJournalCopy(), QString());

    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    QWidget window;
    window.show();
    test::DialogAnswerer answerer;
    (journal ? damagedJournalDialog : damagedStoreDialog)(&window, *texts, copy);
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(texts->storeDamagedTitle()));
    const QString message = journal ? texts->storeJournalDamagedMessage() : texts->storeDamagedMessage();
    QVERIFY(answerer.texts.first().contains(message.section(u'%', 0, 0).trimmed()));
    QVERIFY(answerer.texts.first().contains(copy));
    // The path stays whole in a Persian line: its leading "/" is not carried to its end.
    QVERIFY(answerer.texts.first().contains(isolateLtr(QDir::toNativeSeparators(copy))));
}

void TestRootPanel::closingWithWritesWaitingKeepsThemOrSaysSo_data() {
    QTest::addColumn<bool>("journalWritable");
    QTest::newRow("kept for the next start") << true;
    QTest::newRow("the journal cannot be written") << false;
}

// Another program holds the store's lock as the window closes, with a typed message waiting in memory: the
// close keeps it in the journal, or says in the window that it is lost when even that cannot be written.
void TestRootPanel::closingWithWritesWaitingKeepsThemOrSaysSo() {
    QFETCH(bool, journalWritable);
    RootWindow &window = openWindow(1280);
    AppContext &app = *m_f.app;
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open_v2(app.database().path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const auto lockGoes = qScopeGuard([other] {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    app.boxes().groupWritesUntilIdle();
    Message typed;
    typed.id = VisitorRepository::kDraftIdPrefix + QStringLiteral("ab12c");
    typed.type = QStringLiteral("TEXT");
    typed.data = QStringLiteral("در راه");
    app.visitorRepository().internalSendMessage(typed, QStringLiteral("v1-w1"));
    QTRY_COMPARE(app.database().heldReason(), HeldReason::Busy);
    const QString data = app.config().dataDir;
    const QString moved = data + QStringLiteral("-elsewhere");
    if (!journalWritable) QVERIFY(QDir().rename(data, moved)); // the journal has no directory to go to
    const auto directoryBack = qScopeGuard([&] {
        if (!journalWritable) QDir().rename(moved, data);
    });

    test::DialogAnswerer answerer;
    QVERIFY(window.close());
    QCOMPARE(QFile::exists(data + QStringLiteral("/") + QString::fromLatin1(HeldWritesJournal::kFileName)),
             journalWritable);
    if (journalWritable) {
        QCOMPARE(answerer.texts, QStringList());
    } else {
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains(m_f.texts->storeHeldNotKeptTitle()));
        QVERIFY(answerer.texts.first().contains(m_f.texts->storeHeldNotKeptMessage()));
    }
}

// The notice across the top pushes the whole panel down: shown while a button is held, it waits for the
// release, so the button pressed is the one clicked.
void TestRootPanel::theConnectionNoticeWaitsForThePressedButton() {
    RootWindow &window = openWindow(1300);
    BusyButton *signIn = nullptr;
    for (BusyButton *button : window.findChildren<BusyButton *>()) {
        if (button->isVisible() && button->text() == m_f.texts->loginButton()) signIn = button;
    }
    QVERIFY(signIn);
    QVERIFY(!window.noticeBar()->isVisible());
    QSignalSpy clicked(signIn, &QPushButton::clicked);
    test::DialogAnswerer answers; // whatever signing in with empty fields says
    const QPoint at = signIn->mapTo(&window, signIn->rect().center());
    QTest::mousePress(signIn, Qt::LeftButton, Qt::NoModifier, signIn->mapFrom(&window, at));
    m_f.app->connectionNotice().say(QStringLiteral("The service could not be reached"));
    QCoreApplication::processEvents();
    QTest::mouseRelease(signIn, Qt::LeftButton, Qt::NoModifier, signIn->mapFrom(&window, at));
    QCOMPARE(clicked.size(), 1);
    QTRY_VERIFY(window.noticeBar()->isVisible());
    QCOMPARE(window.noticeLine()->text(), QStringLiteral("The service could not be reached"));
}

QTEST_MAIN(TestRootPanel)
#include "tst_root_panel.moc"
