#include "ui/wallet/invoice_detail_screen.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "core/service_address.h"
#include "ui/invoices/invoice_tile.h"
#include "ui/utils/ui_context.h"
#include "ui/wallet/plan_values.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 360;

} // namespace

InvoiceDetailScreen::InvoiceDetailScreen(UiContext &context, const Invoice &invoice, bool dark,
                                         QWidget *parent)
    : PanelDialog(parent, kHeight, QString(), context.texts().invClose(), dark)
    , m_pay(new QPushButton(context.texts().invPay(), card()))
    , m_opener([](const QUrl &url) { QDesktopServices::openUrl(url); }) {
    const AppLocalizations &texts = context.texts();
    const PlanValues values = planValues(invoice, texts);
    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    grid->addWidget(new InvoiceTile(texts.walConversations(), values.conversations, dark, card()), 0, 0);
    grid->addWidget(new InvoiceTile(texts.walArchive(), values.archive, dark, card()), 0, 1);
    grid->addWidget(new InvoiceTile(texts.walUpload(), values.upload, dark, card()), 1, 0);
    grid->addWidget(new InvoiceTile(texts.walOperators(), values.operators, dark, card()), 1, 1);
    grid->addWidget(new InvoiceTile(texts.invPayable(), priceToWords(invoice.price), dark, card()), 2, 0, 1,
                    2);
    cardLayout()->addLayout(grid);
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

void InvoiceDetailScreen::showInvoice(UiContext &context, QWidget *parent, const Invoice &invoice,
                                      bool dark) {
    InvoiceDetailScreen dialog(context, invoice, dark, parent);
    dialog.exec();
}

} // namespace nuvaro
