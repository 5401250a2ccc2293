/*
 * Base for panels of a single invoice. The constructor makes the pay button but keeps it hidden;
 * the subclass fills the card and then calls addPayButton once, which places the button last and
 * ties it to the invoice's payment page.
 */
#include "ui/invoices/payable_invoice_dialog.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "core/service_address.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {

PayableInvoiceDialog::PayableInvoiceDialog(UiContext &context, int height, bool dark, QWidget *parent)
    : PanelDialog(parent, height, QString(), context.texts().invClose(), dark)
    , m_pay(new QPushButton(context.texts().invPay(), card()))
    , m_opener([this, texts = &context.texts()](const QUrl &url) { openLink(this, url, *texts); }) {
    // It already belongs to the card but to no layout, so it would otherwise appear at the card's
    // corner.
    m_pay->hide();
}

void PayableInvoiceDialog::addPayButton(UiContext &context, const Invoice &invoice) {
    cardLayout()->addStretch(1);
    m_pay->setObjectName(QStringLiteral("invPay"));
    m_pay->setProperty("role", QStringLiteral("filled"));
    m_pay->setMinimumHeight(42);
    m_pay->setAutoDefault(false);
    m_pay->setVisible(invoice.status != QLatin1String("purchased"));
    const QUrl page = purchasePageAddress(context.app().config().serviceBaseAddress, invoice.code);
    // m_opener is read at the click, so an opener set later still applies.
    connect(m_pay, &QPushButton::clicked, this, [this, page] { m_opener(page); });
    cardLayout()->addWidget(m_pay);
    // isVisible() is false until the dialog is on screen; isVisibleTo tells whether the button
    // will show with it.
    if (m_pay->isVisibleTo(this)) m_pay->setFocus();
}

} // namespace nuvaro
