/*
 * Tests the visitor information panel at three levels. The first tests drive its state holder over
 * fake repositories, whose client replays prepared answers and records requests; events there
 * finish within add(), so results are read on the next line. The next ones show the screen itself,
 * mostly with states handed to it, and the rest place it beside the chat in a wide HomeScreen. For
 * the screens init() makes a new UI context and cleanup() deletes the windows before that context,
 * while opened web addresses are caught in a list.
 */
#include "app/app_context.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "support/fake_repositories.h"
#include "support/inbox_sample.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/chat_info_screen/bloc/chat_info_screen_bloc.h"
#include "ui/home/chat_info_screen/chat_info_screen.h"
#include "ui/home/chat_info_screen/colleague_card.h"
#include "ui/home/chat_info_screen/tag_chips_view.h"
#include "ui/home/chat_info_screen/visit_dialog.h"
#include "ui/home/chat_info_screen/visit_list_model.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/colleague_chat.h"
#include "ui/home/home_screen.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/focus_registry.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace nuvaro;
using nuvaro::test::j;

// Lets a test data row carry an absent operator as a value of its own. The macro has to stand
// outside any namespace, hence its place before the anonymous one.
Q_DECLARE_METATYPE(std::optional<nuvaro::Operator>)

namespace {

// The fake client looks up its prepared answers by these paths and records requests under them. A
// path for which a test prepares nothing behaves as refused by the service, which the failure
// tests rely on.
const QString kSetData = QStringLiteral("vi/set-data.php");
const QString kSetTags = QStringLiteral("vi/set-tags.php");
const QString kStatics = QStringLiteral("vi/get-vi-statics.php");
const QString kPlace = QStringLiteral("util/ip-information.php");
const QString kRate = QStringLiteral("vi/get-vi-rate.php");

// The record most tests start from; their expected texts ("Ali", "0912", "likes poetry", the
// address) are these values. It sets no mail, so a mail typed by a test is always an edit.
Visitor visitor(const QString &tags = QStringLiteral("[]")) {
    Visitor made = test::makeVisitor(QStringLiteral("1"), QStringLiteral("vi1"), QStringLiteral("w1"));
    made.name = QStringLiteral("Ali");
    made.phone = QStringLiteral("0912");
    made.descr = QStringLiteral("likes poetry");
    made.tags = tags;
    made.ip = QStringLiteral("2.176.45.9");
    return made;
}

// What the service returns after a save. Phone and mail differ from those of visitor(), so a
// record taken from the answer can be told from the one the page began with.
Json visitorAnswer(const QString &name) {
    Json answer =
        j("{\"id\":\"1\",\"au\":\"vi1\",\"widget-au\":\"w1\",\"descr\":\"likes poetry\",\"tags\":\"[]\","
          "\"ip\":\"2.176.45.9\",\"os\":\"Linux\",\"browser\":\"Firefox\",\"active-op\":\"[]\","
          "\"last-action\":\"2024-01-01 10:00:00\",\"phone\":\"0935\",\"mail\":\"a@b.c\"}");
    answer["name"] = name.toStdString();
    return answer;
}

QList<Visit> visits(int count) {
    QList<Visit> made;
    // Visits run from oldest to newest: visits(3) gives p0 at 10:00, p1 at 10:01 and p2 at 10:02.
    // The index fills a single minute digit, so `count` must not exceed 10 or the times become
    // malformed.
    for (int i = 0; i < count; ++i)
        made.append(Visit{QStringLiteral("https://shop.example/p%1").arg(i),
                          QStringLiteral("2024-05-01 10:0%1:00").arg(i)});
    return made;
}

// A chat with a fellow operator as the inbox makes it, with what its record says of the colleague.
Visitor colleagueChat(const QString &name, const QString &mail) {
    // The record is made without an operator, then both fields are overwritten, so the caller
    // decides what the chat itself claims to know: a real name, or the filler "NaN".
    Visitor chat = makeColleagueChat(QStringLiteral("op2"), QStringLiteral("op1"), std::nullopt);
    chat.name = name;
    chat.mail = mail;
    return chat;
}

// The texts a person sees on a screen now.
QStringList shownTexts(QWidget *root) {
    // isVisibleTo() looks only at the widgets between a child and `root`, so hidden branches are
    // skipped whether or not the root is on screen. Text painted by item views, such as the tag
    // chips, is not collected.
    QStringList texts;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root)) continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) texts.append(label->text());
        if (auto *line = qobject_cast<QLineEdit *>(widget)) texts.append(line->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) texts.append(button->text());
    }
    return texts;
}

// Every state a holder emits, in order.
struct StateLog : QObject {
    // Copies, so later changes in the holder leave earlier entries as they were. States other than
    // ChatInfoScreenLoad are skipped. The log must exist before the first event is added; the
    // page's initial event then fills entry 0.
    QList<ChatInfoScreenLoad> states;
    explicit StateLog(ChatInfoScreenBloc &bloc) {
        connect(&bloc, &BlocBase::stateChanged, this, [this, &bloc] {
            if (const auto *load = std::get_if<ChatInfoScreenLoad>(&bloc.state())) states.append(*load);
        });
    }
};

// The repositories are members of the base class and so exist before the holder that is built from
// them. The stored visitor has the tags "[]", which lets a test tell the store's record from the
// one the page was opened with.
struct Fixture : test::FakeRepositories {
    std::shared_ptr<ChatInfoScreenBloc> bloc =
        std::make_shared<ChatInfoScreenBloc>(ChatInfoScreenBloc::Repositories{operators, widgets, visitors});
    Fixture() { widgets.saveVisitor(visitor()); }
    // Valid only after ChatInfoScreenPageInitial was added: std::get throws while the holder is in
    // another state.
    const ChatInfoScreenLoad &shown() const { return std::get<ChatInfoScreenLoad>(bloc->state()); }
};

} // namespace

class TestChatInfo : public QObject {
    Q_OBJECT
public Q_SLOTS:
    // A public slot on purpose: Qt Test runs private slots as test functions, while
    // QDesktopServices needs a slot it can call by name.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // The state holder, over fake repositories.
    void savingSendsTheVisitorFirstAndKeepsTheDescription();
    void failedSaveEndsTheBusyLook_data();
    void failedSaveEndsTheBusyLook();
    void statisticsBringVisitsPlaceAndRating();
    void failedStatisticsCanBeAskedAgain();
    void tagsChangeOneOccurrence();
    void refusedTagsComeBack_data();
    void refusedTagsComeBack();
    // The screen.
    void saveButtonFollowsTheFields();
    void colleagueChatShowsTheColleague_data();
    void colleagueChatShowsTheColleague();
    void colleagueChatBesideTheChat();
    void statisticsLines();
    void visitListAndSafeAddresses();
    void tagChipsAskToDelete();
    void refusedTagIsSaidInTheWindowsNotice();
    // Beside the chat on the wide layout.
    void typingStaysInTheClickedField_data();
    void typingStaysInTheClickedField();

private:
    ChatInfoScreen *screen(const Visitor &shown, bool load = false);
    // The inbox of a wide window, shown and active.
    HomeScreen *wideHome();

    // Only its directory is used here: init() hands the same path to the UI fixture for every
    // test. Declared before the fixture, it is destroyed after it, so the directory outlives the
    // app that works in it.
    test::StoreFixture m_store;
    test::UiFixture m_f;
    QList<QUrl> m_opened;
    // Owned here until cleanup(). Tests append a window as soon as it is made, because a failing
    // check returns at once and would otherwise leave it behind.
    QList<QWidget *> m_windows;
};

void TestChatInfo::initTestCase() {
    // Both schemes are redirected, so clicking an address in a test adds to m_opened and starts no
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
}

void TestChatInfo::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestChatInfo::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
    m_opened.clear();
}

void TestChatInfo::cleanup() {
    // The windows go first, since they were built on the UI context that the fixture's reset takes
    // down. Qt Test calls this after a failed test too.
    qDeleteAll(m_windows);
    m_windows.clear();
    m_f.reset();
}

// With `load` false the screen gets a hand-made state holding just the visitor, so nothing depends
// on a service. With `load` true its own state holder takes over, working against the unreachable
// addresses of testConfig().
ChatInfoScreen *TestChatInfo::screen(const Visitor &shown, bool load) {
    ChatInfoScreen::Setup setup;
    setup.opAu = QStringLiteral("op1");
    setup.visitor = shown;
    auto *made = new ChatInfoScreen(*m_f.ui, setup, nullptr, load);
    made->resize(280, 900);
    made->show();
    m_windows.append(made);
    // Focus and key handling need an active window. Failing to get one is only a warning, since
    // several tests never look at the focus.
    QApplication::setActiveWindow(made);
    if (!QTest::qWaitForWindowActive(made)) qWarning("the screen's window did not become active");
    if (!load) {
        ChatInfoScreenLoad state;
        state.visitor = shown;
        made->showState(state);
    }
    return made;
}

HomeScreen *TestChatInfo::wideHome() {
    // Written before the screen is built, so the constructor already finds the preference. The
    // width of 1300 then gives the layout with the information beside the chat.
    m_f.app->preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    auto *home = new HomeScreen(*m_f.ui, false, nullptr, false);
    m_windows.append(home);
    home->resize(1300, 700);
    home->show();
    if (!QTest::qWaitForWindowExposed(home)) qWarning("the inbox's window was not shown");
    // Activation is requested but not awaited; a test that depends on focus waits for it with
    // qWaitForWindowActive().
    QApplication::setActiveWindow(home);
    return home;
}

// The update event carries name, phone and mail only, so the description in the request must come
// from the visitor the page was opened with. Three states are expected: the opened page, the busy
// one, and the one with the service's record.
void TestChatInfo::savingSendsTheVisitorFirstAndKeepsTheDescription() {
    Fixture f;
    f.client.answerOk(kSetData, visitorAnswer(QStringLiteral("Ali Rezaei")));
    StateLog log(*f.bloc);
    f.bloc->add(ChatInfoScreenPageInitial{visitor()});
    f.bloc->add(ChatInfoScreenUpdateVisitorData{QStringLiteral("Ali Rezaei"), QStringLiteral("0935"),
                                                QStringLiteral("a@b.c")});
    const auto &sent = f.client.last();
    QCOMPARE(sent.path, kSetData);
    QCOMPARE(sent.value(QStringLiteral("au")), QStringLiteral("vi1"));
    QCOMPARE(sent.value(QStringLiteral("wiau")), QStringLiteral("w1"));
    QCOMPARE(sent.value(QStringLiteral("name")), QStringLiteral("Ali Rezaei"));
    QCOMPARE(sent.value(QStringLiteral("phone")), QStringLiteral("0935"));
    QCOMPARE(sent.value(QStringLiteral("mail")), QStringLiteral("a@b.c"));
    QCOMPARE(sent.value(QStringLiteral("desc")), QStringLiteral("likes poetry"));
    // Busy while it runs, then the service's record.
    QCOMPARE(log.states.size(), 3);
    QVERIFY(log.states[1].saving);
    QCOMPARE(f.shown().visitor.name, std::optional<QString>(QStringLiteral("Ali Rezaei")));
    QVERIFY(!f.shown().saving && !f.shown().saveFailed);
    // Read from the repository and not from the state, to show that the service's answer was
    // stored as well as displayed.
    const Visitor stored = *f.widgets.getVisitor(QStringLiteral("vi1"));
    QCOMPARE(stored.name, std::optional<QString>(QStringLiteral("Ali Rezaei")));
    QCOMPARE(stored.descr, QStringLiteral("likes poetry"));
}

void TestChatInfo::failedSaveEndsTheBusyLook_data() {
    QTest::addColumn<bool>("unreachable");
    QTest::newRow("refused") << false;
    QTest::newRow("unreachable") << true;
}

// The "refused" row prepares no answer for the path, while the other row cuts the connection.
// Either way the busy flag must fall, the failure flag must rise, and the visitor must stay "Ali"
// and not become the "X" that was sent.
void TestChatInfo::failedSaveEndsTheBusyLook() {
    QFETCH(bool, unreachable);
    Fixture f;
    if (unreachable) f.client.unreachable.insert(kSetData);
    QSignalSpy failed(f.bloc.get(), &BlocBase::failed);
    f.bloc->add(ChatInfoScreenPageInitial{visitor()});
    f.bloc->add(ChatInfoScreenUpdateVisitorData{QStringLiteral("X"), QString(), QString()});
    QVERIFY(!f.shown().saving);
    QVERIFY(f.shown().saveFailed);
    QCOMPARE(f.shown().visitor.name, std::optional<QString>(QStringLiteral("Ali")));
    // A refusal is still an answer and shows only in the state; the failed() signal is kept for a
    // service that could not be reached.
    QCOMPARE(failed.size(), unreachable ? 1 : 0);
}

// One event leads to three requests: the visits, the place of the address and the rating. Each
// fills its own optional field of the state, so a field without a value means "not loaded" and not
// "empty".
void TestChatInfo::statisticsBringVisitsPlaceAndRating() {
    Fixture f;
    f.client.answerOk(
        kStatics,
        j("[{\"id\":\"1\",\"page\":\"https://shop.example/\",\"time\":\"2024-05-01 10:00:00\"},"
          "{\"id\":\"2\",\"page\":\"https://shop.example/cart\",\"time\":\"2024-05-01 10:05:00\"}]"));
    // Put in as it stands and not through answerOk(), because this body carries its own "status"
    // field beside the data.
    f.client.answers.insert(kPlace,
                            j("{\"status\":\"success\",\"country\":\"Iran\",\"regionName\":\"Tehran\","
                              "\"city\":\"Tehran\"}"));
    f.client.answerOk(kRate, Json("4"));
    f.bloc->add(ChatInfoScreenPageInitial{visitor()});
    f.bloc->add(ChatInfoScreenLoadStatics{QStringLiteral("op1")});
    QVERIFY(f.shown().visits);
    QCOMPARE(f.shown().visits->size(), 2);
    QCOMPARE(f.shown().ipInformation->value(QStringLiteral("city")), QStringLiteral("Tehran"));
    QCOMPARE(f.shown().rate, std::optional<QString>(QStringLiteral("4")));
    QVERIFY(!f.shown().staticsLoading);
    // last() would depend on the order of the three requests, so the rating's is looked up by its
    // path. The iterator may be dereferenced below because the rating "4" checked above can only
    // have come from that request.
    const auto rateRequest = std::find_if(f.client.requests.cbegin(), f.client.requests.cend(),
                                          [](const auto &r) { return r.path == kRate; });
    QCOMPARE(rateRequest->value(QStringLiteral("opau")), QStringLiteral("op1"));
    QCOMPARE(rateRequest->value(QStringLiteral("viau")), QStringLiteral("vi1"));
    QCOMPARE(rateRequest->value(QStringLiteral("wiau")), QStringLiteral("w1"));
    // Another visitor starts with nothing loaded.
    Visitor other = visitor();
    other.au = QStringLiteral("vi2");
    f.bloc->add(ChatInfoScreenPageInitial{other});
    QVERIFY(!f.shown().visits && !f.shown().ipInformation && !f.shown().rate);
}

// The first attempt has no prepared answer and fails. The same event is then added again with an
// empty list prepared, which must clear the failure and give a visits value of size 0, as opposed
// to no value at all.
void TestChatInfo::failedStatisticsCanBeAskedAgain() {
    Fixture f;
    f.bloc->add(ChatInfoScreenPageInitial{visitor()});
    f.bloc->add(ChatInfoScreenLoadStatics{QStringLiteral("op1")});
    QVERIFY(f.shown().staticsFailed);
    QVERIFY(!f.shown().staticsLoading);
    QVERIFY(!f.shown().visits);
    f.client.answerOk(kStatics, Json::array());
    f.bloc->add(ChatInfoScreenLoadStatics{QStringLiteral("op1")});
    QVERIFY(!f.shown().staticsFailed);
    QCOMPARE(f.shown().visits->size(), 0);
    // Neither the place nor the rating answered: the statistics still stand.
    QVERIFY(!f.shown().ipInformation);
    // A rating that did not arrive becomes "0", the same value for which statisticsLines() expects
    // no satisfaction text.
    QCOMPARE(f.shown().rate, std::optional<QString>(QStringLiteral("0")));
}

// Deleting "vip" from [vip, late, vip] removes the first match only and leaves [late, vip]; a new
// tag goes to the end. The whole list is sent each time as compact JSON text, with Persian letters
// unescaped.
void TestChatInfo::tagsChangeOneOccurrence() {
    Fixture f;
    // The answer is an empty list, yet the tags afterwards are the ones that were sent: the holder
    // takes from it that the change was accepted, not its content.
    f.client.answerOk(kSetTags, Json::array());
    f.bloc->add(ChatInfoScreenPageInitial{visitor(QStringLiteral("[\"vip\",\"late\",\"vip\"]"))});
    f.bloc->add(ChatInfoScreenDeleteTag{QStringLiteral("vip")});
    QCOMPARE(f.client.last().value(QStringLiteral("tags")), QStringLiteral("[\"late\",\"vip\"]"));
    f.bloc->add(ChatInfoScreenNewTag{QString::fromUtf8("خرید")});
    QCOMPARE(f.client.last().value(QStringLiteral("tags")), QString::fromUtf8("[\"late\",\"vip\",\"خرید\"]"));
    QCOMPARE(f.shown().visitor.tags, QString::fromUtf8("[\"late\",\"vip\",\"خرید\"]"));
    QCOMPARE(f.widgets.getVisitor(QStringLiteral("vi1"))->tags, f.shown().visitor.tags);
    // Text that is not a JSON list decodes to no tags, and members that are not strings are
    // dropped, so ["a",1,null] leaves just "a".
    QCOMPARE(ChatInfoScreenBloc::decodeTags(QStringLiteral("not a list")), QStringList());
    QCOMPARE(ChatInfoScreenBloc::decodeTags(QStringLiteral("[\"a\",1,null]")),
             QStringList{QStringLiteral("a")});
}

void TestChatInfo::refusedTagsComeBack_data() {
    QTest::addColumn<bool>("unreachable");
    QTest::newRow("refused") << false;
    QTest::newRow("unreachable") << true;
}

// The new tag is shown before the service has answered and taken back when it fails, which gives
// three states: ["vip"], ["vip","late"], ["vip"] again.
void TestChatInfo::refusedTagsComeBack() {
    QFETCH(bool, unreachable);
    Fixture f;
    if (unreachable) f.client.unreachable.insert(kSetTags);
    StateLog log(*f.bloc);
    f.bloc->add(ChatInfoScreenPageInitial{visitor(QStringLiteral("[\"vip\"]"))});
    f.bloc->add(ChatInfoScreenNewTag{QStringLiteral("late")});
    // The chip showed at once, then the list the service holds came back.
    QCOMPARE(log.states.size(), 3);
    QCOMPARE(log.states[1].visitor.tags, QStringLiteral("[\"vip\",\"late\"]"));
    QCOMPARE(f.shown().visitor.tags, QStringLiteral("[\"vip\"]"));
    // The state carries a number and not only the old list, as the restored tags alone would look
    // like a page on which nothing was tried.
    QCOMPARE(f.shown().tagsRefused, 1);
    // The store still has the "[]" saved by the fixture, although the page was opened with
    // ["vip"]. So a refused change writes nothing, neither the new list nor the restored one.
    QCOMPARE(f.widgets.getVisitor(QStringLiteral("vi1"))->tags, QStringLiteral("[]"));
}

// Save appears only while a field differs from the stored visitor. The comparison is by content,
// not by whether a key was pressed: "Alix" shows the button and going back to "Ali" hides it.
void TestChatInfo::saveButtonFollowsTheFields() {
    ChatInfoScreen *shown = screen(visitor());
    QCOMPARE(shown->nameField()->text(), QStringLiteral("Ali"));
    QCOMPARE(shown->phoneField()->text(), QStringLiteral("0912"));
    QVERIFY(!shown->saveButton()->isVisible());
    QTest::keyClicks(shown->nameField(), QStringLiteral("x"));
    QVERIFY(shown->edited());
    QVERIFY(shown->saveButton()->isVisible());
    // Typed back to the stored name: nothing to save.
    QTest::keyClick(shown->nameField(), Qt::Key_Backspace);
    QVERIFY(!shown->edited());
    QVERIFY(!shown->saveButton()->isVisible());
    // Tab goes on from the last field to Save: the kept focus of the wide layout does not pull it back.
    shown->mailField()->setFocus();
    // The typed mail is what makes Save visible, and a hidden button could not take the focus from
    // Tab.
    QTest::keyClicks(shown->mailField(), QStringLiteral("a@b.c"));
    QTest::keyClick(shown->mailField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown->saveButton());
    // The focus is checked a second time after the event loop ran, because the focus registry may
    // put off its work; a check made only right after the key would miss a late pull back.
    QTest::qWait(0);
    QCOMPARE(QApplication::focusWidget(), shown->saveButton());
    // A visitor without a name shows the address.
    Visitor unnamed = visitor();
    unnamed.name.reset();
    ChatInfoScreen *other = screen(unnamed);
    QCOMPARE(other->nameField()->text(), QStringLiteral("2.176.45.9"));
}

// The first three columns are what is known of the colleague, from the operator's partners and
// from the chat's own record; the last two are what the card must show. A partner wins over the
// record, and the record counts only when there is no partner.
void TestChatInfo::colleagueChatShowsTheColleague_data() {
    QTest::addColumn<std::optional<Operator>>("partner");
    QTest::addColumn<QString>("chatName"); // what the chat's own record holds
    QTest::addColumn<QString>("chatMail");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mail");
    Operator reza;
    reza.au = QStringLiteral("op2");
    reza.name = QStringLiteral("Reza");
    reza.mail = QStringLiteral("reza@shop.test");
    reza.picture = QStringLiteral("reza");
    Operator unnamed = reza;
    unnamed.name.reset();
    QTest::newRow("a partner of the memberships") << std::optional<Operator>(reza) << "NaN"
                                                  << "NaN"
                                                  << "Reza"
                                                  << "reza@shop.test";
    // The mail moves up into the name's place, and the mail line is then empty so that the same
    // address does not appear twice.
    QTest::newRow("a partner without a name goes by the mail") << std::optional<Operator>(unnamed) << "NaN"
                                                               << "NaN"
                                                               << "reza@shop.test"
                                                               << "";
    QTest::newRow("only the chat's record knows") << std::optional<Operator>() << "Reza"
                                                  << "reza@shop.test"
                                                  << "Reza"
                                                  << "reza@shop.test";
    // With no partner and only filler in the record, both lines stay empty and "NaN" is not shown.
    QTest::newRow("nobody knows") << std::optional<Operator>() << "NaN"
                                  << "NaN"
                                  << ""
                                  << "";
}

// A chat with a fellow operator is no visitor's: no visitor data, statistics or tags, and never the filler
// its record holds in their place.
void TestChatInfo::colleagueChatShowsTheColleague() {
    QFETCH(std::optional<Operator>, partner);
    QFETCH(QString, chatName);
    QFETCH(QString, chatMail);
    QFETCH(QString, name);
    QFETCH(QString, mail);
    ChatInfoScreen::Setup setup;
    setup.opAu = QStringLiteral("op1");
    setup.visitor = colleagueChat(chatName, chatMail);
    setup.colleague = partner;
    // Built directly and not through screen(), because the setup needs a colleague and no visitor
    // state may be pushed into the screen.
    auto *shown = new ChatInfoScreen(*m_f.ui, setup);
    m_windows.append(shown);
    shown->resize(280, 700);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(shown->showsColleague());
    QCOMPARE(shown->colleagueCard()->shownName(), name);
    QCOMPARE(shown->colleagueCard()->shownMail(), mail);
    // The widgets exist in a colleague's chat too and are merely hidden, so they are tested for
    // visibility and not for null.
    const QList<QWidget *> visitorParts{shown->tagField(),  shown->tagChips(),   shown->staticsButton(),
                                        shown->nameField(), shown->phoneField(), shown->saveButton()};
    for (QWidget *visitorPart : visitorParts)
        QVERIFY2(!visitorPart->isVisibleTo(shown), qPrintable(visitorPart->objectName()));
    // Joined with a separator so that the end of one text and the start of the next cannot form
    // "nan" between them.
    const QStringList texts = shownTexts(shown);
    QVERIFY2(!texts.join(u'|').contains(QStringLiteral("nan"), Qt::CaseInsensitive),
             qPrintable(texts.join(u'|')));
    // Nothing is asked of the service for it.
    QCoreApplication::processEvents();
    // Opening a visitor's page would have moved the holder to ChatInfoScreenLoad. Still being in
    // the initial state after pending events ran shows that this never happened.
    QVERIFY(std::holds_alternative<ChatInfoScreenInitial>(shown->bloc().state()));
}

// Beside the chat of the wide layout, the colleague comes from the operator's partners.
void TestChatInfo::colleagueChatBesideTheChat() {
    OnlineStream stream;
    HomeScreen *home = wideHome();
    QVERIFY(QTest::qWaitForWindowActive(home));
    HomeShowApp inbox = test::sampleInbox(&stream);
    inbox.partners.first().op->mail = QStringLiteral("reza@shop.test");
    // Both fields of the record hold filler, so the name and mail expected below can only come
    // from the partner list.
    inbox.selectedVisitor = colleagueChat(QStringLiteral("NaN"), QStringLiteral("NaN"));
    home->showState(inbox);
    ChatInfoScreen *info = nullptr;
    // Polled, since the information screen may appear only after showState() has returned. The
    // assignment inside the condition looks the child up anew on each try.
    QTRY_VERIFY((info = home->findChild<ChatInfoScreen *>()) && info->isVisible());
    QVERIFY(info->showsColleague());
    QCOMPARE(info->colleagueCard()->shownName(), QStringLiteral("Reza"));
    QCOMPARE(info->colleagueCard()->shownMail(), QStringLiteral("reza@shop.test"));
    ChatScreen *chat = home->findChild<ChatScreen *>();
    QVERIFY(chat);
    // The chat's title names nobody rather than the filler.
    QVERIFY(!shownTexts(chat).join(u'|').contains(QStringLiteral("NaN")));
    QVERIFY(!shownTexts(info).join(u'|').contains(QStringLiteral("NaN")));
}

// Before any statistics the button is offered and the visit count is empty; a state with visits
// hides the button and fills the lines.
void TestChatInfo::statisticsLines() {
    ChatInfoScreen *shown = screen(visitor());
    QVERIFY(shown->staticsButton()->isVisible());
    QCOMPARE(shown->shownVisits(), QString());
    ChatInfoScreenLoad state;
    state.visitor = visitor();
    state.visits = visits(3);
    // QMap sorts its keys as city, country, regionName, so the expected "Iran, Fars, Shiraz" needs
    // the three keys to be read by name; walking the map would give another order.
    state.ipInformation = QMap<QString, QString>{{QStringLiteral("country"), QStringLiteral("Iran")},
                                                 {QStringLiteral("regionName"), QStringLiteral("Fars")},
                                                 {QStringLiteral("city"), QStringLiteral("Shiraz")}};
    state.rate = QStringLiteral("0");
    shown->showState(state);
    QVERIFY(!shown->staticsButton()->isVisible());
    QCOMPARE(shown->shownVisits(), QStringLiteral("3"));
    QCOMPARE(shown->shownLocation(), QStringLiteral("Iran, Fars, Shiraz"));
    // "0" means there is no rating, so no satisfaction is shown for it, while "5" below appears as
    // it is.
    QCOMPARE(shown->shownSatisfaction(), QString());
    state.rate = QStringLiteral("5");
    shown->showState(state);
    QCOMPARE(shown->shownSatisfaction(), QStringLiteral("5"));
    // The page the visitor is on is the last visit's, read left to right in a Persian line as written.
    QCOMPARE(shown->activePageButton()->text(),
             QChar(0x2066) + QStringLiteral("https://shop.example/p2") + QChar(0x2069));
    // The button's text has direction marks around the address; the opened one must be without
    // them.
    shown->activePageButton()->click();
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://shop.example/p2"))});
}

// The four visits are passed in from oldest to newest and listed the other way round: row 0 is the
// address without a scheme, row 1 the javascript: one, and row 3 the first visit.
void TestChatInfo::visitListAndSafeAddresses() {
    QWidget owner;
    owner.resize(1000, 700);
    QList<Visit> seen = visits(2);
    seen.append(Visit{QStringLiteral("javascript:alert(1)"), QStringLiteral("2024-05-01 11:00:00")});
    seen.append(Visit{QStringLiteral("shop.example/cart"), QStringLiteral("2024-05-01 12:00:00")});
    VisitDialog dialog(&owner, seen, *m_f.texts, false);
    // In a window 1000 wide the card keeps a width of 380; at 900 it fills the window less 20. The
    // height is 700 less 40 in both cases.
    QCOMPARE(VisitDialog::cardSize({1000, 700}), QSize(380, 660));
    QCOMPARE(VisitDialog::cardSize({900, 700}), QSize(880, 660));
    // Checks the model's index and row rules for as long as it lives and reports a breach as a
    // failure of this test.
    QAbstractItemModelTester tester(dialog.list()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto *model = dialog.list()->model();
    QCOMPARE(model->rowCount(), 4);
    // Newest first.
    QCOMPARE(model->index(0, 0).data(VisitListModel::PageRole).toString(),
             QStringLiteral("shop.example/cart"));
    QCOMPARE(model->index(3, 0).data(VisitListModel::DateRole).toString(),
             VisitListModel::dateText(*m_f.texts, QStringLiteral("2024-05-01 10:00:00")));
    for (int row : {0, 1}) {
        dialog.list()->setCurrentIndex(model->index(row, 0));
        Q_EMIT dialog.list()->activated(model->index(row, 0));
    }
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://shop.example/cart"))});
    VisitDialog empty(&owner, {}, *m_f.texts, false);
    QVERIFY(empty.findChild<QLabel *>(QStringLiteral("visitEmpty"))->isVisibleTo(&empty));
}

// The view only asks for a deletion through its signal; taking the tag off is left to whoever
// listens.
void TestChatInfo::tagChipsAskToDelete() {
    ChatInfoScreen *shown = screen(visitor(QStringLiteral("[\"vip\",\"late\"]")));
    TagChipsView *chips = shown->tagChips();
    QCOMPARE(chips->tags(), (QStringList{QStringLiteral("vip"), QStringLiteral("late")}));
    // The clicks below are aimed at rectangles inside the view, which mean something only once it
    // has been laid out.
    QTRY_VERIFY(chips->height() > 0);
    QSignalSpy asked(chips, &TagChipsView::deleteRequested);
    // Item views receive mouse events on their viewport, so the click goes there and not to the
    // view itself. Chip 1 is "late".
    QTest::mouseClick(chips->viewport(), Qt::LeftButton, {}, chips->crossRect(1).center());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][0].toString(), QStringLiteral("late"));
    // Pressing the chip's text only chooses it; Delete then asks for it.
    QTest::mouseClick(chips->viewport(), Qt::LeftButton, {},
                      chips->visualRect(chips->model()->index(0, 0)).topLeft() + QPoint(14, 14));
    QCOMPARE(asked.size(), 1);
    QTest::keyClick(chips, Qt::Key_Delete);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1][0].toString(), QStringLiteral("vip"));
}

// The screen's own state holder talks to an address nothing listens on: the store fails for real.
void TestChatInfo::refusedTagIsSaidInTheWindowsNotice() {
    // Loading is on, so the tag passes through the screen's own holder and real repositories.
    // Compared with refusedTagsComeBack(), this adds the way from the failed request to the
    // notice.
    ChatInfoScreen *shown = screen(visitor(QStringLiteral("[\"vip\"]")), true);
    QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
    QTest::keyClicks(shown->tagField(), QStringLiteral("late"));
    QTest::keyClick(shown->tagField(), Qt::Key_Return);
    // Checked before the event loop runs again: the field is emptied and the chip is there while
    // the request is still open. The wait that follows lets the request fail, after which the chip
    // is gone.
    QCOMPARE(shown->tagField()->text(), QString());
    QCOMPARE(shown->tagChips()->tags(), (QStringList{QStringLiteral("vip"), QStringLiteral("late")}));
    QTRY_COMPARE(said.size(), 1);
    QCOMPARE(said[0][0].toString(), m_f.texts->infoTagNotStored());
    QCOMPARE(shown->tagChips()->tags(), QStringList{QStringLiteral("vip")});
    // An empty tag is not sent.
    QTest::keyClick(shown->tagField(), Qt::Key_Return);
    QCOMPARE(shown->tagChips()->tags(), QStringList{QStringLiteral("vip")});
}

// Each value is a key of the `fields` table in the test below; one that is missing there would
// give a null field.
void TestChatInfo::typingStaysInTheClickedField_data() {
    QTest::addColumn<QString>("used");
    QTest::newRow("phone") << "phone";
    QTest::newRow("mail") << "mail";
    QTest::newRow("new tag") << "tag";
    QTest::newRow("name") << "name";
}

// The operator fills in one of the visitor's fields, then clicks into the chat input to answer: the
// answer must land in the chat, not in the field used before (it would be stored as the visitor's data).
void TestChatInfo::typingStaysInTheClickedField() {
    QFETCH(QString, used);
    // Stored before the inbox is built, because the selected visitor "v1" is read back from this
    // repository.
    test::storeSampleConversations(m_f.app->widgetRepository());
    OnlineStream stream;
    HomeScreen *home = wideHome();
    QVERIFY(QTest::qWaitForWindowActive(home));
    HomeShowApp inbox = test::sampleInbox(&stream);
    inbox.selectedVisitor = m_f.app->widgetRepository().getVisitor(QStringLiteral("v1"));
    home->showState(inbox);
    ChatScreen *chat = nullptr;
    ChatInfoScreen *info = nullptr;
    QTRY_VERIFY((chat = home->findChild<ChatScreen *>()) && chat->field()->isVisible());
    QTRY_VERIFY((info = home->findChild<ChatInfoScreen *>()) && !info->showsLoading());
    // Confirms that the registry knows both inputs under these names before the clicks begin;
    // otherwise the test could pass without the registry having any part in it.
    QCOMPARE(m_f.focus->focusNode(QStringLiteral("userInputMessage")), chat->field());
    QCOMPARE(m_f.focus->focusNode(QStringLiteral("infoVisitorName")), info->nameField());
    // Compared at the end of the typing, to show that text left in the tag field was not submitted
    // as a tag on losing the focus.
    const QString tagsBefore = m_f.app->widgetRepository().getVisitor(QStringLiteral("v1"))->tags;

    const QHash<QString, QLineEdit *> fields{{QStringLiteral("phone"), info->phoneField()},
                                             {QStringLiteral("mail"), info->mailField()},
                                             {QStringLiteral("tag"), info->tagField()},
                                             {QStringLiteral("name"), info->nameField()}};
    QLineEdit *field = fields.value(used);
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    // The click may have put the cursor in the middle of the text, so it is moved to the end
    // before typing.
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("9"));
    const QString typedThere = field->text();

    QTest::mouseClick(chat->field()->viewport(), Qt::LeftButton);
    QTRY_VERIFY(chat->field()->hasFocus());
    QCoreApplication::processEvents(); // anything the registry put off runs now
    QVERIFY(chat->field()->hasFocus());
    // Typed into whatever has the focus and not into the chat field by name, so a stolen focus
    // sends the text to the wrong place and the checks below notice.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hello there"));
    QCOMPARE(chat->field()->toPlainText(), QStringLiteral("hello there"));
    QCOMPARE(field->text(), typedThere);
    QCOMPARE(m_f.app->widgetRepository().getVisitor(QStringLiteral("v1"))->tags, tagsBefore);

    // Back in the visitor's field by a click, the typing stays there too.
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QCoreApplication::processEvents();
    QVERIFY(field->hasFocus());

    // A click on something that takes no text still brings the focus back to the last chosen input.
    QTest::mouseClick(chat->field()->viewport(), Qt::LeftButton);
    QTRY_VERIFY(chat->field()->hasFocus());
    // Sets the focus as a click would but without pressing the button, so no statistics are
    // requested on the way.
    info->staticsButton()->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(chat->field()->hasFocus());

    // The inbox built again while the operator searches the list leaves the typing in the search.
    home->convScreen()->openSearch();
    QTRY_VERIFY(home->convScreen()->searchField()->hasFocus());
    // The same inbox is shown again while the search has the focus and the chat input was the last
    // one chosen. The rebuild must not hand the focus back to the chat.
    home->showState(inbox);
    QCoreApplication::processEvents();
    QVERIFY(home->convScreen()->searchField()->hasFocus());
}

// The class is declared in a source file, so its generated meta-object code has to be included
// below it.
QTEST_MAIN(TestChatInfo)
#include "tst_chat_info.moc"
