#include "app/app_context.h"
#include "app/desktop_color_scheme.h"
#include "app/start_sequence.h"
#include "data/repository/app_repository.h"
#include "support/dbus_session.h"
#include "support/fake_settings_portal.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/root/color_scheme_follower.h"
#include "ui/root/panel.h"
#include "ui/root/root_window.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/theme.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace nuvaro;
using namespace nuvaro::test;

namespace {

using Scheme = DesktopColorScheme::Scheme;

const QString kConsole = QStringLiteral("console");
const QString kPortal = QStringLiteral("portal");
const QString kOtherApp = QStringLiteral("other-app");
constexpr uint kDark = 1;
constexpr uint kLight = 2;
constexpr int kPatientMs = 10000;

bool consoleIsDark() {
    return QApplication::palette().color(QPalette::Window) == Theme::forMode(true).page();
}

} // namespace

class TestDesktopColorScheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // First: nothing in the process has used the D-Bus types yet, as when the console starts.
    void followsLiveUntilChosenAndAgainWhenGivenBack();
    void startsWithTheDesktopOrTheChoice_data();
    void startsWithTheDesktopOrTheChoice();
    void startsAtOnceWithoutABus_data();
    void startsAtOnceWithoutABus();
    void otherSettingsLeaveTheColours();
    void rebuildWaitsWhileTheOperatorIsBusy_data();
    void rebuildWaitsWhileTheOperatorIsBusy();
    void desktopTurnedBackWhileBusyNeedsNoRebuild();

private:
    // The window over the test's context, with its rebuilds counted.
    void openWindow();

    std::unique_ptr<DbusSession> m_session;
    QTemporaryDir m_dir;
    UiFixture m_f;
    std::unique_ptr<RootWindow> m_window;
    int m_restarts = 0;
    int m_round = 0;
};

void TestDesktopColorScheme::initTestCase() {
    AppFonts::load();
    m_session = std::make_unique<DbusSession>();
    QVERIFY2(m_session->isRunning(), qPrintable(m_session->errorString()));
    // Whatever in the window reaches for the session bus must not find the desktop's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_session->address().toUtf8());
    QVERIFY(QDBusConnection::connectToBus(m_session->address(), kConsole).isConnected());
    QVERIFY(QDBusConnection::connectToBus(m_session->address(), kPortal).isConnected());
    QVERIFY(QDBusConnection::connectToBus(m_session->address(), kOtherApp).isConnected());
}

void TestDesktopColorScheme::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(kConsole);
    QDBusConnection::disconnectFromBus(kPortal);
    QDBusConnection::disconnectFromBus(kOtherApp);
}

void TestDesktopColorScheme::init() {
    m_f.make(testConfig(m_dir.path() + QStringLiteral("/s%1").arg(++m_round)), QStringLiteral("fa"));
    m_restarts = 0;
}

void TestDesktopColorScheme::cleanup() {
    m_window.reset();
    m_f.reset();
}

void TestDesktopColorScheme::openWindow() {
    const bool signedIn = StartSequence(*m_f.app).prepareSession();
    m_window = std::make_unique<RootWindow>(*m_f.ui, std::nullopt, signedIn);
    std::function<void()> rebuild = m_f.ui->restart;
    m_f.ui->restart = [this, rebuild] {
        ++m_restarts;
        rebuild();
    };
    m_window->show();
}

void TestDesktopColorScheme::startsWithTheDesktopOrTheChoice_data() {
    QTest::addColumn<QString>("portal"); // what answers on the bus
    QTest::addColumn<QString>("stored"); // what the operator chose before
    QTest::addColumn<bool>("dark");
    QTest::newRow("desktop dark") << "dark"
                                  << "" << true;
    QTest::newRow("desktop light") << "light"
                                   << "" << false;
    QTest::newRow("desktop without preference") << "none"
                                                << "" << false;
    QTest::newRow("portal with Read only") << "read only dark"
                                           << "" << true;
    QTest::newRow("chosen light over desktop dark") << "dark"
                                                    << "light" << false;
    QTest::newRow("chosen dark over desktop light") << "light"
                                                    << "dark" << true;
    QTest::newRow("dark from before the desktop was followed") << "light"
                                                               << "legacy dark" << true;
    QTest::newRow("given back to the desktop") << "light"
                                               << "given back" << false;
    QTest::newRow("no portal") << "absent"
                               << "" << false;
    QTest::newRow("no portal, chosen dark") << "absent"
                                            << "dark" << true;
    QTest::newRow("silent portal") << "silent"
                                   << "" << false;
    QTest::newRow("silent portal, chosen dark") << "silent"
                                                << "dark" << true;
}

void TestDesktopColorScheme::startsWithTheDesktopOrTheChoice() {
    QFETCH(QString, portal);
    QFETCH(QString, stored);
    QFETCH(bool, dark);
    AppRepository &app = m_f.app->appRepository();
    if (stored == QStringLiteral("dark") || stored == QStringLiteral("given back")) app.dark(true);
    if (stored == QStringLiteral("light")) app.dark(false);
    if (stored == QStringLiteral("given back")) app.followDesktop();
    if (stored == QStringLiteral("legacy dark"))
        m_f.app->preferences().setBool(QStringLiteral("darkMode"), true);

    std::unique_ptr<FakeSettingsPortal> fake;
    if (portal != QStringLiteral("absent")) {
        FakeSettingsPortal::Behaviour behaviour;
        behaviour.offersReadOne = !portal.startsWith(QStringLiteral("read only"));
        behaviour.answers = portal != QStringLiteral("silent");
        const uint scheme = portal.endsWith(QStringLiteral("dark")) ? kDark
                            : portal == QStringLiteral("light")     ? kLight
                                                                    : 0;
        fake = std::make_unique<FakeSettingsPortal>(QDBusConnection(kPortal), scheme, behaviour);
        QVERIFY(fake->isRegistered());
    }
    // A portal that never answers is given up after a short while; start-up waits far longer than that,
    // so having settled at all shows that it did not wait on the portal.
    const int answerMs = portal == QStringLiteral("silent") ? 300 : kPatientMs;
    DesktopColorScheme desktop(QDBusConnection(kConsole), answerMs);
    ColorSchemeFollower follower(*m_f.ui, desktop, 3 * kPatientMs);
    QVERIFY(desktop.isSettled());
    if (fake) QVERIFY(fake->reads() >= 1);

    openWindow();
    QCOMPARE(app.dark(), dark);
    QCOMPARE(consoleIsDark(), dark);
    QCOMPARE(m_window->panel()->signedIn(), false);
}

void TestDesktopColorScheme::startsAtOnceWithoutABus_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("dark");
    QTest::newRow("nothing chosen") << "" << false;
    QTest::newRow("chosen dark") << "dark" << true;
}

// A machine without any session bus (a bare window manager, a remote shell) has nobody to ask: the first
// window must not wait for an answer that cannot come.
void TestDesktopColorScheme::startsAtOnceWithoutABus() {
    QFETCH(QString, stored);
    QFETCH(bool, dark);
    if (stored == QStringLiteral("dark")) m_f.app->appRepository().dark(true);
    const QString name = QStringLiteral("no-bus");
    const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
    QVERIFY(!none.isConnected());
    QElapsedTimer waited;
    waited.start();
    {
        DesktopColorScheme desktop(none, kPatientMs);
        ColorSchemeFollower follower(*m_f.ui, desktop, kPatientMs);
        QVERIFY(desktop.isSettled());
        QVERIFY2(waited.elapsed() < kPatientMs / 2, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(desktop.scheme(), Scheme::NoPreference);
        openWindow();
        QCOMPARE(m_f.app->appRepository().dark(), dark);
        QCOMPARE(consoleIsDark(), dark);
        m_window.reset();
    }
    QDBusConnection::disconnectFromBus(name);
}

void TestDesktopColorScheme::followsLiveUntilChosenAndAgainWhenGivenBack() {
    FakeSettingsPortal portal(QDBusConnection(kPortal), kDark, {});
    QVERIFY(portal.isRegistered());
    DesktopColorScheme desktop(QDBusConnection(kConsole), kPatientMs);
    ColorSchemeFollower follower(*m_f.ui, desktop, kPatientMs);
    openWindow();
    AppRepository &app = m_f.app->appRepository();
    QVERIFY(app.followsDesktop());
    QVERIFY(consoleIsDark());

    // The desktop turns light: the console follows without being asked.
    QPointer<Panel> before = m_window->panel();
    portal.setScheme(kLight);
    QTRY_VERIFY(!consoleIsDark());
    QVERIFY(m_window->panel() != before);
    QCOMPARE(m_restarts, 1);

    // The operator chooses dark in the operator menu: it holds against the desktop.
    app.dark(true);
    m_f.ui->restart();
    QTRY_VERIFY(consoleIsDark());
    QVERIFY(!app.followsDesktop());
    portal.setScheme(kDark);
    QTRY_COMPARE(desktop.scheme(), Scheme::Dark);
    portal.setScheme(kLight);
    QTRY_COMPARE(desktop.scheme(), Scheme::Light);
    QCOMPARE(m_restarts, 2); // the operator's own, no more
    QVERIFY(app.dark());
    QVERIFY(consoleIsDark());

    // Given back to the desktop: its light now, its dark when it changes.
    app.followDesktop();
    m_f.ui->restart();
    QTRY_VERIFY(!consoleIsDark());
    portal.setScheme(kDark);
    QTRY_VERIFY(consoleIsDark());
    QCOMPARE(m_restarts, 4);
}

void TestDesktopColorScheme::otherSettingsLeaveTheColours() {
    FakeSettingsPortal portal(QDBusConnection(kPortal), kLight, {});
    DesktopColorScheme desktop(QDBusConnection(kConsole), kPatientMs);
    ColorSchemeFollower follower(*m_f.ui, desktop, kPatientMs);
    openWindow();
    QVERIFY(!consoleIsDark());
    // Numbers that would read as dark, under other names.
    portal.emitChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"), kDark);
    portal.emitChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), kDark);
    // The portal's own signal, sent by another program.
    QDBusConnection other(kOtherApp);
    QDBusMessage lookAlike = QDBusMessage::createSignal(
        FakeSettingsPortal::path(), FakeSettingsPortal::interfaceName(), QStringLiteral("SettingChanged"));
    lookAlike << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
              << QVariant::fromValue(QDBusVariant(kDark));
    QVERIFY(other.send(lookAlike));
    // The bus answers only after it passed the look-alike on, so it reaches the console before the next one.
    const QDBusMessage answered = other.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    QCOMPARE(answered.type(), QDBusMessage::ReplyMessage);
    // Signals arrive in the order sent, so once this one is taken the ones before it have been handled.
    portal.setScheme(0);
    QTRY_COMPARE(desktop.scheme(), Scheme::NoPreference);
    QCOMPARE(m_restarts, 0);
    QVERIFY(!consoleIsDark());
}

void TestDesktopColorScheme::rebuildWaitsWhileTheOperatorIsBusy_data() {
    QTest::addColumn<QString>("busy");
    QTest::newRow("typing") << "typing";
    QTest::newRow("dialog open") << "dialog";
    QTest::newRow("message left unsent") << "left";
}

// What the operator is doing is not thrown away for the desktop's sake: the new colours come after it.
void TestDesktopColorScheme::rebuildWaitsWhileTheOperatorIsBusy() {
    QFETCH(QString, busy);
    FakeSettingsPortal portal(QDBusConnection(kPortal), kLight, {});
    DesktopColorScheme desktop(QDBusConnection(kConsole), kPatientMs);
    ColorSchemeFollower follower(*m_f.ui, desktop, kPatientMs);
    openWindow();
    auto *field = m_window->findChild<QLineEdit *>();
    QVERIFY(field);
    std::unique_ptr<QDialog> dialog;
    QPointer<QPlainTextEdit> message;
    if (busy == QStringLiteral("typing")) {
        field->setFocus();
        field->setText(QStringLiteral("sara@example.com"));
    } else if (busy == QStringLiteral("left")) {
        // Typed, then the operator clicked elsewhere: the text waits in a field without the focus.
        message = new QPlainTextEdit(m_window.get());
        message->setPlainText(QStringLiteral("hello"));
        message->show();
        field->setFocus();
    } else {
        dialog = std::make_unique<QDialog>(m_window.get());
        dialog->setModal(true);
        dialog->show();
    }

    portal.setScheme(kDark);
    QTRY_COMPARE(desktop.scheme(), Scheme::Dark);
    QCOMPARE(m_restarts, 0);
    QVERIFY(follower.isWaiting());
    QVERIFY(!consoleIsDark());

    if (dialog) dialog->close();
    if (message) message->clear();
    field->clear();
    QTRY_COMPARE_WITH_TIMEOUT(m_restarts, 1, kPatientMs);
    QTRY_VERIFY(consoleIsDark());
    QVERIFY(!follower.isWaiting());
}

// Dark and back to light while the operator types: the interface already shows light, nothing is rebuilt.
void TestDesktopColorScheme::desktopTurnedBackWhileBusyNeedsNoRebuild() {
    FakeSettingsPortal portal(QDBusConnection(kPortal), kLight, {});
    DesktopColorScheme desktop(QDBusConnection(kConsole), kPatientMs);
    ColorSchemeFollower follower(*m_f.ui, desktop, kPatientMs);
    openWindow();
    auto *field = m_window->findChild<QLineEdit *>();
    QVERIFY(field);
    field->setFocus();
    field->setText(QStringLiteral("sara@example.com"));

    portal.setScheme(kDark);
    QTRY_COMPARE(desktop.scheme(), Scheme::Dark);
    QVERIFY(follower.isWaiting());
    portal.setScheme(kLight);
    QTRY_COMPARE(desktop.scheme(), Scheme::Light);
    QVERIFY(!follower.isWaiting());
    QCOMPARE(m_restarts, 0);
    QVERIFY(!consoleIsDark());
    QCOMPARE(field->text(), QStringLiteral("sara@example.com"));
}

QTEST_MAIN(TestDesktopColorScheme)
#include "tst_desktop_color_scheme.moc"
