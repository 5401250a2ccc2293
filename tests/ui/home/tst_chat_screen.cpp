/*
 * Drives a real chat window, mostly by keyboard, mouse, clipboard and drag events, and checks what
 * it then shows, sends or asks of the service. Most tests take a prepared state from baseState(),
 * change a few fields and hand it to the chat with showState(), so the state holder has no part in
 * them. Tests that count service requests build a Backed first and let its bloc load and feed the
 * chat. A few call the row, label, preview and address functions directly. Windows made by
 * makeChat() depend on the UI fixture, so cleanup() deletes them before resetting it, and a chat
 * working through a Backed must go before that Backed does.
 */
#include "app/app_context.h"
#include "core/bidi_text.h"
#include "core/connection_notice.h"
#include "core/jalali_date.h"
#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "support/dialog_answerer.h"
#include "support/fake_repositories.h"
#include "support/focus_walk.h"
#include "support/inbox_sample.h"
#include "support/menu_driver.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"
#include "ui/home/chat_screen/chat_attachment_preview.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_message_delegate.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_rows_builder.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/chat_screen/chat_team_strip.h"
#include "ui/home/chat_screen/colleague_awareness.h"
#include "ui/home/chat_screen/file_message.h"
#include "ui/home/chat_screen/message_list_tabeling.h"
#include "ui/home/chat_screen/message_preview.h"
#include "ui/home/chat_screen/reply_widget.h"
#include "data/repository/vi_list_listeners.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/elided_label.h"
#include "ui/utils/short_notice.h"
#include "ui/utils/spell_checking.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

using namespace nuvaro;

namespace {

// A fixed day in place of the real one, so that day labels do not change with the date of the run.
// It is passed to the label and row builders, and Backed's clock stands at noon on it.
const QDate kToday(2024, 5, 2);
// Both the prepared answer and the request count go by this path, so the two have to use the same
// text.
const QString kUpload = QStringLiteral("php/chat/upload-file.php");

// The defaults fit the other helpers: "vi1" is the visitor of visitor(), and "d1" is the first
// team of both baseState() and threeTeamWidgets(). Visitor and department are fixed whoever the
// sender is, so an operator's message differs just in `from`. Times are written as "yyyy-MM-dd
// HH:mm:ss".
Message message(const QString &id, const QString &time, const QString &type = QStringLiteral("TEXT"),
                const QString &from = QStringLiteral("vi1"), const QString &data = QStringLiteral("x")) {
    Message made;
    made.id = id;
    made.type = type;
    made.data = data;
    // "0" stands for a message that answers nothing; a test that needs a quote puts the id of the
    // quoted message here, as the "m3" answer does with "m1".
    made.reply = QStringLiteral("0");
    made.from = from;
    made.time = time;
    made.visitor = QStringLiteral("vi1");
    made.department = QStringLiteral("d1");
    return made;
}

// Flattens a list into strings that can be compared in one go: a day label becomes its text in
// brackets, any other message its id. A message "a" followed by the label of the current day gives
// {"a", "[Today]"}. The brackets keep a label from being taken for an id.
QStringList types(const QList<Message> &messages) {
    QStringList found;
    for (const Message &m : messages)
        found.append(m.type == QStringLiteral("TOOLTIP") ? QStringLiteral("[") + m.data + u']' : m.id);
    return found;
}

// Whether a quote shown in a line of the given direction reads left to right on screen: its last
// character (the "?" of an English question) stands right of its first letter.
bool readsLeftToRight(const QString &shown, Qt::LayoutDirection paragraph, const QString &first,
                      const QString &last) {
    // The text is laid out for real, since the stored order of the characters says nothing about
    // where they land on screen. The direction is set by the caller and not taken from the text,
    // which is what lets an English quote be tried inside a right-to-left line.
    QTextLayout layout(shown);
    QTextOption option;
    option.setTextDirection(paragraph);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // One line is created, so it has to be wide enough for the whole quote. If the text wrapped,
    // the last character would have no place on this line and the comparison would mean nothing.
    line.setLineWidth(2000);
    layout.endLayout();
    // Gives the x of the glyph drawn for the character at a logical index, or -1 when no glyph was
    // made for it. A missing last character thus lies left of every real position and makes the
    // result false.
    const auto placeOf = [&layout](qsizetype index) {
        const QList<QGlyphRun> runs = layout.glyphRuns(int(index), 1);
        return runs.isEmpty() || runs.first().positions().isEmpty() ? -1.0
                                                                    : runs.first().positions().first().x();
    };
    return placeOf(shown.lastIndexOf(last)) > placeOf(shown.indexOf(first));
}

// One widget, "w1", with the teams d1, d2 and d3, each having its code as its name. The number
// matters: the question asked before closing on all teams must contain " 3 ", while baseState()
// lists two teams, so the two sources can be told apart.
QList<MWidget> threeTeamWidgets() {
    MWidget widget;
    widget.au = QStringLiteral("w1");
    // Whatever teams a default config may hold are dropped first, so that the widget ends with
    // exactly three.
    widget.config.departements.clear();
    for (const char *code : {"d1", "d2", "d3"})
        widget.config.departements.append(
            Team{QString::fromLatin1(code), QString(), QString::fromLatin1(code), QString(), {}});
    return {widget};
}

// A chat state holder over fake repositories: what it asks of the service is in `fakes.client.requests`.
struct Backed {
    // Members are destroyed in reverse order, so this struct lets go of the bloc before the
    // listeners and the repositories it was built on. A chat shares the bloc through its own
    // pointer, which is why tests delete the chat themselves before the Backed goes out of scope.
    test::FakeRepositories fakes;
    ViListListeners listeners;
    std::shared_ptr<ChatScreenBloc> bloc;

    explicit Backed(const Visitor &visitor) {
        // The listeners, the signed-in operator, the prepared answers and the visitor are all in
        // place before the bloc is made, so that it finds them however early it looks.
        listeners.initViListBox(fakes.widgets);
        fakes.operators.au(QStringLiteral("op1"));
        // Empty arrays are successful answers: the conversation has no stored messages and the
        // widget lists no operators. A path without a prepared answer is a failure, which the
        // upload retry test makes use of.
        fakes.client.answerOk(QStringLiteral("chat/receive.php"), Json::array());
        fakes.client.answerOk(QStringLiteral("wi/get-di.php"), Json::array());
        fakes.widgets.saveVisitor(visitor);
        ChatScreenBloc::Platform platform;
        platform.listeners = &listeners;
        // The bloc's clock stands still at 12:00 on kToday, so nothing it works out from the time
        // depends on the run.
        platform.now = [] { return QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch(); };
        bloc = std::make_shared<ChatScreenBloc>(
            ChatScreenBloc::Repositories{fakes.operators, fakes.widgets, fakes.visitors}, threeTeamWidgets(),
            platform);
    }
    // Counts the requests recorded under exactly this path since the Backed was made. Refused
    // requests count too: an upload that failed once and then succeeded gives 2.
    int count(const QString &path) const {
        return int(std::count_if(fakes.client.requests.cbegin(), fakes.client.requests.cend(),
                                 [&](const auto &request) { return request.path == path; }));
    }
};

} // namespace

// Qt Test runs each private slot as a test, calling init() before and cleanup() after every data
// row, and takes the rows from the slot of the same name ending in _data. The helpers further down
// are plain private methods so that they are not run as tests. One object serves the whole run, so
// members keep their values between tests unless cleanup() clears them.
class ChatScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A fresh UI fixture for each data row, in English. The two host names are the ones the media
    // tests and the file messages use; a file address on another host would give no picture to
    // draw. The data directory belongs to m_store, which is not renewed here.
    void init() {
        Config config;
        config.serviceBaseAddress = QUrl(QStringLiteral("https://service.test"));
        config.fileHost = QStringLiteral("files.test");
        config.dataDir = m_store.dir.path();
        m_f.make(config, QStringLiteral("en"));
    }
    // Windows go first because each ChatScreen was built on m_f's UI context, and resetting the
    // fixture before them would leave them pointing at nothing. The list holds QPointers, so a
    // chat that a test deleted, or that deleted itself on closing, reads as null, and deleting
    // null does nothing.
    void cleanup() {
        for (const auto &window : std::as_const(m_windows))
            delete window;
        m_windows.clear();
        // Cleared after the windows are gone, so that an action reported while a chat is being
        // destroyed does not turn up in the next test.
        m_results.clear();
        m_f.reset();
    }

    // Lists run from newest to oldest, so a label comes after the messages it heads, following the
    // oldest of its group.
    void dayLabels_data() {
        QTest::addColumn<QList<Message>>("newestFirst");
        QTest::addColumn<QStringList>("expected");
        // Rows are made before the fixture: the text set of the screens (English) is looked up here.
        const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
        // The messages are ten minutes apart, 23:55 and 00:05. Although the date changes between
        // them they stay in one group, under the label of the older one's day, 29 April.
        QTest::newRow("across midnight within 15 minutes")
            << QList<Message>{message("b", "2024-04-30 00:05:00"), message("a", "2024-04-29 23:55:00")}
            << QStringList{"b", "a", "[" + dayLabelText(*english, QDate(2024, 4, 29)) + "]"};
        // Here the gap is twenty minutes, 23:50 to 00:10, and each day gets its own label.
        // Together with the row before, this brackets the 15 minutes named there.
        QTest::newRow("different days 20 minutes apart")
            << QList<Message>{message("b", "2024-04-30 00:10:00"), message("a", "2024-04-29 23:50:00")}
            << QStringList{"b", "[" + dayLabelText(*english, QDate(2024, 4, 30)) + "]", "a",
                           "[" + dayLabelText(*english, QDate(2024, 4, 29)) + "]"};
        // A message still being sent has an id starting with "sending" and a time in the year 3023
        // that keeps it newest. A label made from that time would show a nonsense date.
        QTest::newRow("a draft gets no label")
            << QList<Message>{message("sendingz", "3023-06-04 10:03:00")} << QStringList{"sendingz"};
        // The offline message is ten days later than the text message, yet it starts no group of
        // its own; the one label belongs to the text message of 10 April.
        QTest::newRow("before and offline get none")
            << QList<Message>{message("o", "2024-04-20 10:00:00", "offline"),
                              message("a", "2024-04-10 10:00:00")}
            << QStringList{"o", "a", "[" + dayLabelText(*english, QDate(2024, 4, 10)) + "]"};
        QTest::newRow("today") << QList<Message>{message("a", "2024-05-02 08:00:00")}
                               << QStringList{"a", "[Today]"};
        QTest::newRow("empty") << QList<Message>{} << QStringList{};
    }
    void dayLabels() {
        QFETCH(QList<Message>, newestFirst);
        QFETCH(QStringList, expected);
        // The rows built their labels from their own English text set, while this call uses the
        // fixture's, so the two have to agree. The rows check where labels go; the exact wording
        // of a dated label is pinned below.
        QCOMPARE(types(listMessageTabeling(newestFirst, *m_f.texts, kToday)), expected);
        // 20 March 2024 is the first day of the Persian year 1403, a good place to catch a
        // conversion that is a day out. The day is padded to two digits, and the Persian text set
        // changes the month's name but keeps Western digits.
        QCOMPARE(dayLabelText(*m_f.texts, QDate(2024, 3, 20)), QStringLiteral("01 Farvardin 1403"));
        const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
        QCOMPARE(dayLabelText(*persian, QDate(2024, 3, 20)), QStringLiteral("01 فروردین 1403"));
    }

    // Each row gives a message type, its raw data, and the short text and icon expected for it. An
    // empty icon means that the preview is words alone.
    void previews_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("text") << "TEXT"
                              << "hello"
                              << "hello"
                              << "";
        // What makes a file a picture is the extension of its name, whatever its case: "a.PNG"
        // gives the picture text, while the same JSON with "a.pdf" gives the general file one.
        QTest::newRow("picture") << "FILE"
                                 << "{\"name\":\"a.PNG\",\"url\":\"https://f/a.png\",\"size\":\"1\"}"
                                 << "Picture"
                                 << "photo";
        QTest::newRow("file") << "FILE"
                              << "{\"name\":\"a.pdf\",\"url\":\"https://f/a.pdf\",\"size\":\"1\"}"
                              << "File"
                              << "insert_drive_file";
        // File data that cannot be parsed still gives a usable preview, the same as for a file
        // that is no picture.
        QTest::newRow("broken file") << "FILE"
                                     << "not json"
                                     << "File"
                                     << "insert_drive_file";
        QTest::newRow("article") << "article"
                                 << "c1"
                                 << "Article"
                                 << "article";
        QTest::newRow("voice") << "VOICE"
                               << "https://f/v"
                               << "Voice"
                               << "insert_drive_file";
        // A type with no preview of its own falls back to its raw data, shown as it came.
        QTest::newRow("other") << "fields"
                               << "[]"
                               << "[]"
                               << "";
    }
    void previews() {
        QFETCH(QString, type);
        QFETCH(QString, data);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        const MessagePreview preview =
            messagePreviewMaker(message("m", "2024-01-01 10:00:00", type, "vi1", data), *m_f.texts);
        QCOMPARE(preview.text, text);
        QCOMPARE(preview.icon, icon);
        // With no message to preview the text is empty, not a placeholder word.
        QCOMPARE(messagePreviewTextMode(std::nullopt, *m_f.texts), QString());
    }

    void mediaAddressesStayOnTheServiceHosts() {
        const QUrl base(QStringLiteral("https://service.test"));
        const auto trusted = [&](const char *address) {
            return trustedMediaAddress(QString::fromLatin1(address), base, QStringLiteral("files.test"))
                .toString();
        };
        // An http address on the file host is not turned down but raised to https, with the host
        // and path kept.
        QCOMPARE(trusted("http://files.test/f/a.png"), QStringLiteral("https://files.test/f/a.png"));
        QCOMPARE(trusted("https://service.test/voices/v1"), QStringLiteral("https://service.test/voices/v1"));
        // An empty address is how a refusal looks. The three cases fail for different reasons:
        // another host, a scheme that is not a web one, and a user name placed before a host that
        // would otherwise be accepted.
        QCOMPARE(trusted("https://evil.test/a.png"), QString());
        QCOMPARE(trusted("file:///etc/passwd"), QString());
        QCOMPARE(trusted("https://user@files.test/a.png"), QString());
        // Just the last part of the path is sent on, so "/f/" is gone, and it is percent-encoded
        // as one query value. In "a b&c=d.pdf" the space becomes %20, "&" becomes %26 and "="
        // becomes %3D; left as they are, the last two would split the name into further
        // parameters.
        QCOMPARE(downloaderAddress(base, QStringLiteral("https://files.test/f/a b&c=d.pdf"))
                     .toString(QUrl::FullyEncoded),
                 QStringLiteral("https://service.test/php/util/downloader.php?file=a%20b%26c%3Dd.pdf"));
        // A name without a dot has no extension to read, and "unknown" stands in for it so that
        // callers need not handle an empty one.
        QCOMPARE(FileMessage::read(QStringLiteral("{\"name\":\"README\",\"url\":\"u\",\"size\":\"3\"}"))
                     ->extension(),
                 QStringLiteral("unknown"));
        QVERIFY(FileMessage::read(QStringLiteral("{\"name\":\"A.PNG\",\"url\":\"u\",\"size\":\"3\"}"))
                    ->isPicture());
    }

    // Checks what a screen reader is told for each row. The sender comes from three places: the
    // visitor's own name for "vi1", the widget's operators for "op2", and a fixed word for "BOT".
    void messagesAreReadWithSenderTimeAndText() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        Operator colleague;
        colleague.au = QStringLiteral("op2");
        colleague.name = QStringLiteral("Reza");
        // The chat's own operator is "op1", so the name of "op2" can be found only through this
        // list. Without the entry there would be nothing to turn "op2" into "Reza".
        state.wiOperators = {Di{QStringLiteral("w1"), QStringLiteral("admin"), colleague.au, colleague}};
        state.messages = {
            message("m1", "2024-04-01 10:00:00", "TEXT", "vi1", "Hello"),
            message("m2", "2024-04-01 10:02:00", "TEXT", "op2", "Hi Sara"),
            message("b1", "2024-04-01 10:03:00", "TEXT", "BOT", "How can I help?"),
            message("f1", "2024-04-01 10:04:00", "FILE", "vi1",
                    "{\"name\":\"order.pdf\",\"url\":\"http://files.test/o.pdf\",\"size\":\"10\"}"),
            message("sendingq", "3023-06-04 10:03:00", "TEXT", "op2", "Wait")};
        chat->showState(state);
        // Accessibility is switched on just for the reading and off again before the comparisons,
        // since a comparison that fails leaves the function at once.
        QAccessible::setActive(true);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(chat->messageView());
        QVERIFY(list && list->tableInterface());
        QStringList read;
        // The rows are read through the table interface, cell by cell, which is the way assistive
        // tools come to them, and not from the model's own fields.
        for (int row = 0; row < chat->messageModel()->rowCount(); ++row)
            read << list->tableInterface()->cellAt(row, 0)->text(QAccessible::Name);
        QAccessible::setActive(false);
        const auto when = [](const char *time) {
            return timeStringToPersianDateString(QString::fromLatin1(time));
        };
        const QString day = chat->messageModel()->row(0).message.data;
        // Each line is sender, time, then content, and a file adds its name after its kind. The
        // draft shows no time, as its stored one lies in the year 3023, and ends with "Not sent"
        // instead. The first row is the day label, whose text is its message's data.
        QCOMPARE(read, (QStringList{day, "Sara, " + when("2024-04-01 10:00:00") + ", Hello",
                                    "Reza, " + when("2024-04-01 10:02:00") + ", Hi Sara",
                                    "Bot, " + when("2024-04-01 10:03:00") + ", How can I help?",
                                    "Sara, " + when("2024-04-01 10:04:00") + ", File, order.pdf",
                                    "Reza, Wait, Not sent"}));
        // 1 April is twelve days after 20 March, the first of Farvardin, and so the 13th of the
        // first month of 1403.
        QCOMPARE(when("2024-04-01 10:00:00"), QStringLiteral("10:00 1403/01/13"));
    }

    // Under a one-word answer the bubble is narrower than "Not sent · Send again": the line keeps its words
    // and its height, reaching out from the bubble's end, and the row makes room for it.
    void aNotSentLineShowsWholeUnderAShortMessage() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        state.messages = {message("m1", "2024-04-01 10:00:00"),
                          message("sendingq", "3023-06-04 10:03:00", "TEXT", "op1", QStringLiteral("ok"))};
        chat->showState(state);
        const ChatMessageModel *model = chat->messageModel();
        // The draft is the last row whatever labels stand above it, so the row is found from the
        // end.
        const ChatRow &row = model->row(model->rowCount() - 1);
        QCOMPARE(row.delivery, ChatRow::Delivery::NotSent);
        const ChatMessageDelegate *delegate = chat->messageView()->delegate();
        // The same width as the windows of makeChat(). Geometry is worked out for a given width,
        // so a row has no sizes of its own until one is named.
        const ChatRowGeometry &g = delegate->geometry(row, 900);
        // The words are measured here independently with a 12 pixel text font. The check on the
        // width is only as good as this match with the font the retry line is drawn in.
        QFont small(AppFonts::textFamily());
        small.setPixelSize(12);
        const QFontMetrics metrics(small);
        QCOMPARE(delegate->retryText(), QStringLiteral("Not sent · Send again"));
        QVERIFY2(g.retry.width() >= metrics.horizontalAdvance(delegate->retryText()),
                 qPrintable(QString::number(g.retry.width())));
        QVERIFY(g.retry.height() >= metrics.height());
        // The right edges meet, so a line wider than its bubble reaches out to the left, into the
        // empty side of an operator's message.
        QCOMPARE(g.retry.right(), g.bubble.right());
        QVERIFY(g.retry.bottom() < g.size.height());
    }

    void drawsKindsSidesAndTheNewestSeenOnly() {
        ChatScreen *chat = makeChat();
        // The tester watches the model through every later change and reports a broken signal or
        // index as a failure of this test, so the single checks below need not cover the model's
        // own rules.
        QAbstractItemModelTester tester(chat->messageModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        ChatScreenShowMessages state = baseState();
        state.messages = {
            message("m1", "2024-04-01 10:00:00"),
            message("s1", "2024-04-01 10:01:00", "seen"),
            message("m2", "2024-04-01 10:02:00", "TEXT", "op1"),
            message("f1", "2024-04-01 10:03:00", "FILE", "vi1",
                    "{\"name\":\"photo.PNG\",\"url\":\"http://files.test/a.png\",\"size\":\"10\"}"),
            message("s2", "2024-04-01 10:04:00", "seen"),
            message("e1", "2024-04-01 10:05:00", "EDIT", "op1"),
            message("sendingq", "3023-06-04 10:03:00", "TEXT", "op1")};
        chat->showState(state);
        const ChatMessageModel *model = chat->messageModel();
        QStringList keys;
        for (int row = 0; row < model->rowCount(); ++row)
            keys.append(model->row(row).key);
        // Seven messages give six rows. A day label is added above m1, the seen mark s1 is dropped
        // because s2 is newer, and the edit record e1 draws nothing. The label's key is made from
        // the key of the message below it.
        QCOMPARE(keys, (QStringList{"day:m1", "m1", "m2", "f1", "s2", "sendingq"}));
        QCOMPARE(model->row(1).side, ChatRow::Side::Visitor);
        QCOMPARE(model->row(2).side, ChatRow::Side::Operator);
        QCOMPARE(model->row(3).kind, ChatRow::Kind::File);
        QCOMPARE(model->row(5).delivery, ChatRow::Delivery::NotSent);
        // The address was given as http on the file host and the name as "photo.PNG", so this also
        // shows that both are accepted on the way to a drawn picture.
        QVERIFY(chat->messageView()->delegate()->pictureAddress(model->row(3)).isValid());
        QCOMPARE(model->row(4).kind, ChatRow::Kind::Seen);
        QVERIFY2(chat->messageView()->delegate()->seenText(model->row(4)).endsWith(QStringLiteral(" ago")),
                 qPrintable(chat->messageView()->delegate()->seenText(model->row(4))));

        // A new message is one inserted row; the draft's stored copy takes its place.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        // A reset would throw away the scroll position and any selection in the list, so the model
        // has to work out the difference between the two states and report just that.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // The stored copy has a new id but the same sender and text as the draft. It takes over
        // row 5 without an insertion, so the one insertion counted below is that of m3.
        state.messages.last() = message("99", "2024-04-01 10:06:00", "TEXT", "op1");
        state.messages.append(message("m3", "2024-04-01 10:07:00"));
        chat->showState(state);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->row(5).key, QStringLiteral("99"));
        QCOMPARE(model->row(6).key, QStringLiteral("m3"));

        // Only a draft is left: the empty look.
        state.messages = {message("sendingq", "3023-06-04 10:03:00", "TEXT", "op1")};
        chat->showState(state);
        QVERIFY(chat->showsPlaceholder());
    }

    // Calls the row builder directly. The messages are one minute apart, from 08:00 to 14:39 on a
    // single day, so one day label at most can appear among them.
    void aLongConversationGivesItsNewestRowsBackToTheOldestShown() {
        QList<Message> messages;
        for (int i = 0; i < 400; ++i)
            messages.append(
                message(QString::number(i), QDateTime(QDate(2024, 4, 1), QTime(8, 0))
                                                .addSecs(i * 60)
                                                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        const QList<Di> none;
        const QSet<QString> inFlight;
        ChatRowsInput input{messages, QStringLiteral("d1"), QStringLiteral("vi1"), none, false, inFlight, 150,
                            QString()};
        // Of 400 messages the newest 150 are given, ids 250 to 399. No day label stands in front
        // of them: the day began further up, and `older` says there is more to fetch.
        ChatRows rows = buildChatRows(input, *m_f.texts, kToday);
        QCOMPARE(int(rows.rows.size()), 150);
        QVERIFY(rows.older);
        QCOMPARE(rows.rows.front().key, QStringLiteral("250"));
        QCOMPARE(rows.rows.back().key, QStringLiteral("399"));
        // Naming a message to start from reaches past the limit: id 10 lies 390 messages back,
        // well beyond 150, and still comes first.
        input.from = QStringLiteral("10");
        rows = buildChatRows(input, *m_f.texts, kToday);
        QCOMPARE(rows.rows.front().key, QStringLiteral("10"));
        // The starting message is still 10, yet the result goes back to message 0, so the builder
        // follows whichever of the two reaches further. With nothing left above, `older` turns
        // false and the day label appears.
        input.limit = 1000;
        rows = buildChatRows(input, *m_f.texts, kToday);
        QVERIFY(!rows.older);
        QCOMPARE(rows.rows.front().key, QStringLiteral("day:0")); // the oldest message's day label
    }

    void chatInputUnderlinesMisspeltWords() {
        SpellChecking spelling(m_f.app->appRepository(), m_f.app->connectionNotice(), *m_f.texts,
                               SpellChecker::systemFiles(m_store.dir.path()));
        // The pointer is needed only while the chat is being built, and is taken back at once
        // because `spelling` is a local while the UI context lives on until cleanup(). Set after
        // makeChat(), it would come too late for the field.
        m_f.ui->spelling = &spelling;
        ChatScreen *chat = makeChat();
        m_f.ui->spelling = nullptr;
        chat->showState(baseState());
        QTest::keyClicks(chat->field(), QStringLiteral("helo there"));
        // The words are typed before the checker has loaded. Waiting for it here also shows that
        // text already in the field is looked at once the checker arrives.
        QTRY_VERIFY(spelling.checker());
        // The underlines are extra formats on the layout of the first paragraph and do not change
        // the document itself. The one expected mark covers characters 0 to 4, "helo"; "there"
        // gets none.
        const QList<QTextLayout::FormatRange> marks = chat->field()->document()->begin().layout()->formats();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first().start, 0);
        QCOMPARE(marks.first().length, 4);
        QCOMPARE(marks.first().format.underlineStyle(), QTextCharFormat::WaveUnderline);
    }

    void enterSendsShiftEnterBreaksTheLine() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        // messageSent carries the message as its first argument, so first().first() below is the
        // message of the first sending and last().first() that of the latest.
        QSignalSpy sent(chat, &ChatScreen::messageSent);
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.count(), 0); // an empty field sends nothing
        QTest::keyClicks(chat->field(), QStringLiteral("hello"));
        QTest::keyClick(chat->field(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("hello\n"));
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.count(), 1);
        // The text goes out as typed, with the line break at its end kept, and the field is
        // emptied by the sending.
        QCOMPARE(sent.first().first().value<Message>().data, QStringLiteral("hello\n"));
        QVERIFY(chat->field()->toPlainText().isEmpty());
    }

    // One leading dot searches the quick replies by title and two search the help articles. While
    // the list is open, Enter sends the suggestion and not the typed text.
    void suggestionsForQuickRepliesAndArticles() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        state.quickReplies = {
            QuickReply{QStringLiteral("1"), QStringLiteral("greet"), QStringLiteral("Hello there")},
            QuickReply{QStringLiteral("2"), QStringLiteral("bye"), QStringLiteral("Goodbye")}};
        chat->showState(state);
        QSignalSpy sent(chat, &ChatScreen::messageSent);
        // "gre" matches the title "greet" and not "bye", so one row is left. What is sent is the
        // reply's text, "Hello there", not its title.
        QTest::keyClicks(chat->field(), QStringLiteral(".gre"));
        QVERIFY(chat->suggestionList()->isVisible());
        QCOMPARE(chat->suggestionList()->count(), 1);
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.last().first().value<Message>().data, QStringLiteral("Hello there"));

        // Typing goes on from whatever the field holds, so this relies on the last sending having
        // emptied it. The article is the "Install guide" that makeChat() sets up, and it is sent
        // by its code "c1" under a type of its own.
        QTest::keyClicks(chat->field(), QStringLiteral("..Inst"));
        QCOMPARE(chat->suggestionList()->count(), 1);
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.last().first().value<Message>().type, QStringLiteral("article"));
        QCOMPARE(sent.last().first().value<Message>().data, QStringLiteral("c1"));

        // No matching article: nothing goes, and the operator is told.
        QSignalSpy notices(chat, &ChatScreen::noticeShown);
        QTest::keyClicks(chat->field(), QStringLiteral("..zzz"));
        QTest::keyClick(chat->field(), Qt::Key_Return);
        // The count stays at the two sendings above: "..zzz" is not sent as plain text either.
        QCOMPARE(sent.count(), 2);
        QCOMPARE(notices.count(), 1);
    }

    // The small button before a quick reply puts it into the field to be edited: nothing is sent, and what
    // was typed after the "." stays before it.
    void theFillButtonPutsAQuickReplyIntoTheField() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        state.quickReplies = {
            QuickReply{QStringLiteral("1"), QStringLiteral("greet"), QStringLiteral("Hello there")}};
        chat->showState(state);
        QSignalSpy sent(chat, &ChatScreen::messageSent);
        QTest::keyClicks(chat->field(), QStringLiteral(".gre"));
        QCOMPARE(chat->suggestionList()->count(), 1);
        // Each key typed rebuilds the rows and leaves the old row widgets to be deleted later.
        // Until those deletions run, findChild() could return the button of a row that is no
        // longer shown, and the click would miss the one on screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the rows of ".", ".g", ".gr"
        auto *fill = chat->suggestionList()->findChild<QToolButton *>(QStringLiteral("chatFillReply"));
        QVERIFY(fill);
        QCOMPARE(fill->accessibleName(), m_f.texts->chatFillReply());
        QTest::mouseClick(fill, Qt::LeftButton);
        // The dot that opened the list is gone, while "gre" stays in front of the reply. The field
        // is waited for, so it may be filled a moment after the click.
        QTRY_COMPARE(chat->field()->toPlainText(), QStringLiteral("gre Hello there"));
        QCOMPARE(sent.count(), 0);
        QVERIFY(!chat->suggestionList()->isVisible());
        QVERIFY(chat->field()->hasFocus());
        // The cursor stands at the end, so the operator can go on writing straight away.
        QCOMPARE(chat->field()->textCursor().position(), int(chat->field()->toPlainText().size()));

        // Articles have no such button: pressing one sends it at once.
        chat->field()->clear();
        QTest::keyClicks(chat->field(), QStringLiteral("..Inst"));
        QCOMPARE(chat->suggestionList()->count(), 1);
        // Needed here for the opposite reason: a fill button left over from the quick reply rows
        // would be found and make the check for its absence fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!chat->suggestionList()->findChild<QToolButton *>(QStringLiteral("chatFillReply")));
    }

    void aFileOneByteOverTheLimitIsRefused() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        // The 2 comes from the plan in makeChat(), matched to the widget "w1", and is counted in
        // megabytes.
        QCOMPARE(chat->uploadLimitMb(), std::optional<qint64>(2));
        QString shownText;
        // The refusal opens a dialog that holds offerFile() until it is closed. The timer is
        // therefore set first and fires inside the dialog's own event loop, where it collects the
        // label texts and closes the dialog; set afterwards, it would not be reached.
        QTimer::singleShot(0, chat, [&shownText] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<AlertDialog *>(top); dialog && dialog->isVisible()) {
                    for (QLabel *label : dialog->findChildren<QLabel *>())
                        shownText += label->text();
                    dialog->done(0);
                }
            }
        });
        // The limit is 2 x 1048576 = 2097152 bytes and this is one more, the smallest size that
        // must be refused.
        chat->offerFile(QStringLiteral("big.bin"), QByteArray(2 * 1048576 + 1, 'x'));
        QVERIFY(shownText.contains(QStringLiteral("maximum 2 MB")));
        // This chat's bloc was not told to load, so its state may be of another kind. The kind is
        // asked first because std::get throws on the wrong one.
        QVERIFY(!std::holds_alternative<ChatScreenShowMessages>(chat->bloc().state()) ||
                !std::get<ChatScreenShowMessages>(chat->bloc().state()).uploading);
    }

    // A pasted picture goes nowhere until the operator says so; sent, it is uploaded once and its message
    // follows; cancelled, nothing is asked of the service. What was half written stays in the field.
    void aPastedPictureWaitsForTheOperator_data() {
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("uploads");
        QTest::newRow("Enter sends") << "enter" << 1;
        QTest::newRow("Send sends") << "send" << 1;
        QTest::newRow("Escape cancels") << "escape" << 0;
        QTest::newRow("Cancel cancels") << "cancel" << 0;
    }
    void aPastedPictureWaitsForTheOperator() {
        QFETCH(QString, act);
        QFETCH(int, uploads);
        // Made before the chat and so still alive when the chat is deleted at the end of the test.
        Backed backed(visitor());
        backed.fakes.client.answerOk(kUpload, Json("https://files.test/f/p.png"));
        ChatScreen *chat = makeChat(std::nullopt, backed.bloc);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        // Focus checks and keys sent to the focused widget mean something only while this window
        // is the active one.
        QApplication::setActiveWindow(chat);
        QTRY_VERIFY(std::holds_alternative<ChatScreenShowMessages>(backed.bloc->state()));
        // Waiting until no handler is left running makes sure that the first load is over. A state
        // that arrived later would redraw the chat in the middle of the paste.
        QTRY_COMPARE(backed.bloc->runningHandlers(), 0);
        chat->field()->setFocus();
        QTest::keyClicks(chat->field(), QStringLiteral("half written"));
        ChatAttachmentPreview *preview = pastePicture(chat);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->findChild<QLabel *>(QStringLiteral("chatAttachmentThumbnail"))->isVisible());
        const QString name = preview->shownName();
        // The name is made from date and time, for example "picture-2024-05-02-120000.png". It
        // contains no colon, which some file systems do not allow.
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^picture-\d{4}-\d\d-\d\d-\d{6}\.png$)")).match(name).hasMatch(),
                 qPrintable(name));
        QVERIFY(preview->shown()->size > 0);
        QCOMPARE(preview->shownSize(), isolateLtr(getFileSizeString(preview->shown()->size).toUpper()));
        test::settle();
        // The focus moves to Send as the preview opens, so Enter confirms and the half-written
        // text in the field cannot be sent by mistake.
        QVERIFY2(preview->sendButton()->hasFocus(), qPrintable(test::describe(QApplication::focusWidget())));
        QCOMPARE(backed.count(kUpload), 0);

        // The keys go to whatever holds the focus, as a real key would, and not to the preview
        // directly. A preview that lost the keyboard would fail here.
        if (act == QStringLiteral("enter")) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (act == QStringLiteral("escape")) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (act == QStringLiteral("send")) QTest::mouseClick(preview->sendButton(), Qt::LeftButton);
        if (act == QStringLiteral("cancel")) QTest::mouseClick(preview->cancelButton(), Qt::LeftButton);
        // The count is checked twice: first until it reaches the expected number, then again once
        // the handlers have finished. The second check catches an upload that comes twice, and in
        // the cancel rows, where the first wait ends at once, an upload that comes late.
        QTRY_COMPARE(backed.count(kUpload), uploads);
        QTRY_COMPARE(backed.bloc->runningHandlers(), 0);
        QCOMPARE(backed.count(kUpload), uploads);
        QCOMPARE(backed.count(QStringLiteral("chat/send.php")), uploads);
        if (uploads > 0) {
            // The last request is the sending of the message, whose "data" is itself JSON. Its
            // name must be the one the operator saw in the preview.
            const Json data = Json::parse(backed.fakes.client.last().value(QStringLiteral("data")).toStdString());
            QCOMPARE(QString::fromStdString(data.value("name", std::string())), name);
        }
        // The preview stops offering at once but may stay on screen a little longer, so the first
        // is checked directly and the second waited for.
        QVERIFY(!preview->isOffering());
        QTRY_VERIFY(!preview->isVisible());
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("half written"));
        QVERIFY(chat->field()->hasFocus());
        delete chat; // before the repositories it works through
    }

    // A picture sent from the preview goes the way of every file: an upload the service refuses is said
    // with "Send again", and sent again it is uploaded and its message follows, once.
    void anUploadFromThePreviewThatFailsGoesAgain() {
        // No answer is prepared for the upload path here, and that is what makes the first upload
        // fail.
        Backed backed(visitor());
        ChatScreen *chat = makeChat(std::nullopt, backed.bloc);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QApplication::setActiveWindow(chat);
        QTRY_COMPARE(backed.bloc->runningHandlers(), 0);
        ChatAttachmentPreview *preview = pastePicture(chat);
        QVERIFY(preview->isVisible());
        const QString name = preview->shownName();
        QTest::mouseClick(preview->sendButton(), Qt::LeftButton);
        QTRY_VERIFY(chat->uploadFailedLine()->isVisible());
        QCOMPARE(backed.count(kUpload), 1);
        // The message is sent only after its upload, so a failed upload must leave no message
        // behind.
        QCOMPARE(backed.count(QStringLiteral("chat/send.php")), 0);
        QVERIFY(!preview->isOffering());

        // The service takes the upload from now on. The bytes are not pasted again: the chat has
        // kept them for the retry.
        backed.fakes.client.answerOk(kUpload, Json("https://files.test/f/p.png"));
        QTest::mouseClick(chat->findChild<QPushButton *>(QStringLiteral("chatUploadAgain")), Qt::LeftButton);
        QTRY_COMPARE(backed.count(QStringLiteral("chat/send.php")), 1);
        QTRY_COMPARE(backed.bloc->runningHandlers(), 0);
        // One refused upload and one accepted. The message itself went out once, under the name
        // first shown in the preview.
        QCOMPARE(backed.count(kUpload), 2);
        const Json data = Json::parse(backed.fakes.client.last().value(QStringLiteral("data")).toStdString());
        QCOMPARE(QString::fromStdString(data.value("name", std::string())), name);
        QTRY_VERIFY(!chat->uploadFailedLine()->isVisible());
        delete chat; // before the repositories it works through
    }

    // Text pasted is text, as it always was; a picture alone, or files, wait in the preview, whether pasted
    // or dropped onto the chat or into its field.
    void whatIsPastedOrDroppedGoesWhereItBelongs_data() {
        QTest::addColumn<QString>("how"); // "paste", "drop on chat", "drop on field"
        QTest::addColumn<QString>("carries"); // "text", "picture and text", "picture", "files"
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown"); // the name shown in the preview, or none
        QTest::addColumn<int>("queued");
        // The field holds "typed" beforehand and the text carried is " hello there", so a paste
        // gives "typed hello there" and anything that leaves the field alone leaves "typed".
        QTest::newRow("pasted text") << "paste" << "text" << "typed hello there" << "" << 0;
        // Data that holds both counts as text. Programs that copy formatted text often add a
        // picture of it, and that picture must not open the preview.
        QTest::newRow("pasted picture with text") << "paste" << "picture and text" << "typed hello there" << ""
                                                  << 0;
        // Two files are given: the first is shown and the second waits, hence one in the queue.
        QTest::newRow("pasted files") << "paste" << "files" << "typed" << "notes.txt" << 1;
        QTest::newRow("files dropped on the chat") << "drop on chat" << "files" << "typed" << "notes.txt" << 1;
        QTest::newRow("files dropped in the field") << "drop on field" << "files" << "typed" << "notes.txt" << 1;
        // The full name holds the time of the drop, so the test compares just how it begins.
        QTest::newRow("picture dropped on the chat") << "drop on chat" << "picture" << "typed" << "picture" << 0;
        // Text let go over the chat itself goes nowhere: neither the field nor the preview takes
        // it.
        QTest::newRow("text dropped on the chat") << "drop on chat" << "text" << "typed" << "" << 0;
    }
    void whatIsPastedOrDroppedGoesWhereItBelongs() {
        QFETCH(QString, how);
        QFETCH(QString, carries);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(int, queued);
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QApplication::setActiveWindow(chat);
        chat->field()->setFocus();
        QTest::keyClicks(chat->field(), QStringLiteral("typed"));

        // Who frees this depends on the path below. The clipboard takes ownership of what it is
        // given, while a drop merely lends the data to the events, so the test deletes it
        // afterwards.
        auto *data = new QMimeData;
        if (carries.contains(QStringLiteral("text"))) data->setText(QStringLiteral(" hello there"));
        if (carries.contains(QStringLiteral("picture"))) {
            QImage picture(20, 20, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            data->setImageData(picture);
        }
        // Compared as a whole, unlike the two checks above, which look for a word so that "picture
        // and text" sets both.
        if (carries == QStringLiteral("files"))
            data->setUrls({QUrl::fromLocalFile(writeFile(QStringLiteral("notes.txt"), "notes")),
                           QUrl::fromLocalFile(writeFile(QStringLiteral("plan.pdf"), "%PDF"))});
        if (how == QStringLiteral("paste")) {
            QGuiApplication::clipboard()->setMimeData(data);
            QTest::keyClick(chat->field(), Qt::Key_V, Qt::ControlModifier);
        } else {
            // In a scrolling text field the viewport is the widget that receives drag events, so
            // the drop is aimed there and not at the field.
            drop(how == QStringLiteral("drop on field") ? chat->field()->viewport() : chat, data);
            delete data;
        }

        ChatAttachmentPreview *preview = chat->attachmentPreview();
        QCOMPARE(chat->field()->toPlainText(), field);
        QCOMPARE(preview->isOffering(), !shown.isEmpty());
        if (!shown.isEmpty()) {
            QVERIFY2(preview->shownName().startsWith(shown), qPrintable(preview->shownName()));
            QCOMPARE(preview->queued(), queued);
            QTRY_VERIFY(preview->isVisible());
        }
    }

    // A file over the widget's limit, or one that cannot be read, is said in the preview and cannot be
    // sent (the large one is not even read); Enter then does nothing, Escape moves on to the next. While
    // another upload runs, the next file waits.
    void filesThatCannotGoAreRefusedInThePreview() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QApplication::setActiveWindow(chat);
        ChatAttachmentPreview *preview = chat->attachmentPreview();
        QSignalSpy sent(preview, &ChatAttachmentPreview::sendRequested);
        const QString small = writeFile(QStringLiteral("small.txt"), "small");
        // One byte over the plan's 2 MB, the same edge as in the test of offerFile(), now refused
        // inside the preview and not by a dialog.
        const QString big = writeFile(QStringLiteral("big.bin"), QByteArray(2 * 1048576 + 1, 'x'));
        // This file is never written, so reading it must fail.
        const QString missing = m_store.dir.filePath(QStringLiteral("gone.pdf"));
        chat->offerFiles({small, big, missing});
        QCOMPARE(preview->shownName(), QStringLiteral("small.txt"));
        QCOMPARE(preview->queued(), 2);
        QVERIFY(preview->problemLine()->isHidden());

        // The same file is still shown while another upload runs: Send is disabled and Enter has
        // no effect, but the file keeps its place. When the upload ends, Send works again without
        // the file being offered anew.
        ChatScreenShowMessages uploading = baseState();
        uploading.uploading = true;
        chat->showState(uploading);
        QVERIFY(!preview->sendButton()->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(preview->shownName(), QStringLiteral("small.txt"));
        chat->showState(baseState());
        QVERIFY(preview->sendButton()->isEnabled());
        // Cancelling puts away just the file shown; the next in the queue takes its place.
        QTest::mouseClick(preview->cancelButton(), Qt::LeftButton);

        QCOMPARE(preview->shownName(), QStringLiteral("big.bin"));
        QVERIFY(preview->shown()->bytes.isEmpty());
        // 2097153 bytes is shown rounded as "2 MB", the same figure as the limit. The problem line
        // is what tells the operator why the file cannot go.
        QCOMPARE(preview->shownSize(), isolateLtr(QStringLiteral("2 MB")));
        QVERIFY(!preview->sendButton()->isEnabled());
        QVERIFY(preview->problemLine()->isVisibleTo(preview));
        QVERIFY2(preview->problemLine()->text().contains(QStringLiteral("maximum 2 MB")),
                 qPrintable(preview->problemLine()->text()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(preview->shownName(), QStringLiteral("big.bin"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        QCOMPARE(preview->shownName(), QStringLiteral("gone.pdf"));
        QCOMPARE(preview->problemLine()->text(), m_f.texts->chatAttachUnreadable());
        QVERIFY(!preview->sendButton()->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!preview->isOffering());
        // sendRequested was not emitted once in the whole run through the three files, whether by
        // Enter on a disabled Send or by moving on.
        QCOMPARE(sent.count(), 0);
        QVERIFY(chat->field()->hasFocus());
        QVERIFY(!chat->showsLoading()); // Escape put the file away, and left the chat open
        // No action was reported to the inbox, which is how the end of a chat would show here.
        QVERIFY(m_results.isEmpty());
    }

    // An edit the service did not store comes back to the reply field while the operator has gone on to
    // another field (the visitor's name beside the chat): that field keeps the keyboard, and what is typed
    // there stays there.
    void anUnstoredEditLeavesTheKeyboardInTheFieldTheOperatorChose() {
        ChatScreen *chat = makeChat();
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QApplication::setActiveWindow(chat);
        // An ordinary line edit inside the chat window plays the part of the other field. It is
        // placed by hand because it is in no layout.
        auto *name = new QLineEdit(chat);
        name->setGeometry(0, 0, 120, 24);
        name->show();
        const Message own = ownMessage();
        ChatScreenShowMessages state = editing(chat, own);
        sendCorrection(chat, state);
        // Draws the state of an edit that came back. The number tells one failure from the next:
        // the same number drawn again is old news, so each call that should have an effect needs a
        // new one.
        const auto comesBack = [&](int serial) {
            state.editMode = true;
            state.replyOn = own;
            state.unstored = ChatUnstoredChange{serial, false, QStringLiteral("corrected")};
            chat->showState(state);
            test::settle();
        };
        // The helpers return a description of what went wrong, empty when nothing did.
        QVERIFY(test::clickAndType(name).isEmpty());
        comesBack(1);
        QVERIFY2(name->hasFocus(), qPrintable(test::describe(QApplication::focusWidget())));
        QVERIFY(test::typeAndCheck(name, QStringLiteral("meanwhile")).isEmpty());
        // The field holds the two letters left by the two helper calls; "meanwhile" is a label for
        // the check and is not typed.
        QCOMPARE(name->text(), QString::fromUtf8("بب"));
        // Just the focus is held back. The text still returns to the reply field, ready for when
        // the operator goes there.
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("corrected"));
        // With no field chosen, the reply field takes the keyboard to correct the edit.
        chat->messageView()->setFocus();
        QTRY_VERIFY(chat->messageView()->hasFocus());
        comesBack(2);
        QVERIFY(chat->field()->hasFocus());
    }

    void replyAndEditPutTheFocusInTheField_data() {
        QTest::addColumn<bool>("edit");
        QTest::newRow("reply") << false;
        QTest::newRow("edit") << true;
    }
    // The focus is first moved to the list, since a field that had it all along would prove
    // nothing. It is the step from no mode to reply or edit mode that moves the focus; a state
    // that merely stays in the mode does not.
    void replyAndEditPutTheFocusInTheField() {
        QFETCH(bool, edit);
        ChatScreen *chat = makeChat();
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QApplication::setActiveWindow(chat);
        ChatScreenShowMessages state = baseState();
        const Message own = message("87", "2024-04-01 10:00:00", "TEXT", "op1", "old");
        state.messages = {own};
        chat->showState(state);
        chat->messageView()->setFocus();
        QTRY_VERIFY(chat->messageView()->hasFocus());
        (edit ? state.editMode : state.replyMode) = true;
        state.replyOn = own;
        chat->showState(state);
        QVERIFY(chat->field()->hasFocus());
        // Drawn again in the same mode, the focus stays where the operator has since put it.
        chat->messageView()->setFocus();
        chat->showState(state);
        QVERIFY(chat->messageView()->hasFocus());
    }

    // The field is laid out right to left, but what is typed in it reads in its own direction; empty, it
    // follows the window's language.
    void theReplyFieldReadsInItsTextsDirection() {
        ChatScreen *chat = makeChat();
        QTextDocument *document = chat->field()->document();
        // Reads the document's default text option, which decides how paragraphs are set, and not
        // the widget's layout direction, which stays the same throughout. Direction and alignment
        // are read together because either could change without the other.
        const auto reads = [document] {
            const QTextOption option = document->defaultTextOption();
            return QStringLiteral("%1 %2").arg(option.textDirection() == Qt::RightToLeft ? "rtl" : "ltr",
                                               option.alignment() & Qt::AlignRight ? "right" : "left");
        };
        QCOMPARE(reads(), QStringLiteral("ltr left"));
        chat->field()->setPlainText(QStringLiteral("سلام، بله موجوده"));
        QCOMPARE(reads(), QStringLiteral("rtl right"));
        chat->field()->setPlainText(QStringLiteral("Yes, it is in stock."));
        QCOMPARE(reads(), QStringLiteral("ltr left"));
    }

    void anEnglishQuoteKeepsItsQuestionMarkAtItsEnd() {
        const QString question = QStringLiteral("Where can I pay?");
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        const Message asked = message("88", "2024-04-01 10:00:00", "TEXT", "vi1", question);
        state.messages = {asked};
        state.replyMode = true;
        state.replyOn = asked;
        // Set before the state is drawn, because the text of the reply bar is put together while
        // drawing and depends on the window's direction.
        chat->setLayoutDirection(Qt::RightToLeft); // a Persian window
        chat->showState(state);
        // The reply bar above the field, and the quote in the answer's bubble.
        const QString bar = chat->findChild<QLabel *>(QStringLiteral("chatBannerText"))->text();
        // The width of 400 pixels leaves room for the whole question, so it is not cut short and
        // its "?" is there to be found.
        const QString bubble = ReplyWidget::quoteLine(question, chat->fontMetrics(), 400);
        for (const QString &shown : {bar, bubble}) {
            // U+2068 and U+2069 isolate the question, so that its direction is taken from its own
            // first letter and the line around it cannot move the "?". Just the end is compared,
            // as the bar may put something before the quote.
            QVERIFY(
                shown.endsWith(QChar(0x2068) + question + QChar(0x2069))); // the words themselves unchanged
            QVERIFY(readsLeftToRight(shown, Qt::RightToLeft, QStringLiteral("W"), QStringLiteral("?")));
        }
        // The bar's line still starts on the window's side, next to its title.
        QVERIFY(bar.isRightToLeft());
        // The list of bubbles is laid out left to right: a Persian question keeps its "؟" at its left end.
        const QString persian =
            ReplyWidget::quoteLine(QStringLiteral("کجا پرداخت کنم؟"), chat->fontMetrics(), 400);
        // The mirrored case: in a left-to-right line the "؟" must come out to the left of the
        // opening letter, so the helper has to answer false.
        QVERIFY(!readsLeftToRight(persian, Qt::LeftToRight, QStringLiteral("ک"), QStringLiteral("؟")));
    }

    // Follows one edit from its start through its sending to its failure. The chat learns of each
    // step only from the next state it is given.
    void anEditTheServiceDidNotStoreComesBackToTheField() {
        ChatScreen *chat = makeChat();
        const Message own = ownMessage();
        ChatScreenShowMessages state = editing(chat, own);
        // Entering edit mode fills the field with the stored text of the message, and leaving it
        // empties the field again.
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("old"));
        sendCorrection(chat, state);
        QVERIFY(chat->field()->toPlainText().isEmpty());

        QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
        state.editMode = true;
        state.replyOn = own;
        // The three values are the number of the failure, whether it was a deletion, and the text
        // to give back. With a deletion there is no text to return.
        state.unstored = ChatUnstoredChange{1, false, QStringLiteral("corrected")};
        chat->showState(state);
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("corrected"));
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.first().first().toString(), m_f.texts->chatEditNotStored());

        // Drawn again: said once, and what the operator types since stays.
        chat->field()->moveCursor(QTextCursor::End);
        chat->field()->insertPlainText(QStringLiteral("!"));
        chat->showState(state);
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("corrected!"));
        QCOMPARE(said.count(), 1);

        // A deletion that was not stored is said as well, and leaves the field alone.
        state.unstored = ChatUnstoredChange{2, true, QString()};
        chat->showState(state);
        QCOMPARE(said.count(), 2);
        QCOMPARE(said.last().first().toString(), m_f.texts->chatDeleteNotStored());
        QCOMPARE(chat->field()->toPlainText(), QStringLiteral("corrected!"));
    }

    void visitorTextCannotReorderWhatIsShown() {
        // U+202E makes the characters after it run from right to left. Left in place, "gnp.exe"
        // would read as "exe.png" on screen, and "fdp.exe" as "exe.pdf".
        const QString rlo(QChar(0x202E));
        Visitor spoofer = visitor();
        spoofer.name = QStringLiteral("Sara") + rlo + QStringLiteral("gnp.exe");
        ChatScreen *chat = makeChat(spoofer);
        ChatScreenShowMessages state = baseState();
        // The visitor is known to the chat from its setup and again from each state, so both must
        // carry the same name.
        state.visitor = spoofer;
        const Message text = message("m1", "2024-04-01 10:00:00", "TEXT", "vi1",
                                     QStringLiteral("see ") + rlo + QStringLiteral("fdp.exe"));
        const Message file =
            message("m2", "2024-04-01 10:01:00", "FILE", "vi1",
                    QStringLiteral(
                        "{\"name\":\"\\u2067cod.exe\\u2069\",\"url\":\"https://files.test/a\",\"size\":1}"));
        Message answer = message("m3", "2024-04-01 10:02:00", "TEXT", "op1", QStringLiteral("ok"));
        answer.reply = QStringLiteral("m1");
        state.messages = {text, file, answer};
        chat->showState(state);

        // The mark is removed and nothing is put in its place, so the letters around it close up.
        QCOMPARE(chat->nameButton()->text(), QStringLiteral("Saragnp.exe"));
        const ChatMessageModel *model = chat->messageModel();
        QCOMPARE(model->row(1).key, QStringLiteral("m1"));
        const ChatRow &row = model->row(1);
        // The text document of a row is made when the row is measured and the row holds it only
        // weakly. Without this call the lock() below could give null.
        chat->messageView()->delegate()->geometry(row, 900);
        // The visitor's override is gone; the address is set apart only by the console's own isolate.
        QCOMPARE(row.cache.document.lock()->toPlainText(),
                 QStringLiteral("see ") + QChar(0x2066) + QStringLiteral("fdp.exe") + QChar(0x2069));
        QCOMPARE(model->row(2).file->name, QStringLiteral("cod.exe"));
        // The quote in an answer is plain text: both the visitor's mark and the isolates of the
        // drawn message are absent.
        QCOMPARE(model->row(3).replied->text, QStringLiteral("see fdp.exe"));
    }

    // The parts are chosen to go wrong in different ways: a code with a hyphen, a stretch over a
    // space, and a Persian phrase whose first letter lies to the right of its last.
    void partOfAMessageIsCopied_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("part");
        QTest::newRow("the visitor's message") << "vi1"
                                               << "Hello, my order code is NV-48213 and it has not arrived."
                                               << "NV-48213";
        QTest::newRow("the operator's message, over two words")
            << "op1"
            << "Your parcel left the Tehran depot this morning."
            << "Tehran depot";
        QTest::newRow("a Persian sentence") << "vi1" << QString::fromUtf8("سلام، سفارش من هنوز نرسیده است")
                                            << QString::fromUtf8("هنوز نرسیده");
    }
    // The operator drags over a part of a message: exactly that part reaches the clipboard, by Ctrl+C and
    // from the message's menu, whose Copy still takes the whole message.
    void partOfAMessageIsCopied() {
        QFETCH(QString, from);
        QFETCH(QString, sentence);
        QFETCH(QString, part);
        ChatScreen *chat = makeChat();
        QApplication::setActiveWindow(chat);
        QVERIFY(QTest::qWaitForWindowActive(chat));
        ChatScreenShowMessages state = baseState();
        state.messages = {message("m1", "2024-04-01 10:00:00", "TEXT", from, sentence)};
        chat->showState(state);
        ChatMessageView *view = chat->messageView();
        const int row = view->chatModel()->rowOf(QStringLiteral("m1"));
        QVERIFY(row >= 0);
        // textPoint() gives a null point until the row has been laid out, and a drag from there
        // would start outside the message.
        QTRY_VERIFY(!view->textPoint(row, 0).isNull());
        const int start = int(sentence.indexOf(part));
        // From just inside the part's first letter to just inside its last, as a hand would drag.
        const QPoint begin = view->textPoint(row, start);
        const QPoint end = view->textPoint(row, start + int(part.size()));
        QWidget *surface = view->viewport();
        // The operator was writing a reply: the marked text takes the keyboard from it for Ctrl+C.
        chat->focusReply();
        QTRY_VERIFY(chat->field()->hasFocus());
        // A move half way makes this a drag and not a jump. The events go to the viewport, which
        // is what receives the mouse in a scrolling list.
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, begin);
        QTest::mouseMove(surface, (begin + end) / 2);
        QTest::mouseMove(surface, end);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, end);
        QCOMPARE(view->selectedText(), part);
        QCoreApplication::processEvents(); // whatever the focus registry put off runs now
        QCOMPARE(QApplication::focusWidget(), view);

        QClipboard *clipboard = QGuiApplication::clipboard();
        // Emptied before each way of copying, so that text left by the one before cannot make the
        // next one pass.
        clipboard->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), part);
        QVERIFY(ShortNotice::shownOver(view)); // the copy is said

        clipboard->clear();
        // The choice is arranged before the menu is opened, because the helper acts on the next
        // menu to appear. The clipboard is then waited for.
        test::chooseFromNextMenu(m_f.texts->chatCopySelection());
        openContextMenu(surface, end);
        QTRY_COMPARE(clipboard->text(), part);

        // The message menu's Copy is the whole message, the selection kept or not.
        clipboard->clear();
        test::chooseFromNextMenu(m_f.texts->chatCopy());
        openContextMenu(surface, end);
        QTRY_COMPARE(clipboard->text(), sentence);

        // A press elsewhere drops the mark; the menu then offers only the whole message.
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(2, surface->height() - 2));
        QVERIFY(!view->hasSelectedText());
        QCOMPARE(view->selectedText(), QString());
    }

    // Marking text over a link does not follow it, a plain press still does; a double press marks a word.
    // A busy conversation followed at its newest messages: the list slides along with them, and only the
    // rows near the screen keep their laid-out text.
    void aLongConversationKeepsFewRowsLaidOut() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        const ChatMessageView *view = chat->messageView();
        for (int burst = 0; burst < 100; ++burst) {
            for (int i = 0; i < 100; ++i) {
                // 10,000 messages in all, numbered without gaps and one second apart: the last,
                // 9999, is stamped 12:46:39. Every third is the operator's, so both sides are
                // drawn.
                const int n = burst * 100 + i;
                state.messages.append(message(QStringLiteral("m%1").arg(n),
                                              QStringLiteral("2024-04-01 %1:%2:%3")
                                                  .arg(10 + n / 3600)
                                                  .arg(n / 60 % 60, 2, 10, QChar(u'0'))
                                                  .arg(n % 60, 2, 10, QChar(u'0')),
                                              "TEXT", n % 3 == 0 ? "op1" : "vi1",
                                              QStringLiteral("message number %1 with some words").arg(n)));
            }
            chat->showState(state);
            QCoreApplication::processEvents();
            // Checked after every burst: a list that once stopped following its end would stay
            // behind for the rest.
            QVERIFY(view->atBottom());
        }
        // Rows that fade in or out still count as rows. Waiting for the animation and dropping the
        // faded ones leaves the steady number, which is the one that has a bound.
        QTRY_VERIFY(!chat->messageModel()->animating());
        chat->messageModel()->dropFadedRows();
        const ChatMessageModel *model = chat->messageModel();
        QCOMPARE(model->row(model->rowCount() - 1).key, QStringLiteral("m9999"));
        // Of 10,000 messages no more than 200 are rows at the end, though each burst was drawn as
        // new messages below the old ones.
        QVERIFY2(model->rowCount() <= 200, qPrintable(QString::number(model->rowCount())));
        QVERIFY2(view->delegate()->laidOutTexts() <= ChatMessageDelegate::kMostLaidOutTexts,
                 qPrintable(QString::number(view->delegate()->laidOutTexts())));
        // Keeps the check above honest: a counter stuck at zero would also be below the limit.
        QVERIFY(view->delegate()->laidOutTexts() > 0);
    }

    // A found message far above the newest is drawn and marked, though the chat opened at its newest rows.
    void aFoundOldMessageIsShownInALongChat() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        // The messages are one second apart, from 10:00:00 to 10:06:39, and m10 is 389 messages
        // above the newest.
        for (int n = 0; n < 400; ++n) {
            state.messages.append(message(QStringLiteral("m%1").arg(n),
                                          QStringLiteral("2024-04-01 10:%1:%2")
                                              .arg(n / 60, 2, 10, QChar(u'0'))
                                              .arg(n % 60, 2, 10, QChar(u'0')),
                                          "TEXT", "vi1", QStringLiteral("message number %1").arg(n)));
        }
        chat->showState(state);
        QCoreApplication::processEvents();
        QVERIFY(chat->messageView()->atBottom());
        chat->revealMessage(QStringLiteral("m10"));
        // The mark alone is not enough, since it could name a message with no row; the next check
        // makes sure that the row is in the model.
        QCOMPARE(chat->messageView()->delegate()->highlightedKey(), QStringLiteral("m10"));
        QVERIFY(chat->messageModel()->rowOf(QStringLiteral("m10")) >= 0);
    }

    // A message of a megabyte is drawn when the chat opens, without a scroll to wake it.
    void aHugeMessageShowsAtOnce() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        QString huge;
        // Each piece carries the length so far, so the words differ all through, until the text
        // holds 1048576 characters.
        while (huge.size() < 1024 * 1024)
            huge += QStringLiteral("a very long message line %1 ").arg(huge.size());
        state.messages = {message("m1", "2024-04-01 10:00:00", "TEXT", "vi1", huge)};
        chat->showState(state);
        ChatMessageView *view = chat->messageView();
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        // Taken straight after the window is exposed, with no scroll or resize in between that
        // might cause a second painting.
        const QImage shot = view->viewport()->grab().toImage();
        // Row 1 is the message; row 0 is the day label above it.
        const QRect place = view->visualRect(chat->messageModel()->index(1));
        const ChatRowGeometry &g = view->delegate()->geometry(chat->messageModel()->row(1), place.width());
        // The bubble's place is given within its row, so it is moved to where the row stands in
        // the view. It is far taller than the window and is cut to what can be seen, as only those
        // pixels are in the picture.
        const QRect bubble = g.bubble.translated(place.topLeft()).intersected(view->viewport()->rect());
        QVERIFY2(bubble.height() > 100, "the message's bubble is off the screen");
        // The visitor's bubble is one blue with white letters on it.
        int light = 0;
        int blue = 0;
        for (int y = bubble.top(); y <= bubble.bottom(); ++y) {
            for (int x = bubble.left(); x <= bubble.right(); ++x) {
                // A pixel is light when all three channels are above 200, and blue when red is
                // below 40 and blue above 200. Smoothed letter edges fall in neither group, which
                // is why the limits below are loose.
                const QRgb pixel = shot.pixel(x, y);
                light += qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
                blue += qRed(pixel) < 40 && qBlue(pixel) > 200;
            }
        }
        // A bubble that was left unpainted would fail here, and one painted without its text would
        // fail on the light pixels.
        QVERIFY2(blue > bubble.width() * bubble.height() / 4, qPrintable(QString::number(blue)));
        QVERIFY2(light > 500, qPrintable(QString::number(light)));
        QVERIFY(view->delegate()->laidOutTexts() <= ChatMessageDelegate::kMostLaidOutTexts);
    }

    void markingALinkDoesNotOpenIt() {
        ChatScreen *chat = makeChat();
        ChatScreenShowMessages state = baseState();
        const QString sentence = QStringLiteral("Have a look: nuvaro.local/books today");
        state.messages = {message("m1", "2024-04-01 10:00:00", "TEXT", "op1", sentence)};
        chat->showState(state);
        ChatMessageView *view = chat->messageView();
        const int row = view->chatModel()->rowOf(QStringLiteral("m1"));
        QTRY_VERIFY(!view->textPoint(row, 0).isNull());
        QSignalSpy opened(view, &ChatMessageView::linkActivated);
        QWidget *surface = view->viewport();
        const QString link = QStringLiteral("nuvaro.local/books");
        // Positions are the drawn text's, where the link sits between its direction isolates.
        const auto drawn = view->chatModel()->row(row).cache.document.lock();
        // The place is looked up in the drawn text because the isolate in front of the link shifts
        // it: the link is at 13 in the sentence and one further on in the document. The place from
        // the sentence would be off by that one.
        const int start = int(drawn->toPlainText().indexOf(link));
        QVERIFY(start > 0);
        // Backwards, from after the link to just inside its first letter: the press ends on the link.
        const QPoint begin = view->textPoint(row, start) + QPoint(1, 0);
        const QPoint end = view->textPoint(row, start + int(link.size()));
        // The release falls on the link, which is where a click would open it. Only the drag in
        // between tells the two apart.
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, end);
        QTest::mouseMove(surface, begin);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, begin);
        QCOMPARE(view->selectedText(), link);
        QCOMPARE(opened.count(), 0);
        // Three letters into the link and two pixels on, well clear of its edges, so that this
        // press is surely on it.
        const QPoint inside = view->textPoint(row, start + 3) + QPoint(2, 0);
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!view->hasSelectedText());

        // Character 7 is the "l" of "look". It stands before the link, so no isolate has shifted
        // it yet. The colon after the word is not part of what is marked.
        QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, view->textPoint(row, 7) + QPoint(2, 0));
        QCOMPARE(view->selectedText(), QStringLiteral("look"));
    }

    // A colleague with the conversation open is named in the header; while they typed here lately a line
    // above the field says so, and it goes by itself five seconds after their last typing. It never stops
    // the operator from sending.
    void aColleagueTypingHereIsShownUntilTheTypingGrowsOld() {
        // A clock moved by hand: the activity reads `now` by reference, so five seconds can pass
        // without waiting for them.
        qint64 now = 100000;
        ColleagueActivity colleagues([&now] { return now; });
        colleagues.setNames({test::samplePartner(QStringLiteral("opsara"), QString::fromUtf8("سارا"))});
        ChatScreen *chat = makeChat(std::nullopt, nullptr, &colleagues);
        chat->showState(baseState());
        // A click on the header first: a button left held by an earlier case would keep banners waiting.
        QTest::mouseClick(chat->nameButton(), Qt::LeftButton);
        const QString au = chat->visitor().au;
        QVERIFY(chat->colleagueLine()->isHidden());
        QVERIFY(chat->colleagueWarning()->isHidden());

        // presence() says who, whether they are typing, and in which chat. The visitor's key makes
        // it this chat; an empty one, as used further down, means that no chat is open.
        colleagues.presence(QStringLiteral("opsara"), false, au);
        const QString name = QString::fromUtf8("\u2068سارا\u2069"); // isolated in the English line
        QCOMPARE(chat->colleagueLine()->text(), m_f.texts->chatColleagueViewing().arg(name));
        QVERIFY(chat->colleagueLine()->isVisible());
        QVERIFY(chat->colleagueWarning()->isHidden());

        colleagues.presence(QStringLiteral("opsara"), true, au);
        QCOMPARE(chat->colleagueLine()->text(), m_f.texts->chatColleagueTyping().arg(name));
        QVERIFY(chat->colleagueWarning()->isVisible());
        QCOMPARE(chat->colleagueWarning()->text(), m_f.texts->chatColleagueTypedHere().arg(name));
        // The chat has set itself to look again when the typing grows old. No further presence may
        // come, so without this the warning would stay.
        QVERIFY(chat->colleagueAwareness()->waitsForTypingToEnd());

        QSignalSpy sent(chat, &ChatScreen::messageSent);
        QTest::keyClicks(chat->field(), QStringLiteral("hello"));
        QTest::keyClick(chat->field(), Qt::Key_Return);
        QCOMPARE(sent.count(), 1);

        // Near the end of the five seconds the line waits for what is left; at the end it goes.
        now += ColleagueActivity::kTypedLatelyMs - 30;
        chat->colleagueAwareness()->refresh();
        QVERIFY(chat->colleagueWarning()->isVisible());
        // refresh() is not called this time: the line must go through the chat's own wait, which
        // reads the moved clock when it ends.
        now += 30;
        QTRY_VERIFY(chat->colleagueWarning()->isHidden());
        QCOMPARE(chat->colleagueLine()->text(), m_f.texts->chatColleagueViewing().arg(name));
        QVERIFY(!chat->colleagueAwareness()->waitsForTypingToEnd());

        colleagues.presence(QStringLiteral("opsara"), false, QString());
        QVERIFY(chat->colleagueLine()->isHidden());

        // Her typing in a chat with her is what that chat is for: the header tells it, nothing warns.
        Visitor withSara = visitor();
        withSara.au = QStringLiteral("opdemoaannnnnndddopsara");
        // An `ip` of "NaN" goes with a chat between operators, here and in the test of operator
        // chats.
        withSara.ip = QStringLiteral("NaN");
        ChatScreen *pair = makeChat(withSara, nullptr, &colleagues);
        colleagues.presence(QStringLiteral("opsara"), true, withSara.au);
        QCOMPARE(pair->colleagueLine()->text(), m_f.texts->chatColleagueTyping().arg(name));
        QVERIFY(pair->colleagueWarning()->isHidden());

        // On a narrow chat the line gives way to the name and ends with an ellipsis: it paints what it says.
        pair->resize(300, 600);
        // The minimum size is checked too, because a long line that asked for its full width would
        // keep the window from getting this narrow.
        QVERIFY(pair->minimumSizeHint().width() <= 300);
        auto *line = qobject_cast<ElidedLabel *>(pair->colleagueLine());
        QVERIFY(line);
        QCOMPARE(line->fullText(), pair->colleagueLine()->text());
    }

    void operatorChatsHaveNoMenuAndNoDepartments() {
        Visitor colleague = visitor();
        colleague.id = QStringLiteral("operator");
        colleague.ip = QStringLiteral("NaN");
        ChatScreen *chat = makeChat(colleague);
        // The state still lists the two teams of baseState(), so the strip is hidden because this
        // is an operator chat and not for want of teams.
        ChatScreenShowMessages state = baseState();
        state.visitor = colleague;
        state.isOperatorChat = true;
        chat->showState(state);
        QVERIFY(!chat->menuButton());
        QVERIFY(chat->teamStrip()->isHidden());
        // No limit at all, which is different from a limit of zero.
        QVERIFY(!chat->uploadLimitMb());

        // The same checks on a visitor's chat, so that the absences above cannot come from a chat
        // that never has these parts. The two tabs come from the state's teams, not from the three
        // of the widget.
        ChatScreen *customer = makeChat();
        customer->showState(baseState());
        QVERIFY(customer->menuButton());
        QVERIFY(customer->teamStrip()->isVisible());
        QCOMPARE(customer->teamStrip()->tabs().size(), 2);
    }

    // The chat ends only when the state holder says the service took the close or block; a refusal is said.
    void endsOnlyWhenTheServiceTookTheClose() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
        ChatScreenShowMessages refused = baseState();
        refused.refused = ChatRefusal::Close;
        chat->showState(refused);
        refused.refused = ChatRefusal::Block;
        // The refusal changes from Close to Block without a plain state in between, and each is
        // said once.
        chat->showState(refused);
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[0][0].toString(), m_f.texts->chatCloseRefused());
        QCOMPARE(said[1][0].toString(), m_f.texts->chatBlockRefused());
        // A state without a refusal adds nothing to what was said and does not end the chat.
        chat->showState(baseState());
        QCOMPARE(said.size(), 2);
        QVERIFY(m_results.isEmpty());
        // The second flag is the one that means the conversation has ended; without it nothing is
        // reported to the inbox.
        chat->showState(ChatScreenClose{false, false}); // the side panel closing is no end
        QVERIFY(m_results.isEmpty());
        chat->showState(ChatScreenClose{false, true});
        // Exactly one report, with an empty action: the end has no action name of its own.
        QCOMPARE(m_results, QStringList{QString()});
        QCOMPARE(said.size(), 2);
    }

    // A closing message the service did not take is said once the chat has ended: it waits to go out.
    void closingMessageLeftUnsentIsSaid() {
        ChatScreen *chat = makeChat();
        chat->showState(baseState());
        QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
        // The third flag says that the closing message is still waiting. The chat ends all the
        // same, so the operator gets both the notice and the normal end.
        chat->showState(ChatScreenClose{false, true, true});
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0][0].toString(), m_f.texts->endConvMessageWaits());
        QCOMPARE(m_results, QStringList{QString()});
    }

    // Closing on every team and blocking ask once, naming the visitor (and how many teams); backing out
    // asks the service for nothing, going on asks once.
    void closeOnAllTeamsAndBlockAskFirst_data() {
        QTest::addColumn<bool>("blocking");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("requests");
        // Six rows: both actions with each of the answers no, escape and yes. Only yes, the dialog
        // result 1, may lead to a request.
        for (const bool blocking : {false, true}) {
            const char *act = blocking ? "block" : "close on all teams";
            QTest::addRow("%s, no", act) << blocking << 0 << 0;
            QTest::addRow("%s, escape", act) << blocking << int(test::DialogAnswerer::kEscape) << 0;
            QTest::addRow("%s, yes", act) << blocking << 1 << 1;
        }
    }
    void closeOnAllTeamsAndBlockAskFirst() {
        QFETCH(bool, blocking);
        QFETCH(int, answer);
        QFETCH(int, requests);
        const QString path = blocking ? QStringLiteral("conv/block.php") : QStringLiteral("chat/close.php");
        Backed backed(visitor());
        test::FakeRepositories &fakes = backed.fakes;
        // The service refuses, so a confirmed close or block does not end the chat, and the counts
        // can be read with the window still in place.
        fakes.client.answerStatus(path, QStringLiteral("Not allowed"));
        const std::shared_ptr<ChatScreenBloc> bloc = backed.bloc;
        ChatScreen *chat = makeChat(std::nullopt, bloc);
        QTRY_VERIFY(std::holds_alternative<ChatScreenShowMessages>(bloc->state()));
        QTRY_COMPARE(bloc->runningHandlers(), 0);
        const auto asked = [&] { return backed.count(path); };

        // Both the answer to the dialog and the choice from the menu are set up before the click,
        // since each helper acts on what opens next.
        test::DialogAnswerer answers(answer);
        test::chooseFromNextMenu(blocking ? m_f.texts->chatBlock() : m_f.texts->chatCloseAllTeams());
        chat->menuButton()->click();
        QCOMPARE(answers.texts.size(), 1);
        const QString question = answers.texts[0];
        QVERIFY2(question.contains(QStringLiteral("Sara")), qPrintable(question));
        // The spaces around the 3 keep it from matching a digit inside a longer number. It is the
        // number of teams of the widget.
        if (!blocking) QVERIFY2(question.contains(QStringLiteral(" 3 ")), qPrintable(question));
        QTRY_COMPARE(asked(), requests);
        QTRY_COMPARE(bloc->runningHandlers(), 0);
        // Counted again once nothing is running, so a second request, such as one for each team,
        // would show. The number of questions is checked again for the same reason.
        QCOMPARE(asked(), requests);
        QCOMPARE(answers.texts.size(), 1);
        delete chat; // before the repositories it works through
    }

private:
    // A picture pasted into the field of a drawn chat; the preview that shows it.
    static ChatAttachmentPreview *pastePicture(ChatScreen *chat) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(picture);
        QTest::keyClick(chat->field(), Qt::Key_V, Qt::ControlModifier);
        ChatAttachmentPreview *preview = chat->attachmentPreview();
        // The preview may appear a moment after the key. The result of the wait is left unused
        // because the callers check the visibility themselves, where a failure is reported in the
        // right test.
        [[maybe_unused]] const bool shown = QTest::qWaitFor([preview] { return preview->isVisible(); });
        return preview;
    }

    // Returns the full path, or an empty string if the file could not be written whole. The
    // directory outlives the single test, and writing under a name used before replaces that file.
    // The file is closed on return, so the chat reads the finished contents.
    QString writeFile(const QString &name, const QByteArray &bytes) const {
        const QString path = m_store.dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
        return path;
    }

    // A drag that enters, moves and is let go over `target`.
    static void drop(QWidget *target, const QMimeData *data) {
        // Aimed at the middle of the target. The three events are sent straight to it, so the drop
        // arrives whether or not the target accepted the drag before. The data stays the caller's.
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent release(at, Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    // A right press, as the platform delivers it after the release.
    static void openContextMenu(QWidget *surface, const QPoint &at) {
        // The event needs the global position as well, since menus are placed by it.
        QContextMenuEvent press(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
        QApplication::sendEvent(surface, &press);
    }

    // The visitor's key "vi1" is the default sender of message(), so messages without a sender of
    // their own are on the visitor's side.
    Visitor visitor() const {
        Visitor made = test::makeVisitor(QStringLiteral("1"), QStringLiteral("vi1"));
        made.name = QStringLiteral("Sara");
        return made;
    }

    // The starting point of most tests: a visitor's chat on team d1, with a second team not yet
    // seen, and no messages, refusal or special mode. It is returned by value, so each test
    // changes its own copy.
    ChatScreenShowMessages baseState() const {
        ChatScreenShowMessages state;
        state.visitor = visitor();
        state.team =
            Team{QStringLiteral("d1"), QStringLiteral("🛒"), QStringLiteral("Sales"), QString(), {}};
        state.teams = {
            state.team,
            Team{QStringLiteral("d2"), QStringLiteral("🛠"), QStringLiteral("Support"), QString(), {}}};
        state.teamSeen = {{QStringLiteral("d1"), true}, {QStringLiteral("d2"), false}};
        return state;
    }

    // "op1" is the operator makeChat() signs in, which makes this message the operator's own and
    // one that can be edited.
    static Message ownMessage() { return message("87", "2024-04-01 10:00:00", "TEXT", "op1", "old"); }

    // The operator chooses to edit their message `own`; the state drawn.
    ChatScreenShowMessages editing(ChatScreen *chat, const Message &own) {
        // The message is drawn first and edit mode switched on in a second state, because the chat
        // reacts to the change of mode. The state is returned so that the test can go on from it.
        ChatScreenShowMessages state = baseState();
        state.messages = {own};
        chat->showState(state);
        state.editMode = true;
        state.replyOn = own;
        chat->showState(state);
        return state;
    }
    // The correction goes; edit mode ends while it is on its way.
    static void sendCorrection(ChatScreen *chat, ChatScreenShowMessages &state) {
        // No key is pressed here: the text is put in the field and the next state, without edit
        // mode, stands for the sending. `state` is changed in place, so the caller's next step
        // starts from the mode already ended.
        chat->field()->setPlainText(QStringLiteral("corrected"));
        state.editMode = false;
        state.replyOn.reset();
        chat->showState(state);
    }

    ChatScreen *makeChat(const std::optional<Visitor> &who = std::nullopt,
                         std::shared_ptr<ChatScreenBloc> bloc = nullptr,
                         ColleagueActivity *colleagues = nullptr) {
        ChatScreen::Setup setup;
        // Null in most tests, so that the chat knows of no colleagues; when given, the object
        // belongs to the test.
        setup.colleagues = colleagues;
        setup.visitor = who.value_or(visitor());
        setup.op.au = QStringLiteral("op1");
        setup.widgets = threeTeamWidgets();
        HelpQustion article;
        article.code = QStringLiteral("c1");
        article.title = QStringLiteral("Install guide");
        setup.helpQuestions = {article};
        Invoice plan;
        // The plan allows uploads of 2 MB and is tied to the widget "w1", the same one as in
        // threeTeamWidgets(). The tests of the limit go by this number.
        plan.upload = 2;
        setup.widgetCredits = {WidgetCredit{QStringLiteral("w1"), QStringLiteral("op1"), plan}};
        // Records just the action and drops the second value. It holds `this`, and so works for as
        // long as the test object lives.
        setup.result = [this](const QString &action, const QString &) { m_results.append(action); };
        // Read before the bloc is moved into the call. The order in which arguments are evaluated
        // is not fixed, so asking within the call might find the pointer already emptied. Only a
        // chat with a given bloc loads from the service.
        const bool load = bool(bloc);
        auto *chat = new ChatScreen(*m_f.ui, setup, nullptr, load, std::move(bloc));
        // The chat deletes itself when closed, so the list below keeps QPointers; a plain pointer
        // would be deleted a second time in cleanup().
        chat->setAttribute(Qt::WA_DeleteOnClose);
        chat->resize(900, 700);
        chat->show();
        m_windows.append(chat);
        return chat;
    }

    // Declared before the UI fixture and so destroyed after it: the fixture's data directory lies
    // in here and has to outlast whatever uses it.
    test::StoreFixture m_store;
    test::UiFixture m_f;
    QList<QPointer<QWidget>> m_windows;
    QStringList m_results; // the actions the chats reported to the inbox
};

// Makes the application object, runs the class and returns the number of failures. The class is
// declared in a source file and not in a header, so its generated meta-object code is included
// right after.
QTEST_MAIN(ChatScreenTest)
#include "tst_chat_screen.moc"
