/*
 * Shows one plan invoice in a modal dialog. The constructor turns the invoice into display texts
 * through planValues, lays them out as tiles on the card of the base dialog, and then asks the
 * base for the pay button. Callers go through showInvoice, which builds the dialog and runs it in
 * a single call.
 */
#include "ui/wallet/invoice_detail_screen.h"

#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "ui/invoices/invoice_tile.h"
#include "ui/utils/ui_context.h"
#include "ui/wallet/plan_values.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 360;

} // namespace

InvoiceDetailScreen::InvoiceDetailScreen(UiContext &context, const Invoice &invoice, bool dark,
                                         QWidget *parent)
    : PayableInvoiceDialog(context, kHeight, dark, parent) {
    const AppLocalizations &texts = context.texts();
    const PlanValues values = planValues(invoice, texts);
    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    grid->addWidget(new InvoiceTile(texts.walConversations(), values.conversations, dark, card()), 0, 0);
    grid->addWidget(new InvoiceTile(texts.walArchive(), values.archive, dark, card()), 0, 1);
    grid->addWidget(new InvoiceTile(texts.walUpload(), values.upload, dark, card()), 1, 0);
    grid->addWidget(new InvoiceTile(texts.walOperators(), values.operators, dark, card()), 1, 1);
    // The price takes the whole third row: row 2, column 0, spanning one row and two columns.
    grid->addWidget(new InvoiceTile(texts.invPayable(), priceToWords(texts, invoice.price), dark, card()), 2,
                    0, 1, 2);
    cardLayout()->addLayout(grid);
    addPayButton(context, invoice);
}

void InvoiceDetailScreen::showInvoice(UiContext &context, QWidget *parent, const Invoice &invoice,
                                      bool dark) {
    InvoiceDetailScreen dialog(context, invoice, dark, parent);
    // Blocks in a nested event loop until the dialog is closed.
    dialog.exec();
}

} // namespace nuvaro
