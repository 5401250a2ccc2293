#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "support/dialog_answerer.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/add_operator/add_operator_screen.h"
#include "ui/add_operator/bloc/add_operator_bloc.h"
#include "ui/utils/busy_button.h"
#include "ui/wi_operators/bloc/wi_operators_bloc.h"
#include "ui/wi_operators/membership_delegate.h"
#include "ui/wi_operators/membership_list_model.h"
#include "ui/wi_operators/wi_operators.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using namespace nuvaro;
using nuvaro::test::j;

namespace {

const QString kGetWidget = QStringLiteral("wi/get.php");
const QString kGetDi = QStringLiteral("wi/get-di.php");
const QString kDeleteDi = QStringLiteral("op/delete-di.php");
const QString kCheckDi = QStringLiteral("op/check-di.php");
const QString kCreateOp = QStringLiteral("op/create.php");

Json widgetJson() {
    return j("{\"id\":\"1\",\"au\":\"w1\",\"name\":\"Nova "
             "Books\",\"title\":\"t\",\"content\":\"c\",\"config\":\"{}\"}");
}

Json membership(const char *opAu, const char *grade, const char *name, const char *mail) {
    Json one = j("{\"id\":\"1\",\"au\":\"w1\"}");
    one["grade"] = grade;
    one["op-au"] = opAu;
    Json op = j("{\"id\":\"1\",\"picture\":\"none\",\"first-step\":\"0\",\"connection-status\":\"1\",\"app-settings\":\"\"}");
    op["au"] = opAu;
    op["name"] = name;
    op["mail"] = mail;
    op["post"] = "Support";
    one["op-obj"] = op;
    return one;
}

Json memberships() {
    Json list = Json::array();
    list.push_back(membership("opdemo", "creator", "Negar", "negar@nuvaro.local"));
    list.push_back(membership("opsara", "operator", "", "sara@nuvaro.local"));
    return list;
}

struct Fixture : test::FakeRepositories {
    Fixture() {
        client.answerOk(kGetWidget, widgetJson());
        client.answerOk(kGetDi, memberships());
        client.answerOk(kDeleteDi, Json(true));
        client.answerOk(kCreateOp, Json(true));
    }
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
    void init();
    void cleanup();
    void operatorsLoad_data();
    void operatorsLoad();
    void removalReloadsWhatTheServiceHolds_data();
    void removalReloadsWhatTheServiceHolds();
    void addingExistingAndNewOperators();
    void addingFailuresAreSaid();
    void operatorRowsAndConfirmation();
    void addScreenAsksForMatchingPasswords();

private:
    test::StoreFixture m_store;
    test::UiFixture m_f;
};

void TestWidgetTeam::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
}

void TestWidgetTeam::cleanup() {
    m_f.reset();
}

void TestWidgetTeam::operatorsLoad_data() {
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
    bloc->add(WiOperatorsLoadPage{QStringLiteral("w1")});
    if (!shown) {
        QVERIFY(std::holds_alternative<WiOperatorsClose>(bloc->state()));
        return;
    }
    const auto &list = std::get<WiOperatorsShowList>(bloc->state());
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
    if (refused) fixture.client.answerStatus(kDeleteDi, QStringLiteral("Fail"));
    auto bloc = std::make_shared<WiOperatorsBloc>(
        WiOperatorsBloc::Repositories{fixture.operators, fixture.widgets, fixture.visitors});
    bloc->add(WiOperatorsLoadPage{QStringLiteral("w1")});
    if (!refused) {
        Json left = Json::array();
        left.push_back(memberships()[0]);
        fixture.client.answerOk(kGetDi, left);
    }
    Operator sara;
    sara.au = QStringLiteral("opsara");
    bloc->add(WiOperatorsDeleteVi{sara});
    const auto removal = fixture.requestsTo(kDeleteDi).last();
    QCOMPARE(removal.value(QStringLiteral("op")), QStringLiteral("opsara"));
    QCOMPARE(removal.value(QStringLiteral("widget")), QStringLiteral("w1"));
    QCOMPARE(fixture.requestsTo(kGetDi).size(), 2);
    const auto &list = std::get<WiOperatorsShowList>(bloc->state());
    QCOMPARE(list.removeFailed, refused);
    QVERIFY(!list.removing);
    QCOMPARE(list.memberships.size(), refused ? 2 : 1);
}

void TestWidgetTeam::addingExistingAndNewOperators() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    {
        Fixture fixture;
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
    fixture.client.answerOk(kCheckDi, Json(false));
    auto holder = std::make_shared<AddOperatorBloc>(fixture.operators);
    AddOperatorBloc &bloc = *holder;
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("new@nuvaro.local")});
    QVERIFY(std::holds_alternative<AddOperatorCreate>(bloc.state()));
    QVERIFY(fixture.requestsTo(kCreateOp).isEmpty());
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
    QCOMPARE(std::get<AddOperatorInitial>(bloc.state()).problem, AddOperatorProblem::CheckFailed);
    QVERIFY(!std::get<AddOperatorInitial>(bloc.state()).busy);

    fixture.client.answerOk(kCheckDi, Json(true));
    fixture.client.answerStatus(kCreateOp, QStringLiteral("Fail"));
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("sara@nuvaro.local")});
    QCOMPARE(std::get<AddOperatorInitial>(bloc.state()).problem, AddOperatorProblem::CreateFailed);

    fixture.client.answerOk(kCheckDi, Json(false));
    bloc.add(AddOperatorCheckMail{widget, QStringLiteral("new@nuvaro.local")});
    bloc.add(AddOperatorCreateNew{QStringLiteral("new@nuvaro.local"), QStringLiteral("longer1234")});
    QCOMPARE(std::get<AddOperatorCreate>(bloc.state()).problem, AddOperatorProblem::CreateFailed);
}

void TestWidgetTeam::operatorRowsAndConfirmation() {
    WiOperators screen(*m_f.ui, {QStringLiteral("w1"), QStringLiteral("Nova Books"), false}, nullptr, false);
    screen.resize(600, 700);
    screen.show();
    QAbstractItemModelTester tester(screen.model());
    WiOperatorsShowList list;
    list.widget.au = QStringLiteral("w1");
    for (const Json &one : memberships())
        list.memberships.append(Di::fromJson(one));
    screen.showState(list);
    QCOMPARE(screen.model()->rowCount(), 2);
    QCOMPARE(screen.model()->index(0).data().toString(), QStringLiteral("Negar"));
    QCOMPARE(screen.model()->index(1).data().toString(), QStringLiteral("sara@nuvaro.local")); // no name
    QVERIFY(!MembershipDelegate::removable(screen.model()->index(0)));
    QVERIFY(MembershipDelegate::removable(screen.model()->index(1)));
    QVERIFY(screen.problemLine()->isHidden());

    // "No" keeps the operator; the creator is never asked about.
    test::DialogAnswerer answerer(0);
    screen.confirmRemoval(screen.model()->index(0));
    screen.confirmRemoval(screen.model()->index(1));
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts[0].contains(m_f.texts->wiOpDeleteAsk()));

    list.removeFailed = true;
    screen.showState(list);
    QVERIFY(!screen.problemLine()->isHidden());
    screen.showState(WiOperatorsClose{});
    QVERIFY(!screen.showsLoading());
}

void TestWidgetTeam::addScreenAsksForMatchingPasswords() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    AddOperatorScreen screen(*m_f.ui, {widget, false});
    screen.show();
    QVERIFY(!screen.asksForPassword());
    screen.confirm(); // nothing typed: nothing sent
    QVERIFY(!screen.okButton()->isBusy());
    screen.showState(AddOperatorCreate{});
    QVERIFY(screen.asksForPassword());
    screen.mailField()->setText(QStringLiteral("new@nuvaro.local"));
    screen.passwordField()->setText(QStringLiteral("longer1234"));
    screen.repeatField()->setText(QStringLiteral("longer12345"));
    test::DialogAnswerer answerer(0);
    screen.confirm();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts[0].contains(m_f.texts->passwordsDiffer()));
    screen.showState(AddOperatorCreate{false, AddOperatorProblem::WeakPassword});
    QCOMPARE(screen.problemLine()->text(), m_f.texts->passwordRule());
    QVERIFY(!screen.problemLine()->isHidden());
}

QTEST_MAIN(TestWidgetTeam)
#include "tst_widget_team.moc"
