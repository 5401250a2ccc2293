/*
 * Runs Qt tests over the blocs and screens for quick replies, the rating question, the closing
 * message and the picture view. Bloc tests build a bloc over fake repositories, prepare an answer
 * per service path, add events, and then look at the state and at the last request sent. Screen
 * tests put a screen in a real window and mostly hand it states through showState(), so what it
 * shows is checked without a service. Windows made by the helpers collect in m_windows and are
 * deleted in cleanup() before the fixture they were built on.
 */
#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "support/painted_text.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/end_conv/bloc/end_conv_bloc.h"
#include "ui/end_conv/end_conv_screen.h"
#include "ui/image_view/image_view_screen.h"
#include "ui/quick_reply/bloc/quick_reply_bloc.h"
#include "ui/quick_reply/quick_reply_delegate.h"
#include "ui/quick_reply/quick_reply_list_model.h"
#include "ui/quick_reply/quick_reply_screen.h"
#include "ui/rating/bloc/rating_bloc.h"
#include "ui/rating/rating_screen.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/toggle_switch.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>

using namespace nuvaro;
using nuvaro::test::j;

namespace {

// Service paths under which the fake client keeps its prepared answers and by which a sent request
// is recognised. A request to a path without a prepared answer fails, and several tests leave a
// path out on purpose to get a failure.
const QString kGet = QStringLiteral("quick-reply/get.php");
const QString kAdd = QStringLiteral("quick-reply/add.php");
const QString kUpdate = QStringLiteral("quick-reply/update.php");
const QString kDelete = QStringLiteral("quick-reply/delete.php");
const QString kGetWidget = QStringLiteral("wi/get.php");
const QString kEditWidget = QStringLiteral("wi/edit.php");

// The default content serves tests that look at ids and titles; tests about the form's fields pass
// their own.
QuickReply reply(const QString &id, const QString &title, const QString &content = QStringLiteral("text")) {
    return QuickReply{id, title, content};
}

Json repliesJson(const QList<QuickReply> &replies) {
    // Begun as an explicit array, so that an empty list would still be sent as an array and not as
    // null.
    Json list = Json::array();
    for (const QuickReply &one : replies)
        list.push_back(one.toJsonObject());
    return list;
}

// The widget the blocs and screens are opened with. It carries no config, so a rating or message
// that turns up later must have come from the service's answer or from a state given to the
// screen.
MWidget widget() {
    MWidget made;
    made.au = QStringLiteral("w1");
    made.name = QStringLiteral("Nova Books");
    return made;
}

// The widget as the service answers it. The config is JSON written as a text inside the JSON, and
// the rating flag in it is the text "true" or "false", not a boolean; readers must parse twice.
Json widgetJson(bool rating, const QString &message) {
    Json made = j("{\"id\":\"1\",\"au\":\"w1\",\"name\":\"Nova Books\",\"title\":\"t\",\"content\":\"c\"}");
    Json config = Json::object();
    config["rating"] = rating ? "true" : "false";
    config["ratingmessage"] = message.toStdString();
    // No test sets a colour through a bloc, so finding this value in a sent config proves that the
    // store carried over what it did not change.
    config["color"] = "0xff34c759";
    made["config"] = json::dump(config).toStdString();
    return made;
}

template <class Bloc>
std::shared_ptr<Bloc> makeBloc(test::FakeRepositories &r) {
    // The two blocs take different constructor arguments. The compile-time branch drops the other
    // return, which would not convert to the requested pointer type. A third bloc type would fall
    // into the else branch and fail to compile.
    if constexpr (std::is_same_v<Bloc, RatingBloc>)
        return std::make_shared<RatingBloc>(RatingBloc::Repositories{r.operators, r.widgets, r.visitors},
                                            widget());
    else
        return std::make_shared<QuickReplyBloc>(
            QuickReplyBloc::Repositories{r.operators, r.widgets, r.visitors});
}

// Gives the bloc's state as the expected type, or ends the test with an exception when the bloc is
// in another state. The reference points into the bloc, so read it before adding the next event.
template <class State, class Bloc>
const State &shown(const Bloc &bloc) {
    const State *state = std::get_if<State>(&bloc.state());
    if (!state) throw std::runtime_error("another state is shown");
    return *state;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each test
// and each data row. A slot ending in _data fills the table for the test of the same name.
class TestQuickReplyAndRating : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    // Quick replies.
    void loadingShowsListEmptyOrFailure();
    void newReplyIsSentWithoutIdAndTheAnswerReplacesTheList();
    void editedReplyIsStoredByIdAndTheLastDeletedEmptiesTheList();
    void refusedStoreKeepsTheForm_data();
    void refusedStoreKeepsTheForm();
    void emptyContentKeepsTheFormAndSendsNothing();
    void formOpensOnTheReplyAndAfreshForANewOne();
    void listFollowsTheStoredReplies();
    void listedRepliesReadInTheirOwnDirection();
    // Rating.
    void ratingLoadsTheFreshWidget();
    void ratingStoreKeepsTheRestOfTheWidget();
    void refusedRatingStoreShowsWhatTheServiceHolds();
    void emptyStoredMessageShowsTheDefaultAndOffersOk();
    void switchingOnAndOffHidesOk();
    void textAreasReadInTheirTextsDirection();
    // End of conversation.
    void endConvStoresItsMembersAndKeepsTheRest();
    void endConvStartsInTheWidgetsLanguage_data();
    void endConvStartsInTheWidgetsLanguage();
    void endConvAsksBeforeDroppingEdits();

    void pictureOpensFittedAndZooms();

private:
    template <class Screen>
    Screen *screen();
    // Separate from screen() because this screen's arguments take a third member, the question
    // asked before edits are dropped. Left empty, no question is supplied.
    EndConvScreen *endConvScreen(std::function<bool(QWidget *)> confirmDiscard = {});
    template <class Screen>
    Screen *showScreen(Screen *made);

    // Lives as long as the test object, so its directory is shared by the tests, while m_f is made
    // anew for each one.
    test::StoreFixture m_store;
    test::UiFixture m_f;
    // Owns the screens made by showScreen(), so that they are deleted even when a failed check
    // leaves a test early.
    QList<QWidget *> m_windows;
};

void TestQuickReplyAndRating::init() {
    // The window language is English here; the tests of default texts and of text direction rely
    // on it.
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
}

void TestQuickReplyAndRating::cleanup() {
    // Screens hold on to the fixture's UI context, so they must be gone before the fixture is
    // reset.
    qDeleteAll(m_windows);
    m_windows.clear();
    m_f.reset();
}

template <class Screen>
Screen *TestQuickReplyAndRating::showScreen(Screen *made) {
    // Appended to m_windows before the wait, so the screen is cleaned up whatever happens next. A
    // window that does not become active gives a warning and not a failure, since only checks of
    // keyboard focus depend on it.
    made->resize(700, 700);
    made->show();
    m_windows.append(made);
    QApplication::setActiveWindow(made);
    if (!QTest::qWaitForWindowActive(made)) qWarning("the screen's window did not become active");
    return made;
}

template <class Screen>
Screen *TestQuickReplyAndRating::screen() {
    // Fits screens whose constructor takes these same arguments, which here are QuickReplyScreen
    // and RatingScreen.
    return showScreen(new Screen(*m_f.ui, {widget(), false}, nullptr, false));
}

void TestQuickReplyAndRating::loadingShowsListEmptyOrFailure() {
    test::FakeRepositories r;
    auto bloc = makeBloc<QuickReplyBloc>(r);
    // No answer is prepared yet, so this load fails. The same bloc then loads again twice, which
    // also shows that a failure or an empty list does not stop a later load.
    bloc->add(QuickReplyGetData{widget()});
    QVERIFY(std::holds_alternative<QuickReplyLoadFailed>(bloc->state()));
    r.client.answerOk(kGet, Json::array());
    bloc->add(QuickReplyGetData{widget()});
    QVERIFY(std::holds_alternative<QuickReplyEmptyState>(bloc->state()));
    r.client.answerOk(kGet, repliesJson({reply("1", "hello"), reply("2", "bye")}));
    bloc->add(QuickReplyGetData{widget()});
    // The reply count and the request's widget are checked together: the list must belong to the
    // widget the event named.
    QCOMPARE(shown<QuickReplyShowList>(*bloc).list.size(), 2);
    QCOMPARE(r.client.last().value(QStringLiteral("au")), QStringLiteral("w1"));
    // The chat reads the local copy.
    QCOMPARE(r.widgets.internalGetQuickReplies(QStringLiteral("w1")).size(), 2);
}

void TestQuickReplyAndRating::newReplyIsSentWithoutIdAndTheAnswerReplacesTheList() {
    test::FakeRepositories r;
    // The answer to the add holds a third reply, "other", that this console never had. Ending with
    // three replies and not two shows that the whole answer is taken over instead of the new reply
    // being appended.
    r.client.answerOk(kGet, repliesJson({reply("1", "hello")}));
    r.client.answerOk(kAdd, repliesJson({reply("1", "hello"), reply("5", "ship"), reply("6", "other")}));
    auto bloc = makeBloc<QuickReplyBloc>(r);
    bloc->add(QuickReplyGetData{widget()});
    bloc->add(QuickReplyAdd{});
    // No reply in the form state means a new one is being written; an edit carries the reply it
    // began from.
    QCOMPARE(shown<QuickReplyAddState>(*bloc).reply, std::nullopt);
    // The empty id makes this an add. The same event with an id goes to the update path, as the
    // next test shows.
    bloc->add(QuickReplyNew{reply(QString(), "ship", "Two days")});
    QCOMPARE(r.client.last().path, kAdd);
    QCOMPARE(r.client.last().value(QStringLiteral("title")), QStringLiteral("ship"));
    QCOMPARE(r.client.last().value(QStringLiteral("content")), QStringLiteral("Two days"));
    QCOMPARE(shown<QuickReplyShowList>(*bloc).list.size(), 3);
    // The local copy must follow the service's answer too, not just the list on screen.
    QCOMPARE(r.widgets.internalGetQuickReplies(QStringLiteral("w1")).size(), 3);
}

void TestQuickReplyAndRating::editedReplyIsStoredByIdAndTheLastDeletedEmptiesTheList() {
    test::FakeRepositories r;
    r.client.answerOk(kGet, repliesJson({reply("7", "hello")}));
    // The answer carries the new title, so the list shows "hi" because the service said so.
    r.client.answerOk(kUpdate, repliesJson({reply("7", "hi")}));
    r.client.answerOk(kDelete, Json::array());
    auto bloc = makeBloc<QuickReplyBloc>(r);
    bloc->add(QuickReplyGetData{widget()});
    bloc->add(QuickReplyEdit{reply("7", "hello")});
    QCOMPARE(shown<QuickReplyAddState>(*bloc).reply->id, QStringLiteral("7"));
    // Same event as for a new reply, but the id "7" sends it to the update path and travels with
    // it.
    bloc->add(QuickReplyNew{reply("7", "hi")});
    QCOMPARE(r.client.last().path, kUpdate);
    QCOMPARE(r.client.last().value(QStringLiteral("id")), QStringLiteral("7"));
    QCOMPARE(shown<QuickReplyShowList>(*bloc).list.first().title, QStringLiteral("hi"));
    bloc->add(QuickReplyEdit{reply("7", "hi")});
    // Cancelling returns to the list already loaded; the reply is still there to be deleted in the
    // next step.
    bloc->add(QuickReplyAddCancel{});
    QVERIFY(std::holds_alternative<QuickReplyShowList>(bloc->state()));
    // The delete is answered with an empty array, so the bloc must show the empty state and not a
    // list with no rows.
    bloc->add(QuickReplyDelete{reply("7", "hi")});
    QCOMPARE(r.client.last().value(QStringLiteral("id")), QStringLiteral("7"));
    QVERIFY(std::holds_alternative<QuickReplyEmptyState>(bloc->state()));
}

// Two flags make three cases: a store with no prepared answer, a store whose path cannot be
// reached, and a deletion with no prepared answer. An unreachable deletion is not among them, and
// the test blocks just the update path.
void TestQuickReplyAndRating::refusedStoreKeepsTheForm_data() {
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<bool>("remove");
    QTest::newRow("refused store") << false << false;
    QTest::newRow("unreachable store") << true << false;
    QTest::newRow("refused deletion") << false << true;
}

void TestQuickReplyAndRating::refusedStoreKeepsTheForm() {
    QFETCH(bool, unreachable);
    QFETCH(bool, remove);
    test::FakeRepositories r;
    r.client.answerOk(kGet, repliesJson({reply("7", "hello")}));
    // Without this line the update still fails, because no answer is prepared for it. The set
    // makes it fail as a lost connection instead of as a refusal.
    if (unreachable) r.client.unreachable.insert(kUpdate);
    auto bloc = makeBloc<QuickReplyBloc>(r);
    bloc->add(QuickReplyGetData{widget()});
    bloc->add(QuickReplyEdit{reply("7", "hello")});
    if (remove)
        bloc->add(QuickReplyDelete{reply("7", "hello")});
    else
        bloc->add(QuickReplyNew{reply("7", "hi")});
    // The form must stay open, no longer busy, and marked as failed. Both the form's reply and the
    // bloc's list keep the old title "hello", so an unaccepted "hi" does not leak into what counts
    // as stored.
    const auto &form = shown<QuickReplyAddState>(*bloc);
    QVERIFY(form.storeFailed);
    QVERIFY(!form.busy);
    QCOMPARE(form.reply->title, QStringLiteral("hello"));
    QCOMPARE(bloc->replies().first().title, QStringLiteral("hello"));
}

void TestQuickReplyAndRating::emptyContentKeepsTheFormAndSendsNothing() {
    auto *form = screen<QuickReplyScreen>();
    // An add state without a reply opens the form for a new one: the title field takes the focus
    // and there is nothing to delete yet.
    form->showState(QuickReplyAddState{});
    QCOMPARE(form->shownPage(), QStringLiteral("form"));
    QVERIFY(form->titleField()->hasFocus());
    QVERIFY(!form->deleteButton()->isVisible());
    // Created after the form is open, so it counts just the state changes the user's actions cause
    // in the bloc.
    QSignalSpy sent(&form->bloc(), &BlocBase::stateChanged);
    QTest::keyClicks(form->titleField(), QStringLiteral("ship"));
    QVERIFY(!form->okButton()->isEnabled());
    // A title alone is not enough. Both ways to confirm are tried, the shortcut and the button;
    // click() on a disabled button does nothing, and the shortcut must check the content by
    // itself.
    QTest::keyClick(form->contentField(), Qt::Key_Return, Qt::ControlModifier);
    form->okButton()->click();
    QCOMPARE(sent.size(), 0);
    QCOMPARE(form->shownPage(), QStringLiteral("form"));
    QTest::keyClicks(form->contentField(), QStringLiteral("Two days"));
    QVERIFY(form->okButton()->isEnabled());
    // Ctrl+Enter confirms from the content, where Enter breaks the line.
    QTest::keyClick(form->contentField(), Qt::Key_Return, Qt::ControlModifier);
    // One state change and a busy button show that the store has begun. The typed text stays in
    // the field meanwhile.
    QCOMPARE(sent.size(), 1);
    QVERIFY(form->okButton()->isBusy());
    QCOMPARE(form->contentField()->toPlainText(), QStringLiteral("Two days"));
}

void TestQuickReplyAndRating::formOpensOnTheReplyAndAfreshForANewOne() {
    auto *form = screen<QuickReplyScreen>();
    // After the reply come the busy flag and the flag for a failed store.
    form->showState(QuickReplyAddState{reply("7", "hello", "Hi there"), false, false});
    QCOMPARE(form->titleField()->text(), QStringLiteral("hello"));
    QCOMPARE(form->contentField()->toPlainText(), QStringLiteral("Hi there"));
    QVERIFY(form->deleteButton()->isVisible());
    // A redraw while storing keeps what was typed.
    form->titleField()->setText(QStringLiteral("hello!"));
    // The state still carries the old title "hello", and the field must nevertheless keep
    // "hello!". Filling the fields on every state would wipe what was typed as soon as a store
    // begins.
    form->showState(QuickReplyAddState{reply("7", "hello", "Hi there"), true, false});
    QCOMPARE(form->titleField()->text(), QStringLiteral("hello!"));
    QVERIFY(form->okButton()->isBusy());
    // Passing through the list closes the first form, so the next add state counts as newly
    // opened: the fields are empty and the delete button is gone.
    form->showState(QuickReplyShowList{{reply("7", "hello")}});
    form->showState(QuickReplyAddState{});
    QCOMPARE(form->titleField()->text(), QString());
    QCOMPARE(form->contentField()->toPlainText(), QString());
    QVERIFY(!form->deleteButton()->isVisible());
    form->showState(QuickReplyLoadFailed{});
    QCOMPARE(form->shownPage(), QStringLiteral("failed"));
    QVERIFY(form->retryPanel()->isVisible());
}

void TestQuickReplyAndRating::listFollowsTheStoredReplies() {
    QuickReplyListModel model;
    // Checks the model's signals and indexes against Qt's rules during each change and reports a
    // breach as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows({reply("1", "a"), reply("2", "b"), reply("3", "c")});
    // A persistent index follows its row through moves and inserts but would become invalid on a
    // model reset. Here it tracks the reply with id "2".
    const QPersistentModelIndex second(model.index(1));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // One call mixes the kinds of change: "1" goes, "3" moves to the front, "2" gets the title
    // "B", and "4" is new. The model must do this step by step, because a reset would lose the
    // view's selection and scroll position.
    model.setRows({reply("3", "c"), reply("2", "B"), reply("4", "d")});
    QCOMPARE(reset.size(), 0);
    QStringList titles;
    for (const QuickReply &one : model.rows())
        titles.append(one.title);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(titles, (QStringList{"c", "B", "d"}));
    QCOMPARE(second.row(), 1); // the same reply, moved and changed, keeps its row identity
    // Sixty words cannot fit two lines of 200 pixels, so the second line must end in an ellipsis.
    // The short text below stays one line, with no ellipsis and no empty second line.
    const QString longText = QString(QStringLiteral("word ")).repeated(60);
    const QStringList lines = QuickReplyDelegate::firstLines(longText, QApplication::font(), 200, 2);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.last().endsWith(QChar(0x2026)));
    QCOMPARE(QuickReplyDelegate::firstLines(QStringLiteral("short"), QApplication::font(), 200, 2),
             QStringList{QStringLiteral("short")});
}

EndConvScreen *TestQuickReplyAndRating::endConvScreen(std::function<bool(QWidget *)> confirmDiscard) {
    return showScreen(
        new EndConvScreen(*m_f.ui, {widget(), false, std::move(confirmDiscard)}, nullptr, false));
}

void TestQuickReplyAndRating::ratingLoadsTheFreshWidget() {
    test::FakeRepositories r;
    auto bloc = makeBloc<RatingBloc>(r);
    bloc->add(RatingLoadRequest{});
    // The first load has no prepared answer and fails; the second gets the widget as the service
    // holds it now. Its rating and message cannot come from the widget the bloc was made with,
    // which has neither.
    QVERIFY(std::holds_alternative<RatingLoadFailed>(bloc->state()));
    r.client.answerOk(kGetWidget, widgetJson(true, QStringLiteral("How did we do?")));
    bloc->add(RatingLoadRequest{});
    QCOMPARE(shown<RatingLoaded>(*bloc),
             (RatingLoaded{true, QStringLiteral("How did we do?"), false, false}));
}

void TestQuickReplyAndRating::ratingStoreKeepsTheRestOfTheWidget() {
    test::FakeRepositories r;
    r.client.answerOk(kGetWidget, widgetJson(false, QString()));
    r.client.answerOk(kEditWidget, Json(true));
    auto bloc = makeBloc<RatingBloc>(r);
    bloc->add(RatingLoadRequest{});
    // The load before this gives the bloc the full widget. The store then sends the whole config
    // back, with two values changed.
    bloc->add(RatingSet{true, QStringLiteral("Rate us")});
    const auto &sent = r.client.last();
    QCOMPARE(sent.path, kEditWidget);
    QCOMPARE(sent.value(QStringLiteral("au")), QStringLiteral("w1"));
    QCOMPARE(sent.value(QStringLiteral("wi")), QStringLiteral("w1"));
    // The config travels as a JSON text inside the request, so it is parsed again before its
    // values are compared. The colour was not part of the event and must come back unchanged.
    const Json config = json::parse(sent.value(QStringLiteral("config")));
    QCOMPARE(json::text(config["rating"]), QStringLiteral("true"));
    QCOMPARE(json::text(config["ratingmessage"]), QStringLiteral("Rate us"));
    QCOMPARE(json::text(config["color"]), QStringLiteral("0xff34c759"));
    QCOMPARE(shown<RatingLoaded>(*bloc), (RatingLoaded{true, QStringLiteral("Rate us"), false, false}));
}

void TestQuickReplyAndRating::refusedRatingStoreShowsWhatTheServiceHolds() {
    test::FakeRepositories r;
    r.client.answerOk(kGetWidget, widgetJson(false, QStringLiteral("q")));
    auto bloc = makeBloc<RatingBloc>(r);
    bloc->add(RatingLoadRequest{});
    // The edit path has no prepared answer, so this store is refused. The state falls back to the
    // loaded false and "q", with the last flag telling of the failure, and the bloc's own widget
    // keeps the rating off.
    bloc->add(RatingSet{true, QStringLiteral("Rate us")});
    QCOMPARE(shown<RatingLoaded>(*bloc), (RatingLoaded{false, QStringLiteral("q"), false, true}));
    QVERIFY(!bloc->widget().config.rating);
}

// A Persian window lists an English reply as it was written: "?" ends the question, not starts it.
void TestQuickReplyAndRating::listedRepliesReadInTheirOwnDirection() {
    // A plain model with the two text roles is enough for the delegate and keeps the list model
    // out of this test.
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QStringLiteral("Paying?"), QuickReplyListModel::TitleRole);
    item->setData(QStringLiteral("Where can I pay?"), QuickReplyListModel::ContentRole);
    model.appendRow(item);
    QuickReplyDelegate delegate(QStringLiteral("ویرایش"), false);
    // Right to left is set both in the option and on the painter below, as a view in a Persian
    // window would. In a right-to-left paragraph a closing "?" takes the paragraph's direction and
    // would be drawn left of "Paying", so each text needs its own direction.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 500, 80);
    option.direction = Qt::RightToLeft;
    test::PaintedText painted({500, 80});
    {
        // The inner scope ends the painter before the painted text is read back.
        QPainter painter(&painted);
        painter.setLayoutDirection(Qt::RightToLeft);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    const QString seen = painted.leftToRight();
    QVERIFY2(seen.contains(QStringLiteral("Paying?")), qPrintable(seen));
    QVERIFY2(seen.contains(QStringLiteral("Where can I pay?")), qPrintable(seen));
}

// An English window's text areas hold a Persian answer from the right edge, and English from the left.
void TestQuickReplyAndRating::textAreasReadInTheirTextsDirection() {
    auto *form = screen<QuickReplyScreen>();
    form->showState(QuickReplyAddState{});
    auto *rating = screen<RatingScreen>();
    rating->showState(RatingLoaded{false, QStringLiteral("Rate us"), false, false});
    for (QPlainTextEdit *field : {form->contentField(), rating->messageField()}) {
        // Reads the document's default option and not the widget's layout direction, since the
        // window stays left to right and only the text's own direction changes. Both values are
        // read, because direction and alignment must turn together.
        const auto reads = [field] {
            const QTextOption option = field->document()->defaultTextOption();
            return QStringLiteral("%1 %2").arg(option.textDirection() == Qt::RightToLeft ? "rtl" : "ltr",
                                               option.alignment() & Qt::AlignRight ? "right" : "left");
        };
        // The Persian text comes first and the English one after it in the same field, so the
        // direction has to follow each change and not just the first text.
        field->setPlainText(QStringLiteral("ارسال دو روز طول می‌کشد."));
        QCOMPARE(reads(), QStringLiteral("rtl right"));
        field->setPlainText(QStringLiteral("Shipping takes two days."));
        QCOMPARE(reads(), QStringLiteral("ltr left"));
    }
}

void TestQuickReplyAndRating::emptyStoredMessageShowsTheDefaultAndOffersOk() {
    auto *rating = screen<RatingScreen>();
    // Before any state arrives the screen shows that it is loading.
    QVERIFY(rating->showsLoading());
    rating->showState(RatingLoaded{false, QString(), false, false});
    // The stored message is empty while the field shows the default, so the two differ and OK is
    // offered at once: the operator can store the default without typing. The closing message's
    // screen treats its default as no edit.
    QCOMPARE(rating->messageField()->toPlainText(), m_f.texts->ratingDefaultMessage());
    QVERIFY(rating->okButton()->isVisible());
    rating->showState(RatingLoadFailed{});
    QVERIFY(rating->retryPanel()->isVisible());
}

void TestQuickReplyAndRating::switchingOnAndOffHidesOk() {
    auto *rating = screen<RatingScreen>();
    rating->showState(RatingLoaded{true, QStringLiteral("How did we do?"), false, false});
    QVERIFY(rating->flagSwitch()->isChecked());
    QVERIFY(!rating->okButton()->isVisible());
    // OK depends on whether the shown values differ from the loaded ones, not on whether something
    // was touched. Switched off it appears; switched back on the values match again and it goes.
    rating->flagSwitch()->click();
    QVERIFY(rating->okButton()->isVisible());
    rating->flagSwitch()->click();
    QVERIFY(!rating->okButton()->isVisible());
    QTest::keyClicks(rating->messageField(), QStringLiteral("!"));
    QVERIFY(rating->okButton()->isVisible());
    // A store the service refused leaves the edits and says so.
    rating->showState(RatingLoaded{true, QStringLiteral("How did we do?"), false, true});
    QVERIFY(rating->okButton()->isVisible());
    QVERIFY(rating->messageField()->toPlainText().contains(u'!'));
}

// The closing message goes into the widget as the service holds it now, beside what this console does not
// know; a refused store shows the service's values.
void TestQuickReplyAndRating::endConvStoresItsMembersAndKeepsTheRest() {
    test::FakeRepositories r;
    Json stored = widgetJson(true, QStringLiteral("q"));
    // Takes the config text apart, adds a member this console has no field for, and packs it again
    // as a text, the form in which the service answers.
    Json config = json::parse(json::text(stored["config"]));
    config["siteOnly"] = "kept";
    stored["config"] = json::dump(config).toStdString();
    r.client.answerOk(kGetWidget, stored);
    auto bloc = std::make_shared<EndConvBloc>(EndConvBloc::Repositories{r.operators, r.widgets, r.visitors},
                                              widget());
    bloc->add(EndConvLoadRequest{});
    // The answer has no closing message and no language, so the state starts switched off, with an
    // empty text and "fa" as the language.
    QCOMPARE(shown<EndConvLoaded>(*bloc),
             (EndConvLoaded{false, QString(), QStringLiteral("fa"), false, false}));

    r.client.answerOk(kEditWidget, Json(true));
    bloc->add(EndConvSet{true, QStringLiteral("Bye for now")});
    // Besides the two closing values, the rating and the unknown member must be in the sent
    // config. A config built from the console's own fields alone would lose "siteOnly".
    const Json sent = json::parse(r.client.last().value(QStringLiteral("config")));
    QCOMPARE(json::text(sent["eoc"]), QStringLiteral("true"));
    QCOMPARE(json::text(sent["eocText"]), QStringLiteral("Bye for now"));
    QCOMPARE(json::text(sent["rating"]), QStringLiteral("true"));
    QCOMPARE(json::text(sent["siteOnly"]), QStringLiteral("kept"));
    QCOMPARE(shown<EndConvLoaded>(*bloc),
             (EndConvLoaded{true, QStringLiteral("Bye for now"), QStringLiteral("fa"), false, false}));

    r.client.answerStatus(kEditWidget, QStringLiteral("Fail"));
    bloc->add(EndConvSet{false, QStringLiteral("Later")});
    // The fake still answers a load with the widget that has no closing message. The expected true
    // and "Bye for now" can therefore come only from the widget kept after the accepted store.
    QCOMPARE(shown<EndConvLoaded>(*bloc),
             (EndConvLoaded{true, QStringLiteral("Bye for now"), QStringLiteral("fa"), false, true}));
}

// A widget without a closing message starts from one in its visitors' language, which counts as no edit.
void TestQuickReplyAndRating::endConvStartsInTheWidgetsLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    // The expected text is looked up per language, so the rows hold when a translation is
    // reworded. The window is English throughout; the first row shows that the widget's language
    // wins, the last that an unsupported one falls back.
    QTest::newRow("Persian widget in an English window")
        << "fa" << AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"))->endConvDefaultText();
    QTest::newRow("English widget")
        << "en" << AppLocalizations::lookupAppLocalizations(QStringLiteral("en"))->endConvDefaultText();
    QTest::newRow("a language without texts takes the window's")
        << "de" << AppLocalizations::lookupAppLocalizations(QStringLiteral("en"))->endConvDefaultText();
}

void TestQuickReplyAndRating::endConvStartsInTheWidgetsLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    auto *screen = endConvScreen();
    QVERIFY(screen->showsLoading());
    screen->showState(EndConvLoaded{false, QString(), lang, false, false});
    QCOMPARE(screen->messageField()->toPlainText(), expected);
    // The default text fills the field although the stored text is empty, yet neither OK nor the
    // unsaved mark appears. Otherwise merely opening and leaving the screen would ask about
    // dropped edits.
    QVERIFY(!screen->okButton()->isVisible());
    QVERIFY(!screen->hasUnsavedEdits());
    screen->flagSwitch()->click();
    QVERIFY(screen->okButton()->isVisible());
    screen->flagSwitch()->click();
    QVERIFY(!screen->okButton()->isVisible());
    // A store the service refused keeps the edits on screen and says so.
    QTest::keyClicks(screen->messageField(), QStringLiteral("!"));
    // The same stored values arrive with the failure flag. The field keeps its "!", the failure
    // line shows, and OK stays so that the operator can try again.
    screen->showState(EndConvLoaded{false, QString(), lang, false, true});
    QVERIFY(screen->storeFailedLine()->isVisible());
    QVERIFY(screen->okButton()->isVisible());
    QVERIFY(screen->messageField()->toPlainText().contains(u'!'));
    screen->showState(EndConvLoadFailed{});
    QVERIFY(screen->retryPanel()->isVisible());
}

void TestQuickReplyAndRating::endConvAsksBeforeDroppingEdits() {
    int asked = 0;
    bool leave = false;
    // Counts how often the question is put and answers with whatever the test has set, so that one
    // screen can be refused first and let go later.
    auto *screen = endConvScreen([&](QWidget *) {
        ++asked;
        return leave;
    });
    QSignalSpy closed(screen, &EndConvScreen::closeRequested);
    screen->showState(EndConvLoaded{true, QStringLiteral("Bye"), QStringLiteral("en"), false, false});
    // Nothing has been changed yet, so Escape asks for closing at once without putting the
    // question.
    QTest::keyClick(screen, Qt::Key_Escape);
    QCOMPARE(asked, 0);
    QCOMPARE(closed.size(), 1);

    screen->messageField()->setPlainText(QStringLiteral("Goodbye"));
    // Now there is an edit and the answer is no: the question is put once, no second close is
    // requested, and the text stays.
    QTest::keyClick(screen, Qt::Key_Escape);
    QCOMPARE(asked, 1);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(screen->messageField()->toPlainText(), QStringLiteral("Goodbye"));
    leave = true;
    // Called directly, leave() puts the same question as Escape did, and with a yes the close goes
    // through.
    screen->leave();
    QCOMPARE(asked, 2);
    QCOMPARE(closed.size(), 2);
}

// A picture opens as large as the window lets it, whole; +, - and 0 and the wheel zoom it from there up to
// twice that.
void TestQuickReplyAndRating::pictureOpensFittedAndZooms() {
    const QUrl address(QStringLiteral("https://files.example.test/p/cat.png"));
    QPixmap picture(320, 200);
    picture.fill(Qt::darkCyan);
    // Put into the picture cache before the view is made, so the picture is found there and
    // nothing has to be fetched.
    m_f.ui->pictures().keep(address, picture);
    QWidget window;
    window.resize(900, 700);
    // The window owns the view. It has no layout, so the geometry is set by hand to fill it.
    auto *view = new ImageViewScreen(*m_f.ui, address, address, false, &window);
    view->setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Fitted: as wide as the room beside the margins lets a 16:10 picture be, and whole.
    QTRY_VERIFY(view->shownSize().width() > 700);
    const QSize start = view->shownSize();
    // The 320 by 200 picture is 16:10, so width times 10 should equal height times 16. Rounding
    // the height by one pixel shifts the difference by 16, which is the tolerance allowed.
    QVERIFY(qAbs(start.width() * 10 - start.height() * 16) <= 16);
    QVERIFY(start.height() < view->height());

    const auto key = [view](Qt::Key pressed) { QTest::keyClick(view, pressed); };
    key(Qt::Key_Plus);
    QCOMPARE(view->zoom(), 1.25);
    QVERIFY(view->shownSize().width() > start.width());
    key(Qt::Key_Minus);
    QCOMPARE(view->zoom(), 1.0);
    key(Qt::Key_Minus);
    QCOMPARE(view->zoom(), 1.0); // never smaller than whole
    // More presses than needed: from 1.0, four steps of a quarter already reach 2.0. The rest must
    // leave the zoom at its upper limit, where the picture is exactly twice its fitted width.
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Plus);
    QCOMPARE(view->zoom(), 2.0);
    QCOMPARE(view->shownSize().width(), start.width() * 2);
    key(Qt::Key_0);
    QCOMPARE(view->zoom(), 1.0);
    QCOMPARE(view->shownSize(), start);

    // A scroll area gets its wheel events on the viewport, so they are sent there and not to the
    // view.
    QWidget *viewport = view->findChild<QScrollArea *>()->viewport();
    const auto wheel = [viewport](int steps, Qt::KeyboardModifiers modifiers) {
        const QPointF at = viewport->rect().center();
        // Qt counts a wheel turn in eighths of a degree and a usual notch is 15 degrees, hence 120
        // per step. A negative step turns the wheel back.
        QWheelEvent turn(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                         modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &turn);
    };
    wheel(1, Qt::NoModifier);
    // One notch adds a tenth, with or without Ctrl. QCOMPARE allows for rounding in doubles, so
    // 1.2 matches even if the sum is not exact in binary.
    QCOMPARE(view->zoom(), 1.1);
    wheel(1, Qt::ControlModifier);
    QCOMPARE(view->zoom(), 1.2);
    wheel(-1, Qt::ControlModifier);
    wheel(-1, Qt::ControlModifier);
    QCOMPARE(view->zoom(), 1.0);
}

// Makes the QApplication that widgets need and runs the slots. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestQuickReplyAndRating)
#include "tst_quick_reply_and_rating.moc"
