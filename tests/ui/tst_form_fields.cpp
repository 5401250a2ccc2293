#include "core/l10n/app_localizations.h"
#include "ui/form_fields/field_row_label.h"
#include "ui/form_fields/form_draft.h"
#include "ui/form_fields/form_field_maker.h"
#include "ui/utils/toggle_switch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <QTest>

using namespace nuvaro;

class TestFormFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowLabel_data();
    void rowLabel();
    void draftEditsKeepPlaces();
    void draftKeepsTypedTextAcrossTheEditor();
    void makerNewField();
    void makerExistingField();
};

void TestFormFields::rowLabel_data() {
    QTest::addColumn<QString>("as");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("persian");
    QTest::newRow("nothing") << "0" << false << "Email"
                             << "Email";
    QTest::newRow("not chosen") << "-1" << false << "Email"
                                << "Email";
    QTest::newRow("name") << "1" << false << "Email (Visitor Name)"
                          << "Email (نام کاربر)";
    QTest::newRow("mail, required") << "2" << true << "Email * (Mail)"
                                    << "Email * (ایمیل)";
    QTest::newRow("phone") << "3" << false << "Email (Phone)"
                           << "Email (شماره تلفن)";
    QTest::newRow("not an integer") << "mail" << true << "Email *"
                                    << "Email *";
    QTest::newRow("unknown kind") << "12" << false << "Email"
                                  << "Email";
}

void TestFormFields::rowLabel() {
    QFETCH(QString, as);
    QFETCH(bool, required);
    QFETCH(QString, english);
    QFETCH(QString, persian);
    const MField field{QStringLiteral("Email"), as, required};
    QCOMPARE(fieldRowLabel(field, *AppLocalizations::lookupAppLocalizations(QStringLiteral("en"))), english);
    QCOMPARE(fieldRowLabel(field, *AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"))), persian);
}

namespace {

const FormDraft::Keys kPreChat{&WiConfig::bsShowMessage, &WiConfig::bsMessage, &WiConfig::bsFields};
const FormDraft::Keys kOffline{&WiConfig::omShowMessage, &WiConfig::omMessage, &WiConfig::omFields};

MField field(const char *title) {
    return MField{QString::fromLatin1(title), QStringLiteral("0"), false};
}

} // namespace

void TestFormFields::draftEditsKeepPlaces() {
    WiConfig config;
    config.bsFields = {field("Name"), field("Mail"), field("Phone")};
    FormDraft draft(kPreChat, config);
    draft.editField(field("Mail"), false, QString());
    QCOMPARE(draft.editing(), std::optional<qsizetype>(1));
    MField changed = field("Email");
    changed.required = true;
    draft.saveField(changed, FormDraft::Save::Edit);
    QCOMPARE(draft.fields().at(1), changed); // same place
    draft.editField(std::nullopt, false, QString());
    draft.saveField(field("City"), FormDraft::Save::New);
    QCOMPARE(draft.fields().last().title, QStringLiteral("City"));
    draft.editField(field("Name"), false, QString());
    draft.saveField(field("Name"), FormDraft::Save::Delete);
    QCOMPARE(draft.fields().size(), 3);
    QCOMPARE(draft.fields().first().title, QStringLiteral("Email"));
    QVERIFY(draft.config().omFields.isEmpty()); // the other form is untouched

    WiConfig one;
    one.omFields = {field("Only")};
    FormDraft offline(kOffline, one);
    offline.editField(field("Only"), true, QStringLiteral("Back soon"));
    offline.saveField(field("Only"), FormDraft::Save::Delete);
    QVERIFY(offline.config().omFields.isEmpty());
    QCOMPARE(FormDraft::saveFromText(QStringLiteral("delete")), std::optional(FormDraft::Save::Delete));
    QCOMPARE(FormDraft::saveFromText(QStringLiteral("remove")), std::nullopt);
}

void TestFormFields::draftKeepsTypedTextAcrossTheEditor() {
    WiConfig config;
    config.omMessage = QStringLiteral("We are away");
    FormDraft draft(kOffline, config);
    draft.editField(std::nullopt, true, QStringLiteral("We are away until 9"));
    draft.cancelField();
    QCOMPARE(draft.message(), QStringLiteral("We are away until 9"));
    QVERIFY(draft.showMessage());
    QVERIFY(!draft.editing());
}

void TestFormFields::makerNewField() {
    const auto texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    FormFieldMaker maker(*texts, std::nullopt, false);
    QSignalSpy saved(&maker, &FormFieldMaker::saved);
    QVERIFY(maker.chip(0)->isChecked());
    QVERIFY(maker.deleteButton()->isHidden());
    maker.remove();  // a new field has nothing to delete
    maker.confirm(); // no title: nothing
    QCOMPARE(saved.count(), 0);
    maker.titleField()->setText(QStringLiteral("Email"));
    maker.chip(2)->click();
    maker.mandatorySwitch()->click();
    maker.confirm();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved[0][0].value<MField>(), (MField{QStringLiteral("Email"), QStringLiteral("2"), true}));
    QCOMPARE(saved[0][1].toString(), QStringLiteral("new"));
}

void TestFormFields::makerExistingField() {
    const auto texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    const MField stored{QStringLiteral("Phone"), QStringLiteral("-1"), true};
    FormFieldMaker maker(*texts, stored, false);
    QSignalSpy saved(&maker, &FormFieldMaker::saved);
    for (int kind = 0; kind < 4; ++kind)
        QVERIFY(!maker.chip(kind)->isChecked());
    maker.chip(3)->click();
    maker.chip(3)->click(); // the chosen chip pressed again: none chosen
    QCOMPARE(maker.saveAs(), -1);
    maker.chip(0)->click();
    maker.confirm();
    QCOMPARE(saved[0][0].value<MField>().as, QStringLiteral("0"));
    QCOMPARE(saved[0][1].toString(), QStringLiteral("edit"));
    QVERIFY(!maker.deleteButton()->isHidden());
    maker.remove();
    QCOMPARE(saved[1][1].toString(), QStringLiteral("delete"));
}

QTEST_MAIN(TestFormFields)
#include "tst_form_fields.moc"
