#pragma once

#include "core/bloc.h"
#include "data/operator.h"
#include "ui/screen_repositories.h"
#include "ui/wallet/bloc/wallet_event.h"
#include "ui/wallet/bloc/wallet_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

// The account's plan and its invoices. An account without a plan is given the free one, once per opening:
// if there is still none after that, the screen says so rather than asking again and again.
class WalletBloc : public Bloc<WalletEvent, WalletState> {
public:
    using Repositories = ScreenRepositories;

    WalletBloc(Repositories repositories, Operator op, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WalletBloc> create(AppContext &context, Operator op);

protected:
    QCoro::Task<> handle(WalletEvent event) override;

private:
    QCoro::Task<> loadAll();
    QCoro::Task<> addInvoice(Invoice invoice);

    Repositories m_repositories;
    Operator m_op;
    QList<Invoice> m_invoices;
    bool m_freeAsked = false;
};

} // namespace nuvaro
