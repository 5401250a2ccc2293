/*
 * Builds gallery scenes for the chat info column, the visit list dialog and a chat with a fellow
 * operator, all from fixed sample data. infoScenes() only describes them: no widget exists until a
 * scene's builder is called with a UiContext and a dark flag. Visitor scenes go through
 * infoScene(), which fills a load state, shows it, lets an optional hook edit the screen or the
 * state, and shows the state again. The sample language follows the context's text direction, so
 * right-to-left gives Persian and anything else English.
 */
#include "gallery.h"

#include "core/l10n/app_localizations.h"
#include "ui/home/chat_info_screen/chat_info_screen.h"
#include "ui/home/chat_info_screen/visit_dialog.h"
#include "ui/home/colleague_chat.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace nuvaro {
namespace {

// The tags and the active operator are JSON arrays held as text, so new sample values must keep
// the brackets and escaped quotes. The operator in activeOp, "opdemo", is the same id that
// infoScene() passes as opAu; change both together.
Visitor sampleVisitor(bool fa) {
    Visitor visitor;
    visitor.id = QStringLiteral("12");
    visitor.au = QStringLiteral("vimaryam7q");
    visitor.widgetAu = QStringLiteral("wishop");
    visitor.name = pick(fa, "مریم حسینی", "Maryam Hosseini");
    visitor.phone = QStringLiteral("0912 345 6789");
    visitor.mail = QStringLiteral("maryam.h@example.com");
    visitor.descr = QString();
    visitor.tags = fa ? QString::fromUtf8("[\"مشتری ویژه\",\"پیگیری سفارش\",\"تهران\"]")
                      : QStringLiteral("[\"VIP\",\"Order follow-up\",\"Tehran\"]");
    visitor.ip = QStringLiteral("2.176.45.9");
    visitor.os = QStringLiteral("Android 13");
    visitor.browser = QStringLiteral("Chrome 121");
    visitor.activeOp = QStringLiteral("[\"sales:opdemo\"]");
    visitor.lastAction = QStringLiteral("2026-12-14 10:00:00");
    return visitor;
}

// Visits run from oldest to newest over two days. The root page occurs once on each day, one
// address carries a query string, and the last visit at 09:58 falls two minutes before the sample
// visitor's lastAction of 10:00.
QList<Visit> sampleVisits() {
    const QString site = QStringLiteral("https://nova-books.example");
    return {
        Visit{site + QStringLiteral("/"), QStringLiteral("2026-12-12 18:40:00")},
        Visit{site + QStringLiteral("/books"), QStringLiteral("2026-12-12 18:42:00")},
        Visit{site + QStringLiteral("/"), QStringLiteral("2026-12-14 09:51:00")},
        Visit{site + QStringLiteral("/books/boof-e-koor?print=new&utm_source=newsletter"),
              QStringLiteral("2026-12-14 09:53:00")},
        Visit{site + QStringLiteral("/cart"), QStringLiteral("2026-12-14 09:58:00")},
    };
}

// Takes the state by value and returns the changed copy, so a caller has to assign the result
// back, as the statistics and page scenes do. The visitor already in the state is left as it was.
ChatInfoScreenLoad withStatistics(ChatInfoScreenLoad state) {
    state.visits = sampleVisits();
    state.ipInformation = QMap<QString, QString>{{QStringLiteral("country"), QStringLiteral("Iran")},
                                                 {QStringLiteral("regionName"), QStringLiteral("Tehran")},
                                                 {QStringLiteral("city"), QStringLiteral("Tehran")}};
    state.rate = QStringLiteral("5");
    return state;
}

// Types into a field as the keyboard would, so the screen sees an edit.
void typeInto(QLineEdit *field, const QString &text) {
    // end(false) moves the cursor to the end without selecting, so the text is appended instead of
    // replacing what is there: "abc" and " *" give "abc *". The characters travel in the event's
    // text, which is why Key_unknown is enough. sendEvent delivers before it returns, so an event
    // on the stack is fine. A plain setText would not emit textEdited.
    field->setFocus();
    field->end(false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
}

using InfoAdjust = std::function<void(ChatInfoScreen *, ChatInfoScreenLoad &)>;

// The lambda captures fromChat and adjust by value because it runs after this function has
// returned. A null adjust is allowed and is skipped.
Scene infoScene(const QString &name, QSize size, bool fromChat, InfoAdjust adjust = nullptr) {
    return Scene{name, size, [fromChat, adjust](UiContext &c, bool dark) -> QWidget * {
                     ChatInfoScreenLoad state;
                     state.visitor = sampleVisitor(c.texts().isRightToLeft());
                     ChatInfoScreen::Setup setup;
                     setup.fromChat = fromChat;
                     setup.dark = dark;
                     setup.opAu = QStringLiteral("opdemo");
                     // Setup and state carry the same visitor, so the screen is built and then
                     // filled for one and the same person.
                     setup.visitor = state.visitor;
                     auto *info = new ChatInfoScreen(c, setup, nullptr, false);
                     // Shown before the hook so that typeInto() works on a screen that already has
                     // its state.
                     info->showState(state);
                     if (adjust) adjust(info, state);
                     // Shown again because the hook may have changed the state, for example by
                     // setting saveFailed; the first call saw it without those changes. It also
                     // runs after a hook that only typed into a field.
                     info->showState(state);
                     return info;
                 }};
}

// A chat with a fellow operator, as the inbox opens it.
Scene colleagueScene() {
    // Unlike infoScene(), this never calls showState(): the screen gets its content from the setup
    // alone. The id "opreza" is given both to makeColleagueChat() and to the Operator record, and
    // the two must stay equal to describe one colleague.
    return Scene{QStringLiteral("info-colleague"), QSize(280, 600), [](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     ChatInfoScreen::Setup setup;
                     setup.dark = dark;
                     setup.opAu = QStringLiteral("opdemo");
                     setup.visitor = makeColleagueChat(QStringLiteral("opreza"), setup.opAu, std::nullopt);
                     Operator colleague;
                     colleague.au = QStringLiteral("opreza");
                     colleague.name = pick(fa, "رضا کریمی", "Reza Karimi");
                     colleague.mail = QStringLiteral("reza@nova-books.example");
                     setup.colleague = colleague;
                     return new ChatInfoScreen(c, setup, nullptr, false);
                 }};
}

} // namespace

std::vector<Scene> infoScenes() {
    const QSize column(280, 900);
    return {
        infoScene(QStringLiteral("info-loaded"), column, false),
        infoScene(QStringLiteral("info-edited"), column, false,
                  [](ChatInfoScreen *info, ChatInfoScreenLoad &) {
                      // Only the field is touched; the state goes into the second showState()
                      // unchanged.
                      typeInto(info->nameField(), QStringLiteral(" *"));
                  }),
        infoScene(QStringLiteral("info-statistics"), column, false,
                  [](ChatInfoScreen *, ChatInfoScreenLoad &state) { state = withStatistics(state); }),
        infoScene(QStringLiteral("info-failed"), column, false,
                  [](ChatInfoScreen *info, ChatInfoScreenLoad &state) {
                      // Combines an edit with both failure flags, so one picture covers unread
                      // statistics and a save that failed. The flags reach the screen only through
                      // the second showState().
                      typeInto(info->mailField(), QStringLiteral("m"));
                      state.staticsFailed = true;
                      state.saveFailed = true;
                  }),
        infoScene(QStringLiteral("info-page"), QSize(420, 900), true,
                  [](ChatInfoScreen *, ChatInfoScreenLoad &state) { state = withStatistics(state); }),
        Scene{QStringLiteral("info-visit-list"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  return new VisitDialog(nullptr, sampleVisits(), c.texts(), dark);
              },
              true},
        colleagueScene(),
    };
}

} // namespace nuvaro
