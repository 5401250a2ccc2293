#pragma once

#include "ui/invoices/payable_invoice_dialog.h"

namespace nuvaro {

// One plan invoice: what it buys and its price in words. An unpaid one offers its payment page.
class InvoiceDetailScreen : public PayableInvoiceDialog {
    Q_OBJECT
public:
    InvoiceDetailScreen(UiContext &context, const Invoice &invoice, bool dark, QWidget *parent);

    static void showInvoice(UiContext &context, QWidget *parent, const Invoice &invoice, bool dark);
};

} // namespace nuvaro
