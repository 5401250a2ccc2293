/*
 * Declares the state holder behind the operator list, which works through events: a load reads the
 * list, a deletion removes one operator and then loads again.
 */
#pragma once

#include "core/bloc.h"
#include "ui/screen_repositories.h"
#include "ui/wi_operators/bloc/wi_operators_event.h"
#include "ui/wi_operators/bloc/wi_operators_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

// A widget's operators as the service has them, and taking an operator's access away.
class WiOperatorsBloc : public Bloc<WiOperatorsEvent, WiOperatorsState> {
public:
    using Repositories = ScreenRepositories;

    explicit WiOperatorsBloc(Repositories repositories, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WiOperatorsBloc> create(AppContext &context);

protected:
    QCoro::Task<> handle(WiOperatorsEvent event) override;

private:
    // `removeFailed` is passed through to the list state, so the reread list can carry the failure
    // message.
    QCoro::Task<> load(QString au, bool removeFailed);
    QCoro::Task<> remove(Operator op);

    Repositories m_repositories;
    // Empty until a load succeeds; a removal does nothing without it.
    std::optional<MWidget> m_widget;
    QList<Di> m_memberships;
};

} // namespace nuvaro
