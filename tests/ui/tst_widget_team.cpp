/*
 * Tests the screens and blocs for a widget's operators, departments and rules, together with the
 * plain list functions behind them. The bloc tests run on a fake service: a test sets the answers,
 * adds an event, then checks both the resulting state and the requests that went out. The screen
 * tests mostly skip the service and hand states to showState() directly, reading the widgets
 * afterwards. The application context those screens need is built anew before each test and
 * dropped after it, while the store directory is shared by the whole run. Helpers at the top
 * supply the same two members, rules and teams throughout, so row numbers and expected lists below
 * depend on what they build.
 */
#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "support/dialog_answerer.h"
#include "support/fake_repositories.h"
#include "support/focus_walk.h"
#include "support/json_fixture.h"
#include "support/membership_click.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/add_operator/add_operator_screen.h"
#include "ui/add_operator/bloc/add_operator_bloc.h"
#include "ui/asign/asign_delegate.h"
#include "ui/asign/asign_list_model.h"
#include "ui/asign/asign_make_screen.h"
#include "ui/asign/asign_screen.h"
#include "ui/asign/bloc/asign_screen_bloc.h"
#include "ui/departements/bloc/departements_bloc.h"
#include "ui/departements/departement_operators_screen.h"
#include "ui/departements/departement_title_screen.h"
#include "ui/departements/departements_screen.h"
#include "ui/departements/operator_choice.h"
#include "ui/departements/team_list_edits.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/notice_box.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/reorder_list_view.h"
#include "ui/wi_operators/bloc/wi_operators_bloc.h"
#include "ui/pickers/membership_delegate.h"
#include "ui/pickers/membership_list_model.h"
#include "ui/wi_operators/wi_operators.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/page_stack.h"
#include "ui/op_analytics/op_analytics_screen.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QScopeGuard>
#include <QTest>

using namespace nuvaro;
using nuvaro::test::j;

namespace {

// These paths serve twice: as keys for the fake client's answers and as the filter in
// requestsTo(). They have to equal what the repositories ask for, or an answer is not found and a
// count stays at zero.
const QString kGetWidget = QStringLiteral("wi/get.php");
const QString kGetDi = QStringLiteral("wi/get-di.php");
const QString kDeleteDi = QStringLiteral("op/delete-di.php");
const QString kCheckDi = QStringLiteral("op/check-di.php");
const QString kCreateOp = QStringLiteral("op/create.php");

// The config value is a string that holds JSON, not a nested object, which is why its braces stand
// in quotes. widgetJsonOf() puts another string in the same place.
Json widgetJson() {
    return j("{\"id\":\"1\",\"au\":\"w1\",\"name\":\"Nova "
             "Books\",\"title\":\"t\",\"content\":\"c\",\"config\":\"{}\"}");
}

// Both ids are the same in each membership built here, so members can be told apart only by the
// operator's au, never by id. An empty name is allowed and makes the row fall back to the mail
// address.
Json membership(const char *opAu, const char *grade, const char *name, const char *mail) {
    Json one = j("{\"id\":\"1\",\"au\":\"w1\"}");
    one["grade"] = grade;
    // The operator's au is written here and again inside the operator object below. The two must
    // agree, since the chart test compares the one taken from the row with the one in the operator
    // handed to the opened screen.
    one["op-au"] = opAu;
    Json op = j("{\"id\":\"1\",\"picture\":\"none\",\"first-step\":\"0\",\"connection-status\":\"1\",\"app-"
                "settings\":\"\"}");
    op["au"] = opAu;
    op["name"] = name;
    op["mail"] = mail;
    op["post"] = "Support";
    one["op-obj"] = op;
    return one;
}

// The order is relied on by the row checks below: index 0 is the creator, who can't be removed,
// and index 1 is opsara, who can be and who has no name.
Json memberships() {
    Json list = Json::array();
    list.push_back(membership("opdemo", "creator", "Negar", "negar@nuvaro.local"));
    list.push_back(membership("opsara", "operator", "", "sara@nuvaro.local"));
    return list;
}

// Only the config of the given widget is carried over; au and name stay those of widgetJson(). It
// therefore suits widgets whose au is w1, as in the tests that call it.
Json widgetJsonOf(MWidget widget) {
    Json made = widgetJson();
    made["config"] = widget.config.toString().toStdString();
    return made;
}

// The arguments come as tag, code, value, but the struct takes the code first, so they are swapped
// here. The empty list at the end means that any operator answers the rule.
Asign rule(const char *tag, const char *code, const char *value) {
    return Asign{QString::fromLatin1(code), QString::fromLatin1(tag), QString::fromLatin1(value), {}};
}

// Keeps the text a painter draws with the font it draws it in.
class TextRecorder : public QPaintDevice {
public:
    // Filled by the engine in the order of drawing, one entry for each text item, so a line drawn
    // in two pieces would give two entries.
    QList<std::pair<QString, QFont>> texts;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // A painter takes its size and resolution from here. At 96 dpi an 11 point font becomes 11 *
    // 96 / 72, about 14.7 pixels, and 600 by 600 leaves room for the 500 wide row painted in the
    // last test.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 600;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        // Qt asks for the pixel ratio as a scaled integer too, so a ratio of 1 has to be returned
        // as 1 times that scale; a bare 1 would mean a ratio close to zero.
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }

private:
    // Swallows shapes and pixmaps and keeps only text. The text override matters: the base class
    // would turn the glyphs into outlines, and neither the string nor its font could be read back.
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder &owner)
            : m_owner(owner) {}
        // A false here would make QPainter::begin() fail, and nothing at all would be recorded.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override {
            // Text and font are copied out, since the item is only good for the duration of this
            // call.
            m_owner.texts.append({item.text(), item.font()});
        }
        Type type() const override { return User; }

    private:
        TextRecorder &m_owner;
    };
    // Mutable because paintEngine() is const and yet must return a pointer to an engine that can
    // be changed. The engine only stores the reference to its owner while being built, so passing
    // *this here is fine.
    mutable Engine m_engine{*this};
};

// The title is the code in capitals, "b" giving "B", so a check on a title can't pass by reading
// the code instead.
Team team(const char *code) {
    Team made;
    made.code = QString::fromLatin1(code);
    made.title = made.code.toUpper();
    return made;
}

// Reduces a list to its order, which makes comparisons short and failures readable. Duplicates
// stay in, so a team removed only once would show.
QStringList codes(const QList<Team> &teams) {
    QStringList list;
    for (const Team &one : teams)
        list.append(one.code);
    return list;
}

// Default answers for the case where all goes well. A test changes them before the event they
// should affect, by answering the same path again or by removing the answer, which makes that
// request fail. The mail check and the widget store get no answer here; tests that need one set it
// themselves.
struct Fixture : test::FakeRepositories {
    Fixture() {
        client.answerOk(kGetWidget, widgetJson());
        client.answerOk(kGetDi, memberships());
        client.answerOk(kDeleteDi, Json(true));
        client.answerOk(kCreateOp, Json(true));
    }
    // The requests come back in the order they were sent, so last() is the newest. last() must not
    // be called on an empty list, so use it only where a request is certain to have gone out.
    QList<test::FakeServiceClient::Request> requestsTo(const QString &path) const {
        QList<test::FakeServiceClient::Request> found;
        for (const auto &request : client.requests) {
            if (request.path == path) found.append(request);
        }
        return found;
    }
};

} // namespace

class TestWidgetTeam : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and again around each data row,
    // and runs the private slots in the order declared. A slot ending in _data only supplies rows
    // to the test of the same name.
    void init();
    void cleanup();
    void operatorsLoad_data();
    void operatorsLoad();
    void removalReloadsWhatTheServiceHolds_data();
    void removalReloadsWhatTheServiceHolds();
    void addingExistingAndNewOperators();
    void addingFailuresAreSaid();
    void operatorRowsAndConfirmation();
    void aRowsChartOpensThatOperatorsFigures();
    void addScreenAsksForMatchingPasswords();
    void addingAMemberAgainIsSaidAndNotSent();
    void addScreenMovesOnToThePasswordUnlessTheOperatorTypesOn_data();
    void addScreenMovesOnToThePasswordUnlessTheOperatorTypesOn();
    void departmentMoves_data();
    void departmentMoves();
    void departmentEditsGoByCode();
    void operatorChoice();
    void departmentChangesShowAtOnceAndUndoOnFailure();
    void departmentsScreen();
    void editsWaitWhileAStoreRuns();
    void departmentDialogs();
    void ruleEditsGoByTag();
    void rulesStoreAndUndoOnFailure();
    void ruleMaker();
    void ruleScreen();
    void ruleRowsWriteTheirTextsInTheTextFont();

private:
    // Declared before the context, so it is destroyed after it: the directory has to outlive
    // whatever was opened inside it.
    test::StoreFixture m_store;
    test::UiFixture m_f;
};

void TestWidgetTeam::init() {
    // English is fixed here, and the checks compare with m_f.texts instead of literal strings, so
    // rewording a text does not break them.
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
}

void TestWidgetTeam::cleanup() {
    // Runs after the test function has returned, so screens built as locals are already gone when
    // the context they refer to is dropped.
    m_f.reset();
}

void TestWidgetTeam::operatorsLoad_data() {
    // Names the path whose answer is taken away; the first row takes none away. The other two rows
    // show that the list needs both reads, as either one missing closes the screen.
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("shown");
    QTest::newRow("both read") << QString() << true;
    QTest::newRow("no memberships") << kGetDi << false;
    QTest::newRow("no widget") << kGetWidget << false;
}

void TestWidgetTeam::operatorsLoad() {
    QFETCH(QString, missing);
    QFETCH(bool, shown);
    Fixture fixture;
    fixture.client.answers.remove(missing);
    auto bloc = std::make_shared<WiOperatorsBloc>(
        WiOperatorsBloc::Repositories{fixture.operators, fixture.widgets, fixture.visitors});
    // The state is checked on the very next line, without waiting: with the fake client, the reads
    // are answered within add(). Over a real connection the same check would come too early.
    bloc->add(WiOperatorsLoadPage{QStringLiteral("w1")});
    if (!shown) {
        QVERIFY(std::holds_alternative<WiOperatorsClose>(bloc->state()));
        return;
    }
    const auto &list = std::get<WiOperatorsShowList>(bloc->state());
    // Checked before the list is indexed. A failing QCOMPARE returns from the test, so the line
    // below can't read past the end.
    QCOMPARE(list.memberships.size(), 2);
    QCOMPARE(list.memberships[1].opAu, QStringLiteral("opsara"));
    QCOMPARE(list.widget.name, QStringLiteral("Nova Books"));
}

void TestWidgetTeam::removalReloadsWhatTheServiceHolds_data() {
    QTest::addColumn<bool>("refused");
    QTest::newRow("taken") << false;
    QTest::newRow("refused") << true;
}

void TestWidgetTeam::removalReloadsWhatTheServiceHolds() {
    QFETCH(bool, refused);
    Fixture fixture;
    // Replaces the fixture's good answer, so the removal reaches the service and is turned down
    // there.
    if (refused) fixture.client.answerStatus(kDeleteDi, QStringLiteral("Fail"));
    auto bloc = std::make_shared<WiOperatorsBloc>(
        WiOperatorsBloc::Repositories{fixture.operators, fixture.widgets, fixture.visitors});
    bloc->add(WiOperatorsLoadPage{QStringLiteral("w1")});
    // The answer for the list changes only after the first load. From then on the service holds
    // the creator alone, as it would after a removal it accepted; when it refuses, both members
    // remain.
    if (!refused) {
        Json left = Json::array();
        left.push_back(memberships()[0]);
        fixture.client.answerOk(kGetDi, left);
    }
    // Only the au is filled in, because that is what the removal request identifies the operator
    // by.
    Operator sara;
    sara.au = QStringLiteral("opsara");
    bloc->add(WiOperatorsDeleteVi{sara});
    const auto removal = fixture.requestsTo(kDeleteDi).last();
    QCOMPARE(removal.value(QStringLiteral("op")), QStringLiteral("opsara"));
    QCOMPARE(removal.value(QStringLiteral("widget")), QStringLiteral("w1"));
    // One read from the load and one after the removal. The second is made in both rows, so the
    // list shown is the service's own and not a guess made on the screen.
    QCOMPARE(fixture.requestsTo(kGetDi).size(), 2);
    // Fetched only after the last event, as it refers into the bloc's current state and would not
    // survive a change of state.
    const auto &list = std::get<WiOperatorsShowList>(bloc->state());
    QCOMPARE(list.removeFailed, refused);
    QVERIFY(!list.removing);
    QCOMPARE(list.memberships.size(), refused ? 2 : 1);
}

void TestWidgetTeam::addingExistingAndNewOperators() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    {
        // This half has its own fixture and scope, so its create request is not counted in the
        // second half, which checks that none has been sent.
        Fixture fixture;
        // True means that the address already has an account. The bloc then adds the operator in
        // the same step, without stopping for a password.
        fixture.client.answerOk(kCheckDi, Json(true));
        auto holder = std::make_shared<AddOperatorBloc>(fixture.operators);
        AddOperatorBloc &bloc = *holder;
        bloc.add(AddOperatorCheckMail{widget, QStringLiteral("sara@nuvaro.local")});
        QVERIFY(std::holds_alternative<AddOperatorOk>(bloc.state()));
        const auto create = fixture.requestsTo(kCreateOp).last();
        QCOMPARE(create.value(QStringLiteral("mail")), QStringLiteral("sara@nuvaro.local"));
        QCOMPARE(create.value(QStringLiteral("pass")), QString()); // an existing account keeps its own
    }
    Fixture fixture;
    // False means that there is no such account, so the bloc stops in AddOperatorCreate and sends
    // nothing until a password comes.
    fixture.client.answerOk(kCheckDi, Json(false));
    auto holder = std::make_shared<AddOperatorBloc>(fixture.operators);
    AddOperatorBloc &bloc = *holder;
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("new@nuvaro.local")});
    QVERIFY(std::holds_alternative<AddOperatorCreate>(bloc.state()));
    QVERIFY(fixture.requestsTo(kCreateOp).isEmpty());
    // An account is made only for the address the service was asked about; another one goes back to the
    // check, whether it comes with the password or is typed before.
    bloc.add(AddOperatorMailChanged{QStringLiteral("new@nuvaro.local")}); // typed back as it was
    QVERIFY(std::holds_alternative<AddOperatorCreate>(bloc.state()));
    // The password comes with a different address than the one checked. Going on would make an
    // account for an address nobody asked the service about, so the bloc returns to the start.
    bloc.add(AddOperatorCreateNew{QStringLiteral("sara@nuvaro.local"), QStringLiteral("longer1234")});
    QVERIFY(std::holds_alternative<AddOperatorInitial>(bloc.state()));
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("new@nuvaro.local")});
    // One letter less is enough to void the check. The create event that follows has the address
    // that was checked, but it comes in the initial state and is ignored.
    bloc.add(AddOperatorMailChanged{QStringLiteral("ne@nuvaro.local")});
    QVERIFY(std::holds_alternative<AddOperatorInitial>(bloc.state()));
    bloc.add(AddOperatorCreateNew{QStringLiteral("new@nuvaro.local"), QStringLiteral("longer1234")});
    QVERIFY(fixture.requestsTo(kCreateOp).isEmpty());
    QCOMPARE(fixture.requestsTo(kCheckDi).size(), 2);
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("new@nuvaro.local")});
    // Six characters are refused before anything is sent. The bloc stays in AddOperatorCreate, so
    // the ten character password below is accepted without another check.
    bloc.add(AddOperatorCreateNew{QStringLiteral("new@nuvaro.local"), QStringLiteral("short1")});
    QCOMPARE(std::get<AddOperatorCreate>(bloc.state()).problem, AddOperatorProblem::WeakPassword);
    QVERIFY(fixture.requestsTo(kCreateOp).isEmpty());
    bloc.add(AddOperatorCreateNew{QStringLiteral("new@nuvaro.local"), QStringLiteral("longer1234")});
    QVERIFY(std::holds_alternative<AddOperatorOk>(bloc.state()));
    QCOMPARE(fixture.requestsTo(kCreateOp).last().value(QStringLiteral("pass")),
             QStringLiteral("longer1234"));
}

void TestWidgetTeam::addingFailuresAreSaid() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    Fixture fixture;
    auto holder = std::make_shared<AddOperatorBloc>(fixture.operators);
    AddOperatorBloc &bloc = *holder;
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("sara@nuvaro.local")}); // no answer
    // std::get throws if the bloc holds another state, so this line checks the state as well as
    // the problem.
    QCOMPARE(std::get<AddOperatorInitial>(bloc.state()).problem, AddOperatorProblem::CheckFailed);
    // Busy has to be cleared on failure too, or the operator could not try again.
    QVERIFY(!std::get<AddOperatorInitial>(bloc.state()).busy);

    fixture.client.answerOk(kCheckDi, Json(true));
    fixture.client.answerStatus(kCreateOp, QStringLiteral("Fail"));
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("sara@nuvaro.local")});
    // With an existing account there was no password step, so a failed create falls back to the
    // initial state.
    QCOMPARE(std::get<AddOperatorInitial>(bloc.state()).problem, AddOperatorProblem::CreateFailed);

    fixture.client.answerOk(kCheckDi, Json(false));
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("new@nuvaro.local")});
    bloc.add(AddOperatorCreateNew{QStringLiteral("new@nuvaro.local"), QStringLiteral("longer1234")});
    // Here the password step had been reached, and the failure keeps the bloc in it, so the
    // operator can try again from there.
    QCOMPARE(std::get<AddOperatorCreate>(bloc.state()).problem, AddOperatorProblem::CreateFailed);
}

// The chart on an operator's row opens that operator's figures on this widget, over the list; the chart is
// offered only where a screen can be opened.
void TestWidgetTeam::aRowsChartOpensThatOperatorsFigures() {
    PageStack stack(new QWidget);
    ScreenNavigator navigator(&stack);
    // The context holds a plain pointer to a local of this test, so it must be cleared before the
    // navigator goes.
    m_f.ui->navigator = &navigator;
    // Runs on every way out, including the early return of a failed check. Declared after the
    // navigator, it is destroyed first, so the context doesn't keep a pointer to a navigator that
    // is gone.
    const auto noNavigator = qScopeGuard([this] { m_f.ui->navigator = nullptr; });
    auto *screen =
        new WiOperators(*m_f.ui, {QStringLiteral("w1"), QStringLiteral("Nova Books"), false}, nullptr, false);
    navigator.open(screen);
    stack.resize(600, 700);
    stack.show();
    WiOperatorsShowList list;
    list.widget.au = QStringLiteral("w1");
    for (const Json &one : memberships())
        list.memberships.append(Di::fromJson(one));
    screen->showState(list);
    // Waits instead of checking once, since a click on a row that is not yet visible would hit
    // nothing.
    QTRY_VERIFY(screen->list()->isVisible());
    const QModelIndex sara = screen->model()->index(1);
    test::clickRowAction(screen, sara, MembershipDelegate::Action::Statistics);
    // Declared outside the macro because the expression is evaluated again and again until the
    // screen turns up, and the pointer found is used afterwards.
    OpAnalyticsScreen *figures = nullptr;
    QTRY_VERIFY((figures = stack.findChild<OpAnalyticsScreen *>()) != nullptr);
    // The operator must come from the clicked row. Row 1 is used, so a chart that took the first
    // row by mistake would be caught.
    QCOMPARE(figures->setup().op.au, sara.data(MembershipListModel::OpAuRole).toString());
    QCOMPARE(figures->setup().widgetAu, QStringLiteral("w1"));
}

void TestWidgetTeam::operatorRowsAndConfirmation() {
    WiOperators screen(*m_f.ui, {QStringLiteral("w1"), QStringLiteral("Nova Books"), false}, nullptr, false);
    screen.resize(600, 700);
    screen.show();
    // Stays attached for the rest of the test, so a model that breaks Qt's rules while a new state
    // is shown fails the test even if the rows look right.
    QAbstractItemModelTester tester(screen.model());
    WiOperatorsShowList list;
    list.widget.au = QStringLiteral("w1");
    for (const Json &one : memberships())
        list.memberships.append(Di::fromJson(one));
    screen.showState(list);
    QCOMPARE(screen.model()->rowCount(), 2);
    QCOMPARE(screen.model()->index(0).data().toString(), QStringLiteral("Negar"));
    QCOMPARE(screen.model()->index(1).data().toString(), QStringLiteral("sara@nuvaro.local")); // no name
    // Removability follows the grade: creator in row 0, operator in row 1.
    QVERIFY(!MembershipDelegate::removable(screen.model()->index(0)));
    QVERIFY(MembershipDelegate::removable(screen.model()->index(1)));
    QVERIFY(screen.problemLine()->isHidden());

    // "No" keeps the operator; the creator is never asked about.
    test::DialogAnswerer answerer(0);
    screen.confirmRemoval(screen.model()->index(0));
    screen.confirmRemoval(screen.model()->index(1));
    // Two calls but one question: the call for the creator's row returns without asking.
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts[0].contains(m_f.texts->wiOpDeleteAsk()));

    // A failed removal keeps the list in place and only adds the line above it, so the rows stay
    // usable.
    list.removeFailed = true;
    screen.showState(list);
    QVERIFY(!screen.problemLine()->isHidden());
    // Closing must also end the loading display, or the screen would seem to be waiting for an
    // answer that is not coming.
    screen.showState(WiOperatorsClose{});
    QVERIFY(!screen.showsLoading());
}

void TestWidgetTeam::addScreenAsksForMatchingPasswords() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    AddOperatorScreen screen(*m_f.ui, {widget, false, {}});
    screen.show();
    QVERIFY(!screen.asksForPassword());
    screen.confirm(); // nothing typed: nothing sent
    QVERIFY(!screen.okButton()->isBusy());
    // The state alone brings up the password fields. No check is made, so this part of the test
    // does not depend on the service.
    screen.showState(AddOperatorCreate{});
    QVERIFY(screen.asksForPassword());
    screen.mailField()->setText(QStringLiteral("new@nuvaro.local"));
    screen.passwordField()->setText(QStringLiteral("longer1234"));
    // One character longer than the first entry, 11 against 10, so a comparison that looked only
    // at the beginning would wrongly accept it.
    screen.repeatField()->setText(QStringLiteral("longer12345"));
    // Made before confirm(), so that it is already there when the message opens; the argument is
    // the answer it gives.
    test::DialogAnswerer answerer(0);
    screen.confirm();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts[0].contains(m_f.texts->passwordsDiffer()));
    // Passwords that differ are reported in a dialog before sending, while a problem that comes
    // with the state is written on the screen's own line.
    screen.showState(AddOperatorCreate{false, AddOperatorProblem::WeakPassword});
    QCOMPARE(screen.problemLine()->text(), m_f.texts->passwordRule());
    QVERIFY(!screen.problemLine()->isHidden());
}

void TestWidgetTeam::addingAMemberAgainIsSaidAndNotSent() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    Di sara;
    sara.au = widget.au;
    sara.opAu = QStringLiteral("opsara");
    // The operator inside a membership is optional, so it has to be created before its mail can be
    // set.
    sara.op = Operator{};
    sara.op->mail = QStringLiteral("Sara@Nova.example");
    AddOperatorScreen screen(*m_f.ui, {widget, false, {sara}});
    screen.show();
    QApplication::setActiveWindow(&screen);
    // Differs from the member's address in case and has blanks around it. Both must be ignored, or
    // the same person would be sent to the service again.
    screen.mailField()->setText(QStringLiteral(" sara@nova.EXAMPLE "));
    // Moves the focus away from the mail field first, so that finding it there later proves that
    // confirm() put it back.
    screen.okButton()->setFocus();
    screen.confirm();
    QVERIFY(!screen.okButton()->isBusy()); // nothing asked of the service
    QVERIFY(!screen.problemLine()->isHidden());
    QCOMPARE(screen.problemLine()->text(), m_f.texts->addOpAlreadyMember());
    QTRY_VERIFY(screen.mailField()->hasFocus());
    // Another address is asked about as before, and the line goes as soon as the address changes.
    QTest::keyClicks(screen.mailField(), QStringLiteral("ali@nova.example"));
    QVERIFY(screen.problemLine()->isHidden());
    // Busy is the sign that this time a check was started. It is the counterpart of the check
    // above, where the button stayed idle.
    screen.confirm();
    QTRY_VERIFY(screen.okButton()->isBusy());
}

void TestWidgetTeam::addScreenMovesOnToThePasswordUnlessTheOperatorTypesOn_data() {
    QTest::addColumn<bool>("withButton");
    QTest::addColumn<bool>("corrected");
    QTest::newRow("asked with Enter") << false << false;
    QTest::newRow("asked with the button") << true << false;
    QTest::newRow("the address corrected meanwhile") << false << true;
}

// The answer that the address has no account comes while the operator waits, or while they correct the
// address: waiting, the keyboard moves on to the password; correcting, it stays where they type.
void TestWidgetTeam::addScreenMovesOnToThePasswordUnlessTheOperatorTypesOn() {
    QFETCH(bool, withButton);
    // In this row the operator goes on typing in the address while the check runs. How the check
    // was started, by key or by button, is varied separately.
    QFETCH(bool, corrected);
    // A service that takes the question and never answers: the check stays on its way until the test
    // gives the answer.
    QTcpServer silent;
    // Listening comes before the address is put together, because the system picks a free port and
    // only then is serverPort() known.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    Config config = test::testConfig(m_store.dir.path() + QStringLiteral("/silent"));
    config.serviceBaseAddress = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    // The context from init() still points to the usual service, so it is replaced. The old one
    // goes first, and cleanup() later drops the new one.
    m_f.reset();
    m_f.make(config, QStringLiteral("en"));
    MWidget widget;
    widget.au = QStringLiteral("w1");
    AddOperatorScreen screen(*m_f.ui, {widget, false, {}});
    screen.show();
    // Focus is given only to a window that is shown and active, so both are ensured before the
    // focus is checked or keys are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QApplication::setActiveWindow(&screen);
    QTRY_VERIFY(screen.mailField()->hasFocus());
    QTest::keyClicks(screen.mailField(), QStringLiteral("new@nuvaro.local"));
    if (withButton)
        QTest::mouseClick(screen.okButton(), Qt::LeftButton);
    else
        QTest::keyClick(screen.mailField(), Qt::Key_Return);
    // The check must be under way before the address is corrected or the answer given; otherwise
    // the test would cover a different order of events.
    QTRY_VERIFY(screen.okButton()->isBusy());
    if (corrected) {
        // The helper returns a description of what went wrong, so an empty result means that the
        // typed text arrived.
        QVERIFY(test::clickAndType(screen.mailField()).isEmpty());
    }
    // Stands in for the service's answer. Given by hand, it comes at a known moment, after the
    // correction has been typed.
    screen.showState(AddOperatorCreate{});
    // Lets pending events run before the focus is checked, so a late move of the keyboard is seen
    // too.
    test::settle();
    QVERIFY(screen.asksForPassword());
    // The cast gives both branches the common type QWidget *, which the conditional expression
    // needs.
    QWidget *typedIn = corrected ? static_cast<QWidget *>(screen.mailField()) : screen.passwordField();
    QVERIFY2(typedIn->hasFocus(), qPrintable(test::describe(QApplication::focusWidget())));
    // Having focus is not taken as proof enough; real key strokes must end up in the field as
    // well.
    QVERIFY(test::typeAndCheck(typedIn, QStringLiteral("answered")).isEmpty());
}

void TestWidgetTeam::departmentMoves_data() {
    QTest::addColumn<int>("from");
    // Counts the gaps between rows before the moved row is taken out, so three rows have gaps 0 to
    // 3. Moving row 0 to gap 3 removes "a" first, which shifts the target to index 2 and gives b,
    // c, a. The gaps on either side of a row leave it where it is, and 9 is treated as the end.
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("first to the end") << 0 << 3 << QStringList{"b", "c", "a"};
    QTest::newRow("last to the top") << 2 << 0 << QStringList{"c", "a", "b"};
    QTest::newRow("onto itself") << 0 << 1 << QStringList{"a", "b", "c"};
    QTest::newRow("one down") << 1 << 3 << QStringList{"a", "c", "b"};
    QTest::newRow("past the end") << 0 << 9 << QStringList{"b", "c", "a"};
}

void TestWidgetTeam::departmentMoves() {
    QFETCH(int, from);
    QFETCH(int, dropAt);
    QFETCH(QStringList, order);
    QCOMPARE(codes(teamsMoved({team("a"), team("b"), team("c")}, from, dropAt)), order);
}

void TestWidgetTeam::departmentEditsGoByCode() {
    Team renamed = team("a");
    renamed.title = QStringLiteral("Sales");
    // The code "a" occurs twice on purpose: replacing and removing must reach each match, not stop
    // at the first.
    const QList<Team> twice = {team("a"), team("b"), team("a")};
    const QList<Team> replaced = teamsWithReplaced(twice, renamed);
    QCOMPARE(replaced[0].title, QStringLiteral("Sales"));
    QCOMPARE(replaced[2].title, QStringLiteral("Sales"));
    QCOMPARE(replaced[1].title, QStringLiteral("B"));
    QCOMPARE(codes(teamsWithout(twice, QStringLiteral("a"))), QStringList{QStringLiteral("b")});
    QCOMPARE(teamEmojis().size(), 47);
    // One emoji made of three code points: a woman, a zero width joiner and a laptop. In a QString
    // that is 2 + 1 + 2 = 5 units, so these texts must not be cut or compared by their first
    // character.
    QCOMPARE(teamEmojis().first(), QStringLiteral("\U0001F469\u200D\U0001F4BB"));
}

void TestWidgetTeam::operatorChoice() {
    const QStringList members = {QStringLiteral("op1"), QStringLiteral("op2"), QStringLiteral("op3")};
    // An empty list of partners stands for all members, so op2 counts as checked although it is
    // not named.
    OperatorChoice all({}, members);
    QVERIFY(all.all() && all.isChecked(QStringLiteral("op2")));
    all.toggle(QStringLiteral("op2")); // unticking one of all leaves the others
    QVERIFY(!all.all());
    // As soon as one is unticked, the others have to be written out by name, in the order of the
    // members.
    QCOMPARE(all.partners(), (QStringList{QStringLiteral("op1"), QStringLiteral("op3")}));

    OperatorChoice some({QStringLiteral("op1")}, members);
    QVERIFY(!some.all() && !some.isChecked(QStringLiteral("op2")));
    some.toggle(QStringLiteral("op2"));
    some.toggle(QStringLiteral("op3")); // every one chosen by hand is "all"
    QVERIFY(some.all());
    // Once op2 and op3 join op1, the three names collapse into the empty list again, so the choice
    // is stored the same way however it was made.
    QVERIFY(some.partners().isEmpty());
    some.toggleAll();
    // From all, toggleAll() goes to none. partners() is empty in both cases, so all() is what
    // tells them apart.
    QVERIFY(!some.all() && some.partners().isEmpty());
}

void TestWidgetTeam::departmentChangesShowAtOnceAndUndoOnFailure() {
    Fixture fixture;
    fixture.client.answerOk(QStringLiteral("wi/edit.php"), Json(true));
    MWidget widget;
    widget.au = QStringLiteral("w1");
    // The bloc gets this widget and also reads it from the service, so the same config has to be
    // in the answer set below.
    widget.config.departements = {team("a"), team("b")};
    fixture.client.answerOk(kGetWidget, widgetJsonOf(widget)); // read fresh: this is what counts
    auto bloc = std::make_shared<DepartementsBloc>(
        DepartementsBloc::Repositories{fixture.operators, fixture.widgets, fixture.visitors}, widget);
    bloc->add(DepartementsEventReload{});
    QCOMPARE(std::get<DepartementsListOfDepartements>(bloc->state()).memberships.size(), 2);
    QList<QStringList> shown;
    // Records each list the screen would have been given, in order. The final state alone could
    // not show that the change appears before the service has answered.
    connect(bloc.get(), &BlocBase::stateChanged, this, [&] {
        if (const auto *list = std::get_if<DepartementsListOfDepartements>(&bloc->state()))
            shown.append(codes(list->widget.config.departements));
    });
    // Row 0 goes to gap 2, the end of a list of two, so a, b becomes b, a.
    bloc->add(DepartementsEventTeamsChanged{teamsMoved(widget.config.departements, 0, 2)});
    // Two entries for one change: the first shown while the store is still running, the second
    // when it has ended. Both have the new order, so nothing jumps.
    QCOMPARE(shown, (QList<QStringList>{{"b", "a"}, {"b", "a"}}));
    const auto stored = fixture.requestsTo(QStringLiteral("wi/edit.php")).last();
    // The config travels as text, so it is parsed again before comparing; this also shows that the
    // order survives being written and read.
    QCOMPARE(codes(WiConfig::validateFromString(stored.value(QStringLiteral("config"))).departements),
             (QStringList{"b", "a"}));

    shown.clear();
    fixture.client.answerStatus(QStringLiteral("wi/edit.php"), QStringLiteral("Fail"));
    bloc->add(DepartementsEventTeamsChanged{{team("b")}});
    // The shorter list appears at once and is taken back when the store fails. It returns to b, a,
    // the last order stored, and not to the a, b the bloc was built with.
    QCOMPARE(shown, (QList<QStringList>{{"b"}, {"b", "a"}}));
    QVERIFY(std::get<DepartementsListOfDepartements>(bloc->state()).storeFailed);

    // Without the memberships the reload fails as a whole, even though the widget itself could
    // still be read.
    fixture.client.answers.remove(kGetDi);
    bloc->add(DepartementsEventReload{});
    QVERIFY(std::holds_alternative<DepartementsLoadFailed>(bloc->state()));
}

void TestWidgetTeam::departmentsScreen() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    // The notice depends on this setting: shown with "1", hidden with "0" further down.
    widget.config.tabMode = QStringLiteral("1");
    widget.config.departements = {team("a"), team("b"), team("c")};
    DepartementsScreen screen(*m_f.ui, {widget, false, {}, {}}, nullptr, false);
    screen.resize(600, 700);
    screen.show();
    QAbstractItemModelTester tester(screen.list()->model());
    screen.showState(DepartementsListOfDepartements{widget, {}, false, false});
    QVERIFY(!screen.landingNotice()->isHidden());
    QCOMPARE(screen.list()->model()->rowCount(), 3);
    widget.config.tabMode = QStringLiteral("0");
    // The last flag says that a store failed, which brings up the problem line while the list
    // stays.
    screen.showState(DepartementsListOfDepartements{widget, {}, false, true});
    QVERIFY(screen.landingNotice()->isHidden());
    QVERIFY(!screen.problemLine()->isHidden());

    QSignalSpy moves(screen.list(), &ReorderListView::moveRequested);
    screen.list()->setFocus();
    screen.list()->setCurrentIndex(screen.list()->model()->index(0, 0));
    // Sends the same request as a drop would: row 0 moves below row 1, which is gap 2, hence the
    // pair 0, 2 expected below.
    QTest::keyClick(screen.list(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(screen.list()->currentIndex().row(), 1); // the mark goes with the row
    // Put back to the first row, since the key above moved the mark to row 1.
    screen.list()->setCurrentIndex(screen.list()->model()->index(0, 0));
    QTest::keyClick(screen.list(), Qt::Key_Up, Qt::ControlModifier); // already first: nothing to ask
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves[0], (QVariantList{0, 2}));
    const QRect second = screen.list()->visualRect(screen.list()->model()->index(1, 0));
    // The upper half of a row means the gap above it and the lower half the one below: two pixels
    // from the top of row 1 gives 1, two pixels from its bottom gives 2.
    QCOMPARE(screen.list()->dropPosition(second.topLeft() + QPoint(5, 2)), 1);
    QCOMPARE(screen.list()->dropPosition(second.bottomLeft() + QPoint(5, -2)), 2);

    // A row dropped on the top half of the first row asks to go first; dropped beside itself, nothing.
    const auto drop = [&screen](int row, QPoint at) {
        // The events keep only a pointer to this data, so it has to live until both have been
        // delivered.
        QMimeData data;
        // The dragged row travels as decimal text under the list's own type, for example "2" for
        // the third row.
        data.setData(QStringLiteral("application/x-nuvaro-row"), QByteArray::number(row));
        // A drop goes to the widget that took the drag as it entered.
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen.list()->viewport(), &enter);
        QDropEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen.list()->viewport(), &event);
    };
    const QRect first = screen.list()->visualRect(screen.list()->model()->index(0, 0));
    drop(2, first.topLeft() + QPoint(5, 2));
    // Row 1 on its own upper half is gap 1, the place it already has, so no request is made. The
    // count of 2 below is the key stroke and the drop before this one.
    drop(1, second.topLeft() + QPoint(5, 2));
    QCOMPARE(moves.count(), 2);
    QCOMPARE(moves[1], (QVariantList{2, 0}));
}

// While a store runs, neither screen opens an editor or a question whose answer that store would leave
// out; both show that they are busy, and take edits again once it ended.
void TestWidgetTeam::editsWaitWhileAStoreRuns() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    widget.config.tabMode = QStringLiteral("0");
    widget.config.departements = {team("a"), team("b")};
    widget.config.asigns = {rule("t1", "contains", "/shop"), rule("t2", "contains", "/blog")};
    int opened = 0;
    const auto editor = [&opened](QWidget *, const Team &given) {
        ++opened;
        return std::optional<Team>(given);
    };
    const auto chooser = [&opened](QWidget *, const Team &given, const QList<Di> &) {
        ++opened;
        return std::optional<Team>(given);
    };
    const auto maker = [&opened](QWidget *, std::optional<Asign> given, const QList<Di> &) {
        ++opened;
        return given;
    };
    test::DialogAnswerer answerer(0);
    DepartementsScreen departments(*m_f.ui, {widget, false, editor, chooser}, nullptr, false);
    AsignScreen rules(*m_f.ui, {widget, false, maker}, nullptr, false);
    // The casts give the list a single element type, as the two screens are of different classes.
    for (QWidget *screen : {static_cast<QWidget *>(&departments), static_cast<QWidget *>(&rules)}) {
        screen->resize(600, 700);
        screen->show();
    }
    QSignalSpy moves(departments.list(), &ReorderListView::moveRequested);
    // Saving comes first and idle second, on the same screens, so this also shows that the
    // controls are released again and not only that they were locked.
    for (const bool saving : {true, false}) {
        departments.showState(DepartementsListOfDepartements{widget, {}, saving, false});
        rules.showState(AsignScreenLoaded{widget.config.asigns, {}, saving, false});
        for (QWidget *control :
             {static_cast<QWidget *>(departments.list()), static_cast<QWidget *>(departments.newButton()),
              static_cast<QWidget *>(rules.list()), static_cast<QWidget *>(rules.addButton())})
            QCOMPARE(control->isEnabled(), !saving);
        QCOMPARE(departments.savingMark()->isVisible(), saving);
        QCOMPARE(rules.savingMark()->isVisible(), saving);
        // The attempts below belong to the saving state; when idle they would open editors and
        // spoil the count.
        if (!saving) break;
        QTest::mouseClick(departments.newButton(), Qt::LeftButton);
        QTest::mouseClick(rules.addButton(), Qt::LeftButton);
        // Calls the methods directly after the clicks. Disabled controls stop only the mouse and
        // keyboard, so each method must refuse by itself while a store runs.
        departments.addTeam();
        departments.editTeam(0);
        departments.chooseOperators(1);
        departments.deleteTeam(0);
        departments.moveTeam(0, 2);
        departments.openRowMenu(0);
        rules.addRule();
        rules.editRule(1);
        rules.deleteRule(0);
        rules.openRowMenu(0);
        QCOMPARE(opened, 0);
        // A deletion would ask first, so no text here means that no question was opened.
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(!departments.rowMenu()->isVisible() && !rules.rowMenu()->isVisible());
    }
    // One editor on each screen, which makes 2. The same calls had no effect during saving, so the
    // difference comes from the state alone.
    departments.addTeam();
    rules.editRule(1);
    QCOMPARE(opened, 2);
}

void TestWidgetTeam::departmentDialogs() {
    Team sales = team("a");
    sales.title = QStringLiteral("Sales");
    sales.content = QStringLiteral("Orders and prices");
    sales.partners = {QStringLiteral("opsara")};
    DepartementTitleScreen editor(sales, *m_f.texts, false, nullptr);
    editor.titleField()->clear();
    editor.setEmoji(teamEmojis().at(19)); // a redraw: the stored title comes back
    QCOMPARE(editor.titleField()->text(), QStringLiteral("Sales"));
    editor.descriptionField()->setText(QStringLiteral("Books"));
    const Team edited = editor.result();
    // The code and the partners are not edited in this dialog but must come through unchanged:
    // edits are matched by code, and losing the partners would open the department to all
    // operators.
    QCOMPARE(edited.code, sales.code);
    QCOMPARE(edited.partners, sales.partners);
    QCOMPARE(edited.image, teamEmojis().at(19));
    QCOMPARE(edited.content, QStringLiteral("Books"));

    QList<Di> members;
    for (const Json &one : memberships())
        members.append(Di::fromJson(one));
    DepartementOperatorsScreen chooser(*m_f.ui, sales, members, false, nullptr);
    QVERIFY(!chooser.selectAll()->isChecked());
    // Only opsara is a partner, so row 1 is ticked and row 0, the creator, is not.
    QVERIFY(chooser.model()->index(1).data(MembershipListModel::CheckedRole).toBool());
    QVERIFY(!chooser.model()->index(0).data(MembershipListModel::CheckedRole).toBool());
    chooser.toggle(chooser.model()->index(0)); // now both: all of them
    QVERIFY(chooser.selectAll()->isChecked());
    // Both members are now chosen, which is given back as the empty list standing for all.
    QVERIFY(chooser.result().partners.isEmpty());
    // The box is ticked at this point, so the click clears every member.
    chooser.selectAll()->click();
    QVERIFY(!chooser.model()->index(0).data(MembershipListModel::CheckedRole).toBool());
}

void TestWidgetTeam::ruleEditsGoByTag() {
    const QList<Asign> rules = {rule("t1", "contains", "/shop"), rule("t2", "contains", "/blog")};
    Asign edited = rules[0];
    edited.value = QStringLiteral("/store");
    const QList<Asign> replaced = AsignScreenBloc::withRule(rules, edited);
    // Still two: a rule whose tag is already there replaces the old one instead of being added.
    QCOMPARE(replaced.size(), 2);
    QCOMPARE(replaced[0].value, QStringLiteral("/store")); // keeps its place
    // No rule has the tag t3, so this one goes to the end of the list.
    QCOMPARE(AsignScreenBloc::withRule(rules, rule("t3", "equals", "/")).last().tag, QStringLiteral("t3"));
    // The first rule is repeated to give t1, t2, t1. Both with the tag t1 must go, leaving one
    // rule.
    const QList<Asign> left =
        AsignScreenBloc::withoutRule(rules + QList<Asign>{rules[0]}, QStringLiteral("t1"));
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].value, QStringLiteral("/blog")); // same condition, other value: kept
}

void TestWidgetTeam::rulesStoreAndUndoOnFailure() {
    Fixture fixture;
    fixture.client.answerOk(QStringLiteral("wi/edit.php"), Json(true));
    MWidget widget;
    widget.au = QStringLiteral("w1");
    widget.config.asigns = {rule("t1", "contains", "/shop")};
    fixture.client.answerOk(kGetWidget, widgetJsonOf(widget));
    auto bloc = std::make_shared<AsignScreenBloc>(
        AsignScreenBloc::Repositories{fixture.operators, fixture.widgets, fixture.visitors}, widget);
    bloc->add(AsignScreenLoadEvent{});
    QCOMPARE(std::get<AsignScreenLoaded>(bloc->state()).memberships.size(), 2);
    // The tag t2 is new to the stored rules, so the update adds it and the config sent holds two
    // rules.
    bloc->add(AsignUpdateServer{rule("t2", "equals", "/pricing")});
    const QString config =
        fixture.requestsTo(QStringLiteral("wi/edit.php")).last().value(QStringLiteral("config"));
    QCOMPARE(WiConfig::validateFromString(config).asigns.size(), 2);
    QVERIFY(config.contains(QStringLiteral("\"operators\":[]"))); // all operators: an empty list
    QCOMPARE(std::get<AsignScreenLoaded>(bloc->state()).asigns.size(), 2);

    fixture.client.answerStatus(QStringLiteral("wi/edit.php"), QStringLiteral("Fail"));
    bloc->add(AsignDelete{rule("t1", "contains", "/shop")});
    // Taken after the failed deletion, so it refers to the state that followed the answer: no
    // longer saving, marked as failed.
    const auto &after = std::get<AsignScreenLoaded>(bloc->state());
    QVERIFY(after.storeFailed && !after.saving);
    QCOMPARE(after.asigns.size(), 2); // what is stored
}

void TestWidgetTeam::ruleMaker() {
    QList<Di> members;
    for (const Json &one : memberships())
        members.append(Di::fromJson(one));
    // The chooser reads this each time it is called, so changing it between calls changes what the
    // next one returns; no value means that it was dismissed.
    std::optional<Team> chooserAnswer;
    QStringList offered;
    const auto chooser = [&](QWidget *, const Team &fake, const QList<Di> &) {
        // The operators of a rule are passed to the chooser as the partners of a team, so the same
        // dialog serves both departments and rules. What it was offered is kept for the check
        // below.
        offered = fake.partners;
        return chooserAnswer;
    };
    // No rule is passed in, so the screen starts a new one and shows neither value field nor OK
    // button until a condition is chosen.
    AsignMakeScreen maker(*m_f.ui, std::nullopt, members, false, nullptr, chooser);
    maker.show();
    QVERIFY(!maker.working());
    QVERIFY(maker.valueField()->isHidden() && maker.okButton()->isHidden());
    QCOMPARE(maker.conditionButton()->text(), m_f.texts->asChooseCondition());
    maker.chooseCondition(QStringLiteral("equals"));
    QCOMPARE(maker.conditionButton()->text(), m_f.texts->asEquals());
    QVERIFY(maker.okButton()->isHidden()); // no value yet
    QTest::keyClicks(maker.valueField(), QStringLiteral("/pricing"));
    QVERIFY(!maker.okButton()->isHidden());
    Team chosen;
    chosen.partners = {QStringLiteral("opsara")};
    chooserAnswer = chosen;
    maker.chooseOperators();
    chooserAnswer = std::nullopt; // dismissed: nothing changes
    maker.chooseOperators();
    // The second opening was offered the choice made in the first, so that choice had already been
    // taken into the rule.
    QCOMPARE(offered, QStringList{QStringLiteral("opsara")});
    maker.confirm();
    // A new rule is given a tag of ten characters. Later edits and deletions find the rule by it.
    QCOMPARE(maker.working()->tag.size(), 10);
    QCOMPARE(maker.working()->value, QStringLiteral("/pricing"));
    QCOMPARE(maker.working()->operators, QStringList{QStringLiteral("opsara")});

    AsignMakeScreen editing(*m_f.ui, rule("t1", "contains", "/shop"), members, false, nullptr, chooser);
    QCOMPARE(editing.valueField()->text(), QStringLiteral("/shop"));
    editing.chooseCondition(QStringLiteral("equals"));
    editing.confirm();
    // An existing rule keeps its tag when its condition changes; with a new tag it would be added
    // beside the old rule instead of replacing it.
    QCOMPARE(editing.working()->tag, QStringLiteral("t1"));
    QCOMPARE(editing.working()->code, QStringLiteral("equals"));
}

void TestWidgetTeam::ruleScreen() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    AsignScreen screen(*m_f.ui, {widget, false, {}}, nullptr, false);
    screen.resize(600, 700);
    screen.show();
    QAbstractItemModelTester tester(screen.list()->model());
    screen.showState(AsignScreenLoaded{{}, {}, false, false});
    QCOMPARE(screen.shownPage(), QStringLiteral("empty"));
    Asign some = rule("t2", "equals", "/pricing");
    // Neither code matches a member, as the state below has an empty list of memberships.
    some.operators = {QStringLiteral("opsara"), QStringLiteral("gone")};
    screen.showState(AsignScreenLoaded{{rule("t1", "contains", "/shop"), some}, {}, false, false});
    QCOMPARE(screen.shownPage(), QStringLiteral("list"));
    const QModelIndex first = screen.model()->index(0);
    // The page keeps its slash in front inside the Persian words; read aloud, it is plain.
    QCOMPARE(first.data().toString(),
             m_f.texts->asContains() + u' ' + QChar(0x2068) + QStringLiteral("/shop") + QChar(0x2069));
    // On screen the value is wrapped in U+2068 and U+2069, which keep its direction apart from the
    // words around it. The text for screen readers has only a space between the two.
    QCOMPARE(first.data(Qt::AccessibleTextRole).toString(),
             m_f.texts->asContains() + QStringLiteral(" /shop"));
    // The first rule names no operators, and that is read as all of them.
    QVERIFY(first.data(AsignListModel::AllOperatorsRole).toBool());
    // An operator no longer on the widget still gets a (blank) picture.
    QCOMPARE(screen.model()->index(1).data(AsignListModel::FacesRole).value<QList<QUrl>>().size(), 2);
    screen.showState(AsignScreenLoadFailed{});
    QCOMPARE(screen.shownPage(), QStringLiteral("failed"));
}

// The row that any operator answers shows a person glyph beside "All Operators"; the glyph's font must not
// stay on for the text after it, nor for the condition and "More".
void TestWidgetTeam::ruleRowsWriteTheirTextsInTheTextFont() {
    // A plain item model is enough, because the delegate is tested on its own and asks only for
    // roles; those not set here come back empty.
    QStandardItemModel model;
    auto *row = new QStandardItem(QStringLiteral("URL contains /shop"));
    row->setData(true, AsignListModel::AllOperatorsRole);
    model.appendRow(row);
    PictureCache pictures;
    AsignDelegate delegate({m_f.texts->asAllOperators(), m_f.texts->asMore()}, pictures, QUrl(), false);
    QStyleOptionViewItem option;
    option.font = QFont(QStringLiteral("DejaVu Sans"), 11);
    // The metrics do not follow the font when it is assigned, so both are set. Otherwise the row
    // would be measured in one font and drawn in another.
    option.fontMetrics = QFontMetrics(option.font);
    // No view lays out the row here, so its height is taken from the delegate itself, as a view
    // would do.
    option.rect = QRect(0, 0, 500, delegate.sizeHint(option, model.index(0, 0)).height());
    option.direction = Qt::LeftToRight;
    TextRecorder recorder;
    {
        // The inner scope ends the painter before the recorder is read, and before the recorder it
        // draws on is destroyed.
        QPainter painter(&recorder);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    // Used as a filter: the glyph is drawn as text too, in its own font, and has to be left out of
    // the font check.
    const QStringList expected{m_f.texts->asAllOperators(), m_f.texts->asMore(),
                               QStringLiteral("URL contains /shop")};
    QStringList written;
    for (const auto &[text, font] : recorder.texts) {
        if (!expected.contains(text)) continue;
        written.append(text);
        // Fails if the glyph's font is still set on the painter when one of these texts is drawn.
        QCOMPARE(font.family(), option.font.family());
    }
    // Both lists are sorted because the order of drawing does not matter. Comparing whole lists
    // also catches a text that is missing or drawn twice, which the font check alone would let
    // pass.
    written.sort();
    QStringList all = expected;
    all.sort();
    QCOMPARE(written, all);
}

// Creates the application object and runs the tests. The include below it is needed because the
// class with Q_OBJECT is defined in a source file, so its generated code has to be compiled in
// here.
QTEST_MAIN(TestWidgetTeam)
#include "tst_widget_team.moc"
