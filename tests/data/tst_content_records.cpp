/*
 * Checks how content records are read from JSON and written back: assignment rules, form fields,
 * help centre categories, dialog nodes and invoices. Tests parse a literal, look at the members of
 * the resulting record, and in several cases dump it again and compare the text, so member order
 * counts as well as values. Broken input is mostly expected to throw RecordError, while an invoice
 * in an unknown outer form gives an empty optional. Slots ending in _data run before the slot of
 * the same name and supply its rows.
 */
#include "data/asign.h"
#include "data/help_cat.h"
#include "data/invoice.h"
#include "data/m_dialog.h"
#include "data/m_field.h"
#include "support/json_fixture.h"

#include <QTest>

using namespace nuvaro;
using nuvaro::test::d;
using nuvaro::test::j;
using nuvaro::test::q;

class TestContentRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void assignmentRuleRoundTrip();
    void formFieldRequiredOnlyForText();
    void helpCenterRoundTripLeavesOutTheWidget();
    void helpCenterRejectsBrokenItems_data();
    void helpCenterRejectsBrokenItems();
    void dialogFlowLineBreaks();
    void dialogFlowTitleFromPhrases();
    void dialogFlowRejectsBrokenNodes_data();
    void dialogFlowRejectsBrokenNodes();
    void invoiceForms_data();
    void invoiceForms();
    void invoiceMissingMemberFails();
    void invoiceWritesTextsInOrder();
    void realNumberTexts();
};

namespace {

// Every value is text, even the numbers and the flag. The member order is also the order
// invoiceWritesTextsInOrder expects from the writer, and conversations has to read "400.0" because
// whole real numbers are written with a decimal.
const char *kInvoiceData = R"({"conversations":"400.0","operators":"2","archive":"6","upload":"10",)"
                           R"("modifyDate":"1700000000000","buyDate":"0","expDate":"0","price":"250000",)"
                           R"("status":"wait","noBrand":"true"})";

} // namespace

void TestContentRecords::assignmentRuleRoundTrip() {
    const QString text =
        QStringLiteral(R"({"code":"contains","tag":"t1","value":"/shop","operators":["op1","op2"]})");
    const Asign rule = Asign::fromJson(json::parse(text));
    QCOMPARE(rule.operators.size(), 2);
    QCOMPARE(json::dump(rule.toJson()), text);
    // Leaving out operators is an error and does not read as an empty list.
    QVERIFY_THROWS_EXCEPTION(RecordError, Asign::fromJson(j(R"({"code":"contains","tag":"t","value":"/"})")));
}

void TestContentRecords::formFieldRequiredOnlyForText() {
    QVERIFY(MField::fromJson(j(R"({"title":"a","as":"1","required":"true"})")).required);
    // Only the text "true" sets the flag. A JSON boolean true is accepted without an exception but
    // reads as false, the same as a missing member.
    QVERIFY(!MField::fromJson(j(R"({"title":"a","as":"1","required":true})")).required);
    QVERIFY(!MField::fromJson(j(R"({"title":"a","as":"1"})")).required);
    const MField field = MField::fromJson(j(R"({"title":"تلفن","as":"3","required":"false"})"));
    QCOMPARE(field.asValue(), 3);
    QCOMPARE(json::dump(field.toJson()), q(R"({"title":"تلفن","as":"3","required":"false"})"));
    // asValue turns the stored text into a number and answers -1 when it can't, both for the empty
    // default and for "nine".
    QCOMPARE(MField{}.asValue(), -1);
    QCOMPARE((MField{QStringLiteral("x"), QStringLiteral("nine"), false}.asValue()), -1);
    // Unlike required, as has no fallback for a wrong type: the number 1 throws where the text "1"
    // is read.
    QVERIFY_THROWS_EXCEPTION(RecordError, MField::fromJson(j(R"({"title":"a","as":1})")));
}

void TestContentRecords::helpCenterRoundTripLeavesOutTheWidget() {
    const QString text =
        q(R"([{"code":"c1","title":"شروع","content":"راهنما","questions":[{"code":"q1","title":"نصب",)"
          R"("elements":[{"code":"e1","type":"title","data":"نصب"},{"code":"e2","type":"picture",)"
          R"("data":"https://files.example/a.png"}]}]}])");
    QList<HelpCat> categories = HelpCat::listFromJson(json::parse(text));
    QCOMPARE(categories.first().questions.first().elements.size(), 2);
    // Set after reading, so the record really holds a widget when it is written. The dump must
    // still equal the input text.
    categories.first().questions.first().widgetAu = QStringLiteral("w1");
    QCOMPARE(json::dump(HelpCat::listToJson(categories)), text);
}

// The rows break the input one nesting level at a time, from the outer list through category and
// article to a single element, so an error deep inside has to fail the whole read.
void TestContentRecords::helpCenterRejectsBrokenItems_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("not a list") << QStringLiteral(R"({"code":"c"})");
    QTest::newRow("category code a number")
        << QStringLiteral(R"([{"code":1,"title":"","content":"","questions":[]}])");
    QTest::newRow("no questions") << QStringLiteral(R"([{"code":"c","title":"","content":""}])");
    QTest::newRow("article without elements")
        << QStringLiteral(R"([{"code":"c","title":"","content":"","questions":[{"code":"q","title":"t"}]}])");
    QTest::newRow("element data a number")
        << QStringLiteral(R"([{"code":"c","title":"","content":"","questions":[{"code":"q","title":"t",)"
                          R"("elements":[{"code":"e","type":"title","data":1}]}]}])");
}

void TestContentRecords::helpCenterRejectsBrokenItems() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(RecordError, HelpCat::listFromJson(json::parse(text)));
}

void TestContentRecords::dialogFlowLineBreaks() {
    // The marker --fasele-- inside r becomes a newline on reading, and the missing a reads as an
    // empty string. Writing keeps the newline and adds "a":"", so the output differs from this
    // input.
    const MDialog node = MDialog::fromJson(j(
        R"({"c":"n1","t":"ساعت کاری","w":[["ساعت","کاری"]],"r":"شنبه تا چهارشنبه--fasele--۹ تا ۱۷","df":"main"})"));
    QCOMPARE(node.r, q("شنبه تا چهارشنبه\n۹ تا ۱۷"));
    QCOMPARE(node.a, QString());
    QCOMPARE(
        json::dump(node.toJson()),
        q(R"({"c":"n1","t":"ساعت کاری","w":[["ساعت","کاری"]],"r":"شنبه تا چهارشنبه\n۹ تا ۱۷","a":"","df":"main"})"));
    // Compares records because the texts differ: reading r with a real newline in it must give the
    // same node again.
    QCOMPARE(MDialog::fromJson(node.toJson()), node);
}

void TestContentRecords::dialogFlowTitleFromPhrases() {
    const MDialog node = MDialog::fromJson(
        j(R"({"c":"n2","t":null,"w":[["price","list"],["cost"]],"r":"","a":"x","df":"n1"})"));
    // The null title stays empty in the record. Only toJson fills the gap, joining the words of
    // the first phrase, so [["price","list"],["cost"]] is written as "price list". With no
    // phrases, as in the next node, the written title is an empty string.
    QCOMPARE(node.t, QString());
    QCOMPARE(d(node.toJson()["t"]), d(Json("price list")));
    const MDialog bare = MDialog::fromJson(j(R"({"c":"n3","w":[],"df":"main"})"));
    QCOMPARE(d(bare.toJson()["t"]), d(Json("")));
    const MDialog root = MDialog::root();
    QCOMPARE(root.c, QStringLiteral("main"));
    QCOMPARE(root.w.first().join(u' '), q("بخش اصلی"));
}

// Here c and df must be present and w must be a list. Although a may be missing, it may not be a
// number.
void TestContentRecords::dialogFlowRejectsBrokenNodes_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("code missing") << QStringLiteral(R"({"t":"","w":[],"r":"","df":"main"})");
    QTest::newRow("parent missing") << QStringLiteral(R"({"c":"a","t":"","w":[],"r":""})");
    QTest::newRow("phrases not a list") << QStringLiteral(R"({"c":"a","w":"x","r":"","df":"main"})");
    QTest::newRow("article a number") << QStringLiteral(R"({"c":"a","w":[],"r":"","a":3,"df":"main"})");
}

void TestContentRecords::dialogFlowRejectsBrokenNodes() {
    QFETCH(QString, text);
    // Each row holds a single node, and the brackets make it a list of one. The bad node must make
    // the list read throw, not be skipped.
    QVERIFY_THROWS_EXCEPTION(RecordError, MDialog::listFromJson(json::parse(u'[' + text + u']')));
}

void TestContentRecords::invoiceForms_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("read");
    const QString inner = QString::fromUtf8(kInvoiceData);
    Json listItem = j(R"({"code":"1234567890","account":"op1"})");
    listItem["data"] = inner;
    Json whole = j(R"({"code":"1234567890","account":"op1"})");
    whole["data"] = json::parse(inner);
    // Two combinations are read: an outer object whose data is text, and an outer text whose data
    // is an object. Mixing them gives no invoice. The double dump in the next row first writes the
    // object as text, then quotes that text as a JSON string.
    QTest::newRow("list item") << json::dump(listItem) << true;
    QTest::newRow("whole object as text") << json::dump(Json(json::dump(whole))) << true;
    QTest::newRow("list item with data object") << json::dump(whole) << false;
    QTest::newRow("whole text with data text") << json::dump(Json(json::dump(listItem))) << false;
    QTest::newRow("number") << QStringLiteral("5") << false;
    QTest::newRow("text that is not json") << QStringLiteral("\"nope\"") << false;
}

void TestContentRecords::invoiceForms() {
    QFETCH(QString, value);
    QFETCH(bool, read);
    const auto invoice = Invoice::createInvoiceFromData(json::parse(value));
    QCOMPARE(invoice.has_value(), read);
    // The optional is empty for rejected forms, so the member checks below must not be reached.
    if (!read) return;
    QCOMPARE(invoice->code, QStringLiteral("1234567890"));
    QCOMPARE(invoice->conversations, 400.0);
    QCOMPARE(invoice->operators, 2);
    QCOMPARE(invoice->upload, 10);
    QCOMPARE(invoice->modifyDate, Q_INT64_C(1700000000000));
    QCOMPARE(invoice->price, 250000);
    QCOMPARE(invoice->status, QStringLiteral("wait"));
    QVERIFY(invoice->noBrand);
}

void TestContentRecords::invoiceMissingMemberFails() {
    Json data = j(kInvoiceData);
    data.erase("expDate");
    Json item = j(R"({"code":"1","account":"op1"})");
    item["data"] = json::dump(data);
    // The outer form is valid here, so a missing inner member throws instead of giving an empty
    // optional.
    QVERIFY_THROWS_EXCEPTION(RecordError, Invoice::createInvoiceFromData(item));
    // Starts again from the full data, since expDate was erased above and would throw before
    // noBrand could be checked.
    data = j(kInvoiceData);
    data["noBrand"] = true;
    item["data"] = json::dump(data);
    QVERIFY(!Invoice::createInvoiceFromData(item)->noBrand);
}

void TestContentRecords::invoiceWritesTextsInOrder() {
    Json item = j(R"({"code":"1234567890","account":"op1"})");
    // Goes in as text but is expected back as an object. The written form is therefore readable
    // only after being wrapped as text, as in the "whole object as text" row of invoiceForms_data.
    item["data"] = kInvoiceData;
    const Invoice invoice = *Invoice::createInvoiceFromData(item);
    Json expected = j(R"({"code":"1234567890","account":"op1"})");
    expected["data"] = j(kInvoiceData);
    QCOMPARE(json::dump(invoice.toJson()), json::dump(expected));
}

void TestContentRecords::realNumberTexts() {
    // Whole numbers keep one decimal, so 400 becomes "400.0", while 0.1 must come out without
    // extra binary digits.
    QCOMPARE(realNumberText(400), QStringLiteral("400.0"));
    QCOMPARE(realNumberText(0), QStringLiteral("0.0"));
    QCOMPARE(realNumberText(2.5), QStringLiteral("2.5"));
    QCOMPARE(realNumberText(0.1), QStringLiteral("0.1"));
}

QTEST_GUILESS_MAIN(TestContentRecords)
#include "tst_content_records.moc"
