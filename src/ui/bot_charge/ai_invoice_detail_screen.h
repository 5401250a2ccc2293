#pragma once

#include "data/invoice.h"
#include "ui/invoices/payable_invoice_dialog.h"

namespace nuvaro {

class UiContext;

// One AI invoice: the credit it buys and its price. An unpaid one offers its payment page.
class AiInvoiceDetailScreen : public PayableInvoiceDialog {
    Q_OBJECT
public:
    AiInvoiceDetailScreen(UiContext &context, const Invoice &invoice, bool dark, QWidget *parent);

    static void showInvoice(UiContext &context, QWidget *parent, const Invoice &invoice, bool dark);
};

} // namespace nuvaro
