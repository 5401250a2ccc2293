#pragma once

#include "data/invoice.h"
#include "ui/utils/panel_dialog.h"

#include <functional>

class QPushButton;

namespace nuvaro {

class UiContext;

// One plan invoice: what it buys and its price in words. An unpaid one offers its payment page.
class InvoiceDetailScreen : public PanelDialog {
    Q_OBJECT
public:
    using Opener = std::function<void(const QUrl &)>;

    InvoiceDetailScreen(UiContext &context, const Invoice &invoice, bool dark, QWidget *parent);

    QPushButton *payButton() const { return m_pay; }
    // Where the payment page goes; the system's browser by default.
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    static void showInvoice(UiContext &context, QWidget *parent, const Invoice &invoice, bool dark);

private:
    QPushButton *m_pay;
    Opener m_opener;
};

} // namespace nuvaro
