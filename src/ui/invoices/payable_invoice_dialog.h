#pragma once

#include "data/invoice.h"
#include "ui/utils/panel_dialog.h"

#include <functional>

class QPushButton;

namespace nuvaro {

class UiContext;

// The panel of one invoice: what the subclass shows of it, then "پرداخت", which opens the service's
// payment page unless the invoice is paid.
class PayableInvoiceDialog : public PanelDialog {
    Q_OBJECT
public:
    using Opener = std::function<void(const QUrl &)>;

    QPushButton *payButton() const { return m_pay; }
    // Where the payment page goes; the system's browser by default.
    void setOpener(Opener opener) { m_opener = std::move(opener); }

protected:
    PayableInvoiceDialog(UiContext &context, int height, bool dark, QWidget *parent);
    // Adds the pay button under what is shown so far.
    void addPayButton(UiContext &context, const Invoice &invoice);

private:
    QPushButton *m_pay;
    Opener m_opener;
};

} // namespace nuvaro
