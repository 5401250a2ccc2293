/*
 * Tests the widget settings hub, the bloc behind it and the screens reached from it: quick
 * replies, end of conversation, installation and deletion. Bloc tests add an event to a bloc over
 * fake repositories, then read its state and the recorded requests as soon as add() returns.
 * Screen tests call hub() to open a WidgetSettings on a real PageStack, hand it a state directly,
 * press entries and check what the navigator has on top. init() must have built the ui and its
 * navigator before hub() runs, and the stack is torn down before the ui its screens refer to.
 */
#include "app/app_context.h"
#include "core/connection_notice.h"
#include "core/install_code.h"
#include "core/l10n/app_localizations.h"
#include "support/dialog_answerer.h"
#include "support/fake_repositories.h"
#include "support/json_fixture.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/end_conv/end_conv_screen.h"
#include "ui/install_widget/install_widget_screen.h"
#include "ui/install_widget/wordpress_installation.h"
#include "ui/quick_reply/quick_reply_screen.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/short_notice.h"
#include "ui/wi_delete/bloc/wi_delete_bloc.h"
#include "ui/wi_delete/wi_delete_screen.h"
#include "ui/widget_settings/bloc/wi_settings_bloc.h"
#include "ui/widget_settings/hub_row.h"
#include "ui/widget_settings/training_banner.h"
#include "ui/widget_settings/widget_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace nuvaro;
using nuvaro::test::j;
using Entry = WidgetSettings::Entry;

namespace {

// Fixed reading of the clock given to the bloc, so that a stored training moment can be compared
// exactly.
constexpr qint64 kNow = 1893456000000;
// Paths under which the fake client is given its answers. A test makes a call fail by leaving its
// path unanswered.
const QString kGetWidget = QStringLiteral("wi/get.php");
const QString kGetDi = QStringLiteral("wi/get-di.php");
const QString kEmbed = QStringLiteral("bot/embedding.php");
const QString kEdit = QStringLiteral("wi/edit.php");

// The config travels as JSON text inside the widget's JSON, and btact as the string "true" or
// "false", not as a boolean. That is why the object is dumped before it is stored. The training
// test expects this prompt back in the embedding request.
Json widgetJson(bool botActive) {
    Json made = j("{\"id\":\"1\",\"au\":\"w1\",\"name\":\"Nova Books\",\"title\":\"t\",\"content\":\"c\"}");
    Json config = Json::object();
    config["btact"] = botActive ? "true" : "false";
    config["prompt"] = "Be brief.";
    made["config"] = json::dump(config).toStdString();
    return made;
}

// Builds operators of the one widget w1 that differ only in op-au: a count of 2 gives op0 and op1,
// a count of 0 an empty array.
Json memberships(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        Json one = j("{\"id\":\"1\",\"au\":\"w1\",\"grade\":\"operator\"}");
        one["op-au"] = QStringLiteral("op%1").arg(i).toStdString();
        list.push_back(one);
    }
    return list;
}

// The repositories sit in the base class, so they exist before the bloc's initializer uses them
// and outlive the bloc on destruction.
struct Fixture : test::FakeRepositories {
    std::shared_ptr<WiSettingsBloc> bloc = std::make_shared<WiSettingsBloc>(
        WiSettingsBloc::Repositories{operators, widgets, visitors}, [] { return kNow; });
    // Answers only what loading needs. Embedding and edit stay unanswered, so a test whose
    // training is to succeed must register both itself.
    explicit Fixture(bool botActive = true) {
        client.answerOk(kGetWidget, widgetJson(botActive));
        client.answerOk(kGetDi, memberships(2));
    }
    // Stores, as decimal text under the bloc's own keys, the two moments that decide whether
    // training is needed. An empty optional leaves its key unwritten. Call it before adding
    // WiSettingsLoadData, because the loaded state already carries the decision.
    void moments(std::optional<qint64> dataSet, std::optional<qint64> embedding) {
        if (dataSet)
            operators.serverTime(WiSettingsBloc::lastBotDataSetKey(QStringLiteral("w1")),
                                 QString::number(*dataSet));
        if (embedding)
            operators.serverTime(WiSettingsBloc::lastEmbeddingKey(QStringLiteral("w1")),
                                 QString::number(*embedding));
    }
    // std::get throws if the bloc is in another state, so a failed load ends the test here. The
    // reference points into the bloc's current state; call this again after each event instead of
    // keeping it.
    const WiSettingsLoaded &loaded() const { return std::get<WiSettingsLoaded>(bloc->state()); }
};

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row when a matching
// _data slot supplies rows. The screens and the ui are therefore new for every row.
class TestWidgetSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void trainingNeeded_data();
    void trainingNeeded();
    void trainingStoresTheBotIdsAndItsMoment();
    void failedTrainingOffersTheBannerAgain_data();
    void failedTrainingOffersTheBannerAgain();
    void unreadableWidgetOffersRetry();
    void operatorGradeSeesPartAndIsRefused();
    void creatorSeesEveryEntryInOrder();
    void quickRepliesOpenOverTheHubAndCloseBack();
    void endOfConversationOpensItsScreen();
    void installCode_data();
    void installCode();
    void installScreenCopiesAndOpens();
    void deletionBacksOffAndGivesUp();
    void deletionRestartsOnlyWhenConfirmed();
    void deletionGoesOnAfterTheScreenWent_data();
    void deletionGoesOnAfterTheScreenWent();
    void deletionAsksTwiceFromTheHub();

private:
    WidgetSettings *hub(const QString &grade, bool load = false);

    // Lives as long as the test object, so its directory is shared by all tests, unlike m_f and
    // m_stack, which are rebuilt for each.
    test::StoreFixture m_store;
    test::UiFixture m_f;
    std::unique_ptr<PageStack> m_stack;
};

// The order is fixed: make() provides the ui, the stack has to exist for the navigator, and only
// then can the navigator be placed in the ui.
void TestWidgetSettings::init() {
    m_f.make(test::testConfig(m_store.dir.path()), QStringLiteral("en"));
    // The plain widget is the bottom page. With it alone the navigator's depth is 1; hub() raises
    // it to 2.
    m_stack = std::make_unique<PageStack>(new QWidget);
    m_f.ui->navigator = new ScreenNavigator(m_stack.get(), m_stack.get());
    m_stack->resize(800, 900);
    // QWidget::isVisible() is false for children of a window that is not shown, so the retry panel
    // and avatar checks depend on this call.
    m_stack->show();
}

// The screens on the stack were built on *m_f.ui, so they must go first.
// deletionAsksTwiceFromTheHub resets both members itself, so this also has to work when they are
// already empty.
void TestWidgetSettings::cleanup() {
    m_stack.reset();
    m_f.reset();
}

// Opens the settings of w1 for the given grade on top of the base page. Unless load is set, the
// state is injected through showState(), so the test depends on no repository answer. The five
// memberships are deliberately more than the three avatars the hub displays.
WidgetSettings *TestWidgetSettings::hub(const QString &grade, bool load) {
    WidgetSettings::Setup setup;
    setup.widgetAu = QStringLiteral("w1");
    setup.grade = grade;
    auto *made = new WidgetSettings(*m_f.ui, setup, nullptr, load);
    m_f.ui->navigator->open(made);
    WiSettingsLoaded state;
    state.widget.au = QStringLiteral("w1");
    state.widget.name = QStringLiteral("Nova Books");
    for (int i = 0; i < 5; ++i)
        state.memberships.append(Di{QStringLiteral("w1"), QStringLiteral("operator"),
                                    QStringLiteral("op%1").arg(i), std::nullopt});
    if (!load) made->showState(state);
    return made;
}

// The rows fix the rule: training is needed when the bot is active and the data set is not older
// than the last embedding. With an embedding at 100, data at 99 needs none, while 100 and 101 do;
// a tie counts as needed. With neither moment stored, an active bot needs training too.
void TestWidgetSettings::trainingNeeded_data() {
    QTest::addColumn<bool>("botActive");
    QTest::addColumn<std::optional<qint64>>("dataSet");
    QTest::addColumn<std::optional<qint64>>("embedding");
    QTest::addColumn<bool>("needed");
    QTest::newRow("bot off, whatever the moments")
        << false << std::optional<qint64>(5) << std::optional<qint64>(1) << false;
    QTest::newRow("neither moment") << true << std::optional<qint64>() << std::optional<qint64>() << true;
    QTest::newRow("data one ms older")
        << true << std::optional<qint64>(99) << std::optional<qint64>(100) << false;
    QTest::newRow("equal") << true << std::optional<qint64>(100) << std::optional<qint64>(100) << true;
    QTest::newRow("data newer") << true << std::optional<qint64>(101) << std::optional<qint64>(100) << true;
}

void TestWidgetSettings::trainingNeeded() {
    QFETCH(bool, botActive);
    QFETCH(std::optional<qint64>, dataSet);
    QFETCH(std::optional<qint64>, embedding);
    QFETCH(bool, needed);
    Fixture f(botActive);
    f.moments(dataSet, embedding);
    // The checks below run without an event loop in between, so they rely on the load being
    // finished when add() returns.
    f.bloc->add(WiSettingsLoadData{QStringLiteral("w1")});
    QCOMPARE(f.loaded().trainingNeeded, needed);
    QVERIFY(!f.loaded().trainingRunning);
    QCOMPARE(f.loaded().memberships.size(), 2);
}

// No moments are stored, so the bot starts out needing training. The test then follows one
// successful run: the prompt goes to the embedding call, the returned id and public_id go into the
// widget's config as bpid and bpuid, and the clock's reading is stored as the embedding moment.
void TestWidgetSettings::trainingStoresTheBotIdsAndItsMoment() {
    Fixture f;
    f.client.answerOk(kEmbed, j("{\"id\":\"b-1\",\"public_id\":\"p-1\"}"));
    f.client.answerOk(kEdit, Json(true));
    QList<WiSettingsLoaded> states;
    connect(f.bloc.get(), &BlocBase::stateChanged, this, [&] {
        // Other kinds of state are skipped, so the count of three covers loaded states only: after
        // loading, while training runs, and after it succeeded.
        if (const auto *loaded = std::get_if<WiSettingsLoaded>(&f.bloc->state())) states.append(*loaded);
    });
    f.bloc->add(WiSettingsLoadData{QStringLiteral("w1")});
    f.bloc->add(WiSettingsEmbeddingClicked{});
    QCOMPARE(states.size(), 3);
    QVERIFY(states[1].trainingNeeded && states[1].trainingRunning);
    QVERIFY(!f.loaded().trainingNeeded && !f.loaded().trainingRunning);
    // The last request must be the edit that saves the widget; its config is again JSON text and
    // has to be parsed before its fields can be read.
    const Json config = json::parse(f.client.last().value(QStringLiteral("config")));
    QCOMPARE(json::text(config["bpid"]), QStringLiteral("b-1"));
    QCOMPARE(json::text(config["bpuid"]), QStringLiteral("p-1"));
    QCOMPARE(f.client.last().value(QStringLiteral("au")), QStringLiteral("w1"));
    QCOMPARE(f.operators.serverTime(WiSettingsBloc::lastEmbeddingKey(QStringLiteral("w1"))),
             std::optional<QString>(QString::number(kNow)));
    const auto embed = std::find_if(f.client.requests.cbegin(), f.client.requests.cend(),
                                    [](const auto &r) { return r.path == kEmbed; });
    QCOMPARE(embed->value(QStringLiteral("prompt")), QStringLiteral("Be brief."));
}

// The two rows stop training at different steps: in the first the embedding call has no answer, in
// the second it succeeds but the edit that stores the ids has none.
void TestWidgetSettings::failedTrainingOffersTheBannerAgain_data() {
    QTest::addColumn<bool>("embedded");
    QTest::newRow("training refused") << false;
    QTest::newRow("store refused") << true;
}

void TestWidgetSettings::failedTrainingOffersTheBannerAgain() {
    QFETCH(bool, embedded);
    Fixture f;
    if (embedded) f.client.answerOk(kEmbed, j("{\"id\":\"b-1\",\"public_id\":\"p-1\"}"));
    f.bloc->add(WiSettingsLoadData{QStringLiteral("w1")});
    f.bloc->add(WiSettingsEmbeddingClicked{});
    QVERIFY(f.loaded().trainingNeeded);
    QVERIFY(!f.loaded().trainingRunning);
    QVERIFY(f.loaded().trainingFailed);
    // The moment may be written only after the ids are stored. Were it written earlier, the next
    // load would find a newer embedding and stop offering the training.
    QCOMPARE(f.operators.serverTime(WiSettingsBloc::lastEmbeddingKey(QStringLiteral("w1"))), std::nullopt);
}

// The widget itself can still be read; missing memberships alone are enough to end in
// WiSettingsClose. The screen half is separate: the hub is handed that state directly and is not
// connected to this bloc.
void TestWidgetSettings::unreadableWidgetOffersRetry() {
    Fixture f;
    f.client.answers.remove(kGetDi);
    f.bloc->add(WiSettingsLoadData{QStringLiteral("w1")});
    QVERIFY(std::holds_alternative<WiSettingsClose>(f.bloc->state()));
    WidgetSettings *shown = hub(QStringLiteral("creator"));
    shown->showState(WiSettingsClose{});
    QVERIFY(shown->retryPanel()->isVisible());
}

void TestWidgetSettings::operatorGradeSeesPartAndIsRefused() {
    WidgetSettings *shown = hub(QStringLiteral("operator"));
    const QList<Entry> visible{Entry::EditWidget,   Entry::Operators,  Entry::WidgetStatistics,
                               Entry::MyStatistics, Entry::QuickReply, Entry::Install,
                               Entry::Api};
    // Walks the enumerators as integers, so it relies on EditWidget being first, Delete last and
    // no gaps between them. row() gives null for an entry the grade does not get.
    for (int e = int(Entry::EditWidget); e <= int(Entry::Delete); ++e) {
        const auto entry = Entry(e);
        QCOMPARE(shown->row(entry) != nullptr, visible.contains(entry));
    }
    // Whole groups go with their headings.
    const QList<QLabel *> labels = shown->findChildren<QLabel *>();
    QVERIFY(std::none_of(labels.cbegin(), labels.cend(),
                         [this](QLabel *label) { return label->text() == m_f.texts->wiSettingsOptions(); }));
    // Answers the modal dialogs that press() opens. EditWidget and Operators are visible to this
    // grade, yet each press leads to one dialog and leaves the hub on top.
    test::DialogAnswerer answerer;
    shown->press(Entry::EditWidget);
    shown->press(Entry::Operators);
    QCOMPARE(answerer.texts.size(), 2);
    QVERIFY(answerer.texts[0].contains(m_f.texts->wiSettingsDeniedText()));
    QCOMPARE(m_f.ui->navigator->top(), shown);
}

void TestWidgetSettings::creatorSeesEveryEntryInOrder() {
    WidgetSettings *shown = hub(QStringLiteral("creator"));
    // Starting at -1 lets the first row sit at y 0. The strict comparison ties the order of the
    // Entry enumerators to the order on screen, so moving one means moving the other. y() is
    // relative to the parent widget, so the rows need a common parent for this to mean anything.
    int lastY = -1;
    for (int e = int(Entry::EditWidget); e <= int(Entry::Delete); ++e) {
        HubRow *row = shown->row(Entry(e));
        QVERIFY(row);
        QVERIFY(row->y() > lastY);
        lastY = row->y();
    }
    QCOMPARE(shown->row(Entry::Departments)->title(), m_f.texts->wiSettingsDepartments());
    QVERIFY(shown->row(Entry::QuickReply)->isEnabled());
    QVERIFY(shown->row(Entry::Rating)->isEnabled());
    QVERIFY(shown->row(Entry::Hooks)->isEnabled());
    QVERIFY(shown->row(Entry::HelpCenter)->isEnabled());
    QVERIFY(shown->row(Entry::AiCharge)->isEnabled());
    QVERIFY(shown->row(Entry::WidgetStatistics)->isEnabled());
    QVERIFY(shown->row(Entry::MyStatistics)->isEnabled());
    QVERIFY(shown->row(Entry::EndOfConversation)->isEnabled());
    // Three of the five operators show.
    int avatars = 0;
    // Avatars are recognised only by their size of 55 by 55, so another visible label of that size
    // in the row would be counted as well.
    for (QLabel *label : shown->row(Entry::Operators)->findChildren<QLabel *>())
        avatars += label->size() == QSize(55, 55) && label->isVisible() ? 1 : 0;
    QCOMPARE(avatars, 3);
}

void TestWidgetSettings::quickRepliesOpenOverTheHubAndCloseBack() {
    WidgetSettings *shown = hub(QStringLiteral("operator"));
    QCOMPARE(m_f.ui->navigator->depth(), 2);
    shown->press(Entry::QuickReply);
    QCOMPARE(m_f.ui->navigator->depth(), 3);
    auto *replies = qobject_cast<QuickReplyScreen *>(m_f.ui->navigator->top());
    QVERIFY(replies);
    QTest::keyClick(replies, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->top(), shown);
    QTest::keyClick(shown, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->depth(), 1);
}

void TestWidgetSettings::endOfConversationOpensItsScreen() {
    WidgetSettings *shown = hub(QStringLiteral("creator"));
    shown->press(Entry::EndOfConversation);
    auto *screen = qobject_cast<EndConvScreen *>(m_f.ui->navigator->top());
    QVERIFY(screen);
    QTest::keyClick(screen, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->top(), shown);
}

void TestWidgetSettings::installCode_data() {
    QTest::addColumn<QString>("au");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("page");
    QTest::newRow("ordinary") << "wishop"
                              << "\"wishop\""
                              << "https://service.test/widget2/?w=wishop";
    QTest::newRow("hostile") << "a\"b\\c</script><x>\n"
                             << "\"a\\\"b\\\\c<\\/script><x>\\u000a\""
                             << "https://service.test/widget2/?w=a%22b%5Cc%3C%2Fscript%3E%3Cx%3E%0A";
}

void TestWidgetSettings::installCode() {
    QFETCH(QString, au);
    QFETCH(QString, literal);
    QFETCH(QString, page);
    const QUrl base(QStringLiteral("https://service.test/"));
    const QString code = getWidgetHtmlCode(au, base);
    const QStringList lines = code.split(u'\n');
    QCOMPARE(lines.size(), 6); // five lines, each ending with a line feed
    QCOMPARE(lines[0], QStringLiteral("<!--start NUVARO code-->"));
    QCOMPARE(lines[1], QStringLiteral("<script type=\"text/javascript\">"));
    QCOMPARE(lines[3], QStringLiteral("</script>"));
    QCOMPARE(lines[4], QStringLiteral("<!--end NUVARO code-->"));
    QCOMPARE(lines[5], QString());
    QCOMPARE(lines[2].count(QStringLiteral("window.NUVARO_ID=") + literal + u';'), 1);
    // An HTML parser ends a script element at "</script" even inside a string literal, so the line
    // that carries the id must not contain "</" at all.
    QVERIFY(!lines[2].contains(QStringLiteral("</")));
    QVERIFY(lines[2].contains(QStringLiteral("s.src=\"https://service.test/widget2/install.js\"")));
    // FullyEncoded is needed because the default form of QUrl::toString() may show some
    // percent-encoded characters decoded.
    QCOMPARE(standAlonePageAddress(au, base).toString(QUrl::FullyEncoded), page);
    QCOMPARE(wordpressPluginAddress(base).toString(),
             QStringLiteral("https://service.test/download/nuvaro-wordpress.zip"));
}

void TestWidgetSettings::installScreenCopiesAndOpens() {
    WidgetSettings *shown = hub(QStringLiteral("operator"));
    shown->press(Entry::Install);
    auto *install = qobject_cast<InstallWidgetScreen *>(m_f.ui->navigator->top());
    QVERIFY(install);
    install->copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), install->installCode());
    QVERIFY(ShortNotice::shownOver(install)); // the copy is said
    QVERIFY(install->installCode().contains(QStringLiteral("window.NUVARO_ID=\"w1\"")));
    // The WordPress steps copy the bare code, not the install code.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&poll] {
        auto *dialog = qobject_cast<WordpressInstallation *>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        dialog->copyButton()->click();
        QVERIFY(ShortNotice::shownOver(dialog));
        dialog->reject();
    });
    poll.start();
    install->openWordpress();
    // The clipboard held the whole install code before, so finding the bare id proves that the
    // dialog's own button did the copying.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("w1"));
    install->okButton()->click();
    QCOMPARE(m_f.ui->navigator->top(), shown);
}

namespace {

// A deletion over fakes whose pauses are noted instead of waited.
struct Deletion : test::FakeRepositories {
    QList<int> pauses;
    int restarts = 0;
    int gaveUp = 0;
    std::function<void()> duringPause;
    std::shared_ptr<WiDeleteBloc> bloc;
    Deletion() {
        MWidget widget;
        widget.au = QStringLiteral("w1");
        WiDeleteBloc::Platform platform;
        // co_return makes the lambda a coroutine that finishes without suspending, so the retries
        // run to their end inside add(). The pause is noted before duringPause is called, so a
        // hook sees the current pause already counted in pauses.size().
        platform.wait = [this](int ms) -> QCoro::Task<> {
            pauses.append(ms);
            if (duringPause) duringPause();
            co_return;
        };
        platform.restart = [this] { ++restarts; };
        platform.gaveUp = [this] { ++gaveUp; };
        bloc = std::make_shared<WiDeleteBloc>(WiDeleteBloc::Repositories{operators, widgets, visitors},
                                              widget, platform);
    }
    int tries() const {
        return int(std::count_if(client.requests.cbegin(), client.requests.cend(),
                                 [](const auto &r) { return r.path == QStringLiteral("wi/delete.php"); }));
    }
};

} // namespace

// No answer is registered for the deletion, so every try fails. The pause doubles from 1000 to
// 16000 ms; the next doubling would give 32000, so it is held at 30000 from there on.
void TestWidgetSettings::deletionBacksOffAndGivesUp() {
    Deletion d;
    d.bloc->add(WiDeleteRequestToDeleteEvent{});
    QCOMPARE(d.tries(), WiDeleteBloc::kTries);
    QCOMPARE(d.pauses, (QList<int>{1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000}));
    QVERIFY(std::holds_alternative<WiDeleteFailed>(d.bloc->state()));
    QCOMPARE(d.restarts, 0);
    QCOMPARE(d.client.last().value(QStringLiteral("wi")), QStringLiteral("w1"));
}

void TestWidgetSettings::deletionRestartsOnlyWhenConfirmed() {
    Deletion d;
    int answered = 0;
    d.client.responder = [&answered](const auto &request) -> std::optional<Json> {
        // The path is tested first, so only deletion requests raise the counter. Tries 1 and 2 get
        // no confirmation; the third does, which ends the retries and causes the one restart.
        if (request.path != QStringLiteral("wi/delete.php") || ++answered < 3) return std::nullopt;
        return j("{\"status_message\":\"Ok\",\"data\":true}");
    };
    d.bloc->add(WiDeleteRequestToDeleteEvent{});
    QCOMPARE(d.tries(), 3);
    QVERIFY(std::holds_alternative<WiDeleteDeleted>(d.bloc->state()));
    QCOMPARE(d.restarts, 1);
}

// Giving up is reported through gaveUp only once the holder was closed; while the screen is still
// there, the callback stays at 0. A confirmation restarts the app even after leaving.
void TestWidgetSettings::deletionGoesOnAfterTheScreenWent_data() {
    QTest::addColumn<int>("confirmedOnTry"); // 0: never
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<int>("gaveUp");
    QTest::newRow("confirmed after leaving") << 4 << true << 4 << 1 << 0;
    QTest::newRow("never confirmed, left") << 0 << true << int(WiDeleteBloc::kTries) << 0 << 1;
    QTest::newRow("never confirmed, still shown") << 0 << false << int(WiDeleteBloc::kTries) << 0 << 0;
}

// Leaving the screen (Back) closes its state holder; the service is still asked until it confirms.
void TestWidgetSettings::deletionGoesOnAfterTheScreenWent() {
    QFETCH(int, confirmedOnTry);
    QFETCH(bool, left);
    QFETCH(int, tries);
    QFETCH(int, restarts);
    QFETCH(int, gaveUp);
    Deletion d;
    int answered = 0;
    d.client.responder = [&answered, confirmedOnTry](const auto &request) -> std::optional<Json> {
        // The counter is already 1 at the first comparison, so a confirmedOnTry of 0 never
        // matches.
        if (request.path != QStringLiteral("wi/delete.php") || ++answered != confirmedOnTry)
            return std::nullopt;
        return j("{\"status_message\":\"Ok\",\"data\":true}");
    };
    d.duringPause = [&d, left] {
        // Closes the bloc from within its own running handler, during the second pause. In the
        // first row the tries must still continue to the fourth, which is confirmed.
        if (left && d.pauses.size() == 2) d.bloc->close();
    };
    d.bloc->add(WiDeleteRequestToDeleteEvent{});
    QCOMPARE(d.tries(), tries);
    QCOMPARE(d.restarts, restarts);
    QCOMPARE(d.gaveUp, gaveUp);
    // The handler has to finish even on a closed bloc; one left running would keep working after
    // the test's fakes are gone.
    QCOMPARE(d.bloc->runningHandlers(), 0);
}

// Uses the real deletion screen with real pauses, unlike the Deletion tests, so progress is
// observed through the count of connection notices.
void TestWidgetSettings::deletionAsksTwiceFromTheHub() {
    WidgetSettings *shown = hub(QStringLiteral("creator"));
    test::DialogAnswerer answerer(0); // "No" to the first question
    shown->press(Entry::Delete);
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(m_f.ui->navigator->top(), shown);
    answerer.setButton(1);
    shown->press(Entry::Delete);
    // Texts accumulate over both presses: one question refused the first time, then two accepted,
    // 1 + 2 = 3. Index 2 is therefore the second question of the second press.
    QCOMPARE(answerer.texts.size(), 3);
    QVERIFY(answerer.texts[2].contains(m_f.texts->wiSettingsDeleteAlert()));
    auto *deletion = qobject_cast<WiDeleteScreen *>(m_f.ui->navigator->top());
    QVERIFY(deletion);
    QVERIFY(deletion->showsProgress());
    // Leaving does not stop the tries: the service (unreachable here) is asked again after the pause.
    const std::weak_ptr<Bloc<WiDeleteEvent, WiDeleteState>> holder = deletion->bloc().shared_from_this();
    ConnectionNotice &notice = m_f.app->connectionNotice();
    QTRY_VERIFY_WITH_TIMEOUT(notice.count() >= 1, 10000);
    // Taken before leaving, so a higher count afterwards can only come from a try made later. The
    // bloc's first pauses are 1000, 2000 and 4000 ms, each well within the 10000 ms limit.
    const int failedBefore = notice.count();
    QTest::keyClick(deletion, Qt::Key_Escape);
    QCOMPARE(m_f.ui->navigator->top(), shown);
    QTRY_VERIFY_WITH_TIMEOUT(notice.count() > failedBefore, 10000);
    QVERIFY(!holder.expired());
    // The app going away ends them at the next pause, without touching what is gone.
    m_stack.reset();
    m_f.reset();
    QTRY_VERIFY_WITH_TIMEOUT(holder.expired(), 10000);
}

// The class has Q_OBJECT inside a .cpp file, so its generated moc source must be included below,
// after the class definition.
QTEST_MAIN(TestWidgetSettings)
#include "tst_widget_settings.moc"
