/*
 * Shows the account's plan and invoices as a stack of pages: loading, load failure, no plan and
 * content. Requests go to the bloc as events, and its state changes come back through showState,
 * which picks the page and fills the widgets. A copy of the last loaded state is kept in m_shown,
 * and upgrade relies on it to decide whether a new plan may be ordered. The two dialogs, for
 * composing a plan and for viewing an invoice, are opened from here.
 */
#include "ui/wallet/wallet_screen.h"

#include "core/l10n/app_localizations.h"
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
#include "ui/wallet/bloc/wallet_bloc.h"
#include "ui/wallet/invoice_detail_screen.h"
#include "ui/wallet/make_invoice_screen.h"
#include "ui/wallet/plan_values.h"

#include <QFrame>
#include <QGridLayout>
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

WalletScreen::WalletScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(WalletBloc::create(context.app(), m_setup.op)) {
    // Without an orderer in the setup, the plan maker is used. The dark flag is captured by value
    // and the context by reference, so the context must outlive this function.
    if (!m_setup.order) {
        m_setup.order = [&context, dark = m_setup.dark](QWidget *from) {
            return MakeInvoiceScreen::order(context, from, dark);
        };
    }
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.walTitle(), QString(), texts.walLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &WalletScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    // The missing plan gets a page of its own beside the frame's failure page, since its message
    // differs; both retry in the same way.
    m_noPlan = new RetryPanel(texts.walNoPlan(), texts.tryAgain(), m_setup.dark);
    m_pages->addWidget(m_noPlan);
    for (RetryPanel *panel : {m_failed, m_noPlan}) {
        connect(panel, &RetryPanel::retryRequested, this, [this] {
            // The loading page is shown right here, without waiting for the bloc to report a
            // state.
            m_pages->setCurrentWidget(m_loading);
            m_bloc->add(WalletEventLoadAll{});
        });
    }
    m_content = buildContent();
    m_pages->addWidget(m_content);
    // Connected before the first load is requested, so that no state it brings is missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(WalletEventLoadAll{});
}

WalletScreen::~WalletScreen() {
    // The bloc is shared, so dropping this screen's pointer need not end it; closing tells it that
    // the screen is going.
    m_bloc->close();
}

// Creates the four plan tiles without values; showState fills them once a plan is loaded.
QLayout *WalletScreen::buildPlanTiles(QWidget *page) {
    const AppLocalizations &texts = m_context.texts();
    m_conversations = new InvoiceTile(texts.walConversations(), QString(), m_setup.dark, page);
    m_archive = new InvoiceTile(texts.walArchive(), QString(), m_setup.dark, page);
    m_upload = new InvoiceTile(texts.walUpload(), QString(), m_setup.dark, page);
    m_operators = new InvoiceTile(texts.walOperators(), QString(), m_setup.dark, page);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    grid->addWidget(m_conversations, 0, 0);
    grid->addWidget(m_archive, 0, 1);
    grid->addWidget(m_upload, 1, 0);
    grid->addWidget(m_operators, 1, 1);
    return grid;
}

// Builds the content page from top to bottom: plan tiles, upgrade button, failure line, divider
// and invoices. What it returns is the scrolling wrapper around the page, and that wrapper is what
// m_content holds and the page stack compares against.
QWidget *WalletScreen::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    column->addWidget(sectionHeading(texts.walRemaining(), page));
    column->addLayout(buildPlanTiles(page));
    m_upgrade = new QPushButton(texts.walUpgrade(), page);
    m_upgrade->setObjectName(QStringLiteral("walUpgrade"));
    m_upgrade->setProperty("role", QStringLiteral("filled"));
    m_upgrade->setMinimumSize(180, 42);
    m_upgrade->setAutoDefault(false);
    connect(m_upgrade, &QPushButton::clicked, this, &WalletScreen::upgrade);
    column->addWidget(m_upgrade, 0, Qt::AlignHCenter);
    m_addFailed = dangerLine(texts.walAddFailed(), m_setup.dark, page);
    m_addFailed->setObjectName(QStringLiteral("walAddFailed"));
    m_addFailed->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_addFailed);
    auto *divider = new QFrame(page);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.border())));
    column->addWidget(divider);

    m_invoices = new InvoiceListSection(texts, QStringLiteral("walInvoices"), m_setup.dark, page);
    m_invoices->list()->setAccessibleName(texts.walTitle());
    connect(m_invoices, &InvoiceListSection::invoiceChosen, this, &WalletScreen::openInvoice);
    column->addWidget(m_invoices);
    column->addStretch(1);
    return scrollingColumn(page, kContentWidth);
}

InvoiceListModel *WalletScreen::model() const {
    return m_invoices->model();
}

QListView *WalletScreen::list() const {
    return m_invoices->list();
}

QWidget *WalletScreen::emptyView() const {
    return m_invoices->emptyView();
}

bool WalletScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

// Brings the screen in line with a bloc state. It can also be called directly with a given state,
// and it needs the widgets that the constructor builds.
void WalletScreen::showState(const WalletState &state) {
    if (const auto *loaded = std::get_if<WalletLoaded>(&state)) {
        // Kept for upgrade, which checks it before opening the dialog.
        m_shown = *loaded;
        const PlanValues values = planValues(loaded->remaining, m_context.texts());
        m_conversations->setValue(values.conversations);
        m_archive->setValue(values.archive);
        m_upload->setValue(values.upload);
        m_operators->setValue(values.operators);
        m_invoices->setInvoices(loaded->invoices);
        // Blocks a second order while one is still being added.
        m_upgrade->setEnabled(!loaded->adding);
        setBannerVisible(m_addFailed, loaded->addFailed);
        // Focus moves to the button just when the content page replaces another one. A later
        // update, such as `adding` turning on or off, leaves the focus where the user put it.
        if (m_pages->currentWidget() != m_content) {
            m_pages->setCurrentWidget(m_content);
            m_upgrade->setFocus();
        }
        return;
    }
    // Without a loaded plan on screen, upgrade must do nothing.
    m_shown.reset();
    if (const auto *failed = std::get_if<WalletLoadFailed>(&state)) {
        showFailure(failed->noPlan);
        return;
    }
    // The free plan was asked for: everything is read again.
    m_pages->setCurrentWidget(m_loading);
    // WalletInitial is the one state left at this point, so it works as a request to load again.
    m_bloc->add(WalletEventLoadAll{});
}

// Picks the page that matches the reason and focuses its retry button, so the keyboard can retry
// at once.
void WalletScreen::showFailure(bool noPlan) {
    RetryPanel *panel = noPlan ? m_noPlan : m_failed;
    m_pages->setCurrentWidget(panel);
    panel->retryButton()->setFocus();
}

void WalletScreen::upgrade() {
    // Repeats the button's disabled state for direct calls, and also covers the time before the
    // first load and after a failed one.
    if (!m_shown || m_shown->adding) return;
    const QPointer<WalletScreen> alive(this); // the dialog runs its own event loop
    const std::optional<Invoice> order = m_setup.order(this);
    // The screen may have been destroyed while the dialog was open. That is checked first, because
    // m_bloc is a member and must not be touched then. An empty order means the user dismissed the
    // dialog.
    if (!alive || !order) return;
    m_bloc->add(WalletEventAddInvoice{*order});
}

void WalletScreen::openInvoice(const Invoice &invoice) {
    InvoiceDetailScreen::showInvoice(m_context, this, invoice, m_setup.dark);
}

// Escape asks to close the screen, as the back button does; other keys keep their default
// handling.
void WalletScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
