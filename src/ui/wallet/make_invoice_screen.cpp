/*
 * Lets the user compose a plan and hands back an invoice for it. Each slider or switch change runs
 * redraw, which prices the current settings through planPrice and rewrites the price labels.
 * Pressing the button runs make, which prices the same settings once more, stores the invoice in
 * m_made and accepts the dialog. The static order wraps all of this: it runs the dialog and
 * returns the stored invoice, or nothing if the dialog ended in any other way.
 */
#include "ui/wallet/make_invoice_screen.h"

#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "core/relative_time.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"
#include "ui/wallet/plan_price.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 430;

} // namespace

// An empty `now` falls back to currentTimeMs, so a caller can supply its own clock for the
// invoice's time.
MakeInvoiceScreen::MakeInvoiceScreen(UiContext &context, bool dark, QWidget *parent,
                                     std::function<qint64()> now)
    : PanelDialog(parent, kHeight, QString(), context.texts().invClose(), dark)
    , m_context(context)
    , m_now(now ? std::move(now) : [] { return currentTimeMs(); })
    , m_undiscounted(new QLabel(card()))
    , m_discount(new QLabel(card()))
    , m_price(new QLabel(card())) {
    const AppLocalizations &texts = context.texts();
    auto *discountRow = new QHBoxLayout;
    m_undiscounted->setObjectName(QStringLiteral("planUndiscounted"));
    m_undiscounted->setProperty("role", QStringLiteral("muted"));
    QFont struck = m_undiscounted->font();
    struck.setStrikeOut(true);
    // The font was changed on a copy, so it has to be set back for the strike-through to show.
    m_undiscounted->setFont(struck);
    m_discount->setObjectName(QStringLiteral("planDiscount"));
    m_discount->setStyleSheet(QStringLiteral("font-weight: bold;"));
    discountRow->addStretch();
    discountRow->addWidget(m_undiscounted);
    discountRow->addWidget(m_discount);
    discountRow->addStretch();
    cardLayout()->addLayout(discountRow);
    m_price->setObjectName(QStringLiteral("planPrice"));
    m_price->setProperty("role", QStringLiteral("title"));
    m_price->setAlignment(Qt::AlignCenter);
    cardLayout()->addWidget(m_price);
    m_conversations = addSlider(texts.planConversations(), 400, 10000, QStringLiteral("planConversations"));
    // Arrow keys move by 100 and page steps by 1000, but dragging can still stop at any whole
    // number from 400 to 10000.
    m_conversations->setSingleStep(100);
    m_conversations->setPageStep(1000);
    m_archive = addSlider(texts.planArchive(), 1, 24, QStringLiteral("planArchive"));
    m_upload = addSlider(texts.planUpload(), 4, 30, QStringLiteral("planUpload"));
    m_noBrand = addSwitchRow(cardLayout(), texts.planNoBrand(), QStringLiteral("planNoBrand"), card());
    connect(m_noBrand, &ToggleSwitch::toggled, this, &MakeInvoiceScreen::redraw);
    cardLayout()->addStretch(1);
    m_make = new QPushButton(texts.aiMakeInvoice(), card());
    m_make->setObjectName(QStringLiteral("planMakeInvoice"));
    m_make->setProperty("role", QStringLiteral("filled"));
    m_make->setMinimumHeight(42);
    // Keeps Enter pressed elsewhere in the dialog from making an invoice.
    m_make->setAutoDefault(false);
    connect(m_make, &QPushButton::clicked, this, &MakeInvoiceScreen::make);
    cardLayout()->addWidget(m_make);
    // The first pricing has to wait until here, as redraw reads all three sliders and the switch.
    redraw();
    m_conversations->setFocus();
}

// A slider with its name and its whole value over it.
QSlider *MakeInvoiceScreen::addSlider(const QString &label, int from, int to, const QString &name) {
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(label, card()), 1);
    auto *value = new QLabel(QString::number(from), card());
    // The value label is named after its slider: "planArchive" gives "planArchiveValue".
    value->setObjectName(name + QStringLiteral("Value"));
    value->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row->addWidget(value);
    cardLayout()->addLayout(row);
    auto *slider = new QSlider(Qt::Horizontal, card());
    slider->setObjectName(name);
    slider->setRange(from, to);
    // Range and value are set before the signal is connected. Both can emit valueChanged, and
    // redraw would then read sliders and a switch that the constructor has not created yet.
    slider->setValue(from);
    slider->setAccessibleName(label);
    connect(slider, &QSlider::valueChanged, this, [this, value](int whole) {
        value->setText(QString::number(whole));
        redraw();
    });
    cardLayout()->addWidget(slider);
    return slider;
}

// Prices the current settings. With a discount of 0 the struck-out price and the discount line are
// emptied and hidden, leaving just the amount to pay; above 0 both appear over it.
void MakeInvoiceScreen::redraw() {
    const PlanPrice price =
        planPrice(m_conversations->value(), m_archive->value(), m_upload->value(), m_noBrand->isChecked());
    const bool discounted = price.discount > 0;
    m_undiscounted->setText(discounted ? priceToWords(m_context.texts(), price.undiscounted) : QString());
    m_discount->setText(discounted ? m_context.texts().planDiscount().arg(price.discount) : QString());
    m_undiscounted->setVisible(discounted);
    m_discount->setVisible(discounted);
    m_price->setText(priceToWords(m_context.texts(), price.toPay));
}

void MakeInvoiceScreen::make() {
    const PlanPrice price =
        planPrice(m_conversations->value(), m_archive->value(), m_upload->value(), m_noBrand->isChecked());
    // The invoice carries the discounted amount. It is stored before accept, because order reads
    // it as soon as exec returns.
    m_made = newPlanInvoice(m_conversations->value(), m_archive->value(), m_upload->value(),
                            m_noBrand->isChecked(), price.toPay, m_now());
    accept();
}

std::optional<Invoice> MakeInvoiceScreen::order(UiContext &context, QWidget *parent, bool dark) {
    MakeInvoiceScreen dialog(context, dark, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Returned by value, so the invoice is copied out before the dialog is destroyed.
    return dialog.made();
}

} // namespace nuvaro
