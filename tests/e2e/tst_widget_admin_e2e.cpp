/*
 * Walks through the administration screens of the desktop console as an operator would, with real
 * clicks and keys, against a simulated service. The simulator runs for the whole class, while each
 * case resets its data and gets a fresh fixture, then signs in and opens the window. From the
 * inbox most cases go to a widget's hub with openHub(), enter a screen with openEntry() or
 * openDetails(), change something, and open the screen again to read back what the service stored.
 * Modal dialogs and menus are answered by helpers that must be armed before the click that opens
 * them. Waiting is done by polling, since the answers come through the event loop.
 */
#include "app/app_context.h"
#include "app/start_sequence.h"
#include "data/repository/operator_repository.h"
#include "support/dialog_answerer.h"
#include "support/membership_click.h"
#include "support/menu_driver.h"
#include "support/sim_inbox.h"
#include "support/ui_fixture.h"
#include "ui/add_operator/add_operator_screen.h"
#include "ui/analytics/analytic_item.h"
#include "ui/analytics/stats_trend_panel.h"
#include "ui/analytics/jalali_range_picker.h"
#include "ui/analytics/range_button.h"
#include "ui/app_settings/app_settings_screen.h"
#include "ui/app_settings/bloc/app_settings_bloc.h"
#include "ui/app_settings/sound_row.h"
#include "ui/asign/asign_list_model.h"
#include "ui/asign/asign_make_screen.h"
#include "ui/asign/asign_screen.h"
#include "ui/asign/bloc/asign_screen_bloc.h"
#include "ui/pickers/operators_row.h"
#include "ui/bot_charge/make_ai_invoice_screen.h"
#include "ui/bot_charge/widget_bot_charge.h"
#include "ui/bot_config/bot_config.h"
#include "ui/departements/bloc/departements_bloc.h"
#include "ui/departements/departement_operators_screen.h"
#include "ui/departements/departement_title_screen.h"
#include "ui/departements/departements_screen.h"
#include "ui/departements/team_list_model.h"
#include "ui/dialog_flow/dialog_flow_screen.h"
#include "ui/dialog_flow/dialog_list_model.h"
#include "ui/form_fields/field_list_model.h"
#include "ui/form_fields/form_field_maker.h"
#include "ui/group_mess/group_mess_screen.h"
#include "ui/help_center/article_list_model.h"
#include "ui/help_center/article_maker_screen.h"
#include "ui/help_center/article_mediare_dialog.h"
#include "ui/help_center/article_text_dialog.h"
#include "ui/help_center/category_list_model.h"
#include "ui/help_center/help_cat_title_screen.h"
#include "ui/help_center/help_center_settings_screen.h"
#include "ui/help_center/help_questions_dialog_screen.h"
#include "ui/help_center/widget_article.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/home/conv_screen/conversation_rows_model.h"
#include "ui/home/home_screen.h"
#include "ui/pickers/condition_maker_screen.h"
#include "ui/hooks/hook_list_model.h"
#include "ui/hooks/hook_maker_screen.h"
#include "ui/hooks/hooks_list_screen.h"
#include "ui/invoices/invoice_list_model.h"
#include "ui/mail/mail_screen.h"
#include "ui/end_conv/end_conv_screen.h"
#include "ui/menu_maker/menu_maker_screen.h"
#include "ui/menu_maker/menu_tree_model.h"
#include "ui/offline_mode/offline_mode_screen.h"
#include "ui/op_analytics/op_analytics_screen.h"
#include "ui/op_info/op_info_screen.h"
#include "ui/root/panel.h"
#include "ui/root/root_window.h"
#include "ui/start_conv/start_conv_screen.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/clock_range_dialog.h"
#include "ui/utils/color_picker/color_pick_dialog.h"
#include "ui/utils/light_input.h"
#include "ui/utils/notice_box.h"
#include "ui/utils/reorder_list_view.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/toggle_switch.h"
#include "ui/wallet/make_invoice_screen.h"
#include "ui/wallet/wallet_screen.h"
#include "ui/wi_delete/wi_delete_screen.h"
#include "ui/pickers/membership_list_model.h"
#include "ui/wi_operators/wi_operators.h"
#include "ui/widget_analytics/widget_analytics_screen.h"
#include "ui/widget_info/tab_mode_card.h"
#include "ui/widget_info/widget_info_screen.h"
#include "ui/widget_settings/hub_row.h"
#include "ui/widget_settings/widget_settings.h"
#include "ui/working_hours/working_day_row.h"
#include "ui/working_hours/working_hours_screen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

using namespace nuvaro;
using nuvaro::test::answerNextModal;
using nuvaro::test::chooseFromNextMenu;
using Entry = WidgetSettings::Entry;

namespace {

// The menus fill as they open.
bool menuHas(QMenu *menu, const QString &text) {
    // The signal is sent by hand so that the menu fills without being shown; its actions could
    // otherwise be missing or out of date. The text has to match exactly.
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->text() == text) return true;
    }
    return false;
}

// Types a colour code into the colour dialog that is about to open, then closes it with OK.
void typeColorInNextDialog(const QString &code) {
    // The timer does its work from the event loop, which a modal dialog keeps running. That is why
    // this is called before the click: the code after the click does not get its turn until the
    // dialog closes.
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, code] {
        auto *dialog = qobject_cast<ColorPickDialog *>(QApplication::activeModalWidget());
        // Nothing is done while no colour dialog is active; the next tick looks again.
        if (!dialog) return;
        dialog->hexField()->clear();
        QTest::keyClicks(dialog->hexField(), code);
        dialog->accept();
        // The timer is deleted later and not at once because this code runs inside its own timeout
        // signal.
        poll->deleteLater();
    });
    poll->start();
}

// Makes a department titled `title` through the editor that "+ New Departement" opens.
void addDepartment(DepartementsScreen *screen, const QString &title) {
    // The answer is armed first, then the click opens the editor. In the other order the editor
    // would wait with nobody to fill it.
    answerNextModal<DepartementTitleScreen>([title](DepartementTitleScreen *editor) {
        editor->titleField()->setText(title);
        editor->accept();
    });
    QTest::mouseClick(screen->newButton(), Qt::LeftButton);
}

// Makes a rule for the pages whose address contains `value`, through the maker that "+ Add" opens.
void addRule(AsignScreen *screen, const QString &value) {
    answerNextModal<AsignMakeScreen>([value](AsignMakeScreen *maker) {
        maker->chooseCondition(QStringLiteral("contains"));
        // The value goes in as key presses, so the field's own handling of typing runs before
        // confirm() reads it.
        QTest::keyClicks(maker->valueField(), value);
        maker->confirm();
    });
    QTest::mouseClick(screen->addButton(), Qt::LeftButton);
}

} // namespace

// Administering a widget against the simulator: making one from the operator's menu, shaping it in its
// details, and deleting it through the hub while the service is not ready at first.
class TestWidgetAdminE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void widgetMadeShapedAndDeleted();
    void teamHoursAndRulesAreStored();
    void editsDuringASlowStoreAreKept();
    void visitorFormsAndMailAreStored();
    void hooksAndMenusAreStored();
    void unreadHooksAreNotTakenForNone();
    void botAnswersAreStored();
    void helpArticleIsMadeAttachedAndSent();
    void botIsSetChargedAndMessagesSent();
    void statisticsFollowTheChosenRange();
    void operatorStatisticsOpenFromTheOperatorsList();
    void newOperatorPassesTheFirstStepOnce();
    void planIsOrderedAndSoundStored();

private:
    void showInbox();
    // Null whenever the first screen is not a HomeScreen, for example while the console is being
    // set up again. It needs m_window, so it can be used after showInbox().
    HomeScreen *home() const { return qobject_cast<HomeScreen *>(m_window->panel()->firstScreen()); }
    ConvScreen *list() const { return home() ? home()->convScreen() : nullptr; }
    // `before` is the home screen seen before an action that restarts the console. A different
    // pointer proves that the restart took place, where the old, still loaded inbox would pass at
    // once. With nullptr any loaded inbox will do.
    bool inboxReady(HomeScreen *before) const {
        return home() && home() != before && list() && !list()->isLoading();
    }
    WidgetSettings *openHub(const QString &widgetName);
    WidgetInfoScreen *openDetails(WidgetSettings *hub);
    template <class Screen>
    Screen *openEntry(WidgetSettings *hub, Entry entry);

    // Members are destroyed in reverse order: the window goes before the fixture it was built on,
    // the fixture before its directory, and the simulator last.
    std::unique_ptr<test::SimProcess> m_sim;
    QTemporaryDir m_dir;
    test::UiFixture m_f;
    std::unique_ptr<RootWindow> m_window;
};

void TestWidgetAdminE2e::initTestCase() {
    AppFonts::load();
    // Started once for the class; init() puts its data back for each case, which is quicker than a
    // new process.
    m_sim = std::make_unique<test::SimProcess>(QStringList{QStringLiteral("--no-visitors")});
    QVERIFY2(m_sim->isRunning(), qPrintable(m_sim->log()));
}

void TestWidgetAdminE2e::init() {
    // The data is reset before the fixture is made, so that changes of an earlier case, such as
    // added departments or hooks, do not shift the counts the next one compares.
    m_sim->control(QStringLiteral("reset"));
    // The language is fixed to English because some checks compare shown words, such as "(Mail)"
    // and "Message Sent!".
    m_f.make(test::simConfig(m_dir.path(), m_sim->baseUrl()), QStringLiteral("en"));
}

void TestWidgetAdminE2e::cleanup() {
    // The window was made from *m_f.ui, so it has to be gone before the fixture is reset.
    m_window.reset();
    m_f.reset();
}

// A failed check in here returns from this helper but not from the case that called it. Callers
// therefore look at QTest::currentTestFailed() right after the call and stop.
void TestWidgetAdminE2e::showInbox() {
    m_window = std::make_unique<RootWindow>(*m_f.ui, std::nullopt, true);
    m_window->resize(1300, 800);
    m_window->show();
    // Clicks and isVisible() checks in the cases depend on a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(inboxReady(nullptr), 15000);
}

WidgetSettings *TestWidgetAdminE2e::openHub(const QString &widgetName) {
    // The choice is armed first, because the click on the operator button opens the menu.
    chooseFromNextMenu(widgetName);
    list()->operatorButton()->click();
    WidgetSettings *hub = nullptr;
    // The QTRY macros contain a bare `return`, which does not compile in a function that returns a
    // pointer. The void lambda takes that return; on a time-out the macro has already recorded the
    // failure.
    [&] {
        // The cast is repeated on every try because the hub may not be on top yet. The visible row
        // then tells that the hub has finished loading.
        QTRY_VERIFY_WITH_TIMEOUT((hub = qobject_cast<WidgetSettings *>(m_f.ui->navigator->top())) &&
                                     hub->row(Entry::EditWidget)->isVisible(),
                                 10000);
    }();
    return hub;
}

WidgetInfoScreen *TestWidgetAdminE2e::openDetails(WidgetSettings *hub) {
    QTest::mouseClick(hub->row(Entry::EditWidget), Qt::LeftButton);
    auto *details = qobject_cast<WidgetInfoScreen *>(m_f.ui->navigator->top());
    // The screen is expected on top as soon as the click returns; anything else there gives null,
    // which the caller checks.
    if (!details) return nullptr;
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!details->showsLoading() && details->nameField()->isVisible(), 10000); }();
    return details;
}

// Works for screens that are pushed during the click itself and that have showsLoading(). A
// different type on top gives null without waiting. The wait covers loading, whether it ended well
// or not, so unreadHooksAreNotTakenForNone() can use it for a failed read too.
template <class Screen>
Screen *TestWidgetAdminE2e::openEntry(WidgetSettings *hub, Entry entry) {
    QTest::mouseClick(hub->row(entry), Qt::LeftButton);
    auto *screen = qobject_cast<Screen *>(m_f.ui->navigator->top());
    if (!screen) return nullptr;
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!screen->showsLoading(), 10000); }();
    return screen;
}

void TestWidgetAdminE2e::widgetMadeShapedAndDeleted() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    // Without this the case would go on with list() possibly null.
    if (QTest::currentTestFailed()) return;

    // Made from the operator's menu: the console restarts and lists it.
    chooseFromNextMenu(m_f.texts->convNewWidget());
    list()->operatorButton()->click();
    WidgetInfoScreen *details = nullptr;
    // The assignment sits inside the polled condition, so `details` holds the screen found by the
    // latest try.
    QTRY_VERIFY_WITH_TIMEOUT((details = qobject_cast<WidgetInfoScreen *>(m_f.ui->navigator->top())) &&
                                 !details->showsLoading(),
                             10000);
    // A widget that is still being made has no camera button; it appears once the widget exists,
    // which is checked after the hub opens the same screen.
    QVERIFY(details->cameraButton()->isHidden());
    QTest::keyClicks(details->nameField(), QStringLiteral("Lumo Garden"));
    QTest::mouseClick(details->tabCard(QStringLiteral("0")), Qt::LeftButton);
    // Remembered before the key press, because storing the new widget restarts the console and
    // replaces the home screen.
    HomeScreen *before = home();
    // Return in the name field submits the form, so this path is covered here and the OK button
    // further down.
    QTest::keyClick(details->nameField(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(inboxReady(before), 15000);
    // The menu is polled, since the inbox can be ready before the list of widgets has reached it.
    QTRY_VERIFY_WITH_TIMEOUT(menuHas(list()->operatorMenu(), QStringLiteral("Lumo Garden")), 10000);
    QVERIFY(menuHas(list()->filterMenu(), QStringLiteral("Lumo Garden")));

    // Shaped in its details: the name and the colour are stored and read back.
    WidgetSettings *hub = openHub(QStringLiteral("Lumo Garden"));
    QVERIFY(hub);
    details = openDetails(hub);
    QVERIFY(details);
    QCOMPARE(details->nameField()->text(), QStringLiteral("Lumo Garden"));
    // The card "0" chosen while making the widget must come back from the service, not from the
    // form, which was closed since.
    QCOMPARE(details->form().tabMode, QStringLiteral("0"));
    QVERIFY(!details->cameraButton()->isHidden());
    details->nameField()->clear();
    QTest::keyClicks(details->nameField(), QStringLiteral("Lumo Garden Shop"));
    // Armed before the click on the colour button, which opens the dialog.
    typeColorInNextDialog(QStringLiteral("#00BCD4"));
    QTest::mouseClick(details->pickColorButton(), Qt::LeftButton);
    // The typed code has no alpha part, and the result must be fully opaque: 00BCD4 becomes
    // 0xFF00BCD4. It can be compared at once because the dialog has closed by the time the click
    // returns.
    QCOMPARE(details->form().color, QColor::fromRgba(0xFF00BCD4));
    QTest::mouseClick(details->okButton(), Qt::LeftButton);
    // Leaving is put off until the saved line shows; reading back earlier could meet the old
    // values.
    QTRY_VERIFY_WITH_TIMEOUT(details->savedLine()->isVisible(), 10000);
    QTest::keyClick(details, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->top(), hub);
    // Opening the details anew makes a new screen, so the name and colour below are the stored
    // ones.
    details = openDetails(hub);
    QVERIFY(details);
    QCOMPARE(details->nameField()->text(), QStringLiteral("Lumo Garden Shop"));
    QCOMPARE(details->form().color, QColor::fromRgba(0xFF00BCD4));
    QTest::keyClick(details, Qt::Key_Escape);

    // Deleted after the service twice answered that it is not ready yet, although the owner left the
    // deletion screen meanwhile.
    Json fault = Json::object();
    fault["path"] = "wi/delete.php";
    fault["kind"] = "status";
    fault["status_message"] = "not yet";
    // Two deletion requests get "not yet"; the third goes through, so the console has to ask again
    // by itself.
    fault["count"] = 2;
    m_sim->control(QStringLiteral("fault"), fault);
    // It has to exist before the click, which brings up two questions one after the other. Both
    // must have been answered when the click returns.
    test::DialogAnswerer answerer(1);
    before = home();
    QTest::mouseClick(hub->row(Entry::Delete), Qt::LeftButton);
    QCOMPARE(answerer.texts.size(), 2);
    auto *deletion = qobject_cast<WiDeleteScreen *>(m_f.ui->navigator->top());
    QVERIFY(deletion);
    // The deletion screen is left while the requests still go on. The new home screen awaited
    // below shows that the deletion finished without it.
    QTest::keyClick(deletion, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->top(), hub);
    QTRY_VERIFY_WITH_TIMEOUT(inboxReady(before), 20000);
    QVERIFY(!menuHas(list()->operatorMenu(), QStringLiteral("Lumo Garden Shop")));
    QVERIFY(!menuHas(list()->filterMenu(), QStringLiteral("Lumo Garden Shop")));
}

void TestWidgetAdminE2e::teamHoursAndRulesAreStored() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);

    // An existing account joins by mail alone, once a typo found on the password step is mended: the
    // mended address is checked again.
    auto *operators = openEntry<WiOperators>(hub, Entry::Operators);
    QVERIFY(operators);
    // Later checks compare with this count, so the case does not depend on how many members the
    // widget starts with.
    const int members = operators->model()->rowCount();
    QTest::mouseClick(operators->addButton(), Qt::LeftButton);
    auto *adding = qobject_cast<AddOperatorScreen *>(m_f.ui->navigator->top());
    QVERIFY(adding);
    // The missing "a" makes an address that no account has, which is why the password step
    // appears.
    QTest::keyClicks(adding->mailField(), QStringLiteral("rez@nuvaro.local"));
    QTest::keyClick(adding->mailField(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(adding->asksForPassword(), 10000);
    // Passwords are filled in to reach the state a user would be in when noticing the typo.
    adding->passwordField()->setText(QStringLiteral("longer1234"));
    adding->repeatField()->setText(QStringLiteral("longer1234"));
    adding->mailField()->setFocus();
    adding->mailField()->setCursorPosition(3);
    QTest::keyClicks(adding->mailField(), QStringLiteral("a"));
    QCOMPARE(adding->mailField()->text(), QStringLiteral("reza@nuvaro.local"));
    // The step has to disappear without a key press, once the mended address is found to belong to
    // an account.
    QTRY_VERIFY_WITH_TIMEOUT(!adding->asksForPassword(), 10000);
    QTest::keyClick(adding->mailField(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(m_f.ui->navigator->top(), operators, 10000);
    // Polled apart from the navigation, as the screen can be back on top before its list has the
    // new member.
    QTRY_COMPARE_WITH_TIMEOUT(operators->model()->rowCount(), members + 1, 10000);
    // Going back to the mail step must not have signed up an account under the mistyped address.
    // The mended one does not contain this text, so it cannot trip the check.
    QVERIFY(
        !json::dump(m_sim->control(QStringLiteral("state"))).contains(QStringLiteral("rez@nuvaro.local")));
    QTest::keyClick(operators, Qt::Key_Escape);

    // Two departments, then the last moved above the one before it.
    auto *departments = openEntry<DepartementsScreen>(hub, Entry::Departments);
    QVERIFY(departments);
    const int before = departments->model()->rowCount();
    for (const QString &title : {QStringLiteral("Sales"), QStringLiteral("Support")}) {
        addDepartment(departments, title);
        // The first title is expected to give before + 1 rows and the second before + 2.
        QTRY_COMPARE_WITH_TIMEOUT(departments->model()->rowCount(),
                                  before + (title == QStringLiteral("Sales") ? 1 : 2), 10000);
        // The New button is inert during a store, so a click for the second department made too
        // early would open no editor.
        QTRY_VERIFY_WITH_TIMEOUT(
            !std::get<DepartementsListOfDepartements>(departments->bloc().state()).saving, 10000);
    }
    departments->list()->setFocus();
    // Sales is at row `before` and Support at before + 1. Ctrl+Up on the latter swaps them.
    departments->list()->setCurrentIndex(departments->model()->index(before + 1));
    QTest::keyClick(departments->list(), Qt::Key_Up, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(departments->model()->index(before).data().toString(),
                              QStringLiteral("Support"), 10000);
    // The row moves in the list before the service has answered; the screen is left once the new
    // order is stored.
    QTRY_VERIFY_WITH_TIMEOUT(!std::get<DepartementsListOfDepartements>(departments->bloc().state()).saving,
                             10000);
    QTest::keyClick(departments, Qt::Key_Escape);

    // Saturday's hours.
    auto *hours = openEntry<WorkingHoursScreen>(hub, Entry::WorkingHour);
    QVERIFY(hours);
    // A click toggles, so it is made just when the switch is off.
    if (!hours->masterSwitch()->isChecked()) QTest::mouseClick(hours->masterSwitch(), Qt::LeftButton);
    answerNextModal<ClockRangeDialog>([](ClockRangeDialog *dialog) {
        dialog->startEdit()->setTime(QTime(9, 0));
        dialog->endEdit()->setTime(QTime(17, 30));
        dialog->okButton()->click();
    });
    // Row 0 is Saturday. Return on the focused row opens the range dialog that was armed above.
    hours->dayRows().at(0)->setFocus();
    QTest::keyClick(hours->dayRows().at(0), Qt::Key_Return);
    // The OK button shows while there is something to store and hides when the store is done, so
    // its visibility serves as the signal for both.
    QTRY_VERIFY_WITH_TIMEOUT(hours->okButton()->isVisible(), 10000);
    QTest::mouseClick(hours->okButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!hours->okButton()->isVisible(), 10000);
    QTest::keyClick(hours, Qt::Key_Escape);

    // A rule for the pricing page.
    auto *rules = openEntry<AsignScreen>(hub, Entry::Assign);
    QVERIFY(rules);
    addRule(rules, QStringLiteral("/pricing"));
    // A single row is expected, so the widget must start with no rules after the reset.
    QTRY_COMPARE_WITH_TIMEOUT(rules->model()->rowCount(), 1, 10000);
    QTest::keyClick(rules, Qt::Key_Escape);

    // Read back: every screen shows what the service stored.
    QTRY_VERIFY_WITH_TIMEOUT(hub->row(Entry::EditWidget)->isVisible(), 10000);
    // The old pointer belongs to a screen that was left; each entry is opened again and its
    // pointer replaced.
    operators = openEntry<WiOperators>(hub, Entry::Operators);
    QVERIFY(operators);
    QCOMPARE(operators->model()->rowCount(), members + 1);
    QTest::keyClick(operators, Qt::Key_Escape);
    departments = openEntry<DepartementsScreen>(hub, Entry::Departments);
    QVERIFY(departments);
    // The order is part of what was stored: Support, moved up, comes first.
    QCOMPARE(departments->model()->index(before).data().toString(), QStringLiteral("Support"));
    QCOMPARE(departments->model()->index(before + 1).data().toString(), QStringLiteral("Sales"));
    QTest::keyClick(departments, Qt::Key_Escape);
    hours = openEntry<WorkingHoursScreen>(hub, Entry::WorkingHour);
    QVERIFY(hours);
    QVERIFY(hours->masterSwitch()->isChecked());
    QVERIFY(hours->dayRows().at(0)->hoursText().contains(QStringLiteral("09:00")));
    QVERIFY(hours->dayRows().at(0)->hoursText().contains(QStringLiteral("17:30")));
    QTest::keyClick(hours, Qt::Key_Escape);
    rules = openEntry<AsignScreen>(hub, Entry::Assign);
    QVERIFY(rules);
    QCOMPARE(rules->model()->rowCount(), 1);
    // The row's accessible text is used because it carries the rule in words, ending with the
    // value.
    const QString shownRule = rules->model()->index(0).data(Qt::AccessibleTextRole).toString();
    QVERIFY(shownRule.endsWith(QStringLiteral("/pricing")));
}

// The service takes its time over a store: the screens stay inert meanwhile, and a change that reaches
// their state holders then is stored after it, over what the service holds, not dropped.
void TestWidgetAdminE2e::editsDuringASlowStoreAreKept() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);
    // Holds back the answer to a widget edit by 1500 ms, which leaves time to look at the screen
    // in the middle of a store. It is armed anew before each store that has to be slow.
    const auto slowStore = [this] {
        Json fault = Json::object();
        fault["path"] = "wi/edit.php";
        fault["kind"] = "delay";
        fault["ms"] = 1500;
        m_sim->control(QStringLiteral("fault"), fault);
    };

    auto *departments = openEntry<DepartementsScreen>(hub, Entry::Departments);
    QVERIFY(departments);
    const int before = departments->model()->rowCount();
    slowStore();
    addDepartment(departments, QStringLiteral("Sales"));
    // The new row shows at once, long before the delayed answer, so the checks after it run while
    // the store is under way.
    QTRY_COMPARE_WITH_TIMEOUT(departments->model()->rowCount(), before + 1, 10000);
    QVERIFY(std::get<DepartementsListOfDepartements>(departments->bloc().state()).saving);
    QVERIFY(!departments->newButton()->isEnabled());
    QVERIFY(departments->savingMark()->isVisible());
    // The button is disabled, so this click must have no effect.
    QTest::mouseClick(departments->newButton(), Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget()); // no editor whose answer would be left out
    // The list is taken from the state, so it already holds Sales. The event carries the whole
    // list, and one built without Sales would remove it.
    QList<Team> more =
        std::get<DepartementsListOfDepartements>(departments->bloc().state()).widget.config.departements;
    Team support;
    // The code is set by hand because this team does not pass through the editor.
    support.code = QStringLiteral("support1");
    support.title = QStringLiteral("Support");
    more.append(support);
    // Sent straight to the state holder, since the inert screen gives no way to make a change now.
    departments->bloc().add(DepartementsEventTeamsChanged{more});
    // `saving` has to stay set until the second store is through as well; both rows are then
    // expected.
    QTRY_VERIFY_WITH_TIMEOUT(!std::get<DepartementsListOfDepartements>(departments->bloc().state()).saving,
                             10000);
    QVERIFY(departments->newButton()->isEnabled());
    QCOMPARE(departments->model()->rowCount(), before + 2);
    QTest::keyClick(departments, Qt::Key_Escape);

    auto *rules = openEntry<AsignScreen>(hub, Entry::Assign);
    QVERIFY(rules);
    slowStore();
    addRule(rules, QStringLiteral("/pricing"));
    // Both conditions together mean that the rule is shown while its store is still running.
    QTRY_VERIFY_WITH_TIMEOUT(rules->model()->rowCount() == 1 && !rules->addButton()->isEnabled(), 10000);
    // Here the event carries one rule, unlike the departments' event, and the state holder has to
    // add it to the first.
    rules->bloc().add(AsignUpdateServer{
        Asign{QStringLiteral("equals"), QStringLiteral("tagblog01"), QStringLiteral("/blog"), {}}});
    QTRY_VERIFY_WITH_TIMEOUT(!std::get<AsignScreenLoaded>(rules->bloc().state()).saving, 10000);
    QVERIFY(rules->addButton()->isEnabled());
    QCOMPARE(rules->model()->rowCount(), 2);
    QTest::keyClick(rules, Qt::Key_Escape);

    // Read back: the service holds both changes of each screen.
    QTRY_VERIFY_WITH_TIMEOUT(hub->row(Entry::EditWidget)->isVisible(), 10000);
    departments = openEntry<DepartementsScreen>(hub, Entry::Departments);
    QVERIFY(departments);
    QCOMPARE(departments->model()->rowCount(), before + 2);
    // Sales was stored first and Support after it, and that order is kept.
    QCOMPARE(departments->model()->index(before).data().toString(), QStringLiteral("Sales"));
    QCOMPARE(departments->model()->index(before + 1).data().toString(), QStringLiteral("Support"));
    QTest::keyClick(departments, Qt::Key_Escape);
    rules = openEntry<AsignScreen>(hub, Entry::Assign);
    QVERIFY(rules);
    QCOMPARE(rules->model()->rowCount(), 2);
    QVERIFY(
        rules->model()->index(1).data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral("/blog")));
}

void TestWidgetAdminE2e::visitorFormsAndMailAreStored() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);

    // A required mail field on the offline form.
    auto *offline = openEntry<OfflineModeScreen>(hub, Entry::Offline);
    QVERIFY(offline);
    // Counting from 0, the old number of fields is also the row of the new one, which the
    // read-back below relies on.
    const int fields = offline->fieldModel()->rowCount();
    QTest::mouseClick(offline->newFieldButton(), Qt::LeftButton);
    QVERIFY(offline->fieldMaker());
    QTest::keyClicks(offline->fieldMaker()->titleField(), QStringLiteral("Work mail"));
    offline->fieldMaker()->mandatorySwitch()->click();
    // The chip at index 2 is the mail type, as the "(Mail)" in the text read back confirms.
    offline->fieldMaker()->chip(2)->click();
    QTest::mouseClick(offline->fieldMaker()->okButton(), Qt::LeftButton);
    // OK in the field maker adds the field to the form on the screen; the screen's own OK button
    // then stores the form.
    QTRY_COMPARE(offline->fieldModel()->rowCount(), fields + 1);
    QTest::mouseClick(offline->okButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_f.ui->navigator->top(), hub, 10000);

    // The pre-chat message.
    QTRY_VERIFY_WITH_TIMEOUT(hub->row(Entry::BeforeStart)->isVisible(), 10000);
    auto *preChat = openEntry<StartConvScreen>(hub, Entry::BeforeStart);
    QVERIFY(preChat);
    preChat->messageField()->setFocus();
    // Everything is selected first so that the typed text replaces the old message instead of
    // adding to it.
    preChat->messageField()->selectAll();
    QTest::keyClicks(preChat->messageField(), QStringLiteral("Tell us who you are"));
    // Ctrl+Return stores from inside the multi-line field, and the screen closes itself
    // afterwards.
    QTest::keyClick(preChat->messageField(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(m_f.ui->navigator->top(), hub, 10000);

    // Mail to visitors who went offline.
    QTRY_VERIFY_WITH_TIMEOUT(hub->row(Entry::Mail)->isVisible(), 10000);
    auto *mail = openEntry<MailScreen>(hub, Entry::Mail);
    QVERIFY(mail);
    if (!mail->mailSwitch()->isChecked()) mail->mailSwitch()->click();
    QTRY_VERIFY(mail->okButton()->isVisible());
    // Unlike the two screens before, this one stays open after storing, so the hidden button tells
    // that it is done and Escape leaves.
    QTest::mouseClick(mail->okButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!mail->okButton()->isVisible(), 10000);
    // The title is not changed here. It is remembered to check that storing the switch left it as
    // it was.
    const QString mailTitle = mail->titleField()->text();
    QTest::keyClick(mail, Qt::Key_Escape);

    // The closing message sent when an operator closes a conversation.
    QTRY_VERIFY_WITH_TIMEOUT(hub->row(Entry::EndOfConversation)->isVisible(), 10000);
    auto *closing = openEntry<EndConvScreen>(hub, Entry::EndOfConversation);
    QVERIFY(closing);
    QTRY_VERIFY_WITH_TIMEOUT(!closing->showsLoading(), 10000);
    // Switched on just when off, for a click on a set switch would clear it.
    if (!closing->flagSwitch()->isChecked()) closing->flagSwitch()->click();
    closing->messageField()->setFocus();
    closing->messageField()->selectAll();
    QTest::keyClicks(closing->messageField(), QStringLiteral("Thanks, see you soon"));
    QTRY_VERIFY(closing->okButton()->isVisible());
    QTest::mouseClick(closing->okButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!closing->okButton()->isVisible(), 10000);
    QTest::keyClick(closing, Qt::Key_Escape);

    // Read back.
    QTRY_VERIFY_WITH_TIMEOUT(hub->row(Entry::Offline)->isVisible(), 10000);
    offline = openEntry<OfflineModeScreen>(hub, Entry::Offline);
    QVERIFY(offline);
    // The star stands for the mandatory switch and the brackets for the type, so one text checks
    // all three settings of the field.
    QCOMPARE(offline->fieldModel()->index(fields).data().toString(), QStringLiteral("Work mail * (Mail)"));
    QTest::keyClick(offline, Qt::Key_Escape);
    preChat = openEntry<StartConvScreen>(hub, Entry::BeforeStart);
    QVERIFY(preChat);
    QCOMPARE(preChat->messageField()->toPlainText(), QStringLiteral("Tell us who you are"));
    QTest::keyClick(preChat, Qt::Key_Escape);
    mail = openEntry<MailScreen>(hub, Entry::Mail);
    QVERIFY(mail);
    QVERIFY(mail->mailSwitch()->isChecked());
    QCOMPARE(mail->titleField()->text(), mailTitle);
    // A form that was just read must not count as changed.
    QVERIFY(!mail->okButton()->isVisible());
    QTest::keyClick(mail, Qt::Key_Escape);
    closing = openEntry<EndConvScreen>(hub, Entry::EndOfConversation);
    QVERIFY(closing);
    QTRY_VERIFY_WITH_TIMEOUT(!closing->showsLoading(), 10000);
    QVERIFY(closing->flagSwitch()->isChecked());
    QCOMPARE(closing->messageField()->toPlainText(), QStringLiteral("Thanks, see you soon"));
}

void TestWidgetAdminE2e::hooksAndMenusAreStored() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);

    // A hook for the pricing page while an operator is online.
    auto *hooks = openEntry<HooksListScreen>(hub, Entry::Hooks);
    QVERIFY(hooks);
    // The count of 1 after the store depends on starting from none.
    QCOMPARE(hooks->model()->rowCount(), 0);
    QTest::mouseClick(hooks->addButton(), Qt::LeftButton);
    auto *maker = qobject_cast<HookMakerScreen *>(m_f.ui->navigator->top());
    QVERIFY(maker);
    QTest::keyClicks(maker->messageField(), QStringLiteral("Questions about prices?"));
    // Each arming serves one dialog, so it is repeated before the second click on the condition
    // button.
    answerNextModal<ConditionMakerScreen>([](ConditionMakerScreen *dialog) {
        dialog->choose(QStringLiteral("addressCon"));
        QTest::keyClicks(dialog->valueField(), QStringLiteral("/pricing"));
        dialog->confirm();
    });
    maker->newConditionButton()->click();
    answerNextModal<ConditionMakerScreen>([](ConditionMakerScreen *dialog) {
        // This condition takes no value, so it is confirmed as soon as it is chosen.
        dialog->choose(QStringLiteral("opOnline"));
        dialog->confirm();
    });
    maker->newConditionButton()->click();
    // Both conditions are in the maker's working copy now; the service gets them with the OK
    // button below.
    QCOMPARE(maker->working().c.size(), 2);
    QTest::mouseClick(maker->okButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_f.ui->navigator->top(), hooks, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(hooks->model()->rowCount(), 1, 10000);
    QTest::keyClick(hooks, Qt::Key_Escape);

    // A group holding a link button and a transfer button.
    auto *menu = openEntry<MenuMakerScreen>(hub, Entry::MenuMessage);
    QVERIFY(menu);
    QTest::mouseClick(menu->addGroupButton(), Qt::LeftButton);
    QVERIFY(menu->showsItem());
    menu->newButtonButton()->click();
    menu->newButtonButton()->click();
    // The child list shows the tree's model from the group downwards, so rows are counted under
    // its root index and not at the top.
    QCOMPARE(menu->childList()->model()->rowCount(menu->childList()->rootIndex()), 2);
    // Indexes are built under the group's index; index(0, 0) with no parent would be the group
    // itself.
    menu->openRow(menu->childList()->model()->index(0, 0, menu->childList()->rootIndex()));
    menu->chooseCommand(QStringLiteral("openLink"));
    QTest::keyClicks(menu->valueField(), QStringLiteral("https://docs.nuvaro.local/start"));
    // Goes back from the button to its group, so that the child list has the group as its root for
    // the next index.
    menu->backToButton()->click();
    menu->openRow(menu->childList()->model()->index(1, 0, menu->childList()->rootIndex()));
    menu->chooseCommand(QStringLiteral("transferConv"));
    // Toggling one row narrows the transfer to a part of the team, so the operators row must stop
    // showing "all".
    answerNextModal<DepartementOperatorsScreen>([](DepartementOperatorsScreen *dialog) {
        dialog->toggle(dialog->model()->index(0));
        dialog->accept();
    });
    menu->operatorsRow()->click();
    QVERIFY(!menu->operatorsRow()->showsAll());
    // One save stores the whole tree, the group and both of its buttons.
    QTest::mouseClick(menu->saveButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!menu->saveButton()->isVisible(), 10000);
    // The three presses climb out one level at a time: from the button to the group, from the
    // group to the top list, and from there to the hub.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(m_f.ui->navigator->top(), hub, 10000);

    // Read back.
    hooks = openEntry<HooksListScreen>(hub, Entry::Hooks);
    QVERIFY(hooks);
    QCOMPARE(hooks->model()->rowCount(), 1);
    const Hook stored = hooks->model()->row(0);
    QCOMPARE(stored.m, QStringLiteral("Questions about prices?"));
    QCOMPARE(stored.c.size(), 2);
    // The conditions keep the order in which they were added, so the address comes first.
    QCOMPARE(stored.c.at(0).v, QStringLiteral("/pricing"));
    QTest::keyClick(hooks, Qt::Key_Escape);
    menu = openEntry<MenuMakerScreen>(hub, Entry::MenuMessage);
    QVERIFY(menu);
    QCOMPARE(menu->model()->rowCount(), 1);
    menu->openRow(menu->model()->index(0, 0));
    // Taken after the group was opened, because the child list's root is what identifies the group
    // for the lookups below.
    const QModelIndex group = menu->childList()->rootIndex();
    QCOMPARE(menu->model()->rowCount(group), 2);
    menu->openRow(menu->model()->index(0, 0, group));
    QCOMPARE(menu->valueField()->text(), QStringLiteral("https://docs.nuvaro.local/start"));
    menu->backToButton()->click();
    // The root index is asked for again after the way back instead of reusing `group`.
    menu->openRow(menu->model()->index(1, 0, menu->childList()->rootIndex()));
    QVERIFY(menu->operatorsRow()->isVisible());
    QVERIFY(!menu->operatorsRow()->showsAll());
}

// The shop's hooks file fails once: the screen offers a retry instead of an empty list, so a new hook is
// stored beside the one the service holds and never in its place.
void TestWidgetAdminE2e::unreadHooksAreNotTakenForNone() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    // This widget already has one hook, which is needed to see that a store does not wipe it.
    WidgetSettings *hub = openHub(QStringLiteral("فروشگاه کتاب نوا"));
    QVERIFY(hub);
    // The fault is armed before the screen opens, so it hits the first read of the hooks.
    Json fault = Json::object();
    fault["path"] = "hooks/jsons/";
    fault["kind"] = "http500";
    m_sim->control(QStringLiteral("fault"), fault);
    auto *hooks = openEntry<HooksListScreen>(hub, Entry::Hooks);
    QVERIFY(hooks);
    QVERIFY(hooks->showsRetry());
    // Neither way to add a hook may be offered while the stored list is unknown: a store made from
    // an empty list would replace the existing hook.
    QVERIFY(!hooks->addButton()->isVisible());
    QVERIFY(!hooks->newHookButton()->isVisible());
    QTest::mouseClick(hooks->retryPanel()->retryButton(), Qt::LeftButton);
    // The retry reads the file properly now, and the hook the service holds appears.
    QTRY_COMPARE_WITH_TIMEOUT(hooks->model()->rowCount(), 1, 10000);
    // With a hook in the list the maker opens from newHookButton(), whereas
    // hooksAndMenusAreStored() starts from an empty list and uses addButton().
    QTest::mouseClick(hooks->newHookButton(), Qt::LeftButton);
    auto *maker = qobject_cast<HookMakerScreen *>(m_f.ui->navigator->top());
    QVERIFY(maker);
    QTest::keyClicks(maker->messageField(), QStringLiteral("Need a gift idea?"));
    answerNextModal<ConditionMakerScreen>([](ConditionMakerScreen *dialog) {
        dialog->choose(QStringLiteral("opOnline"));
        dialog->confirm();
    });
    maker->newConditionButton()->click();
    QTest::mouseClick(maker->okButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_f.ui->navigator->top(), hooks, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(hooks->model()->rowCount(), 2, 10000);
    QTest::keyClick(hooks, Qt::Key_Escape);

    // Read back: both are stored.
    hooks = openEntry<HooksListScreen>(hub, Entry::Hooks);
    QVERIFY(hooks);
    QCOMPARE(hooks->model()->rowCount(), 2);
    // The old hook is still first, with its own `t`, and the new one has been put after it.
    QCOMPARE(hooks->model()->row(0).t, QStringLiteral("hcart00001"));
}

void TestWidgetAdminE2e::botAnswersAreStored() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);
    auto *flow = openEntry<DialogFlowScreen>(hub, Entry::BotAnswers);
    QVERIFY(flow);
    const int before = flow->model()->rowCount();
    // The first answer holds a closing tag and the second a line break, so markup and several
    // lines are both tested for coming back unchanged.
    const QList<std::pair<QString, QString>> entries{
        {QStringLiteral("Install"), QStringLiteral("Paste the code before </body>.")},
        {QStringLiteral("Languages"), QStringLiteral("Persian\nEnglish")}};
    for (const auto &[title, answer] : entries) {
        QTest::mouseClick(flow->addButton(), Qt::LeftButton);
        QVERIFY(flow->showsEditor());
        QTest::keyClicks(flow->titleField(), title);
        flow->answerField()->setPlainText(answer);
        QTest::mouseClick(flow->okButton(), Qt::LeftButton);
        // The editor closes when the entry is stored. The next round clicks the add button, so it
        // has to wait for that.
        QTRY_VERIFY_WITH_TIMEOUT(!flow->showsEditor(), 10000);
    }
    QCOMPARE(flow->model()->rowCount(), before + 2);
    // `before` is the row of the first entry added, "Install"; its title alone is changed.
    flow->editRow(before);
    QVERIFY(flow->showsEditor());
    flow->titleField()->clear();
    QTest::keyClicks(flow->titleField(), QStringLiteral("Installing the widget"));
    QTest::mouseClick(flow->okButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!flow->showsEditor(), 10000);
    QTest::keyClick(flow, Qt::Key_Escape);

    flow = openEntry<DialogFlowScreen>(hub, Entry::BotAnswers);
    QVERIFY(flow);
    QCOMPARE(flow->model()->rowCount(), before + 2);
    // Row `before` carries the new title and the row after it still has its two-line answer, so
    // the edit replaced one entry and added none.
    QCOMPARE(flow->model()->index(before).data().toString(), QStringLiteral("Installing the widget"));
    QCOMPARE(flow->model()->index(before + 1).data(DialogListModel::AnswerRole).toString(),
             QStringLiteral("Persian\nEnglish"));
}

namespace {

// Writes `text` into the element dialog about to open and confirms it.
void answerElementDialog(const QString &text) {
    // Waits for a dialog of any type and lets the casts decide: title and paragraph open the text
    // dialog, a picture opens the link dialog.
    answerNextModal<QDialog>([text](QDialog *dialog) {
        if (auto *words = qobject_cast<ArticleTextDialog *>(dialog)) {
            words->field()->setPlainText(text);
            words->okButton()->click();
        } else if (auto *link = qobject_cast<ArticleMediareDialog *>(dialog)) {
            link->field()->setText(text);
            link->confirm();
        }
    });
}

// Finds a category by title so that the case does not depend on its position. The first match
// wins, and -1 means there is none, for example while the store is still running.
int rowOf(const CategoryListModel *model, const QString &title) {
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->row(row).title == title) return row;
    }
    return -1;
}

} // namespace

void TestWidgetAdminE2e::helpArticleIsMadeAttachedAndSent() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);
    auto *help = openEntry<HelpCenterSettingsScreen>(hub, Entry::HelpCenter);
    QVERIFY(help);
    answerNextModal<HelpCatTitleScreen>([](HelpCatTitleScreen *dialog) {
        QTest::keyClicks(dialog->titleField(), QStringLiteral("Gift cards"));
        QTest::keyClicks(dialog->descriptionField(), QStringLiteral("Buying and using gift cards"));
        dialog->okButton()->click();
    });
    QTest::mouseClick(help->addButton(), Qt::LeftButton);
    int category = -1;
    // The row number is kept from the last try. The list has to be enabled too, as the category's
    // menu is needed next.
    QTRY_VERIFY_WITH_TIMEOUT((category = rowOf(help->model(), QStringLiteral("Gift cards"))) >= 0 &&
                                 help->list()->isEnabled(),
                             10000);

    // Questions → "+ Add article" → the maker, with a title, a paragraph and a picture.
    answerNextModal<HelpQuestionsDialogScreen>([](HelpQuestionsDialogScreen *dialog) { dialog->addNew(); });
    help->openRowMenu(category);
    // The action is fetched first and triggered after the menu is closed, so that the dialog does
    // not come up while a popup holds the input. That dialog, armed above, then leads to the
    // article maker.
    QAction *questions = help->rowMenu()->actions().first();
    help->rowMenu()->close();
    questions->trigger();
    auto *maker = qobject_cast<ArticleMakerScreen *>(m_f.ui->navigator->top());
    QVERIFY(maker);
    // Element 0, the title, is there from the start. Each append() adds one at the end, so the
    // paragraph is 1 and the picture 2, and edit() opens the dialog armed just before it.
    answerElementDialog(QStringLiteral("Gift card balance"));
    maker->edit(0);
    maker->append(QStringLiteral("paragraph"));
    answerElementDialog(QStringLiteral("See your balance at nova.example/gift"));
    maker->edit(1);
    maker->append(QStringLiteral("picture"));
    answerElementDialog(QStringLiteral("https://cdn.nova.example/gift.png"));
    maker->edit(2);
    // Once stored, the category's articles show again.
    int reopenedWith = -1;
    // The dialog can open after the click has returned, so the result goes into a variable that
    // outlives the click. It stays -1 until then and is polled below.
    answerNextModal<HelpQuestionsDialogScreen>([&reopenedWith](HelpQuestionsDialogScreen *dialog) {
        reopenedWith = dialog->model()->rowCount();
        dialog->reject();
    });
    QTest::mouseClick(maker->submitButton(), Qt::LeftButton);
    // The maker closes at once and does not wait for the service; the article count in the
    // reopened dialog shows that the store went through.
    QCOMPARE(m_f.ui->navigator->top(), help);
    QTRY_COMPARE_WITH_TIMEOUT(reopenedWith, 1, 10000);
    QTest::keyClick(help, Qt::Key_Escape);

    // The new article was featured on its own; taken off the home page and attached again by hand.
    WidgetInfoScreen *details = openDetails(hub);
    QVERIFY(details);
    QAbstractItemModel *featured = details->articleList()->model();
    // Two rows: one article that was featured before, and the new one at index 1.
    QTRY_COMPARE_WITH_TIMEOUT(featured->rowCount(), 2, 10000);
    auto *rowAction = qobject_cast<ActionRowDelegate *>(details->articleList()->itemDelegate());
    QVERIFY(rowAction);
    // The delegate's signal is sent directly, in place of a click on the small action painted in
    // the row.
    Q_EMIT rowAction->actionRequested(featured->index(1, 0));
    // The row goes at once because this changes the form on the screen; the service learns of it
    // with the OK button below.
    QCOMPARE(featured->rowCount(), 1);
    QTest::mouseClick(details->addArticleButton(), Qt::LeftButton);
    // The same screen as before, but opened from the details to pick an article, which its banner
    // shows.
    auto *attach = qobject_cast<HelpCenterSettingsScreen *>(m_f.ui->navigator->top());
    QVERIFY(attach);
    QTRY_VERIFY_WITH_TIMEOUT(!attach->showsLoading(), 10000);
    QVERIFY(attach->attachBanner()->isVisible());
    answerNextModal<HelpQuestionsDialogScreen>([](HelpQuestionsDialogScreen *dialog) { dialog->choose(0); });
    // In this mode opening the row's menu goes to the questions dialog armed above, without a menu
    // to choose from.
    attach->openRowMenu(rowOf(attach->model(), QStringLiteral("Gift cards")));
    // Choosing an article closes the picker and returns to the details screen from before, so
    // `featured` still points to its model.
    QCOMPARE(m_f.ui->navigator->top(), details);
    QCOMPARE(featured->rowCount(), 2);
    QCOMPARE(featured->index(1, 0).data().toString(), QStringLiteral("Gift card balance"));
    QTest::mouseClick(details->okButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(details->savedLine()->isVisible(), 10000);
    QTest::keyClick(details, Qt::Key_Escape);
    QTest::keyClick(hub, Qt::Key_Escape);
    // A depth of 1 means that just the home screen is left, which the chat part needs.
    QCOMPARE(m_f.ui->navigator->depth(), 1);

    // In a chat of the widget, ".." offers the article; the message opens its page.
    int at = -1;
    // The conversation is looked up by its code, since its place in the list is not fixed. An
    // absent one leaves -1 and fails the check.
    for (int row = 0; row < list()->shownModel()->rowCount(); ++row) {
        if (list()->shownModel()->index(row, 0).data(ConversationRowsModel::AuRole).toString() ==
            QStringLiteral("vijohncart"))
            at = row;
    }
    QVERIFY(at >= 0);
    list()->openRow(at);
    ChatScreen *chat = nullptr;
    // The chat is created after the row is opened, so it is searched for again on each try until
    // it has loaded.
    QTRY_VERIFY_WITH_TIMEOUT((chat = home()->findChild<ChatScreen *>()) && !chat->showsLoading(), 15000);
    // Two dots start the article suggestions and the letters after them narrow the list; a single
    // entry is expected for "Gift".
    QTest::keyClicks(chat->field(), QStringLiteral("..Gift"));
    QTRY_COMPARE_WITH_TIMEOUT(chat->suggestionList()->count(), 1, 10000);
    // Return picks the suggestion, which puts an article message in the chat and not the typed
    // text.
    QTest::keyClick(chat->field(), Qt::Key_Return);
    const ChatMessageModel *messages = chat->messageModel();
    QString key;
    // The lambda runs anew on each try and goes through the messages until one of type "article"
    // has a key. The model may not have it yet just after the key press.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int row = 0; row < messages->rowCount(); ++row) {
                const QModelIndex index = messages->index(row, 0);
                if (index.data(ChatMessageModel::TypeRole).toString() == QStringLiteral("article"))
                    key = index.data(ChatMessageModel::KeyRole).toString();
            }
            return !key.isEmpty();
        }(),
        10000);
    // The message view's signal is sent with that key, as a click on the article message would.
    Q_EMIT chat->messageView()->articleActivated(key);
    WidgetArticle *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((page = m_window->findChild<WidgetArticle *>()) && page->isVisible(), 10000);
    QCOMPARE(page->article().title, QStringLiteral("Gift card balance"));
    // Title, paragraph and picture make three elements, so nothing was lost between the maker and
    // the page.
    QCOMPARE(page->elementViews().size(), 3);
}

void TestWidgetAdminE2e::botIsSetChargedAndMessagesSent() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);

    auto *config = openEntry<BotConfig>(hub, Entry::AiConfig);
    QVERIFY(config);
    config->promptField()->setPlainText(QStringLiteral("Answer about the docs.\nKeep it short."));
    QTest::mouseClick(config->okButton(), Qt::LeftButton);
    // The button hides once the prompt is stored; leaving sooner could show the old text on
    // return.
    QTRY_VERIFY_WITH_TIMEOUT(config->okButton()->isHidden(), 10000);
    QTest::keyClick(config, Qt::Key_Escape);
    config = openEntry<BotConfig>(hub, Entry::AiConfig);
    QVERIFY(config);
    // The line break comes back as a full stop and two spaces: "docs." + ".  " + "Keep" gives
    // "docs..  Keep". The prompt is thus kept on one line, and the doubled stop is expected.
    QCOMPARE(config->promptField()->toPlainText(), QStringLiteral("Answer about the docs..  Keep it short."));
    QTest::keyClick(config, Qt::Key_Escape);

    auto *charge = openEntry<WidgetBotCharge>(hub, Entry::AiCharge);
    QVERIFY(charge);
    // Taken before the order so that existing invoices do not matter.
    const int before = charge->model()->rowCount();
    answerNextModal<MakeAiInvoiceScreen>([](MakeAiInvoiceScreen *order) {
        order->dollarSlider()->setValue(20);
        order->make();
    });
    QTest::mouseClick(charge->increaseButton(), Qt::LeftButton);
    // Both conditions are needed, because the list is read again after the order and its count
    // means nothing while loading.
    QTRY_VERIFY_WITH_TIMEOUT(!charge->showsLoading() && charge->model()->rowCount() == before + 1, 10000);
    // The newest invoice comes first, still with the status "wait".
    QCOMPARE(charge->model()->index(0).data(InvoiceListModel::StatusRole).toString(), QStringLiteral("wait"));
    // The ending of the code tells a bot charge from other invoices.
    QVERIFY(charge->model()->row(0).code.endsWith(QStringLiteral("-aibot")));
    QTest::keyClick(charge, Qt::Key_Escape);

    QTest::mouseClick(hub->row(Entry::GroupMessage), Qt::LeftButton);
    // Opened without openEntry(), so there is no wait for loading: the screen is used right after
    // the click.
    auto *group = qobject_cast<GroupMessScreen *>(m_f.ui->navigator->top());
    QVERIFY(group);
    group->messageField()->setPlainText(QStringLiteral("The docs were updated today."));
    test::DialogAnswerer answerer(test::DialogAnswerer::kLastButton); // yes, send it; then OK
    QTest::mouseClick(group->sendButton(), Qt::LeftButton);
    // Two dialogs are expected, the question and then the confirmation. The second follows the
    // service's answer, hence the polling.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 2, 10000);
    // The question has to name the widget, so the operator knows whose visitors will get the
    // message.
    QVERIFY(answerer.texts.first().contains(QStringLiteral("Nuvaro Docs")));
    QVERIFY(answerer.texts.last().contains(QStringLiteral("Message Sent!")));
}

// Chooses a range in the picker the range button opens, as a press on each day would.
void chooseRange(RangeStatsView *view, JalaliRange range) {
    answerNextModal<JalaliRangePicker>([range](JalaliRangePicker *picker) {
        // The first press sets the start and the second the end, so the order matters.
        picker->chooseDay(range.start);
        picker->chooseDay(range.end);
        picker->okButton()->click();
    });
    view->rangeButton()->click();
}

// The value shown under a label; "" while no such figure shows.
QString figure(const QWidget *screen, const QString &label) {
    for (const AnalyticItem *item : screen->findChildren<AnalyticItem *>())
        if (item->label() == label) return item->value();
    // An empty text turns into 0 with toInt(), so a missing figure fails every check for a value
    // above zero.
    return {};
}

void TestWidgetAdminE2e::statisticsFollowTheChosenRange() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);
    const JalaliDate today = jalaliToday();
    // Both ends count, so this range has 8 days.
    const JalaliRange thisWeek{jalaliAddDays(today, -7), today};
    // Ends 30 days ago, well clear of the week above, so no conversation of that week can fall
    // into it.
    const JalaliRange quietDays{jalaliAddDays(today, -40), jalaliAddDays(today, -30)};

    auto *mine = openEntry<OpAnalyticsScreen>(hub, Entry::MyStatistics);
    QVERIFY(mine);
    chooseRange(mine->view(), thisWeek);
    // Choosing a range loads nothing yet. It brings up the view button, and the click on that asks
    // the service.
    QTRY_VERIFY(mine->view()->viewButton()->isVisible());
    QTest::mouseClick(mine->view()->viewButton(), Qt::LeftButton);
    // tiles() is null until the figures show, so it serves as the sign that the answer has
    // arrived.
    QTRY_VERIFY_WITH_TIMEOUT(mine->view()->tiles(), 10000);
    const QString sent = figure(mine, m_f.texts->statsSent());
    QVERIFY2(sent.toInt() > 0, qPrintable(sent));
    QCOMPARE(figure(mine, m_f.texts->statsParticipation()).right(1), QStringLiteral("%"));
    // Days with no conversation: the old figures go at once, and the new ones are all zero.
    chooseRange(mine->view(), quietDays);
    QTRY_VERIFY(mine->view()->viewButton()->isVisible());
    // Checked before the view button is pressed: old figures beside a new range would be taken for
    // its own.
    QVERIFY(!mine->view()->tiles());
    QTest::mouseClick(mine->view()->viewButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mine->view()->tiles(), 10000);
    // The text must be "0" and not empty, which tells a shown zero from a figure that is not
    // there.
    QCOMPARE(figure(mine, m_f.texts->statsSent()), QStringLiteral("0"));
    // The button keeps the chosen range after the figures are loaded, written with slashes.
    QCOMPARE(mine->view()->rangeButton()->startText(), jalaliSlashed(quietDays.start));
    QTest::keyClick(mine, Qt::Key_Escape);

    auto *widget = openEntry<WidgetAnalyticsScreen>(hub, Entry::WidgetStatistics);
    QVERIFY(widget);
    chooseRange(widget->view(), thisWeek);
    QTRY_VERIFY(widget->view()->viewButton()->isVisible());
    QTest::mouseClick(widget->view()->viewButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(widget->view()->tiles(), 10000);
    QVERIFY(figure(widget, m_f.texts->statsWithConversation()).toInt() > 0);
    // A strict comparison, so two tiles that both show the same number would fail.
    QVERIFY(figure(widget, m_f.texts->statsAll()).toInt() > figure(widget, m_f.texts->statsSent()).toInt());
}

// The chart on an operator's row in the Operators list opens that operator's figures; a figure chosen there
// is read day by day from the service, whose days add up to the figure of the whole range, and a day the
// service refused is marked until it is read again.
void TestWidgetAdminE2e::operatorStatisticsOpenFromTheOperatorsList() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    WidgetSettings *hub = openHub(QStringLiteral("Nuvaro Docs"));
    QVERIFY(hub);
    auto *operators = openEntry<WiOperators>(hub, Entry::Operators);
    QVERIFY(operators);
    // Stays invalid when no row has the operator's code, which is checked before it is used.
    QModelIndex sara;
    for (int row = 0; row < operators->model()->rowCount(); ++row) {
        const QModelIndex index = operators->model()->index(row);
        if (index.data(MembershipListModel::OpAuRole).toString() == QStringLiteral("opsara")) sara = index;
    }
    QVERIFY(sara.isValid());
    // The action is painted by the row's delegate and is no widget of its own, so a helper works
    // out where to click.
    test::clickRowAction(operators, sara, MembershipDelegate::Action::Statistics);
    OpAnalyticsScreen *figures = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((figures = qobject_cast<OpAnalyticsScreen *>(m_f.ui->navigator->top())) &&
                                 !figures->showsLoading(),
                             10000);
    // The screen needs both codes: the operator's, and the widget's to which the figures are
    // limited.
    QCOMPARE(figures->setup().op.au, QStringLiteral("opsara"));
    QCOMPARE(figures->setup().widgetAu, QStringLiteral("widocs"));

    const JalaliDate today = jalaliToday();
    const JalaliRange thisWeek{jalaliAddDays(today, -7), today};
    chooseRange(figures->view(), thisWeek);
    QTRY_VERIFY(figures->view()->viewButton()->isVisible());
    QTest::mouseClick(figures->view()->viewButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(figures->view()->tiles(), 10000);
    // Kept as the figure for the whole range; the sum of the days is compared with it at the end.
    const int sent = figure(figures, m_f.texts->statsSent()).toInt();
    QVERIFY(sent > 0);

    // The number of the last request so far. The log is later read from there on, so the request
    // for the whole range is not counted.
    const int before = int(m_sim->control(QStringLiteral("requests")).value("last", 0));
    Json refusal = Json::object();
    refusal["path"] = "analytics/op.php";
    refusal["kind"] = "status";
    refusal["status_message"] = "Busy";
    // Armed after the range's figures have been read, so that the refusal falls on one of the
    // daily reads.
    m_sim->control(QStringLiteral("fault"), refusal);
    AnalyticItem *sentTile = nullptr;
    for (AnalyticItem *item : figures->findChildren<AnalyticItem *>())
        if (item->label() == m_f.texts->statsSent()) sentTile = item;
    QTest::mouseClick(sentTile, Qt::LeftButton);
    StatsTrendPanel *trend = figures->view()->trendPanel();
    // Progress has to be over as well: the failed row alone could show while other days are still
    // being read.
    QTRY_VERIFY_WITH_TIMEOUT(trend->failedRow()->isVisible() && !trend->progress()->isVisible(), 10000);
    QCOMPARE(std::get<StatsTrendShown>(figures->trend().state()).count(TrendDay::Status::Failed), 1);
    // Reads again the day that failed and not the whole range, as the count of requests below
    // proves.
    QTest::mouseClick(trend->retryButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!trend->failedRow()->isVisible() && !trend->progress()->isVisible(), 10000);

    const auto &shown = std::get<StatsTrendShown>(figures->trend().state());
    // From seven days ago up to and including today makes 8 days.
    QCOMPARE(int(shown.days.size()), 8);
    double total = 0;
    for (const TrendDay &day : shown.days) {
        QCOMPARE(day.status, TrendDay::Status::Read);
        // A day read without a value adds nothing to the sum.
        total += day.value.value_or(0);
    }
    QCOMPARE(int(total), sent);
    // One request per day, and one more for the day refused.
    const Json log = m_sim->control(QStringLiteral("requests?after=") + QString::number(before));
    int asked = 0;
    for (const Json &entry : log["requests"]) {
        // The log may hold other operations, so just the statistics requests are counted.
        if (entry.value("operation", std::string()) == "analytics/op.php") ++asked;
    }
    // 8 days + 1 repeated day = 9. Reading everything again on retry would give 16.
    QCOMPARE(asked, 9);
}

// A new operator, signed up and in as the sign-in screens would, is asked for a name and a job title first;
// once they are stored the console goes on and never asks again.
void TestWidgetAdminE2e::newOperatorPassesTheFirstStepOnce() {
    OperatorRepository &operators = m_f.app->operatorRepository();
    // Prepares the session before the first request, as this case does not go through
    // signInDemo().
    StartSequence(*m_f.app).prepareSession();
    const QString mail = QStringLiteral("nima@example.com");
    QVERIFY(test::awaitTask(operators.signup(QStringLiteral("Nima"), mail, QStringLiteral("nima-pass-77"))));
    const std::optional<Operator> op = test::awaitTask(operators.login(mail, QStringLiteral("nima-pass-77")));
    // "1" marks an operator who has not filled in the profile yet, and storing the profile must
    // change it to "0".
    QVERIFY(op && op->firstStep == QStringLiteral("1"));
    // Saved before the window is made, so that the console starts with this operator signed in.
    operators.saveLogin(op->au);
    // showInbox() would not do here: it waits for the inbox, and this operator gets the profile
    // screen first.
    m_window = std::make_unique<RootWindow>(*m_f.ui, std::nullopt, true);
    m_window->resize(1300, 800);
    m_window->show();
    OpInfoScreen *profile = nullptr;
    // The navigator may not exist yet while the window starts, so it is checked on each try before
    // its top screen is asked for.
    QTRY_VERIFY_WITH_TIMEOUT(
        (profile = qobject_cast<OpInfoScreen *>(m_f.ui->navigator ? m_f.ui->navigator->top() : nullptr)) &&
            !profile->showsLoading(),
        15000);
    profile->nameInput()->controller()->setText(QStringLiteral("Nima Tehrani"));
    profile->postInput()->controller()->setText(QStringLiteral("Support"));
    // After the restart the operator has no widget yet: that question comes next, not the profile again.
    test::DialogAnswerer answerer;
    QTest::mouseClick(profile->okButton(), Qt::LeftButton);
    // A recorded text means that the question about the missing widget came up, so the restart got
    // past the profile.
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 15000);
    // Read from the service once more, because `op` still holds the values from before the profile
    // was stored.
    const std::optional<Operator> stored = test::awaitTask(operators.getOp(op->au));
    QVERIFY(stored);
    QCOMPARE(stored->firstStep, QStringLiteral("0"));
    QCOMPARE(stored->name, std::optional<QString>(QStringLiteral("Nima Tehrani")));
    // The navigator can be null around the restart; the cast then gives null and the check holds.
    QVERIFY(!qobject_cast<OpInfoScreen *>(m_f.ui->navigator ? m_f.ui->navigator->top() : nullptr));
}

void TestWidgetAdminE2e::planIsOrderedAndSoundStored() {
    QVERIFY(test::signInDemo(*m_f.app));
    showInbox();
    if (QTest::currentTestFailed()) return;
    chooseFromNextMenu(m_f.texts->convBilling());
    list()->operatorButton()->click();
    WalletScreen *wallet = nullptr;
    // Loading being over is not enough, as a failed read ends it too. The hidden retry panel tells
    // that the invoices really came.
    QTRY_VERIFY_WITH_TIMEOUT((wallet = qobject_cast<WalletScreen *>(m_f.ui->navigator->top())) &&
                                 !wallet->showsLoading() && wallet->retryPanel()->isHidden(),
                             10000);
    const int before = wallet->model()->rowCount();
    answerNextModal<MakeInvoiceScreen>([](MakeInvoiceScreen *maker) {
        maker->conversationSlider()->setValue(2000);
        maker->make();
    });
    QTest::mouseClick(wallet->upgradeButton(), Qt::LeftButton);
    // The order is made by the dialog during the click, but the list grows after the service has
    // answered.
    QTRY_VERIFY_WITH_TIMEOUT(wallet->model()->rowCount() == before + 1, 10000);
    QCOMPARE(wallet->model()->row(0).status, QStringLiteral("wait"));
    // The number set on the slider must arrive unchanged in the newest invoice, which is row 0.
    QCOMPARE(wallet->model()->row(0).conversations, 2000.0);
    QTest::keyClick(wallet, Qt::Key_Escape);

    chooseFromNextMenu(m_f.texts->convAppSettings());
    list()->operatorButton()->click();
    AppSettingsScreen *settings = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((settings = qobject_cast<AppSettingsScreen *>(m_f.ui->navigator->top())) &&
                                 !settings->showsLoading(),
                             10000);
    // The sound is chosen by its shown name and read back by its number, so this also checks that
    // the menu's order and the stored number 4 agree.
    chooseFromNextMenu(SoundRow::soundName(4, *m_f.texts));
    settings->newMessageRow()->click();
    // The OK button appears because of the change, and it hides again when the sound is stored.
    QTRY_VERIFY(!settings->okButton()->isHidden());
    QTest::mouseClick(settings->okButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settings->okButton()->isHidden(), 10000);
    // Fetched through the repository and not from the screen, so the check sees what the service
    // holds.
    const std::optional<Operator> stored =
        test::awaitTask(m_f.app->operatorRepository().getOp(settings->bloc().op().au));
    QVERIFY(stored);
    QCOMPARE(stored->appSettings.newMessageSound, 4);
}

// These cases create widgets, so they need a full QApplication, unlike the Socket.IO cases.
QTEST_MAIN(TestWidgetAdminE2e)
#include "tst_widget_admin_e2e.moc"
