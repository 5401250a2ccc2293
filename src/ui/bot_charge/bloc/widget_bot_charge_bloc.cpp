/*
 * Reads a widget's AI credit, its AI invoices and the dollar price, and sends new orders. An event
 * that is not an order runs loadAll(), which ends in a loaded or a failed state. addInvoice()
 * starts from the loaded state and goes back to the initial one when the order is taken; it reads
 * nothing again itself, so whoever listens has to ask for the next load.
 */
#include "ui/bot_charge/bloc/widget_bot_charge_bloc.h"

#include "app/app_context.h"
#include "core/number_format.h"
#include "data/repository/operator_repository.h"

#include <algorithm>

namespace nuvaro {
namespace {

// Text inside an invoice's code that marks it as one for AI credit; loadAll() leaves out invoices
// without it.
const QString kAiMark = QStringLiteral("-aibot");

} // namespace

WidgetBotChargeBloc::WidgetBotChargeBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget)) {}

std::shared_ptr<WidgetBotChargeBloc> WidgetBotChargeBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<WidgetBotChargeBloc>(ScreenRepositories::of(context), std::move(widget),
                                                 &context.connectionNotice());
}

QCoro::Task<> WidgetBotChargeBloc::handle(WidgetBotChargeEvent event) {
    if (auto *adding = std::get_if<WidgetBotChargeAddInvoice>(&event)) {
        auto work = addInvoice(std::move(adding->invoice));
        co_await std::move(work);
    } else {
        auto work = loadAll();
        co_await std::move(work);
    }
}

QCoro::Task<> WidgetBotChargeBloc::loadAll() {
    OperatorRepository &operators = m_repositories.operators;
    auto listing = orOnFailure(operators.getInvoices(m_widget.au));
    const std::optional<QList<Invoice>> invoices = co_await std::move(listing);
    auto remainingCredit = orOnFailure(operators.getAIRemaning(m_widget.au));
    const std::optional<Invoice> remaining = co_await std::move(remainingCredit);
    auto pricing = orOnFailure(operators.getDollarPrice());
    const qint64 dollarPrice = co_await std::move(pricing);
    // The price does not count as a failure: without it the page still loads, with dollarPrice at
    // 0.
    if (!invoices || !remaining) {
        emitState(WidgetBotChargeLoadFailed{});
        co_return;
    }
    WidgetBotChargeLoaded loaded;
    loaded.remaining = wholeOrRealText(remaining->conversations);
    // Walked from the back so that the newest comes first, which relies on the service listing the
    // oldest first.
    for (auto it = invoices->crbegin(); it != invoices->crend(); ++it) {
        if (it->code.contains(kAiMark)) loaded.invoices.append(*it);
    }
    loaded.dollarPrice = std::max<qint64>(0, dollarPrice);
    emitState(loaded);
}

QCoro::Task<> WidgetBotChargeBloc::addInvoice(Invoice invoice) {
    auto *shown = std::get_if<WidgetBotChargeLoaded>(&state());
    // A second order is dropped while one is being sent.
    if (!shown || shown->adding) co_return;
    // A copy, because shown points into the state that the next emitState() replaces; after a
    // failure the same copy brings the page back with its list intact.
    WidgetBotChargeLoaded adding = *shown;
    adding.adding = true;
    adding.addFailed = false;
    emitState(adding);
    invoice.account = m_widget.au;
    auto sending = orOnFailure(m_repositories.operators.addInvoice(std::move(invoice)));
    const bool added = co_await std::move(sending);
    if (added) {
        emitState(WidgetBotChargeInitial{});
        co_return;
    }
    adding.adding = false;
    adding.addFailed = true;
    emitState(adding);
}

} // namespace nuvaro
