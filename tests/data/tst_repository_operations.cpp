/*
 * Runs the operator, visitor, widget and app repositories against a fake service client and checks
 * both directions: the request a call sends out, and what it returns or stores from the answer.
 * One test walks a catalogue of operations with no answer prepared; the others mostly register
 * answers by path first, then look at the result, the last recorded request and the shared store.
 * Each test builds its own Repositories, so answers, messages and preferences don't carry over
 * between tests. Within a test an answer must be registered before the call that uses it, and
 * registering the same path again replaces it. Coroutines are finished synchronously through
 * run(), so the steps of a test run strictly in order.
 */
#include "data/repository/app_repository.h"
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "support/await_task.h"
#include "support/fake_repositories.h"
#include "support/fake_service_client.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"

#include <QCoroTask>
#include <QTest>

#include <functional>

using namespace nuvaro;
using nuvaro::test::j;
using nuvaro::test::makeVisitor;

namespace {

// The four repositories over one store and one fake service, and the browser id they send.
struct Repositories : test::FakeRepositories {
    // Initialised after the base class, so operators already exists when its id is read. The
    // catalogue test compares this value with the browser field of the outgoing requests.
    QString browser = operators.broswerId();
};

// The au "op1" and first-step "0" are the values the login test later expects to find in the
// preferences, so changing them here means changing that test too.
Json operatorJson() {
    return j(R"({"id":"4","au":"op1","name":"Sara","mail":"sara@example.com","pass":"x","first-step":"0",
               "connection-status":"online","app-settings":""})");
}

// The au is a parameter so that a list answer can hold two different visitors; the default "v1" is
// the visitor the single-visitor tests put in the box. There is no name or mail key, so tests that
// need one add it to the returned object.
Json visitorJson(const char *au = "v1") {
    Json visitor = j(R"({"id":"10","widget-au":"w1","descr":"d","tags":"[]","ip":"1.2.3.4","os":"Linux",
                        "browser":"Firefox","active-op":"[]","last-action":"2024-01-01 10:00:00"})");
    visitor["au"] = au;
    return visitor;
}

// The id and channel are relied on by the tests: a draft of this message is expected under the id
// "sendingm1", in the box "w1v1". The type is a parameter so that the same content can be sent as
// a file, an edit and so on. No time and no reply are set, which lets tests see what the
// repository fills in.
Message textMessage(const QString &type = QStringLiteral("TEXT")) {
    Message message;
    message.id = QStringLiteral("m1");
    message.type = type;
    message.data = QStringLiteral("سلام");
    message.from = QStringLiteral("op1");
    message.channel = QStringLiteral("w1v1");
    message.department = QStringLiteral("firstDefault");
    return message;
}

MWidget sampleWidget() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    widget.name = QStringLiteral("shop");
    widget.title = QStringLiteral("Shop");
    widget.content = QStringLiteral("c");
    return widget;
}

// Blocks until the coroutine has finished and hands back its value. An exception thrown inside the
// coroutine comes out of this call, which the QVERIFY_THROWS_EXCEPTION checks depend on. The task
// is moved because QCoro tasks can't be copied.
template <class T>
T run(QCoro::Task<T> task) {
    return test::awaitTask(std::move(task));
}

// One row of the catalogue: how to call the operation, what must go out, and the no-result check for an
// answer that is not "Ok".
struct Operation {
    // Used as the failure message of QVERIFY2, which takes a const char*. It should tell rows
    // apart: two repositories have a getDi, so the widget one carries a suffix.
    const char *name;
    // A one-letter code compared as text with the form the fake client recorded for the request.
    const char *form;
    // Compared exactly with the recorded path. Rows with form "M" or "G" spell out the leading
    // "php/", while rows with "Q" or "P" leave it out.
    const char *path;
    // The field names in sending order. QStringList equality covers count and order, so an added,
    // dropped or moved field fails the row.
    QStringList keys;
    // Makes the call and returns true if the outcome is the one that stands for "no result". What
    // that is depends on the operation: usually an empty optional, but also an empty list, 0, the
    // text "0" or a draft that is still unsent.
    std::function<bool(Repositories &)> callGivesNoResult;
};

// Builds the rows afresh on each call and returns them by value. A new operation is covered by
// adding a row here; the test loop itself needs no change. The callbacks outlive this function, so
// the addInvoice row captures its invoice by copy rather than by reference.
QList<Operation> catalogue() {
    const Invoice invoice{QStringLiteral("1234567890"),
                          QStringLiteral("op1"),
                          400,
                          1,
                          6,
                          10,
                          0,
                          0,
                          0,
                          100,
                          QStringLiteral("wait"),
                          false};
    return {
        {"login",
         "Q",
         "sign/in.php",
         {"browser", "mail", "password"},
         [](Repositories &r) {
             // The negation is true when the call came back without a value. Rows of this shape
             // would fail if an unanswered request still produced a record.
             return !run(r.operators.login(QStringLiteral("a@b.c"), QStringLiteral("pw")));
         }},
        {"signup",
         "P",
         "sign/up.php",
         {"browser", "name", "mail", "password"},
         [](Repositories &r) {
             return !run(
                 r.operators.signup(QStringLiteral("n"), QStringLiteral("a@b.c"), QStringLiteral("p")));
         }},
        {"sendForgetPassMail",
         "Q",
         "sign/forget.php",
         {"mail"},
         [](Repositories &r) { return !run(r.operators.sendForgetPassMail(QStringLiteral("a@b.c"))); }},
        {"setPasswordByCode",
         "Q",
         "sign/reset-pass.php",
         {"rp", "pass"},
         [](Repositories &r) {
             return !run(r.operators.setPasswordByCode(QStringLiteral("c"), QStringLiteral("p")));
         }},
        {"getOp",
         "Q",
         "op/get-op.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.operators.getOp(QStringLiteral("op1"))); }},
        {"getDi",
         "Q",
         "op/get-di.php",
         {"browser", "au"},
         [](Repositories &r) { return run(r.operators.getDi(QStringLiteral("op1"))).isEmpty(); }},
        {"changeOp",
         "P",
         "op/change-op.php",
         {"browser", "au", "name", "post"},
         [](Repositories &r) {
             return !run(
                 r.operators.changeOp(QStringLiteral("op1"), QStringLiteral("n"), QStringLiteral("p")));
         }},
        {"setProfilePhoto",
         "M",
         "php/op/upload-profile-photo.php",
         {"browser", "newp", "lastp", "au"},
         [](Repositories &r) {
             // The image bytes don't appear among the keys of this row: the fake client records an
             // upload separately, in the file member of the request, which storedFilesAndUploads
             // checks.
             return !run(r.operators.setProfilePhoto(QByteArray("img"), QStringLiteral("n"),
                                                     QStringLiteral("l"), QStringLiteral("op1")));
         }},
        {"uploadLandingPhoto",
         "M",
         "php/wi/upload-landing-photo.php",
         {"browser", "newp", "wiau"},
         [](Repositories &r) {
             return !run(r.operators.uploadLandingPhoto(QByteArray("img"), QStringLiteral("w1")));
         }},
        {"opClicked",
         "Q",
         "chat/op-chat-click.php",
         {"browser", "channel", "wiAu"},
         [](Repositories &r) { return !run(r.operators.opClicked(QStringLiteral("op1op2"))); }},
        {"createOp",
         "P",
         "op/create.php",
         {"browser", "widget", "mail", "pass"},
         [](Repositories &r) {
             return !run(
                 r.operators.createOp(QStringLiteral("w1"), QStringLiteral("a@b.c"), QStringLiteral("p")));
         }},
        {"checkDi",
         "P",
         "op/check-di.php",
         {"browser", "widget", "mail"},
         [](Repositories &r) {
             // The result is an optional bool, so the negation asks whether there is a value at
             // all. A stored false would still count as a result and fail this row.
             return !run(r.operators.checkDi(QStringLiteral("w1"), QStringLiteral("a@b.c")));
         }},
        {"deleteDi",
         "P",
         "op/delete-di.php",
         {"browser", "widget", "op"},
         [](Repositories &r) {
             return !run(r.operators.deleteDi(QStringLiteral("op2"), QStringLiteral("w1")));
         }},
        {"getRemaning",
         "Q",
         "invoice/get-remaining.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.operators.getRemaning(QStringLiteral("op1"))); }},
        {"getAIRemaning",
         "Q",
         "invoice/get-ai-remaining.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.operators.getAIRemaning(QStringLiteral("op1"))); }},
        {"getInvoices",
         "Q",
         "invoice/get-invoices.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.operators.getInvoices(QStringLiteral("op1"))); }},
        {"addInvoice",
         "Q",
         "invoice/add.php",
         {"browser", "au", "code", "data"},
         [invoice](Repositories &r) { return !run(r.operators.addInvoice(invoice)); }},
        {"makeFree",
         "Q",
         "invoice/free.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.operators.makeFree(QStringLiteral("op1"))); }},
        {"getDollarPrice",
         "G",
         "php/bot/dollar-price.php",
         {},
         [](Repositories &r) { return run(r.operators.getDollarPrice()) == 0; }},
        {"setAppSettings",
         "P",
         "op/set-settings.php",
         {"browser", "au", "settings"},
         [](Repositories &r) {
             // This repository takes the browser id as an argument, as do getVisitorRate and the
             // widget calls that send it. The operator calls send the field without being given
             // it.
             return !run(r.app.setAppSettings(r.browser, Operator::fromJson(operatorJson())));
         }},
        {"sendMessage",
         "P",
         "chat/send.php",
         {"browser", "chone", "chtwo", "type", "data", "wiau", "reply", "department", "from", "client",
          "freceivers", "mail", "cid"},
         [](Repositories &r) {
             const auto draft =
                 run(r.visitors.sendMessage(textMessage(), QStringLiteral("v1"), QStringLiteral("w1"),
                                            QStringLiteral("w1"), QStringLiteral("w1"), Json::object()));
             // A text that isn't accepted doesn't give an empty result: the caller gets the local
             // draft back, with "sending" put before the message id, here "sendingm1".
             return draft && draft->id == QStringLiteral("sendingm1");
         }},
        {"updateMessagesBox",
         "P",
         "chat/receive.php",
         {"browser", "chone", "chtwo", "after"},
         [](Repositories &r) {
             // The call returns a pointer to the channel's box, not an optional, so "no result"
             // means that the box it points to has no messages.
             return run(r.visitors.updateMessagesBox(QStringLiteral("v1"), QStringLiteral("w1"),
                                                     QStringLiteral("w1v1")))
                 ->isEmpty();
         }},
        {"setActiveOp",
         "P",
         "vi/set-op.php",
         {"browser", "vi", "op", "wi"},
         [](Repositories &r) {
             return !run(r.visitors.setActiveOp(makeVisitor(QStringLiteral("1"), QStringLiteral("v1")),
                                                QStringLiteral("op1")));
         }},
        {"setVisitorData",
         "P",
         "vi/set-data.php",
         {"browser", "au", "wiau", "name", "mail", "phone", "desc"},
         [](Repositories &r) {
             return !run(r.visitors.setVisitorData(QStringLiteral("v1"), QStringLiteral("w1"),
                                                   QStringLiteral("n"), QStringLiteral("m"),
                                                   QStringLiteral("p"), QStringLiteral("d")));
         }},
        {"setTags",
         "P",
         "vi/set-tags.php",
         {"browser", "au", "tags", "wiau"},
         [](Repositories &r) {
             return !run(r.visitors.setTags(makeVisitor(QStringLiteral("1"), QStringLiteral("v1"))));
         }},
        {"blockVisitor",
         "P",
         "conv/block.php",
         {"browser", "vi", "wi"},
         [](Repositories &r) {
             return !run(r.visitors.blockVisitor(makeVisitor(QStringLiteral("1"), QStringLiteral("v1"))));
         }},
        {"closeConversation",
         "P",
         "chat/close.php",
         {"browser", "viau", "widget", "department"},
         [](Repositories &r) {
             const bool taken = run(r.visitors.closeConversation(
                 makeVisitor(QStringLiteral("1"), QStringLiteral("v1")), QStringLiteral("allDelete")));
             // Two conditions: the close was reported as not taken, and the refused call didn't
             // put the visitor into the box, which starts out empty in a fresh Repositories.
             return !taken && r.widgets.getVisitorsBox().isEmpty();
         }},
        {"closeGroupOfConversation",
         "P",
         "chat/close-g.php",
         {"browser", "visau", "wisau"},
         [](Repositories &r) {
             // Going by the sample values, the pair holds the widget first and the visitor second,
             // the opposite of the argument order of setVisitorData. Both are plain strings, so
             // the compiler won't notice a swap.
             return !run(r.visitors.closeGroupOfConversation({{QStringLiteral("w1"), QStringLiteral("v1")}},
                                                             {QStringLiteral("w1")}));
         }},
        {"getVisits",
         "P",
         "vi/visits.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.visitors.getVisits({QStringLiteral("w1")})); }},
        {"getVisitorRate",
         "P",
         "vi/get-vi-rate.php",
         {"browser", "viau", "opau", "wiau"},
         [](Repositories &r) {
             // The rate is a string, and "0" is the value for no answer. A caller can't tell that
             // apart from a rate that really is 0.
             return run(r.visitors.getVisitorRate(r.browser, QStringLiteral("w1"), QStringLiteral("op1"),
                                                  QStringLiteral("v1"))) == QStringLiteral("0");
         }},
        {"sendToAll",
         "P",
         "chat/send-to-all.php",
         {"browser", "im", "wi", "vc", "hd", "hc"},
         [](Repositories &r) {
             return !run(r.visitors.sendToAll(QStringLiteral("i"), QStringLiteral("w1"), QStringLiteral("v"),
                                              QStringLiteral("h"), QStringLiteral("c")));
         }},
        {"updateVisitors",
         "P",
         "conv/get.php",
         {"browser", "widget"},
         [](Repositories &r) { return !run(r.widgets.updateVisitors(r.browser, {QStringLiteral("w1")})); }},
        {"getVisitorFromServer",
         "P",
         "vi/get-vi.php",
         {"browser", "au", "wiau"},
         [](Repositories &r) {
             return !run(
                 r.widgets.getVisitorFromServer(r.browser, QStringLiteral("v1"), QStringLiteral("w1")));
         }},
        {"getVisitorStatics",
         "Q",
         "vi/get-vi-statics.php",
         {"browser", "viAu"},
         [](Repositories &r) { return !run(r.widgets.getVisitorStatics(r.browser, QStringLiteral("v1"))); }},
        {"getInformationOfIp",
         "Q",
         "util/ip-information.php",
         {"ip"},
         [](Repositories &r) { return !run(r.widgets.getInformationOfIp(QStringLiteral("1.2.3.4"))); }},
        {"getWidget",
         "Q",
         "wi/get.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.widgets.getWidget(r.browser, QStringLiteral("w1"))); }},
        {"getDi (widget)",
         "Q",
         "wi/get-di.php",
         {"browser", "au"},
         [](Repositories &r) { return run(r.widgets.getDi(r.browser, QStringLiteral("w1"))).isEmpty(); }},
        {"updateWidget",
         "P",
         "wi/edit.php",
         {"browser", "au", "wi", "name", "title", "content", "config"},
         [](Repositories &r) {
             return !run(r.widgets.updateWidget(r.browser, sampleWidget(), QStringLiteral("op1")));
         }},
        {"newWidget",
         "P",
         "wi/new.php",
         {"browser", "au", "wi", "name", "title", "content", "config"},
         [](Repositories &r) {
             return !run(r.widgets.newWidget(r.browser, sampleWidget(), QStringLiteral("op1")));
         }},
        {"deleteWi",
         "P",
         "wi/delete.php",
         {"browser", "wi"},
         [](Repositories &r) { return !run(r.widgets.deleteWi(r.browser, QStringLiteral("w1"))); }},
        {"getQuickReplies",
         "P",
         "quick-reply/get.php",
         {"browser", "au"},
         [](Repositories &r) { return !run(r.widgets.getQuickReplies(r.browser, QStringLiteral("w1"))); }},
        {"addQuickReply",
         "P",
         "quick-reply/add.php",
         {"browser", "au", "title", "content"},
         [](Repositories &r) {
             // The first member, the id, is left empty: this request has no id field, because the
             // service assigns one in its answer. The update row below fills it with "1" and
             // expects id among the keys.
             return !run(r.widgets.addQuickReply(r.browser, QStringLiteral("w1"),
                                                 {QString(), QStringLiteral("t"), QStringLiteral("c")}));
         }},
        {"updateQuickReply",
         "P",
         "quick-reply/update.php",
         {"browser", "au", "id", "title", "content"},
         [](Repositories &r) {
             return !run(
                 r.widgets.updateQuickReply(r.browser, QStringLiteral("w1"),
                                            {QStringLiteral("1"), QStringLiteral("t"), QStringLiteral("c")}));
         }},
        {"deleteQuickReply",
         "P",
         "quick-reply/delete.php",
         {"browser", "au", "id"},
         [](Repositories &r) {
             return !run(r.widgets.deleteQuickReply(r.browser, QStringLiteral("w1"), QStringLiteral("1")));
         }},
        {"setDialogFlow",
         "P",
         "flows/upload.php",
         {"browser", "widget", "json"},
         [](Repositories &r) {
             return !run(r.widgets.setDialogFlow(r.browser, QStringLiteral("w1"), QStringLiteral("[]")));
         }},
        {"setHelpCenter",
         "P",
         "help-center/upload.php",
         {"browser", "widget", "json"},
         [](Repositories &r) {
             return !run(r.widgets.setHelpCenter(r.browser, QStringLiteral("w1"), QStringLiteral("[]")));
         }},
        {"setBotEmbedding",
         "P",
         "bot/embedding.php",
         {"browser", "wi", "prompt"},
         [](Repositories &r) {
             return !run(r.widgets.setBotEmbedding(r.browser, QStringLiteral("w1"), QStringLiteral("p")));
         }},
        {"sendFile",
         "M",
         "php/chat/upload-file.php",
         {"browser", "name"},
         [](Repositories &r) {
             return !run(r.widgets.sendFile(r.browser, QStringLiteral("a.pdf"), QByteArray("x")));
         }},
        {"sendVoice",
         "M",
         "php/chat/upload-voice-file.php",
         {"browser", "name"},
         [](Repositories &r) {
             return !run(r.widgets.sendVoice(r.browser, QStringLiteral("v.m4a"), QByteArray("x")));
         }},
    };
}

} // namespace

// QTest runs the private slots as separate test functions in the order they are declared. No slot
// relies on an earlier one, so they can be reordered or run singly by name.
class TestRepositoryOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyOperationSendsItsFormAndGivesItsNoResult();
    void transportErrorsReachTheCaller();
    void loginStoresTheOperatorMarks();
    void recordsAreReadFromOkAnswers();
    void invoicesInBothForms();
    void textDraftIsReplacedByTheServiceCopy();
    void draftStaysWhenTheServiceIsUnreachable();
    void noChargeRemovesTheDraft();
    // QTest finds this slot by its _data suffix and calls it to build the rows for the slot of the
    // same name; it isn't run as a test itself. Renaming one of the two without the other breaks
    // the pairing.
    void filesRecordingsAndArticlesKeepAnOutboxCopy_data();
    void filesRecordingsAndArticlesKeepAnOutboxCopy();
    void syncStoresNewMessagesAndTheirTime();
    void visitorChangesAreSaved();
    void conversationListAndQuickRepliesAreStored();
    void storedFilesAndUploads();
    void placeOfAnAddress();
};

// Runs each row of the catalogue once, first checking the value returned for an answer that isn't
// "Ok", then comparing the recorded request with the row. A failing QVERIFY2 returns from the
// function, so the rows after the first failure aren't reached; the operation name in the message
// shows how far it got.
void TestRepositoryOperations::everyOperationSendsItsFormAndGivesItsNoResult() {
    for (const Operation &operation : catalogue()) {
        // Created inside the loop, so each row starts with no recorded requests and an empty
        // store. With a shared object, requests.first() below would keep returning the request of
        // the first row.
        Repositories r;
        const bool noResult = operation.callGivesNoResult(r);
        QVERIFY2(noResult, operation.name);
        // Must come before first(), which may not be called on an empty list. It also catches an
        // operation that returns its no-result value without contacting the service.
        QVERIFY2(!r.client.requests.isEmpty(), operation.name);
        const auto &request = r.client.requests.first();
        QVERIFY2(request.form == QString::fromLatin1(operation.form), operation.name);
        QVERIFY2(request.path == QString::fromLatin1(operation.path), operation.name);
        // The message adds the keys that were really sent, since the name alone wouldn't show
        // which field is extra, absent or out of order.
        QVERIFY2(request.keys() == operation.keys,
                 qPrintable(QString::fromLatin1(operation.name) + u' ' + request.keys().join(u',')));
        // Four rows send no browser field: sendForgetPassMail, setPasswordByCode, getDollarPrice
        // and getInformationOfIp. For the others the value has to be the id the repositories
        // share, not just any text.
        if (operation.keys.contains(QStringLiteral("browser")))
            QVERIFY2(request.value(QStringLiteral("browser")) == r.browser, operation.name);
    }
}

// Two failures must surface as exceptions instead of being folded into an empty result: a service
// that can't be reached, and an "Ok" answer whose record can't be read. An answer with another
// status is the ordinary no-result case of the catalogue.
void TestRepositoryOperations::transportErrorsReachTheCaller() {
    Repositories r;
    r.client.unreachable.insert(QStringLiteral("op/get-op.php"));
    QVERIFY_THROWS_EXCEPTION(TransportError, run(r.operators.getOp(QStringLiteral("op1"))));
    // The status is "Ok" but the record holds just an id and an au, too little for a widget, so
    // reading it raises RecordError.
    r.client.answerOk(QStringLiteral("wi/get.php"), j(R"({"id":"1","au":"w1"})"));
    QVERIFY_THROWS_EXCEPTION(RecordError, run(r.widgets.getWidget(r.browser, QStringLiteral("w1"))));
}

// Logs in twice with the same repositories: first without an answer, then with one. The order
// matters, because the first half checks that a refused login leaves no marks, and that could no
// longer be seen once the second has written them.
void TestRepositoryOperations::loginStoresTheOperatorMarks() {
    Repositories r;
    QVERIFY(!run(r.operators.login(QStringLiteral("a@b.c"), QStringLiteral("pw"))));
    QVERIFY(!r.store.preferences->contains(QStringLiteral("opmyAu")));
    QVERIFY(!r.store.preferences->contains(QStringLiteral("opfirstStep")));
    r.client.answerOk(QStringLiteral("sign/in.php"), operatorJson());
    // The password contains "&" and "=", the characters that separate fields in an encoded form.
    // The check on the last request below makes sure it is passed on as one unchanged value.
    const auto op = run(r.operators.login(QStringLiteral("a@b.c"), QStringLiteral("p&w=1")));
    QCOMPARE(op->au, QStringLiteral("op1"));
    // Reads the id back through the repository, which shows that login() stored it and didn't
    // merely return it in the record.
    QCOMPARE(r.operators.au(), std::optional<QString>(QStringLiteral("op1")));
    QCOMPARE(r.store.preferences->getString(QStringLiteral("opfirstStep")),
             std::optional<QString>(QStringLiteral("0")));
    QCOMPARE(r.client.last().value(QStringLiteral("password")), QStringLiteral("p&w=1"));
    QCOMPARE(r.operators.getLogin(), std::nullopt); // the session itself is written by the caller
}

// Goes through answers whose JSON type differs from the type handed to the caller, and lists with
// null entries. Each answer is registered just before its call, and checks on last() refer to the
// call directly above them.
void TestRepositoryOperations::recordsAreReadFromOkAnswers() {
    Repositories r;
    // The list has one record and one null. The null is skipped instead of failing the whole list,
    // so the size is 1.
    r.client.answerOk(QStringLiteral("op/get-di.php"),
                      j(R"([{"id":"1","au":"w1","grade":"creator","op-au":"op1"},null])"));
    QCOMPARE(run(r.operators.getDi(QStringLiteral("op1"))).size(), 1);
    r.client.answerOk(QStringLiteral("op/check-di.php"), Json(true));
    QCOMPARE(run(r.operators.checkDi(QStringLiteral("w1"), QStringLiteral("a@b.c"))),
             std::optional<bool>(true));
    // The price arrives as the JSON string "61000" and comes out as the number 61000.
    r.client.answerOk(QStringLiteral("php/bot/dollar-price.php"), Json("61000"));
    QCOMPARE(run(r.operators.getDollarPrice()), 61000);
    // The other direction: the rate arrives as the number 4 and comes out as the string "4".
    r.client.answerOk(QStringLiteral("vi/get-vi-rate.php"), Json(4));
    QCOMPARE(run(r.visitors.getVisitorRate(r.browser, QStringLiteral("w1"), QStringLiteral("op1"),
                                           QStringLiteral("v1"))),
             QStringLiteral("4"));
    r.client.answerOk(QStringLiteral("bot/embedding.php"), j(R"({"id":"b1","public_id":"pb1"})"));
    QCOMPARE(run(r.widgets.setBotEmbedding(r.browser, QStringLiteral("w1"), QStringLiteral("p")))->second,
             QStringLiteral("pb1"));
    r.client.answerOk(QStringLiteral("vi/get-vi-statics.php"),
                      j(R"([{"id":"1","page":"/a","time":"t"},null])"));
    QCOMPARE(run(r.widgets.getVisitorStatics(r.browser, QStringLiteral("v1")))->size(), 1);
    // The visitor record gets a nested list of one visit, and a null stands next to it in the
    // outer list. The visit has to survive the reading as part of its visitor.
    Json withVisits = visitorJson();
    withVisits["visits"] = j(R"([{"id":"1","page":"/a","time":"t"}])");
    Json list = Json::array({withVisits, nullptr});
    r.client.answerOk(QStringLiteral("vi/visits.php"), list);
    const auto visits = run(r.visitors.getVisits({QStringLiteral("w1"), QStringLiteral("w2")}));
    QCOMPARE(visits->first().visits->size(), 1);
    // Several widgets travel in a single field as JSON text without spaces, not as repeated
    // fields.
    QCOMPARE(r.client.last().value(QStringLiteral("au")), QStringLiteral(R"(["w1","w2"])"));
    Operator op = Operator::fromJson(operatorJson());
    op.appSettings.newMessageSound = 3;
    // The result is ignored because no answer is registered for this call; what counts is the
    // settings field it sent.
    run(r.app.setAppSettings(r.browser, op));
    QCOMPARE(
        json::parse(r.client.last().value(QStringLiteral("settings")))["newMessageSound"].get<std::string>(),
        "3");
}

// An invoice's data can arrive as a nested object or as JSON text inside a string, and both have
// to be readable. The first request uses the object form, the second the text form.
void TestRepositoryOperations::invoicesInBothForms() {
    Repositories r;
    // The numbers are strings here, and conversations even has a decimal part, "400.0", so reading
    // them takes a conversion from text.
    const Json data =
        j(R"({"conversations":"400.0","operators":"1","archive":"6","upload":"10","modifyDate":"1",
                          "buyDate":"2","expDate":"3","price":"100","status":"purchased","noBrand":"false"})");
    Json whole = j(R"({"code":"1","account":"op1"})");
    whole["data"] = data;
    r.client.answerOk(QStringLiteral("invoice/get-remaining.php"), whole);
    QCOMPARE(run(r.operators.getRemaning(QStringLiteral("op1")))->status, QStringLiteral("purchased"));
    // Same invoice, but data is now the dumped text of the object. It is put in the list twice,
    // and both copies are expected back: equal invoices aren't merged.
    Json item = whole;
    item["data"] = json::dump(data);
    r.client.answerOk(QStringLiteral("invoice/get-invoices.php"), Json::array({item, item}));
    QCOMPARE(run(r.operators.getInvoices(QStringLiteral("op1")))->size(), 2);
    // Built from the text form, then sent again. The check compares the sent field with the dump
    // of the invoice's own dataJson(), so it covers how addInvoice fills the field, not whether
    // the values match those read above.
    const Invoice invoice = *Invoice::createInvoiceFromData(item);
    run(r.operators.addInvoice(invoice));
    QCOMPARE(r.client.last().value(QStringLiteral("data")), json::dump(invoice.dataJson()));
}

// Follows a text that is accepted. The draft "sendingm1" goes into the box first, and the
// service's answer then takes its place, so the box ends with one message under id "501" and not
// with two.
void TestRepositoryOperations::textDraftIsReplacedByTheServiceCopy() {
    Repositories r;
    Json stored = j(
        R"({"id":"501","type":"TEXT","data":"سلام","reply":"0","from":"op1","time":"2024-05-01 10:00:00"})");
    r.client.answerOk(QStringLiteral("chat/send.php"), stored);
    Json mail = j(R"({"to":"v@example.com"})");
    const auto draft = run(r.visitors.sendMessage(textMessage(), QStringLiteral("v1"), QStringLiteral("w1"),
                                                  QStringLiteral("w1"), QStringLiteral("w1"), mail));
    QCOMPARE(draft->id, QStringLiteral("501"));
    const auto box = r.visitors.getMessageBox(QStringLiteral("w1v1")).values();
    QCOMPARE(box.size(), 1);
    QCOMPARE(box.first().id, QStringLiteral("501"));
    QCOMPARE(box.first().time, std::optional<QString>(QStringLiteral("2024-05-01 10:00:00")));
    // The sync mark of the channel moves to the time the service gave the message, so it reflects
    // the service's clock and not the placeholder time of the draft.
    QCOMPARE(r.visitors.after(QStringLiteral("w1v1")), QStringLiteral("2024-05-01 10:00:00"));
    QCOMPARE(r.client.last().value(QStringLiteral("mail")), QStringLiteral(R"({"to":"v@example.com"})"));
    // This call names no such receivers, and the field is still sent, holding the text "null".
    // Likewise reply goes out as "0" though the message set none.
    QCOMPARE(r.client.last().value(QStringLiteral("freceivers")), QStringLiteral("null"));
    QCOMPARE(r.client.last().value(QStringLiteral("reply")), QStringLiteral("0"));
}

// The exception reaches the caller, yet the draft was stored before the request went out and isn't
// rolled back, so the text isn't lost when the connection fails.
void TestRepositoryOperations::draftStaysWhenTheServiceIsUnreachable() {
    Repositories r;
    r.client.unreachable.insert(QStringLiteral("chat/send.php"));
    QVERIFY_THROWS_EXCEPTION(
        TransportError,
        run(r.visitors.sendMessage(textMessage(), QStringLiteral("v1"), QStringLiteral("w1"),
                                   QStringLiteral("w1"), QStringLiteral("w1"), Json::object())));
    const auto box = r.visitors.getMessageBox(QStringLiteral("w1v1")).values();
    QCOMPARE(box.size(), 1);
    QCOMPARE(box.first().id, QStringLiteral("sendingm1"));
    // While unsent, the message carries a fixed time far in the future, later than the service
    // times in these tests. An accepted message has it replaced by the real time.
    QCOMPARE(box.first().time, std::optional<QString>(QStringLiteral("3023-06-04 10:03:00")));
}

// This status is handled apart from other refusals. The draft is taken out of the box again, and
// the caller gets a special marker message instead of a draft, which it has to recognise by
// comparing with noChargeMarker() or by the data "noCharge".
void TestRepositoryOperations::noChargeRemovesTheDraft() {
    Repositories r;
    r.client.answerStatus(QStringLiteral("chat/send.php"), QStringLiteral("No Charge"));
    const auto marker =
        run(r.visitors.sendMessage(textMessage(), QStringLiteral("v1"), QStringLiteral("w1"),
                                   QStringLiteral("w1"), QStringLiteral("w1"), Json::object()));
    QCOMPARE(marker, VisitorRepository::noChargeMarker());
    QCOMPARE(marker->data, QStringLiteral("noCharge"));
    QVERIFY(r.visitors.getMessageBox(QStringLiteral("w1v1")).isEmpty());
}

// The draft column says whether the type keeps a copy in the box when the service refuses it.
// Files, voices and articles are content of their own and do; edits, deletions and fields don't.
// The spelling matters, as some types are upper case and others lower case.
void TestRepositoryOperations::filesRecordingsAndArticlesKeepAnOutboxCopy_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("draft");
    QTest::newRow("file") << "FILE" << true;
    QTest::newRow("voice") << "VOICE" << true;
    QTest::newRow("article") << "article" << true;
    QTest::newRow("edit") << "EDIT" << false;
    QTest::newRow("delete") << "DELETE" << false;
    QTest::newRow("fields") << "fields" << false;
}

// A refused file message would otherwise be lost with its upload: it waits in the box like a text.
void TestRepositoryOperations::filesRecordingsAndArticlesKeepAnOutboxCopy() {
    QFETCH(QString, type);
    QFETCH(bool, draft);
    Repositories r;
    // Sends the same message each time it is called. It is used twice, first refused and then
    // accepted, to see how the second attempt treats what the first one left behind.
    const auto send = [&] {
        return run(r.visitors.send(textMessage(type), QStringLiteral("v1"), QStringLiteral("w1"),
                                   QStringLiteral("w1"), QStringLiteral("w1"), j(R"({"x":1})")));
    };
    using Outcome = VisitorRepository::Sent::Outcome;
    // A reference to the live box, taken before anything is sent. The size checks below therefore
    // see each change without fetching the box again; a copy would stay empty.
    const Box<Message> &box = r.visitors.getMessageBox(QStringLiteral("w1v1"));

    r.client.answerStatus(QStringLiteral("chat/send.php"), QStringLiteral("Error"));
    const auto refused = send();
    QCOMPARE(refused.outcome, Outcome::Refused);
    QCOMPARE(refused.draft.has_value(), draft);
    QCOMPARE(box.size(), draft ? 1 : 0);
    if (draft) {
        QCOMPARE(box.values().first().id, QStringLiteral("sendingm1"));
        QCOMPARE(box.values().first().time, std::optional<QString>(VisitorRepository::kDraftTime));
    }
    // Only texts, voices and files carry mail.
    const bool mailed = type == QStringLiteral("FILE") || type == QStringLiteral("VOICE");
    // For the other types the mail argument is dropped, but the field is still sent with no
    // content.
    QCOMPARE(r.client.last().value(QStringLiteral("mail")),
             mailed ? QStringLiteral(R"({"x":1})") : QString());

    Json stored = j(R"({"id":"77","data":"f.pdf","time":"2024-05-01 10:00:00"})");
    stored["type"] = type.toStdString();
    r.client.answerOk(QStringLiteral("chat/send.php"), stored);
    // For a type with a draft, the box still holds "sendingm1" from the refused attempt. The
    // second send has the same id, so it reuses that entry and the answer turns it into "77": one
    // message, not two. For the other types the box goes from 0 to 1.
    const auto taken = send();
    QCOMPARE(taken.outcome, Outcome::Taken);
    QCOMPARE(taken.draft.has_value(), draft);
    // The draft became the service's copy; without one, the copy is stored as it came.
    QCOMPARE(box.size(), 1);
    QCOMPARE(box.values().first().id, QStringLiteral("77"));
}

// Puts m1 in the box locally and then syncs three messages: m1 again, a new m2, and m3, which
// deletes m2. The null department of m2 has to be accepted as well, since an error there would
// stop the sync.
void TestRepositoryOperations::syncStoresNewMessagesAndTheirTime() {
    Repositories r;
    r.visitors.internalSendMessage(textMessage());
    r.client.answerOk(QStringLiteral("chat/receive.php"),
                      j(R"([{"id":"m1","type":"TEXT","data":"dup","time":"2024-01-01 09:00:00"},
                            {"id":"m2","type":"TEXT","data":"new","time":"2024-01-02 09:00:00","department":null},
                            {"id":"m3","type":"DELETE","data":"m2","time":"2024-01-03 09:00:00"}])"));
    Box<Message> *box =
        run(r.visitors.updateMessagesBox(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral("w1v1")));
    QCOMPARE(box->size(), 1); // m1 kept once, m2 deleted by m3
    // The mark is the time of m3, although neither m2 nor m3 is left in the box. It follows the
    // newest message received, so the deletion isn't behind the mark at the next sync.
    QCOMPARE(r.visitors.after(QStringLiteral("w1v1")), QStringLiteral("2024-01-03 09:00:00"));
    // This is the mark as it stood before the answer came in. The local m1 didn't move it, so the
    // first sync of a channel asks from the 1970 start value.
    QCOMPARE(r.client.last().value(QStringLiteral("after")), QStringLiteral("1970-01-01 12:00:00"));
}

// One visitor goes through assignment, editing, blocking, closing and tagging, and each step
// builds on the state the previous one left in the box. The steps can't be reordered without
// adjusting the expected values.
void TestRepositoryOperations::visitorChangesAreSaved() {
    Repositories r;
    // Has to be a reference: the repositories change this same box, and the checks read it after
    // each call.
    auto &box = r.widgets.getVisitorsBox();
    box.add(makeVisitor(QStringLiteral("1"), QStringLiteral("v1")));
    Json answer = visitorJson();
    // The value is JSON text inside a string, not a nested array, and activeOp keeps that text as
    // it is.
    answer["active-op"] = R"([{"d":"firstDefault","op":"op1"}])";
    answer["name"] = "Ali";
    r.client.answerOk(QStringLiteral("vi/set-op.php"), answer);
    run(r.visitors.setActiveOp(makeVisitor(QStringLiteral("1"), QStringLiteral("v1")),
                               QStringLiteral("op1")));
    QCOMPARE(box.values().first().activeOp, QStringLiteral(R"([{"d":"firstDefault","op":"op1"}])"));
    QCOMPARE(box.values().first().name, std::optional<QString>(QStringLiteral("Ali")));

    Json data = visitorJson();
    data["mail"] = "a@b.c";
    r.client.answerOk(QStringLiteral("vi/set-data.php"), data);
    // The name is sent empty and the phone null, to see that a field can be cleared.
    run(r.visitors.setVisitorData(QStringLiteral("v1"), QStringLiteral("w1"), QStringLiteral(""),
                                  QStringLiteral("a@b.c"), QString(), QStringLiteral("d")));
    // The description goes back unchanged: the service would otherwise wipe it.
    QCOMPARE(r.client.last().value(QStringLiteral("desc")), QStringLiteral("d"));
    QCOMPARE(box.values().first().mail, std::optional<QString>(QStringLiteral("a@b.c")));
    // The "Ali" from the step before is gone, but the optional isn't empty: it holds an empty
    // string. QString compares null and empty strings as equal, so either would pass.
    QCOMPARE(box.values().first().name, std::optional<QString>(QString()));
    QCOMPARE(box.values().first().descr, QStringLiteral("d"));

    // The answer is a bare true without a visitor record, so the word "blocked" checked below is
    // written by the repository itself.
    r.client.answerOk(QStringLiteral("conv/block.php"), Json(true));
    QVERIFY(run(r.visitors.blockVisitor(makeVisitor(QStringLiteral("1"), QStringLiteral("v1")))));
    QCOMPARE(box.values().first().activeOp, QStringLiteral("blocked"));

    // The answer has just three fields and no full visitor. The repository merges them into the
    // stored one, which also replaces "blocked" with "[]".
    r.client.answerOk(
        QStringLiteral("chat/close.php"),
        j(R"({"active-op":"[]","last-action":"2024-06-01 00:00:00","last-message-ts":"2024-06-01 00:00:00"})"));
    QVERIFY(run(r.visitors.closeConversation(box.values().first(), QStringLiteral("allDelete"))));
    QCOMPARE(box.values().first().activeOp, QStringLiteral("[]"));
    QCOMPARE(box.values().first().lastAction, QStringLiteral("2024-06-01 00:00:00"));

    // The answer is a string holding the text of an array. The call returns it as two separate
    // tags, while the visitor in the box keeps the text form.
    r.client.answerOk(QStringLiteral("vi/set-tags.php"), Json(R"(["vip","new"])"));
    // A copy, so setting the tags here doesn't touch the box. The new tags can only get there
    // through setTags().
    Visitor tagged = box.values().first();
    tagged.tags = QStringLiteral(R"(["vip","new"])");
    QCOMPARE(run(r.visitors.setTags(tagged)),
             std::optional<QStringList>({QStringLiteral("vip"), QStringLiteral("new")}));
    QCOMPARE(box.values().first().tags, tagged.tags);
    // After all the answers there is still one entry: the changes were applied to the existing
    // visitor and not added as new ones.
    QCOMPARE(box.size(), 1);
}

void TestRepositoryOperations::conversationListAndQuickRepliesAreStored() {
    Repositories r;
    // Both records have the id "10" and differ only in au, and both are kept, so visitors with the
    // same id aren't merged in the box.
    r.client.answerOk(QStringLiteral("conv/get.php"), Json::array({visitorJson("a"), visitorJson("b")}));
    QCOMPARE(run(r.widgets.updateVisitors(r.browser, {QStringLiteral("w1")}))->size(), 2);
    QCOMPARE(r.widgets.getVisitorsBox().size(), 2);
    QCOMPARE(r.client.last().value(QStringLiteral("widget")), QStringLiteral(R"(["w1"])"));
    r.client.answerOk(QStringLiteral("quick-reply/add.php"),
                      j(R"([{"id":"1","title":"hi","content":"سلام"}])"));
    // The answer is a list, and it is what gets stored for the widget. The check reads it back
    // from the store, without another request.
    run(r.widgets.addQuickReply(r.browser, QStringLiteral("w1"),
                                {QString(), QStringLiteral("hi"), QStringLiteral("سلام")}));
    QCOMPARE(r.widgets.internalGetQuickReplies(QStringLiteral("w1")).first().content, QStringLiteral("سلام"));
}

// Covers stored JSON files, where absent, readable and unreachable are three different outcomes,
// and uploads, where the status that still counts as success depends on the operation.
void TestRepositoryOperations::storedFilesAndUploads() {
    Repositories r;
    const ListRead<MDialog> nothing = run(r.widgets.getDialogFlow(QStringLiteral("w1")));
    QCOMPARE(nothing.outcome(), ListRead<MDialog>::Outcome::NothingStored); // an empty body: an empty list
    // An absent file is a valid read: it converts to true and has no items. Callers can show an
    // empty list here and keep failed() for real errors.
    QVERIFY(nothing && nothing.items().isEmpty());
    QCOMPARE(r.client.last().path, QStringLiteral("php/flows/jsons/w1.json"));
    QCOMPARE(r.client.last().query.first().first, QStringLiteral("un"));
    // Only the length of the value is checked, not its content, so the test doesn't depend on
    // which ten characters were sent.
    QCOMPARE(r.client.last().query.first().second.size(), 10);
    QVERIFY(!r.client.last().enveloped);
    r.client.files.insert(QStringLiteral("php/flows/jsons/w1.json"),
                          j(R"([{"c":"a","t":"","w":[],"r":"x--fasele--y","df":"main"},null])"));
    // The stored text marks a line break with "--fasele--", and reading turns it back into a
    // newline: "x--fasele--y" becomes two lines.
    QCOMPARE(run(r.widgets.getDialogFlow(QStringLiteral("w1")))->first().r, QStringLiteral("x\ny"));
    // The slashes of the widget id are percent-encoded, so "w/../x" stays a single file name and
    // can't lead to another folder. The entry only matches if the repository builds exactly this
    // path.
    r.client.unreachable.insert(QStringLiteral("help-center/jsons/w%2F..%2Fx.json"));
    // Unlike getOp, this read doesn't throw when the service is unreachable; the failure is
    // reported through failed().
    QVERIFY(run(r.widgets.getHelpCenter(QStringLiteral("w/../x"))).failed());
    QVERIFY(r.client.last().enveloped);

    // The whole answer is inserted, with its own status. For a file upload "Limit" still gives the
    // stored name, whereas "Fail" for the landing photo below gives no result although data is
    // filled.
    r.client.answers.insert(QStringLiteral("php/chat/upload-file.php"),
                            j(R"({"status_message":"Limit","data":"stored.pdf"})"));
    QCOMPARE(run(r.widgets.sendFile(r.browser, QStringLiteral("a.pdf"), QByteArray("%PDF"))),
             std::optional<QString>(QStringLiteral("stored.pdf")));
    QCOMPARE(r.client.last().file, std::optional<QByteArray>(QByteArray("%PDF")));
    r.client.answers.insert(QStringLiteral("php/wi/upload-landing-photo.php"),
                            j(R"({"status_message":"Fail","data":"x.png"})"));
    QCOMPARE(run(r.operators.uploadLandingPhoto(QByteArray("img"), QStringLiteral("w1"))), std::nullopt);
    QCOMPARE(r.client.last().value(QStringLiteral("newp")), QStringLiteral("zx"));
    // Without an image the request is still sent, but carries no file. The previous request did
    // have one, so the check also shows that a new request went out.
    run(r.operators.setProfilePhoto(std::nullopt, QStringLiteral("none"), QStringLiteral("p1"),
                                    QStringLiteral("op1")));
    QCOMPARE(r.client.last().file, std::nullopt);
}

// The lookup has its own success flag, status, apart from the usual status_message. The first
// answer has no status_message and is accepted; the second says "Ok" there but "fail" in status
// and gives no result.
void TestRepositoryOperations::placeOfAnAddress() {
    Repositories r;
    r.client.answers.insert(
        QStringLiteral("util/ip-information.php"),
        j(R"({"status":"success","country":"Iran","city":"Tehran","lat":35.7,"lon":51.4,"isp":"x"})"));
    const auto place = run(r.widgets.getInformationOfIp(QStringLiteral("1.2.3.4")));
    QCOMPARE(place->value(QStringLiteral("city")), QStringLiteral("Tehran"));
    // The latitude is a JSON number, but the result maps names to strings, so 35.7 is read back as
    // "35.7".
    QCOMPARE(place->value(QStringLiteral("lat")), QStringLiteral("35.7"));
    r.client.answers.insert(QStringLiteral("util/ip-information.php"),
                            j(R"({"status_message":"Ok","status":"fail"})"));
    QCOMPARE(run(r.widgets.getInformationOfIp(QStringLiteral("1.2.3.4"))), std::nullopt);
}

// Creates a QCoreApplication, which gives the awaited tasks an event loop without needing a
// display. The .moc include has to stay below the class: Q_OBJECT is used in a .cpp file, and
// without the generated code the program wouldn't link.
QTEST_GUILESS_MAIN(TestRepositoryOperations)
#include "tst_repository_operations.moc"
