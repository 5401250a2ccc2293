/*
 * Supplies the help center pictures: the settings screen in several states, the category and
 * article dialogs, the article editor and a finished article. They share two sets of sample data,
 * refunds for one article and categories for the list that contains it, and both are built afresh
 * in the language of the context. Small helpers make the scenes that differ only by flags; the
 * rest are written out in the list. Screens are put into their state by a direct call right after
 * construction, before the gallery shows them.
 */
#include "gallery.h"
#include "sample_widget.h"

#include "core/l10n/app_localizations.h"
#include "ui/help_center/article_maker_screen.h"
#include "ui/help_center/article_mediare_dialog.h"
#include "ui/help_center/article_text_dialog.h"
#include "ui/help_center/help_cat_title_screen.h"
#include "ui/help_center/help_center_settings_screen.h"
#include "ui/help_center/help_questions_dialog_screen.h"
#include "ui/help_center/widget_article.h"
#include "ui/utils/ui_context.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace nuvaro {
namespace {

// Code and type are read as Latin-1, so Persian text may go only into the data, which arrives as a
// ready QString and is moved in.
HelpElement element(const char *code, const char *type, QString data) {
    return {QString::fromLatin1(code), QString::fromLatin1(type), std::move(data)};
}

HelpQustion refunds(bool fa) {
    HelpQustion article;
    article.code = QStringLiteral("arefund001");
    article.title = pick(fa, "شرایط بازگرداندن کتاب", "Returning a book");
    // One element of each kind used here. The order matters: article-text-dialog takes the element
    // at index 1 and needs the paragraph there. The title element repeats the article's own title,
    // so the two stay equal in both languages. The last element has empty data.
    article.elements = {
        element("etitle0001", "title", article.title),
        element(
            "epara00001", "paragraph",
            pick(fa,
                 "تا ۷ روز پس از دریافت می توانید کتاب را برگردانید. فرم مرجوعی در nova.example/returns است.",
                 "You can return a book within 7 days of delivery. The returns form is at "
                 "nova.example/returns.")),
        element("epict00001", "picture", QStringLiteral("https://cdn.nova.example/returns.png")),
        element("evideo0001", "video", QStringLiteral("https://cdn.nova.example/returns.mp4")),
        element("eaparat001", "aparat", QString()),
    };
    return article;
}

// Three categories that differ in how much they hold: the first has two articles, the second none,
// and the third has no description either. The dialogs take the first one, so the filled category
// must stay in front.
QList<HelpCat> categories(bool fa) {
    HelpCat orders{QStringLiteral("corders001"),
                   pick(fa, "سفارش و ارسال", "Orders and shipping"),
                   pick(fa, "هر آنچه درباره ثبت سفارش، هزینه و زمان ارسال باید بدانید",
                        "Everything about placing an order, shipping costs and delivery times"),
                   {}};
    // The second article has a code and a title only, next to the full one from refunds.
    orders.questions = {refunds(fa), HelpQustion{QStringLiteral("aship00001"),
                                                 pick(fa, "هزینه ارسال چقدر است؟", "How much is shipping?"),
                                                 {},
                                                 {}}};
    HelpCat payment{QStringLiteral("cpay000001"),
                    pick(fa, "پرداخت", "Payment"),
                    pick(fa, "روش های پرداخت و بازگشت وجه", "Payment methods and refunds"),
                    {}};
    HelpCat account{QStringLiteral("cacct00001"), pick(fa, "حساب کاربری", "Your account"), QString(), {}};
    return {orders, payment, account};
}

// The three flags are independent of each other. They are captured by value because the builder
// runs long after this function has returned.
Scene centerScene(const QString &name, bool filled, bool attach, bool failed) {
    return Scene{name, QSize(760, 560), [filled, attach, failed](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen =
                         new HelpCenterSettingsScreen(c, {sampleBookstore(fa), dark, attach}, nullptr, false);
                     // The failure flag travels inside the loaded state, beside the categories.
                     // That is how help-center-store-failed can show a filled list together with a
                     // failure, where help-center-read-failed has no list to show.
                     screen->showState(HelpCenterSettingsLoaded{filled ? categories(fa) : QList<HelpCat>{},
                                                                std::nullopt, false, failed});
                     return screen;
                 }};
}

// Both editor scenes use the same builder; the menu is added as a popup, which the gallery asks
// for once the editor has been shown and has its final layout.
Scene makerScene(const QString &name, bool withMenu) {
    Scene scene{
        name, QSize(760, 900), [](UiContext &c, bool dark) -> QWidget * {
            return new ArticleMakerScreen(c, {refunds(c.texts().isRightToLeft()).elements, true, dark});
        }};
    if (withMenu) {
        scene.popup = [](QWidget *built) -> QWidget * {
            auto *maker = qobject_cast<ArticleMakerScreen *>(built);
            // On a null result renderOne skips the popup and saves the editor alone.
            if (!maker) return nullptr;
            QPushButton *button = maker->addButton();
            QMenu *menu = maker->typeMenu();
            // Placed at the lower left corner of the button: one 36 pixels high at (200, 500)
            // opens its menu at (200, 536). popup returns at once, whereas exec would wait for a
            // choice that nobody makes and the picture would never be taken.
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
            return menu;
        };
    }
    return scene;
}

// The link dialog once it refused what was typed, with its refusal line.
Scene refusedLinkScene(const QString &name, const HelpElement &typed) {
    return Scene{name, QSize(1000, 700),
                 [typed](UiContext &c, bool dark) -> QWidget * {
                     // The element is captured by value, since the temporary passed to this
                     // function is gone by the time the dialog is built.
                     auto *dialog = new ArticleMediareDialog(c, typed, dark, nullptr);
                     // Pressing OK is imitated before the dialog is shown. The input has to be one
                     // that confirm refuses, because the picture is meant to show the dialog still
                     // open with its reason.
                     dialog->confirm();
                     return dialog;
                 },
                 true};
}

} // namespace

// Screens are 760 pixels wide and are placed inside the host window, while the dialogs use 1000 by
// 700 and end with true, the modal flag. A dialog without that flag would be handled as a plain
// child of the host.
std::vector<Scene> helpCenterScenes() {
    return {
        centerScene(QStringLiteral("help-center-empty"), false, false, false),
        centerScene(QStringLiteral("help-center-categories"), true, false, false),
        centerScene(QStringLiteral("help-center-store-failed"), true, false, true),
        centerScene(QStringLiteral("help-center-attach"), true, true, false),
        Scene{QStringLiteral("help-center-read-failed"), QSize(760, 560),
              [](UiContext &c, bool dark) -> QWidget * {
                  auto *screen = new HelpCenterSettingsScreen(
                      c, {sampleBookstore(c.texts().isRightToLeft()), dark, false}, nullptr, false);
                  // A state of its own, which brings no categories and no flags with it.
                  screen->showState(HelpCenterSettingsLoadFailed{});
                  return screen;
              }},
        Scene{QStringLiteral("help-category-dialog"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  return new HelpCatTitleScreen(c, categories(c.texts().isRightToLeft()).first(), dark,
                                                nullptr);
              },
              true},
        Scene{QStringLiteral("help-articles-dialog"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  return new HelpQuestionsDialogScreen(c, categories(c.texts().isRightToLeft()).first(),
                                                       false, dark, nullptr);
              },
              true},
        Scene{QStringLiteral("help-articles-attach"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // The same dialog and category as in help-articles-dialog; only the boolean
                  // after the category differs.
                  return new HelpQuestionsDialogScreen(c, categories(c.texts().isRightToLeft()).first(), true,
                                                       dark, nullptr);
              },
              true},
        makerScene(QStringLiteral("article-maker"), false),
        makerScene(QStringLiteral("article-maker-kinds"), true),
        Scene{QStringLiteral("article-text-dialog"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // Index 1 is the paragraph of refunds. The call to at needs that many elements
                  // and does not check for them in a release build.
                  return new ArticleTextDialog(c, refunds(c.texts().isRightToLeft()).elements.at(1), dark,
                                               nullptr);
              },
              true},
        refusedLinkScene(QStringLiteral("article-media-refused"),
                         element("eaparat001", "aparat", QStringLiteral("<script>alert(1)</script>"))),
        refusedLinkScene(QStringLiteral("dialog-link-refused"),
                         element("epict00001", "picture", QStringLiteral("javascript:alert(1)"))),
        Scene{QStringLiteral("article-page"), QSize(760, 900),
              [](UiContext &c, bool dark) -> QWidget * {
                  // Asked once and used for both the article and the bookstore, so that their
                  // languages agree.
                  const bool fa = c.texts().isRightToLeft();
                  return new WidgetArticle(c, refunds(fa), sampleBookstore(fa), dark);
              }},
        // A plain-web picture link, said to be kept with https before OK is pressed.
        Scene{QStringLiteral("article-picture-link-upgraded"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // confirm is not called here, unlike in refusedLinkScene, so the picture shows
                  // what the dialog says about the link as soon as it opens.
                  return new ArticleMediareDialog(
                      c,
                      element("epict00002", "picture",
                              QStringLiteral("http://cdn.nova.example/covers/a.jpg")),
                      dark, nullptr);
              },
              true},
    };
}

} // namespace nuvaro
