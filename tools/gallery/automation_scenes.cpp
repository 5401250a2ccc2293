/*
 * Builds the gallery's pictures of the screens for dialog flows, hooks, conditions and the menu
 * maker. Small helpers make sample records, the scene functions wrap them in a state, and the
 * lambda in each Scene creates the screen and fills it when it is called, because only then is the
 * language known. The menu scenes share one sample menu, which menuAt() opens at a given item and
 * some scenes then alter. Two menu scenes also get a popup function, which takes the built widget,
 * opens a menu on it and returns that menu.
 */
#include "gallery.h"
#include "sample_widget.h"

#include "core/l10n/app_localizations.h"
#include "ui/dialog_flow/dialog_flow_screen.h"
#include "ui/pickers/condition_maker_screen.h"
#include "ui/hooks/hook_maker_screen.h"
#include "ui/hooks/hooks_list_screen.h"
#include "ui/menu_maker/menu_edits.h"
#include "ui/menu_maker/menu_maker_screen.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace nuvaro {
namespace {

// Takes a condition from the catalogue and fills in its value. The lookup is dereferenced at once,
// so code must be one the catalogue knows. Both strings are read as Latin-1, so Persian text
// cannot be passed as a value here.
Condition valued(const char *code, bool fa, const char *value) {
    Condition made = *Condition::fromCatalogue(QString::fromLatin1(code), fa);
    made.v = QString::fromLatin1(value);
    return made;
}

// The first hook also fills the hook-maker scene, so a change to it shows in two pictures. It is
// the one with both a condition that has a value and one that has none.
QList<Hook> sampleHooks(bool fa) {
    return {Hook{QStringLiteral("hcart00001"),
                 pick(fa, "سوالی درباره سبد خرید دارید؟ ما آنلاین هستیم!",
                      "A question about your cart? We are online!"),
                 true,
                 {valued("addressCon", fa, "/cart"), valued("opOnline", fa, "")}},
            Hook{QStringLiteral("hprice0002"),
                 pick(fa, "برای خرید عمده تخفیف داریم.", "Bulk orders get a discount."),
                 false,
                 {valued("addressEq", fa, "/pricing")}},
            Hook{QStringLiteral("hnight0003"),
                 pick(fa, "پیام بگذارید؛ صبح پاسخ می دهیم.", "Leave a message; we answer in the morning."),
                 false,
                 {valued("opOff", fa, ""), valued("noConv", fa, "")}}};
}

// The counterpart of valued() for menu commands: same steps, but looked up in the command
// catalogue. Here too the code has to exist there.
Condition command(const char *code, bool fa, const char *value) {
    Condition made = *catalogueEntry(MenuChat::commandCatalogue(fa), QString::fromLatin1(code));
    made.v = QString::fromLatin1(value);
    return made;
}

MenuChat menuItem(const char *code, QString title, QString message, bool group, Condition job) {
    MenuChat item;
    item.code = QString::fromLatin1(code);
    item.title = std::move(title);
    item.message = std::move(message);
    item.itsGroup = group;
    item.jobs = {std::move(job)};
    return item;
}

// The menu is a flat list. What belongs to a group is told only by the value of its showMenu
// command, which joins the item codes with hyphens, so a renamed code must be changed there and in
// automationScenes() as well. menuAt() takes the first entry as the group to go through, so
// gbuy000001 has to stay first. The last entry is a group with no items in it.
QList<MenuChat> sampleMenu(bool fa) {
    return {menuItem("gbuy000001", pick(fa, "راهنمای خرید", "Buying help"),
                     pick(fa, "درباره چه موضوعی سوال دارید؟", "What is your question about?"), true,
                     command("showMenu", fa, "bship00001-bhuman0002-btrack0003-bnote00004")),
            menuItem("bship00001", pick(fa, "زمان ارسال", "Delivery time"),
                     pick(fa, "سفارش‌ها ۱ تا ۴ روز کاری می‌رسند.",
                          "Orders arrive in 1 to 4 working days."),
                     false, command("openLink", fa, "https://nova.example/shipping")),
            menuItem("bhuman0002", pick(fa, "صحبت با اپراتور", "Talk to someone"),
                     pick(fa, "شما را به همکارانمان وصل می‌کنیم.",
                          "We connect you with a colleague."),
                     false, command("transferConv", fa, "opdemo-opsara")),
            menuItem("btrack0003", pick(fa, "پیگیری سفارش", "Track an order"), QString(), false,
                     command("callJs", fa, "openTracking")),
            menuItem("bnote00004", pick(fa, "فقط پیام", "Just a note"),
                     pick(fa, "ساعت کاری ما ۹ تا ۱۷ است.", "We work from 9 to 17."), false,
                     command("nothing", fa, "")),
            menuItem("greturn002", pick(fa, "مرجوعی", "Returns"),
                     pick(fa, "کالا را چرا برمی گردانید؟", "Why are you returning it?"), true,
                     command("showMenu", fa, ""))};
}

// The two codes are the ones named by the transferConv command in sampleMenu(), opdemo-opsara, so
// the transfer item refers to operators that are in this list.
QList<Di> sampleOperators() {
    QList<Di> operators;
    for (const char *au : {"opdemo", "opsara"}) {
        Di member;
        member.au = QStringLiteral("wishop");
        member.opAu = QString::fromLatin1(au);
        // op needs a value before the next line reaches into it.
        member.op = Operator{};
        member.op->au = member.opAu;
        operators.append(member);
    }
    return operators;
}

// The menu with the item of `code` open, reached from its group; the top when `code` is empty.
MenuMakerItemLoaded menuAt(bool fa, const char *code) {
    MenuMakerItemLoaded state;
    state.data = sampleMenu(fa);
    state.dis = sampleOperators();
    state.path = {MenuChat::root()};
    // The test is on the pointer: null leaves the path at the root with no item open, while an
    // empty string would still enter the group.
    if (code) {
        const QString wanted = QString::fromLatin1(code);
        state.path.append(state.data.first());
        // The group itself is already on the path and must not be added twice. So gbuy000001 gives
        // root and group, while bship00001 gives root, group and item.
        if (wanted != state.data.first().code) {
            for (const MenuChat &item : state.data) {
                if (item.code == wanted) state.path.append(item);
            }
        }
        state.itemOpen = true;
        state.changed = true;
    }
    return state;
}

// Takes a function rather than a finished state, because the sample texts depend on the language,
// which is known only when the screen is built.
Scene menuScene(const QString &name, std::function<MenuMakerItemLoaded(bool fa)> state) {
    return Scene{name, QSize(760, 900), [state](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen = new MenuMakerScreen(c, {sampleBookstore(fa), dark, {}, {}, {}, {}, {}},
                                                        nullptr, false);
                     screen->showState(state(fa));
                     return screen;
                 }};
}

Scene hooksScene(const QString &name, bool filled) {
    return Scene{
        name, QSize(760, 620), [filled](UiContext &c, bool dark) -> QWidget * {
            const bool fa = c.texts().isRightToLeft();
            auto *screen = new HooksListScreen(c, {sampleBookstore(fa), dark}, nullptr, false);
            // Without hooks this is still a loaded state with an empty list, which is a different
            // picture from the failed read in readFailedScene().
            screen->showState(WidgetHooksAllLoaded{filled ? sampleHooks(fa) : QList<Hook>(), false, false});
            return screen;
        }};
}

MDialog answer(const char *code, QString title, QString reply) {
    MDialog node;
    node.c = QString::fromLatin1(code);
    node.t = std::move(title);
    node.r = std::move(reply);
    // Ties each answer to the same root node that flow() puts on the path.
    node.df = MDialog::root().c;
    return node;
}

// Editing is meant to go with a filled list, since the editor opens on the first answer.
DialogFlowLoaded flow(bool fa, bool filled, bool editing) {
    DialogFlowLoaded state;
    state.path = {MDialog::root()};
    if (filled) {
        state.dialogFlow = {
            answer("qhours0001", pick(fa, "ساعت کاری", "Opening hours"),
                   pick(fa, "شنبه تا چهارشنبه از ۹ تا ۱۷\nپنجشنبه ها تا ۱۳",
                        "Saturday to Wednesday 9 to 17\nThursdays until 13")),
            answer("qship00002", pick(fa, "هزینه ارسال", "Shipping cost"),
                   pick(fa, "برای خریدهای بالای ۵۰۰ هزار تومان ارسال رایگان است.",
                        "Orders over 50 dollars ship free.")),
            answer("qreturn003", pick(fa, "مرجوع کردن کالا", "Returning a book"),
                   pick(fa, "تا ۷ روز پس از دریافت می توانید کالا را برگردانید.",
                        "You can return a book within 7 days.")),
        };
    }
    if (editing) {
        state.edit = true;
        // value(0) yields a default-made node when the list is empty, where first() would need at
        // least one entry.
        state.editing = state.dialogFlow.value(0);
    }
    return state;
}

Scene flowScene(const QString &name, bool filled, bool editing) {
    return Scene{name, QSize(760, 620), [filled, editing](UiContext &c, bool dark) -> QWidget * {
                     auto *screen = new DialogFlowScreen(c, {QStringLiteral("wishop"), dark}, nullptr, false);
                     screen->showState(flow(c.texts().isRightToLeft(), filled, editing));
                     return screen;
                 }};
}

// A screen whose list could not be read: the retry panel in its place.
template <class Screen, class Failed>
Scene readFailedScene(const QString &name, std::function<Screen *(UiContext &c, bool dark)> make) {
    // Screen and Failed are both named by the caller. Screen has to be, because a lambda passed as
    // make cannot be used to deduce it; once it is given, the lambda converts to the
    // std::function. Failed is created empty, so its type alone tells the screen what to show.
    return Scene{name, QSize(760, 560), [make](UiContext &c, bool dark) -> QWidget * {
                     Screen *screen = make(c, dark);
                     screen->showState(Failed{});
                     return screen;
                 }};
}

} // namespace

std::vector<Scene> automationScenes() {
    std::vector<Scene> scenes{
        flowScene(QStringLiteral("dialog-flow-empty"), false, false),
        flowScene(QStringLiteral("dialog-flow-list"), true, false),
        flowScene(QStringLiteral("dialog-flow-editor"), true, true),
        hooksScene(QStringLiteral("hooks-list-empty"), false),
        hooksScene(QStringLiteral("hooks-list-filled"), true),
        Scene{QStringLiteral("hook-maker"), QSize(760, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  return new HookMakerScreen(c, {sampleHooks(c.texts().isRightToLeft()).first(), dark, {}});
              }},
        Scene{QStringLiteral("condition-maker"), QSize(760, 560),
              [](UiContext &c, bool dark) -> QWidget * {
                  auto *maker = new ConditionMakerScreen(c, dark, nullptr);
                  // The condition is chosen first and its value typed after, in the order a user
                  // would do it.
                  maker->choose(QStringLiteral("addressCon"));
                  maker->valueField()->setText(QStringLiteral("/cart"));
                  return maker;
              },
              true},
        menuScene(QStringLiteral("menu-maker-empty"), [](bool) { return MenuMakerItemLoaded{}; }),
        menuScene(QStringLiteral("menu-maker-root"), [](bool fa) { return menuAt(fa, nullptr); }),
        menuScene(QStringLiteral("menu-maker-group"), [](bool fa) { return menuAt(fa, "gbuy000001"); }),
        menuScene(QStringLiteral("menu-item-link"), [](bool fa) { return menuAt(fa, "bship00001"); }),
        menuScene(QStringLiteral("menu-item-transfer"), [](bool fa) { return menuAt(fa, "bhuman0002"); }),
        menuScene(QStringLiteral("menu-item-event"), [](bool fa) { return menuAt(fa, "btrack0003"); }),
        menuScene(QStringLiteral("menu-item-nothing"), [](bool fa) { return menuAt(fa, "bnote00004"); }),
        menuScene(QStringLiteral("menu-link-invalid"),
                  [](bool fa) {
                      // Only the copy of the item at the end of the path is altered; the same item
                      // in data keeps its full link. The new value lacks the https part, and
                      // invalidLink is set by hand to the item's title, so the scene does not
                      // depend on the check being run.
                      MenuMakerItemLoaded state = menuAt(fa, "bship00001");
                      state.path.last().jobs.first().v = QStringLiteral("nova.example/shipping");
                      state.invalidLink = state.path.last().title;
                      return state;
                  }),
        readFailedScene<HooksListScreen, WidgetHooksLoadFailed>(
            QStringLiteral("hooks-read-failed"),
            [](UiContext &c, bool dark) {
                return new HooksListScreen(c, {sampleBookstore(c.texts().isRightToLeft()), dark}, nullptr,
                                           false);
            }),
        readFailedScene<MenuMakerScreen, MenuMakerLoadFailed>(
            QStringLiteral("menu-maker-read-failed"),
            [](UiContext &c, bool dark) {
                return new MenuMakerScreen(
                    c, {sampleBookstore(c.texts().isRightToLeft()), dark, {}, {}, {}, {}, {}}, nullptr,
                    false);
            }),
        readFailedScene<DialogFlowScreen, DialogFlowLoadFailed>(
            QStringLiteral("dialog-flow-read-failed"),
            [](UiContext &c, bool dark) {
                return new DialogFlowScreen(c, {QStringLiteral("wishop"), dark}, nullptr, false);
            }),
    };
    // Made outside the list above because its popup function has to be set before it is added.
    Scene commands =
        menuScene(QStringLiteral("menu-item-commands"), [](bool fa) { return menuAt(fa, "bnote00004"); });
    commands.popup = [](QWidget *built) -> QWidget * {
        auto *screen = qobject_cast<MenuMakerScreen *>(built);
        // A widget of another type gives no popup instead of a crash.
        if (!screen) return nullptr;
        QPushButton *button = screen->commandButton();
        QMenu *menu = screen->commandMenu();
        // Lines the menu up with the button's leading edge. In a right-to-left layout the right
        // edges must meet: a button 120 wide and a menu 200 wide give x = -80. Otherwise the left
        // edges meet at 0.
        const int x =
            screen->layoutDirection() == Qt::RightToLeft ? button->width() - menu->sizeHint().width() : 0;
        // popup() takes global coordinates and returns at once, whereas exec() would wait here
        // until the menu closed.
        menu->popup(button->mapToGlobal(QPoint(x, button->height())));
        return screen->commandMenu();
    };
    scenes.push_back(commands);
    // A display condition's row offers to change or remove it.
    Scene conditions = menuScene(QStringLiteral("menu-item-condition-menu"), [](bool fa) {
        // Starts from the link item and gives it two conditions, one with a value and one without.
        MenuMakerItemLoaded state = menuAt(fa, "bship00001");
        Condition page = *Condition::fromCatalogue(QStringLiteral("addressCon"), fa);
        page.v = QStringLiteral("/cart");
        state.path.last().conditions = {page, *Condition::fromCatalogue(QStringLiteral("opOnline"), fa)};
        // Path and data hold separate copies of the item, so the changed one is put back into data
        // too. Without this the list would still have the item without its conditions.
        state.data = menu_edits::replaced(state.data, state.path.last());
        return state;
    });
    conditions.popup = [](QWidget *built) -> QWidget * {
        auto *screen = qobject_cast<MenuMakerScreen *>(built);
        if (!screen) return nullptr;
        // Row 0 is the addressCon condition, the first in the list set above.
        screen->openConditionMenu(screen->conditionList()->model()->index(0, 0));
        // The screen does not hand its menu out here, so the popup that is now active is asked
        // for. It is null if none opened.
        return QApplication::activePopupWidget();
    };
    scenes.push_back(conditions);
    return scenes;
}

} // namespace nuvaro
