#include "app/app_context.h"
#include "app/push_messaging.h"
#include "app/start_sequence.h"
#include "core/bidi_text.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "data/source/held_writes_journal.h"
#include "support/dbus_session.h"
#include "support/dialog_answerer.h"
#include "support/inbox_sample.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/home_screen.h"
#include "ui/login/login.h"
#include "ui/root/console_tray.h"
#include "ui/root/damaged_store_dialog.h"
#include "ui/utils/need_refresh.h"
#include "ui/root/panel.h"
#include "ui/root/root_window.h"
#include "ui/root/unconfigured_start.h"
#include "ui/root/window_placement.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/ui_context.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <atomic>

using namespace nuvaro;

// The window is kept in a member and not in the tests, so cleanup() can delete it in the right
// order even after a failed check.
class TestRootPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void layoutModes_data();
    void layoutModes();
    void narrowBoundary();
    void windowPlaceSurvivesARestart_data();
    void windowPlaceSurvivesARestart();
    void aKeptPlaceTheScreensCannotShowIsMended_data();
    void aKeptPlaceTheScreensCannotShowIsMended();
    void theFirstWindowFitsTheScreen_data();
    void theFirstWindowFitsTheScreen();
    void unconfiguredStartNamesTheSettingAndItsFile_data();
    void unconfiguredStartNamesTheSettingAndItsFile();
    void unconfiguredDialogOnlyWhereSomeoneSeesIt_data();
    void unconfiguredDialogOnlyWhereSomeoneSeesIt();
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
    void aLaterResetCodeReachesTheSignInScreen_data();
    void aLaterResetCodeReachesTheSignInScreen();
    void aLaterStartBringsTheWindowBack_data();
    void aLaterStartBringsTheWindowBack();
    void trayBadgeSaysTheCountInsideTheIcon_data();
    void trayBadgeSaysTheCountInsideTheIcon();
    void closingGoesToTheTrayOrEnds_data();
    void closingGoesToTheTrayOrEnds();
    void aTrayThatComesLaterGetsTheIcon();
    void aHostRegisteredOnTheBusIsATray();

private:
    // Prepare preferences and login before calling this, since it decides at once whether the
    // window opens signed in.
    RootWindow &openWindow(int width);

    QTemporaryDir m_dir;
    test::UiFixture m_f;
    std::unique_ptr<RootWindow> m_window;
    // The screens of these tests: the offscreen platform has one of its own choosing.
    QList<QRect> m_screens{QRect(0, 0, 1920, 1080)};
    // The returned function reads m_screens when it is called, so a test may change the list after
    // making it. It captures this object and must not outlive it.
    WindowPlacement::ScreenAreas screens() const {
        return [this] { return m_screens; };
    }
    // Counts the tests and rows run, to give each its own directory.
    int m_round = 0;
};

void TestRootPanel::initTestCase() {
    AppFonts::load();
}

void TestRootPanel::init() {
    // The directories are r1, r2 and so on under one temporary directory. A preference, login or
    // store left by one test is thus not found by the next. The window language is Persian here.
    m_f.make(test::testConfig(m_dir.path() + QStringLiteral("/r%1").arg(++m_round)), QStringLiteral("fa"));
}

void TestRootPanel::cleanup() {
    // The window is built on the fixture's UI context and must go first.
    m_window.reset();
    m_f.reset();
}

namespace {

// Another program holds the store's lock while a typed message waits in memory: only the close's journal
// can keep it, so the journal file shows whether the close ran.
class HeldMessage {
public:
    // Call it once the window is open: from here on the console's own writes meet a locked store.
    // The order inside matters too: the lock is taken first, then the message is sent, so its
    // write cannot slip through.
    explicit HeldMessage(AppContext &app)
        : m_app(app) {
        QCOMPARE(sqlite3_open_v2(app.database().path().toUtf8().constData(), &m_other, SQLITE_OPEN_READWRITE,
                                 nullptr),
                 SQLITE_OK);
        // An exclusive transaction of a second connection keeps other connections from writing
        // until it ends.
        QCOMPARE(sqlite3_exec(m_other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        app.boxes().groupWritesUntilIdle();
        Message typed;
        typed.id = VisitorRepository::kDraftIdPrefix + QStringLiteral("ab12c");
        typed.type = QStringLiteral("TEXT");
        typed.data = QStringLiteral("در راه");
        app.visitorRepository().internalSendMessage(typed, QStringLiteral("v1-w1"));
        // Waits until the database reports that the lock holds it back. Closing the window earlier
        // might find nothing held yet, and the test would prove nothing.
        QTRY_COMPARE(app.database().heldReason(), HeldReason::Busy);
    }
    // Ends the transaction before closing the connection, which frees the store for whatever the
    // fixture still does as it is torn down.
    ~HeldMessage() {
        sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_other);
    }
    // The object owns a database connection; a copy would close it a second time.
    HeldMessage(const HeldMessage &) = delete;
    HeldMessage &operator=(const HeldMessage &) = delete;

    // Looks just for the file at its usual path. With the data directory moved away it answers
    // false, which is what the test of an unwritable journal expects.
    bool journalled() const {
        return QFile::exists(m_app.config().dataDir + QStringLiteral("/") +
                             QString::fromLatin1(HeldWritesJournal::kFileName));
    }

private:
    AppContext &m_app;
    sqlite3 *m_other = nullptr;
};

// The panel's side of the tray on the bus: the watcher, saying whether a host shows the icons. It answers
// from a thread of its own, as the console asks it while waiting.
class FakeTrayWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    bool hostRegistered() const { return host; }
    // Set by the test's thread and read on the watcher's thread when the property is asked for,
    // hence atomic.
    std::atomic<bool> host = false;
};

// A connection to no bus: the tray's watcher hears nothing, and the test never reaches the desktop's bus.
QDBusConnection noBus() {
    // Naming a connection that was never opened gives an unconnected one.
    return QDBusConnection(QStringLiteral("no bus"));
}

// The smallest rectangle around the pixels that count. It starts null and grows by one-pixel
// rectangles: pixels at (3, 4) and (5, 4) give a rectangle at (3, 4), 3 wide and 1 high. If no
// pixel counts, it stays null.
QRect inkBounds(const QImage &image, const std::function<bool(QRgb)> &counts) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (counts(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

RootWindow &TestRootPanel::openWindow(int width) {
    // Also writes what a first start writes, as startWritesTheModeAndSurvivesPush() shows.
    const bool signedIn = StartSequence(*m_f.app).prepareSession();
    // The second argument is a password reset code; none is given here.
    m_window = std::make_unique<RootWindow>(*m_f.ui, std::nullopt, signedIn);
    m_window->resize(width, 700);
    m_window->show();
    // QVERIFY returns without a value on failure, which a function returning a reference cannot
    // do. The lambda takes that return; the failure is recorded and the window is still returned.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_window.get())); }();
    return *m_window;
}

void TestRootPanel::layoutModes_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QStringList>("modes");
    // The boundary is 1200: that width is still wide, and 1199 is narrow.
    QTest::newRow("stays wide") << QList<int>{1300, 1250, 1200} << QStringList{"desk", "desk", "desk"};
    QTest::newRow("stays narrow") << QList<int>{800, 1199} << QStringList{"mobile", "mobile"};
    // Once the width has crossed the boundary the mode stays at "needToRefresh", even back at the
    // first width. Only a reset brings back a real layout.
    QTest::newRow("wide then narrow")
        << QList<int>{1300, 1100, 1300} << QStringList{"desk", "needToRefresh", "needToRefresh"};
    QTest::newRow("narrow then wide") << QList<int>{900, 1200} << QStringList{"mobile", "needToRefresh"};
}

void TestRootPanel::layoutModes() {
    QFETCH(QList<int>, widths);
    QFETCH(QStringList, modes);
    InterfaceState state;
    QStringList seen;
    // One state object takes the widths in order, as the mode depends on the widths seen before
    // and not just on the present one.
    for (int width : widths)
        seen.append(state.applyLayoutMode(width));
    QCOMPARE(seen, modes);
    // After the reset the last width alone decides. For 1300, 1100, 1300 that gives "desk",
    // although the mode before was "needToRefresh".
    state.resetLayoutMode();
    QCOMPARE(state.applyLayoutMode(widths.last()),
             widths.last() >= 1200 ? QStringLiteral("desk") : QStringLiteral("mobile"));
}

void TestRootPanel::narrowBoundary() {
    // Unlike the layout mode, this flag follows the width both ways and does not stick.
    InterfaceState state;
    state.updateNarrowLayout(1199);
    QVERIFY(state.narrowLayout());
    state.updateNarrowLayout(1200);
    QVERIFY(!state.narrowLayout());
}

void TestRootPanel::windowPlaceSurvivesARestart_data() {
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

// Closed, the window leaves its size, place and maximised state for the next start's window.
void TestRootPanel::windowPlaceSurvivesARestart() {
    QFETCH(bool, maximized);
    const QRect left(100, 120, 900, 600);
    {
        // The inner scope plays the first start: closing the window must write its place, and the
        // window is gone before the next one is made.
        RootWindow window(*m_f.ui, std::nullopt, false);
        WindowPlacement placement(window, m_f.app->preferences(), screens());
        // Nothing is kept yet, so this gives the first-start geometry, which the next line
        // replaces with the one to be remembered.
        placement.restore();
        window.setGeometry(left);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (maximized) {
            window.showMaximized();
            // The window system may apply the state later, so the test waits before closing;
            // otherwise the window could be kept as a normal one.
            QTRY_VERIFY(window.isMaximized());
        }
        QVERIFY(window.close());
    }
    RootWindow next(*m_f.ui, std::nullopt, false);
    WindowPlacement placement(next, m_f.app->preferences(), screens());
    placement.restore();
    // The normal geometry is the place the window has when not maximised. It must survive in both
    // rows, so that leaving the maximised state after a restart gives the old size back.
    QCOMPARE(next.normalGeometry(), left);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QTRY_COMPARE(next.isMaximized(), maximized);
    if (!maximized) QCOMPARE(next.geometry(), left);
}

void TestRootPanel::aKeptPlaceTheScreensCannotShowIsMended_data() {
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QRect>("expected");
    // For places that cannot be mended by moving, the window is expected where a first start would
    // put it.
    const QRect fitted = WindowPlacement::firstGeometry(QRect(0, 0, 1920, 1080));
    QTest::newRow("on a screen that went") << QRect(2000, 100, 900, 600) << fitted;
    QTest::newRow("larger than the screen now") << QRect(0, 0, 2400, 1000) << fitted;
    // The size still fits, so the window is just moved in. Its right edge must leave 8 pixels for
    // the frame: 1920 - 900 - 8 = 1012. Its top must leave 40 for the title bar, so y goes from
    // -30 to 40.
    QTest::newRow("partly off the edge") << QRect(1500, -30, 900, 600) << QRect(1012, 40, 900, 600);
    // The same place as in the first row, but here a second screen begins at x = 1920 and contains
    // it, so it stays untouched.
    QTest::newRow("on the second screen") << QRect(2000, 100, 900, 600) << QRect(2000, 100, 900, 600);
}

// A monitor unplugged or a larger scale since the last start: the window comes back whole on a screen.
void TestRootPanel::aKeptPlaceTheScreensCannotShowIsMended() {
    QFETCH(QRect, kept);
    QFETCH(QRect, expected);
    // This row has to stay the last one: the list is not set back between rows, and the first row
    // needs x = 2000 to lie on no screen. The next test sets its own list.
    if (QByteArray(QTest::currentDataTag()) == "on the second screen")
        m_screens.append(QRect(1920, 0, 1280, 1024));
    // Writes the place by hand in its stored form, x, y, width and height with commas, for example
    // "1500,-30,900,600".
    m_f.app->preferences().setString(
        WindowPlacement::kGeometryKey,
        QStringLiteral("%1,%2,%3,%4").arg(kept.x()).arg(kept.y()).arg(kept.width()).arg(kept.height()));
    RootWindow window(*m_f.ui, std::nullopt, false);
    WindowPlacement(window, m_f.app->preferences(), screens()).restore();
    QCOMPARE(window.geometry(), expected);
}

void TestRootPanel::theFirstWindowFitsTheScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("wide");
    QTest::newRow("1920x1080 at 100 %") << QRect(0, 0, 1920, 1080) << true;
    // At 200 % the screen has half the pixels each way. Less 16 for the frame, 960 leaves 944,
    // below the 1200 of the wide layout.
    QTest::newRow("1920x1080 at 200 %, a panel below") << QRect(0, 0, 960, 516) << false;
    QTest::newRow("1920x1080 at 150 %") << QRect(0, 0, 1280, 720) << true;
    // The screen itself is wider than 1200, but the frame takes 16 and leaves 1194. Measuring the
    // screen instead of the window would choose wrongly here.
    QTest::newRow("just short of the wide layout") << QRect(0, 0, 1210, 700) << false;
    // A screen left of the main one has negative coordinates, so the place must be counted from
    // the screen's own corner and not from zero.
    QTest::newRow("a second screen to the left") << QRect(-1366, 0, 1366, 768) << true;
    QTest::newRow("smaller than the window's least size") << QRect(0, 0, 320, 400) << false;
}

// The first window needs no shrinking by the window manager: it is never cut across the wide/narrow boundary
// that would ask for a restart, and a screen too small for the window's least size still holds all of it.
void TestRootPanel::theFirstWindowFitsTheScreen() {
    QFETCH(QRect, screen);
    QFETCH(bool, wide);
    m_screens = {screen};
    RootWindow window(*m_f.ui, std::nullopt, false);
    WindowPlacement(window, m_f.app->preferences(), screens()).restore();
    // The geometry leaves out the frame drawn by the window manager, so its margins are added
    // before checking that the screen holds everything.
    const QRect framed = window.geometry().marginsAdded(WindowPlacement::kFrame);
    QVERIFY2(screen.contains(framed),
             qPrintable(QStringLiteral("%1x%2").arg(framed.width()).arg(framed.height())));
    QCOMPARE(window.width() >= InterfaceState::kWideWidth, wide);
    // On the 320 by 400 screen the window's least size must have been lowered. Otherwise Qt would
    // enlarge the window beyond the screen again.
    QVERIFY(window.minimumWidth() <= window.width() && window.minimumHeight() <= window.height());
    // The frame takes 16 of the width and 48 of the height. A 1366 by 768 screen gives 1280 by
    // 720, and a 1280 by 720 one gives 1264 by 672.
    if (wide)
        QCOMPARE(window.size(),
                 QSize(std::min(1280, screen.width() - 16), std::min(800, screen.height() - 48)));
}

void TestRootPanel::unconfiguredStartNamesTheSettingAndItsFile_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("missing, Persian machine")
        << "fa_IR" << QStringList() << "fa" << QStringList{"service-url", "service-url=", "console.conf"};
    QTest::newRow("missing, English machine")
        << "en_GB" << QStringList() << "en" << QStringList{"service-url", "service-url=", "console.conf"};
    // There are no German texts, so English is expected. The service address is given, so the
    // complaint must be about the short key instead.
    QTest::newRow("faulty, German machine")
        << "de_DE" << QStringList{"--service-url=https://service.example", "--envelope-key=short"} << "en"
        << QStringList{"envelope-key", "console.conf"};
    // An unknown option belongs to no setting, so the dialog names the option but no file.
    QTest::newRow("unknown option") << "fa_IR" << QStringList{"--colour"} << "fa" << QStringList{"colour"};
}

// Started from the menu without the service's settings, the console says in a dialog which one to write
// and in which file, in the machine's language.
void TestRootPanel::unconfiguredStartNamesTheSettingAndItsFile() {
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QStringList, named);
    // Starts empty rather than from the system's environment, so settings on the machine running
    // the tests cannot make the load succeed. Home and the system-wide directories point to places
    // without a console.conf.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_dir.path() + QStringLiteral("/none"));
    // Given so that the missing service address is the setting complained about.
    environment.insert(QStringLiteral("NUVARO_SOCKET_URL"), QStringLiteral("wss://socket.example"));
    const auto loaded = Config::load(QStringList{QStringLiteral("console")} + arguments, environment);
    QCOMPARE(loaded.outcome, Config::Outcome::Failed);
    const QString chosen = UnconfiguredStart::systemLanguage(QLocale(locale));
    QCOMPARE(chosen, language);
    const auto texts = AppLocalizations::lookupAppLocalizations(chosen);
    const QString example = m_dir.path() + QStringLiteral("/console.conf.example");

    QString title;
    QString message;
    // Must be set up before the dialog opens: a modal dialog does not return until it is answered,
    // so the text has to be read and the button pressed from inside its event loop.
    test::answerNextModal<QMessageBox>([&](QMessageBox *box) {
        title = box->text();
        message = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    UnconfiguredStart::showDialog(*texts, loaded, example);
    QCOMPARE(title, texts->unconfiguredTitle());
    for (const QString &part : named)
        QVERIFY2(message.contains(part), qPrintable(message));
    // Without a setting at fault there is no line to write, so the checks for the file to write
    // and the example file do not apply.
    if (loaded.setting.isEmpty()) return;
    QVERIFY(message.contains(m_dir.path() + QStringLiteral("/.config/nuvaro/console.conf")));
    QVERIFY(message.contains(example));
}

void TestRootPanel::unconfiguredDialogOnlyWhereSomeoneSeesIt_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("wanted");
    QTest::newRow("from the menu on X11") << QStringList{"DISPLAY=:0"} << false << true;
    QTest::newRow("from the menu on Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false << true;
    // Someone at a terminal reads the message there, so no dialog is wanted although a display
    // exists.
    QTest::newRow("from a terminal") << QStringList{"DISPLAY=:0"} << true << false;
    QTest::newRow("no display at all") << QStringList() << false << false;
    QTest::newRow("offscreen") << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"} << false << false;
    // The platform name may be followed by options after a colon; the check must look at the name
    // alone.
    QTest::newRow("minimal with options")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=minimal:enable_fonts"} << false << false;
}

void TestRootPanel::unconfiguredDialogOnlyWhereSomeoneSeesIt() {
    QFETCH(QStringList, environment);
    QFETCH(bool, terminal);
    QFETCH(bool, wanted);
    QProcessEnvironment variables;
    for (const QString &entry : environment)
        variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    QCOMPARE(UnconfiguredStart::dialogWanted(variables, terminal), wanted);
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
    // "absent" leaves the login unwritten, while the empty row writes an empty text. Both must
    // count as signed out.
    if (session != QStringLiteral("absent")) m_f.app->operatorRepository().saveLogin(session);
    const bool signedIn = StartSequence(*m_f.app).prepareSession();
    QCOMPARE(signedIn, home);
    // A reset code is passed in every row, so the signed-in row also shows that a code does not
    // put the sign-in screen before the home screen.
    RootWindow window(*m_f.ui, QStringLiteral("reset-code"), signedIn);
    QWidget *first = window.panel()->firstScreen();
    QCOMPARE(qobject_cast<HomeScreen *>(first) != nullptr, home);
    if (!home) QVERIFY(qobject_cast<Login *>(first));
}

void TestRootPanel::narrowingShowsRefreshUntilRestart() {
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    m_f.app->operatorRepository().saveLogin(QStringLiteral("op1"));
    RootWindow &window = openWindow(1300);
    // Asks for the home screen anew each time, because the restart below replaces the panel and a
    // kept pointer would refer to the old one.
    auto home = [&window] { return qobject_cast<HomeScreen *>(window.panel()->firstScreen()); };
    OnlineStream stream;
    // Gives the home screen a sample inbox, so that it has a layout to show. The new panel after
    // the restart needs it again.
    home()->showState(test::sampleInbox(&stream));
    QTRY_COMPARE(home()->shownLayout(), QStringLiteral("desk"));
    window.resize(1100, 700);
    QTRY_COMPARE(home()->shownLayout(), QStringLiteral("needToRefresh"));
    QVERIFY(home()->needRefresh()->isVisible());
    QVERIFY(m_f.app->interfaceState().narrowLayout());
    window.resize(1300, 700);
    // The flag for a narrow window follows the width back, but the shown layout does not: the
    // screen keeps asking for the refresh.
    QTRY_VERIFY(!m_f.app->interfaceState().narrowLayout());
    QCOMPARE(home()->shownLayout(), QStringLiteral("needToRefresh"));
    // Narrow again before the restart, so that the new panel has to come up in the mobile layout.
    window.resize(1000, 700);
    QTRY_VERIFY(m_f.app->interfaceState().narrowLayout());
    // Becomes null when the old panel is deleted. The wait below therefore also asks for a panel
    // to exist, so that the moment between the two does not count as success.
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
    // Set once the window is open, so what opening does is not counted. The restart must call both
    // hooks, one time each, which makes two.
    m_f.ui->chatPanelPop = [&popped] { ++popped; };
    m_f.ui->infoPanelPop = [&popped] { ++popped; };
    // An empty login signs the operator out in the store. The window shows it only after restart()
    // has built a new panel.
    m_f.app->operatorRepository().saveLogin(QString());
    m_f.ui->restart();
    QTRY_VERIFY(!window.panel()->signedIn());
    QVERIFY(qobject_cast<Login *>(window.panel()->firstScreen()));
    QCOMPARE(popped, 2);
    QCOMPARE(m_f.app->operatorRepository().au(), std::optional<QString>(QStringLiteral("op1")));
}

void TestRootPanel::focusReturnsToTheChosenInput() {
    // Registration works in the wide layout only, so the width is set before the first input is
    // registered.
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
    // Registers the input under a name, makes it the one typing returns to, and hands the same
    // widget back.
    QCOMPARE(m_f.focus->setGlobalFocous(chat, QStringLiteral("userInputMessage")), chat);
    // With false as the last argument the input is registered but not chosen, so the chat input
    // stays the one typing returns to.
    m_f.focus->setGlobalFocous(name, QStringLiteral("infoVisitorName"), false);
    QCOMPARE(m_f.focus->globalFocus(), chat);

    chat->setFocus();
    button->setFocus(); // anything that is not a registered input gives the focus back
    // The focus comes back a moment later and not within setFocus(), hence the wait.
    QTRY_VERIFY(chat->hasFocus());
    name->setFocus(); // a registered input keeps it, and becomes the one typing returns to
    // Gives a wrong return of the focus time to happen. Checking at once would pass even if the
    // focus were taken away a moment later.
    QTest::qWait(20);
    QVERIFY(name->hasFocus());
    QCOMPARE(m_f.focus->globalFocus(), name);
    check->setFocus();
    QTRY_VERIFY(name->hasFocus());
    // A field that takes text keeps the focus it was given, registered or not: what is typed goes there.
    plain->setFocus(Qt::MouseFocusReason);
    QTest::qWait(20);
    QVERIFY(plain->hasFocus());
    // Even the explicit request must not pull the cursor out of a field the user is typing in.
    m_f.focus->focusGlobal();
    QVERIFY(plain->hasFocus());
    // The focus came from the unregistered field, so it rests on the check box until focusGlobal()
    // sends it to the name input, the last one chosen.
    check->setFocus(); // from an input that is not registered nothing comes back by itself
    m_f.focus->focusGlobal();
    QVERIFY(name->hasFocus());
}

void TestRootPanel::narrowLayoutRegistersNothing() {
    m_f.app->interfaceState().updateNarrowLayout(800);
    QLineEdit input;
    // The widget is handed back although nothing is registered, so callers can use the result in
    // either layout.
    QCOMPARE(m_f.focus->setGlobalFocous(&input, QStringLiteral("userInputMessage")), &input);
    QCOMPARE(m_f.focus->focusNode(QStringLiteral("userInputMessage")), nullptr);
    QCOMPARE(m_f.focus->globalFocus(), nullptr);
}

namespace {

// A push service that has a token, unlike the base class, which stands for a platform without
// push.
class TokenPush : public PushMessaging {
public:
    QString getToken() override { return QStringLiteral("device-token"); }
    void onBackgroundMessage() override {}
};

} // namespace

void TestRootPanel::startWritesTheModeAndSurvivesPush() {
    StartSequence start(*m_f.app);
    // Nobody is signed in on a fresh store, yet preparing the session already writes the mode and
    // a browser id.
    QVERIFY(!start.prepareSession());
    QCOMPARE(m_f.app->preferences().getString(QStringLiteral("mode")),
             std::optional<QString>(QStringLiteral("op")));
    QCOMPARE(m_f.app->operatorRepository().broswerId().size(), 49);

    PushMessaging linux;
    // Announced before the call that logs it. It also works as a check: Qt Test fails the test if
    // the message does not come.
    QTest::ignoreMessage(QtInfoMsg, "push token: push messages are not supported on this platform");
    start.registerPushToken(linux);
    // A platform without push must leave no trace of a token that would later be handed over.
    QVERIFY(!m_f.app->preferences().contains(QStringLiteral("myToken")));
    QVERIFY(!m_f.app->preferences().contains(QStringLiteral("needToSet")));

    TokenPush push;
    start.registerPushToken(push);
    // With false the call just asks which token still has to be handed over; with true, below, it
    // marks the token as done.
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
    // The same steps serve both files; the flag chooses which one is garbled and which dialog has
    // to tell of it.
    const char *name = journal ? HeldWritesJournal::kFileName : SqliteDatabase::kFileName;
    QFile garbled(data + QStringLiteral("/") + QString::fromLatin1(name));
    QVERIFY(garbled.open(QIODevice::WriteOnly));
    // A SQLite file begins with a fixed text header, which these repeated bytes are not, so the
    // store cannot be opened as a database.
    garbled.write(QByteArray(8192, '\x5a'));
    garbled.close();
    // A context of its own, since the file must be garbled before the context opens it and the
    // fixture's store is already open.
    AppContext app(test::testConfig(data));
    const QString copy = journal ? app.damagedJournalCopy() : app.damagedStoreCopy();
    // The damaged file is kept under a new name beside the old one and not deleted, and the dialog
    // names that copy.
    QVERIFY(copy.startsWith(garbled.fileName() + QStringLiteral(".damaged-")));
    QVERIFY(QFile::exists(copy));
    // The file that was not garbled must not be reported as damaged.
    QCOMPARE(journal ? app.damagedStoreCopy() : app.damagedJournalCopy(), QString());

    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    QWidget window;
    window.show();
    // Made before the dialog, which blocks until it is answered; it also collects the texts shown.
    test::DialogAnswerer answerer;
    (journal ? damagedJournalDialog : damagedStoreDialog)(&window, *texts, copy);
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(texts->storeDamagedTitle()));
    const QString message = journal ? texts->storeJournalDamagedMessage() : texts->storeDamagedMessage();
    // Takes the message up to its first "%", where the path is filled in. The shown text holds the
    // real path there, so the raw message would not be found.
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
    // Made after the window is open, so that opening it does not run into the lock.
    const HeldMessage held(app);
    const QString data = app.config().dataDir;
    const QString moved = data + QStringLiteral("-elsewhere");
    // Moving the data directory away makes writing the journal fail without touching permissions,
    // which would not stop a test run as root.
    if (!journalWritable) QVERIFY(QDir().rename(data, moved)); // the journal has no directory to go to
    // Puts the directory back even when a check fails. Declared after the held message, it runs
    // before the lock is released, so the store's path is valid again by then.
    const auto directoryBack = qScopeGuard([&] {
        if (!journalWritable) QDir().rename(moved, data);
    });

    test::DialogAnswerer answerer;
    // The window closes in both rows. A journal that cannot be written leads to a message, not to
    // a window that refuses to close.
    QVERIFY(window.close());
    QCOMPARE(held.journalled(), journalWritable);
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
        // Found by its text and by being visible, since the sign-in screen may hold other buttons
        // of this kind.
        if (button->isVisible() && button->text() == m_f.texts->loginButton()) signIn = button;
    }
    QVERIFY(signIn);
    QVERIFY(!window.noticeBar()->isVisible());
    QSignalSpy clicked(signIn, &QPushButton::clicked);
    test::DialogAnswerer answers; // whatever signing in with empty fields says
    // The pointer's place is remembered in the window's coordinates, as a hand holding the mouse
    // still would have it. If the panel moved down between press and release, the same place would
    // fall outside the button or on another part of it.
    const QPoint at = signIn->mapTo(&window, signIn->rect().center());
    QTest::mousePress(signIn, Qt::LeftButton, Qt::NoModifier, signIn->mapFrom(&window, at));
    m_f.app->connectionNotice().say(QStringLiteral("The service could not be reached"));
    // Gives the notice its chance to appear too early, while the button is still held.
    QCoreApplication::processEvents();
    QTest::mouseRelease(signIn, Qt::LeftButton, Qt::NoModifier, signIn->mapFrom(&window, at));
    // The click arrived, so the panel stood still. Only then may the notice show.
    QCOMPARE(clicked.size(), 1);
    QTRY_VERIFY(window.noticeBar()->isVisible());
    QCOMPARE(window.noticeLine()->text(), QStringLiteral("The service could not be reached"));
}

void TestRootPanel::aLaterResetCodeReachesTheSignInScreen_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed out") << false;
    QTest::newRow("signed in, then signed out") << true;
}

// A reset link clicked while the console runs: the sign-in screen opens its new-password page with the
// link's code; the signed-in console stays as it is and keeps the code for the sign-in screen after sign-out.
void TestRootPanel::aLaterResetCodeReachesTheSignInScreen() {
    QFETCH(bool, signedIn);
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    if (signedIn) m_f.app->operatorRepository().saveLogin(QStringLiteral("op1"));
    RootWindow &window = openWindow(1300);
    auto login = [&window] { return qobject_cast<Login *>(window.panel()->firstScreen()); };
    if (!signedIn) QTRY_COMPARE(login()->page(), Login::Page::SignIn);
    QPointer<Panel> before = window.panel();
    window.openResetCode(QStringLiteral("code-41"));
    // Handing over the code must not rebuild the panel, in either row: a signed-in operator would
    // lose the open screen.
    QCOMPARE(window.panel(), before.data());
    if (signedIn) {
        QVERIFY(qobject_cast<HomeScreen *>(window.panel()->firstScreen()));
        // Signing out builds a new panel, and the code kept since the link was opened must reach
        // its sign-in screen.
        m_f.app->operatorRepository().saveLogin(QString());
        m_f.ui->restart();
        QTRY_VERIFY(window.panel() != before);
    }
    QTRY_COMPARE(login()->page(), Login::Page::NewPassword);
    QCOMPARE(login()->bloc().pendingCode(), std::optional<QString>(QStringLiteral("code-41")));
}

void TestRootPanel::aLaterStartBringsTheWindowBack_data() {
    QTest::addColumn<bool>("minimized"); // else hidden
    QTest::newRow("minimized") << true;
    QTest::newRow("hidden") << false;
}

void TestRootPanel::aLaterStartBringsTheWindowBack() {
    QFETCH(bool, minimized);
    RootWindow &window = openWindow(1300);
    // The window is maximised first, because bringing it back must undo just the minimising or
    // hiding and leave it maximised.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    if (minimized)
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
    else
        window.hide();
    window.bringToFront();
    QTRY_VERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isMaximized());
}

void TestRootPanel::trayBadgeSaysTheCountInsideTheIcon_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("badge");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("nine") << 9 << "9";
    // From ten on the badge says "9+", as two full digits would not be readable at the smallest
    // sizes.
    QTest::newRow("ten") << 10 << "9+";
    QTest::newRow("a hundred and twenty") << 120 << "9+";
}

// The badge must be read at the tray's 22 px: its digits stay inside the red of the badge, and nothing of
// it falls outside the icon, where the tray would cut it off.
void TestRootPanel::trayBadgeSaysTheCountInsideTheIcon() {
    QFETCH(int, count);
    QFETCH(QString, badge);
    QCOMPARE(ConsoleTray::badgeText(count), badge);
    for (int size : ConsoleTray::kIconSizes) {
        const QString at = QStringLiteral("%1 px").arg(size);
        // Drawn in the middle of a canvas three times the icon, so that anything out of bounds shows.
        QImage canvas(3 * size, 3 * size, QImage::Format_ARGB32);
        // For the 22 px icon the canvas is 66 by 66 and the icon's square runs from 22 to 43 both
        // ways. Anything the badge paints beyond it lands on visible canvas instead of being
        // clipped.
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.translate(size, size);
        ConsoleTray::paintBadge(painter, count, size);
        // Painting has to be finished before the pixels are read.
        painter.end();
        const QRect ink = inkBounds(canvas, [](QRgb pixel) { return qAlpha(pixel) > 0; });
        if (badge.isEmpty()) {
            // A count of zero paints nothing at all, so there are no digits to measure and the
            // loop goes on with the next size.
            QVERIFY2(ink.isNull(), qPrintable(at));
            continue;
        }
        QVERIFY2(QRect(size, size, size, size).contains(ink), qPrintable(at));
        // Fully opaque pixels with much red and little green: this leaves out the white digits and
        // the soft edge of the badge. The digits lie inside the badge, so the bounds still cover
        // it whole.
        const QRect red = inkBounds(canvas, [](QRgb pixel) {
            return qAlpha(pixel) == 255 && qRed(pixel) > 200 && qGreen(pixel) < 110;
        });
        const QRect digits = inkBounds(canvas, [](QRgb pixel) {
            // White over the badge's red, where a stroke covers most of the pixel.
            return qAlpha(pixel) == 255 && qRed(pixel) > 230 && qGreen(pixel) > 170 && qBlue(pixel) > 170;
        });
        QVERIFY2(!digits.isNull(), qPrintable(at));
        // The red is shrunk by one pixel on each side, so the digits must keep a border of red and
        // may not touch the badge's edge.
        QVERIFY2(red.adjusted(1, 1, -1, -1).contains(digits), qPrintable(at));
        // Legible: the digits are most of the badge's height, not a speck in it.
        if (size == 22) QVERIFY2(digits.height() >= 7, qPrintable(QString::number(digits.height())));
    }
    const QIcon icon = ConsoleTray::paintIcon(count);
    // The sizes are the same for each count, also without a badge, so the icon's sharpness does
    // not change when one appears.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {22, 22}, {32, 32}, {48, 48}}));
}

void TestRootPanel::closingGoesToTheTrayOrEnds_data() {
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<bool>("trayShown");
    QTest::addColumn<bool>("waitsInTray");
    QTest::newRow("switch on, a tray") << true << true << true;
    QTest::newRow("switch off") << false << true << false;
    // With no tray to hold the icon the window must not vanish into one: the switch is on, but
    // closing ends the console.
    QTest::newRow("no tray") << true << false << false;
}

// Closing into the tray leaves the console running, with nothing of the way out done; closing for good and
// Quit from the tray, however often asked, keep what the store holds back once and end the console once.
void TestRootPanel::closingGoesToTheTrayOrEnds() {
    QFETCH(bool, switchOn);
    QFETCH(bool, trayShown);
    QFETCH(bool, waitsInTray);
    QVERIFY(m_f.app->appRepository().closeToTray()); // on until the operator turns it off
    m_f.app->appRepository().closeToTray(switchOn);
    RootWindow &window = openWindow(1280);
    // The function stands in for the question whether a tray exists, and the unconnected bus keeps
    // the answer from changing.
    ConsoleTray tray(*m_f.ui, window, [trayShown] { return trayShown; }, noBus());
    QCOMPARE(tray.shown(), trayShown);
    // Whether the journal file appears tells if the way out has run, which the window's being
    // hidden does not.
    const HeldMessage held(*m_f.app);
    QSignalSpy quits(&window, &RootWindow::quitRequested);
    test::DialogAnswerer answerer;

    // close() returns false when the window refuses the close event. Going to the tray refuses it
    // and hides the window instead, so the window is invisible in every row.
    QCOMPARE(window.close(), !waitsInTray);
    QVERIFY(!window.isVisible());
    QCOMPARE(quits.size(), waitsInTray ? 0 : 1);
    QCOMPARE(held.journalled(), !waitsInTray);

    if (waitsInTray) {
        // The tray row brings the window back first, so the quit that follows starts from an open
        // window.
        tray.openAction()->trigger();
        QVERIFY(window.isVisible());
    }
    // Quit comes twice from the tray, once from the UI context and once as a close event. Together
    // with the first close there must be one quit request, and the journal must stay written.
    tray.quitAction()->trigger();
    tray.quitAction()->trigger();
    m_f.ui->quit();
    QCloseEvent sessionEnds; // sent to every window as the desktop session ends
    QApplication::sendEvent(&window, &sessionEnds);
    QCOMPARE(quits.size(), 1);
    QVERIFY(held.journalled());
    QVERIFY(!window.isVisible());
    // What was waiting went into the journal, so there was nothing to warn about.
    QCOMPARE(answerer.texts, QStringList());
}

// The panel starts after the console: the icon comes when its watcher takes its name on the bus.
void TestRootPanel::aTrayThatComesLaterGetsTheIcon() {
    test::DbusSession session;
    QVERIFY2(session.isRunning(), qPrintable(session.errorString()));
    // Two named connections to the private bus play two programs: the console and the desktop's
    // panel.
    QDBusConnection bus = QDBusConnection::connectToBus(session.address(), QStringLiteral("console"));
    QDBusConnection panel = QDBusConnection::connectToBus(session.address(), QStringLiteral("panel"));
    // Named connections stay open in the process until they are disconnected by name. Declared
    // before the tray, the guard runs after the tray is gone and before the session ends.
    const auto buses = qScopeGuard([] {
        QDBusConnection::disconnectFromBus(QStringLiteral("console"));
        QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
    });
    QVERIFY(bus.isConnected() && panel.isConnected());
    RootWindow &window = openWindow(1280);
    QVERIFY(!ConsoleTray::desktopHasTray(bus));
    bool hostThere = false;
    ConsoleTray tray(*m_f.ui, window, [&hostThere] { return hostThere; }, bus);
    // The count comes before there is an icon. It must be remembered, as the tooltip checked at
    // the end says three.
    tray.setCount(3);
    QVERIFY(!tray.icon());
    QVERIFY(!tray.shown());

    // Set before the service is registered: the tray asks this function when the name appears, and
    // an earlier no would leave it without an icon.
    hostThere = true;
    QVERIFY(panel.registerService(ConsoleTray::kWatcherService));
    QTRY_VERIFY(tray.shown());
    QCOMPARE(tray.icon()->toolTip(), m_f.texts->trayUnanswered().arg(3));
}

// Without a seam: the console asks the bus, and a host that registers after the watcher brings the icon.
void TestRootPanel::aHostRegisteredOnTheBusIsATray() {
    test::DbusSession session;
    QVERIFY2(session.isRunning(), qPrintable(session.errorString()));
    QDBusConnection bus = QDBusConnection::connectToBus(session.address(), QStringLiteral("console"));
    QDBusConnection panel = QDBusConnection::connectToBus(session.address(), QStringLiteral("panel"));
    // The console waits for the watcher's answer when it asks about a host. An object living on
    // the same thread could not answer during that wait, so it gets a thread of its own.
    QThread panelThread;
    FakeTrayWatcher watcher;
    // Stops and joins the thread before the connections go. Declared after the watcher, the guard
    // also runs before the watcher is destroyed, so no call can still be using it.
    const auto buses = qScopeGuard([&panelThread] {
        panelThread.quit();
        panelThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("console"));
        QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
    });
    // Moved before it is registered on the bus, so that property requests are answered on the
    // other thread from the start.
    watcher.moveToThread(&panelThread);
    panelThread.start();
    QVERIFY(panel.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                 QDBusConnection::ExportAllProperties));
    RootWindow &window = openWindow(1280);
    // The empty function leaves the tray to ask the bus itself, unlike the tests above, which
    // supply the answer.
    ConsoleTray tray(*m_f.ui, window, {}, bus);
    QVERIFY(!tray.shown());

    // A second listener for the same name. Its signal tells the test that the news has reached
    // this process, without which the checks for "not shown" would pass too early.
    QDBusServiceWatcher seen(ConsoleTray::kWatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange);
    QSignalSpy watcherCame(&seen, &QDBusServiceWatcher::serviceOwnerChanged);
    QVERIFY(panel.registerService(ConsoleTray::kWatcherService));
    QTRY_COMPARE(watcherCame.size(), 1); // and the tray heard it too
    QVERIFY(!ConsoleTray::desktopHasTray(bus)); // a watcher without a host shows nothing
    QVERIFY(!tray.shown());
    // Changed before the signal is sent: the signal just says that a host came, and the tray then
    // has to read yes from the property.
    watcher.host = true;
    QVERIFY(ConsoleTray::desktopHasTray(bus));
    panel.send(QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"),
                                          QStringLiteral("org.kde.StatusNotifierWatcher"),
                                          QStringLiteral("StatusNotifierHostRegistered")));
    QTRY_VERIFY(tray.shown());
    // Taken off the bus while its thread still runs, so no request can arrive for an object whose
    // thread has stopped.
    panel.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
}

// Creates the QApplication and runs the slots. Both classes with Q_OBJECT, the test and the fake
// watcher, are defined in this source file, so their moc output is included here.
QTEST_MAIN(TestRootPanel)
#include "tst_root_panel.moc"
