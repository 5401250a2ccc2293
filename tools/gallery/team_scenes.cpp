/*
 * Builds the gallery scenes for the team side of the app: operators, departments and page rules.
 * Sample data for one shop comes first, then small factories that wrap a screen in a Scene with a
 * name, a size and a build function, and teamScenes() gathers the results in order. The build
 * functions receive the context and the dark flag when they run, so Persian or English text is
 * picked at that moment and not when the list is made. Screens that take a state are constructed
 * first and then given it through showState(), while the chooser, editor and rule dialogs get
 * their data in the constructor.
 */
#include "gallery.h"

#include "core/l10n/app_localizations.h"
#include "ui/add_operator/add_operator_screen.h"
#include "ui/asign/asign_make_screen.h"
#include "ui/asign/asign_screen.h"
#include "ui/departements/departement_operators_screen.h"
#include "ui/departements/departement_title_screen.h"
#include "ui/departements/departements_screen.h"
#include "ui/departements/emoji_wheel_dialog.h"
#include "ui/departements/team_list_edits.h"
#include "ui/utils/ui_context.h"
#include "ui/wi_operators/wi_operators.h"

#include <QLineEdit>
#include <QMenu>

#include <functional>

namespace nuvaro {
namespace {

// The widget and every membership carry this same value, which ties the sample members to the
// sample shop.
const QString kShop = QStringLiteral("wishop");

// tabMode is text, not a number: the callers here pass "1" or "0", which teamScenes() names single
// and landing. Only the shop's name depends on the language.
MWidget bookshop(bool fa, const QString &tabMode) {
    MWidget widget;
    widget.au = kShop;
    widget.name = pick(fa, "فروشگاه کتاب نوا", "Nova Books");
    // fromRgba() keeps the alpha byte, which comes first: ff is opaque, followed by red 00, green
    // 7a and blue ff.
    widget.config.color = QColor::fromRgba(0xff007aff);
    widget.config.tabMode = tabMode;
    return widget;
}

// A nullopt name or post means the operator has none, which is not the same as an empty string. au
// and grade pass through fromLatin1(), so they must stay plain ASCII; Persian text has to come in
// as a QString.
Di membership(const char *au, const char *grade, std::optional<QString> name, const QString &mail,
              std::optional<QString> post) {
    Operator op;
    op.au = QString::fromLatin1(au);
    op.name = std::move(name);
    op.mail = mail;
    op.post = std::move(post);
    // The id stands twice, beside the operator and inside it, and both are taken from op.au so
    // that they cannot differ.
    return Di{kShop, QString::fromLatin1(grade), op.au, op};
}

// Long Persian samples in short pieces: the formatter measures lines in bytes, not letters.
constexpr const char *kLongPostFa = "مشاور خرید کتاب‌های کودک "
                                    "و نوجوان، کمک‌درسی و "
                                    "کنکور، و هماهنگی ارسال "
                                    "به شهرستان‌ها";
// Neighbouring literals are joined with nothing between them, so every piece but the last has to
// end in its own space.
constexpr const char *kTrackingLineFa = "سفارش شما کجاست؟ کد "
                                        "رهگیری ۱۲ رقمی را بفرستید "
                                        "تا وضعیت ارسال و زمان "
                                        "تحویل را بگوییم";

// The creator first, as the service sends it; one operator has only a mail, one a post too long for a row.
QList<Di> bookshopTeam(bool fa) {
    // The ids are repeated as plain strings in the partners lists and rules further down. Renaming
    // opmaryam or opsara here means renaming them there too, and the compiler will not notice a
    // mismatch.
    return {
        membership("opmaryam", "creator", pick(fa, "مریم احمدی", "Mary Adams"),
                   QStringLiteral("maryam@novabooks.ir"), pick(fa, "مدیر فروشگاه", "Shop manager")),
        membership("opreza", "operator", std::nullopt, QStringLiteral("reza.karimi@gmail.com"),
                   pick(fa, "پیگیری سفارش‌ها", "Order tracking")),
        membership("opsara", "operator", pick(fa, "سارا محمدی", "Sarah Miller"),
                   QStringLiteral("sara@novabooks.ir"),
                   pick(fa, kLongPostFa,
                        "Adviser for children's and young adult books, school books and exam guides, and "
                        "shipping to other cities")),
        membership("opnima", "operator", pick(fa, "نیما رضایی", "Nick Reed"),
                   QStringLiteral("nima@novabooks.ir"), std::nullopt),
    };
}

// emoji is an index into teamEmojis() and must lie within it. A team made without partners gets an
// empty list, as torders does; departments-operators-all shows the chooser with that same empty
// list.
Team team(const char *code, int emoji, const QString &title, const QString &content,
          QStringList partners = {}) {
    Team made;
    made.code = QString::fromLatin1(code);
    made.image = teamEmojis().at(emoji);
    made.title = title;
    made.content = content;
    made.partners = std::move(partners);
    return made;
}

// Emojis by their place in the wheel.
constexpr int kWrench = 8;
// An emoji inserted at place 9 would leave kWrench right, but kBanknote and kBooks would each
// point one entry too early.
constexpr int kBanknote = 10;
constexpr int kBooks = 19;

// The order matters: the operators chooser takes at(0), which is tbooks, and the editor scene
// takes at(1), which is torders.
QList<Team> bookshopTeams(bool fa) {
    return {
        team("tbooks", kBooks, pick(fa, "مشاوره خرید کتاب", "Choosing a book"),
             pick(fa, "کتاب مناسب را با هم پیدا می‌کنیم",
                  "We will find the right book together"),
             {QStringLiteral("opmaryam"), QStringLiteral("opsara")}),
        team("torders", kWrench, pick(fa, "پیگیری سفارش و ارسال", "Orders and shipping"),
             pick(fa, kTrackingLineFa,
                  "Where is your order? Send the 12-digit tracking code and we will tell you when it "
                  "arrives")),
        team("tpay", kBanknote, pick(fa, "پرداخت و بازگشت وجه", "Payments and refunds"),
             pick(fa, "از ۹ تا ۱۷ پاسخگو هستیم", "Answered 9:00 to 17:00"), {QStringLiteral("opmaryam")}),
    };
}

// The state comes as a function because its text depends on the language, known only once the
// build function has a context. It is captured by copy, so the Scene can be built long after this
// call has returned. A lambda may return one concrete state, such as WiOperatorsClose;
// std::function turns it into WiOperatorsState.
Scene operatorsScene(const QString &name, std::function<WiOperatorsState(bool fa)> state) {
    return Scene{name, QSize(760, 560), [state](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     // Only the shop's name is needed, so a whole widget is made for it and
                     // dropped again.
                     auto *screen = new WiOperators(c, {kShop, bookshop(fa, QStringLiteral("1")).name, dark},
                                                    nullptr, false);
                     screen->showState(state(fa));
                     return screen;
                 }};
}

// The flag is the only difference between operators-list and operators-remove-failed: a failed
// removal still shows the full team.
WiOperatorsShowList operatorsShown(bool fa, bool removeFailed) {
    WiOperatorsShowList shown;
    shown.memberships = bookshopTeam(fa);
    shown.widget = bookshop(fa, QStringLiteral("1"));
    shown.removeFailed = removeFailed;
    return shown;
}

Scene addOperatorScene(const QString &name, const QString &mail, bool typedPassword, AddOperatorState state) {
    return Scene{name, QSize(760, 560), [mail, typedPassword, state](UiContext &c, bool dark) -> QWidget * {
                     // The last setup value is left empty here, while add-operator-already-member
                     // puts the team there. That is why a mail that also belongs to a sample
                     // member can be used in these scenes.
                     auto *screen = new AddOperatorScreen(
                         c, {bookshop(c.texts().isRightToLeft(), QStringLiteral("1")), dark, {}});
                     // The state goes in before the texts, so nothing showState() does to the
                     // fields can wipe the sample mail or password.
                     screen->showState(state);
                     screen->mailField()->setText(mail);
                     // Both fields get the same text, so the weak-password scene is not mixed up
                     // with a repeat that differs. With false they are left as the screen made
                     // them.
                     if (typedPassword) {
                         screen->passwordField()->setText(QStringLiteral("book1234"));
                         screen->repeatField()->setText(QStringLiteral("book1234"));
                     }
                     return screen;
                 }};
}

// The departments travel inside the widget's config and the members beside it, so both must be
// filled for a complete list. Passing {} for teams gives the departments-empty scene.
DepartementsListOfDepartements departementsShown(bool fa, const QString &tabMode, QList<Team> teams,
                                                 bool storeFailed) {
    DepartementsListOfDepartements shown;
    shown.widget = bookshop(fa, tabMode);
    shown.widget.config.departements = std::move(teams);
    shown.memberships = bookshopTeam(fa);
    shown.storeFailed = storeFailed;
    return shown;
}

// Works like operatorsScene(): the state is made inside the build function, once the language is
// known.
Scene departementsScene(const QString &name, std::function<DepartementsState(bool fa)> state) {
    return Scene{name, QSize(760, 620), [state](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     DepartementsScreen::Setup setup;
                     // The screen starts from this widget, with tabMode "1" in every scene. A list
                     // state brings a widget of its own through showState(), which may say
                     // otherwise: departments-landing-page arrives there with "0".
                     setup.widget = bookshop(fa, QStringLiteral("1"));
                     setup.dark = dark;
                     auto *screen = new DepartementsScreen(c, setup, nullptr, false);
                     screen->showState(state(fa));
                     return screen;
                 }};
}

Scene rulesScene() {
    return Scene{QStringLiteral("rules-list"), QSize(760, 620), [](UiContext &c, bool dark) -> QWidget * {
                     AsignScreen::Setup setup;
                     setup.widget = bookshop(c.texts().isRightToLeft(), QStringLiteral("1"));
                     setup.dark = dark;
                     auto *screen = new AsignScreen(c, setup, nullptr, false);
                     // The two rules differ in their matching word, their path and their
                     // operators: r1 names nobody and r2 names two, so one picture holds both
                     // cases.
                     const QList<Asign> rules{
                         {QStringLiteral("contains"), QStringLiteral("r1"), QStringLiteral("/shop"), {}},
                         {QStringLiteral("equals"),
                          QStringLiteral("r2"),
                          QStringLiteral("/blog/new"),
                          {QStringLiteral("opmaryam"), QStringLiteral("opsara")}}};
                     screen->showState(AsignScreenLoaded{rules, {}, false, false});
                     return screen;
                 }};
}

Scene operatorsChooserScene(const QString &name, QStringList partners) {
    return Scene{name, QSize(760, 620),
                 [partners](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     // The team is a copy of tbooks whose own two partners are then replaced. An
                     // empty argument therefore reaches the chooser as an empty list instead of
                     // leaving opmaryam and opsara in place.
                     Team chosen = bookshopTeams(fa).at(0);
                     chosen.partners = partners;
                     return new DepartementOperatorsScreen(c, chosen, bookshopTeam(fa), dark, nullptr);
                 },
                 true};
}

} // namespace

std::vector<Scene> teamScenes() {
    // The lambdas below capture these two by copy. They run after this function has ended, when a
    // reference to a local would no longer be valid.
    const QString single = QStringLiteral("1");
    const QString landing = QStringLiteral("0");
    // The elements of a braced list are copied into the vector, so Scene has to stay copyable, and
    // so does whatever its build function captures.
    std::vector<Scene> scenes = {
        operatorsScene(QStringLiteral("operators-list"), [](bool fa) { return operatorsShown(fa, false); }),
        operatorsScene(QStringLiteral("operators-remove-failed"),
                       [](bool fa) { return operatorsShown(fa, true); }),
        operatorsScene(QStringLiteral("operators-load-failed"), [](bool) { return WiOperatorsClose{}; }),
        operatorsScene(QStringLiteral("operators-loading"), [](bool) { return WiOperatorsInitial{}; }),
        addOperatorScene(QStringLiteral("add-operator-mail"), QStringLiteral("reza.karimi@gmail.com"), false,
                         AddOperatorInitial{}),
        addOperatorScene(QStringLiteral("add-operator-password"), QStringLiteral("new.operator@novabooks.ir"),
                         false, AddOperatorCreate{}),
        addOperatorScene(QStringLiteral("add-operator-weak-password"),
                         QStringLiteral("new.operator@novabooks.ir"), true,
                         AddOperatorCreate{.busy = false, .problem = AddOperatorProblem::WeakPassword}),
        addOperatorScene(QStringLiteral("add-operator-check-failed"), QStringLiteral("reza.karimi@gmail.com"),
                         false,
                         AddOperatorInitial{.busy = false, .problem = AddOperatorProblem::CheckFailed}),
        departementsScene(
            QStringLiteral("departments-single-page"),
            [single](bool fa) { return departementsShown(fa, single, bookshopTeams(fa), false); }),
        departementsScene(
            QStringLiteral("departments-landing-page"),
            [landing](bool fa) { return departementsShown(fa, landing, bookshopTeams(fa), false); }),
        departementsScene(QStringLiteral("departments-empty"),
                          [landing](bool fa) { return departementsShown(fa, landing, {}, false); }),
        departementsScene(
            QStringLiteral("departments-store-failed"),
            [landing](bool fa) { return departementsShown(fa, landing, bookshopTeams(fa), true); }),
        departementsScene(QStringLiteral("departments-load-failed"),
                          [](bool) { return DepartementsLoadFailed{}; }),
        departementsScene(QStringLiteral("departments-saving"),
                          [landing](bool fa) {
                              // departementsShown() has no argument for saving, so the usual list
                              // is made first and the flag is set on it; the departments stay
                              // filled in while the save runs.
                              DepartementsListOfDepartements shown =
                                  departementsShown(fa, landing, bookshopTeams(fa), false);
                              shown.saving = true;
                              return shown;
                          }),
    };
    // This scene is held in a variable because the factory leaves popup unset and it has to be
    // added afterwards.
    Scene menu = departementsScene(QStringLiteral("departments-row-menu"), [landing](bool fa) {
        return departementsShown(fa, landing, bookshopTeams(fa), false);
    });
    // popup works on the widget that the build function has already made. It opens the menu of the
    // first row, tbooks with these teams, and hands the menu back as a second widget.
    menu.popup = [](QWidget *built) -> QWidget * {
        auto *screen = qobject_cast<DepartementsScreen *>(built);
        // Any other kind of widget gives a null pointer from the cast, and then there is no popup
        // instead of a call on the wrong type.
        if (!screen) return nullptr;
        // The menu has to be opened before rowMenu() is asked for it.
        screen->openRowMenu(0);
        return screen->rowMenu();
    };
    // push_back() stores a copy, so popup must be set by now; a later change to menu would not
    // reach the list.
    scenes.push_back(menu);
    scenes.push_back(rulesScene());
    // A member's own address typed again: said, and nothing asked of the service.
    scenes.push_back(Scene{QStringLiteral("add-operator-already-member"), QSize(760, 560),
                           [](UiContext &c, bool dark) -> QWidget * {
                               const bool fa = c.texts().isRightToLeft();
                               auto *screen = new AddOperatorScreen(
                                   c, {bookshop(fa, QStringLiteral("1")), dark, bookshopTeam(fa)});
                               // This is the mail of opsara in bookshopTeam(), and the two must
                               // change together or the scene stops showing a repeated member. The
                               // field is filled before confirm(), which takes no argument and has
                               // to find the mail on the screen.
                               screen->mailField()->setText(QStringLiteral("sara@novabooks.ir"));
                               screen->confirm();
                               return screen;
                           }});
    // The editor opens on torders, the team with the long tracking text and no partners.
    scenes.push_back(Scene{QStringLiteral("departments-editor"), QSize(760, 620),
                           [](UiContext &c, bool dark) -> QWidget * {
                               return new DepartementTitleScreen(
                                   bookshopTeams(c.texts().isRightToLeft()).at(1), c.texts(), dark, nullptr);
                           },
                           true});
    // The wheel starts on the emoji that tbooks carries. The dark flag is left unnamed because the
    // dialog is not given it.
    scenes.push_back(Scene{QStringLiteral("departments-emoji-wheel"), QSize(760, 620),
                           [](UiContext &c, bool) -> QWidget * {
                               return new EmojiWheelDialog(teamEmojis().at(kBooks), c.texts(), nullptr);
                           },
                           true});
    // These are the partners tbooks has anyway, so this scene shows the sample team unchanged.
    scenes.push_back(operatorsChooserScene(QStringLiteral("departments-operators-some"),
                                           {QStringLiteral("opmaryam"), QStringLiteral("opsara")}));
    scenes.push_back(operatorsChooserScene(QStringLiteral("departments-operators-all"), {}));
    scenes.push_back(Scene{QStringLiteral("dialog-rule-maker"), QSize(760, 620),
                           [](UiContext &c, bool dark) -> QWidget * {
                               // The path is much longer than those in rulesScene(), which shows
                               // how the dialog copes with one. Both operator ids are found in the
                               // team passed along with the rule.
                               const Asign rule{QStringLiteral("contains"),
                                                QStringLiteral("r1"),
                                                QStringLiteral("/blog/children-and-young-adult-books"),
                                                {QStringLiteral("opmaryam"), QStringLiteral("opsara")}};
                               return new AsignMakeScreen(c, rule, bookshopTeam(c.texts().isRightToLeft()),
                                                          dark, nullptr);
                           },
                           true});
    return scenes;
}

} // namespace nuvaro
