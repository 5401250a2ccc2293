/*
 * Lets the user pick an amount of AI credit and turns it into an unpaid invoice, without sending
 * it. Each move of the slider runs redraw(), which works out the price, the dollars and the
 * estimate from the slider's value. make() computes the price again from the same inputs, keeps
 * the invoice in m_made and accepts the dialog; order() wraps all this in one blocking call.
 */
#include "ui/bot_charge/make_ai_invoice_screen.h"

#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "core/relative_time.h"
#include "ui/bot_charge/ai_price.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 240;

} // namespace

// An empty `now` falls back to currentTimeMs(). The clock is read in make(), so the invoice
// carries the time of the order and not that of opening the dialog.
MakeAiInvoiceScreen::MakeAiInvoiceScreen(UiContext &context, bool dark, qint64 unitPrice, QWidget *parent,
                                         std::function<qint64()> now)
    : PanelDialog(parent, kHeight, QString(), context.texts().invClose(), dark)
    , m_context(context)
    , m_unitPrice(unitPrice)
    , m_now(now ? std::move(now) : [] { return currentTimeMs(); }) {
    const AppLocalizations &texts = context.texts();
    m_price = new QLabel(card());
    m_price->setObjectName(QStringLiteral("aiPrice"));
    m_price->setProperty("role", QStringLiteral("title"));
    m_price->setAlignment(Qt::AlignCenter);
    cardLayout()->addWidget(m_price);
    auto *row = new QHBoxLayout;
    m_dollars = new QLabel(card());
    m_dollars->setObjectName(QStringLiteral("aiDollars"));
    // Room for three digits, as the slider goes up to 100; the label then need not grow and
    // squeeze the slider when the number gets longer.
    m_dollars->setMinimumWidth(
        m_dollars->fontMetrics().horizontalAdvance(QStringLiteral("000 ") + texts.aiDollar()));
    row->addWidget(m_dollars);
    m_slider = new QSlider(Qt::Horizontal, card());
    m_slider->setObjectName(QStringLiteral("aiDollarSlider"));
    // This already moves the value from 0 to 5. The signal is connected only afterwards, because
    // redraw() also writes to m_estimate, which does not exist yet; the constructor calls redraw()
    // itself at the end.
    m_slider->setRange(kFewestDollars, kMostDollars);
    m_slider->setValue(kFewestDollars);
    m_slider->setAccessibleName(texts.aiDollar());
    connect(m_slider, &QSlider::valueChanged, this, &MakeAiInvoiceScreen::redraw);
    row->addWidget(m_slider, 1);
    cardLayout()->addLayout(row);
    m_estimate = new QLabel(card());
    m_estimate->setObjectName(QStringLiteral("aiEstimate"));
    m_estimate->setProperty("role", QStringLiteral("muted"));
    m_estimate->setWordWrap(true);
    cardLayout()->addWidget(m_estimate);
    m_unknown = dangerLine(texts.aiPriceUnknown(), dark, card());
    m_unknown->setObjectName(QStringLiteral("aiPriceUnknown"));
    cardLayout()->addWidget(m_unknown);
    cardLayout()->addStretch(1);
    m_make = new QPushButton(texts.aiMakeInvoice(), card());
    m_make->setObjectName(QStringLiteral("aiMakeInvoice"));
    m_make->setProperty("role", QStringLiteral("filled"));
    m_make->setMinimumHeight(42);
    // Buttons in a QDialog are auto-default, so Enter pressed on the slider could otherwise place
    // the order.
    m_make->setAutoDefault(false);
    connect(m_make, &QPushButton::clicked, this, &MakeAiInvoiceScreen::make);
    cardLayout()->addWidget(m_make);
    // An order at price 0 would be an invoice for nothing.
    const bool priced = m_unitPrice > 0;
    m_make->setEnabled(priced);
    setBannerVisible(m_unknown, !priced);
    redraw();
    m_slider->setFocus();
}

int MakeAiInvoiceScreen::dollars() const {
    return m_slider->value();
}

void MakeAiInvoiceScreen::redraw() {
    const AppLocalizations &texts = m_context.texts();
    m_price->setText(m_unitPrice > 0 ? priceToWords(texts, aiPriceCalculatore(dollars(), m_unitPrice))
                                     : QString());
    // Only the price needs the unit price; the dollars and the estimate still follow the slider
    // when it is unknown.
    m_price->setVisible(m_unitPrice > 0);
    m_dollars->setText(QStringLiteral("%1 %2").arg(dollars()).arg(texts.aiDollar()));
    // The translated sentence holds 200 as a sample number that is swapped for the estimate, so
    // each translation has to keep those digits.
    m_estimate->setText(
        QStringLiteral("* ") +
        texts.aiEstimate().replace(QStringLiteral("200"), QString::number(aiEstimatedAnswers(dollars()))));
}

void MakeAiInvoiceScreen::make() {
    // make() is public and can be called while the button is disabled, so the price is checked
    // here too.
    if (m_unitPrice <= 0) return;
    // Set before accept(), because order() reads it once exec() returns.
    m_made = newAiInvoice(dollars(), aiPriceCalculatore(dollars(), m_unitPrice), m_now());
    accept();
}

std::optional<Invoice> MakeAiInvoiceScreen::order(UiContext &context, QWidget *parent, bool dark,
                                                  qint64 unitPrice) {
    MakeAiInvoiceScreen dialog(context, dark, unitPrice, parent);
    // Closing the dialog in another way gives no order. On success the invoice is copied out
    // before the dialog is destroyed.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.made();
}

} // namespace nuvaro
