/*
 * Checks the settings page of a widget from two sides: the state holder that loads and stores it,
 * and the screen that draws a state and composes a widget from its form. The holder runs over fake
 * repositories whose client returns prepared answers and records the requests, so a case can check
 * both the new state and what was sent. Screen cases draw a state handed to them, and some connect
 * the screen to such a holder to follow its state changes. In those, events for the holder are
 * added by hand, because the screen's own buttons do not reach it. The UI is rebuilt for each
 * case, while the store directory is shared by the whole run.
 */
#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/widget_picture.h"
#include "support/dialog_answerer.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/color_picker/color_pick_dialog.h"
#include "ui/utils/color_picker/saturation_value_area.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/toggle_switch.h"
#include "ui/widget_info/bloc/wi_info_bloc.h"
#include "ui/widget_info/home_article_list_model.h"
#include "ui/widget_info/pattern_tile.h"
#include "ui/widget_info/round_picture_button.h"
#include "ui/widget_info/tab_mode_card.h"
#include "ui/widget_info/widget_info_screen.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace nuvaro;
using nuvaro::test::j;

namespace {

// These paths are the keys under which the fake client finds its answers and records requests. A
// path without an answer fails, which the failure cases use.
const QString kGetWidget = QStringLiteral("wi/get.php");
const QString kEdit = QStringLiteral("wi/edit.php");
const QString kNew = QStringLiteral("wi/new.php");
const QString kPhoto = QStringLiteral("php/op/upload-profile-photo.php");
const QString kLanding = QStringLiteral("php/wi/upload-landing-photo.php");
const QString kHelpFile = QStringLiteral("help-center/jsons/w1.json");

// The starting point of most cases, compared with field by field. Changing a value here changes
// expectations further down, such as the hex colour #FF5252, the replaced picture 4417 and the tab
// mode "0" that shows the landing options.
MWidget storedWidget() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    widget.name = QStringLiteral("Nova Books");
    widget.title = QStringLiteral("Hello");
    widget.content = QStringLiteral("Ask us");
    widget.config.picture = QStringLiteral("4417");
    widget.config.tabMode = QStringLiteral("0");
    widget.config.color = QColor::fromRgba(0xFFFF5252);
    return widget;
}

Json widgetJson(const MWidget &widget) {
    Json made = Json::object();
    made["id"] = "1";
    made["au"] = widget.au.toStdString();
    made["name"] = widget.name.toStdString();
    made["title"] = widget.title.toStdString();
    made["content"] = widget.content.toStdString();
    // The config travels as one string inside the JSON and not as a nested object, the same form
    // that storedConfig reads back from a request.
    WiConfig config = widget.config;
    made["config"] = config.toString().toStdString();
    return made;
}

// Makes a single category with the codes q1, q2 and so on up to the given number, so a case can
// name an article by its code.
QList<HelpCat> categories(int questions) {
    HelpCat category;
    category.code = QStringLiteral("c1");
    category.title = QStringLiteral("Orders");
    for (int i = 1; i <= questions; ++i)
        category.questions.append(
            {QStringLiteral("q%1").arg(i), QStringLiteral("Question %1").arg(i), {}, {}});
    return {category};
}

// Encodes a real image, because the upload code has to decode what it is given to learn its width.
QByteArray pictureBytes(int width, int height, const char *format = "PNG") {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A state holder over fakes in which loading and storing succeed. Uploads and the creation of a
// widget have no answer prepared, so they fail until a case supplies one.
struct BlocFixture : test::FakeRepositories {
    std::shared_ptr<WiInfoBloc> bloc;
    explicit BlocFixture(const QString &au = QStringLiteral("w1")) {
        operators.au(QStringLiteral("opdemo"));
        // The answers are in place before the holder is made, and a case may replace or remove
        // them before it adds the event concerned.
        client.answerOk(kGetWidget, widgetJson(storedWidget()));
        client.answerOk(kEdit, Json(true));
        bloc = std::make_shared<WiInfoBloc>(WiInfoBloc::Repositories{operators, widgets, visitors}, au);
    }
    // Works only while the page is in its showing state; std::get throws for a failed load or a
    // closed page. It refers to the current state, so call it again after each event instead of
    // keeping the result.
    const WiInfoShow &shown() const { return std::get<WiInfoShow>(bloc->state()); }
    // Requests come in the order they were sent, so last() on the result is the newest one. Taking
    // last() needs at least one request to that path.
    QList<test::FakeServiceClient::Request> requestsTo(const QString &path) const {
        QList<test::FakeServiceClient::Request> found;
        for (const auto &request : client.requests) {
            if (request.path == path) found.append(request);
        }
        return found;
    }
    WiConfig storedConfig() const {
        // The config of the newest store request, read the way the app reads one from the service.
        return WiConfig::validateFromString(requestsTo(kEdit).last().value(QStringLiteral("config")));
    }
};

} // namespace

class TestWidgetInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loadNewExistingAndUnreadable();
    void submitNewClosesWithTheCreatedWidget();
    void submitExistingStoresAndStaysOpen();
    void pictureNeverReplacesASharedOne_data();
    void pictureNeverReplacesASharedOne();
    void pictureAndLogoFailuresEndBusy_data();
    void pictureAndLogoFailuresEndBusy();
    void deletedPictureFallsBackToTheDefault();
    void logoStoresItsAddress();
    void pictureUpload_data();
    void pictureUpload();
    void newFormShowsOnlyWhatANewWidgetHas();
    void okWithoutANameSaysSo_data();
    void okWithoutANameSaysSo();
    void everyFieldReachesTheConfig();
    void newWidgetConfigFollowsTheForm_data();
    void newWidgetConfigFollowsTheForm();
    void defaultTextsRefillOnlyWhenBothAreEmpty();
    void singlePageHidesTheLandingOptions();
    void homeArticles();
    void unreadArticlesAreSaidAndReadAgain();
    void saveAfterUnreadArticlesKeepsTheChosenOnes();
    void colorDialogTakesHexSuggestionsAndPicks();
    void typingStaysInTheClickedField();
    void leavingWithUnsavedEditsAsks_data();
    void leavingWithUnsavedEditsAsks();

private:
    WidgetInfoScreen *screen(const QString &au, const std::optional<MWidget> &widget,
                             QList<HelpCat> categories = {});
    WidgetInfoScreen *screenOf(WiInfoBloc &bloc);

    test::StoreFixture m_store;
    test::UiFixture m_f;
    std::unique_ptr<WidgetInfoScreen> m_screen;
    std::optional<QString> m_nextArticle;
};

void TestWidgetInfo::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
}

void TestWidgetInfo::cleanup() {
    // The screen goes first because it was built on the UI that the next line drops.
    m_screen.reset();
    m_f.reset();
}

// A screen drawn from a given state: its own state holder never asks the service.
WidgetInfoScreen *TestWidgetInfo::screen(const QString &au, const std::optional<MWidget> &widget,
                                         QList<HelpCat> categories) {
    WidgetInfoScreen::Setup setup;
    setup.au = au;
    // Choosing an article is replaced by a function that answers at once with m_nextArticle, so no
    // case waits for a person to pick one.
    setup.chooseArticle = [this](QWidget *, const QList<HelpCat> &) { return m_nextArticle; };
    // A second call within a case destroys the earlier screen, and the pointer returned for it
    // must not be used any more.
    m_screen = std::make_unique<WidgetInfoScreen>(*m_f.ui, setup, nullptr, false);
    m_screen->resize(600, 900);
    m_screen->show();
    WiInfoShow state;
    state.widget = widget;
    state.categories = std::move(categories);
    // The state is handed over directly, so a case controls exactly which widget and articles the
    // form sees. Without a widget the form shows its defaults.
    m_screen->showState(state);
    return m_screen.get();
}

// A screen that draws every state of a holder over fakes.
WidgetInfoScreen *TestWidgetInfo::screenOf(WiInfoBloc &bloc) {
    WidgetInfoScreen *drawn = screen(QStringLiteral("w1"), std::nullopt);
    // The holder may already have changed before the screen existed, so its current state is drawn
    // once by hand and later ones through the signal.
    drawn->showState(bloc.state());
    // The screen is the context of the connection, so drawing stops when the screen goes. The
    // holder is captured by reference, which is fine because the call comes from its own signal.
    connect(&bloc, &BlocBase::stateChanged, drawn, [drawn, &bloc] { drawn->showState(bloc.state()); });
    return drawn;
}

void TestWidgetInfo::loadNewExistingAndUnreadable() {
    BlocFixture made(QStringLiteral("new"));
    // The fakes answer while the event is being added, so the state can be checked on the next
    // line without waiting.
    made.bloc->add(WiInfoLoad{});
    QVERIFY(!made.shown().widget);
    // A widget not yet made has nothing to read, so loading it must not reach the service.
    QVERIFY(made.client.requests.isEmpty());

    BlocFixture existing;
    existing.client.files.insert(kHelpFile, HelpCat::listToJson(categories(2)));
    existing.bloc->add(WiInfoLoad{});
    QCOMPARE(existing.shown().widget, storedWidget());
    QCOMPARE(existing.shown().categories, categories(2));

    BlocFixture unreadable;
    // Without an answer the load fails and the state is no longer a WiInfoShow. Loading again on
    // the same holder must recover once the service answers.
    unreadable.client.answers.remove(kGetWidget);
    unreadable.bloc->add(WiInfoLoad{});
    QVERIFY(std::holds_alternative<WiInfoLoadFailed>(unreadable.bloc->state()));
    unreadable.client.answerOk(kGetWidget, widgetJson(storedWidget()));
    unreadable.bloc->add(WiInfoLoad{});
    QVERIFY(std::holds_alternative<WiInfoShow>(unreadable.bloc->state()));
}

void TestWidgetInfo::submitNewClosesWithTheCreatedWidget() {
    BlocFixture fixture(QStringLiteral("new"));
    fixture.bloc->add(WiInfoLoad{});
    MWidget draft;
    draft.title = QStringLiteral("Hi");
    fixture.bloc->add(WiInfoSubmitData{draft}); // no name: nothing is sent
    QVERIFY(fixture.requestsTo(kNew).isEmpty());

    draft.name = QStringLiteral("Lumo");
    fixture.bloc->add(WiInfoSubmitData{draft});
    // No answer is prepared for the creation yet, so this attempt fails. The page must stay open
    // and stop showing that it is saving, so that the user can try again.
    QCOMPARE(fixture.shown().problem, WiInfoProblem::CreateFailed);
    QVERIFY(!fixture.shown().saving);
    QCOMPARE(fixture.requestsTo(kNew).last().value(QStringLiteral("au")), QStringLiteral("opdemo"));

    MWidget created = draft;
    created.au = QStringLiteral("wiNew");
    // The code of the new widget exists only in the service's answer. Finding wiNew in the closing
    // state shows that the answer is passed on and not the draft.
    fixture.client.answerOk(kNew, widgetJson(created));
    fixture.bloc->add(WiInfoSubmitData{draft});
    // The page has left its showing state, so shown() would throw here; get_if gives null for any
    // other state instead.
    const auto *closing = std::get_if<WiInfoClosePage>(&fixture.bloc->state());
    QVERIFY(closing && closing->created);
    QCOMPARE(closing->created->au, QStringLiteral("wiNew"));
}

void TestWidgetInfo::submitExistingStoresAndStaysOpen() {
    BlocFixture fixture;
    fixture.bloc->add(WiInfoLoad{});
    MWidget changed = storedWidget();
    changed.name = QStringLiteral("Nova Books 2");
    fixture.client.answerStatus(kEdit, QStringLiteral("Fail"));
    // Connected after the load, so the count covers only the states of the failing submit.
    QSignalSpy states(fixture.bloc.get(), &BlocBase::stateChanged);
    fixture.bloc->add(WiInfoSubmitData{changed});
    QCOMPARE(fixture.shown().problem, WiInfoProblem::StoreFailed);
    // A refused change must not enter the state, or the page would take the new name for a stored
    // one.
    QCOMPARE(fixture.shown().widget->name, QStringLiteral("Nova Books"));
    QVERIFY(!fixture.shown().saving && !fixture.shown().saved);
    QCOMPARE(states.count(), 2); // busy, then the failure

    fixture.client.answerOk(kEdit, Json(true));
    fixture.bloc->add(WiInfoSubmitData{changed});
    QVERIFY(fixture.shown().saved);
    // The earlier failure has to be cleared by the next success.
    QCOMPARE(fixture.shown().problem, WiInfoProblem::None);
    QCOMPARE(fixture.shown().widget->name, QStringLiteral("Nova Books 2"));
    QCOMPARE(fixture.requestsTo(kEdit).last().value(QStringLiteral("au")), QStringLiteral("opdemo"));
}

void TestWidgetInfo::pictureNeverReplacesASharedOne_data() {
    QTest::addColumn<std::optional<QString>>("current");
    // The name sent as the picture to replace. An empty text means that nothing is replaced.
    QTest::addColumn<QString>("replaced");
    QTest::newRow("own picture") << std::optional<QString>(QStringLiteral("4417")) << QStringLiteral("4417");
    QTest::newRow("no picture") << std::optional<QString>() << QString();
    // "defwi" and "none" are values that other widgets may carry too and not a picture of this
    // one, so they are never named as replaced.
    QTest::newRow("default") << std::optional<QString>(QStringLiteral("defwi")) << QString();
    QTest::newRow("none") << std::optional<QString>(QStringLiteral("none")) << QString();
}

void TestWidgetInfo::pictureNeverReplacesASharedOne() {
    QFETCH(std::optional<QString>, current);
    QFETCH(QString, replaced);
    BlocFixture fixture;
    MWidget widget = storedWidget();
    widget.config.picture = current;
    fixture.client.answerOk(kGetWidget, widgetJson(widget));
    fixture.client.answerOk(kPhoto, Json("ok"));
    fixture.bloc->add(WiInfoLoad{});
    fixture.bloc->add(WiInfoNewProfilePhoto{QByteArray("jpeg")});
    const auto upload = fixture.requestsTo(kPhoto).last();
    // The request names the old picture only when it is the widget's own: 4417 is sent as it is,
    // the three other rows send an empty text.
    QCOMPARE(upload.value(QStringLiteral("lastp")), replaced);
    QCOMPARE(upload.value(QStringLiteral("au")), QStringLiteral("itswidget"));
    const QString name = upload.value(QStringLiteral("newp"));
    // The new name is made on this side and sent with the upload. The same 25 characters must then
    // be stored in the config, otherwise the widget would point to a picture that does not exist.
    QCOMPARE(name.size(), 25);
    QCOMPARE(upload.file, std::optional<QByteArray>(QByteArray("jpeg")));
    QCOMPARE(fixture.storedConfig().picture, std::optional<QString>(name));
    // The store that follows an upload goes out under w1, while a submitted form goes out under
    // the operator's opdemo.
    QCOMPARE(fixture.requestsTo(kEdit).last().value(QStringLiteral("au")), QStringLiteral("w1"));
    QVERIFY(!fixture.shown().pictureBusy);
    QCOMPARE(fixture.shown().problem, WiInfoProblem::None);
}

void TestWidgetInfo::pictureAndLogoFailuresEndBusy_data() {
    QTest::addColumn<bool>("logo");
    // The path that is left without an answer in that row.
    QTest::addColumn<QString>("failing");
    QTest::newRow("picture upload") << false << kPhoto;
    QTest::newRow("picture store") << false << kEdit;
    QTest::newRow("logo upload") << true << kLanding;
    QTest::newRow("logo store") << true << kEdit;
}

void TestWidgetInfo::pictureAndLogoFailuresEndBusy() {
    QFETCH(bool, logo);
    QFETCH(QString, failing);
    BlocFixture fixture;
    fixture.client.answerOk(kPhoto, Json("ok"));
    fixture.client.answerOk(kLanding, Json("http://127.0.0.1/pictures/landing/l1.png"));
    fixture.bloc->add(WiInfoLoad{});
    // Every step has an answer first and then exactly one is taken away, so the failure happens at
    // the step the row names. The load is already done and not affected.
    fixture.client.answers.remove(failing);
    // Filled from here on with the busy flag of each new state, leaving out the states of the
    // load.
    QList<bool> busy;
    connect(fixture.bloc.get(), &BlocBase::stateChanged, this,
            [&] { busy.append(logo ? fixture.shown().landingBusy : fixture.shown().pictureBusy); });
    if (logo)
        fixture.bloc->add(WiInfoNewLandingPhoto{QByteArray("png")});
    else
        fixture.bloc->add(WiInfoNewProfilePhoto{QByteArray("jpeg")});
    // One state when the work starts and one when it fails. A busy flag left at true would block
    // the picture or logo on the page for good.
    QCOMPARE(busy, (QList<bool>{true, false}));
    QCOMPARE(fixture.shown().problem, logo ? WiInfoProblem::LogoFailed : WiInfoProblem::PictureFailed);
    // Holds for the store rows too: the upload went through there, yet the widget keeps its old
    // picture because the config was not stored.
    QCOMPARE(fixture.shown().widget, storedWidget());
}

void TestWidgetInfo::deletedPictureFallsBackToTheDefault() {
    BlocFixture fixture;
    fixture.bloc->add(WiInfoLoad{});
    // The old picture's removal is not needed for the widget to show the default.
    fixture.bloc->add(WiInfoDeleteProfilePhoto{});
    // The upload path has no answer in this case, so this request fails. The config is stored with
    // "defwi" all the same, and no problem is shown.
    const auto upload = fixture.requestsTo(kPhoto).last();
    QCOMPARE(upload.value(QStringLiteral("newp")), QStringLiteral("defwi"));
    QCOMPARE(upload.value(QStringLiteral("lastp")), QStringLiteral("4417"));
    QVERIFY(!upload.file);
    QCOMPARE(fixture.storedConfig().picture, std::optional<QString>(QStringLiteral("defwi")));
    QCOMPARE(fixture.shown().problem, WiInfoProblem::None);
}

void TestWidgetInfo::logoStoresItsAddress() {
    BlocFixture fixture;
    const QString address = QStringLiteral("http://127.0.0.1/pictures/landing/l1.png");
    // The service answers a logo upload with the address of the picture, and that address goes
    // into the config unchanged.
    fixture.client.answerOk(kLanding, Json(address.toStdString()));
    fixture.bloc->add(WiInfoLoad{});
    fixture.bloc->add(WiInfoNewLandingPhoto{QByteArray("png")});
    QCOMPARE(fixture.requestsTo(kLanding).last().value(QStringLiteral("wiau")), QStringLiteral("w1"));
    QCOMPARE(fixture.storedConfig().landingphoto, std::optional<QString>(address));
    // The stored widget has its logo switched off, so the upload must also have turned it on.
    QVERIFY(fixture.storedConfig().landingphotoEn);
    QVERIFY(!fixture.shown().landingBusy);
}

void TestWidgetInfo::pictureUpload_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QSize>("sent"); // empty: sent as chosen
    // 200 pixels is the greatest width that is sent untouched. The height does not matter, as 300
    // shows.
    QTest::newRow("200 wide goes as chosen") << pictureBytes(200, 300) << QSize();
    // The height follows the width: 301 * 200 / 201 is about 299.5 and becomes 300.
    QTest::newRow("201 wide is scaled") << pictureBytes(201, 301) << QSize(200, 300);
    // Here the height works out at 3 * 200 / 1000 = 0.6. It must end as 1, since a picture without
    // height could not be encoded.
    QTest::newRow("wide and flat") << pictureBytes(1000, 3) << QSize(200, 1);
    QTest::newRow("jpeg 640x480") << pictureBytes(640, 480, "JPEG") << QSize(200, 150);
}

void TestWidgetInfo::pictureUpload() {
    QFETCH(QByteArray, chosen);
    QFETCH(QSize, sent);
    const std::optional<QByteArray> upload = widgetPictureUpload(chosen);
    QVERIFY(upload);
    // A default QSize counts as empty and stands for the rows where the bytes must come back
    // unchanged, without being encoded again.
    if (sent.isEmpty()) {
        QCOMPARE(*upload, chosen);
        return;
    }
    // A scaled picture is sent as JPEG even if a PNG was chosen.
    QVERIFY(upload->startsWith("\xFF\xD8")); // JPEG
    QCOMPARE(QImage::fromData(*upload).size(), sent);
}

void TestWidgetInfo::newFormShowsOnlyWhatANewWidgetHas() {
    // Bytes that cannot be decoded give no upload at all.
    QVERIFY(!widgetPictureUpload("not a picture"));
    WidgetInfoScreen *shown = screen(QStringLiteral("new"), std::nullopt, categories(2));
    // isHidden asks whether the widget itself was hidden, whatever its parents do, so the answer
    // does not depend on scrolling or on the window.
    QVERIFY(shown->cameraButton()->isHidden() && shown->deletePictureButton()->isHidden());
    QVERIFY(shown->landingSection()->isHidden());
    QVERIFY(shown->positionSection()->isHidden());
    QVERIFY(shown->articlesSection()->isHidden());
    // The default texts are Persian although this UI runs in English.
    QCOMPARE(shown->titleField()->text(), QStringLiteral("سلام👋"));
    QCOMPARE(shown->descriptionField()->text(), QStringLiteral("در اولین فرصت پاسخگو هستیم!"));
    QVERIFY(shown->tabCard(QStringLiteral("1"))->isChecked());
    QVERIFY(shown->patternTile(QStringLiteral("none"))->isChecked());
    // OK without a name sends nothing.
    QSignalSpy created(shown, &WidgetInfoScreen::widgetCreated);
    QTest::mouseClick(shown->okButton(), Qt::LeftButton);
    QVERIFY(!shown->okButton()->isBusy());
    QCOMPARE(created.count(), 0);
}

void TestWidgetInfo::okWithoutANameSaysSo_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    // Blanks count as no name, so a test for an empty text alone would not be enough.
    QTest::newRow("only blanks") << QStringLiteral("   ");
}

// OK without a name sends nothing, and says why: the line under the field, the keyboard in the field.
void TestWidgetInfo::okWithoutANameSaysSo() {
    QFETCH(QString, name);
    WidgetInfoScreen *shown = screen(QStringLiteral("new"), std::nullopt);
    // Keyboard focus works only in the active window, and the focus is checked below.
    QApplication::setActiveWindow(shown);
    shown->nameField()->setText(name);
    // The focus starts in another field, so finding it in the name field later proves that OK
    // moved it.
    shown->titleField()->setFocus();
    QVERIFY(shown->nameNeededLine()->isHidden());
    QTest::mouseClick(shown->okButton(), Qt::LeftButton);
    QVERIFY(!shown->nameNeededLine()->isHidden());
    QCOMPARE(shown->nameNeededLine()->text(), m_f.texts->wiInfoNameNeeded());
    QTRY_VERIFY(shown->nameField()->hasFocus());
    QVERIFY(!shown->okButton()->isBusy());
    // Typing the name takes the line away.
    QTest::keyClicks(shown->nameField(), QStringLiteral("Lumo"));
    QVERIFY(shown->nameNeededLine()->isHidden());
}

void TestWidgetInfo::everyFieldReachesTheConfig() {
    WidgetInfoScreen *shown = screen(QStringLiteral("w1"), storedWidget());
    QCOMPARE(shown->nameField()->text(), QStringLiteral("Nova Books"));
    QVERIFY(!shown->landingSection()->isHidden());
    // The row with the logo appears only once the logo switch is on.
    QVERIFY(shown->logoRow()->isHidden());
    shown->nameField()->setText(QStringLiteral("Nova Books 2"));
    QTest::mouseClick(shown->logoSwitch(), Qt::LeftButton);
    QVERIFY(!shown->logoRow()->isHidden());
    // The operators start switched on, so this click turns them off, whereas the voice click below
    // turns a setting on.
    QTest::mouseClick(shown->operatorsSwitch(), Qt::LeftButton);
    QTest::mouseClick(shown->choiceButton(QStringLiteral("en")), Qt::LeftButton);
    QTest::mouseClick(shown->voiceSwitch(), Qt::LeftButton);
    QTest::mouseClick(shown->choiceButton(QStringLiteral("left")), Qt::LeftButton);
    // The label of the side margin names the chosen side, so it has to change with the position.
    QCOMPARE(shown->sideMarginLabel()->text(), QStringLiteral("Widget Left margin"));
    QCOMPARE(shown->bottomMarginField()->text(), QStringLiteral("20"));
    // Both margins are emptied first, since typing into a filled field would add to its text.
    shown->bottomMarginField()->clear();
    shown->sideMarginField()->clear();
    // Typed key by key so that the field's own rules apply: the letter is dropped and "45" stays.
    // In the next line the sixth digit is refused and "12345" stays.
    QTest::keyClicks(shown->bottomMarginField(), QStringLiteral("4a5"));
    QTest::keyClicks(shown->sideMarginField(), QStringLiteral("123456"));
    QCOMPARE(shown->bottomMarginField()->text(), QStringLiteral("45"));
    QCOMPARE(shown->sideMarginField()->text(), QStringLiteral("12345"));
    QTest::mouseClick(shown->patternTile(QStringLiteral("pt7")), Qt::LeftButton);
    // The tiles exclude each other, so choosing one must clear the former choice.
    QVERIFY(!shown->patternTile(QStringLiteral("none"))->isChecked());
    shown->setThemeColor(QColor::fromRgba(0xFF00BCD4));
    shown->titleField()->setText(QStringLiteral("Welcome"));

    // Starts from the stored widget and changes only what was edited. Anything the form loses or
    // resets on the way shows up as a difference.
    MWidget expected = storedWidget();
    expected.name = QStringLiteral("Nova Books 2");
    expected.title = QStringLiteral("Welcome");
    WiConfig &config = expected.config;
    config.landingphotoEn = true;
    config.showOperatorsOnLanding = false;
    config.lang = QStringLiteral("en");
    config.enaVoice = true; // stored false, switched on
    config.pos = QStringLiteral("left");
    config.posb = QStringLiteral("45");
    config.posr = QStringLiteral("12345");
    config.pattern = QStringLiteral("pt7");
    config.color = QColor::fromRgba(0xFF00BCD4);
    MWidget sent = shown->composed();
    QCOMPARE(sent, expected);
    // The text form is compared as well, because that is what goes to the service.
    QCOMPARE(sent.config.toString(), expected.config.toString());

    // Rebuilding with the widget again (after an upload, say) keeps the edits.
    WiInfoShow again;
    again.widget = storedWidget();
    shown->showState(again);
    QCOMPARE(shown->composed(), expected);
}

void TestWidgetInfo::newWidgetConfigFollowsTheForm_data() {
    QTest::addColumn<QString>("lang");
    // The title expected for the department that a new widget starts with.
    QTest::addColumn<QString>("department");
    QTest::newRow("fa") << QStringLiteral("fa") << QStringLiteral("گفتگوی آنلاین");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Online Chat");
}

void TestWidgetInfo::newWidgetConfigFollowsTheForm() {
    QFETCH(QString, lang);
    QFETCH(QString, department);
    WidgetInfoScreen *shown = screen(QStringLiteral("new"), std::nullopt);
    shown->nameField()->setText(QStringLiteral("Lumo"));
    QTest::mouseClick(shown->choiceButton(lang), Qt::LeftButton);
    // The file switch starts on and is turned off here. The voice switch is left alone and must
    // arrive as on.
    QTest::mouseClick(shown->fileSwitch(), Qt::LeftButton);
    QTest::mouseClick(shown->tabCard(QStringLiteral("0")), Qt::LeftButton);
    QTest::mouseClick(shown->patternTile(QStringLiteral("pt2")), Qt::LeftButton);
    QVERIFY(shown->landingSection()->isHidden()); // a widget not yet made has no landing options
    const MWidget sent = shown->composed();
    // The code is given by the service on creation, so a composed new widget has none.
    QVERIFY(sent.au.isEmpty());
    QCOMPARE(sent.name, QStringLiteral("Lumo"));
    QCOMPARE(sent.config.lang, lang);
    QVERIFY(!sent.config.enaFile);
    QVERIFY(sent.config.enaVoice);
    QCOMPARE(sent.config.tabMode, QStringLiteral("0"));
    QCOMPARE(sent.config.pattern, QStringLiteral("pt2"));
    // No colour was chosen, so this is the default theme colour of a new widget.
    QCOMPARE(sent.config.color, std::optional<QColor>(QColor::fromRgba(0xFF448AFF)));
    // A new widget starts with one department, whose title follows the language chosen for the
    // widget and not that of the UI.
    QCOMPARE(sent.config.departements.size(), 1);
    QCOMPARE(sent.config.departements[0].code, QStringLiteral("firstDefault"));
    QCOMPARE(sent.config.departements[0].title, department);
    // Three code points, a woman, a zero width joiner and a laptop, which are shown as one emoji.
    // Written as numbers so that the joiner cannot get lost unseen.
    QCOMPARE(sent.config.departements[0].image, QStringLiteral("\U0001F469\u200D\U0001F4BB"));
}

void TestWidgetInfo::defaultTextsRefillOnlyWhenBothAreEmpty() {
    MWidget widget = storedWidget();
    WidgetInfoScreen *shown = screen(QStringLiteral("w1"), widget);
    shown->titleField()->clear();
    // The click has nothing to do with the texts; it only makes the form update, which is when
    // empty texts are looked at. With the description still filled, an emptied title is taken as
    // the user's wish.
    QTest::mouseClick(shown->voiceSwitch(), Qt::LeftButton);
    QVERIFY(shown->titleField()->text().isEmpty());
    QCOMPARE(shown->descriptionField()->text(), QStringLiteral("Ask us"));
    shown->descriptionField()->clear();
    // Now both texts are empty, and the same kind of update puts both defaults back.
    QTest::mouseClick(shown->voiceSwitch(), Qt::LeftButton);
    QCOMPARE(shown->titleField()->text(), QStringLiteral("سلام👋"));
    QCOMPARE(shown->descriptionField()->text(), QStringLiteral("در اولین فرصت پاسخگو هستیم!"));
}

void TestWidgetInfo::singlePageHidesTheLandingOptions() {
    MWidget widget = storedWidget();
    widget.config.tabMode = QStringLiteral("1");
    // The logo is on, but tab mode "1" has no landing page and its options stay hidden. Changing
    // to "0" shows the logo row at once, so the setting was kept while it could not be seen.
    widget.config.landingphotoEn = true;
    WidgetInfoScreen *shown = screen(QStringLiteral("w1"), widget);
    QVERIFY(shown->landingSection()->isHidden());
    QVERIFY(!shown->cameraButton()->isHidden() && !shown->positionSection()->isHidden());
    QTest::mouseClick(shown->tabCard(QStringLiteral("0")), Qt::LeftButton);
    QVERIFY(!shown->landingSection()->isHidden());
    QVERIFY(!shown->logoRow()->isHidden());
}

void TestWidgetInfo::homeArticles() {
    MWidget widget = storedWidget();
    // The second code comes before the first on purpose, and "gone" is a code that no category
    // has.
    widget.config.mAr = {QStringLiteral("q2"), QStringLiteral("q1"), QStringLiteral("gone")};
    WidgetInfoScreen *shown = screen(QStringLiteral("w1"), widget, categories(6));
    // Watches the model for broken signals and indexes until the function ends, so it also covers
    // the redraw with five articles below.
    QAbstractItemModelTester tester(shown->articleList()->model());
    QAbstractItemModel *model = shown->articleList()->model();
    QCOMPARE(model->rowCount(), 2); // a code no longer in the help center lists nothing
    // The rows follow the order of the codes in the widget, not that of the help center.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Question 2"));
    QVERIFY(!shown->addArticleButton()->isHidden());

    // Choosing goes through the state holder, which puts the codes into the widget.
    const QStringList listed = widget.config.mAr;
    // An empty result means that there is nothing to change, here because the code is already
    // listed.
    QCOMPARE(HomeArticleListModel::withArticle(listed, QStringLiteral("q1")), std::nullopt);
    // A new code goes to the end. Codes without an article, like "gone", stay in the list even
    // though no row shows them.
    QCOMPARE(HomeArticleListModel::withArticle(listed, QStringLiteral("q6")),
             std::optional<QStringList>(listed + QStringList{QStringLiteral("q6")}));
    // Removal takes out every occurrence of the code, not just the first.
    QCOMPARE(HomeArticleListModel::withoutArticle(
                 {QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q1")}, QStringLiteral("q1")),
             QStringList{QStringLiteral("q2")});
    BlocFixture holder;
    holder.bloc->add(WiInfoLoad{});
    // The event carries the complete new list, so it replaces the old one instead of adding to it.
    holder.bloc->add(WiInfoArticlesChanged{{QStringLiteral("q6")}});
    QCOMPARE(holder.shown().widget->config.mAr, QStringList{QStringLiteral("q6")});
    QVERIFY(holder.requestsTo(kEdit).isEmpty()); // stored with the next OK only

    // With the articles in the holder, additions and removals go through it.
    WiInfoShow five;
    five.widget = widget;
    // Five articles are the limit, kept in two places: the button to add one disappears, and
    // withArticle refuses a sixth.
    five.widget->config.mAr = {QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q3"),
                               QStringLiteral("q4"), QStringLiteral("q5")};
    five.categories = categories(6);
    shown->showState(five);
    QCOMPARE(model->rowCount(), 5);
    QVERIFY(shown->addArticleButton()->isHidden());
    QCOMPARE(HomeArticleListModel::withArticle(five.widget->config.mAr, QStringLiteral("q6")), std::nullopt);
    // The two lists of categories both contain q1, and a code found in two places gives two rows.
    QCOMPARE(HomeArticleListModel::shown({QStringLiteral("q1")}, categories(2) + categories(1)).size(), 2);
}

namespace {

// Both codes exist in the help center that answers later, in another order than there, so a list
// rebuilt from the help center would be noticed.
MWidget widgetWithArticles() {
    MWidget widget = storedWidget();
    widget.config.mAr = {QStringLiteral("q2"), QStringLiteral("q1")};
    return widget;
}

// A widget that reads, with a help center that does not.
struct UnreadArticles : BlocFixture {
    // Runs after the base has prepared its answers, replaces the widget's answer and then loads. A
    // case therefore starts with the failed articles already in the state.
    UnreadArticles() {
        client.answerOk(kGetWidget, widgetJson(widgetWithArticles()));
        client.unreachable.insert(kHelpFile);
        bloc->add(WiInfoLoad{});
    }
    // Only makes the help center readable. The holder learns of it when a case adds
    // WiInfoReadArticles.
    void helpCenterAnswers() {
        client.unreachable.remove(kHelpFile);
        client.files.insert(kHelpFile, HelpCat::listToJson(categories(3)));
    }
};

} // namespace

void TestWidgetInfo::unreadArticlesAreSaidAndReadAgain() {
    UnreadArticles holder;
    // A help center that fails must not fail the load of the widget.
    QCOMPARE(holder.shown().widget, widgetWithArticles());
    QVERIFY(holder.shown().articlesFailed);
    WidgetInfoScreen *shown = screenOf(*holder.bloc);
    RetryPanel *notice = shown->articlesRetryPanel();
    // isVisible also needs every parent to be shown, a stronger check than the isHidden used in
    // other cases. The screen was shown in screen().
    QVERIFY(shown->articlesSection()->isVisible());
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("retryText"))->text(),
             m_f.texts->wiInfoArticlesFailed());
    QVERIFY(!shown->articleList()->isVisible());
    QVERIFY(!shown->addArticleButton()->isVisible()); // nothing to choose from
    // The rest of the form was read and stays editable.
    QVERIFY(shown->nameField()->isEnabled() && !shown->nameField()->isReadOnly());
    // An edit not stored anywhere, typed before the retries to see at the end whether the redraws
    // leave it alone.
    QTest::keyClicks(shown->nameField(), QStringLiteral(" 2"));
    QSignalSpy retries(notice, &RetryPanel::retryRequested);
    // The click ends at the signal, as this holder is not behind the screen's buttons. The event
    // it stands for is added by hand below.
    QTest::mouseClick(notice->retryButton(), Qt::LeftButton);
    QCOMPARE(retries.count(), 1);

    holder.bloc->add(WiInfoReadArticles{}); // still unreachable
    QVERIFY(holder.shown().articlesFailed);
    QVERIFY(notice->isVisible());

    holder.helpCenterAnswers();
    holder.bloc->add(WiInfoReadArticles{});
    QVERIFY(!holder.shown().articlesFailed);
    QCOMPARE(holder.shown().categories, categories(3));
    // Reading the whole page again would fetch the widget a second time and could overwrite what
    // the user has typed.
    QCOMPARE(holder.requestsTo(kGetWidget).size(), 1); // only the articles were read again
    QVERIFY(!notice->isVisible());
    QCOMPARE(shown->articleList()->model()->rowCount(), 2);
    QCOMPARE(shown->articleList()->model()->index(0, 0).data().toString(), QStringLiteral("Question 2"));
    QVERIFY(shown->addArticleButton()->isVisible());
    // Three states were drawn since the typing or the retry began at the latest, and the name
    // still carries the edit.
    QCOMPARE(shown->nameField()->text(), QStringLiteral("Nova Books 2"));
}

void TestWidgetInfo::saveAfterUnreadArticlesKeepsTheChosenOnes() {
    UnreadArticles holder;
    WidgetInfoScreen *shown = screenOf(*holder.bloc);
    shown->nameField()->setText(QStringLiteral("Nova Books 2"));
    // The list of articles on the screen is empty here. composed() must take the codes from the
    // widget and not from the visible rows, otherwise saving the name would wipe the chosen
    // articles.
    holder.bloc->add(WiInfoSubmitData{shown->composed()});
    QCOMPARE(holder.requestsTo(kEdit).size(), 1);
    QCOMPARE(holder.requestsTo(kEdit).last().value(QStringLiteral("name")), QStringLiteral("Nova Books 2"));
    // Checked in the request and in the state, since losing the codes in either would lose them
    // for the user with the next save.
    QCOMPARE(holder.storedConfig().mAr, widgetWithArticles().config.mAr);
    QCOMPARE(holder.shown().widget->config.mAr, widgetWithArticles().config.mAr);
    QVERIFY(holder.shown().articlesFailed); // a save is no read of the help center
    QVERIFY(shown->articlesRetryPanel()->isVisible());
}

void TestWidgetInfo::colorDialogTakesHexSuggestionsAndPicks() {
    WidgetInfoScreen *shown = screen(QStringLiteral("w1"), storedWidget());
    ColorPickDialog dialog(shown->form().color, *m_f.texts, *m_f.focus, shown);
    // The dialog reports each change while it is open, so the form can be checked after every step
    // without closing it.
    connect(&dialog, &ColorPickDialog::colorChanged, shown, &WidgetInfoScreen::setThemeColor);
    QCOMPARE(dialog.hexField()->text(), QStringLiteral("#FF5252"));
    dialog.hexField()->clear();
    // The keys arrive one by one, and neither "#" nor "#g" is a colour, so the form keeps the one
    // it had.
    QTest::keyClicks(dialog.hexField(), QStringLiteral("#g"));
    QCOMPARE(shown->form().color, QColor::fromRgba(0xFFFF5252)); // not a colour: ignored
    dialog.hexField()->clear();
    // The field passes through unfinished texts on the way to the full colour. Rewriting it in
    // between would disturb the typing, which is why the small letters must still be there
    // afterwards.
    QTest::keyClicks(dialog.hexField(), QStringLiteral("#00ff00"));
    QCOMPARE(shown->form().color, QColor::fromRgba(0xFF00FF00));
    QCOMPARE(dialog.hexField()->text(), QStringLiteral("#00ff00")); // typed text stays as typed
    QCOMPARE(dialog.suggestions().size(), 6);
    QTest::mouseClick(dialog.suggestions().at(4), Qt::LeftButton);
    QCOMPARE(shown->form().color, QColor::fromRgba(0xFFFF4081));
    // A picked colour, unlike a typed one, is written into the field in capitals.
    QCOMPARE(dialog.hexField()->text(), QStringLiteral("#FF4081"));
    // Moves the choice in the area by keyboard. The exact colour is left open; it has to differ,
    // stay opaque and appear in the hex field.
    QTest::keyClick(dialog.area(), Qt::Key_Down);
    QVERIFY(shown->form().color != QColor::fromRgba(0xFFFF4081));
    QCOMPARE(shown->form().color.alpha(), 255);
    QCOMPARE(dialog.hexField()->text(), shown->form().color.name().toUpper());
}

// The margins keep the focus on the wide layout; a click into another field must still take the typing.
void TestWidgetInfo::typingStaysInTheClickedField() {
    WidgetInfoScreen *shown = screen(QStringLiteral("w1"), storedWidget());
    shown->resize(600, 2400); // every field in sight, as scrolling to it would put it
    QApplication::setActiveWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // The margin field is known to the focus registry under this name, so the registry is able to
    // bring the focus back to it. The clicks below check that it does not.
    QCOMPARE(m_f.focus->focusNode(QStringLiteral("yAxisController")), shown->bottomMarginField());
    QLineEdit *margin = shown->bottomMarginField();
    QTest::mouseClick(margin, Qt::LeftButton);
    QTRY_VERIFY(margin->hasFocus());
    margin->clear();
    // The margin has been used last, which is the situation in which it might take the focus back
    // from the next field.
    QTest::keyClicks(margin, QStringLiteral("35"));
    for (QLineEdit *other : {shown->nameField(), shown->titleField()}) {
        const QString before = other->text();
        QTest::mouseClick(other, Qt::LeftButton);
        QTRY_VERIFY(other->hasFocus());
        QCoreApplication::processEvents(); // anything the registry put off runs now
        QVERIFY(other->hasFocus());
        // The click put the cursor somewhere inside the text. Moving it to the end makes the
        // expected result simply the old text with " 2" after it.
        other->end(false);
        // The keys go to whichever widget has the focus and not straight to the clicked field. If
        // the margin had taken the focus back, its text would no longer be "35".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 2"));
        QCOMPARE(other->text(), before + QStringLiteral(" 2"));
        QCOMPARE(margin->text(), QStringLiteral("35"));
    }
    // Tab goes on through the screen as well.
    QTest::mouseClick(margin, Qt::LeftButton);
    QTRY_VERIFY(margin->hasFocus());
    // Only leaving the margin matters here, not which widget comes next. The focus must also still
    // be there after the pending events have run.
    QTest::keyClick(margin, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(next && next != margin);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), next);
}

void TestWidgetInfo::leavingWithUnsavedEditsAsks_data() {
    QTest::addColumn<QString>("au");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("byEscape");
    // What the question is answered with: 0 stays and 1 leaves, while the escape value closes the
    // question without a choice, which counts as staying. Rows that do not ask never use it.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("leaves");
    const int escape = test::DialogAnswerer::kEscape;
    QTest::newRow("nothing changed") << "w1"
                                     << "" << false << 0 << false << true;
    QTest::newRow("name, stay") << "w1"
                                << "name" << false << 0 << true << false;
    QTest::newRow("name, escape on the question") << "w1"
                                                  << "name" << true << escape << true << false;
    QTest::newRow("name, leave") << "w1"
                                 << "name" << true << 1 << true << true;
    QTest::newRow("pattern, stay") << "w1"
                                   << "pattern" << false << 0 << true << false;
    QTest::newRow("margin, stay") << "w1"
                                  << "margin" << true << 0 << true << false;
    QTest::newRow("articles, stay") << "w1"
                                    << "articles" << false << 0 << true << false;
    // Once the service has taken the edit there is nothing left to lose, so the page closes
    // without a question. The next row is its counterpart: a refused edit still counts as unsaved.
    QTest::newRow("edited then stored") << "w1"
                                        << "stored" << true << 0 << false << true;
    QTest::newRow("edit refused") << "w1"
                                  << "refused" << false << 0 << true << false;
    // The default texts of a new form are not edits of the user and must not cause a question.
    QTest::newRow("new widget untouched") << "new"
                                          << "" << true << 0 << false << true;
    QTest::newRow("new widget named, stay") << "new"
                                            << "name" << false << 0 << true << false;
}

// Back or Escape with edits the service does not have asks once whether to drop them; staying keeps them.
void TestWidgetInfo::leavingWithUnsavedEditsAsks() {
    QFETCH(QString, au);
    QFETCH(QString, edit);
    QFETCH(bool, byEscape);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(bool, leaves);
    BlocFixture fixture(au);
    fixture.client.files.insert(kHelpFile, HelpCat::listToJson(categories(2)));
    if (edit == QLatin1String("refused")) fixture.client.answerStatus(kEdit, QStringLiteral("Fail"));
    // The screen is connected before the load, so it draws the loaded widget through the signal as
    // it would in use.
    WidgetInfoScreen *shown = screenOf(*fixture.bloc);
    fixture.bloc->add(WiInfoLoad{});
    QVERIFY(std::holds_alternative<WiInfoShow>(fixture.bloc->state()));
    if (edit == QLatin1String("name") || edit == QLatin1String("stored") || edit == QLatin1String("refused"))
        QTest::keyClicks(shown->nameField(), QStringLiteral(" 2"));
    if (edit == QLatin1String("pattern"))
        QTest::mouseClick(shown->patternTile(QStringLiteral("pt3")), Qt::LeftButton);
    if (edit == QLatin1String("margin")) QTest::keyClicks(shown->bottomMarginField(), QStringLiteral("40"));
    // Articles are changed in the holder and not in a field, so the screen has to notice this edit
    // from the state it is given.
    if (edit == QLatin1String("articles")) fixture.bloc->add(WiInfoArticlesChanged{{QStringLiteral("q1")}});
    if (edit == QLatin1String("stored") || edit == QLatin1String("refused")) {
        shown->confirm(); // what OK does; the holder over fakes is the one that stores it
        fixture.bloc->add(WiInfoSubmitData{shown->composed()});
    }
    // Taken after a possible store and before leaving, to compare with what the field holds in the
    // end.
    const QString typed = shown->nameField()->text();

    QSignalSpy closing(shown, &WidgetInfoScreen::closeRequested);
    // Has to exist before the page is left, because the question opens during the key press or
    // click and needs its answer there.
    test::DialogAnswerer answers(answer);
    if (byEscape)
        QTest::keyClick(shown, Qt::Key_Escape);
    else
        shown->findChild<SettingsNavBar *>()->backButton()->click();
    // Exactly one question where one is due. A second one after the answer would fail here as
    // well.
    QCOMPARE(answers.texts.size(), asks ? 1 : 0);
    if (asks) QVERIFY(answers.texts[0].contains(m_f.texts->wiInfoUnsavedAsk()));
    QCOMPARE(closing.size(), leaves ? 1 : 0);
    QCOMPARE(shown->nameField()->text(), typed); // staying keeps every edit
}

QTEST_MAIN(TestWidgetInfo)
#include "tst_widget_info.moc"
