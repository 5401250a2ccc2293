/*
 * Drives the hooks, chat menu, dialog flow, help center, bot settings, bot credit and group
 * message features against fake repositories and real widgets. The holder structs put stored files
 * and canned answers into a fake service client, build a bloc over it and send the load event, so
 * a test starts from a loaded state and then checks the bloc's state and the last request sent.
 * Screens are mostly driven by handing them states directly. Files and answers have to be in place
 * before an event is added, because the tests read the result straight after adding it. The test
 * class shares one interface fixture and one list of windows, both renewed around each test.
 */
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "core/link_text.h"
#include "core/service_address.h"
#include "data/hook.h"
#include "data/menu_chat.h"
#include "support/await_task.h"
#include "support/clipped_text.h"
#include "support/dialog_answerer.h"
#include "support/fake_repositories.h"
#include "support/invoice_fixture.h"
#include "support/json_fixture.h"
#include "support/painted_text.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/bot_charge/ai_price.h"
#include "ui/bot_charge/bloc/widget_bot_charge_bloc.h"
#include "ui/bot_charge/make_ai_invoice_screen.h"
#include "ui/bot_charge/widget_bot_charge.h"
#include "ui/bot_config/bloc/bot_config_bloc.h"
#include "ui/bot_config/bot_config.h"
#include "ui/dialog_flow/bloc/dialog_flow_bloc.h"
#include "ui/dialog_flow/dialog_flow_screen.h"
#include "ui/dialog_flow/dialog_list_model.h"
#include "ui/group_mess/bloc/group_mess_bloc.h"
#include "ui/group_mess/group_mess_screen.h"
#include "ui/help_center/article_element_delegate.h"
#include "ui/help_center/article_element_model.h"
#include "ui/help_center/article_maker_screen.h"
#include "ui/help_center/article_media_view.h"
#include "ui/help_center/article_mediare_dialog.h"
#include "ui/help_center/article_text_dialog.h"
#include "ui/help_center/bloc/help_center_settings_bloc.h"
#include "ui/help_center/category_list_model.h"
#include "ui/help_center/help_cat_title_screen.h"
#include "ui/help_center/help_center_edits.h"
#include "ui/help_center/help_center_settings_screen.h"
#include "ui/help_center/help_questions_dialog_screen.h"
#include "ui/help_center/widget_article.h"
#include "ui/hooks/bloc/widget_hooks_bloc.h"
#include "ui/pickers/condition_maker_screen.h"
#include "ui/hooks/hook_maker_screen.h"
#include "ui/hooks/hooks_list_screen.h"
#include "ui/invoices/invoice_list_model.h"
#include "ui/menu_maker/bloc/menu_maker_bloc.h"
#include "ui/menu_maker/menu_edits.h"
#include "ui/menu_maker/menu_maker_screen.h"
#include "ui/menu_maker/menu_tree_model.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/copyable_selectable_text.h"
#include "ui/utils/notice_box.h"
#include "ui/utils/panel_dialog.h"
#include "ui/utils/reorder_list_view.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/toggle_switch.h"
#include "ui/widget_settings/bloc/wi_settings_bloc.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

using namespace nuvaro;

namespace {

// The "w1" in these names has to agree with the au of widget(), since the blocs and repositories
// under test ask for the file of that widget. The php/ prefix sits on the file for menus and flows
// but on the upload for hooks, so one path cannot be derived from another.
const QString kHooksFile = QStringLiteral("hooks/jsons/w1.json");
const QString kHooksUpload = QStringLiteral("php/hooks/upload.php");
const QString kMenuFile = QStringLiteral("php/qa/jsons/w1.json");
const QString kMenuUpload = QStringLiteral("qa/upload.php");
const QString kFlowFile = QStringLiteral("php/flows/jsons/w1.json");
const QString kFlowUpload = QStringLiteral("flows/upload.php");
// A fixed clock value handed to blocs and screens that take a clock, so that stored markers and
// invoice dates can be compared exactly instead of within a tolerance.
constexpr qint64 kNow = 1765000000000;

// The au selects the stored files above. The name matters too: the group message test looks for
// "Nova Books" in the question put to the operator.
MWidget widget() {
    MWidget made;
    made.au = QStringLiteral("w1");
    made.name = QStringLiteral("Nova Books");
    return made;
}

// The service's record of widget "w1" with this configuration.
Json widgetRecord(WiConfig config) {
    Json record = test::j("{\"id\":\"1\",\"au\":\"w1\",\"name\":\"Nova\",\"title\":\"t\",\"content\":\"c\"}");
    // The configuration travels as a string inside the record, not as a nested object, so it is
    // serialised here before it is put in.
    record["config"] = config.toString().toStdString();
    return record;
}

// Takes the English entry for the code from the catalogue and fills in its value. The lookup
// result is dereferenced unchecked, so the code must be one the catalogue holds. Without a value
// the result equals the catalogue entry with an empty value, which is how tests write the expected
// condition for kinds that take none.
Condition condition(const char *code, const char *value = "") {
    Condition made = *Condition::fromCatalogue(QString::fromLatin1(code), false);
    made.v = QString::fromLatin1(value);
    return made;
}

// Every hook made here has the same single condition and is not a once-only one, so two of them
// differ just in code and message. Deletion tests pass an empty message, which works because the
// hook to delete is found by its code.
Hook hook(const char *code, const char *message) {
    return Hook{QString::fromLatin1(code), QString::fromLatin1(message), false, {condition("opOnline")}};
}

// A null and an empty `children` mean different things. Null leaves the item without any command,
// while "" gives it a show-menu command that lists nothing yet. The children are codes joined with
// "-", as in "a-b". The title is the code, so expected titles are easy to write.
MenuChat button(const char *code, const char *children = nullptr) {
    MenuChat item;
    item.code = QString::fromLatin1(code);
    item.title = item.code;
    if (children)
        item.jobs = {Condition{MenuChat::kShowMenu, QStringLiteral("Show next question"), true,
                               QString::fromLatin1(children)}};
    return item;
}

// Passing nullptr as `children` gives a group that has no menu command at all, which is the case
// where opening the group has to add the command and so changes the menu.
MenuChat group(const char *code, const char *children) {
    MenuChat item = button(code, children);
    item.itsGroup = true;
    return item;
}

// Works for records that call their code `code`: menu items, categories, article elements and
// invoices here. Hook and MDialog name theirs `t` and `c`, so they do not fit.
template <class Record>
QStringList codes(const QList<Record> &records) {
    QStringList found;
    for (const Record &record : records)
        found.append(record.code);
    return found;
}

// Fetches the bloc's current state as the expected type and throws if another one is held, so a
// wrong state stops the test instead of being read through a null pointer. The result refers to
// the state inside the bloc, so read it before adding another event, or copy it if both the old
// and the new values are needed.
template <class State>
const State &shown(const auto &bloc) {
    const State *state = std::get_if<State>(&bloc.state());
    if (!state) throw std::runtime_error("another state is shown");
    return *state;
}

// Fake repositories with a hooks bloc on top. By the time the constructor returns, the stored
// hooks have been read, and loaded() can be called without waiting. The upload is answered with
// success by default; a test that wants a refusal replaces that answer before it adds its event.
struct HooksHolder : test::FakeRepositories {
    std::shared_ptr<WidgetHooksBloc> bloc;

    explicit HooksHolder(const QList<Hook> &stored) {
        client.files.insert(kHooksFile, Hook::listToJson(stored));
        client.answerOk(kHooksUpload, Json(true));
        bloc = std::make_shared<WidgetHooksBloc>(WidgetHooksBloc::Repositories{operators, widgets, visitors},
                                                 widget());
        bloc->add(WidgetHooksLoadEvent{});
    }
    const WidgetHooksAllLoaded &loaded() const { return shown<WidgetHooksAllLoaded>(*bloc); }
    // Decodes the list out of the most recent request, so it is meaningful just after an upload.
    // If another request has gone out since, its "json" value is not the hooks list.
    QList<Hook> sent() const { return answerHooks(json::parse(client.last().value(QStringLiteral("json")))); }
    static QList<Hook> answerHooks(const Json &list) {
        QList<Hook> hooks;
        for (const Json &item : list)
            hooks.append(Hook::fromJson(item));
        return hooks;
    }
};

struct MenuHolder : test::FakeRepositories {
    std::shared_ptr<MenuMakerBloc> bloc;

    // With std::nullopt no menu file is put into the client, which stands for a widget that never
    // stored a menu. An empty list would instead be stored as "[]".
    explicit MenuHolder(std::optional<QList<MenuChat>> stored) {
        if (stored) client.files.insert(kMenuFile, MenuChat::listToJson(*stored));
        client.answerOk(kMenuUpload, Json(true));
        bloc = std::make_shared<MenuMakerBloc>(MenuMakerBloc::Repositories{operators, widgets, visitors},
                                               widget(), false);
        bloc->add(MenuMakerEventLoadAll{});
    }
    const MenuMakerItemLoaded &loaded() const { return shown<MenuMakerItemLoaded>(*bloc); }
    // The codes from the top of the menu down to the open item. The first is "main", the top
    // itself, which is part of the path but not of the stored data.
    QStringList pathCodes() const { return codes(loaded().path); }
};

// An entry of a dialog flow. `parent` is the code of the entry it hangs under, "main" being the
// top. Tests pass "" for both code and parent to act as a new entry typed by the operator, and
// expect the bloc to fill in both.
MDialog node(const char *code, const char *title, const char *answer, const char *parent = "main") {
    MDialog made;
    made.c = QString::fromLatin1(code);
    made.t = QString::fromLatin1(title);
    made.r = QString::fromLatin1(answer);
    made.df = QString::fromLatin1(parent);
    return made;
}

// Each article gets its code as its title and has no elements, so comparing codes is enough to
// tell which articles a category holds.
HelpCat category(const char *code, std::initializer_list<const char *> articles) {
    HelpCat made;
    made.code = QString::fromLatin1(code);
    for (const char *article : articles)
        made.questions.append(
            HelpQustion{QString::fromLatin1(article), QString::fromLatin1(article), {}, {}});
    return made;
}

// Takes raw JSON instead of a list of entries, because one test has to store forms that the record
// writer does not produce by itself, such as the older line break marker.
struct FlowHolder : test::FakeRepositories {
    std::shared_ptr<DialogFlowBloc> bloc;

    explicit FlowHolder(std::optional<Json> stored) {
        if (stored) client.files.insert(kFlowFile, *stored);
        client.answerOk(kFlowUpload, Json(true));
        bloc = std::make_shared<DialogFlowBloc>(DialogFlowBloc::Repositories{operators, widgets, visitors},
                                                [] { return kNow; });
        bloc->add(DialogFlowLoadAll{QStringLiteral("w1")});
    }
    const DialogFlowLoaded &loaded() const { return shown<DialogFlowLoaded>(*bloc); }
    QList<MDialog> sent() const {
        return MDialog::listFromJson(json::parse(client.last().value(QStringLiteral("json"))));
    }
    // The time noted for the bot's data of this widget. It is empty until a store has been
    // accepted, so tests use it both to check the value and to prove that a refused store left no
    // mark.
    std::optional<QString> marker() {
        return operators.serverTime(WiSettingsBloc::lastBotDataSetKey(QStringLiteral("w1")));
    }
};

} // namespace

// Qt Test runs each private slot as a test, calling init() before and cleanup() after it, and does
// so for each row where a slot has a matching `_data` slot. A slot's name and its `_data` partner
// therefore have to be changed together, and rows cannot pass windows or fixture state on to one
// another.
class TestAutomationContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    // Records.
    void hooksAreWrittenInTheirStoredForm();
    void storedListsTellAFailedReadFromAnEmptyOne_data();
    void storedListsTellAFailedReadFromAnEmptyOne();
    void menusAreWrittenInTheirStoredForm();
    void conditionCatalogue_data();
    void conditionCatalogue();
    // Hooks.
    void hookUpdateReplacesInPlaceOrAppends();
    void refusedStoresKeepWhatTheServiceHolds();
    void hookMakerNeedsAMessageAndACondition();
    void conditionMakerAsksForAValueOnlyWhenOneIsTaken();
    // Menus.
    void groupsAndButtonsAreNamedAndOpened();
    void deleteTakesTheItemAndWhatOnlyItListed();
    void saveSendsTheFlatListWithoutTheTop();
    void emptyAnswerIsAnEmptyMenu();
    void treeFollowsTheMenuCommands();
    void linksOtherThanWebAddressesAreRefused();
    void leavingWithUnsavedChangesAsks();
    void menuConditionsAreChangedAndRemovedFromTheirRows();
    void conditionMakerOpensFilledToChangeACondition();
    // Dialog flows.
    void flowChangesAreStoredAndMarked();
    void refusedFlowStoresAreUndone();
    void flowEditorKeepsWhatWasTyped();
    // Help center.
    void featuredArticlesFollowTheArticles();
    void elementMovesKeepTheTitleFirst();
    void embeddedVideosNeedAnHttpsFrame_data();
    void embeddedVideosNeedAnHttpsFrame();
    void helpCenterStoresWithItsFeaturedArticles();
    void refusedHelpCenterStoreReadsAgain();
    void attachModeHandsBackTheChosenArticle();
    void categoriesMoveAndOfferTheirMenu();
    void articleMakerNeedsATitleAndKeepsItFirst();
    void articleParagraphsReadInTheirOwnDirection();
    void mediaLinksAreChecked_data();
    void mediaLinksAreChecked();
    void pictureLinksAreKeptAsTheArticlePageShowsThem_data();
    void pictureLinksAreKeptAsTheArticlePageShowsThem();
    void helpCenterPanelsShowEveryLine_data();
    void helpCenterPanelsShowEveryLine();
    void articlePageShowsOnlySafeMedia();
    void aiPriceFollowsItsBands_data();
    void aiPriceFollowsItsBands();
    void noOrderWithoutADollarPrice();
    void botConfigFillsOnceAndStoresOneLinePrompt();
    void botAnswerCapTakesPersianDigits();
    void refusedBotConfigStoreIsSaid();
    void aiInvoicesAreTheWidgetsNewestFirst();
    void aiOrdersAreSentForTheWidget();
    void groupSendParameters_data();
    void groupSendParameters();
    void groupResultIsSaidOnce();
    void groupSendAsksOnceNamingWhomItReaches_data();
    void groupSendAsksOnceNamingWhomItReaches();
    void groupTextOfOnlyBlanksIsNotSent_data();
    void groupTextOfOnlyBlanksIsNotSent();
    // Stored lists that could not be read.
    void failedReadsAreNeverTheBaseOfAChange();
    void failedReadsShowOnlyARetry();
    void refusedFeaturedArticlesAreSaidAndReadAgain();
    void refusedBotConfigKeepsWhatWasTyped();
    void menusWithAnInvalidLinkAreNotStored();

private:
    // Returns a shown screen that m_windows owns, so callers must not delete it.
    MenuMakerScreen *menuScreen(MenuMakerScreen::Setup setup);

    test::StoreFixture m_store;
    test::UiFixture m_f;
    // Windows made with new and no parent. They are added straight after construction, because a
    // failing QCOMPARE or QVERIFY returns from the test at once and anything not listed by then
    // would never be deleted.
    QList<QWidget *> m_windows;
};

// The interface language is English, so literal texts in the tests such as "Enter the title" or "6
// Dollar" depend on this argument.
void TestAutomationContent::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
}

// The windows go first because they were built with a reference to the interface object that m_f
// holds. Resetting the fixture before deleting them would leave their destructors with a dangling
// reference. Clearing the list keeps the next test from deleting them twice.
void TestAutomationContent::cleanup() {
    qDeleteAll(m_windows);
    m_windows.clear();
    m_f.reset();
}

// Compares the whole written text, so key names, key order and the form of each value are fixed by
// it. Booleans are written as the strings "true" and "false", not as JSON booleans.
void TestAutomationContent::hooksAreWrittenInTheirStoredForm() {
    const Hook cart{QStringLiteral("hcart00001"),
                    QStringLiteral("Need help?"),
                    true,
                    {condition("addressCon", "/cart"), condition("opOnline")}};
    const QString written = json::dump(Hook::listToJson({cart}));
    QCOMPARE(
        written,
        QStringLiteral(
            "[{\"t\":\"hcart00001\",\"m\":\"Need help?\",\"o\":\"true\",\"c\":["
            "{\"c\":\"addressCon\",\"t\":\"If the page address contains\",\"hv\":\"true\",\"v\":\"/cart\"},"
            "{\"c\":\"opOnline\",\"t\":\"The operator was online\",\"hv\":\"false\",\"v\":\"\"}]}]"));
    // Read back through the repository: null items skipped, a JSON true is not the text "true".
    test::FakeRepositories r;
    // Starts from the text just written and damages it in three ways: a null item is appended, and
    // a condition's "hv" and the hook's "o" become real JSON booleans. Reading gives one hook,
    // with both flags false, because just the text "true" counts as true. A null item is passed
    // over, unlike an item with a mistyped code, which makes the entire read fail in the next
    // test.
    Json stored = json::parse(written);
    stored.push_back(nullptr);
    stored[0]["c"][1]["hv"] = true;
    stored[0]["o"] = true;
    r.client.files.insert(kHooksFile, stored);
    const auto read = test::awaitTask(r.widgets.getHooks(QStringLiteral("w1")));
    QVERIFY(read);
    QCOMPARE(read->size(), 1);
    QCOMPARE(read->first().c.at(0), cart.c.at(0));
    QVERIFY(!read->first().c.at(1).hv);
    QVERIFY(!read->first().o);
    QCOMPARE(r.client.last().query.first().first, QStringLiteral("un"));
}

namespace {

using Outcome = ListRead<Hook>::Outcome;

// One stored list read through its repository operation: what the read gave, and how many items it holds.
// `file`: the stored JSON text, none for an empty body.
std::pair<int, qsizetype> readStored(const QString &kind, const QString &file, bool unreachable) {
    test::FakeRepositories r;
    const QHash<QString, QString> paths{{"hooks", kHooksFile},
                                        {"menu", kMenuFile},
                                        {"flow", kFlowFile},
                                        {"help", QStringLiteral("help-center/jsons/w1.json")}};
    // An entry without a value makes the client answer with an empty body. That is kept apart from
    // "[]", which is a body holding a list with no items.
    r.client.files.insert(paths.value(kind),
                          file.isEmpty() ? std::optional<Json>() : std::optional(json::parse(file)));
    // The content stays stored while its path is unreachable, so a failed outcome here comes from
    // the missing answer and not from missing data.
    if (unreachable) r.client.unreachable.insert(paths.value(kind));
    const QString au = QStringLiteral("w1");
    // A generic lambda, because the four reads give results of different item types. The outcome
    // is turned into an int so that all kinds share one return type and one column type in the
    // test data.
    auto outcome = [](const auto &read) { return std::make_pair(int(read.outcome()), read.items().size()); };
    if (kind == QLatin1String("hooks")) return outcome(test::awaitTask(r.widgets.getHooks(au)));
    if (kind == QLatin1String("menu")) return outcome(test::awaitTask(r.widgets.getQAButtons(au)));
    if (kind == QLatin1String("flow")) return outcome(test::awaitTask(r.widgets.getDialogFlow(au)));
    return outcome(test::awaitTask(r.widgets.getHelpCenter(au)));
}

} // namespace

// Builds the same six cases for each of the four kinds, 24 rows in all. The point is the three-way
// result: a list that was read, possibly with no items; nothing stored; and a failed read. Code
// that treated the last as an empty list could overwrite the operator's content with the next
// store.
void TestAutomationContent::storedListsTellAFailedReadFromAnEmptyOne_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("items");
    const QHash<QString, Json> one{{"hooks", Hook::listToJson({hook("a", "first")})},
                                   {"menu", MenuChat::listToJson({group("g1", "")})},
                                   {"flow", MDialog::listToJson({node("q1", "Hours", "9 to 5")})},
                                   {"help", HelpCat::listToJson({category("c1", {"a1"})})}};
    // Each kind's own mistyped item: a code that is a number.
    const QHash<QString, QString> badItem{{"hooks", R"([{"t":1,"m":"x","o":"false","c":[]}])"},
                                          {"menu", R"([{"code":1}])"},
                                          {"flow", R"([{"c":1,"w":[],"r":"","df":"main"}])"},
                                          {"help", R"([{"code":1,"title":"","content":"","questions":[]}])"}};
    const int read = int(Outcome::Read);
    const int failed = int(Outcome::Failed);
    // Both a reply that is an object instead of a list and a list with one unreadable item count
    // as failed and give 0 items. A partly readable list is not handed out in part, since storing
    // it back would drop the rest.
    for (const QString kind : {"hooks", "menu", "flow", "help"}) {
        const QByteArray name = kind.toLatin1();
        const QString list = json::dump(one.value(kind));
        QTest::newRow(name + ": a list") << kind << list << false << read << 1;
        QTest::newRow(name + ": an empty list") << kind << "[]" << false << read << 0;
        QTest::newRow(name + ": an empty body") << kind << "" << false << int(Outcome::NothingStored) << 0;
        QTest::newRow(name + ": no answer") << kind << list << true << failed << 0;
        QTest::newRow(name + ": not a list")
            << kind << R"({"status_message":"Fail"})" << false << failed << 0;
        QTest::newRow(name + ": an item that does not read")
            << kind << badItem.value(kind) << false << failed << 0;
    }
}

void TestAutomationContent::storedListsTellAFailedReadFromAnEmptyOne() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(bool, unreachable);
    QFETCH(int, outcome);
    QFETCH(int, items);
    // A kind that readStored() does not recognise is read as the help center, so a new kind needs
    // a branch there as well as rows in the data.
    const auto [read, size] = readStored(kind, file, unreachable);
    QCOMPARE(read, outcome);
    QCOMPARE(int(size), items);
}

void TestAutomationContent::menusAreWrittenInTheirStoredForm() {
    MenuChat item = button("b1");
    item.title = QStringLiteral("Shipping");
    item.message = QStringLiteral("1-4 days");
    // Takes a real command from the English catalogue, so the stored text of a command is checked
    // together with its code. The entry is dereferenced unchecked; "nothing" has to exist in the
    // catalogue.
    item.jobs = {*catalogueEntry(MenuChat::commandCatalogue(false), QStringLiteral("nothing"))};
    item.conditions = {condition("noConv")};
    QCOMPARE(json::dump(item.toJson()),
             QStringLiteral(
                 "{\"code\":\"b1\",\"title\":\"Shipping\",\"itsGroup\":\"false\",\"message\":\"1-4 days\","
                 "\"jobs\":[{\"c\":\"nothing\",\"t\":\"Don't do anything\",\"hv\":\"false\",\"v\":\"\"}],"
                 "\"conditions\":[{\"c\":\"noConv\",\"t\":\"The user dont have "
                 "conversation\",\"hv\":\"false\",\"v\":\"\"}]}"));
    QCOMPARE(MenuChat::fromJson(item.toJson()), item);
    // Splitting "a--b-" at each "-" gives "a", "", "b" and "". The empty parts are dropped,
    // leaving a and b, so a doubled or trailing separator in stored data does not produce a child
    // without a code.
    QCOMPARE(group("g1", "a--b-").childCodes(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // The title of the top is Persian even though the fixture runs in English: root() takes no
    // language.
    QCOMPARE(MenuChat::root().title, QStringLiteral("مجموعه گزینه ها"));
}

// The place column fixes the order of the catalogue, which is also the order in which the
// condition maker can offer it. The wording is compared to the letter, and the same wording is
// written into stored hooks and menus, so changing a text changes what is stored. Of the six, the
// two address conditions take a value.
void TestAutomationContent::conditionCatalogue_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hv");
    QTest::addColumn<QString>("persian");
    QTest::addColumn<QString>("english");
    QTest::newRow("addressEq") << 0 << "addressEq" << true << "آدرس صفحه برابر بود با"
                               << "If the page address was equal to";
    QTest::newRow("addressCon") << 1 << "addressCon" << true << "آدرس صفحه شامل"
                                << "If the page address contains";
    QTest::newRow("opOnline") << 2 << "opOnline" << false << "اپراتوری آنلاین بود"
                              << "The operator was online";
    QTest::newRow("opOff") << 3 << "opOff" << false << "اپراتور ها آفلاین بودند"
                           << "The operator was offline";
    QTest::newRow("haveConv") << 4 << "haveConv" << false << "کاربر گفتگویی ای داشت"
                              << "The user have conversation";
    QTest::newRow("noConv") << 5 << "noConv" << false << "کاربر گفتگویی نداشت"
                            << "The user dont have conversation";
}

// The argument of catalogue() picks the language, true for Persian. Codes and the need for a value
// have to be the same in both lists, and the value starts empty.
void TestAutomationContent::conditionCatalogue() {
    QFETCH(int, place);
    QFETCH(QString, code);
    QFETCH(bool, hv);
    QFETCH(QString, persian);
    QFETCH(QString, english);
    QCOMPARE(Condition::catalogue(true).at(place), (Condition{code, persian, hv, QString()}));
    QCOMPARE(Condition::catalogue(false).at(place), (Condition{code, english, hv, QString()}));
}

// Follows one list through three stores: [a, b] becomes [edited a, b], then [edited a, b, c], then
// [edited a, c]. An update with a known code keeps the hook's place, while an unknown code goes to
// the end. Each time the complete list is uploaded, not just the changed hook.
void TestAutomationContent::hookUpdateReplacesInPlaceOrAppends() {
    HooksHolder h({hook("a", "first"), hook("b", "second")});
    QCOMPARE(h.loaded().hooks.size(), 2);
    const Hook edited = hook("a", "first, edited");
    h.bloc->add(WidgetHooksUpdateServer{edited});
    QCOMPARE(h.client.last().path, kHooksUpload);
    QCOMPARE(h.client.last().form, QStringLiteral("J"));
    QCOMPARE(h.client.last().value(QStringLiteral("widget")), QStringLiteral("w1"));
    const QList<Hook> replaced{edited, hook("b", "second")};
    QCOMPARE(h.sent(), replaced);
    QCOMPARE(h.loaded(), (WidgetHooksAllLoaded{replaced, false, false}));
    h.bloc->add(WidgetHooksUpdateServer{hook("c", "third")});
    QCOMPARE(h.loaded().hooks.last().t, QStringLiteral("c"));
    h.bloc->add(WidgetHooksDelete{hook("b", "")});
    QCOMPARE(h.sent(), (QList<Hook>{edited, hook("c", "third")}));
    QCOMPARE(h.loaded().hooks, h.sent());
}

// Covers the two ways a store can fail, a "Fail" status and no answer at all. In both the bloc has
// to end with the list as the service holds it, with the failure flag set and saving finished.
void TestAutomationContent::refusedStoresKeepWhatTheServiceHolds() {
    const QList<Hook> stored{hook("a", "first"), hook("b", "second")};
    HooksHolder h(stored);
    h.client.answerStatus(kHooksUpload, QStringLiteral("Fail"));
    h.bloc->add(WidgetHooksUpdateServer{hook("c", "new")});
    QCOMPARE(h.loaded(), (WidgetHooksAllLoaded{stored, false, true}));
    // A refused deletion puts the hook back where it was.
    QList<WidgetHooksAllLoaded> seen;
    // Collects each state the bloc passes through, because the deletion shows an intermediate
    // state that is gone by the time add() returns.
    QObject::connect(h.bloc.get(), &BlocBase::stateChanged, h.bloc.get(),
                     [&] { seen.append(shown<WidgetHooksAllLoaded>(*h.bloc)); });
    h.client.unreachable.insert(kHooksUpload);
    h.bloc->add(WidgetHooksDelete{hook("a", "")});
    // The deletion is shown before the service has answered: the first state already lacks hook a
    // and is marked as saving. When the request fails, the last state has a back in first place,
    // not appended at the end.
    QCOMPARE(seen.first().hooks, (QList<Hook>{hook("b", "second")}));
    QVERIFY(seen.first().saving);
    QCOMPARE(h.loaded(), (WidgetHooksAllLoaded{stored, false, true}));
}

void TestAutomationContent::hookMakerNeedsAMessageAndACondition() {
    // Replaces the condition dialog with a queue of answers, the first and third of them equal.
    // Each click on the new condition button takes one from the front, and an empty queue answers
    // like a cancelled dialog. The callback captures the queue by reference, so it is declared
    // before the screen and outlives it.
    QList<Condition> offered{condition("addressEq", "/a"), condition("opOff"), condition("addressEq", "/a")};
    HookMakerScreen maker(*m_f.ui, {Hook{}, false, [&offered](QWidget *) -> std::optional<Condition> {
                                        if (offered.isEmpty()) return std::nullopt;
                                        return offered.takeFirst();
                                    }});
    maker.show();
    QSignalSpy confirmed(&maker, &HookMakerScreen::confirmed);
    // A message alone is not enough, and the button is hidden rather than disabled. It appears
    // once there is both a message and at least one condition.
    QVERIFY(!maker.okButton()->isVisible());
    maker.messageField()->setPlainText(QStringLiteral("We are here"));
    QVERIFY(!maker.okButton()->isVisible());
    for (int i = 0; i < 3; ++i)
        maker.newConditionButton()->click();
    QVERIFY(maker.okButton()->isVisible());
    QCOMPARE(maker.working().c.size(), 3);
    // A value such as "/a" reads in its own direction after the condition's words.
    const QModelIndex address = maker.conditionList()->model()->index(0, 0);
    // U+2068 opens and U+2069 closes a directional isolate, which keeps the slash of "/a" from
    // being moved by surrounding right-to-left text. The accessible text is the plain label
    // without these marks.
    QCOMPARE(address.data().toString(),
             condition("addressEq", "/a").t + u' ' + QChar(0x2068) + QStringLiteral("/a") + QChar(0x2069));
    QCOMPARE(address.data(Qt::AccessibleTextRole).toString(), condition("addressEq", "/a").label());
    // Removal goes by equality, not by row. Index 2 holds "addressEq /a", and so does index 0, so
    // both leave and just the opOff condition at index 1 remains.
    maker.removeCondition(2); // both equal conditions go
    QCOMPARE(maker.working().c, (QList<Condition>{condition("opOff")}));
    maker.onceSwitch()->click();
    maker.okButton()->click();
    QCOMPARE(confirmed.size(), 1);
    const Hook made = confirmed.first().first().value<Hook>();
    // The maker was opened with an empty hook, so it has to make a code itself, ten characters
    // long. That code is what later updates and deletions find the hook by.
    QCOMPARE(made.t.size(), 10);
    QCOMPARE(made.m, QStringLiteral("We are here"));
    QVERIFY(made.o);
}

// Checks that OK depends on the chosen kind: one that takes a value needs some text first, while
// one that takes none is complete as soon as it is chosen.
void TestAutomationContent::conditionMakerAsksForAValueOnlyWhenOneIsTaken() {
    QWidget window;
    window.resize(1000, 700);
    ConditionMakerScreen maker(*m_f.ui, false, &window);
    maker.show();
    QVERIFY(!maker.okButton()->isVisible());
    QCOMPARE(maker.conditionButton()->text(), m_f.texts->conditionChoose());
    QCOMPARE(maker.conditionMenu()->actions().size(), 6);
    maker.choose(QStringLiteral("addressEq"));
    QVERIFY(maker.valueField()->isVisible());
    QVERIFY(!maker.okButton()->isVisible());
    QTest::keyClicks(maker.valueField(), QStringLiteral("/pricing"));
    QVERIFY(maker.okButton()->isVisible());
    QCOMPARE(maker.result(), std::optional(condition("addressEq", "/pricing")));
    // The field still holds "/pricing" but is hidden, and the result must not carry it along.
    // Choosing another kind with a value brings the same text back, so switching kinds does not
    // cost the operator what was typed.
    maker.choose(QStringLiteral("haveConv"));
    QVERIFY(!maker.valueField()->isVisible());
    QCOMPARE(maker.result(), std::optional(condition("haveConv"))); // no value kept for it
    maker.choose(QStringLiteral("addressCon"));
    QCOMPARE(maker.valueField()->text(), QStringLiteral("/pricing")); // the typed text stays
}

// Walks the editing path from a new group to its buttons and back. menu_edits builds the new
// records, and the bloc stores them in its state and moves the open position.
void TestAutomationContent::groupsAndButtonsAreNamedAndOpened() {
    MenuHolder h(QList<MenuChat>{group("g1", "")});
    QVERIFY(!h.loaded().changed);
    // One group exists, so the new one is numbered 2. The number comes from what the menu holds
    // already, which is why the current data is passed in.
    const MenuChat made =
        menu_edits::newGroup(h.loaded().data, QStringLiteral("Group Name"), QStringLiteral("Group Question"));
    QCOMPARE(made.title, QStringLiteral("Group Name(2)"));
    h.bloc->add(MenuMakerNewGroup{made});
    QVERIFY(h.loaded().changed);
    QVERIFY(h.loaded().itemOpen);
    QCOMPARE(h.pathCodes(), (QStringList{QStringLiteral("main"), made.code}));
    QVERIFY(h.loaded().path.last().showsMenu()); // opened, it offers its buttons
    for (int i = 1; i <= 2; ++i) {
        // newButton() gives back two records: the open group with the new code added to its
        // children, and the button itself. Both go into one event, because a button that no item
        // lists would not be reachable. The open group is read again in each round, otherwise the
        // second button would be added to a group that does not list the first.
        const auto [parent, added] =
            menu_edits::newButton(h.loaded().path.last(), QStringLiteral("New Button"));
        QCOMPARE(added.title, QStringLiteral("New Button(%1)").arg(i));
        h.bloc->add(MenuMakerNewItem{parent, added});
    }
    const QStringList children = h.loaded().path.last().childCodes();
    QCOMPARE(children.size(), 2);
    QCOMPARE(h.pathCodes().size(), 2); // buttons are not opened
    // Further in, then back along the path.
    h.bloc->add(MenuMakerEventChangePosition{children.first()});
    // The same event moves both ways. A code listed by the open item goes one level deeper, giving
    // three path entries, while a code already on the path cuts the path back to it. Going to
    // "main" therefore leaves one entry and no open item.
    QCOMPARE(h.pathCodes().size(), 3);
    h.bloc->add(MenuMakerEventChangePosition{QStringLiteral("main")});
    QCOMPARE(h.pathCodes(), QStringList{QStringLiteral("main")});
    QVERIFY(!h.loaded().itemOpen);
    // Opening a stored group without its menu command marks the menu changed.
    MenuHolder fresh(QList<MenuChat>{group("g1", nullptr)});
    fresh.bloc->add(MenuMakerEventChangePosition{QStringLiteral("g1")});
    QVERIFY(fresh.loaded().changed);
}

// Guards against two opposite errors, leaving unreachable items behind and removing items that are
// still in use elsewhere.
void TestAutomationContent::deleteTakesTheItemAndWhatOnlyItListed() {
    // g1 lists a and b; a lists c and shared; g2 lists shared too; c lists d.
    const QList<MenuChat> stored{
        group("g1", "a-b"), button("a", "c-shared"), button("b"),          button("c", "d"),
        button("d"),        button("shared"),        group("g2", "shared")};
    MenuHolder h(stored);
    h.bloc->add(MenuMakerEventChangePosition{QStringLiteral("g1")});
    h.bloc->add(MenuMakerEventChangePosition{QStringLiteral("a")});
    h.bloc->add(MenuMakerEventChangePosition{QStringLiteral("c")});
    // Deleting a also takes c, which no one else lists, and then d, which was listed by c alone.
    // The item "shared" stays because g2 lists it too. The open path main, g1, a, c is cut back to
    // main, g1, and g1's children go from "a-b" to "b", so no reference to the deleted item
    // remains.
    h.bloc->add(MenuMakerEventDeleteItem{QStringLiteral("a")});
    QCOMPARE(codes(h.loaded().data), (QStringList{QStringLiteral("g1"), QStringLiteral("b"),
                                                  QStringLiteral("shared"), QStringLiteral("g2")}));
    QCOMPARE(h.pathCodes(), (QStringList{QStringLiteral("main"), QStringLiteral("g1")}));
    QCOMPARE(h.loaded().path.last().childCodes(), QStringList{QStringLiteral("b")});
    QVERIFY(h.loaded().changed);
}

// Stores the same change twice, refused first and accepted after that. The refused store must
// leave the menu marked as changed, or the operator could leave the screen without being asked.
void TestAutomationContent::saveSendsTheFlatListWithoutTheTop() {
    const QList<MenuChat> stored{group("g1", "a"), button("a")};
    MenuHolder h(stored);
    h.bloc->add(MenuMakerEventChangePosition{QStringLiteral("g1")});
    // A copy of the open group. Changing its title has no effect on the bloc until the copy is
    // sent back in a change event, which finds the stored item by its code.
    MenuChat renamed = h.loaded().path.last();
    renamed.title = QStringLiteral("Shopping");
    h.bloc->add(MenuMakerEventChangeItem{renamed});
    h.client.answerStatus(kMenuUpload, QStringLiteral("Fail"));
    h.bloc->add(MenuMakerEventSaveAll{});
    QVERIFY(h.loaded().changed);
    QVERIFY(h.loaded().storeFailed);
    h.client.answerOk(kMenuUpload, Json(true));
    h.bloc->add(MenuMakerEventSaveAll{});
    QVERIFY(!h.loaded().changed);
    QCOMPARE(h.client.last().path, kMenuUpload);
    const Json sent = json::parse(h.client.last().value(QStringLiteral("json")));
    // Two items, g1 and a, although the path also begins with "main". The top is made by the
    // program and must not end up in the stored list. The items are sent flat in their stored
    // order, with the nesting given by the children codes.
    QCOMPARE(sent.size(), std::size_t(2));
    QCOMPARE(json::text(sent[0]["title"]), QStringLiteral("Shopping"));
    QCOMPARE(json::text(sent[1]["code"]), QStringLiteral("a"));
}

void TestAutomationContent::emptyAnswerIsAnEmptyMenu() {
    MenuHolder h(std::nullopt);
    QVERIFY(h.loaded().data.isEmpty());
    QVERIFY(!h.loaded().itemOpen);
}

void TestAutomationContent::treeFollowsTheMenuCommands() {
    // The model turns the flat list into a tree. Groups are the top rows, and the rows below an
    // item come from the codes its menu command lists.
    MenuTreeModel model;
    // "loop" lists its own group: shown, not opened again.
    model.setItems({group("g1", "a--loop"), button("a"), button("loop", "g1"), group("g2", "")});
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex g1 = model.index(0, 0);
    QCOMPARE(model.rowCount(g1), 2); // the empty part between the codes is dropped
    const QModelIndex loop = model.index(1, 0, g1);
    // "loop" has one row below it, g1 again, but that inner g1 has none of its own since it is
    // already among its ancestors. Without this stop, a menu that leads back to itself would
    // expand without end.
    QCOMPARE(model.rowCount(loop), 1);
    QCOMPARE(model.rowCount(model.index(0, 0, loop)), 0);
    QCOMPARE(model.parent(loop), g1);
    // The path items differ from the model's in their children, so they are matched by code. The
    // leading root entry stands for the invisible top and has no row of its own.
    QCOMPARE(model.indexOfPath({MenuChat::root(), group("g1", ""), button("loop")}), loop);
    // Made after the first setItems(), so it counts just the second. A reset would discard the
    // view's expanded rows and selection, and would also make the g1 index used below invalid.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    MenuChat renamed = button("a");
    renamed.title = QStringLiteral("Renamed");
    model.setItems({group("g1", "a--loop"), renamed, button("loop", "g1"), group("g2", "")});
    QCOMPARE(resets.size(), 0); // texts only: rows stay
    QCOMPARE(model.index(0, 0, g1).data().toString(), QStringLiteral("Renamed"));
}

// Makes a screen of its own and hands it a loaded state directly: group g1 with button b1, whose
// open-link command has no address yet. Tests that need an open item then show a further state on
// top of it.
MenuMakerScreen *TestAutomationContent::menuScreen(MenuMakerScreen::Setup setup) {
    auto *screen = new MenuMakerScreen(*m_f.ui, std::move(setup), nullptr, false);
    m_windows.append(screen);
    screen->resize(700, 900);
    screen->show();
    MenuMakerItemLoaded loaded;
    loaded.data = {group("g1", "b1"), button("b1")};
    loaded.data[1].jobs = {*catalogueEntry(MenuChat::commandCatalogue(false), QStringLiteral("openLink"))};
    screen->showState(loaded);
    return screen;
}

void TestAutomationContent::linksOtherThanWebAddressesAreRefused() {
    auto *screen = menuScreen({widget(), false, {}, {}, {}, {}, {}});
    QCOMPARE(screen->model()->rowCount(), 1);
    // The screen's own state holder has nothing loaded; drive the open item through its states.
    MenuMakerItemLoaded open;
    open.data = {group("g1", "b1"), button("b1")};
    open.data[1].jobs = {*catalogueEntry(MenuChat::commandCatalogue(false), QStringLiteral("openLink"))};
    // The path has to hold the top, the group and the button, because the last entry is the item
    // being edited. Its open-link command takes a value, and that is what makes the address field
    // visible.
    open.path = {MenuChat::root(), open.data[0], open.data[1]};
    open.itemOpen = true;
    screen->showState(open);
    QVERIFY(screen->showsItem());
    QVERIFY(screen->valueField()->isVisible());
    QCOMPARE(screen->valueField()->placeholderText(), m_f.texts->menuLinkHint());
    QVERIFY(screen->commandButton()->text().contains(QStringLiteral("Open link in a new tab")));
    // The text is typed key by key so that the check runs as it does for an operator, and the
    // field is emptied first so that each address is judged alone. The refusal line has to show
    // while typing, without a save.
    for (const char *typed : {"javascript:alert(1)", "file:///etc/passwd", "ftp://x.org"}) {
        screen->valueField()->clear();
        QTest::keyClicks(screen->valueField(), QString::fromLatin1(typed));
        QVERIFY2(screen->linkRefusedLine()->isVisible(), typed);
    }
    screen->valueField()->clear();
    QTest::keyClicks(screen->valueField(), QStringLiteral("https://nova.example/shipping"));
    QVERIFY(!screen->linkRefusedLine()->isVisible());
    QVERIFY(isWebLink(QStringLiteral("http://nova.example")));
    QVERIFY(!isWebLink(QStringLiteral("https://")));
    // One button for each entry of the path: the top, g1 and b1.
    QCOMPARE(screen->pathButtons().size(), 3);
    QVERIFY(screen->pathButtons().first()->text().contains(QStringLiteral("مجموعه گزینه ها")));
}

void TestAutomationContent::leavingWithUnsavedChangesAsks() {
    int asked = 0;
    bool discard = false;
    // The callback stands in for the "discard changes?" question. It reads `discard` by reference,
    // so the test can change the answer between two attempts without building a new screen.
    auto *screen = menuScreen({widget(),
                               false,
                               {},
                               {},
                               {},
                               [&](QWidget *) {
                                   ++asked;
                                   return discard;
                               },
                               {}});
    QSignalSpy closing(screen, &MenuMakerScreen::closeRequested);
    screen->leave();
    QCOMPARE(asked, 0); // nothing unsaved
    QCOMPARE(closing.size(), 1);
    MenuMakerItemLoaded changed;
    changed.data = {group("g1", "")};
    changed.changed = true;
    screen->showState(changed);
    QVERIFY(screen->saveButton()->isVisible());
    // Escape takes the same way out as leave(). The answer is still "do not discard", so the
    // question count goes to 1 while the close count stays at 1. With `discard` set, the next
    // attempt raises the close count to 2. The screen emits a signal and does not close itself,
    // which is why it can be left several times here.
    QTest::keyClick(screen, Qt::Key_Escape);
    QCOMPARE(asked, 1);
    QCOMPARE(closing.size(), 1); // stayed
    discard = true;
    screen->leave();
    QCOMPARE(closing.size(), 2);
}

namespace {

// The menu that is up, if any.
QMenu *openRowMenu() {
    // Both steps may give null: no popup may be up yet, or the popup may not be a menu. Callers
    // therefore poll this with QTRY_VERIFY.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Closes the menu before triggering the entry, so that the handler runs with no popup in the way,
// as after a real choice. A missing text is recorded as a failure, but QFAIL returns just from
// this helper and the calling test goes on to its next check.
void chooseFrom(QMenu *menu, const QString &text) {
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            menu->close();
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

} // namespace

// Runs the real chain: a click or key on the row reaches the screen, the screen asks the callbacks
// and adds an event to the bloc, and the new state comes back to the rows. That is why the screen
// is given the holder's bloc instead of one of its own.
void TestAutomationContent::menuConditionsAreChangedAndRemovedFromTheirRows() {
    MenuChat stored = group("g1", "");
    stored.conditions = {condition("addressCon", "/cart"), condition("opOnline")};
    MenuHolder h(QList<MenuChat>{stored});
    h.bloc->add(MenuMakerEventChangePosition{QStringLiteral("g1")});
    std::optional<Condition> editorStart;
    int asked = 0;
    bool removeTyped = false;
    MenuMakerScreen::Setup setup{widget(), false, {}, {}, {}, {}, {}};
    // Takes the place of the condition maker. It notes the condition it was opened with and
    // answers with the same kind and another address, so the test can tell that the row was
    // replaced and not added to.
    setup.chooseCondition = [&](QWidget *,
                                const std::optional<Condition> &start) -> std::optional<Condition> {
        editorStart = start;
        return condition("addressCon", "/checkout");
    };
    setup.confirmConditionRemoval = [&](QWidget *, const Condition &) {
        ++asked;
        return removeTyped;
    };
    auto *screen = new MenuMakerScreen(*m_f.ui, std::move(setup), nullptr, false, h.bloc);
    m_windows.append(screen);
    screen->resize(700, 900);
    screen->show();
    // The bloc had its state before the screen existed, so the current state is shown by hand
    // once. Waiting for the window matters because the row rectangles, the focus and the popup
    // below depend on a window that is really on screen.
    screen->showState(h.bloc->state());
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QListView *rows = screen->conditionList();
    // Reads the open item's conditions afresh on each call, because every event replaces the state
    // they live in.
    const auto held = [&h] { return h.loaded().path.last().conditions; };

    // Edit, from the row's menu: the condition maker opens with the row's condition and its answer
    // takes the row's place.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualRect(rows->model()->index(0, 0)).center());
    QMenu *menu = nullptr;
    // The menu may come up a little after the click, so this polls instead of checking once. The
    // assignment inside the condition keeps the pointer for the next line.
    QTRY_VERIFY((menu = openRowMenu()));
    chooseFrom(menu, m_f.texts->menuConditionEdit());
    QCOMPARE(editorStart, std::optional(condition("addressCon", "/cart")));
    QCOMPARE(held(), (QList<Condition>{condition("addressCon", "/checkout"), condition("opOnline")}));
    QVERIFY(h.loaded().changed);

    // The keyboard's menu key opens the current row's menu too.
    rows->setFocus();
    rows->setCurrentIndex(rows->model()->index(1, 0));
    const QPoint at = rows->visualRect(rows->currentIndex()).center();
    // A context menu event with the keyboard as its reason is what a menu key produces. It is sent
    // to the viewport in viewport coordinates, and the second position is the same point on the
    // screen.
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, at, rows->viewport()->mapToGlobal(at));
    QApplication::sendEvent(rows->viewport(), &fromKeyboard);
    QTRY_VERIFY((menu = openRowMenu()));
    QCOMPARE(menu->actions().size(), 2);
    QVERIFY(menu->actions().at(1)->text() == m_f.texts->menuConditionRemove());
    menu->close();

    // Delete on a condition with a typed value asks first; "keep" keeps it.
    rows->setCurrentIndex(rows->model()->index(0, 0));
    // The current row now holds "/checkout", text that someone typed, so the removal is confirmed
    // first. The first answer is no and both conditions stay; the second is yes and just opOnline
    // is left.
    QTest::keyClick(rows, Qt::Key_Delete);
    QCOMPARE(asked, 1);
    QCOMPARE(held().size(), 2);
    removeTyped = true;
    QTest::keyClick(rows, Qt::Key_Delete);
    QCOMPARE(asked, 2);
    QCOMPARE(held(), QList<Condition>{condition("opOnline")});
    QCOMPARE(rows->model()->rowCount(), 1);
    QCOMPARE(rows->currentIndex().row(), 0); // the keyboard stays on the list, on the row that moved up
    QVERIFY(rows->hasFocus());

    // One without a value goes at once, and the keyboard moves on to adding one.
    QTest::keyClick(rows, Qt::Key_Delete);
    // The counter still stands at 2: opOnline carries no value that could be lost, so no question
    // is asked. With the list empty, the focus needs another place to go, or keyboard users would
    // be left with none.
    QCOMPARE(asked, 2);
    QVERIFY(held().isEmpty());
    QVERIFY(screen->newConditionButton()->hasFocus());
}

void TestAutomationContent::conditionMakerOpensFilledToChangeACondition() {
    QWidget window;
    window.resize(1000, 700);
    ConditionMakerScreen maker(*m_f.ui, false, &window);
    maker.show();
    // fill() sets the kind and the value together, so the dialog is complete from the start and OK
    // is there without any typing. Filling it afterwards with a kind that takes no value has to
    // hide the field and drop "/cart" from the result.
    maker.fill(condition("addressCon", "/cart"));
    QVERIFY(maker.valueField()->isVisible());
    QCOMPARE(maker.valueField()->text(), QStringLiteral("/cart"));
    QCOMPARE(maker.conditionButton()->text(), condition("addressCon").t);
    QVERIFY(maker.okButton()->isVisible());
    QCOMPARE(maker.result(), std::optional(condition("addressCon", "/cart")));
    maker.fill(condition("opOnline"));
    QVERIFY(!maker.valueField()->isVisible());
    QCOMPARE(maker.result(), std::optional(condition("opOnline")));
}

void TestAutomationContent::flowChangesAreStoredAndMarked() {
    // q2 hangs under q1, so the top level shows one entry although two are stored. The three lines
    // below put in what the record writer would not give here: a marked line break, a phrase made
    // of two words and an attached article.
    Json stored = MDialog::listToJson({node("q1", "Hours", "9 to 5"), node("q2", "Sub", "child", "q1")});
    stored[0]["r"] = "Weekdays--fasele--9 to 5";
    stored[0]["w"] = json::parse(QStringLiteral("[[\"opening\",\"hours\"]]"));
    stored[0]["a"] = "art1";
    FlowHolder h(stored);
    QCOMPARE(DialogFlowBloc::children(h.loaded().dialogFlow, h.loaded().path).size(), 1);
    // The marker "--fasele--" in a stored answer is read as a line break, so "Weekdays--fasele--9
    // to 5" becomes two lines. A later store writes the break itself, as the check for "8 to 8"
    // below shows.
    QCOMPARE(h.loaded().dialogFlow.first().r, QStringLiteral("Weekdays\n9 to 5"));
    QVERIFY(!h.marker());
    // Edit keeps the phrases, the article and the parent; the answer is written with its line breaks.
    MDialog edited = h.loaded().dialogFlow.first();
    // The title and the phrases are emptied in the edited copy. The stored title then comes out as
    // "opening hours", the words of the kept phrase joined by a space, and not as the old title
    // "Hours". The article code survives because it is taken from the stored entry.
    edited.t = QString();
    edited.r = QStringLiteral("Every day\n8 to 8");
    edited.w.clear();
    h.bloc->add(DialogEditSave{edited});
    QVERIFY(!h.loaded().edit);
    const QString json = h.client.last().value(QStringLiteral("json"));
    QVERIFY(json.contains(QStringLiteral("\"t\":\"opening hours\"")));
    QVERIFY(json.contains(QStringLiteral("Every day\\n8 to 8")));
    QCOMPARE(h.sent().first().a, QStringLiteral("art1"));
    QCOMPARE(h.marker(), QString::number(kNow));
    // A new node goes under the open one with a fresh code.
    h.bloc->add(DialogEditSave{node("", "Shipping", "3 days", "")});
    const MDialog added = h.sent().last();
    QCOMPARE(added.c.size(), 10);
    QCOMPARE(added.df, QStringLiteral("main"));
    // Deleting leaves its children.
    h.bloc->add(DialogDelete{QStringLiteral("q1")});
    QCOMPARE(h.sent().size(), 2);
    QCOMPARE(h.sent().first().c, QStringLiteral("q2"));
    // Nothing stored yet reads as an empty flow.
    FlowHolder empty(std::nullopt);
    QVERIFY(empty.loaded().dialogFlow.isEmpty());
    QVERIFY(!empty.loaded().edit);
}

// Covers a refused addition and an unanswered deletion. After both, the shown list has to be what
// the service holds, while the text being edited has to survive.
void TestAutomationContent::refusedFlowStoresAreUndone() {
    FlowHolder h(MDialog::listToJson({node("q1", "Hours", "9 to 5")}));
    h.client.answerStatus(kFlowUpload, QStringLiteral("Fail"));
    h.bloc->add(DialogEditSave{node("", "Shipping", "3 days", "")});
    QCOMPARE(h.loaded().dialogFlow.size(), 1); // what the service holds
    QVERIFY(h.loaded().edit);
    QVERIFY(h.loaded().storeFailed);
    // The refused entry stays open with the code it was given on the first attempt. Sending that
    // same entry again adds it under the same code, so the list grows from 1 to 2 and a retry does
    // not leave a second copy.
    const MDialog kept = h.loaded().editing;
    QCOMPARE(kept.c.size(), 10);
    QVERIFY(!h.marker());
    h.client.answerOk(kFlowUpload, Json(true));
    h.bloc->add(DialogEditSave{kept});
    QCOMPARE(h.loaded().dialogFlow.size(), 2); // added once
    QCOMPARE(h.loaded().dialogFlow.last().c, kept.c);
    h.client.unreachable.insert(kFlowUpload);
    h.bloc->add(DialogDelete{QStringLiteral("q1")});
    QCOMPARE(h.loaded().dialogFlow.size(), 2); // put back
    QVERIFY(h.loaded().storeFailed);
}

void TestAutomationContent::flowEditorKeepsWhatWasTyped() {
    // The test hands the screen its states one after another, so no bloc has to reach the service.
    auto *screen = new DialogFlowScreen(*m_f.ui, {QStringLiteral("w1"), false}, nullptr, false);
    m_windows.append(screen);
    screen->resize(700, 800);
    screen->show();
    DialogFlowLoaded list;
    list.dialogFlow = {node("q1", "Hours", "Weekdays\n9 to 5")};
    list.path = {MDialog::root()};
    screen->showState(list);
    QCOMPARE(screen->model()->rowCount(), 1);
    QCOMPARE(screen->model()->index(0).data(DialogListModel::AnswerRole).toString(),
             QStringLiteral("Weekdays\n9 to 5"));
    DialogFlowLoaded editing = list;
    editing.edit = true;
    editing.editing = list.dialogFlow.first();
    screen->showState(editing);
    QVERIFY(screen->showsEditor());
    QCOMPARE(screen->titleField()->text(), QStringLiteral("Hours"));
    // The keys land after the existing text, giving "Hours now", while the state still says
    // "Hours". The next state is for the same edit, so the screen must not copy the state's title
    // back into the field.
    QTest::keyClicks(screen->titleField(), QStringLiteral(" now"));
    editing.saving = true; // a redraw while storing keeps the typed text
    screen->showState(editing);
    QCOMPARE(screen->titleField()->text(), QStringLiteral("Hours now"));
    screen->cancel();
    screen->showState(list);
    QVERIFY(!screen->showsEditor());
    // Has the edit flag but a default entry. After the earlier edit was cancelled, the field must
    // take the new entry's empty title and not keep "Hours now".
    DialogFlowLoaded fresh = list;
    fresh.edit = true;
    screen->showState(fresh);
    QVERIFY(screen->titleField()->text().isEmpty()); // a new entry starts empty
}

// Checks the rules that keep the widget's featured articles in step with the help center: at most
// five, no article that is gone, and free places filled from the categories in order.
void TestAutomationContent::featuredArticlesFollowTheArticles() {
    using help_center_edits::featuredArticles;
    const QList<HelpCat> six{category("c1", {"a1", "a2", "a3"}), category("c2", {"a4", "a5", "a6"})};
    QCOMPARE(featuredArticles({}, six), (QStringList{"a1", "a2", "a3", "a4", "a5"}));
    // Kept ones keep their order; a deleted one leaves and its place is filled.
    QCOMPARE(featuredArticles({"a6", "gone", "a2"}, six), (QStringList{"a6", "a2", "a1", "a3", "a4"}));
    // The edit functions return a changed copy, so `six` can be used again as the starting point
    // further down.
    const QList<HelpCat> withoutA2 = help_center_edits::withoutArticle(six, "c1", "a2");
    QCOMPARE(featuredArticles({"a2", "a6"}, withoutA2), (QStringList{"a6", "a1", "a3", "a4", "a5"}));
    // A saved article is titled by its first element; a new one goes at the end of its category.
    const QList<HelpElement> elements{HelpElement{"e1", "title", "Refunds"},
                                      HelpElement{"e2", "paragraph", "7 days"}};
    const QList<HelpCat> added = help_center_edits::withArticle(six, "c2", "a7", elements);
    QCOMPARE(added.at(1).questions.last().title, QStringLiteral("Refunds"));
    // a1 already exists in c1, so its content is replaced in place and the category still has
    // three articles. In the call above, a7 was unknown and was appended to c2.
    const QList<HelpCat> replaced = help_center_edits::withArticle(six, "c1", "a1", elements);
    QCOMPARE(replaced.at(0).questions.first().elements, elements);
    QCOMPARE(replaced.at(0).questions.size(), 3);
}

void TestAutomationContent::elementMovesKeepTheTitleFirst() {
    using help_center_edits::movedElement;
    const QList<HelpElement> elements{HelpElement{"t", "title", ""}, HelpElement{"p", "paragraph", ""},
                                      HelpElement{"i", "picture", ""}};
    // The order starts as t, p, i. Moving the picture to 0 stops behind the title, giving t, i, p.
    // Moving the title to the end changes nothing. In the last case, 3 means the place after the
    // last element, so the paragraph ends up behind the picture.
    QCOMPARE(codes(movedElement(elements, 2, 0)), (QStringList{"t", "i", "p"}));
    QCOMPARE(codes(movedElement(elements, 0, 3)), (QStringList{"t", "p", "i"}));
    QCOMPARE(codes(movedElement(elements, 1, 3)), (QStringList{"t", "i", "p"}));
}

// The source column holds the address taken from the embed code, with "" meaning that the code is
// refused. The code has to be one frame with an https address and nothing else: a script following
// an otherwise good frame causes a refusal, and so does a plain address. Tag case and the kind of
// quotes do not matter.
void TestAutomationContent::embeddedVideosNeedAnHttpsFrame_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("source");
    QTest::newRow("https frame") << "<iframe src=\"https://video.example/embed/x1\" allowfullscreen></iframe>"
                                 << "https://video.example/embed/x1";
    QTest::newRow("single quotes") << "<IFRAME width=\"560\" src='https://video.example/e'></IFRAME>"
                                   << "https://video.example/e";
    QTest::newRow("http") << "<iframe src=\"http://video.example/e\"></iframe>"
                          << "";
    QTest::newRow("script after") << "<iframe src=\"https://v.example/e\"></iframe><script>x()</script>"
                                  << "";
    QTest::newRow("javascript") << "<iframe src=\"javascript:alert(1)\"></iframe>"
                                << "";
    QTest::newRow("no frame") << "https://video.example/e"
                              << "";
}

void TestAutomationContent::embeddedVideosNeedAnHttpsFrame() {
    QFETCH(QString, code);
    QFETCH(QString, source);
    // A refusal comes back as an empty optional. Turning it into "" lets one string column
    // describe both outcomes.
    QCOMPARE(help_center_edits::frameSource(code).value_or(QString()), source);
}

namespace {

// The help center's own paths, for the same widget "w1". The help center's content is stored in
// this file, while the featured articles are part of the widget's configuration and go to
// "wi/edit.php".
const QString kHelpFile = QStringLiteral("help-center/jsons/w1.json");
const QString kHelpUpload = QStringLiteral("help-center/upload.php");

// Besides the current state this keeps a history of the loaded states, because a change passes
// through a saving state that is over before the test can look. Two stores are involved, the help
// center and the widget's configuration, and both succeed unless a test says otherwise.
struct HelpHolder : test::FakeRepositories {
    std::shared_ptr<HelpCenterSettingsBloc> bloc;
    QList<HelpCenterSettingsLoaded> seen;

    HelpHolder(const QList<HelpCat> &stored, const QStringList &featured) {
        WiConfig config;
        config.mAr = featured;
        client.answerOk(QStringLiteral("wi/get.php"), widgetRecord(config));
        client.answerOk(QStringLiteral("wi/edit.php"), Json(true));
        client.answerOk(kHelpUpload, Json(true));
        client.files.insert(kHelpFile, HelpCat::listToJson(stored));
        bloc = std::make_shared<HelpCenterSettingsBloc>(
            HelpCenterSettingsBloc::Repositories{operators, widgets, visitors}, widget(),
            [] { return kNow; });
        // Connected before the load event, so the first loaded state is recorded too. States of
        // other types are left out, which means seen.last() can be older than the bloc's current
        // state after a failed read. The handler captures `this`, so a holder must stay where it
        // was built.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(), [this] {
            if (const auto *loaded = std::get_if<HelpCenterSettingsLoaded>(&bloc->state()))
                seen.append(*loaded);
        });
        bloc->add(HelpCenterSettingsEventLoad{});
    }
    std::optional<QString> marker() {
        return operators.serverTime(WiSettingsBloc::lastBotDataSetKey(QStringLiteral("w1")));
    }
    // Looks through all requests so far and not just the last one, so a false result proves that
    // nothing was ever sent to that path.
    bool sentTo(const QString &path) const {
        return std::any_of(client.requests.cbegin(), client.requests.cend(),
                           [&path](const auto &request) { return request.path == path; });
    }
};

} // namespace

void TestAutomationContent::helpCenterStoresWithItsFeaturedArticles() {
    const QList<HelpCat> six{category("c1", {"a1", "a2", "a3"}), category("c2", {"a4", "a5", "a6"})};
    HelpHolder h(six, {"a2", "gone"});
    QCOMPARE(h.seen.last().categories, six);
    // Removes a2, which was featured, while "gone" never existed. Neither can stay, so the stored
    // list is filled entirely from what remains: a1, a3, a4, a5 and a6. The second value names the
    // category to open again once the change is stored.
    h.bloc->add(HelpCenterSettingsCatChanged{help_center_edits::withoutArticle(six, "c1", "a2"),
                                             QStringLiteral("c1")});
    // The state before the last one is the saving state; the last one holds the stored result and
    // the category to reopen.
    QVERIFY(h.seen.at(h.seen.size() - 2).saving);
    QCOMPARE(h.seen.last().reopen, std::optional<QString>(QStringLiteral("c1")));
    QCOMPARE(h.marker(), QString::number(kNow));
    // The configuration is the last request, so it follows the help center's upload. The order
    // matters because featured articles must refer to content that the service has taken.
    QCOMPARE(h.client.last().path, QStringLiteral("wi/edit.php"));
    const WiConfig sent = WiConfig::validateFromString(h.client.last().value(QStringLiteral("config")));
    QCOMPARE(sent.mAr, (QStringList{"a1", "a3", "a4", "a5", "a6"}));
    QCOMPARE(h.client.last().value(QStringLiteral("au")), QStringLiteral("w1"));
}

void TestAutomationContent::refusedHelpCenterStoreReadsAgain() {
    const QList<HelpCat> stored{category("c1", {"a1"})};
    HelpHolder h(stored, {"a1"});
    h.client.answerStatus(kHelpUpload, QStringLiteral("Fail"));
    // Asks to replace everything with an empty help center, which the service refuses. The bloc
    // then shows c1 again, with the failure flag set and no category to reopen. Neither the marker
    // nor the featured articles may be touched, since the content they describe did not change.
    h.bloc->add(HelpCenterSettingsCatChanged{{}, QStringLiteral("c1")});
    QCOMPARE(h.seen.last(), (HelpCenterSettingsLoaded{stored, std::nullopt, false, true}));
    QCOMPARE(h.bloc->widget().config.mAr, QStringList{"a1"});
    QVERIFY(!h.marker());
    QVERIFY(!h.sentTo(QStringLiteral("wi/edit.php")));
}

namespace {

// Elements added in the article maker get codes the test does not know in advance, so their order
// is checked by type.
QStringList elementTypes(const QList<HelpElement> &elements) {
    QStringList found;
    for (const HelpElement &element : elements)
        found.append(element.type);
    return found;
}

} // namespace

// Covers the help center opened to pick an article instead of to edit it. The third setup value
// turns this mode on.
void TestAutomationContent::attachModeHandsBackTheChosenArticle() {
    auto *screen = new HelpCenterSettingsScreen(*m_f.ui, {widget(), false, true}, nullptr, false);
    m_windows.append(screen);
    screen->resize(1000, 700);
    screen->show();
    screen->showState(HelpCenterSettingsLoaded{{category("c1", {"a1", "a2"})}, std::nullopt, false, false});
    QVERIFY(screen->attachBanner()->isVisible());
    QStringList chosen;
    connect(screen, &HelpCenterSettingsScreen::articleChosen, this,
            [&chosen](const HelpQustion &article) { chosen.append(article.code); });
    QSignalSpy closing(screen, &HelpCenterSettingsScreen::closeRequested);
    bool offersNew = true;
    int width = 0;
    // Has to be set up before the row is opened, because the dialog is modal and openRowMenu()
    // does not return until it is closed. The values are copied out inside the callback since the
    // dialog may be gone afterwards. Choosing index 1 picks a2.
    test::answerNextModal<HelpQuestionsDialogScreen>([&](HelpQuestionsDialogScreen *dialog) {
        offersNew = !dialog->addButton()->isHidden();
        width = dialog->card()->width();
        dialog->choose(1);
    });
    screen->openRowMenu(0); // in attach mode a row opens its articles at once
    QCOMPARE(chosen, QStringList{"a2"});
    QCOMPARE(closing.size(), 1);
    QVERIFY(!offersNew);
    // The panel's width follows from the window's by one of two rules: a window of 1000 gives 1000
    // - 620 = 380, and one of 947 gives 947 - 20 = 927. A small window therefore gets a panel
    // almost as wide as itself.
    QCOMPARE(width, 1000 - 620);
    QCOMPARE(PanelDialog::panelWidth(947), 927);
}

void TestAutomationContent::categoriesMoveAndOfferTheirMenu() {
    auto *screen = new HelpCenterSettingsScreen(*m_f.ui, {widget(), false, false}, nullptr, false);
    m_windows.append(screen);
    screen->resize(900, 700);
    screen->show();
    screen->showState(HelpCenterSettingsLoaded{
        {category("c1", {}), category("c2", {}), category("c3", {})}, std::nullopt, false, false});
    QVERIFY(screen->attachBanner()->isHidden());
    screen->openRowMenu(0);
    QStringList items;
    // Separators are actions too, with an empty text, and are left out so that the list holds the
    // entries an operator can choose.
    for (QAction *action : screen->rowMenu()->actions()) {
        if (!action->isSeparator()) items.append(action->text());
    }
    screen->rowMenu()->close();
    QCOMPARE(items, (QStringList{"Questions", "Edit title and content", "Delete"}));
    screen->list()->setFocus();
    screen->list()->setCurrentIndex(screen->model()->index(2));
    // Ctrl+Up is the keyboard's way to move the current row up. The row check below also shows
    // that the view does not reorder itself ahead of the bloc.
    QTest::keyClick(screen->list(), Qt::Key_Up, Qt::ControlModifier);
    // The move goes to the screen's state holder, which has read nothing here: nothing moves or is stored.
    QCOMPARE(codes(screen->model()->rows()), (QStringList{"c1", "c2", "c3"}));
    QVERIFY(screen->list()->isEnabled());
    // Nothing answers here: a screen that reads shows the retry panel, never an empty help center.
    auto *reading = new HelpCenterSettingsScreen(*m_f.ui, {widget(), false, false});
    m_windows.append(reading);
    reading->show();
    QTRY_VERIFY_WITH_TIMEOUT(reading->showsRetry(), 10000);
    QVERIFY(!reading->addButton()->isVisible());
    QCOMPARE(reading->model()->rowCount(), 0);
}

// Follows a new article from an empty maker to the submitted elements. The rule behind most steps
// is that the title is the first element and stays there, since the article is named after it.
void TestAutomationContent::articleMakerNeedsATitleAndKeepsItFirst() {
    auto *maker = new ArticleMakerScreen(*m_f.ui, {{}, true, false});
    m_windows.append(maker);
    maker->resize(700, 800);
    maker->show();
    // An empty article starts with its title and counts as new.
    QCOMPARE(elementTypes(maker->elements()), QStringList{"title"});
    QVERIFY(!maker->exists());
    QVERIFY(maker->deleteButton()->isHidden());
    maker->append(QStringLiteral("paragraph"));
    maker->append(QStringLiteral("picture"));
    maker->list()->setFocus();
    maker->list()->setCurrentIndex(maker->model()->index(2));
    // The picture starts in row 2. The first Ctrl+Up brings it to row 1, and the second has no
    // effect because row 0 belongs to the title.
    QTest::keyClick(maker->list(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(maker->list(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(elementTypes(maker->elements()), (QStringList{"title", "picture", "paragraph"}));
    maker->remove(0); // the title is never deleted, and not even asked about
    QCOMPARE(maker->elements().size(), 3);

    QSignalSpy submitted(maker, &ArticleMakerScreen::submitted);
    {
        // The answerer lives just for this block. It must be gone before the text dialog below
        // opens, so that it does not answer that dialog as well. Submitting without a title brings
        // up one alert and emits nothing.
        test::DialogAnswerer alerts;
        maker->submit();
        QCOMPARE(alerts.texts.size(), 1);
        QVERIFY(alerts.texts.first().contains(QStringLiteral("Enter the title")));
    }
    QCOMPARE(submitted.size(), 0);

    int keptLength = 0;
    // Checks two things in one dialog. The text of 250 letters and a second line is cut to the
    // title's length, which is noted before the field is overwritten. Then Return confirms with
    // the short title, which has to reach the first element.
    test::answerNextModal<ArticleTextDialog>([&keptLength](ArticleTextDialog *dialog) {
        dialog->field()->setPlainText(QString(250, u'x') + QStringLiteral("\nmore"));
        keptLength = int(dialog->text().size());
        dialog->field()->setPlainText(QStringLiteral("Returns"));
        QTest::keyClick(dialog->field(), Qt::Key_Return); // a title is one line: Enter confirms
    });
    maker->edit(0);
    QCOMPARE(keptLength, ArticleTextDialog::kTitleLength);
    QCOMPARE(maker->elements().first().data, QStringLiteral("Returns"));
    {
        // Answers the question with 1, which is yes, so the paragraph in row 2 goes. Removing the
        // title earlier asked nothing, because that is not offered at all.
        test::DialogAnswerer alerts(1);
        maker->remove(2);
    }
    QCOMPARE(elementTypes(maker->elements()), (QStringList{"title", "picture"}));
    maker->submit();
    QCOMPARE(submitted.size(), 1);
    QCOMPARE(elementTypes(submitted.first().first().value<QList<HelpElement>>()),
             (QStringList{"title", "picture"}));
}

// In a Persian window an English paragraph of an article reads as written: its full stop ends it.
void TestAutomationContent::articleParagraphsReadInTheirOwnDirection() {
    // The view serves as the delegate's parent and is never shown. Painting goes straight to a
    // recording device.
    QListView view;
    view.resize(500, 300);
    ArticleElementModel model;
    model.setRows({HelpElement{"p1", "paragraph", "Refunds take 7 days."},
                   HelpElement{"p2", "paragraph", "بازپرداخت ۷ روز طول می‌کشد."}});
    ArticleElementDelegate delegate(*m_f.texts, m_f.ui->pictures(), false, &view);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 500, 60);
    option.direction = Qt::RightToLeft;
    // Paints one row right to left and returns the drawn text as it runs from left to right on the
    // device. If the English paragraph took the window's direction, its full stop would land at
    // the left, as ".Refunds take 7 days", and the expected text would not be found. The painter
    // is ended before the device is read.
    const auto painted = [&](int row) {
        test::PaintedText device({500, 60});
        QPainter painter(&device);
        painter.setLayoutDirection(Qt::RightToLeft);
        delegate.paint(&painter, option, model.index(row));
        painter.end();
        return device.leftToRight();
    };
    QVERIFY2(painted(0).contains(QStringLiteral("Refunds take 7 days.")), qPrintable(painted(0)));
    QVERIFY2(painted(1).contains(QStringLiteral("بازپرداخت")), qPrintable(painted(1)));
}

void TestAutomationContent::mediaLinksAreChecked_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https picture") << "picture"
                                   << "https://cdn.example/a.png" << true;
    QTest::newRow("http video") << "video"
                                << "http://cdn.example/a.mp4" << true;
    // An empty address is accepted for media: an element can be put in place first and filled in
    // later.
    QTest::newRow("nothing yet") << "picture"
                                 << "" << true;
    QTest::newRow("script") << "picture"
                            << "javascript:alert(1)" << false;
    QTest::newRow("local file") << "video"
                                << "file:///etc/passwd" << false;
    QTest::newRow("https frame") << "aparat"
                                 << "<iframe src=\"https://video.example/e\"></iframe>" << true;
    // The "aparat" kind takes embed code and not an address, so even an https link is refused for
    // it, while the same address inside a frame is accepted one row above.
    QTest::newRow("bare link as frame") << "aparat"
                                        << "https://video.example/e" << false;
}

void TestAutomationContent::mediaLinksAreChecked() {
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // The dialog is confirmed without ever being opened. Its result then stays at the rejected
    // default unless confirm() accepts it, so one column can describe both the result and whether
    // the refusal line is hidden.
    ArticleMediareDialog dialog(*m_f.ui, HelpElement{QStringLiteral("e1"), type, QString()}, false, nullptr);
    dialog.field()->setText(text);
    dialog.confirm();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.refusedLine()->isHidden(), accepted);
}

// Sets out how a typed picture address is turned into the stored one. http becomes https, blanks
// around it go, and the query is kept. Addresses without a scheme, with another scheme or without
// a host are refused, not repaired.
void TestAutomationContent::pictureLinksAreKeptAsTheArticlePageShowsThem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // what OK keeps; "" with `refused` for nothing kept
    QTest::addColumn<bool>("noted");     // the note that the link is kept with https shows
    QTest::addColumn<bool>("refused");
    QTest::newRow("https") << "https://cdn.example/a.png"
                           << "https://cdn.example/a.png" << false << false;
    QTest::newRow("http is kept with https") << "http://cdn.example/a.png?w=2"
                                             << "https://cdn.example/a.png?w=2" << true << false;
    QTest::newRow("HTTP in capitals, blanks around") << "  HTTP://cdn.example/a.png "
                                                     << "https://cdn.example/a.png" << true << false;
    QTest::newRow("http's own port goes") << "http://cdn.example:80/a.png"
                                          << "https://cdn.example/a.png" << true << false;
    QTest::newRow("nothing yet") << ""
                                 << "" << false << false;
    QTest::newRow("no scheme") << "cdn.example/a.png"
                               << "" << false << true;
    QTest::newRow("ftp") << "ftp://cdn.example/a.png"
                         << "" << false << true;
    QTest::newRow("script") << "javascript:alert(1)"
                            << "" << false << true;
    QTest::newRow("inline data") << "data:image/png;base64,iVBORw0KGgo="
                                 << "" << false << true;
    QTest::newRow("local file") << "file:///home/maryam/a.png"
                                << "" << false << true;
    QTest::newRow("https without a host") << "https:///a.png"
                                          << "" << false << true;
}

void TestAutomationContent::pictureLinksAreKeptAsTheArticlePageShowsThem() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, noted);
    QFETCH(bool, refused);
    ArticleMediareDialog dialog(*m_f.ui, HelpElement{QStringLiteral("e1"), QStringLiteral("picture"), QString()},
                                false, nullptr);
    dialog.field()->setText(typed);
    // Checked before confirm(), so the note has to follow the text alone. It shows just for the
    // addresses that are going to be changed, not for those that are refused.
    QCOMPARE(dialog.upgradeNote()->isHidden(), !noted); // said before OK is pressed
    dialog.confirm();
    QCOMPARE(dialog.result() == QDialog::Accepted, !refused);
    QCOMPARE(dialog.refusedLine()->isHidden(), !refused);
    // A refused dialog has no answer to compare, so these rows end here.
    if (refused) return;
    QCOMPARE(dialog.answer(), stored);
    // Whatever is kept is what the article page shows.
    if (!stored.isEmpty()) QVERIFY(help_center_edits::pictureAddress(stored).has_value());
}

void TestAutomationContent::helpCenterPanelsShowEveryLine_data() {
    QTest::addColumn<QString>("panel");
    QTest::newRow("category dialog") << "category";
    QTest::newRow("link dialog once a link was refused") << "link";
}

// The category panel's 270 and the link panel's 150 are less than their labels, fields and button need:
// the panels grow instead of cutting the button and the refusal line.
void TestAutomationContent::helpCenterPanelsShowEveryLine() {
    QFETCH(QString, panel);
    const test::ShippedLook look(false);
    QWidget *window = test::shownWindow(m_windows);
    // The dialog has the window as its parent and is also owned by this pointer. It is destroyed
    // when the function ends, before cleanup() deletes the window, so it is not deleted twice.
    std::unique_ptr<PanelDialog> dialog;
    if (panel == QLatin1String("category")) {
        HelpCat orders{QStringLiteral("c1"),
                       QStringLiteral("Orders and shipping"),
                       QStringLiteral("Everything about placing an order, shipping costs and delivery times"),
                       {}};
        dialog = std::make_unique<HelpCatTitleScreen>(*m_f.ui, orders, false, window);
        dialog->open();
    } else {
        // The raw pointer is kept to reach members that PanelDialog does not have. The link is
        // already a refused one, so confirm() shows the extra line and the panel has to hold more
        // than it did when it opened.
        auto *link = new ArticleMediareDialog(*m_f.ui,
                                              HelpElement{QStringLiteral("e1"), QStringLiteral("picture"),
                                                          QStringLiteral("javascript:alert(1)")},
                                              false, window);
        dialog.reset(link);
        link->open();
        QVERIFY(QTest::qWaitForWindowExposed(link));
        link->confirm();
        QVERIFY(link->refusedLine()->isVisible());
    }
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Polled because the layout may need a few rounds of the event loop to reach its final height.
    // On failure the message lists the texts that are cut off.
    QTRY_VERIFY2(test::clippedTexts(dialog.get()).isEmpty(),
                 qPrintable(test::clippedTexts(dialog.get()).join(QLatin1Char('\n'))));
    // The panel may grow in height, but its width has to stay what the window's width of 1000
    // gives.
    QCOMPARE(dialog->card()->width(), PanelDialog::panelWidth(1000));
    dialog->reject();
}

void TestAutomationContent::articlePageShowsOnlySafeMedia() {
    // One element of each kind, with a stored http picture and an unknown "poll" among them. Five
    // elements give four views, as the unknown one is skipped, so the view indexes 1, 2 and 3
    // below are the paragraph, the picture and the video.
    const HelpQustion article{
        QStringLiteral("a1"),
        QStringLiteral("Refunds"),
        {HelpElement{"t", "title", "Refunds"}, HelpElement{"p", "paragraph", "See nova.example/refunds"},
         HelpElement{"i", "picture", "http://cdn.example/a.png"},
         HelpElement{"v", "aparat", "<iframe src=\"https://video.example/e\"></iframe>"},
         HelpElement{"x", "poll", "?"}},
        {}};
    auto *page = new WidgetArticle(*m_f.ui, article, widget(), false);
    m_windows.append(page);
    QList<QUrl> opened;
    // Takes the place of opening a browser and records the addresses instead.
    page->setOpener([&opened](const QUrl &url) { opened.append(url); });
    page->resize(700, 900);
    page->show();
    QCOMPARE(page->elementViews().size(), 4); // a kind this version does not know is left out
    auto *text = qobject_cast<CopyableSelectableText *>(page->elementViews().at(1));
    QVERIFY(text);
    text->activate(QUrl(QStringLiteral("nova.example/refunds")));
    auto *picture = qobject_cast<ArticleMediaView *>(page->elementViews().at(2));
    // The picture's address is plain http, so the view stays in its place on the page but has
    // nothing to open.
    QVERIFY(picture && !picture->target());
    auto *video = qobject_cast<ArticleMediaView *>(page->elementViews().at(3));
    QVERIFY(video);
    // A screen reader says what each is in the language of the screen.
    QCOMPARE(picture->accessibleName(), m_f.texts->artImage());
    QCOMPARE(video->accessibleName(), m_f.texts->artVideo());
    // A click on the video opens the frame's source address and not the embed code, as the second
    // recorded address shows.
    QTest::mouseClick(video, Qt::LeftButton);
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://nova.example/refunds")),
                                  QUrl(QStringLiteral("https://video.example/e"))}));
}

namespace {

// Reads the configuration out of the last request, so it has to be called directly after the store
// it checks.
WiConfig sentConfig(const test::FakeServiceClient &client) {
    return WiConfig::validateFromString(client.last().value(QStringLiteral("config")));
}

using test::invoice;
using test::invoiceList;

// Three reads feed the bot credit state: the widget's invoices, the remaining credit, which itself
// comes as an invoice, and the dollar price. All three answers are in place before the load event.
// An order is accepted unless a test changes that answer.
struct ChargeHolder : test::FakeRepositories {
    std::shared_ptr<WidgetBotChargeBloc> bloc;

    explicit ChargeHolder(const QList<Invoice> &invoices) {
        client.answerOk(QStringLiteral("invoice/get-invoices.php"), invoiceList(invoices));
        client.answerOk(QStringLiteral("invoice/get-ai-remaining.php"),
                        invoice("ai-w1", "purchased").toJson());
        client.answerOk(QStringLiteral("php/bot/dollar-price.php"), Json(61000));
        client.answerOk(QStringLiteral("invoice/add.php"), Json(true));
        bloc = std::make_shared<WidgetBotChargeBloc>(
            WidgetBotChargeBloc::Repositories{operators, widgets, visitors}, widget());
        bloc->add(WidgetBotChargeLoadAll{});
    }
};

} // namespace

// With a unit price of 1000, small amounts pay for two dollars more and larger ones a percentage,
// and every row then carries a further tenth. For 5 that is 7 x 1000 = 7000, then 7700. For 20 it
// is 20 x 1000 x 1.12 = 22400, then 24640. The rows sit on both sides of each band edge, 19 and 20
// as well as 1500 and 1501.
void TestAutomationContent::aiPriceFollowsItsBands_data() {
    QTest::addColumn<int>("dollars");
    QTest::addColumn<qint64>("price");
    // At a unit price of 1000; worked out by hand from the bands.
    QTest::newRow("5: two dollars more") << 5 << qint64(7700);
    QTest::newRow("19: two dollars more") << 19 << qint64(23100);
    QTest::newRow("20: 12 percent") << 20 << qint64(24640);
    QTest::newRow("100: 12 percent") << 100 << qint64(123200);
    QTest::newRow("1500: 12 percent") << 1500 << qint64(1848000);
    // 1501 x 1000 x 1.10 = 1651100, and a tenth more gives 1816210. That is less than the 1848000
    // for 1500, so the price is not steadily rising across this edge.
    QTest::newRow("1501: 10 percent, cheaper") << 1501 << qint64(1816210);
}

void TestAutomationContent::aiPriceFollowsItsBands() {
    QFETCH(int, dollars);
    QFETCH(qint64, price);
    // unitPrice(10000) has to give the 1000 that the rows are based on. Changing that conversion
    // shifts every expected price.
    QCOMPARE(aiPriceCalculatore(dollars, WidgetBotChargeBloc::unitPrice(10000)), price);
}

void TestAutomationContent::noOrderWithoutADollarPrice() {
    // Six dollars stand for 1000 answers. Five give 5 x 1000 / 6 = 833.3, which is cut to 833.
    QCOMPARE(aiEstimatedAnswers(6), 1000);
    QCOMPARE(aiEstimatedAnswers(5), 833);
    QCOMPARE(WidgetBotChargeBloc::unitPrice(9), qint64(0));
    // A dollar price of 9 is too small to give a unit price and yields 0, which counts as unknown.
    // The button is disabled, and make() is also called directly to show that the refusal does not
    // rest on the button alone.
    MakeAiInvoiceScreen unpriced(*m_f.ui, false, WidgetBotChargeBloc::unitPrice(9), nullptr);
    QVERIFY(!unpriced.makeButton()->isEnabled());
    QVERIFY(!unpriced.priceUnknownLine()->isHidden());
    unpriced.make();
    QVERIFY(!unpriced.made());

    MakeAiInvoiceScreen priced(*m_f.ui, false, 1000, nullptr, [] { return kNow; });
    // Six dollars fall in the lowest band, and the order has to carry the price that the same
    // function gives for that amount. The date comes from the clock passed in above.
    priced.dollarSlider()->setValue(6);
    QVERIFY(priced.estimateLabel()->text().contains(QStringLiteral("1000")));
    QCOMPARE(priced.dollarsLabel()->text(), QStringLiteral("6 Dollar"));
    priced.make();
    QVERIFY(priced.made());
    QCOMPARE(priced.made()->price, aiPriceCalculatore(6, 1000));
    QCOMPARE(priced.made()->conversations, 6.0);
    QCOMPARE(priced.made()->status, QStringLiteral("wait"));
    QCOMPARE(priced.made()->modifyDate, kNow);
    QVERIFY(priced.made()->code.endsWith(QStringLiteral("-aibot")));
    // Ten generated characters plus the six of "-aibot". That ending is what tells bot credit
    // orders from other invoices when the list is read back.
    QCOMPARE(priced.made()->code.size(), qsizetype(16));
    // The code goes into the payment page's address as a value, never as more of the address.
    QCOMPARE(
        purchasePageAddress(QUrl(QStringLiteral("https://svc.example")), QStringLiteral("12 3&x=1-aibot"))
            .toString(QUrl::FullyEncoded),
        QStringLiteral("https://svc.example/php/purchase/purchase.php?id=12%203%26x%3D1-aibot"));
}

// Covers the bot settings form from filling to storing. The screen and the bloc are separate here:
// the screen is fed the bloc's loaded state by hand, and the bloc is later given the values taken
// from the screen.
void TestAutomationContent::botConfigFillsOnceAndStoresOneLinePrompt() {
    WiConfig stored;
    stored.btact = true;
    stored.temp = 4;
    stored.mrph = 12;
    stored.prompt = QStringLiteral("You sell books.");
    test::FakeRepositories fakes;
    fakes.client.answerOk(QStringLiteral("wi/get.php"), widgetRecord(stored));
    fakes.client.answerOk(QStringLiteral("wi/edit.php"), Json(true));
    auto bloc = std::make_shared<BotConfigBloc>(
        BotConfigBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors}, widget());
    bloc->add(BotConfigEventGetData{});
    // Refers to the state inside the bloc, so it is used up by showState() below before the next
    // event replaces it.
    const auto &loaded = shown<BotConfigLoaded>(*bloc);
    QCOMPARE(loaded.mrph, 12);

    auto *screen = new BotConfig(*m_f.ui, {widget(), false}, nullptr, false);
    m_windows.append(screen);
    screen->resize(800, 800);
    screen->show();
    screen->showState(loaded);
    QVERIFY(screen->statusSwitch()->isChecked());
    // A stored temperature of 4 is shown as 40%, one slider step being ten percent.
    QCOMPARE(screen->creativityLabel()->text(), QStringLiteral("40%"));
    QCOMPARE(screen->maxAnswersField()->text(), QStringLiteral("12"));
    QVERIFY(screen->okButton()->isHidden());
    // An emptied count keeps the stored one; it is no change.
    screen->maxAnswersField()->clear();
    QVERIFY(screen->okButton()->isHidden());
    // OK follows the difference from the stored values, not the mere fact of an edit: moving the
    // slider to 7 shows the button, and moving it back to 4 hides it again.
    screen->creativitySlider()->setValue(7);
    QCOMPARE(screen->creativityLabel()->text(), QStringLiteral("70%"));
    QVERIFY(!screen->okButton()->isHidden());
    screen->creativitySlider()->setValue(4);
    QVERIFY(screen->okButton()->isHidden());
    screen->creativitySlider()->setValue(7);
    screen->promptField()->setPlainText(QStringLiteral("You sell books.\nBe brief.\nAnswer in Persian."));
    screen->confirm();
    // Each line break becomes a full stop and two spaces, so the prompt fits on one line. A line
    // that already ended in a full stop gets a second one, as in "books..  Be".
    QCOMPARE(screen->promptField()->toPlainText(),
             QStringLiteral("You sell books..  Be brief..  Answer in Persian."));
    // The screen's own state holder has no service; the one over fakes stores the same values.
    QVERIFY(!screen->promptField()->toPlainText().contains(u'\n'));
    // 7.6 is stored as 7: the fraction is cut off and not rounded up to 8.
    bloc->add(BotConfigEventSetData{7.6, 12, true, false, screen->promptField()->toPlainText()});
    const WiConfig sent = sentConfig(fakes.client);
    QCOMPARE(sent.temp, 7);
    QCOMPARE(sent.mrph, 12);
    QCOMPARE(sent.prompt, QStringLiteral("You sell books..  Be brief..  Answer in Persian."));
    QCOMPARE(shown<BotConfigLoaded>(*bloc).temp, 7);
    QVERIFY(!shown<BotConfigLoaded>(*bloc).saving);
    // Another state does not refill what the operator has on screen.
    screen->showState(BotConfigLoaded{});
    QVERIFY(screen->statusSwitch()->isChecked());
}

// Operators on a Persian keyboard layout type Persian digits; the cap reads them as the Latin ones.
void TestAutomationContent::botAnswerCapTakesPersianDigits() {
    auto *screen = new BotConfig(*m_f.ui, {widget(), false}, nullptr, false);
    m_windows.append(screen);
    screen->show();
    BotConfigLoaded loaded;
    loaded.mrph = 12;
    screen->showState(loaded);
    QLineEdit *cap = screen->maxAnswersField();
    cap->clear();
    cap->setFocus();
    // Mixes a Persian 2, an Arabic-Indic 0 and a Persian 5, since both digit ranges occur on such
    // keyboards. The key code is unknown, so the digit is carried by the event's text alone. The
    // field turns them into "205", which differs from the stored 12 and so brings up OK.
    for (const QString &digit :
         {QStringLiteral("\u06F2"), QStringLiteral("\u0660"), QStringLiteral("\u06F5")})
        QTest::sendKeyEvent(QTest::Click, cap, Qt::Key_unknown, digit, Qt::NoModifier);
    QCOMPARE(cap->text(), QStringLiteral("205"));
    QVERIFY(!screen->okButton()->isHidden());
    // Letters stay out, whatever their script.
    QTest::sendKeyEvent(QTest::Click, cap, Qt::Key_unknown, QStringLiteral("\u0628"), Qt::NoModifier);
    QCOMPARE(cap->text(), QStringLiteral("205"));
}

void TestAutomationContent::refusedBotConfigStoreIsSaid() {
    test::FakeRepositories fakes;
    fakes.client.answerOk(QStringLiteral("wi/get.php"), widgetRecord(WiConfig{}));
    fakes.client.answerStatus(QStringLiteral("wi/edit.php"), QStringLiteral("Fail"));
    auto bloc = std::make_shared<BotConfigBloc>(
        BotConfigBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors}, widget());
    bloc->add(BotConfigEventGetData{});
    // Tries to switch the bot on while the service refuses the change. Both the shown state and
    // the bloc's widget have to stay switched off, because the bot on the service still is.
    bloc->add(BotConfigEventSetData{3, 6, true, true, QStringLiteral("p")});
    const BotConfigLoaded &after = shown<BotConfigLoaded>(*bloc);
    QVERIFY(after.storeFailed);
    QVERIFY(!after.saving);
    QVERIFY(!after.btact); // still what the service holds
    QVERIFY(!bloc->widget().config.btact);
}

// The middle invoice has no "-aibot" ending and is not a bot credit order, so it is left out. Of
// the other two, the one the service listed last comes first. Their status plays no part in this:
// a purchased one and an unpaid one are both listed.
void TestAutomationContent::aiInvoicesAreTheWidgetsNewestFirst() {
    ChargeHolder h(
        {invoice("1111111111-aibot"), invoice("2222222222"), invoice("3333333333-aibot", "purchased")});
    const auto &loaded = shown<WidgetBotChargeLoaded>(*h.bloc);
    QCOMPARE(codes(loaded.invoices), (QStringList{"3333333333-aibot", "1111111111-aibot"}));
    QCOMPARE(loaded.remaining, QStringLiteral("10"));
    QCOMPARE(loaded.dollarPrice, qint64(61000));

    auto *screen = new WidgetBotCharge(*m_f.ui, {widget(), false, {}}, nullptr, false);
    m_windows.append(screen);
    screen->show();
    screen->showState(loaded);
    QCOMPARE(screen->model()->rowCount(), 2);
    QVERIFY(screen->emptyView()->isHidden());

    // Without the remaining credit there is nothing to show but a retry.
    ChargeHolder lost({invoice("1111111111-aibot")});
    lost.client.answerStatus(QStringLiteral("invoice/get-ai-remaining.php"), QStringLiteral("Fail"));
    lost.bloc->add(WidgetBotChargeLoadAll{});
    QVERIFY(std::holds_alternative<WidgetBotChargeLoadFailed>(lost.bloc->state()));
    screen->showState(WidgetBotChargeLoadFailed{});
    QVERIFY(!screen->showsLoading());
}

void TestAutomationContent::aiOrdersAreSentForTheWidget() {
    ChargeHolder h({});
    Invoice order = newAiInvoice(20, 24640, kNow);
    h.bloc->add(WidgetBotChargeAddInvoice{order});
    // The order is searched for among all requests, so the check does not depend on whether
    // anything else was sent after it.
    const auto sent =
        std::find_if(h.client.requests.cbegin(), h.client.requests.cend(),
                     [](const auto &request) { return request.path == QStringLiteral("invoice/add.php"); });
    QCOMPARE(sent->value(QStringLiteral("au")), QStringLiteral("w1"));
    QCOMPARE(sent->value(QStringLiteral("code")), order.code);
    // A taken order shows the start state, from which the screen reads everything again.
    QVERIFY(std::holds_alternative<WidgetBotChargeInitial>(h.bloc->state()));

    // An accepted order left the bloc in its start state, so it has to load again before the
    // refused case. Otherwise there would be no loaded state to return to with the failure flag.
    h.bloc->add(WidgetBotChargeLoadAll{});
    h.client.answerStatus(QStringLiteral("invoice/add.php"), QStringLiteral("Fail"));
    h.bloc->add(WidgetBotChargeAddInvoice{order});
    const auto &refused = shown<WidgetBotChargeLoaded>(*h.bloc);
    QVERIFY(refused.addFailed);
    QVERIFY(!refused.adding);
}

// "vc" is the number of visits asked for and "hd" tells whether a contact is needed. A filter that
// is off, or on with an empty field, is sent as "0". In the first row a 7 was typed, and it must
// not be sent once the filter is off again.
void TestAutomationContent::groupSendParameters_data() {
    QTest::addColumn<bool>("byVisits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QString>("vc");
    QTest::addColumn<QString>("hd");
    QTest::newRow("filter off, number hidden") << false << "7" << true << "0"
                                               << "1";
    QTest::newRow("filter on, empty") << true << "" << false << "0"
                                      << "0";
    QTest::newRow("filter on") << true << "12" << false << "12"
                               << "0";
}

void TestAutomationContent::groupSendParameters() {
    QFETCH(bool, byVisits);
    QFETCH(QString, typed);
    QFETCH(bool, contact);
    QFETCH(QString, vc);
    QFETCH(QString, hd);
    auto *screen = new GroupMessScreen(*m_f.ui, {widget(), false});
    m_windows.append(screen);
    screen->show();
    QVERIFY(screen->sendButton()->isHidden()); // nothing to send yet
    screen->messageField()->setPlainText(QStringLiteral("New books arrived"));
    QVERIFY(!screen->sendButton()->isHidden());
    // The filter is switched on first so that the number is entered while its field is in use, and
    // is then set to what the row asks for. In the first row this leaves a typed number behind a
    // filter that is off.
    screen->visitsSwitch()->setChecked(true);
    screen->visitsField()->setText(typed);
    screen->visitsSwitch()->setChecked(byVisits);
    QCOMPARE(screen->visitsRow()->isVisible(), byVisits);
    screen->contactSwitch()->setChecked(contact);
    screen->conversationSwitch()->setChecked(true);

    test::FakeRepositories fakes;
    fakes.client.answerOk(QStringLiteral("chat/send-to-all.php"), Json("3"));
    auto bloc = std::make_shared<GroupMessBloc>(
        GroupMessBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors}, widget());
    // composed() builds the send event from the form. It goes to a bloc over fakes instead of the
    // screen's own one, so the parameters can be read from the request.
    bloc->add(screen->composed());
    const auto &sent = fakes.client.last();
    QCOMPARE(sent.path, QStringLiteral("chat/send-to-all.php"));
    QCOMPARE(sent.value(QStringLiteral("im")), QStringLiteral("New books arrived"));
    QCOMPARE(sent.value(QStringLiteral("wi")), QStringLiteral("w1"));
    QCOMPARE(sent.value(QStringLiteral("vc")), vc);
    QCOMPARE(sent.value(QStringLiteral("hd")), hd);
    QCOMPARE(sent.value(QStringLiteral("hc")), QStringLiteral("1"));
    QCOMPARE(shown<GroupMessInitial>(*bloc).status, QStringLiteral("sent"));
}

void TestAutomationContent::groupResultIsSaidOnce() {
    test::FakeRepositories fakes;
    fakes.client.unreachable.insert(QStringLiteral("chat/send-to-all.php"));
    auto bloc = std::make_shared<GroupMessBloc>(
        GroupMessBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors}, widget());
    // With no answer from the service the bloc returns to its initial state with the status
    // "error". The second half then shows such a state to a real screen.
    bloc->add(GroupMessSendEvent{QStringLiteral("Hi"), 0, false, false});
    QCOMPARE(shown<GroupMessInitial>(*bloc).status, QStringLiteral("error"));

    auto *screen = new GroupMessScreen(*m_f.ui, {widget(), false});
    m_windows.append(screen);
    screen->show();
    screen->messageField()->setPlainText(QStringLiteral("Hi"));
    screen->showState(GroupMessSending{});
    QVERIFY(screen->sendButton()->isBusy());
    // Made before the state that brings up the message box, because a box that nobody answers
    // would wait for the operator.
    test::DialogAnswerer answerer;
    screen->showState(GroupMessInitial{QStringLiteral("error")});
    QVERIFY(!screen->sendButton()->isBusy());
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("Unfortunately, an unknown error has occurred")));
    // Once said, the result is cleared; the text stays for another try.
    QTRY_COMPARE(shown<GroupMessInitial>(screen->bloc()).status, QString());
    QCOMPARE(screen->messageField()->toPlainText(), QStringLiteral("Hi"));
    // Clearing the result leads to another state, and so possibly another redraw. The count is
    // checked again to show that no second box came up.
    QCOMPARE(answerer.texts.size(), 1);
}

// The answer 1 is yes and 0 is no. Escape has to count as no. The last row sends without any
// filter, where the question must not mention filters that are off.
void TestAutomationContent::groupSendAsksOnceNamingWhomItReaches_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("sends");
    QTest::newRow("no") << 0 << true << false;
    QTest::newRow("escape") << int(test::DialogAnswerer::kEscape) << true << false;
    QTest::newRow("yes, filtered") << 1 << true << true;
    QTest::newRow("yes, every visitor") << 1 << false << true;
}

// The service picks the visitors, so the question names the widget and each filter they must pass; backing
// out sends nothing and leaves the text and the filters as they were.
void TestAutomationContent::groupSendAsksOnceNamingWhomItReaches() {
    QFETCH(int, answer);
    QFETCH(bool, filtered);
    QFETCH(bool, sends);
    auto *screen = new GroupMessScreen(*m_f.ui, {widget(), false});
    m_windows.append(screen);
    screen->show();
    screen->messageField()->setPlainText(QStringLiteral("New books arrived"));
    // The visits field is filled in every row, even with its switch off, so the question has to
    // look at the switch and not just at the field.
    screen->visitsSwitch()->setChecked(filtered);
    screen->visitsField()->setText(QStringLiteral("3"));
    screen->contactSwitch()->setChecked(filtered);
    test::DialogAnswerer answers(answer);
    QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
    QCOMPARE(answers.texts.size(), 1);
    const QString question = answers.texts[0];
    QVERIFY2(question.contains(QStringLiteral("Nova Books")), qPrintable(question));
    QCOMPARE(question.contains(m_f.texts->groupReachVisits().arg(3)), filtered);
    QCOMPARE(question.contains(m_f.texts->groupReachContact()), filtered);
    QVERIFY(!question.contains(m_f.texts->groupReachConversation()));
    // The state is read right after the click, while the request is still under way, so a yes
    // shows as sending. After a no, the count of running handlers proves that nothing was started.
    QCOMPARE(std::holds_alternative<GroupMessSending>(screen->bloc().state()), sends);
    if (!sends) QCOMPARE(screen->bloc().runningHandlers(), 0);
    QCOMPARE(screen->messageField()->toPlainText(), QStringLiteral("New books arrived"));
    QCOMPARE(screen->visitsSwitch()->isChecked(), filtered);
}

void TestAutomationContent::groupTextOfOnlyBlanksIsNotSent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sendable");
    QTest::newRow("spaces") << QStringLiteral("   ") << false;
    QTest::newRow("tabs and line breaks") << QStringLiteral("\t\n \n") << false;
    // Not just ASCII blanks count as empty. U+00A0, U+3000 and U+2007 are spaces of other kinds,
    // and the rows below add joiners, direction marks and U+FEFF, which draw nothing by
    // themselves. A message made of them would look empty to the visitor.
    QTest::newRow("no-break and ideographic spaces") << QStringLiteral("\u00A0\u3000\u2007") << false;
    QTest::newRow("zero-width non-joiner alone") << QStringLiteral("\u200C") << false;
    QTest::newRow("joiners and direction marks") << QStringLiteral(" \u200D\u200F\u200E\uFEFF ") << false;
    // The non-joiner is an ordinary part of Persian words, so it must not make a message
    // unsendable when letters stand around it.
    QTest::newRow("a word with a non-joiner") << QStringLiteral("می\u200Cروم") << true;
    QTest::newRow("a word among spaces") << QStringLiteral("  hi  ") << true;
}

void TestAutomationContent::groupTextOfOnlyBlanksIsNotSent() {
    QFETCH(QString, text);
    QFETCH(bool, sendable);
    auto *screen = new GroupMessScreen(*m_f.ui, {widget(), false});
    m_windows.append(screen);
    screen->show();
    screen->messageField()->setPlainText(text);
    // The button is visible because the field is not empty, but disabled when the text holds
    // nothing to read. An empty field hides it altogether.
    QVERIFY(screen->sendButton()->isVisible());
    QCOMPARE(screen->sendButton()->isEnabled(), sendable);
    // The answer is no in every row, so nothing is sent even for a sendable text. What tells the
    // rows apart is whether the question comes up: once for a real text, not at all for blanks.
    // send() is called directly because a shortcut does not pass through the disabled button.
    test::DialogAnswerer answers(0);
    screen->send(); // as Ctrl+Enter does
    QCOMPARE(answers.texts.size(), sendable ? 1 : 0);
    QCOMPARE(screen->bloc().runningHandlers(), 0);
    QVERIFY(std::holds_alternative<GroupMessInitial>(screen->bloc().state()));
}

namespace {

// Counts instead of looking at the last request, so a test can show that a path was never asked
// for or was asked exactly once.
int requestsTo(const test::FakeServiceClient &client, const QString &path) {
    return int(std::count_if(client.requests.cbegin(), client.requests.cend(),
                             [&path](const auto &request) { return request.path == path; }));
}

} // namespace

// Each content list read from an unreachable file shows its failure, takes no change and stores nothing;
// once read, a change is stored on top of what the service holds.
void TestAutomationContent::failedReadsAreNeverTheBaseOfAChange() {
    {
        // The holder has loaded two hooks by now, and the next read fails. The update and the
        // deletion sent after that must be ignored, because the list they would build on is no
        // longer known. After a good read the same addition uploads 2 + 1 = 3 hooks.
        HooksHolder h({hook("a", "first"), hook("b", "second")});
        h.client.unreachable.insert(kHooksFile);
        h.bloc->add(WidgetHooksLoadEvent{});
        QVERIFY(std::holds_alternative<WidgetHooksLoadFailed>(h.bloc->state()));
        h.bloc->add(WidgetHooksUpdateServer{hook("c", "third")});
        h.bloc->add(WidgetHooksDelete{hook("a", "")});
        QCOMPARE(requestsTo(h.client, kHooksUpload), 0);
        h.client.unreachable.clear();
        h.bloc->add(WidgetHooksLoadEvent{});
        h.bloc->add(WidgetHooksUpdateServer{hook("c", "third")});
        QCOMPARE(h.sent().size(), 3);
    }
    {
        // Menus are changed in memory and stored by a separate save, so both the new group and the
        // save are tried after the failed read. Once read again, the three stored items and the
        // new group make four.
        MenuHolder h(QList<MenuChat>{group("g1", "b1"), button("b1"), group("g2", "")});
        h.client.unreachable.insert(kMenuFile);
        h.bloc->add(MenuMakerEventLoadAll{});
        QVERIFY(std::holds_alternative<MenuMakerLoadFailed>(h.bloc->state()));
        h.bloc->add(MenuMakerNewGroup{group("g3", "")});
        h.bloc->add(MenuMakerEventSaveAll{});
        QCOMPARE(requestsTo(h.client, kMenuUpload), 0);
        h.client.unreachable.clear();
        h.bloc->add(MenuMakerEventLoadAll{});
        h.bloc->add(MenuMakerNewGroup{group("g3", "")});
        h.bloc->add(MenuMakerEventSaveAll{});
        QCOMPARE(json::parse(h.client.last().value(QStringLiteral("json"))).size(), std::size_t(4));
    }
    {
        // Flow changes also leave a time marker when they are stored, so its absence is checked
        // along with the missing upload. The later addition sends 2 + 1 = 3 entries.
        FlowHolder h(MDialog::listToJson({node("q1", "Hours", "9 to 5"), node("q2", "Pay", "Cards")}));
        h.client.unreachable.insert(kFlowFile);
        h.bloc->add(DialogFlowLoadAll{QStringLiteral("w1")});
        QVERIFY(std::holds_alternative<DialogFlowLoadFailed>(h.bloc->state()));
        h.bloc->add(DialogEditSave{node("", "Shipping", "3 days", "")});
        h.bloc->add(DialogDelete{QStringLiteral("q1")});
        QCOMPARE(requestsTo(h.client, kFlowUpload), 0);
        QVERIFY(!h.marker());
        h.client.unreachable.clear();
        h.bloc->add(DialogFlowLoadAll{QStringLiteral("w1")});
        h.bloc->add(DialogEditSave{node("", "Shipping", "3 days", "")});
        QCOMPARE(h.sent().size(), 3);
    }
    {
        const QList<HelpCat> stored{category("c1", {"a1"}), category("c2", {"a2"}), category("c3", {})};
        HelpHolder h(stored, {"a1", "a2"});
        h.client.unreachable.insert(kHelpFile);
        h.bloc->add(HelpCenterSettingsEventLoad{});
        QVERIFY(std::holds_alternative<HelpCenterSettingsLoadFailed>(h.bloc->state()));
        // A replacement of all categories by c4 alone is the worst case here: if it went through,
        // c1 to c3 would be lost. It also has to leave the featured articles alone, both on the
        // service and in the bloc's widget.
        h.bloc->add(HelpCenterSettingsCatChanged{{category("c4", {})}, std::nullopt});
        QCOMPARE(requestsTo(h.client, kHelpUpload), 0);
        QVERIFY(!h.sentTo(QStringLiteral("wi/edit.php")));
        QCOMPARE(h.bloc->widget().config.mAr, (QStringList{"a1", "a2"}));
        // A store the service refused is read again; when that read fails too, nothing is shown as held.
        h.client.unreachable.clear();
        h.bloc->add(HelpCenterSettingsEventLoad{});
        // The read has to succeed first, so that the change is accepted and really sent. The
        // refusal then triggers a new read, and that one fails because the file was made
        // unreachable in the meantime.
        h.client.answerStatus(kHelpUpload, QStringLiteral("Fail"));
        h.client.unreachable.insert(kHelpFile);
        h.bloc->add(HelpCenterSettingsCatChanged{stored + QList<HelpCat>{category("c4", {})}, std::nullopt});
        QVERIFY(std::holds_alternative<HelpCenterSettingsLoadFailed>(h.bloc->state()));
    }
}

void TestAutomationContent::failedReadsShowOnlyARetry() {
    auto *hooks = new HooksListScreen(*m_f.ui, {widget(), false}, nullptr, false);
    auto *menu = new MenuMakerScreen(*m_f.ui, {widget(), false, {}, {}, {}, {}, {}}, nullptr, false);
    auto *flow = new DialogFlowScreen(*m_f.ui, {QStringLiteral("w1"), false}, nullptr, false);
    auto *help = new HelpCenterSettingsScreen(*m_f.ui, {widget(), false, false}, nullptr, false);
    m_windows << hooks << menu << flow << help;
    for (QWidget *screen : m_windows)
        screen->show();
    // Each screen has its own type for the failed state, so they are set one by one and compared
    // together from here on.
    hooks->showState(WidgetHooksLoadFailed{});
    menu->showState(MenuMakerLoadFailed{});
    flow->showState(DialogFlowLoadFailed{});
    help->showState(HelpCenterSettingsLoadFailed{});
    QVERIFY(hooks->showsRetry() && menu->showsRetry() && flow->showsRetry() && help->showsRetry());
    const QList<std::pair<QString, RetryPanel *>> panels{{m_f.texts->hooksLoadFailed(), hooks->retryPanel()},
                                                         {m_f.texts->menuLoadFailed(), menu->retryPanel()},
                                                         {m_f.texts->dfLoadFailed(), flow->retryPanel()},
                                                         {m_f.texts->hcLoadFailed(), help->retryPanel()}};
    for (const auto &[text, panel] : panels) {
        // The label is found by its object name, so renaming "retryText" in the panel would leave
        // a null pointer here.
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("retryText"))->text(), text);
        QVERIFY(panel->retryButton()->isVisible());
    }
    // Nothing to change is offered.
    QVERIFY(!hooks->addButton()->isVisible() && !hooks->newHookButton()->isVisible());
    // Opening the maker directly has to be refused too, because hiding the buttons does not stop
    // other ways of calling it.
    QVERIFY(!hooks->openMaker(std::nullopt));
    QVERIFY(!menu->addGroupButton()->isVisible() && !menu->saveButton()->isVisible());
    QVERIFY(!flow->addButton()->isVisible());
    QVERIFY(!help->addButton()->isVisible());
    // Retrying reads again: the arc turns in the panel's place.
    QTest::mouseClick(hooks->retryPanel()->retryButton(), Qt::LeftButton);
    QVERIFY(!hooks->showsRetry());
}

// One change leads to two stores, and here the first is taken and the second refused. The two
// failures have separate flags, since the operator's articles are stored and just the featured
// list is behind.
void TestAutomationContent::refusedFeaturedArticlesAreSaidAndReadAgain() {
    const QList<HelpCat> stored{category("c1", {"a1", "a2"})};
    HelpHolder h(stored, {"a1"});
    h.client.answerStatus(QStringLiteral("wi/edit.php"), QStringLiteral("Fail"));
    const QList<HelpCat> grown{category("c1", {"a1", "a2", "a3"})};
    h.bloc->add(HelpCenterSettingsCatChanged{grown, std::nullopt});
    QVERIFY(h.sentTo(QStringLiteral("wi/edit.php")));
    // A copy, because the list of seen states grows with the next change and this state is shown
    // to a screen further down.
    const HelpCenterSettingsLoaded after = h.seen.last();
    QVERIFY(after.featuredStoreFailed);
    QVERIFY(!after.storeFailed);
    QCOMPARE(after.categories, grown);                        // the help center itself was taken
    QCOMPARE(h.bloc->widget().config.mAr, QStringList{"a1"}); // what the service holds
    // The next change stores the featured articles again, from what the service holds.
    h.client.answerOk(QStringLiteral("wi/edit.php"), Json(true));
    // The same categories are sent once more. The featured list starts from a1, which the service
    // still holds, and a2 and a3 fill the free places, so three codes are stored.
    h.bloc->add(HelpCenterSettingsCatChanged{grown, std::nullopt});
    QVERIFY(!h.seen.last().featuredStoreFailed);
    QCOMPARE(WiConfig::validateFromString(h.client.last().value(QStringLiteral("config"))).mAr,
             (QStringList{"a1", "a2", "a3"}));

    auto *screen = new HelpCenterSettingsScreen(*m_f.ui, {widget(), false, false}, nullptr, false);
    m_windows.append(screen);
    screen->show();
    QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
    // Shows the saving state first, so that the failure arrives as a change from one state to the
    // next, as it does in use. The notice is tied to that change, and the repeated state after it
    // must stay silent.
    screen->showState(HelpCenterSettingsLoaded{grown, std::nullopt, true, false, false});
    screen->showState(after);
    screen->showState(after); // drawn again: said once
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(), m_f.texts->hcFeaturedNotStored());
}

// A widget whose bot was never set up looks like a form not filled yet; a refused store must not fill it
// again from what the service holds.
void TestAutomationContent::refusedBotConfigKeepsWhatWasTyped() {
    auto *screen = new BotConfig(*m_f.ui, {widget(), false}, nullptr, false);
    m_windows.append(screen);
    screen->show();
    // Reads the form's values from a configuration that was never filled in, where the cap comes
    // out as 6. The saving and the refused state below are copies of it, so they carry 6 and not
    // the typed 10.
    const BotConfigLoaded stored = BotConfigNames::read(WiConfig{});
    screen->showState(stored);
    QCOMPARE(screen->maxAnswersField()->text(), QStringLiteral("6"));
    screen->maxAnswersField()->setText(QStringLiteral("10"));
    QVERIFY(!screen->okButton()->isHidden());
    BotConfigLoaded saving = stored;
    saving.saving = true;
    screen->showState(saving);
    BotConfigLoaded refused = stored;
    refused.storeFailed = true;
    screen->showState(refused);
    QCOMPARE(screen->maxAnswersField()->text(), QStringLiteral("10"));
    QVERIFY(!screen->okButton()->isHidden());
    QVERIFY(!screen->okButton()->isBusy());
    QVERIFY(screen->storeFailedLine()->isVisible());
    QCOMPARE(screen->storeFailedLine()->text(), m_f.texts->botCfgStoreFailed());
    // A new read fills the form again.
    screen->showState(BotConfigInitial{});
    screen->showState(stored);
    QCOMPARE(screen->maxAnswersField()->text(), QStringLiteral("6"));
}

void TestAutomationContent::menusWithAnInvalidLinkAreNotStored() {
    const Condition openLink = *catalogueEntry(MenuChat::commandCatalogue(false), QStringLiteral("openLink"));
    MenuChat shipping = button("b1");
    shipping.title = QStringLiteral("Shipping");
    shipping.jobs = {openLink};
    MenuHolder h(QList<MenuChat>{group("g1", "b1"), shipping});
    // Tries an empty address, another scheme and an address without a scheme. Each blocks the save
    // before any request is made and reports the title of the item at fault, and the menu stays
    // marked as changed.
    for (const char *link : {"", "javascript:alert(1)", "nova.example/shipping"}) {
        shipping.jobs.first().v = QString::fromLatin1(link);
        h.bloc->add(MenuMakerEventChangeItem{shipping});
        h.bloc->add(MenuMakerEventSaveAll{});
        QCOMPARE(requestsTo(h.client, kMenuUpload), 0);
        QCOMPARE(h.loaded().invalidLink, QStringLiteral("Shipping"));
        QVERIFY(h.loaded().changed);
    }
    shipping.jobs.first().v = QStringLiteral("https://nova.example/shipping");
    // Correcting the item clears the message at once, before the save. The save then goes through
    // as the one upload of this test.
    h.bloc->add(MenuMakerEventChangeItem{shipping});
    QVERIFY(h.loaded().invalidLink.isEmpty());
    h.bloc->add(MenuMakerEventSaveAll{});
    QCOMPARE(requestsTo(h.client, kMenuUpload), 1);
    QVERIFY(!h.loaded().changed);

    auto *screen = menuScreen({widget(), false, {}, {}, {}, {}, {}});
    // Takes the bloc's loaded state and sets the reported title by hand, so the screen's line can
    // be checked apart from the bloc's rule.
    MenuMakerItemLoaded held = h.loaded();
    held.invalidLink = QStringLiteral("Shipping");
    screen->showState(held);
    QVERIFY(screen->invalidLinkLine()->isVisible());
    QVERIFY(screen->invalidLinkLine()->text().contains(QStringLiteral("Shipping")));
}

// Provides main() and runs the class's slots. The class with its Q_OBJECT macro is declared in
// this source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(TestAutomationContent)
#include "tst_automation_content.moc"
