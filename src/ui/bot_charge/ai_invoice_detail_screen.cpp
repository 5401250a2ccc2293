/*
 * Fills the payable invoice dialog with one tile for the credit and one for the price, then leaves
 * the payment part to addPayButton().
 */
#include "ui/bot_charge/ai_invoice_detail_screen.h"

#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "ui/invoices/invoice_tile.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 260;

} // namespace

AiInvoiceDetailScreen::AiInvoiceDetailScreen(UiContext &context, const Invoice &invoice, bool dark,
                                             QWidget *parent)
    : PayableInvoiceDialog(context, kHeight, dark, parent) {
    const AppLocalizations &texts = context.texts();
    // The conversations field carries the credit in dollars here, so 12.5 is shown as "12.5$".
    cardLayout()->addWidget(new InvoiceTile(
        texts.aiChargeTitle(), wholeOrRealText(invoice.conversations) + QStringLiteral("$"), dark, card()));
    cardLayout()->addWidget(
        new InvoiceTile(texts.invPayable(), priceToWords(texts, invoice.price), dark, card()));
    addPayButton(context, invoice);
}

void AiInvoiceDetailScreen::showInvoice(UiContext &context, QWidget *parent, const Invoice &invoice,
                                        bool dark) {
    AiInvoiceDetailScreen dialog(context, invoice, dark, parent);
    // Blocks until the dialog is closed; the result is dropped because showing an invoice gives
    // the caller nothing back.
    dialog.exec();
}

} // namespace nuvaro
