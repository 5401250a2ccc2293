/*
 * Pictures the home screen with a demo account: its tabs, menus, search, connection marks and
 * notices. Every scene goes through inbox, which fills the visitors' box, builds the screen, gives
 * it the demo state and leaves the rest to a zero timer, because tabs can be chosen only after the
 * layout is. That timer fires while the gallery lets the window settle; it feeds the presence
 * stream, selects tab and segment and then runs the scene's own extra step. The box, the layout
 * mode and the connection status belong to the shared AppContext, so they outlast a single
 * picture.
 */
#include "gallery.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "stream/stream_status.h"
#include "stream/stream_socket.h"
#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/home/home_screen.h"
#include "ui/home/last_message.h"
#include "ui/utils/ui_context.h"

#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace nuvaro {
namespace {

// One row of the demo inbox. The pointers refer to string literals, which live as long as the
// program, so nothing here is owned or freed.
struct Sample {
    const char *au;
    const char *nameFa;
    const char *nameEn;
    // Either a JSON array with an entry such as "support:opdemo", a department and who holds it,
    // or the bare word closed. It is copied into the visitor as it stands.
    const char *activeOp;
    // Age of the last message when the scene is built; 1496 is 24 hours and 56 minutes, 3000 is 50
    // hours.
    int minutesAgo;
    // Decides whose code is put before the last message: the visitor's own or opdemo.
    bool visitorWroteLast;
    const char *textFa;
    const char *textEn;
    // Has to be the code of one of the two widgets that demoInbox sets up, wishop or widocs.
    const char *widget;
};

// The demo account's conversations, as the inbox draws them.
const Sample kSamples[] = {
    {"vimaryam7q", "مریم حسینی", "Maryam Hosseini", R"(["sales:waiting"])", 2, true,
     "کتاب «بوف کور» چاپ جدیدش موجود هست؟", "Is the new print of The Blind Owl in stock?", "wishop"},
    {"vialireza3", "علی رضایی", "Ali Rezaei", R"(["support:opdemo"])", 5, true, "عالیه، ممنون از پیگیری",
     "Great, thanks for following up", "wishop"},
    {"vikianmehr", "Kian", "Kian", R"(["sales:waiting"])", 7, true,
     "Hi! Do you ship Persian books to Germany?", "Hi! Do you ship Persian books to Germany?", "wishop"},
    {"viemma0042", "Emma", "Emma", R"(["firstDefault:opdemo"])", 16, false,
     "You can find the install code under Widget Settings.",
     "You can find the install code under Widget Settings.", "widocs"},
    {"vinazanin5", "نازنین", "Nazanin", R"(["sales:opsara"])", 25, true,
     "مبلغش رو خودم انتخاب می‌کنم؟", "Can I choose the amount myself?", "wishop"},
    {"vibot00777", "", "", R"(["firstDefault:theRobot"])", 40, true, "How do I reset my password?",
     "How do I reset my password?", "widocs"},
    {"vifile0099", "سارا", "Sara", R"(["support:opdemo"])", 55, true,
     "https://files.nuvaro.local/files/receipt.jpg", "https://files.nuvaro.local/files/receipt.jpg",
     "wishop"},
    {"viclosed21", "حمید", "Hamid", "closed", 1496, true, "ممنون 🌷", "Thanks 🌷", "wishop"},
    {"vispam9911", "", "", R"(["blocked"])", 3000, true, "buy cheap followers", "buy cheap followers",
     "wishop"},
};

QString serviceTimeAgo(int minutes) {
    // The widening to qint64 comes before the multiplication; in a 32-bit int the product would
    // overflow from 35792 minutes on.
    return QDateTime::fromMSecsSinceEpoch(currentTimeMs() - qint64(minutes) * 60000)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Writes the samples into the box of the running app. Names and texts depend on the language, so
// this is repeated for each scene instead of being done once.
void storeSamples(AppContext &app, bool persian) {
    Box<Visitor> &box = app.widgetRepository().getVisitorsBox();
    QList<Visitor> visitors;
    int ip = 10;
    for (const Sample &sample : kSamples) {
        Visitor visitor;
        visitor.id = QStringLiteral("1");
        visitor.au = QString::fromLatin1(sample.au);
        visitor.widgetAu = QString::fromLatin1(sample.widget);
        visitor.name = QString::fromUtf8(persian ? sample.nameFa : sample.nameEn);
        visitor.ip = QStringLiteral("5.160.12.%1").arg(ip++);
        visitor.activeOp = QString::fromUtf8(sample.activeOp);
        visitor.tags = QStringLiteral("[]");
        visitor.lastMessageTs = serviceTimeAgo(sample.minutesAgo);
        // Reads back the time set on the line above, so the dereference has a value and both
        // fields hold the same text. Calling serviceTimeAgo twice could give two different
        // seconds.
        visitor.lastAction = *visitor.lastMessageTs;
        // Sender, separator and text in one string: for Emma, whose last message came from the
        // operator, it starts with opdemo instead of viemma0042.
        visitor.lastMessage = (sample.visitorWroteLast ? visitor.au : QStringLiteral("opdemo")) +
                              LastMessage::kSeparator +
                              QString::fromUtf8(persian ? sample.textFa : sample.textEn);
        // Just this visitor gets a current page, as address, separator and page title, so the
        // other rows are pictured without one.
        if (visitor.au == QStringLiteral("vimaryam7q"))
            visitor.currentPage =
                QStringLiteral("https://nova-books.example/books") + Visitor::kPageSeparator +
                QString::fromUtf8(persian ? "کتاب‌های پرفروش" : "Best sellers");
        visitors.append(visitor);
    }
    // The list is handed over whole instead of being appended, so the samples do not pile up from
    // scene to scene.
    box.replaceAll(visitors);
}

Team team(const char *code, QStringList partners = {}) {
    Team made;
    made.code = QString::fromLatin1(code);
    made.partners = std::move(partners);
    return made;
}

// Builds the state by hand, with no request to a service. The codes tie it together: opdemo and
// opsara must match the activeOp entries of the samples, and the widget codes their widget field.
// The stream is only pointed to and has to outlive the state's use.
HomeShowApp demoInbox(bool persian, bool dark, OnlineStream *stream) {
    HomeShowApp state;
    state.op.au = QStringLiteral("opdemo");
    state.op.name = QString::fromUtf8(persian ? "نگار رحیمی" : "Negar Rahimi");
    state.op.mail = QStringLiteral("demo@nuvaro.local");
    MWidget shop;
    shop.au = QStringLiteral("wishop");
    shop.name = QString::fromUtf8(persian ? "فروشگاه کتاب نوا" : "Nova Books");
    // The sales team lists two partners and support none, so both cases are present in the shop.
    shop.config.departements = {team("sales", {QStringLiteral("opdemo"), QStringLiteral("opsara")}),
                                team("support")};
    MWidget docs;
    docs.au = QStringLiteral("widocs");
    docs.name = QStringLiteral("Nuvaro Docs");
    state.widgets = {shop, docs};
    state.di = {Di{shop.au, QStringLiteral("creator"), state.op.au, std::nullopt},
                Di{docs.au, QStringLiteral("creator"), state.op.au, std::nullopt}};
    Operator sara;
    sara.au = QStringLiteral("opsara");
    // This name stays in Latin letters in both languages, while Reza's follows the language, so
    // the Persian list mixes the two scripts.
    sara.name = QStringLiteral("Sara Karimi");
    Operator reza;
    reza.au = QStringLiteral("opreza");
    reza.name = QString::fromUtf8(persian ? "رضا مرادی" : "Reza Moradi");
    // Both partners belong to the shop. Their entries carry the operator record in the last field,
    // which the creator entries above leave empty.
    state.partners = {Di{shop.au, QStringLiteral("operator"), sara.au, sara},
                      Di{shop.au, QStringLiteral("operator"), reza.au, reza}};
    state.onlineStream = stream;
    state.mode = QStringLiteral("normal");
    state.dark = dark;
    state.isCreator = true;
    return state;
}

// The home screen with the demo inbox, its list on a tab, with visitors and a partner online.
HomeScreen *inbox(UiContext &context, bool dark, int tab = ConvScreen::ChatTab, int segment = 0,
                  std::function<void(HomeScreen *, OnlineStream *)> then = nullptr) {
    const bool persian = context.texts().isRightToLeft();
    // The layout mode is kept in the app and would otherwise carry over from the scene before, for
    // instance from a wide window to a narrow one.
    context.app().interfaceState().resetLayoutMode();
    // The box is filled before the screen exists, so the screen meets the complete list from the
    // start.
    storeSamples(context.app(), persian);
    auto *home = new HomeScreen(context, dark, nullptr, false);
    // The screen is the parent, so the stream is deleted together with it.
    auto *stream = new OnlineStream(home);
    home->showState(demoInbox(persian, dark, stream));
    // The layout is chosen once the screen is shown at its size; the tab follows then.
    QTimer::singleShot(0, home, [home, stream, tab, segment, then] {
        // The screen is the timer's context object, so the timer does nothing if the screen is
        // deleted first. The third visitor, vinewcomer, has no stored conversation and is known
        // from this stream alone.
        stream->add({{{"t", "vi"}, {"au", "vimaryam7q"}, {"lat", "1"}},
                     {{"t", "vi"}, {"au", "vikianmehr"}, {"lat", "1"}},
                     {{"t", "vi"}, {"au", "vinewcomer"}, {"lat", "1"}},
                     {{"t", "op"}, {"au", "opsara"}, {"lat", "1"}}});
        if (ConvScreen *list = home->convScreen()) {
            list->showTab(tab);
            list->showSegment(segment);
        }
        // Runs last, after tab and segment are set, so a scene's own step can build on them or
        // override them.
        if (then) then(home, stream);
    });
    return home;
}

// The defaults give the first segment of the chat tab. Scenes that need more start from this one
// and replace its build or set its popup, keeping name and size.
Scene inboxScene(const QString &name, QSize size, int tab = ConvScreen::ChatTab, int segment = 0) {
    return {name, size,
            [tab, segment](UiContext &c, bool dark) -> QWidget * { return inbox(c, dark, tab, segment); }};
}

// Takes the button as a pointer to a member function, so one helper opens both the operator and
// the filter menu. A null return means there is nothing to draw, and the picture is saved without
// a popup.
QWidget *openMenu(QWidget *built, QToolButton *(ConvScreen::*button)() const) {
    auto *home = qobject_cast<HomeScreen *>(built);
    if (!home || !home->convScreen()) return nullptr;
    QToolButton *owner = (home->convScreen()->*button)();
    QMenu *menu = owner->menu();
    // Opened where it fits in the picture, under its button on the button's side.
    Q_EMIT menu->aboutToShow();
    // Measured after aboutToShow has been emitted, because a menu filled by that signal has its
    // real size only then.
    const QSize size = menu->sizeHint();
    const bool rtl = built->layoutDirection() == Qt::RightToLeft;
    // In a right-to-left layout the right edges are aligned: a button 40 wide with a menu 200 wide
    // starts the menu 160 to the left of the button.
    QPoint at = owner->mapTo(built, QPoint(rtl ? owner->width() - size.width() : 0, owner->height()));
    // Keeps the menu within the picture: 200 wide in a window of 420, it may start from 0 to 220.
    // The inner max holds the upper bound at 0 when the menu is wider than the window, since clamp
    // requires its bounds in order.
    at.setX(std::clamp(at.x(), 0, std::max(0, built->width() - size.width())));
    menu->popup(built->mapToGlobal(at));
    return menu;
}

// A live connection held in one state, for the mark under the list's title.
class HeldSocket : public StreamSocket {
public:
    HeldSocket(State state, QObject *parent)
        : StreamSocket(parent)
        , m_state(state) {}
    // Handlers are dropped, so no event ever arrives and the socket stays in the state it was
    // given.
    void on(const QString &, Handler) override {}
    void open() override {}
    void close() override {}
    // Both ways of sending report false, and the acknowledgement handler is never called, so
    // nothing a screen sends can change the picture.
    bool emitEvent(const QString &, const Json &) override { return false; }
    bool emitWithAck(const QString &, const Json &, Handler) override { return false; }
    State state() const override { return m_state; }

private:
    State m_state;
};

// The inbox while its connection is in a state other than live; the mark goes with the screen.
Scene connectionScene(const QString &name, QSize size, StreamSocket::State state, bool joined) {
    // The state is passed by value into the builder. Each picture gets a new socket, because the
    // one before it is deleted with its screen.
    return {name, size, [state, joined](UiContext &c, bool dark) -> QWidget * {
                HomeScreen *home = inbox(c, dark);
                StreamStatus &status = c.app().streamStatus();
                // The home screen is the socket's parent. The status object belongs to the app and
                // takes over this socket in place of whatever it followed before.
                status.trackRooms(new HeldSocket(state, home));
                // Comes after trackRooms, so that it applies to the socket just handed over. It is
                // the only difference between inbox-connecting and inbox-catching-up, which are
                // both Connected.
                if (joined) status.joined();
                return home;
            }};
}

} // namespace

std::vector<Scene> inboxScenes() {
    // Two widths for the two layouts: the wide size is used once, and the other scenes show the
    // list in a narrow window.
    const QSize wide(1300, 760);
    const QSize narrow(420, 760);
    std::vector<Scene> scenes = {
        inboxScene(QStringLiteral("inbox-wide"), wide),
        inboxScene(QStringLiteral("inbox-narrow"), narrow),
        inboxScene(QStringLiteral("inbox-waiting"), narrow, ConvScreen::ChatTab, 1),
        inboxScene(QStringLiteral("inbox-archive"), narrow, ConvScreen::ArchiveTab, 0),
        inboxScene(QStringLiteral("inbox-blocked"), narrow, ConvScreen::ArchiveTab, 2),
        inboxScene(QStringLiteral("inbox-online"), narrow, ConvScreen::OnlineTab),
        inboxScene(QStringLiteral("inbox-partners"), narrow, ConvScreen::PartnersTab),
    };
    Scene move = inboxScene(QStringLiteral("inbox-move-mode"), narrow);
    // Replaces just the builder of the prepared scene.
    move.build = [](UiContext &c, bool dark) -> QWidget * {
        // The list hears of move mode from the inbox's presence stream.
        return inbox(c, dark, ConvScreen::PartnersTab, 0,
                     [](HomeScreen *, OnlineStream *stream) { stream->addSignal(OnlineStream::kMoveMode); });
    };
    scenes.push_back(move);
    Scene operatorMenu = inboxScene(QStringLiteral("inbox-operator-menu"), narrow);
    // Called after the window has settled, by which time the timer in inbox has run and the list
    // exists.
    operatorMenu.popup = [](QWidget *built) { return openMenu(built, &ConvScreen::operatorButton); };
    scenes.push_back(operatorMenu);
    Scene filterMenu = inboxScene(QStringLiteral("inbox-filter-menu"), narrow);
    filterMenu.popup = [](QWidget *built) { return openMenu(built, &ConvScreen::filterButton); };
    scenes.push_back(filterMenu);
    scenes.push_back(
        connectionScene(QStringLiteral("inbox-connecting"), narrow, StreamSocket::State::Connected, false));
    scenes.push_back(
        connectionScene(QStringLiteral("inbox-catching-up"), narrow, StreamSocket::State::Connected, true));
    scenes.push_back(
        connectionScene(QStringLiteral("inbox-offline"), narrow, StreamSocket::State::Retrying, false));
    scenes.push_back(
        connectionScene(QStringLiteral("inbox-refused"), narrow, StreamSocket::State::Disconnected, false));
    Scene search = inboxScene(QStringLiteral("inbox-search"), narrow);
    search.build = [](UiContext &c, bool dark) -> QWidget * {
        // Chosen while the context is at hand and then copied into the step, which runs later from
        // the timer.
        const QString needle = c.texts().isRightToLeft() ? QString::fromUtf8("سفارش") : QStringLiteral("the");
        return inbox(c, dark, ConvScreen::ChatTab, 0, [needle](HomeScreen *home, OnlineStream *) {
            if (!home->convScreen()) return;
            // The search is opened first, so that the field is in place when the text goes into
            // it.
            home->convScreen()->openSearch();
            home->convScreen()->searchField()->setText(needle);
        });
    };
    scenes.push_back(search);
    Scene listFailed = inboxScene(QStringLiteral("inbox-list-failed"), narrow);
    listFailed.build = [](UiContext &c, bool dark) -> QWidget * {
        // The stored list shows under the notice that the service's could not be read.
        return inbox(c, dark, ConvScreen::ChatTab, 0, [](HomeScreen *home, OnlineStream *) {
            // The notice is switched on after the stored list has been set up, so both are in the
            // picture.
            if (home->convScreen()) home->convScreen()->showListFailed(true);
        });
    };
    scenes.push_back(listFailed);
    Scene colleagues = inboxScene(QStringLiteral("inbox-colleague-faces"), narrow);
    colleagues.build = [](UiContext &c, bool dark) -> QWidget * {
        // Sara has one of the operator's conversations open, Reza another.
        return inbox(c, dark, ConvScreen::ChatTab, 0, [&c, dark](HomeScreen *home, OnlineStream *stream) {
            ColleagueActivity *activity = home->bloc().colleagueActivity();
            // The demo state is built a second time just for its partners, so the names match
            // those the screen was given. They are set before the presence calls, which carry
            // codes only.
            activity->setNames(demoInbox(c.texts().isRightToLeft(), dark, stream).partners);
            // Both conversations named here are held by opdemo in the samples, and the two calls
            // differ in their boolean, so both of its values are pictured.
            activity->presence(QStringLiteral("opsara"), true, QStringLiteral("vialireza3"));
            activity->presence(QStringLiteral("opreza"), false, QStringLiteral("vifile0099"));
        });
    };
    scenes.push_back(colleagues);
    return scenes;
}

} // namespace nuvaro
