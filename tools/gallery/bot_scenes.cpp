/*
 * Builds the gallery's pictures of the bot settings, the AI charge list, the invoice dialogs and
 * the group message screen. botScenes() lists them, and each lambda creates its screen or dialog
 * and then either hands it a sample state or works its controls directly, as a user would. The
 * invoice samples come from aiInvoice(), so the list and the detail dialog can show the same
 * invoice.
 */
#include "gallery.h"
#include "sample_widget.h"

#include "core/l10n/app_localizations.h"
#include "ui/bot_charge/ai_invoice_detail_screen.h"
#include "ui/bot_charge/bloc/widget_bot_charge_state.h"
#include "ui/bot_charge/make_ai_invoice_screen.h"
#include "ui/bot_charge/widget_bot_charge.h"
#include "ui/bot_config/bot_config.h"
#include "ui/group_mess/group_mess_screen.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

namespace nuvaro {
namespace {

// The dollar amount is stored in the conversations field. Code and status are read as Latin-1, so
// they must be plain codes, not text to be translated.
Invoice aiInvoice(const char *code, double dollars, qint64 price, const char *status) {
    Invoice invoice;
    invoice.code = QString::fromLatin1(code);
    invoice.account = QStringLiteral("wishop");
    invoice.conversations = dollars;
    invoice.price = price;
    invoice.status = QString::fromLatin1(status);
    return invoice;
}

Scene botConfigScene(const QString &name, bool failed) {
    return Scene{name, QSize(760, 760), [failed](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen = new BotConfig(c, {sampleBookstore(fa), dark}, nullptr, false);
                     BotConfigLoaded loaded;
                     loaded.btact = true;
                     loaded.temp = 7;
                     loaded.mrph = 20;
                     loaded.prompt =
                         pick(fa, "تو دستیار فروشگاه کتاب نوا هستی. کوتاه و مودبانه پاسخ بده.",
                              "You are the assistant of Nova Books. Answer briefly and politely.");
                     loaded.storeFailed = failed;
                     screen->showState(loaded);
                     // Switched after showState(), so the picture holds a change made on top of
                     // the loaded settings together with the failed store.
                     if (failed) screen->offlineSwitch()->setChecked(true);
                     return screen;
                 }};
}

Scene chargeScene(const QString &name, bool withInvoices) {
    return Scene{name, QSize(760, 640), [withInvoices](UiContext &c, bool dark) -> QWidget * {
                     auto *screen = new WidgetBotCharge(
                         c, {sampleBookstore(c.texts().isRightToLeft()), dark, {}}, nullptr, false);
                     // Balance and dollar price are filled in both looks; only the invoice list
                     // differs, so the empty scene shows a loaded screen without invoices.
                     WidgetBotChargeLoaded loaded;
                     loaded.remaining = QStringLiteral("12.5");
                     loaded.dollarPrice = 61000;
                     if (withInvoices) {
                         // One invoice for each of two statuses. The first has the same code,
                         // amounts and status as the one in the ai-invoice-detail scene; keep the
                         // two alike so that the detail matches its row.
                         loaded.invoices = {aiInvoice("4821730195-aibot", 20, 150304, "wait"),
                                            aiInvoice("9103847261-aibot", 5, 47190, "purchased")};
                     }
                     screen->showState(loaded);
                     return screen;
                 }};
}

} // namespace

std::vector<Scene> botScenes() {
    return {
        botConfigScene(QStringLiteral("bot-config"), false),
        botConfigScene(QStringLiteral("bot-config-store-failed"), true),
        chargeScene(QStringLiteral("ai-charge"), true),
        chargeScene(QStringLiteral("ai-charge-empty"), false),
        Scene{QStringLiteral("make-ai-invoice"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  // 6100 is the price handed to the dialog; the unpriced scene below passes 0
                  // instead and leaves the slider where it starts.
                  auto *dialog = new MakeAiInvoiceScreen(c, dark, 6100, nullptr);
                  // Setting the value signals the change as a drag would, so what depends on the
                  // slider can follow. Qt holds the value within the slider's range.
                  dialog->dollarSlider()->setValue(25);
                  return dialog;
              },
              true},
        Scene{
            QStringLiteral("make-ai-invoice-unpriced"), QSize(1000, 700),
            [](UiContext &c, bool dark) -> QWidget * { return new MakeAiInvoiceScreen(c, dark, 0, nullptr); },
            true},
        Scene{QStringLiteral("ai-invoice-detail"), QSize(1000, 700),
              [](UiContext &c, bool dark) -> QWidget * {
                  return new AiInvoiceDetailScreen(c, aiInvoice("4821730195-aibot", 20, 150304, "wait"), dark,
                                                   nullptr);
              },
              true},
        Scene{QStringLiteral("group-message"), QSize(760, 720),
              [](UiContext &c, bool dark) -> QWidget * {
                  const bool fa = c.texts().isRightToLeft();
                  auto *screen = new GroupMessScreen(c, {sampleBookstore(fa), dark});
                  screen->messageField()->setPlainText(pick(fa, "کتاب های تازه رسیدند! تا جمعه ۲۰٪ تخفیف.",
                                                            "New books arrived! 20% off until Friday."));
                  // The visits switch is turned on before its number is entered, so the field is
                  // filled for an option already in use.
                  screen->visitsSwitch()->setChecked(true);
                  screen->visitsField()->setText(QStringLiteral("3"));
                  screen->conversationSwitch()->setChecked(true);
                  return screen;
              }},
    };
}

} // namespace nuvaro
