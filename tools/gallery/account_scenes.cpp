/*
 * Supplies the gallery's account scenes: wallet, plan maker, invoice, settings and profile. Each
 * Scene carries a name, a size and a function that builds the screen later, from the context and
 * the dark flag it is handed. The wallet, settings and profile functions push a made-up state in
 * with showState(), so the picture does not hang on loaded data. Screens are created with new and
 * returned as plain pointers, so whoever calls the function takes them over.
 */
#include "gallery.h"
#include "sample_widget.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/app_settings/app_settings_screen.h"
#include "ui/op_info/op_info_screen.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/ui_context.h"
#include "ui/wallet/invoice_detail_screen.h"
#include "ui/wallet/make_invoice_screen.h"
#include "ui/wallet/wallet_screen.h"

#include <QSlider>

namespace nuvaro {
namespace {

// Only the name and post follow the language; the account and mail are the same in both.
Operator sampleOperator(bool fa) {
    Operator op;
    op.au = QStringLiteral("opdemo");
    op.name = pick(fa, "نگار رحیمی", "Negar Rahimi");
    op.post = pick(fa, "پشتیبان ارشد", "Senior support");
    op.mail = QStringLiteral("demo@nuvaro.local");
    return op;
}

// Code and status are read as Latin-1, so pass plain ASCII. Account and operator count are fixed
// for every sample.
Invoice plan(const char *code, double conversations, qint64 archive, qint64 upload, qint64 price,
             const char *status) {
    Invoice invoice;
    invoice.code = QString::fromLatin1(code);
    invoice.account = QStringLiteral("opdemo");
    invoice.conversations = conversations;
    invoice.operators = 1;
    invoice.archive = archive;
    invoice.upload = upload;
    invoice.price = price;
    invoice.status = QString::fromLatin1(status);
    return invoice;
}

// The flags are captured by value because the inner function runs after this one has returned.
// When failed is set it wins, and withInvoices has no effect.
Scene walletScene(const QString &name, bool withInvoices, bool failed) {
    return Scene{name, QSize(760, 760), [withInvoices, failed](UiContext &c, bool dark) -> QWidget * {
                     auto *screen = new WalletScreen(c, {sampleOperator(c.texts().isRightToLeft()), dark, {}},
                                                     nullptr, false);
                     if (failed) {
                         screen->showState(WalletLoadFailed{true});
                         return screen;
                     }
                     WalletLoaded loaded;
                     // Set in the empty scene as well: there only the invoice list is empty, not
                     // the remaining plan.
                     loaded.remaining = plan("free-opdemo", 400, 3, 8, 0, "purchased");
                     if (withInvoices) {
                         // One invoice waiting and one purchased, so both statuses appear in the
                         // same list.
                         loaded.invoices = {plan("7310458826", 2000, 6, 10, 92'000, "wait"),
                                            plan("5521903347", 400, 1, 4, 16'000, "purchased")};
                     }
                     screen->showState(loaded);
                     return screen;
                 }};
}

Scene settingsScene(const QString &name, bool changed) {
    return Scene{name, QSize(760, 820), [changed](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     // Starts as a copy of the bookstore, then gets its own id and name so that
                     // the two widgets in the list can be told apart.
                     MWidget docs = sampleBookstore(fa);
                     docs.au = QStringLiteral("widocs");
                     docs.name = QStringLiteral("Nuvaro Docs");
                     // The spelling switch is shown where the console checks spelling; no dictionary is
                     // needed to draw it.
                     auto *spelling = new SpellChecking(c.app().appRepository(), c.app().connectionNotice(),
                                                        c.texts(), SpellChecker::Files{});
                     // The context carries the pointer only while the screen is being built. It is
                     // cleared afterwards so that no later user of the context finds an object
                     // that may be gone.
                     c.spelling = spelling;
                     auto *screen = new AppSettingsScreen(
                         c, {sampleOperator(fa), {}, {sampleBookstore(fa), docs}, dark, nullptr}, nullptr,
                         false);
                     c.spelling = nullptr;
                     // The screen becomes the parent, so the spelling object is deleted with it.
                     spelling->setParent(screen);
                     AppSettingsLoadAll shown;
                     // Otherwise the default state is shown as it is; here two settings differ and
                     // saved is false.
                     if (changed) {
                         shown.settings.newMessageSound = 3;
                         shown.settings.notifWaiting = false;
                         shown.saved = false;
                     }
                     screen->showState(shown);
                     return screen;
                 }};
}

// Busy and problem go into the state unchecked, so a scene can combine them freely.
Scene profileScene(const QString &name, bool busy, OpInfoEdit::Problem problem) {
    return Scene{
        name, QSize(760, 560), [busy, problem](UiContext &c, bool dark) -> QWidget * {
            auto *screen = new OpInfoScreen(c, {QStringLiteral("opdemo"), dark, nullptr}, nullptr, false);
            screen->showState(OpInfoEdit{sampleOperator(c.texts().isRightToLeft()), busy, problem});
            return screen;
        }};
}

} // namespace

// Scenes come back in the order written here, and each has a name of its own; keep new names
// distinct.
std::vector<Scene> accountScenes() {
    return {
        walletScene(QStringLiteral("wallet"), true, false),
        walletScene(QStringLiteral("wallet-empty"), false, false),
        walletScene(QStringLiteral("wallet-no-plan"), false, true),
        Scene{QStringLiteral("plan-maker"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  auto *maker = new MakeInvoiceScreen(c, dark, nullptr);
                  // Moves the sliders before the screen is handed back, so it shows a chosen plan;
                  // plan-maker-start leaves them untouched. QSlider limits a value to its range,
                  // so 3000 and 6 must lie inside to appear as given.
                  maker->conversationSlider()->setValue(3000);
                  maker->archiveSlider()->setValue(6);
                  return maker;
              },
              true},
        Scene{QStringLiteral("plan-maker-start"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * { return new MakeInvoiceScreen(c, dark, nullptr); },
              true},
        Scene{QStringLiteral("plan-invoice-detail"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // The same figures as the waiting invoice in the wallet scene; change both
                  // together to keep list and detail in agreement.
                  return new InvoiceDetailScreen(c, plan("7310458826", 2000, 6, 10, 92'000, "wait"), dark,
                                                 nullptr);
              },
              true},
        settingsScene(QStringLiteral("app-settings"), false),
        settingsScene(QStringLiteral("app-settings-changed"), true),
        profileScene(QStringLiteral("profile"), false, OpInfoEdit::Problem::None),
        profileScene(QStringLiteral("profile-busy"), true, OpInfoEdit::Problem::None),
        profileScene(QStringLiteral("profile-save-failed"), false, OpInfoEdit::Problem::Save),
    };
}

} // namespace nuvaro
