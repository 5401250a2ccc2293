/*
 * Builds the gallery's pictures of the chat screen in its many conditions, and of the image view.
 * sampleState() gives a full conversation with its visitor, teams and quick replies, and
 * chatScene() puts it on a new ChatScreen. A scene differs from the plain one through two optional
 * hooks: one changes the setup before the screen is created, the other gets the screen and the
 * state just before that state is shown. A hook that needs the messages on screen first calls
 * showState() itself, and chatScene() then shows the state once more.
 */
#include "gallery.h"

#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_attachment_preview.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/image_view/image_view_screen.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/ui_context.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

namespace nuvaro {
namespace {

// These two names tie the samples together: each message is from one of them, kVisitor is also the
// visitor's own au, and kOp is the operator the screen is set up for. activeOp in sampleState()
// spells opdemo out, so it must be changed along with kOp.
const QString kVisitor = QStringLiteral("vimaryam7q");
const QString kOp = QStringLiteral("opdemo");

// Gives local time, counted back from currentTimeMs(). The cast comes before the multiplication,
// which in 32 bits would overflow from 35,792 minutes on.
QString minutesAgo(int minutes) {
    return QDateTime::fromMSecsSinceEpoch(currentTimeMs() - qint64(minutes) * 60000)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Makes one message of the conversation. Negative minutes mean it has not been sent: it gets a
// stamp far in the future, which sorts after the real ones. Zero is an ordinary time, now. The
// default reply, 0, matches no message id used here.
Message said(const QString &id, const QString &from, int minutes, const QString &data,
             const QString &type = QStringLiteral("TEXT"), const QString &reply = QStringLiteral("0")) {
    Message message;
    message.id = id;
    message.type = type;
    message.data = data;
    message.reply = reply;
    message.from = from;
    message.time = minutes < 0 ? QStringLiteral("3023-06-04 10:03:00") : minutesAgo(minutes);
    message.visitor = kVisitor;
    message.department = QStringLiteral("sales");
    return message;
}

// A conversation with every kind of message, over two days.
QList<Message> conversation(bool fa) {
    const auto text = [fa](const char *persian, const char *english) {
        return fa ? QString::fromUtf8(persian) : QString::fromUtf8(english);
    };
    // The first three messages are about 25 hours old and the others at most half an hour, which
    // gives the two days. Scenes pick messages by position, which is one less than the id: at(3)
    // is message 4 and at(7) is message 8. Add new ones at the end, or those scenes will show
    // another message.
    return {
        said(QStringLiteral("1"), kVisitor, 1500,
             text("سلام، کتاب «بوف کور» چاپ جدیدش موجود هست؟",
                  "Hi, is the new print of The Blind Owl in stock?")),
        said(QStringLiteral("2"), kOp, 1495,
             text("سلام مریم جان، بله موجوده. اینجا ببینید: nuvaro.local/books",
                  "Hi Maryam, yes it is. Have a look: nuvaro.local/books")),
        said(QStringLiteral("3"), kVisitor, 1490,
             QStringLiteral(
                 R"([{"name":"%1","value":"maryam.h@example.com"},{"name":"%2","value":"0912 345 6789"}])")
                 .arg(text("ایمیل", "Mail"), text("تلفن", "Phone")),
             QStringLiteral("fields")),
        said(QStringLiteral("4"), kVisitor, 30, text("رسید پرداخت رو فرستادم", "I sent the payment receipt"),
             QStringLiteral("TEXT"), QStringLiteral("2")),
        said(
            QStringLiteral("5"), kVisitor, 29,
            QStringLiteral(
                R"({"name":"receipt.pdf","url":"https://files.nuvaro.local/files/receipt.pdf","size":"245760"})"),
            QStringLiteral("FILE")),
        said(QStringLiteral("6"), kOp, 20, QStringLiteral("https://files.nuvaro.local/voices/a1"),
             QStringLiteral("VOICE")),
        said(QStringLiteral("7"), kOp, 19, QStringLiteral("c1"), QStringLiteral("article")),
        said(QStringLiteral("8"), kOp, 18, text("ممنون، سفارش شما ثبت شد.", "Thanks, your order is in."),
             QStringLiteral("TEXT"), QStringLiteral("4")),
        said(QStringLiteral("9"), kVisitor, 17, QStringLiteral("{}"), QStringLiteral("seen")),
        said(QStringLiteral("sendingq1"), kOp, -1, text("فردا", "Tomorrow")),
    };
}

// The state that every chat scene starts from. The team code sales recurs in the messages'
// department, in activeOp and in teamSeen, so these have to change together.
ChatScreenShowMessages sampleState(bool fa) {
    ChatScreenShowMessages state;
    Visitor visitor;
    visitor.id = QStringLiteral("1");
    visitor.au = kVisitor;
    visitor.widgetAu = QStringLiteral("wishop");
    visitor.name = fa ? QString::fromUtf8("مریم حسینی") : QStringLiteral("Maryam Hosseini");
    visitor.ip = QStringLiteral("5.120.33.7");
    visitor.activeOp = QStringLiteral(R"(["sales:opdemo"])");
    state.visitor = visitor;
    state.messages = conversation(fa);
    state.team = Team{QStringLiteral("sales"),
                      QString::fromUtf8("🛒"),
                      fa ? QString::fromUtf8("فروش") : QStringLiteral("Sales"),
                      QString(),
                      {}};
    state.teams = {state.team, Team{QStringLiteral("support"),
                                    QString::fromUtf8("🛠"),
                                    fa ? QString::fromUtf8("پشتیبانی") : QStringLiteral("Support"),
                                    QString(),
                                    {}}};
    // One team has seen the conversation and the other has not, so both cases are at hand.
    state.teamSeen = {{QStringLiteral("sales"), true}, {QStringLiteral("support"), false}};
    state.quickReplies = {
        QuickReply{QStringLiteral("1"), fa ? QString::fromUtf8("خوش‌آمد") : QStringLiteral("Welcome"),
                   fa ? QString::fromUtf8("سلام! چطور می‌تونم کمکتون کنم؟")
                      : QStringLiteral("Hi! How can I help?")},
        QuickReply{
            QStringLiteral("2"), fa ? QString::fromUtf8("ارسال") : QStringLiteral("Shipping"),
            fa ? QString::fromUtf8("ارسال به تهران یک روز کاری طول می‌کشه.")
               : QStringLiteral("Shipping takes one working day.")},
    };
    return state;
}

using Adjust = std::function<void(ChatScreen *, ChatScreenShowMessages &)>;
using AdjustSetup = std::function<void(ChatScreen::Setup &)>;

// Either hook may be left out; an empty std::function throws when called, which is why both are
// tested first.
Scene chatScene(const QString &name, Adjust adjust = nullptr, AdjustSetup adjustSetup = nullptr) {
    return Scene{name, QSize(760, 760), [adjust, adjustSetup](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     ChatScreenShowMessages state = sampleState(fa);
                     ChatScreen::Setup setup;
                     setup.visitor = state.visitor;
                     setup.op.au = kOp;
                     setup.dark = dark;
                     // Runs after visitor, operator and dark are set, so the hook can read them,
                     // and before the screen is created, which is the last moment a change to the
                     // setup can reach it.
                     if (adjustSetup) adjustSetup(setup);
                     HelpQustion article;
                     // The same code as the data of message 7, the article message, which is how
                     // the title below can be found for it.
                     article.code = QStringLiteral("c1");
                     article.title = fa ? QString::fromUtf8("راهنمای خرید") : QStringLiteral("How to order");
                     setup.helpQuestions = {article};
                     auto *chat = new ChatScreen(c, setup, nullptr, false);
                     if (setup.colleagues) setup.colleagues->setParent(chat); // goes with the picture
                     // The state is passed by reference, so what the hook changes is what the next
                     // line shows.
                     if (adjust) adjust(chat, state);
                     chat->showState(state);
                     return chat;
                 }};
}

// A photograph of a bookshelf, drawn: what a pasted screenshot or a sent picture shows in the scenes.
QImage shelfPicture() {
    QImage shelf(320, 200, QImage::Format_RGB32);
    QPainter painter(&shelf);
    QLinearGradient sky(0, 0, 320, 200);
    sky.setColorAt(0, QColor(0x34, 0x98, 0xdb));
    sky.setColorAt(1, QColor(0xf3, 0x9c, 0x12));
    // A new QImage has undefined pixels; the gradient covers all of them before the books are
    // drawn.
    painter.fillRect(shelf.rect(), sky);
    // Eight books, each 26 wide with a gap of 10. Top and height change by the same amount, so
    // every book stands on the lower edge: book 2 starts at 94 and is 106 high, which makes 200.
    // The hue ends at 7 * 45 = 315, within the 359 that fromHsv allows.
    for (int book = 0; book < 8; ++book)
        painter.fillRect(24 + book * 36, 70 + (book % 3) * 12, 26, 130 - (book % 3) * 12,
                         QColor::fromHsv(book * 45, 160, 200));
    // Painting has to be over before the image is handed on; at the return the painter would
    // otherwise still be active on it.
    painter.end();
    return shelf;
}

// A pasted picture waiting for Send, with a dropped file behind it.
void offerPastedPicture(ChatScreen *chat) {
    // A fixed time instead of the present one, so the scene is the same on every run.
    const QDateTime pastedAt(QDate(2024, 5, 2), QTime(10, 41, 7));
    ChatAttachment file;
    file.name = QStringLiteral("price-list.xlsx");
    file.bytes = QByteArray(48213, 'x');
    file.size = file.bytes.size();
    chat->attachmentPreview()->offer({ChatAttachment::fromPicture(shelfPicture(), pastedAt, 8), file});
}

// A dropped file over the plan's 8 MB: refused where it is shown.
void offerTooLargeFile(ChatScreen *chat) {
    ChatAttachment file;
    file.name = QStringLiteral("catalogue-1403-full-colour-print.pdf");
    // 12,982,912 bytes, about 12.4 MB. The bytes themselves are left empty, and the problem and
    // the limit are set by hand, so nothing of that size has to be made.
    file.size = 12 * 1048576 + 400000;
    file.problem = ChatAttachment::Problem::TooLarge;
    file.limitMb = 8;
    chat->attachmentPreview()->offer({file});
}

// A picture sent in the chat, small beside the window, so its view shows the fit.
Scene imageViewScene() {
    return Scene{QStringLiteral("image-view"), QSize(760, 620), [](UiContext &c, bool dark) -> QWidget * {
                     const QUrl address(QStringLiteral("https://files.nuvaro.local/files/shelf.png"));
                     const QImage shelf = shelfPicture();
                     // Put in the cache before the view is created, so the view can find the
                     // picture under its address without a download.
                     c.pictures().keep(address, QPixmap::fromImage(shelf));
                     return new ImageViewScreen(c, address, address, dark);
                 }};
}

} // namespace

std::vector<Scene> chatScenes() {
    return {
        chatScene(QStringLiteral("chat-messages")),
        // A part of a message marked to copy.
        chatScene(QStringLiteral("chat-text-selected"),
                  [](ChatScreen *chat, ChatScreenShowMessages &state) {
                      QString answer;
                      // The text is looked up by id, in whichever language the state was made. The
                      // hook runs before the messages are shown, so the offsets come from the
                      // state and not from the view.
                      for (const Message &each : std::as_const(state.messages))
                          if (each.id == QStringLiteral("8")) answer = each.data;
                      const bool fa = chat->layoutDirection() == Qt::RightToLeft;
                      const QString part = fa ? QString::fromUtf8("سفارش شما") : QStringLiteral("your order");
                      // In English the part starts at 8 and is 10 long, so 8 to 18 is marked. The
                      // part must remain a piece of message 8 in both languages, as indexOf()
                      // gives -1 for text it cannot find.
                      const int from = int(answer.indexOf(part));
                      chat->messageView()->selectText(QStringLiteral("8"), from, from + int(part.size()));
                  }),
        chatScene(QStringLiteral("chat-empty"),
                  [](ChatScreen *, ChatScreenShowMessages &state) { state.messages.clear(); }),
        chatScene(QStringLiteral("chat-reply"),
                  [](ChatScreen *, ChatScreenShowMessages &state) {
                      state.replyMode = true;
                      // Message 4, one of the visitor's.
                      state.replyOn = state.messages.at(3);
                  }),
        chatScene(QStringLiteral("chat-edit"),
                  [](ChatScreen *, ChatScreenShowMessages &state) {
                      state.editMode = true;
                      // Message 8, written by the operator the screen is set up for. Editing uses
                      // replyOn too, so the mode flag tells the two uses apart.
                      state.replyOn = state.messages.at(7);
                  }),
        chatScene(QStringLiteral("chat-suggestions"),
                  [](ChatScreen *chat, ChatScreenShowMessages &state) {
                      // Shown first so that the quick replies have reached the screen before the
                      // dot is typed into the field.
                      chat->showState(state);
                      chat->field()->setPlainText(QStringLiteral("."));
                  }),
        chatScene(QStringLiteral("chat-emoji"),
                  [](ChatScreen *chat, ChatScreenShowMessages &state) {
                      chat->showState(state);
                      chat->openEmojiPanel(true);
                  }),
        chatScene(QStringLiteral("chat-uploading"),
                  [](ChatScreen *, ChatScreenShowMessages &state) {
                      state.uploading = true;
                      state.busy = true;
                  }),
        chatScene(QStringLiteral("chat-upload-failed"),
                  [](ChatScreen *, ChatScreenShowMessages &state) {
                      state.failedUpload = ChatFailedUpload{false, QStringLiteral("invoice-1403.pdf")};
                  }),
        chatScene(QStringLiteral("chat-file-not-sent"),
                  [](ChatScreen *, ChatScreenShowMessages &state) {
                      // Comes after the text that is also still unsent. The two raw strings below
                      // are joined by the compiler into one piece of JSON, with nothing between
                      // them.
                      state.messages.append(
                          said(QStringLiteral("sendingf1"), kOp, -1,
                               QStringLiteral(
                                   R"({"name":"invoice-1403.pdf","url":"https://files.nuvaro.local/files/)"
                                   R"(invoice-1403.pdf","size":"98304"})"),
                               QStringLiteral("FILE")));
                  }),
        chatScene(QStringLiteral("chat-edit-not-stored"),
                  [](ChatScreen *chat, ChatScreenShowMessages &state) {
                      // Takes the screen through the edit first, on a copy of the state, so that
                      // the failure arrives while the message is being edited. The state shown
                      // afterwards keeps the edit mode and adds the change that was not stored:
                      // the old text with a flower at its end. The message itself keeps its old
                      // text.
                      ChatScreenShowMessages sending = state;
                      sending.editMode = true;
                      sending.replyOn = state.messages.at(7);
                      chat->showState(sending);
                      state.editMode = true;
                      state.replyOn = state.messages.at(7);
                      state.unstored =
                          ChatUnstoredChange{1, false, state.messages.at(7).data + QStringLiteral(" 🌷")};
                  }),
        chatScene(QStringLiteral("chat-recording"),
                  [](ChatScreen *chat, ChatScreenShowMessages &) { chat->showRecordingLook(true); }),
        chatScene(QStringLiteral("chat-attachment-preview"),
                  [](ChatScreen *chat, ChatScreenShowMessages &state) {
                      // The text is in the field before the state is shown, and the files are
                      // offered only after it.
                      chat->field()->setPlainText(chat->layoutDirection() == Qt::RightToLeft
                                                      ? QString::fromUtf8("این هم فهرست قیمت‌ها")
                                                      : QStringLiteral("Here is the price list"));
                      chat->showState(state);
                      offerPastedPicture(chat);
                  }),
        chatScene(QStringLiteral("chat-attachment-too-large"),
                  [](ChatScreen *chat, ChatScreenShowMessages &state) {
                      chat->showState(state);
                      offerTooLargeFile(chat);
                  }),
        imageViewScene(),
        // A colleague typed in this conversation a moment ago: named in the header, warned of above the
        // field.
        chatScene(QStringLiteral("chat-colleague-typing"), nullptr,
                  [](ChatScreen::Setup &setup) {
                      // Created without an owner, since no screen exists yet; chatScene() makes it
                      // a child of the chat later. It takes its clock as a function, here the same
                      // one that the message times are counted from.
                      auto *colleagues = new ColleagueActivity([] { return currentTimeMs(); });
                      Operator sara;
                      sara.au = QStringLiteral("opsara");
                      sara.name = QStringLiteral("Sara Karimi");
                      colleagues->setNames(
                          {Di{QStringLiteral("wishop"), QStringLiteral("operator"), sara.au, sara}});
                      // Reported against the visitor of this very conversation, which chatScene()
                      // has already put in the setup. The name was given just before, so it can be
                      // shown for this operator code.
                      colleagues->presence(sara.au, true, setup.visitor.au);
                      setup.colleagues = colleagues;
                  }),
        // A visitor pasted a whole document: the bubble shows its start, cut at the most it shows.
        chatScene(QStringLiteral("chat-huge-message"),
                  [](ChatScreen *chat, ChatScreenShowMessages &state) {
                      const bool fa = chat->layoutDirection() == Qt::RightToLeft;
                      const QString line =
                          fa ? QString::fromUtf8("این بخشی از یک متن بسیار بلند است که ")
                             : QStringLiteral("This is part of a very long pasted text that ");
                      QString huge;
                      // Stops at the first whole line that reaches 1,048,576 characters. The
                      // English line has 45, so 23,302 copies make 1,048,590.
                      while (huge.size() < 1024 * 1024)
                          huge += line;
                      state.messages.append(said(QStringLiteral("huge"), kVisitor, 0, huge));
                  }),
    };
}

} // namespace nuvaro
