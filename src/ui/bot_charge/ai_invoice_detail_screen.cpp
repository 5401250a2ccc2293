#include "ui/bot_charge/ai_invoice_detail_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "core/service_address.h"
#include "ui/invoices/invoice_tile.h"
#include "ui/utils/ui_context.h"

#include <QDesktopServices>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 260;

} // namespace

AiInvoiceDetailScreen::AiInvoiceDetailScreen(UiContext &context, const Invoice &invoice, bool dark,
                                             QWidget *parent)
    : PanelDialog(parent, kHeight, QString(), context.texts().invClose(), dark)
    , m_pay(new QPushButton(context.texts().invPay(), card()))
    , m_opener([](const QUrl &url) { QDesktopServices::openUrl(url); }) {
    const AppLocalizations &texts = context.texts();
    cardLayout()->addWidget(new InvoiceTile(
        texts.aiChargeTitle(), realNumberText(invoice.conversations) + QStringLiteral("$"), dark, card()));
    cardLayout()->addWidget(new InvoiceTile(texts.invPayable(), priceToWords(invoice.price), dark, card()));
    cardLayout()->addStretch(1);
    m_pay->setObjectName(QStringLiteral("invPay"));
    m_pay->setProperty("role", QStringLiteral("filled"));
    m_pay->setMinimumHeight(42);
    m_pay->setAutoDefault(false);
    m_pay->setVisible(invoice.status != QLatin1String("purchased"));
    const QUrl page = purchasePageAddress(context.app().config().serviceBaseAddress, invoice.code);
    connect(m_pay, &QPushButton::clicked, this, [this, page] { m_opener(page); });
    cardLayout()->addWidget(m_pay);
    if (m_pay->isVisibleTo(this)) m_pay->setFocus();
}

void AiInvoiceDetailScreen::showInvoice(UiContext &context, QWidget *parent, const Invoice &invoice,
                                        bool dark) {
    AiInvoiceDetailScreen dialog(context, invoice, dark, parent);
    dialog.exec();
}

} // namespace nuvaro
