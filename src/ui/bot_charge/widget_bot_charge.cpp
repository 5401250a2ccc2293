/*
 * Shows a widget's remaining AI credit and its AI invoices, and takes new orders. User actions
 * become events for the bloc, and each state that comes back goes through showState(), which picks
 * the loading, content or failure page. m_shown holds the last loaded state and is empty on the
 * other pages; orderMore() takes the price from it and sees there whether an order is being sent.
 * When an order has been taken, the bloc returns to its initial state and showState() answers with
 * a new load.
 */
#include "ui/bot_charge/widget_bot_charge.h"

#include "core/l10n/app_localizations.h"
#include "ui/bot_charge/ai_invoice_detail_screen.h"
#include "ui/bot_charge/bloc/widget_bot_charge_bloc.h"
#include "ui/bot_charge/make_ai_invoice_screen.h"
#include "ui/invoices/invoice_list_section.h"
#include "ui/invoices/invoice_tile.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kContentWidth = 600;

} // namespace

WidgetBotCharge::WidgetBotCharge(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(WidgetBotChargeBloc::create(context.app(), m_setup.widget)) {
    // Without an order function in the setup, the slider dialog is used. The lambda copies `dark`
    // but refers to the context, which must outlive this screen.
    if (!m_setup.order) {
        m_setup.order = [&context, dark = m_setup.dark](QWidget *from, qint64 unitPrice) {
            return MakeAiInvoiceScreen::order(context, from, dark, unitPrice);
        };
    }
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.aiChargeTitle(), m_setup.widget.name,
                                                   texts.aiLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &WidgetBotCharge::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] {
        // Switched here because loadAll() sends no state until it has a result; the failure page
        // would otherwise stay up during the retry.
        m_pages->setCurrentWidget(m_loading);
        m_bloc->add(WidgetBotChargeLoadAll{});
    });
    m_content = buildContent();
    // buildContent() makes its page without a parent; the stack takes ownership of the widget it
    // returns.
    m_pages->addWidget(m_content);
    // Connected before the first load is asked for, so that its result cannot be missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(WidgetBotChargeLoadAll{});
}

WidgetBotCharge::~WidgetBotCharge() {
    m_bloc->close();
}

QWidget *WidgetBotCharge::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    m_remaining = new InvoiceTile(texts.aiRemaining(), QString(), m_setup.dark, page);
    column->addWidget(m_remaining);
    m_increase = textButton(QStringLiteral("+ ") + texts.aiIncrease(), QStringLiteral("aiIncrease"), page);
    connect(m_increase, &QPushButton::clicked, this, &WidgetBotCharge::orderMore);
    column->addWidget(m_increase, 0, Qt::AlignHCenter);
    m_addFailed = dangerLine(texts.aiAddFailed(), m_setup.dark, page);
    m_addFailed->setObjectName(QStringLiteral("aiAddFailed"));
    m_addFailed->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_addFailed);

    m_invoices = new InvoiceListSection(texts, QStringLiteral("aiInvoices"), m_setup.dark, page);
    m_invoices->list()->setAccessibleName(texts.aiChargeTitle());
    connect(m_invoices, &InvoiceListSection::invoiceChosen, this, &WidgetBotCharge::openInvoice);
    column->addWidget(m_invoices);
    column->addStretch(1);
    return scrollingColumn(page, kContentWidth);
}

InvoiceListModel *WidgetBotCharge::model() const {
    return m_invoices->model();
}

QListView *WidgetBotCharge::list() const {
    return m_invoices->list();
}

QWidget *WidgetBotCharge::emptyView() const {
    return m_invoices->emptyView();
}

bool WidgetBotCharge::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void WidgetBotCharge::showState(const WidgetBotChargeState &state) {
    if (const auto *loaded = std::get_if<WidgetBotChargeLoaded>(&state)) {
        m_shown = *loaded;
        m_remaining->setValue(loaded->remaining + QStringLiteral("$"));
        m_invoices->setInvoices(loaded->invoices);
        // The bloc drops an order that comes while another is being sent, so none is offered then.
        m_increase->setEnabled(!loaded->adding);
        setBannerVisible(m_addFailed, loaded->addFailed);
        // Focus moves only when the content page comes up. A state that arrives while it is open,
        // such as a failed order, does not pull the focus away from the invoice list.
        if (m_pages->currentWidget() != m_content) {
            m_pages->setCurrentWidget(m_content);
            m_increase->setFocus();
        }
        return;
    }
    // From here on there is no loaded state, and orderMore() does nothing until the next one
    // arrives.
    m_shown.reset();
    if (std::holds_alternative<WidgetBotChargeLoadFailed>(state)) {
        m_pages->setCurrentWidget(m_failed);
        m_failed->retryButton()->setFocus();
        return;
    }
    // A new order was taken: everything is read again.
    m_pages->setCurrentWidget(m_loading);
    // This cannot go round in circles: loadAll() ends in a loaded or a failed state and does not
    // send the initial one.
    m_bloc->add(WidgetBotChargeLoadAll{});
}

void WidgetBotCharge::orderMore() {
    if (!m_shown || m_shown->adding) return;
    const QPointer<WidgetBotCharge> alive(this); // the dialog runs its own event loop
    // A dollar price of 60005 gives a unit price of 6000. An unknown price gives 0, with which the
    // slider dialog still opens but keeps its order button disabled.
    const std::optional<Invoice> order =
        m_setup.order(this, WidgetBotChargeBloc::unitPrice(m_shown->dollarPrice));
    // The screen may have been destroyed while the dialog was open, so `alive` is tested before
    // any member is used. An empty order means that the dialog was dismissed.
    if (!alive || !order) return;
    m_bloc->add(WidgetBotChargeAddInvoice{*order});
}

void WidgetBotCharge::openInvoice(const Invoice &invoice) {
    AiInvoiceDetailScreen::showInvoice(m_context, this, invoice, m_setup.dark);
}

// Escape sends the same signal as the back button of the bar, so the owner handles both ways of
// leaving in one place; other keys go on to QWidget.
void WidgetBotCharge::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
