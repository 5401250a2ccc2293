/*
 * Runs the automation content and live chat screens against the simulator and judges what they
 * show once an operation has gone wrong. initTestCase fills m_scenarios with one Scenario per
 * operation path, and the data functions hand that table to the bench. A Scenario brings the
 * screen up, performs the act that asks for the operation, then checks the outcome, where an empty
 * string means the screen kept its word and any other text names what is wrong. The checks compare
 * the screen with the state read back from the service or with the text typed, so a step leaves
 * its screen in m_screen and its text in m_typed for the next one.
 */
#include "support/fake_voice_recorder.h"
#include "stream/stream_status.h"
#include "support/refusal_bench.h"
#include "ui/bot_config/bot_config.h"
#include "ui/dialog_flow/dialog_flow_screen.h"
#include "ui/dialog_flow/dialog_list_model.h"
#include "ui/help_center/category_list_model.h"
#include "ui/help_center/help_cat_title_screen.h"
#include "ui/help_center/help_center_settings_screen.h"
#include "ui/home/chat_info_screen/chat_info_screen.h"
#include "ui/home/chat_info_screen/tag_chips_view.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/chat_screen/chat_team_strip.h"
#include "ui/home/conv_screen/conversation_rows_model.h"
#include "ui/utils/choice_bar.h"
#include "ui/pickers/condition_maker_screen.h"
#include "ui/hooks/hook_list_model.h"
#include "ui/hooks/hook_maker_screen.h"
#include "ui/hooks/hooks_list_screen.h"
#include "ui/menu_maker/menu_maker_screen.h"
#include "ui/menu_maker/menu_tree_model.h"
#include "ui/utils/toggle_switch.h"
#include "ui/widget_settings/training_banner.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/busy_button.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace nuvaro;
using nuvaro::test::answerNextModal;
using nuvaro::test::chooseFromNextMenu;
using Entry = WidgetSettings::Entry;
using Scenario = test::RefusalBench::Scenario;
using test::unless;

namespace {

// The widget behind the content rows, except for training the bot, which works on kDocs. Its
// stored lists are what the screens are counted against.
const QString kShop = QStringLiteral("wishop");
const QString kDocs = QStringLiteral("widocs");
const QString kDocsName = QStringLiteral("Nuvaro Docs");
// A conversation of the docs widget that the demo operator holds.
const QString kJohn = QStringLiteral("vijohncart");
// A conversation of the shop that the demo operator holds, where the operator serves two departments.
const QString kAli = QStringLiteral("vialireza3");
// A visitor of the docs widget that the service meets once the console has read its list.
const QString kNewcomer = QStringLiteral("vinewcomer");

// The rows of a stored content list as the service keeps it.
int storedCount(const Json &state, const char *kind, const QString &widget) {
    const Json &content = state["content"];
    // Both keys are looked up before they are indexed, because indexing a const Json with a key it
    // lacks is undefined. A widget with nothing stored counts as 0.
    if (!content.contains(kind) || !content[kind].contains(widget.toStdString())) return 0;
    // The list is kept as JSON text inside the state, so it is parsed a second time. With
    // exceptions off, broken text gives a discarded value that is no array and counts as 0, while
    // the text of a two-element array gives 2.
    const Json list = Json::parse(content[kind][widget.toStdString()].get<std::string>(), nullptr, false);
    return list.is_array() ? int(list.size()) : 0;
}

// A visitor as the service keeps it.
Json visitorOf(const Json &state, const QString &au) {
    for (const Json &visitor : state["visitors"]) {
        if (visitor["au"] == au.toStdString()) return visitor;
    }
    // An unknown visitor gives a null Json. Asking that temporary for "visits" yields another null
    // of size 0, so the statistics check then expects "0" visits instead of failing here.
    return Json();
}

} // namespace

// The refusal matrix of the automation content and of the live chat: for every operation these screens ask
// for, a refusal and an HTTP 500 through the real screen against the simulator.
class TestRefusalMatrixLiveE2e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row, so begin and end bracket one scenario,
    // not a whole table.
    void init() { m_b.begin(); }
    void cleanup() { m_b.end(); }
    // Qt Test asks for the data rows after initTestCase has returned, so m_scenarios is already
    // full when the rows are added.
    void content_data() { test::RefusalBench::addRows(QStringLiteral("content"), m_scenarios); }
    void content() { runRow(); }
    void chat_data() { test::RefusalBench::addRows(QStringLiteral("chat"), m_scenarios); }
    void chat() { runRow(); }
    // Stands last because Qt Test runs the slots in the order of their declaration: the rows above
    // have asked for their operations by the time this one looks at what was observed.
    void everyOperationCalledHereHasARow();

private:
    void runRow() {
        // Both are cleared first, so that a check cannot pass on the screen or the text of the row
        // before.
        m_screen = nullptr;
        m_typed.clear();
        m_b.runRow(m_scenarios);
    }
    QHash<QString, Scenario> contentScenarios();
    QHash<QString, Scenario> chatScenarios();
    QHash<QString, Scenario> chatMediaScenarios();

    // Opens the settings hub of a widget by the name its data carries, from the inbox. A null
    // result means the inbox did not come up, so callers verify the pointer before they use it.
    WidgetSettings *hubOf(const QString &au) {
        m_b.showInbox();
        // A failed check inside a helper returns from that helper alone, so the failure has to be
        // asked for here before going on.
        if (QTest::currentTestFailed()) return nullptr;
        const Json widget = m_b.widget(au);
        return m_b.openHub(QString::fromStdString(widget["name"].get<std::string>()));
    }
    // The row of this visitor in the shown list, or -1.
    int rowOf(const QString &visitor) const;
    // Opens the conversation with this visitor in the inbox.
    void openConversation(const QString &visitor);
    // Signs in and opens this visitor's chat until the chat and its information have read.
    void reachChat(const QString &visitor);
    static void writesAsNewcomer(test::RefusalBench &b, const QString &text);
    // Looked up at each call and not kept, since an act may close the chat. The result is null
    // without a home screen or an open chat, and the checks test for that.
    ChatScreen *chatScreen() const { return m_b.home() ? m_b.home()->findChild<ChatScreen *>() : nullptr; }
    ChatInfoScreen *infoScreen() const { return m_b.home() ? m_b.home()->findChild<ChatInfoScreen *>() : nullptr; }

    test::RefusalBench m_b;
    // Keyed by operation path, with a suffix after "@" where one operation has a second row. The
    // stored lambdas point back to this object and its bench, so the table must not outlive them.
    QHash<QString, Scenario> m_scenarios;
    // Turns null by itself when the widget is destroyed. The checks rely on it: qobject_cast of a
    // null pointer is null, which they report as the screen having gone.
    QPointer<QWidget> m_screen;
    // What the act typed, or the text by which the check finds it again. A refusal must not cost
    // the operator this text.
    QString m_typed;
};

void TestRefusalMatrixLiveE2e::initTestCase() {
    AppFonts::load();
    m_b.start();
    m_scenarios = contentScenarios();
    // Inserting one hash into another overwrites the value of a key that both hold, so the three
    // tables must not share a key, or a row would silently disappear.
    m_scenarios.insert(chatScenarios());
    m_scenarios.insert(chatMediaScenarios());
}

int TestRefusalMatrixLiveE2e::rowOf(const QString &visitor) const {
    // Without a list there is no model, the loop below does not start, and the visitor counts as
    // not shown.
    const QAbstractItemModel *rows = m_b.list() ? m_b.list()->shownModel() : nullptr;
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(ConversationRowsModel::AuRole).toString() == visitor) return row;
    }
    return -1;
}

void TestRefusalMatrixLiveE2e::openConversation(const QString &visitor) {
    QTRY_VERIFY_WITH_TIMEOUT(m_b.list()->shownModel()->rowCount() > 0, 10000);
    // Looked up once, after the first rows have come. A visitor who is not among them at that
    // moment fails the row at once and is not waited for.
    const int at = rowOf(visitor);
    QVERIFY(at >= 0);
    m_b.list()->openRow(at);
}

void TestRefusalMatrixLiveE2e::reachChat(const QString &visitor) {
    m_b.showInbox();
    // Without this check the steps after a failed inbox would go on and use a list that may not be
    // there.
    if (QTest::currentTestFailed()) return;
    openConversation(visitor);
    if (QTest::currentTestFailed()) return;
    // Both screens are looked up anew on every poll, and the null tests come first, because
    // neither needs to exist yet right after the conversation is opened.
    QTRY_VERIFY_WITH_TIMEOUT(chatScreen() && !chatScreen()->showsLoading() && infoScreen() && !infoScreen()->showsLoading(), 15000);
}

// The newcomer's message as the service's stream brings it; the service's own store is left as it was, so
// that the row sees only what the console changes.
void TestRefusalMatrixLiveE2e::writesAsNewcomer(test::RefusalBench &b, const QString &text) {
    const std::string visitor = kNewcomer.toStdString();
    const std::string widget = kDocs.toStdString();
    const std::string now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    // The channel joins the visitor and the widget, here "vinewcomer-widocs", and the sender is
    // the visitor, so the message reads as an incoming one from somebody not yet in the list.
    const Json message = {{"id", "990001"},
                          {"type", "TEXT"},
                          {"data", text.toStdString()},
                          {"reply", "0"},
                          {"from", visitor},
                          {"time", now},
                          {"visitor", visitor},
                          {"channel", visitor + "-" + widget},
                          {"department", "firstDefault"}};
    // The message travels as JSON text inside the stream's own JSON, hence dump() and not a nested
    // object.
    const Json stream = {{"type", "message"}, {"from", visitor}, {"receivers", Json::array({widget})},
                         {"data", message.dump()}};
    // The room is the widget, the same one that the stream object names as its receiver.
    b.sim->control(QStringLiteral("emit"), Json{{"room", widget}, {"stream", stream}});
}

QHash<QString, Scenario> TestRefusalMatrixLiveE2e::contentScenarios() {
    QHash<QString, Scenario> all;
    // An alias of the member, so lambdas that capture it by reference stay valid after this
    // function has returned. Locals such as entry, kind and shown have to be captured by value,
    // since the table runs them much later.
    test::RefusalBench &b = m_b;

    // A list read: either a retry or the rows the service holds.
    auto listRead = [this, &b](Entry entry, const char *kind, std::function<int(QWidget *)> shown) {
        // The opening stops at the hub, because clicking the entry is what makes the screen read
        // its list, and that read belongs to the act.
        return Scenario{[this] { QVERIFY(m_screen = hubOf(kShop)); },
                        [this, &b, entry] {
                            QTest::mouseClick(qobject_cast<WidgetSettings *>(m_screen)->row(entry), Qt::LeftButton);
                            // From here m_screen is the screen the click brought up and no longer
                            // the hub.
                            m_screen = b.top();
                        },
                        [this, &b, kind, shown] {
                            // An offer to read again is a full answer to a failed read, so the
                            // rows are not counted in that case.
                            if (b.retryPanelShown()) return QString();
                            if (!m_screen) return QStringLiteral("the screen went");
                            const int stored = storedCount(b.state(), kind, kShop);
                            // A screen of another class than the row expects gives -1, which
                            // equals no stored count and is therefore reported.
                            const int rows = shown(m_screen);
                            return unless(rows == stored, QStringLiteral("%1 rows shown, %2 stored").arg(rows).arg(stored));
                        }};
    };
    all[QStringLiteral("hooks/jsons/*.json")] = listRead(Entry::Hooks, "hooks", [](QWidget *screen) {
        auto *hooks = qobject_cast<HooksListScreen *>(screen);
        return hooks ? hooks->model()->rowCount() : -1;
    });
    all[QStringLiteral("php/flows/jsons/*.json")] = listRead(Entry::BotAnswers, "flows", [](QWidget *screen) {
        auto *flow = qobject_cast<DialogFlowScreen *>(screen);
        return flow ? flow->model()->rowCount() : -1;
    });
    // rowCount() without a parent asks for the top level, which is what the outer array of the
    // stored menu holds.
    all[QStringLiteral("php/qa/jsons/*.json")] = listRead(Entry::MenuMessage, "qa", [](QWidget *screen) {
        auto *menu = qobject_cast<MenuMakerScreen *>(screen);
        return menu ? menu->model()->rowCount() : -1;
    });

    all[QStringLiteral("php/hooks/upload.php")] = {
        [this, &b] {
            WidgetSettings *hub = hubOf(kShop);
            QVERIFY(hub);
            m_screen = b.openEntry<HooksListScreen>(hub, Entry::Hooks);
            QVERIFY(m_screen);
        },
        [this, &b] {
            // The maker opens above the list, so it is fetched from the top while m_screen goes on
            // pointing to the list for the check.
            QTest::mouseClick(qobject_cast<HooksListScreen *>(m_screen)->addButton(), Qt::LeftButton);
            auto *maker = qobject_cast<HookMakerScreen *>(b.top());
            QVERIFY(maker);
            m_typed = QStringLiteral("Questions about prices?");
            QTest::keyClicks(maker->messageField(), m_typed);
            // The answer is arranged before the click below, because a dialog run modally holds
            // that click until it is closed.
            answerNextModal<ConditionMakerScreen>([](ConditionMakerScreen *dialog) {
                dialog->choose(QStringLiteral("opOnline"));
                dialog->confirm();
            });
            maker->newConditionButton()->click();
            QTest::mouseClick(maker->okButton(), Qt::LeftButton);
        },
        [this, &b] {
            // Two outcomes pass: the maker is still open with the message as typed, or it has
            // closed and the list shows as many hooks as are stored. With 2 stored and 3 shown,
            // the new hook pretends to be saved and the row fails.
            if (auto *maker = qobject_cast<HookMakerScreen *>(b.top()))
                return unless(maker->messageField()->toPlainText() == m_typed, QStringLiteral("the message typed was lost"));
            auto *hooks = qobject_cast<HooksListScreen *>(m_screen);
            if (!hooks) return QStringLiteral("the hooks went");
            const int stored = storedCount(b.state(), "hooks", kShop);
            return unless(hooks->model()->rowCount() == stored,
                          QStringLiteral("%1 hooks shown, %2 stored").arg(hooks->model()->rowCount()).arg(stored));
        }};

    all[QStringLiteral("flows/upload.php")] = {
        [this, &b] {
            WidgetSettings *hub = hubOf(kShop);
            QVERIFY(hub);
            m_screen = b.openEntry<DialogFlowScreen>(hub, Entry::BotAnswers);
            QVERIFY(m_screen);
        },
        [this] {
            auto *flow = qobject_cast<DialogFlowScreen *>(m_screen);
            // The editor is part of the same screen, so m_screen serves the act and the check
            // without being changed.
            QTest::mouseClick(flow->addButton(), Qt::LeftButton);
            QVERIFY(flow->showsEditor());
            m_typed = QStringLiteral("Paste the code before </body>.");
            QTest::keyClicks(flow->titleField(), QStringLiteral("Install"));
            flow->answerField()->setPlainText(m_typed);
            QTest::mouseClick(flow->okButton(), Qt::LeftButton);
        },
        [this, &b] {
            auto *flow = qobject_cast<DialogFlowScreen *>(m_screen);
            if (!flow) return QStringLiteral("the bot answers went");
            // While the editor is open its text decides the row; once it is closed the count of
            // answers does. An editor that closed over a lost answer cannot hide it, since the
            // count must match what is stored.
            if (flow->showsEditor())
                return unless(flow->answerField()->toPlainText() == m_typed, QStringLiteral("the answer typed was lost"));
            const int stored = storedCount(b.state(), "flows", kShop);
            return unless(flow->model()->rowCount() == stored,
                          QStringLiteral("%1 answers shown, %2 stored").arg(flow->model()->rowCount()).arg(stored));
        }};

    all[QStringLiteral("qa/upload.php")] = {
        [this, &b] {
            WidgetSettings *hub = hubOf(kShop);
            QVERIFY(hub);
            m_screen = b.openEntry<MenuMakerScreen>(hub, Entry::MenuMessage);
            QVERIFY(m_screen);
        },
        [this] {
            auto *menu = qobject_cast<MenuMakerScreen *>(m_screen);
            QTest::mouseClick(menu->addGroupButton(), Qt::LeftButton);
            // The button appears once the menu holds an unsaved edit, so waiting for it shows that
            // the new group has arrived before the save is pressed.
            QTRY_VERIFY(menu->saveButton()->isVisible());
            QTest::mouseClick(menu->saveButton(), Qt::LeftButton);
        },
        [this, &b] {
            auto *menu = qobject_cast<MenuMakerScreen *>(m_screen);
            if (!menu) return QStringLiteral("the menu maker went");
            // With 2 groups stored and 3 shown, the row passes if the save button is visible and
            // idle, as the operator can then press it again. A hidden or busy button fails it.
            const int stored = storedCount(b.state(), "qa", kShop);
            // The new group may stay as an edit not yet stored; it must not be shown as stored.
            if (menu->model()->rowCount() != stored)
                return unless(menu->saveButton()->isVisible() && !menu->saveButton()->isBusy(),
                              QStringLiteral("the unstored group is shown as stored"));
            return QString();
        }};

    all[QStringLiteral("help-center/upload.php")] = {
        [this, &b] {
            WidgetSettings *hub = hubOf(kShop);
            QVERIFY(hub);
            m_screen = b.openEntry<HelpCenterSettingsScreen>(hub, Entry::HelpCenter);
            QVERIFY(m_screen);
        },
        [this] {
            // Prepared ahead of the click that opens the dialog, since its modal loop would keep
            // the lines after the click from running.
            answerNextModal<HelpCatTitleScreen>([](HelpCatTitleScreen *dialog) {
                QTest::keyClicks(dialog->titleField(), QStringLiteral("Gift cards"));
                QTest::keyClicks(dialog->descriptionField(), QStringLiteral("Buying and using gift cards"));
                dialog->okButton()->click();
            });
            QTest::mouseClick(qobject_cast<HelpCenterSettingsScreen *>(m_screen)->addButton(), Qt::LeftButton);
        },
        [this, &b] {
            auto *help = qobject_cast<HelpCenterSettingsScreen *>(m_screen);
            if (!help) return QStringLiteral("the help center went");
            // Stricter than the menu maker: this screen has no unsaved state to fall back on in
            // the check, so a category that is shown but not stored fails the row.
            const int stored = storedCount(b.state(), "help", kShop);
            return unless(help->model()->rowCount() == stored,
                          QStringLiteral("%1 categories shown, %2 stored").arg(help->model()->rowCount()).arg(stored));
        }};

    // Training the bot: the hub offers it once the bot's data changed; a refused training still offers it.
    all[QStringLiteral("bot/embedding.php")] = {
        [this, &b] {
            // Training is offered after the bot's settings have changed, so the opening changes
            // and saves them first. The hub is kept in m_screen because its banner, and not the
            // settings screen, is what the act clicks and the check reads.
            WidgetSettings *hub = hubOf(kDocs);
            QVERIFY(hub);
            m_screen = hub;
            auto *config = b.openEntry<BotConfig>(hub, Entry::AiConfig);
            QVERIFY(config);
            // A click toggles the switch, so it is pressed only when off; pressing it blindly
            // would turn an enabled bot off.
            if (!config->statusSwitch()->isChecked()) config->statusSwitch()->click();
            config->promptField()->setPlainText(QStringLiteral("Answer about the docs."));
            QTRY_VERIFY(config->okButton()->isVisible());
            QTest::mouseClick(config->okButton(), Qt::LeftButton);
            // The button hides once the save is through. Leaving before that could abandon the
            // change that makes the hub offer training.
            QTRY_VERIFY_WITH_TIMEOUT(config->okButton()->isHidden(), 10000);
            QTest::keyClick(config, Qt::Key_Escape);
            // The banner must be visible and at rest before the act, otherwise the click could
            // land on nothing or on a training already under way.
            QTRY_VERIFY_WITH_TIMEOUT(hub->banner()->isVisible() && !hub->banner()->running(), 10000);
        },
        [this] { QTest::mouseClick(qobject_cast<WidgetSettings *>(m_screen)->banner(), Qt::LeftButton); },
        [this] {
            // A banner still running fails as well as a hidden one: after a failure the operator
            // must be able to start the training again.
            auto *hub = qobject_cast<WidgetSettings *>(m_screen);
            if (!hub) return QStringLiteral("the hub went");
            return unless(hub->banner()->isVisible() && !hub->banner()->running(),
                          QStringLiteral("training no longer offered though the service did not train"));
        }};
    return all;
}

QHash<QString, Scenario> TestRefusalMatrixLiveE2e::chatScenarios() {
    QHash<QString, Scenario> all;
    test::RefusalBench &b = m_b;
    // The openings are kept as small lambdas and copied into the scenarios, so the rows can share
    // them after this function has returned.
    auto inInbox = [&b] { b.showInbox(); };
    auto inChatWith = [this](const QString &visitor) { reachChat(visitor); };
    auto inChat = [inChatWith] { inChatWith(kJohn); };
    // Reads when a conversation opens: the chat and its information end their loading, or offer a retry.
    auto readOnOpen = Scenario{
        inInbox,
        [this] { openConversation(kJohn); },
        [this, &b] {
            // The retry panel settles the row. Otherwise both the chat and the information beside
            // it must have stopped loading, as one of them spinning on would leave the operator
            // waiting for nothing.
            if (b.retryPanelShown()) return QString();
            return unless(chatScreen() && !chatScreen()->showsLoading() && infoScreen() && !infoScreen()->showsLoading(),
                          QStringLiteral("still loading"));
        }};
    all[QStringLiteral("chat/receive.php")] = readOnOpen;

    all[QStringLiteral("chat/send.php")] = {
        inChat,
        [this] {
            m_typed = QStringLiteral("Hello from the docs team");
            QTest::keyClicks(chatScreen()->field(), m_typed);
            QTest::keyClick(chatScreen()->field(), Qt::Key_Return);
        },
        [this, &b] {
            // A message that is marked as failed or waiting passes too, since the check looks for
            // the typed text in any row and asks nothing about its state. What fails is a message
            // that has vanished from the chat.
            if (!chatScreen()) return QStringLiteral("the chat went");
            const ChatMessageModel *messages = chatScreen()->messageModel();
            for (int row = 0; row < messages->rowCount(); ++row) {
                if (messages->index(row, 0).data().toString().contains(m_typed)) return QString();
            }
            Q_UNUSED(b);
            return QStringLiteral("the message typed is gone");
        }};
    all[QStringLiteral("vi/set-data.php")] = {
        inChat,
        [this] {
            m_typed = QStringLiteral("John C. Carter");
            // Selecting everything first makes the typed name replace the stored one. Without it
            // the keys would be added to the old name and the comparison in the check would fail.
            infoScreen()->nameField()->selectAll();
            QTest::keyClicks(infoScreen()->nameField(), m_typed);
            QTRY_VERIFY(infoScreen()->saveButton()->isVisible());
            QTest::mouseClick(infoScreen()->saveButton(), Qt::LeftButton);
        },
        [this] {
            if (!infoScreen()) return QStringLiteral("the visitor's information went");
            return unless(infoScreen()->nameField()->text() == m_typed, QStringLiteral("the name typed was lost"));
        }};
    all[QStringLiteral("vi/set-tags.php")] = {
        inChat,
        [this] {
            // Works the other way round from the name: a tag shows as a finished chip, so one that
            // the service did not take must not stay among the chips.
            QTest::keyClicks(infoScreen()->tagField(), QStringLiteral("vip"));
            QTest::keyClick(infoScreen()->tagField(), Qt::Key_Return);
        },
        [this] {
            if (!infoScreen()) return QStringLiteral("the visitor's information went");
            return unless(!infoScreen()->tagChips()->tags().contains(QStringLiteral("vip")),
                          QStringLiteral("a tag the service did not take is shown"));
        }};
    all[QStringLiteral("vi/get-vi-statics.php")] = {
        inChat,
        [this] { QTest::mouseClick(infoScreen()->staticsButton(), Qt::LeftButton); },
        [this] {
            if (!infoScreen()) return QStringLiteral("the visitor's information went");
            // The check asks for no figures, just that the button can be pressed again after the
            // failed read.
            return unless(!infoScreen()->staticsButton()->isBusy(), QStringLiteral("still busy"));
        }};
    // The service still gives the conversation to the demo operator (or the chat ended on screen).
    auto heldByDemoOf = [this, &b](const QString &au) {
        // Reads the state afresh, as the question is who holds the conversation after the act and
        // not before it.
        const Json stored = b.state();
        for (const Json &visitor : stored["visitors"]) {
            if (visitor["au"] != au.toStdString()) continue;
            const QString holder = QString::fromStdString(visitor["activeOp"].get<std::string>());
            // Matched with contains, so the operator counts as a holder even if the field carries
            // more than this one id. A closed chat passes too, because the screen then no longer
            // claims anything about the conversation.
            return unless(holder.contains(QStringLiteral("opdemo")) || !chatScreen(),
                          QStringLiteral("the service holds %1").arg(holder));
        }
        return QStringLiteral("the visitor is gone");
    };
    auto heldByDemo = [heldByDemoOf] { return heldByDemoOf(kJohn); };
    // The chat's menu: the act asks once before it goes, so a first alert tells nothing of the outcome.
    auto menuAct = [this, inChatWith, heldByDemoOf](std::function<QString()> text, const QString &visitor = kJohn) {
        // The label comes as a function, so it is read when the act runs and not while the table
        // is being built. After the check, three fields stay empty and the last one is 1, for the
        // single question the act asks before it goes.
        return Scenario{[inChatWith, visitor] { inChatWith(visitor); },
                        [this, text] {
                            // The choice is set up before the click, because an open menu may hold
                            // the click until something is chosen.
                            chooseFromNextMenu(text());
                            chatScreen()->menuButton()->click();
                        },
                        [heldByDemoOf, visitor] { return heldByDemoOf(visitor); },
                        {},
                        {},
                        {},
                        1};
    };
    all[QStringLiteral("chat/close.php")] = menuAct([this] { return m_b.f.texts->chatCloseConversation(); });
    // Closing on every team, in a conversation where the operator serves two departments.
    Scenario closeAllTeams = menuAct([this] { return m_b.f.texts->chatCloseAllTeams(); }, kAli);
    // Replaces the plain opening to make sure of the premise: with a single department, closing on
    // every team would be the same as closing the conversation, and the row would prove nothing of
    // its own.
    closeAllTeams.open = [this, inChatWith] {
        inChatWith(kAli);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(chatScreen()->teamStrip()->tabs().size() >= 2, "the conversation shows a single department");
    };
    // The suffix keeps this row apart from the plain close. Under the bare path it would overwrite
    // that row, as a hash holds one scenario per key.
    all[QStringLiteral("chat/close.php@allTeams")] = closeAllTeams;
    all[QStringLiteral("conv/block.php")] = menuAct([this] { return m_b.f.texts->chatBlock(); });

    // Moving: the chat's menu puts the list in move mode, where the operator picks a colleague. A move the
    // service did not take leaves the conversation with its holder and move mode on to choose again.
    all[QStringLiteral("vi/set-op.php")] = {
        inChat,
        [this, &b] {
            chooseFromNextMenu(b.f.texts->chatMove());
            chatScreen()->menuButton()->click();
            ConvScreen *list = b.list();
            // All three signs are awaited together: the tab alone may change before its rows are
            // there, and opening row 0 needs a colleague to pick.
            QTRY_VERIFY_WITH_TIMEOUT(list->currentTab() == ConvScreen::PartnersTab &&
                                         list->cancelMoveButton()->isVisible() && list->shownModel()->rowCount() > 0,
                                     5000);
            list->openRow(0);
        },
        [&b, heldByDemo] {
            // An empty answer means the conversation is still with its holder, and the check goes
            // on to move mode. Any other answer is already the complaint and is passed on.
            const QString holder = heldByDemo();
            if (!holder.isEmpty()) return holder;
            return unless(b.list() && b.list()->cancelMoveButton()->isVisible(),
                          QStringLiteral("move mode ended though nothing moved"));
        }};

    // A colleague's chat opens from the partners tab and tells the service it was opened.
    all[QStringLiteral("chat/op-chat-click.php")] = {
        inInbox,
        [&b] {
            ConvScreen *list = b.list();
            list->showTab(ConvScreen::PartnersTab);
            // The partners may come after the tab is shown, so the first row is opened once there
            // is one.
            QTRY_VERIFY(list->shownModel()->rowCount() > 0);
            list->openRow(0);
        },
        [this] {
            // Telling the service is a side matter here: the colleague's chat must finish loading
            // even when that call fails.
            return unless(chatScreen() && !chatScreen()->showsLoading(), QStringLiteral("the colleague's chat did not open"));
        }};


    // A visitor the console has not met writes: the stream's message names it, and the console fetches it.
    // One that cannot be fetched leaves the list short, so the list says it and offers to read it again.
    all[QStringLiteral("vi/get-vi.php")] = {
        [this, &b] {
            b.showInbox();
            if (QTest::currentTestFailed()) return;
            // Met after the console has read its list on joining the stream, so that only the message names it.
            QTRY_COMPARE_WITH_TIMEOUT(b.f.app->streamStatus().state(), StreamStatus::State::Live, 15000);
            // Adds the visitor to the service's own data, so there is something to fetch once the
            // message names it.
            b.sim->control(QStringLiteral("visitor/new"),
                           Json{{"au", kNewcomer.toStdString()}, {"widget", kDocs.toStdString()}, {"name", "Nora"}});
        },
        [&b] { writesAsNewcomer(b, QStringLiteral("Hello, is anyone there?")); },
        [this, &b] {
            // Passes if the newcomer is listed after all, or if the list says that something is
            // missing. A list that shows neither would hide a waiting visitor from the operator.
            if (rowOf(kNewcomer) >= 0) return QString();
            return unless(b.list() && b.list()->listFailedNotice()->isVisible(),
                          QStringLiteral("the newcomer's conversation is neither shown nor said to be missing"));
        }};

    return all;
}

// The conversation's media and the visitor's statistics: each row reaches John's chat first.
QHash<QString, Scenario> TestRefusalMatrixLiveE2e::chatMediaScenarios() {
    QHash<QString, Scenario> all;
    test::RefusalBench &b = m_b;
    auto inChat = [this] { reachChat(kJohn); };

    // The place and the rating follow the statistics; without them the visits still stand, and no place or
    // rating shows that the service did not give.
    auto statisticsExtra = [this, &b, inChat](std::function<QString(ChatInfoScreen *)> shownExtra) {
        // Shared by two rows that press the same button and differ in the value they inspect,
        // which shownExtra returns and which must be empty.
        return Scenario{inChat,
                        [this] { QTest::mouseClick(infoScreen()->staticsButton(), Qt::LeftButton); },
                        [this, &b, shownExtra] {
                            ChatInfoScreen *info = infoScreen();
                            if (!info) return QStringLiteral("the visitor's information went");
                            // Turned into text because the screen gives its figure as text. Three
                            // stored visits must therefore show as "3".
                            const QString visits = QString::number(visitorOf(b.state(), kJohn)["visits"].size());
                            // The visits are checked first: the failing call concerns the extra
                            // value alone, so the figure must be right in spite of it.
                            if (info->shownVisits() != visits)
                                return QStringLiteral("%1 visits shown, %2 stored").arg(info->shownVisits(), visits);
                            const QString extra = shownExtra(info);
                            return unless(extra.isEmpty(), QStringLiteral("shows %1, which the service did not give").arg(extra));
                        }};
    };
    all[QStringLiteral("util/ip-information.php")] =
        statisticsExtra([](ChatInfoScreen *info) { return info->shownLocation(); });
    all[QStringLiteral("vi/get-vi-rate.php")] =
        statisticsExtra([](ChatInfoScreen *info) { return info->shownSatisfaction(); });

    // An upload that was not stored stays offered with "Send again", and no file shows as sent.
    auto uploadStays = [this] {
        ChatScreen *chat = chatScreen();
        if (!chat) return QStringLiteral("the chat went");
        // The line that offers the upload again is required before the messages are looked at,
        // since a failed upload that leaves no trace is the worse outcome.
        if (!chat->uploadFailedLine()->isVisible()) return QStringLiteral("the upload vanished without a way to send it again");
        const ChatMessageModel *messages = chat->messageModel();
        // The rows are searched for the name of the file that the attachment row writes to disk;
        // finding it there means the chat presents the file as a message.
        for (int row = 0; row < messages->rowCount(); ++row) {
            const QString text = messages->index(row, 0).data().toString();
            if (text.contains(QStringLiteral("price-list.pdf")))
                return QStringLiteral("the file shows as sent");
        }
        return QString();
    };
    all[QStringLiteral("php/chat/upload-file.php")] = {
        [this, &b, inChat] {
            const QString path = b.dir.filePath(QStringLiteral("price-list.pdf"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4 the price list");
            file.close();
            // Stands in for the file dialog of the desktop, which a test could not operate. The
            // path is captured by value, as the function is called after this opening has ended.
            b.f.ui->desktop.chooseFile = [path](QWidget *, const QString &) { return path; };
            inChat();
        },
        [this] { QTest::mouseClick(chatScreen()->attachButton(), Qt::LeftButton); },
        uploadStays};
    all[QStringLiteral("php/chat/upload-voice-file.php")] = {
        [&b, inChat] {
            // Replaces the real microphone with fixed bytes. It is set before the chat opens, so a
            // chat that makes its recorder while opening gets this one too.
            b.f.ui->desktop.makeRecorder = [](QObject *parent) {
                return new test::FakeVoiceRecorder(QByteArray("a recorded clip"), parent);
            };
            inChat();
        },
        [this] {
            // One button serves for both ends of a recording, so the upload comes out of two
            // presses.
            QTest::mouseClick(chatScreen()->micButton(), Qt::LeftButton);
            QTest::mouseClick(chatScreen()->micButton(), Qt::LeftButton);
        },
        uploadStays};

    // The archive's visits: a failed read offers to read again, never an empty list.
    all[QStringLiteral("vi/visits.php")] = {
        [&b] { b.showInbox(); },
        [&b] {
            QTest::mouseClick(b.list()->tabs()->choice(ConvScreen::ArchiveTab), Qt::LeftButton);
            // Segments count from 0, so this is the second one, the visits.
            QTest::mouseClick(b.list()->archiveSegments()->choice(1), Qt::LeftButton);
        },
        [&b] {
            // The panel has to be visible whatever the rows say. The row count goes into the
            // complaint to tell an empty list from one with old rows.
            if (b.list()->visitsRetryPanel()->isVisible()) return QString();
            return QStringLiteral("%1 visitors shown and no retry offered").arg(b.list()->shownModel()->rowCount());
        }};
    return all;
}

void TestRefusalMatrixLiveE2e::everyOperationCalledHereHasARow() { m_b.verifyObservedHaveRows(); }

// Starts a full widget application, which the screens need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestRefusalMatrixLiveE2e)
#include "tst_refusal_matrix_live_e2e.moc"
