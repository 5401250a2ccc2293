/*
 * Builds gallery scenes for the widget settings: the hub, installation, details, deletion, quick
 * replies, rating and the end of a conversation. Small factories wrap each kind of screen; their
 * builders create the screen for a sample widget or its id, then hand it a ready-made state
 * through showState(). Where the state holds translated text, the factory takes a function of the
 * language instead, since the language is known only when the builder gets its UiContext.
 * settingsScenes() puts the factories and a few direct entries into one list. The id "wishop" ties
 * the sample widgets, memberships and setups together.
 */
#include "gallery.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "ui/end_conv/end_conv_screen.h"
#include "ui/install_widget/install_widget_screen.h"
#include "ui/install_widget/wordpress_installation.h"
#include "ui/quick_reply/quick_reply_screen.h"
#include "ui/rating/rating_screen.h"
#include "ui/utils/color_picker/color_pick_dialog.h"
#include "ui/utils/ui_context.h"
#include "ui/wi_delete/wi_delete_screen.h"
#include "ui/widget_info/widget_info_screen.h"
#include "ui/widget_settings/widget_settings.h"

#include <QPushButton>

#include <functional>

namespace nuvaro {
namespace {

// The base widget for these scenes. The colour is written as alpha, red, green, blue, and fromRgba
// keeps the alpha byte, so 0xff007aff is fully opaque with red 00, green 7a and blue ff. Leaving
// off the leading ff would make it transparent.
MWidget sampleWidget(bool fa) {
    MWidget widget;
    widget.au = QStringLiteral("wishop");
    widget.name = pick(fa, "فروشگاه کتاب نوا", "Nova Books");
    widget.config.color = QColor::fromRgba(0xff007aff);
    return widget;
}

// Order matters: the form scene takes the entry at index 1, which has the long text, and the
// store-failed scene takes the one at index 0. In the long text, neighbouring literals are joined
// with nothing between them, so the space at the end of each piece is what separates the words.
QList<QuickReply> sampleReplies(bool fa) {
    return {
        QuickReply{QStringLiteral("1"), pick(fa, "سلام", "Hello"),
                   pick(fa, "سلام، وقت بخیر! چطور می‌تونم کمکتون کنم؟",
                        "Hi, good day! How can I help you?")},
        QuickReply{
            QStringLiteral("2"), pick(fa, "ارسال", "Shipping"),
            pick(fa,
                 "ارسال به تهران ۱ روز و به شهرستان‌ها ۲ تا ۴ روز "
                 "کاری "
                 "طول "
                 "می‌کشد. "
                 "برای "
                 "سفارش‌های "
                 "بالای "
                 "۵۰۰ هزار تومان ارسال رایگان است و کد رهگیری پس از ارسال پیامک "
                 "می‌شود.",
                 "Orders reach Tehran in one day and other cities in two to four working days. Shipping "
                 "is free above 500,000 tomans, and the tracking code is sent by text once shipped.")},
        QuickReply{QStringLiteral("3"), pick(fa, "پیگیری", "Tracking"),
                   pick(fa, "لطفاً کد سفارش خود را بفرستید تا پیگیری کنم.",
                        "Please send your order code and I will look it up.")},
    };
}

// Takes a function rather than a state because the replies differ by language. The builder reads
// the language once and uses it for both the widget and the state, so the two cannot disagree. The
// function is captured by value, as it is called after this factory has returned.
Scene quickReplyScene(const QString &name, std::function<QuickReplyState(bool fa)> state) {
    return Scene{name, QSize(760, 560), [state](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen = new QuickReplyScreen(c, {sampleWidget(fa), dark}, nullptr, false);
                     screen->showState(state(fa));
                     return screen;
                 }};
}

// Takes a finished state, as the rating states used here hold no translated text. Only the sample
// widget depends on the language, and it is made inside the builder.
Scene ratingScene(const QString &name, RatingState state) {
    return Scene{name, QSize(760, 520), [state](UiContext &c, bool dark) -> QWidget * {
                     auto *screen =
                         new RatingScreen(c, {sampleWidget(c.texts().isRightToLeft()), dark}, nullptr, false);
                     screen->showState(state);
                     return screen;
                 }};
}

// Follows quickReplyScene(): the state is made from the language when the scene is built, because
// the closing message and its language code depend on it.
Scene endConvScene(const QString &name, std::function<EndConvState(bool fa)> state) {
    return Scene{name, QSize(760, 520), [state](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen = new EndConvScreen(c, {sampleWidget(fa), dark, {}}, nullptr, false);
                     screen->showState(state(fa));
                     return screen;
                 }};
}

// The switched-on case with a closing message. The language code follows the same flag as the
// text, so message and code always match. storeFailed goes into the last field and is the only
// difference between the end-conv-on and end-conv-store-failed scenes.
EndConvLoaded sampleEndConv(bool fa, bool storeFailed) {
    return EndConvLoaded{true,
                         pick(fa, "ممنون که با فروشگاه کتاب نوا گفتگو کردید. روز خوبی داشته باشید!",
                              "Thanks for chatting with Nova Books. Have a good day!"),
                         fa ? QStringLiteral("fa") : QStringLiteral("en"), false, storeFailed};
}

// One category with three questions. The codes q1 and q2 are referred to by mAr in
// detailedWidget(), so renaming them here breaks that link.
QList<HelpCat> sampleHelpCenter(bool fa) {
    HelpCat category;
    category.code = QStringLiteral("c1");
    category.title = pick(fa, "سفارش‌ها", "Orders");
    category.questions = {
        HelpQustion{QStringLiteral("q1"),
                    pick(fa, "سفارشم کی می‌رسد؟", "When will my order arrive?"),
                    {},
                    {}},
        HelpQustion{
            QStringLiteral("q2"), pick(fa, "چطور سفارش را لغو کنم؟", "How do I cancel an order?"), {}, {}},
        HelpQustion{
            QStringLiteral("q3"), pick(fa, "هزینه ارسال چقدر است؟", "What does shipping cost?"), {}, {}},
    };
    return {category};
}

// A widget with everything the details screen can show: the landing page, a logo and home articles.
MWidget detailedWidget(bool fa) {
    // Starts from the base widget and overrides the colour, so the id and name stay the same as in
    // the other scenes.
    MWidget widget = sampleWidget(fa);
    widget.title = pick(fa, "سلام👋", "Hi there👋");
    widget.content = pick(fa, "سوالی دربارهٔ کتاب‌ها دارید؟ بپرسید.",
                          "Questions about a book? Ask away.");
    widget.config.color = QColor::fromRgba(0xFFFF4081);
    widget.config.tabMode = QStringLiteral("0");
    widget.config.landingphotoEn = true;
    widget.config.pattern = QStringLiteral("pt3");
    widget.config.lang = fa ? QStringLiteral("fa") : QStringLiteral("en");
    widget.config.enaFile = true;
    widget.config.pos = QStringLiteral("left");
    // The offsets are strings, not numbers, like the other config values around them.
    widget.config.posb = QStringLiteral("24");
    widget.config.posr = QStringLiteral("16");
    // Names articles by their code in sampleHelpCenter(). The order, q2 before q1, differs from
    // the order in the category, and q3 is left out, so the picture can tell chosen articles and
    // their order from the plain list.
    widget.config.mAr = {QStringLiteral("q2"), QStringLiteral("q1")};
    return widget;
}

// The screen is given only an id in its setup; the widget's content arrives with the state. The id
// is "new" for a widget not yet created and "wishop" for the sample one. The tall size of 1960
// gives the long form room in one picture.
Scene detailsScene(const QString &name, const QString &au, std::function<WiInfoState(bool fa)> state) {
    return Scene{name, QSize(760, 1960), [au, state](UiContext &c, bool dark) -> QWidget * {
                     auto *screen = new WidgetInfoScreen(c, {au, dark, {}, {}}, nullptr, false);
                     screen->showState(state(c.texts().isRightToLeft()));
                     return screen;
                 }};
}

// The complete state that the edit scene shows as it is, and that the busy, failed and unread
// scenes copy and then alter. A change here therefore reaches all of them.
WiInfoShow detailsShown(bool fa) {
    WiInfoShow shown;
    shown.widget = detailedWidget(fa);
    shown.categories = sampleHelpCenter(fa);
    return shown;
}

// The grade is passed separately from the state, because it belongs to the setup. Two scenes can
// thus differ in what the person may do as well as in what was loaded.
Scene hubScene(const QString &name, const QString &grade, std::function<WiSettingsState(bool fa)> state) {
    return Scene{name, QSize(760, 1100), [grade, state](UiContext &c, bool dark) -> QWidget * {
                     WidgetSettings::Setup setup;
                     setup.widgetAu = QStringLiteral("wishop");
                     setup.dark = dark;
                     setup.grade = grade;
                     auto *hub = new WidgetSettings(c, setup, nullptr, false);
                     hub->showState(state(c.texts().isRightToLeft()));
                     return hub;
                 }};
}

// Like ratingScene(), this takes a finished state, since neither the requested nor the failed
// state carries text.
Scene deleteScene(const QString &name, WiDeleteState state) {
    return Scene{name, QSize(760, 520), [state](UiContext &c, bool dark) -> QWidget * {
                     auto *screen = new WiDeleteScreen(c, {sampleWidget(c.texts().isRightToLeft()), dark},
                                                       nullptr, false);
                     screen->showState(state);
                     return screen;
                 }};
}

// The flags are, in order, training needed, running and failed. For example, true, false, true is
// the hub-training-failed scene: training is needed, is not running, and its last attempt failed.
WiSettingsLoaded sampleHub(bool fa, bool needed, bool running, bool failed) {
    WiSettingsLoaded loaded;
    loaded.widget = sampleWidget(fa);
    // Gives the widget four memberships, all with the operator role, also in the creator scenes,
    // where the grade comes from the setup. The ids are plain ASCII, so fromLatin1 is enough.
    for (const char *op : {"opdemo", "opsara", "opreza", "opnima"})
        loaded.memberships.append(
            Di{QStringLiteral("wishop"), QStringLiteral("operator"), QString::fromLatin1(op), std::nullopt});
    loaded.trainingNeeded = needed;
    loaded.trainingRunning = running;
    loaded.trainingFailed = failed;
    return loaded;
}

} // namespace

// The entries fall into two kinds: those made by a factory above, and direct ones for widgets that
// need other arguments or a further step after they are created.
std::vector<Scene> settingsScenes() {
    return {
        hubScene(QStringLiteral("hub-creator"), QStringLiteral("creator"),
                 [](bool fa) { return sampleHub(fa, true, false, false); }),
        hubScene(QStringLiteral("hub-operator"), QStringLiteral("operator"),
                 [](bool fa) { return sampleHub(fa, false, false, false); }),
        hubScene(QStringLiteral("hub-training"), QStringLiteral("creator"),
                 [](bool fa) { return sampleHub(fa, true, true, false); }),
        hubScene(QStringLiteral("hub-training-failed"), QStringLiteral("creator"),
                 [](bool fa) { return sampleHub(fa, true, false, true); }),
        Scene{QStringLiteral("install"), QSize(760, 900),
              [](UiContext &c, bool dark) -> QWidget * {
                  return new InstallWidgetScreen(c, {sampleWidget(c.texts().isRightToLeft()), dark});
              }},
        Scene{QStringLiteral("install-wordpress"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // The service address comes from the running app's configuration, not from a
                  // literal, so the text in this picture follows that configuration.
                  return new WordpressInstallation(nullptr, QStringLiteral("wishop"),
                                                   c.app().config().serviceBaseAddress, c.texts(), dark);
              },
              true},
        detailsScene(QStringLiteral("details-new"), QStringLiteral("new"), [](bool) { return WiInfoShow{}; }),
        detailsScene(QStringLiteral("details-edit"), QStringLiteral("wishop"), detailsShown),
        detailsScene(QStringLiteral("details-busy-and-failed"), QStringLiteral("wishop"),
                     [](bool fa) {
                         // Sets two busy flags and a failed logo on top of the full state, so a
                         // single picture covers all three.
                         WiInfoShow shown = detailsShown(fa);
                         shown.pictureBusy = true;
                         shown.landingBusy = true;
                         shown.problem = WiInfoProblem::LogoFailed;
                         return shown;
                     }),
        detailsScene(QStringLiteral("details-articles-unread"), QStringLiteral("wishop"),
                     [](bool fa) {
                         // The categories are cleared but the widget keeps q2 and q1 in mAr, so
                         // the screen has chosen article codes with no titles to show for them.
                         // articlesFailed tells this case from a help centre that is simply empty.
                         WiInfoShow shown = detailsShown(fa);
                         shown.categories.clear();
                         shown.articlesFailed = true;
                         return shown;
                     }),
        detailsScene(QStringLiteral("details-load-failed"), QStringLiteral("wishop"),
                     [](bool) { return WiInfoLoadFailed{}; }),
        Scene{QStringLiteral("details-color"), QSize(760, 760),
              [](UiContext &c, bool) -> QWidget * {
                  // The same colour that detailedWidget() sets, written out a second time; change
                  // both to keep the dialog in step with the details picture.
                  return new ColorPickDialog(QColor::fromRgba(0xFFFF4081), c.texts(), c.focus(), nullptr);
              },
              true},
        deleteScene(QStringLiteral("delete-in-progress"), WiDeleteRequested{}),
        deleteScene(QStringLiteral("delete-failed"), WiDeleteFailed{}),
        hubScene(QStringLiteral("hub-load-failed"), QStringLiteral("creator"),
                 [](bool) { return WiSettingsClose{}; }),
        quickReplyScene(QStringLiteral("quick-reply-list"),
                        [](bool fa) { return QuickReplyShowList{sampleReplies(fa)}; }),
        quickReplyScene(QStringLiteral("quick-reply-empty"), [](bool) { return QuickReplyEmptyState{}; }),
        quickReplyScene(QStringLiteral("quick-reply-form"),
                        [](bool fa) {
                            // at(1) is the shipping reply with the long text. The list is a
                            // temporary, but the reply is copied into the state before the list is
                            // destroyed.
                            return QuickReplyAddState{sampleReplies(fa).at(1), false, false};
                        }),
        quickReplyScene(QStringLiteral("quick-reply-store-failed"),
                        [](bool fa) {
                            // The last flag is the only one set here, and marks the failed store;
                            // the form scene above leaves it false.
                            return QuickReplyAddState{sampleReplies(fa).at(0), false, true};
                        }),
        quickReplyScene(QStringLiteral("quick-reply-load-failed"),
                        [](bool) { return QuickReplyLoadFailed{}; }),
        ratingScene(QStringLiteral("rating-default"), RatingLoaded{false, QString(), false, false}),
        ratingScene(QStringLiteral("rating-loaded"), RatingLoaded{true, QStringLiteral("?"), false, false}),
        ratingScene(QStringLiteral("rating-loading"), RatingInitial{}),
        endConvScene(QStringLiteral("end-conv-default"),
                     [](bool fa) {
                         // The switched-off case: no message, but still a language code that
                         // follows the context.
                         return EndConvLoaded{false, QString(),
                                              fa ? QStringLiteral("fa") : QStringLiteral("en"), false, false};
                     }),
        endConvScene(QStringLiteral("end-conv-on"), [](bool fa) { return sampleEndConv(fa, false); }),
        endConvScene(QStringLiteral("end-conv-store-failed"),
                     [](bool fa) { return sampleEndConv(fa, true); }),
        endConvScene(QStringLiteral("end-conv-load-failed"), [](bool) { return EndConvLoadFailed{}; }),
        // OK without a name says what is missing, under the field.
        Scene{
            QStringLiteral("details-name-needed"), QSize(760, 1960),
            [](UiContext &c, bool dark) -> QWidget * {
                // Built directly because detailsScene() has no step after showState(). The order
                // matters: confirm() must act on the empty form that showState() has just put up.
                auto *screen = new WidgetInfoScreen(c, {QStringLiteral("new"), dark, {}, {}}, nullptr, false);
                screen->showState(WiInfoShow{});
                screen->confirm();
                return screen;
            }},
        // A copy says so for a moment at the foot of the window.
        Scene{QStringLiteral("install-copied"), QSize(760, 900),
              [](UiContext &c, bool dark) -> QWidget * {
                  auto *screen = new InstallWidgetScreen(c, {sampleWidget(c.texts().isRightToLeft()), dark});
                  // Repeats the scene's own size and comes before the click, so the foot of the
                  // window is already in its final place when the notice appears. Keep the numbers
                  // equal to the QSize above.
                  screen->resize(760, 900);
                  screen->copyButton()->click();
                  return screen;
              }},
    };
}

} // namespace nuvaro
