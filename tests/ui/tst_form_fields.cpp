/*
 * Checks the editing of visitor form fields and of the mail texts, from plain data up to live
 * widgets. The lower tests drive the draft, the row label and the field editor directly; the
 * middle ones send events to the state holders over fake repositories and read back the
 * configuration that was sent. The top ones show real screens, press keys in them and wait for the
 * field list or the OK button to settle. The two visitor forms share their test bodies through
 * templates and pointers to members, so the same steps prove that one form writes its own keys and
 * leaves the other's alone. Qt Test runs init and cleanup around every test function and data row,
 * so no windows or UI state carry over.
 */
#include "core/l10n/app_localizations.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/form_fields/field_list_model.h"
#include "ui/form_fields/field_row_label.h"
#include "ui/form_fields/form_draft.h"
#include "ui/form_fields/form_field_maker.h"
#include "ui/mail/bloc/mail_screen_bloc.h"
#include "ui/mail/mail_screen.h"
#include "ui/offline_mode/offline_mode_screen.h"
#include "ui/start_conv/start_conv_screen.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/toggle_switch.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <QTest>

using namespace nuvaro;

class TestFormFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rowLabel_data();
    void rowLabel();
    void draftEditsKeepPlaces();
    void draftKeepsTypedTextAcrossTheEditor();
    void makerNewField();
    void makerExistingField();
    // The two visitor forms' state holders.
    void formEditsReachTheirOwnKeys_data();
    void formEditsReachTheirOwnKeys();
    void formClosesOnlyOnceStored_data();
    void formClosesOnlyOnceStored();
    // The form screens.
    void screenEditsFieldsInPlaceOfTheList();
    void equalFieldsAreToldApartByTheirPlace_data();
    void equalFieldsAreToldApartByTheirPlace();
    void refusedStoreKeepsTheScreenAndTheEdits();
    // Mail.
    void mailStoreWritesItsKeysOrKeepsTheStoredOnes();
    void mailFormFillsWithDefaultsAndOffersOkOnDifference();

private:
    // Kept out of the slots section because Qt Test runs private slots as tests.
    template <class Screen>
    Screen *screen(const MWidget &widget);

    // Declared before m_f, so it is destroyed after it; the UI's configuration is built on this
    // fixture's directory.
    test::StoreFixture m_store;
    test::UiFixture m_f;
    // Owns the screens a test opens. They are raw pointers without a parent, freed in cleanup even
    // when a check fails halfway and returns early.
    QList<QWidget *> m_windows;
};

// Only kinds 1 to 3 earn a suffix in brackets; 0, -1, an unknown number and text that is no number
// leave the title bare. The title itself is never translated, only the suffix.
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
    // The star depends on the required flag alone, so it shows even where the kind cannot be read.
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

// Pointers to members tell the draft which three settings of the configuration it may edit.
// Swapping the key set is all that turns it from one form to the other.
const FormDraft::Keys kPreChat{&WiConfig::bsShowMessage, &WiConfig::bsMessage, &WiConfig::bsFields};
const FormDraft::Keys kOffline{&WiConfig::omShowMessage, &WiConfig::omMessage, &WiConfig::omFields};

MField field(const char *title) {
    return MField{QString::fromLatin1(title), QStringLiteral("0"), false};
}

} // namespace

void TestFormFields::draftEditsKeepPlaces() {
    WiConfig config;
    config.bsFields = {field("Name"), field("Mail"), field("Phone")};
    // Runs edit, add and delete on one draft, so the places shift as it goes: Name, Mail, Phone
    // becomes Name, Email, Phone, then gains City at the end, then loses row 0 and starts with
    // Email.
    FormDraft draft(kPreChat, config);
    draft.editField(1, false, QString());
    QCOMPARE(draft.editing(), std::optional<qsizetype>(1));
    MField changed = field("Email");
    changed.required = true;
    draft.saveField(changed, FormDraft::Save::Edit);
    QCOMPARE(draft.fields().at(1), changed); // same place
    // No row means a new field, which saveField appends. The row given to editField, not the
    // field's contents, decides what the next save acts on.
    draft.editField(std::nullopt, false, QString());
    draft.saveField(field("City"), FormDraft::Save::New);
    QCOMPARE(draft.fields().last().title, QStringLiteral("City"));
    draft.editField(0, false, QString());
    draft.saveField(field("Name"), FormDraft::Save::Delete);
    QCOMPARE(draft.fields().size(), 3);
    QCOMPARE(draft.fields().first().title, QStringLiteral("Email"));
    QVERIFY(draft.config().omFields.isEmpty()); // the other form is untouched

    WiConfig one;
    one.omFields = {field("Only")};
    FormDraft offline(kOffline, one);
    // Deleting the only field must leave an empty list. This draft uses the other key set, so the
    // delete has to land in omFields.
    offline.editField(0, true, QStringLiteral("Back soon"));
    offline.saveField(field("Only"), FormDraft::Save::Delete);
    QVERIFY(offline.config().omFields.isEmpty());
    QCOMPARE(FormDraft::saveFromText(QStringLiteral("delete")), std::optional(FormDraft::Save::Delete));
    // A mode word that is not known gives no value instead of falling back to some default action.
    QCOMPARE(FormDraft::saveFromText(QStringLiteral("remove")), std::nullopt);
}

void TestFormFields::draftKeepsTypedTextAcrossTheEditor() {
    WiConfig config;
    config.omMessage = QStringLiteral("We are away");
    FormDraft draft(kOffline, config);
    // Opening the field editor hands over the switch and the text as they stand on the screen.
    // Cancelling drops only the field edit: the typed text replaces the configured "We are away"
    // and the switch stays on.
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
    // A new field starts with kind 0 chosen, unlike a stored field of kind -1, which starts with
    // no chip checked.
    QVERIFY(maker.chip(0)->isChecked());
    QVERIFY(maker.deleteButton()->isHidden());
    // Both calls come before a title is set, so the count of 0 below covers the two refusals at
    // once.
    maker.remove();  // a new field has nothing to delete
    maker.confirm(); // no title: nothing
    QCOMPARE(saved.count(), 0);
    maker.titleField()->setText(QStringLiteral("Email"));
    maker.chip(2)->click();
    maker.mandatorySwitch()->click();
    maker.confirm();
    QCOMPARE(saved.count(), 1);
    // The extra parentheses are needed: QCOMPARE is a macro, and the commas inside the braces
    // would otherwise split its arguments.
    QCOMPARE(saved[0][0].value<MField>(), (MField{QStringLiteral("Email"), QStringLiteral("2"), true}));
    QCOMPARE(saved[0][1].toString(), QStringLiteral("new"));
}

void TestFormFields::makerExistingField() {
    const auto texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    // Kind -1 stands for no choice, so none of the four chips may be checked, not even chip 0.
    const MField stored{QStringLiteral("Phone"), QStringLiteral("-1"), true};
    FormFieldMaker maker(*texts, stored, false);
    QSignalSpy saved(&maker, &FormFieldMaker::saved);
    for (int kind = 0; kind < 4; ++kind)
        QVERIFY(!maker.chip(kind)->isChecked());
    maker.chip(3)->click();
    maker.chip(3)->click(); // the chosen chip pressed again: none chosen
    QCOMPARE(maker.saveAs(), -1);
    // Chip 0 is a choice of its own and is saved as "0", distinct from the -1 that was just
    // reached by unchecking.
    maker.chip(0)->click();
    maker.confirm();
    QCOMPARE(saved[0][0].value<MField>().as, QStringLiteral("0"));
    QCOMPARE(saved[0][1].toString(), QStringLiteral("edit"));
    QVERIFY(!maker.deleteButton()->isHidden());
    // Deleting reports through the same signal as confirming, so it arrives as the second entry,
    // told apart only by its mode word.
    maker.remove();
    QCOMPARE(saved[1][1].toString(), QStringLiteral("delete"));
}

namespace {

const QString kGetWidget = QStringLiteral("wi/get.php");
const QString kEditWidget = QStringLiteral("wi/edit.php");

// The copy of the widget a screen or state holder starts with. Only the colour is set in its
// configuration, so any message or field seen later came from elsewhere.
MWidget widget() {
    MWidget made;
    made.au = QStringLiteral("w1");
    made.name = QStringLiteral("Nova Books");
    made.config.color = QColor::fromRgba(0xFF34C759);
    return made;
}

Json widgetJson(WiConfig config) {
    Json made =
        test::j("{\"id\":\"1\",\"au\":\"w1\",\"name\":\"Nova Books\",\"title\":\"t\",\"content\":\"c\"}");
    // The configuration travels as a string inside the JSON, not as a nested object, so it is
    // serialised first.
    made["config"] = config.toString().toStdString();
    return made;
}

template <class State>
const State &shown(const auto &bloc) {
    // Throws instead of using QVERIFY, which expands to a plain return and cannot stand in a
    // function that returns a value. The result refers into the holder's current state, so copy
    // what must outlive the next event.
    const State *state = std::get_if<State>(&bloc.state());
    if (!state) throw std::runtime_error("another state is shown");
    return *state;
}

// The configuration the last store sent.
WiConfig sentConfig(const test::FakeRepositories &r) {
    // Reads whichever request came last, so call it straight after a store, before anything else
    // reaches the client.
    return WiConfig::validateFromString(r.client.last().value(QStringLiteral("config")));
}

// Drives either form's state holder through the same steps, by its own event names. The service holds
// `stored` and takes stores.
template <class Names, class FormBloc>
struct FormHolder : test::FakeRepositories {
    std::shared_ptr<FormBloc> bloc;
    QString typed;

    // The order matters: the answers are registered before the state holder exists, because
    // GetData asks for the widget at once. Without `stored` no answer is set for the read, and the
    // form goes on with widget(). The last line throws if the form is not shown by then.
    explicit FormHolder(std::optional<WiConfig> stored) {
        operators.au(QStringLiteral("opdemo"));
        if (stored) client.answerOk(kGetWidget, widgetJson(*stored));
        client.answerOk(kEditWidget, Json(true));
        bloc = std::make_shared<FormBloc>(typename FormBloc::Repositories{operators, widgets, visitors});
        bloc->add(typename Names::GetData{widget()});
        typed = data().message;
    }
    const typename Names::ShowData &data() const { return shown<typename Names::ShowData>(*bloc); }
    void switchTo(bool showMessage) { bloc->add(Names::switchedFrom(data(), showMessage)); }
    void type(const QString &text) {
        typed = text;
        bloc->add(typename Names::MessageChanged{text});
    }
    // As the screen does, with what is typed in the message field (the state holder does not echo it).
    void open(std::optional<MField> field, qsizetype row = -1) {
        // The default row -1 goes with an empty field and means a new one. To edit or delete, pass
        // the row as well, since the field's contents do not identify it.
        bloc->add(typename Names::GoFieldScreen{field, data().showMessage, typed, row});
    }
    void save(const MField &field, const char *mode) {
        bloc->add(typename Names::FieldSave{field, QString::fromLatin1(mode)});
    }
    void cancel() { bloc->add(typename Names::FieldCanceled{}); }
    void submit() { bloc->add(typename Names::SubmitData{}); }
    bool editing() const { return std::holds_alternative<typename Names::Field>(bloc->state()); }
    bool closed() const { return std::holds_alternative<typename Names::ClosePage>(bloc->state()); }
};

using OfflineHolder = FormHolder<OfflineModeNames, OfflineModeScreenBloc>;
using PreChatHolder = FormHolder<StartConvNames, StartConvBloc>;

// Lets one test body reach either form's settings. In `stored.*own.message` the member of `own` is
// looked up first, then applied to `stored`; a negation or a further member call therefore needs
// parentheses around the whole expression.
struct FormKeys {
    bool WiConfig::*showMessage;
    QString WiConfig::*message;
    QList<MField> WiConfig::*fields;
};
const FormKeys kOfflineKeys{&WiConfig::omShowMessage, &WiConfig::omMessage, &WiConfig::omFields};
const FormKeys kPreChatKeys{&WiConfig::bsShowMessage, &WiConfig::bsMessage, &WiConfig::bsFields};

// One pass over a form as the service holds it: switch, type, add a field, edit one, delete one, cancel
// an edit, and store. The other form and the rest of the widget go back as they were.
template <class Holder>
void editAndStore(const FormKeys &own, const FormKeys &other) {
    WiConfig stored;
    stored.color = QColor::fromRgba(0xFF34C759);
    stored.omShowWidget = true;
    stored.*own.message = QStringLiteral("Hello");
    stored.*own.fields = {field("Name"), field("City")};
    // Gives the other form a text of its own, so that a store which dropped or overwrote its keys
    // would show.
    stored.*other.message = QStringLiteral("untouched");
    Holder h(stored);
    QCOMPARE(h.data().message, QStringLiteral("Hello")); // read fresh, not the hub's empty copy
    QCOMPARE(h.data().fields.size(), 2);
    h.switchTo(true);
    QVERIFY(h.data().showMessage);
    h.type(QStringLiteral("Leave your mail"));
    // The rows used below follow from the earlier steps: Name, City gains Email as row 2; row 0
    // becomes Full name; deleting row 1 (City) moves Email up to row 1, which is where the
    // cancelled edit opens it.
    h.open(std::nullopt);
    QVERIFY(h.editing());
    const MField mail{QStringLiteral("Email"), QStringLiteral("2"), true};
    h.save(mail, "new");
    const MField fullName{QStringLiteral("Full name"), QStringLiteral("1"), false};
    h.open(field("Name"), 0);
    h.save(fullName, "edit");
    h.open(field("City"), 1);
    h.save(field("City"), "delete");
    h.open(mail, 1);
    h.cancel();
    const QList<MField> fields{fullName, mail};
    QCOMPARE(h.data().fields, fields);
    QCOMPARE(h.data().message, QStringLiteral("Leave your mail"));
    h.submit();
    QVERIFY(h.closed());
    QCOMPARE(h.client.last().path, kEditWidget);
    // The store goes out under the operators' au set by the holder, not the widget's own "w1".
    QCOMPARE(h.client.last().value(QStringLiteral("au")), QStringLiteral("opdemo"));
    const WiConfig sent = sentConfig(h);
    QVERIFY(sent.*own.showMessage);
    QCOMPARE(sent.*own.message, QStringLiteral("Leave your mail"));
    QCOMPARE(sent.*own.fields, fields);
    QVERIFY(!(sent.*other.showMessage));
    QCOMPARE(sent.*other.message, QStringLiteral("untouched"));
    QVERIFY((sent.*other.fields).isEmpty());
    QVERIFY(sent.omShowWidget); // no control on either screen: it goes round unchanged
    QCOMPARE(sent.color, stored.color);
}

// A refused or unreachable store leaves the form open with its edits and a note; the next OK closes it.
template <class Holder>
void storeUntilTaken(bool unreachable) {
    Holder h(std::nullopt); // the widget is not read: the hub's copy stands in
    // The holder's constructor registered an accepting answer, so it has to be taken away before
    // the first submit. The other variant also marks the path as unreachable.
    h.client.answers.remove(kEditWidget);
    if (unreachable) h.client.unreachable.insert(kEditWidget);
    h.type(QStringLiteral("Back at 9"));
    h.submit();
    QVERIFY(!h.closed());
    QVERIFY(h.data().storeFailed);
    QVERIFY(!h.data().saving);
    QCOMPARE(h.data().message, QStringLiteral("Back at 9"));
    // Clearing does nothing in the refused case. The second submit follows without typing again,
    // so it succeeds on the edits the form kept.
    h.client.unreachable.clear();
    h.client.answerOk(kEditWidget, Json(true));
    h.submit();
    QVERIFY(h.closed());
    // The colour exists only in the widget() copy here, so finding it in the store shows that the
    // whole configuration was sent and not just the form's keys.
    QCOMPARE(sentConfig(h).color, widget().config.color);
}

} // namespace

void TestFormFields::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
}

void TestFormFields::cleanup() {
    // The screens were built on m_f's UI, so they must go before it is reset.
    qDeleteAll(m_windows);
    m_windows.clear();
    m_f.reset();
}

// The screen with its own state holder, over a service that cannot be reached: it goes on with `given`.
template <class Screen>
Screen *TestFormFields::screen(const MWidget &given) {
    // Must be registered in m_windows straight away, as nothing else deletes it.
    auto *made = new Screen(*m_f.ui, {given, false});
    made->resize(700, 800);
    made->show();
    m_windows.append(made);
    QApplication::setActiveWindow(made);
    // Focus and key tests need an active window. Both waits only warn, because a QVERIFY cannot
    // return from a function that yields a pointer; the caller's own checks then fail with the
    // warning as a hint.
    if (!QTest::qWaitForWindowActive(made)) qWarning("the screen's window did not become active");
    if (!QTest::qWaitFor([made] { return !made->showsLoading(); }, 10000))
        qWarning("the screen kept loading");
    return made;
}

void TestFormFields::formEditsReachTheirOwnKeys_data() {
    QTest::addColumn<bool>("offline");
    QTest::newRow("offline") << true;
    QTest::newRow("pre-chat") << false;
}

void TestFormFields::formEditsReachTheirOwnKeys() {
    QFETCH(bool, offline);
    // The holder is a template argument, fixed at compile time, so the row's flag has to pick
    // between two instances. A failed check returns only from the helper, which is enough because
    // nothing follows the call.
    if (offline)
        editAndStore<OfflineHolder>(kOfflineKeys, kPreChatKeys);
    else
        editAndStore<PreChatHolder>(kPreChatKeys, kOfflineKeys);
}

void TestFormFields::formClosesOnlyOnceStored_data() {
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("unreachable");
    // Crosses form and failure: two rows cover both forms and both ways to fail, though not all
    // four pairs.
    QTest::newRow("offline, refused") << true << false;
    QTest::newRow("pre-chat, unreachable") << false << true;
}

void TestFormFields::formClosesOnlyOnceStored() {
    QFETCH(bool, offline);
    QFETCH(bool, unreachable);
    if (offline)
        storeUntilTaken<OfflineHolder>(unreachable);
    else
        storeUntilTaken<PreChatHolder>(unreachable);
}

void TestFormFields::screenEditsFieldsInPlaceOfTheList() {
    MWidget given = widget();
    given.config.omMessage = QStringLiteral("Away");
    given.config.omFields = {MField{QStringLiteral("Email"), QStringLiteral("2"), true}};
    auto *form = screen<OfflineModeScreen>(given);
    QCOMPARE(form->messageField()->toPlainText(), QStringLiteral("Away"));
    QCOMPARE(form->fieldModel()->index(0).data().toString(), QStringLiteral("Email * (Mail)"));
    QVERIFY(form->showMessageSwitch()->hasFocus());
    // The cursor is moved first so that the typed mark lands at the end, giving "Away!".
    form->messageField()->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->messageField(), QStringLiteral("!"));
    form->newFieldButton()->click();
    FormFieldMaker *maker = form->fieldMaker();
    QVERIFY(maker && maker->isVisible());
    QVERIFY(!form->fieldList()->isVisible());
    QVERIFY(maker->titleField()->hasFocus());
    QTest::keyClicks(maker->titleField(), QStringLiteral("Phone"));
    maker->chip(3)->click();
    // Return in the title field confirms the editor. The list may come back only after events are
    // processed, hence the retrying check.
    QTest::keyClick(maker->titleField(), Qt::Key_Return);
    QTRY_VERIFY(form->fieldList()->isVisible());
    QCOMPARE(form->fieldModel()->rowCount(), 2);
    QCOMPARE(form->fieldModel()->index(1).data().toString(), QStringLiteral("Phone (Phone)"));
    QCOMPARE(form->messageField()->toPlainText(), QStringLiteral("Away!")); // survives the editor
    // Esc leaves an edit unchanged; a second Esc leaves the screen.
    QSignalSpy closing(form, &VisitorFormScreen::closeRequested);
    // The editor is asked for again after this call instead of relying on the pointer from its
    // first opening.
    form->editRow(0);
    QCOMPARE(form->fieldMaker()->titleField()->text(), QStringLiteral("Email"));
    QTest::keyClick(form->fieldMaker()->titleField(), Qt::Key_Escape);
    QTRY_VERIFY(form->fieldList()->isVisible());
    QCOMPARE(form->fieldModel()->rowCount(), 2);
    // The first Esc was used up by the editor, so no close request may have been sent. The next
    // one, pressed with the list showing, sends exactly one.
    QCOMPARE(closing.size(), 0);
    QTest::keyClick(form->newFieldButton(), Qt::Key_Escape);
    QCOMPARE(closing.size(), 1);
}

void TestFormFields::equalFieldsAreToldApartByTheirPlace_data() {
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("remove");
    QTest::newRow("offline, edit") << true << false;
    QTest::newRow("pre-chat, delete") << false << true;
}

// Two fields with the same title, kind and switch: the one the owner opened is the one that changes.
void TestFormFields::equalFieldsAreToldApartByTheirPlace() {
    QFETCH(bool, offline);
    QFETCH(bool, remove);
    const MField mail{QStringLiteral("Email"), QStringLiteral("2"), true};
    const MField phone{QStringLiteral("Phone"), QStringLiteral("3"), false};
    MWidget given = widget();
    // Both forms get the same three fields, so the expected titles hold whichever screen the row
    // picks.
    given.config.omFields = given.config.bsFields = {mail, phone, mail};
    // The cast gives the conditional one common type: pointers to two different screen classes do
    // not convert to each other, but both convert to their base.
    VisitorFormScreen *form = offline ? static_cast<VisitorFormScreen *>(screen<OfflineModeScreen>(given))
                                      : screen<StartConvScreen>(given);
    // Row 2 equals row 0. A match by contents would hit the first one and give Work email, Phone,
    // Email for the edit, or Phone, Email for the delete; the order of the titles below tells
    // these apart.
    form->editRow(2);
    FormFieldMaker *maker = form->fieldMaker();
    QVERIFY(maker && maker->isVisible());
    if (remove) {
        maker->remove();
    } else {
        maker->titleField()->setText(QStringLiteral("Work email"));
        maker->confirm();
    }
    QTRY_VERIFY(form->fieldList()->isVisible());
    QStringList titles;
    for (const MField &one : form->fieldModel()->fields())
        titles.append(one.title);
    QCOMPARE(titles,
             remove ? QStringList({"Email", "Phone"}) : QStringList({"Email", "Phone", "Work email"}));
}

void TestFormFields::refusedStoreKeepsTheScreenAndTheEdits() {
    auto *form = screen<StartConvScreen>(widget());
    QVERIFY(form->findChild<QLabel *>(QStringLiteral("formNoFields"))->isVisible());
    QSignalSpy closing(form, &VisitorFormScreen::closeRequested);
    QTest::keyClicks(form->messageField(), QStringLiteral("Hi there"));
    QVERIFY(!form->storeFailedLine()->isVisible());
    // Ctrl+Return in the message field submits the form. The busy state is checked right after it,
    // before the retrying check lets the failed attempt come back.
    QTest::keyClick(form->messageField(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(form->okButton()->isBusy());
    QTRY_VERIFY(!form->okButton()->isBusy());
    QVERIFY(form->storeFailedLine()->isVisible());
    QCOMPARE(form->messageField()->toPlainText(), QStringLiteral("Hi there"));
    // The state holder's own widget copy carries the typed text although the store failed, so the
    // edit lives on outside the text field too.
    QCOMPARE(form->bloc().widget()->config.bsMessage, QStringLiteral("Hi there"));
    QCOMPARE(closing.size(), 0);
}

void TestFormFields::mailStoreWritesItsKeysOrKeepsTheStoredOnes() {
    test::FakeRepositories r;
    WiConfig stored;
    stored.color = QColor::fromRgba(0xFF34C759);
    stored.mailTitle = QStringLiteral("Old");
    r.client.answerOk(kGetWidget, widgetJson(stored));
    r.client.answerOk(kEditWidget, Json(true));
    auto bloc = std::make_shared<MailScreenBloc>(
        MailScreenBloc::Repositories{r.operators, r.widgets, r.visitors}, widget());
    bloc->add(MailScreenLoadRequest{});
    // The title "Old" exists only in the service's answer, so seeing it proves the load replaced
    // the copy passed to the constructor.
    QCOMPARE(shown<MailScreenLoaded>(*bloc),
             (MailScreenLoaded{false, QStringLiteral("Old"), QString(), false, false}));
    bloc->add(MailScreenSet{true, QStringLiteral("Answer waiting"), QStringLiteral("Come back")});
    QCOMPARE(r.client.last().value(QStringLiteral("au")), QStringLiteral("w1"));
    // Parsed as raw JSON and not through WiConfig, so the key names themselves are checked; a
    // round trip through the same class would hide a wrong name.
    const Json config = json::parse(r.client.last().value(QStringLiteral("config")));
    QCOMPARE(json::text(config["mail"]), QStringLiteral("true"));
    QCOMPARE(json::text(config["mail_title"]), QStringLiteral("Answer waiting"));
    QCOMPARE(json::text(config["mail_content"]), QStringLiteral("Come back"));
    const MailScreenLoaded taken{true, QStringLiteral("Answer waiting"), QStringLiteral("Come back"), false,
                                 false};
    QCOMPARE(shown<MailScreenLoaded>(*bloc), taken);
    // Replaces the accepting answer for the same path. After the refusal the state must still hold
    // the texts stored before, not "x" and "y", and differ from `taken` in the failure flag alone.
    r.client.answerStatus(kEditWidget, QStringLiteral("Fail"));
    bloc->add(MailScreenSet{false, QStringLiteral("x"), QStringLiteral("y")});
    MailScreenLoaded refused = taken;
    refused.storeFailed = true;
    QCOMPARE(shown<MailScreenLoaded>(*bloc), refused);
    QVERIFY(bloc->widget().config.mail);
}

void TestFormFields::mailFormFillsWithDefaultsAndOffersOkOnDifference() {
    auto *mail = new MailScreen(*m_f.ui, {widget(), false}, nullptr, false);
    m_windows.append(mail);
    mail->show();
    QVERIFY(mail->showsLoading());
    // States are pushed in by hand from here on, so what the form shows depends on them and not on
    // a service. Empty texts are filled with defaults that contain the widget's name.
    mail->showState(MailScreenLoaded{});
    QCOMPARE(mail->titleField()->text(), QStringLiteral("New Message in Nova Books"));
    QCOMPARE(mail->textField()->toPlainText(),
             QStringLiteral("You have new message in Nova Books, click the button below to view."));
    QVERIFY(mail->okButton()->isVisible()); // the defaults differ from the empty stored texts
    // Built from what the form now shows, so nothing differs and OK must hide.
    const MailScreenLoaded stored{false, mail->titleField()->text(), mail->textField()->toPlainText(), false,
                                  false};
    mail->showState(stored);
    QVERIFY(!mail->okButton()->isVisible());
    QTest::keyClicks(mail->titleField(), QStringLiteral("!"));
    QVERIFY(mail->okButton()->isVisible());
    // Taking the character back hides OK again: the form compares its contents with the stored
    // ones and does not merely remember that something was typed.
    QTest::keyClick(mail->titleField(), Qt::Key_Backspace);
    QVERIFY(!mail->okButton()->isVisible());
    mail->mailSwitch()->click();
    QVERIFY(mail->okButton()->isVisible());
    // A refused store: the fields keep what was typed, OK stays and the note shows.
    mail->showState(MailScreenLoaded{stored.on, stored.title, stored.text, false, true});
    QVERIFY(mail->mailSwitch()->isChecked());
    QVERIFY(mail->okButton()->isVisible());
    QVERIFY(mail->storeFailedLine()->isVisible());
}

// Supplies main() with an application object. The .moc include is needed because a Q_OBJECT class
// declared in a .cpp file has its generated code compiled as part of that same file.
QTEST_MAIN(TestFormFields)
#include "tst_form_fields.moc"
