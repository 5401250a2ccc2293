#include "ui/wallet/bloc/wallet_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"

namespace nuvaro {

WalletBloc::WalletBloc(Repositories repositories, Operator op, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_op(std::move(op)) {}

std::shared_ptr<WalletBloc> WalletBloc::create(AppContext &context, Operator op) {
    return std::make_shared<WalletBloc>(ScreenRepositories::of(context), std::move(op),
                                        &context.connectionNotice());
}

QCoro::Task<> WalletBloc::handle(WalletEvent event) {
    if (auto *adding = std::get_if<WalletEventAddInvoice>(&event)) {
        auto work = addInvoice(std::move(adding->invoice));
        co_await std::move(work);
    } else {
        auto work = loadAll();
        co_await std::move(work);
    }
}

QCoro::Task<> WalletBloc::loadAll() {
    OperatorRepository &operators = m_repositories.operators;
    auto listing = orOnFailure(operators.getInvoices(m_op.au));
    const std::optional<QList<Invoice>> invoices = co_await std::move(listing);
    auto planning = orOnFailure(operators.getRemaning(m_op.au));
    const std::optional<Invoice> remaining = co_await std::move(planning);
    auto reading = orOnFailure(operators.getOp(m_op.au));
    const std::optional<Operator> op = co_await std::move(reading);
    if (!op || !invoices) {
        emitState(WalletLoadFailed{});
        co_return;
    }
    m_op = *op;
    m_invoices.clear();
    for (auto it = invoices->crbegin(); it != invoices->crend(); ++it) {
        if (it->price != 0) m_invoices.append(*it);
    }
    if (!remaining) {
        if (m_freeAsked) {
            emitState(WalletLoadFailed{true});
            co_return;
        }
        m_freeAsked = true;
        auto asking = orOnFailure(operators.makeFree(m_op.au));
        co_await std::move(asking);
        emitState(WalletInitial{}); // the screen reads everything again
        co_return;
    }
    emitState(WalletLoaded{*remaining, m_invoices});
}

QCoro::Task<> WalletBloc::addInvoice(Invoice invoice) {
    auto *shown = std::get_if<WalletLoaded>(&state());
    // An invoice is taken only while a plan is shown and no other invoice is on its way; otherwise
    // the event is dropped without a new state.
    if (!shown || shown->adding) co_return;
    // A copy, because emitState replaces the state that `shown` points into; the copy also
    // restores the same plan and list if sending fails.
    WalletLoaded adding = *shown;
    adding.adding = true;
    adding.addFailed = false;
    emitState(adding);
    // Replaces the filler account that newPlanInvoice writes.
    invoice.account = m_op.au;
    auto sending = orOnFailure(m_repositories.operators.addInvoice(std::move(invoice)));
    const bool added = co_await std::move(sending);
    if (added) {
        // The state emitted by this read ends the busy state, with `adding` back at false in a new
        // WalletLoaded.
        auto reading = loadAll();
        co_await std::move(reading);
        co_return;
    }
    adding.adding = false;
    adding.addFailed = true;
    emitState(adding);
}

} // namespace nuvaro
