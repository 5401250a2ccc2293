#pragma once

#include "app/start_sequence.h"
#include "core/connection_notice.h"
#include "support/dialog_answerer.h"
#include "support/menu_driver.h"
#include "support/refusal_rows.h"
#include "support/sim_inbox.h"
#include "support/ui_fixture.h"
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/home/home_screen.h"
#include "ui/root/panel.h"
#include "ui/root/root_window.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/screen_navigator.h"
#include "ui/widget_settings/hub_row.h"
#include "ui/widget_settings/widget_settings.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace nuvaro::test {

// "" when `good`, else what is off: how a row says what its screen shows wrongly.
inline QString unless(bool good, const QString &what) { return good ? QString() : what; }

// One row of the refusal matrix, and the console and simulator it runs against. A row signs in and reaches
// the place of the action, arms a refusal ("status") or an HTTP 500 on its operation, does what the operator
// does, and then asks three things: (a) the window said so (its notice, a retry panel, or an alert);
// (b) the screen shows what the service holds, with the operator's input where it was typed; (c) nothing
// changed on the service.
class RefusalBench {
public:
    struct Scenario {
        std::function<void()> open;    // signs in and reaches the place of the action
        std::function<void()> act;     // what the operator does that asks for the operation
        // "" when the screen shows what the service holds and keeps the operator's input; else what is off.
        std::function<QString()> shown;
        QList<Json> before = {};       // faults armed ahead of the row's own, on the way to the operation
        QString refusedFault = {};     // a known fault of a refusal in an area of its own: the row is expected to fail
        QString failedFault = {};      // the same for an HTTP 500
        int confirmations = 0;         // alerts the action asks before its request, which tell nothing of it
    };

    std::unique_ptr<SimProcess> sim;
    QTemporaryDir dir;
    UiFixture f;
    std::unique_ptr<RootWindow> window;
    QSet<QString> observed; // every operation the console asked for in the run
    // Every alert of the row, answered with its last button; its texts are "title|message".
    std::unique_ptr<DialogAnswerer> alerts;

    void start() {
        sim = std::make_unique<SimProcess>(QStringList{QStringLiteral("--no-visitors")});
        QVERIFY2(sim->isRunning(), qPrintable(sim->log()));
    }

    void begin() {
        sim->control(QStringLiteral("reset"));
        f.make(simConfig(dir.path() + QStringLiteral("/r%1").arg(++m_round), sim->baseUrl()), QStringLiteral("en"));
        alerts.reset();
    }

    void end() {
        window.reset();
        f.reset();
        const Json log = sim->control(QStringLiteral("requests"));
        for (const Json &entry : log["requests"])
            observed.insert(QString::fromStdString(entry["operation"].get<std::string>()));
    }

    // --- reaching screens ---------------------------------------------------------------------------------

    void showWindow(bool signedIn, std::optional<QString> rp = std::nullopt) {
        window = std::make_unique<RootWindow>(*f.ui, std::move(rp), signedIn);
        window->resize(1300, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    HomeScreen *home() const {
        return window ? qobject_cast<HomeScreen *>(window->panel()->firstScreen()) : nullptr;
    }
    ConvScreen *list() const { return home() ? home()->convScreen() : nullptr; }
    bool inboxReady() const { return list() && !list()->isLoading(); }
    void showInbox() {
        QVERIFY(signInDemo(*f.app));
        showWindow(true);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY_WITH_TIMEOUT(inboxReady(), 15000);
    }
    QWidget *top() const { return f.ui->navigator ? f.ui->navigator->top() : nullptr; }

    // Picks an entry of the operator's menu.
    void chooseFromOperatorMenu(const QString &text) {
        chooseFromNextMenu(text);
        list()->operatorButton()->click();
    }

    WidgetSettings *openHub(const QString &widgetName) {
        chooseFromOperatorMenu(widgetName);
        WidgetSettings *hub = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((hub = qobject_cast<WidgetSettings *>(top())) &&
                                         hub->row(WidgetSettings::Entry::EditWidget)->isVisible(),
                                     10000);
        }();
        return hub;
    }

    // Opens a hub's entry and waits until its screen has read what it shows.
    template <class Screen>
    Screen *openEntry(WidgetSettings *hub, WidgetSettings::Entry entry) {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(hub->row(entry) && hub->row(entry)->isVisible(), 10000); }();
        QTest::mouseClick(hub->row(entry), Qt::LeftButton);
        Screen *screen = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((screen = qobject_cast<Screen *>(top())) && !screen->showsLoading(), 10000); }();
        return screen;
    }

    // The screen of this type on top once it stopped loading, for screens opened by other means.
    template <class Screen>
    Screen *awaitTop() {
        Screen *screen = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((screen = qobject_cast<Screen *>(top())) && !screen->showsLoading(), 10000); }();
        return screen;
    }

    // --- the service's side -------------------------------------------------------------------------------

    Json state() const { return sim->control(QStringLiteral("state")); }
    Json widget(const QString &au) const {
        const Json stored = state();
        for (const Json &one : stored["widgets"]) {
            if (one["au"] == au.toStdString()) return one;
        }
        return Json();
    }
    // A member of the widget's stored configuration, as a text.
    QString configOf(const QString &au, const char *member) const {
        const Json stored = widget(au);
        if (!stored.is_object()) return {};
        const Json config = Json::parse(stored["config"].get<std::string>(), nullptr, false);
        if (!config.is_object() || !config.contains(member)) return {};
        const Json &value = config[member];
        return value.is_string() ? QString::fromStdString(value.get<std::string>())
                                 : QString::fromStdString(value.dump());
    }

    // Every operation the console asked for in the run has a row.
    void verifyObservedHaveRows() const {
        QStringList rows;
        const QList<RefusalFamily> families = refusalFamilies();
        for (const RefusalFamily &family : families) {
            for (const QString &row : family.operations)
                rows << rowOperation(row);
        }
        for (const QString &operation : std::as_const(observed))
            QVERIFY2(rows.contains(operation), qPrintable(operation + QStringLiteral(" is called but has no row")));
    }

    // --- one row ------------------------------------------------------------------------------------------

    // The rows of one family: a refusal and an HTTP 500 for each of its operations.
    static void addRows(const QString &family, const QHash<QString, Scenario> &known) {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("knownFault");
        const QList<RefusalFamily> families = refusalFamilies();
        for (const RefusalFamily &one : families) {
            if (one.name != family) continue;
            for (const QString &row : one.operations) {
                const Scenario scenario = known.value(row);
                QTest::newRow(qPrintable(row + QStringLiteral(" refused")))
                    << row << QStringLiteral("status") << scenario.refusedFault;
                QTest::newRow(qPrintable(row + QStringLiteral(" HTTP 500")))
                    << row << QStringLiteral("http500") << scenario.failedFault;
            }
        }
    }

    // Runs the row of the current test data.
    void runRow(const QHash<QString, Scenario> &known) {
        QFETCH(QString, row);
        QFETCH(QString, kind);
        QFETCH(QString, knownFault);
        QVERIFY2(known.contains(row), qPrintable(QStringLiteral("no row is written for ") + row));
        run(row, kind, knownFault, known.value(row));
    }

    void run(const QString &row, const QString &kind, const QString &knownFault, const Scenario &scenario) {
        const QString operation = rowOperation(row);
        scenario.open();
        if (QTest::currentTestFailed()) return;
        const Json before = sim->control(QStringLiteral("digest"));
        const qint64 mark = sim->control(QStringLiteral("requests"))["last"].get<qint64>();
        for (const Json &fault : scenario.before)
            sim->control(QStringLiteral("fault"), fault);
        sim->control(QStringLiteral("fault"), faultOf(operation, kind));
        ConnectionNotice &notice = f.app->connectionNotice();
        QSignalSpy problems(&notice, &ConnectionNotice::problem);
        QSignalSpy refusals(&notice, &ConnectionNotice::refusal);
        QSignalSpy said(&notice, &ConnectionNotice::said);
        alerts = std::make_unique<DialogAnswerer>(DialogAnswerer::kLastButton);

        scenario.act();
        QStringList faults;
        if (!eventually([&] { return askedFor(operation, mark); }, knownFault.isEmpty() ? 15000 : 2000)) {
            if (!knownFault.isEmpty()) QEXPECT_FAIL("", qPrintable(knownFault), Abort);
            QVERIFY2(false, qPrintable(QStringLiteral("the action never asked for %1").arg(operation)));
        }

        // Alerts before the request (a confirmation) do not tell of its outcome.
        const qsizetype alertsBefore = scenario.confirmations;
        // The window's notice counts when the row put it up, not an earlier one still showing.
        const auto noticed = [&] {
            return noticeShown() && problems.size() + refusals.size() + said.size() > 0;
        };
        const bool notified = eventually(
            [&] { return noticed() || retryPanelShown() || alerts->texts.size() > alertsBefore; }, 5000);
        if (!notified) faults << QStringLiteral("(a) nothing told the operator");
        QString off;
        if (!eventually([&] { return (off = scenario.shown()).isEmpty(); }, 3000))
            faults << QStringLiteral("(b) ") + off;
        const QStringList changed = changedParts(before, sim->control(QStringLiteral("digest")));
        if (!changed.isEmpty()) faults << QStringLiteral("(c) the service changed: ") + changed.join(u',');

        if (!knownFault.isEmpty()) QEXPECT_FAIL("", qPrintable(knownFault), Abort);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Waits for `done` while the event loop runs, as QTRY_VERIFY does; false when it never came.
    static bool eventually(const std::function<bool()> &done, int ms) {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QTest::qWait(20);
        }
        return true;
    }

    bool noticeShown() const {
        return window && window->noticeBar()->isVisible() && !window->noticeLine()->text().isEmpty();
    }
    bool retryPanelShown() const {
        if (!window) return false;
        for (const RetryPanel *panel : window->findChildren<RetryPanel *>()) {
            if (panel->isVisible()) return true;
        }
        return home() && home()->retryButton()->isVisible();
    }

private:
    static Json faultOf(const QString &operation, const QString &kind) {
        Json fault = Json::object();
        // A stored file is faulted by the folder it lies in, whichever widget's it is.
        fault["path"] = QString(operation).remove(QStringLiteral("*.json")).toStdString();
        fault["kind"] = kind.toStdString();
        if (kind == QStringLiteral("status")) fault["status_message"] = "Service busy";
        return fault;
    }

    bool askedFor(const QString &operation, qint64 mark) const {
        const Json log = sim->control(QStringLiteral("requests?after=%1").arg(mark));
        for (const Json &entry : log["requests"]) {
            if (entry["operation"] == operation.toStdString() && entry["outcome"] == "fault") return true;
        }
        return false;
    }

    static QStringList changedParts(const Json &before, const Json &after) {
        QStringList changed;
        for (const auto &[part, hash] : before["parts"].items()) {
            if (after["parts"][part] != hash) changed << QString::fromStdString(part);
        }
        return changed;
    }


    int m_round = 0;
};

} // namespace nuvaro::test
