#pragma once

#include "ui/departements/bloc/departements_event.h"
#include "ui/departements/bloc/departements_state.h"
#include "ui/screen_repositories.h"
#include "ui/widget_config_bloc.h"

#include <memory>

namespace nuvaro {

class AppContext;

// A widget's departments: every change shows at once and is stored with the whole widget; a change the
// service does not take is undone. A change that comes while one is stored waits for it; as it was made
// over the one under way, it is given up (and the refusal shown) when that one is refused.
class DepartementsBloc : public WidgetConfigBloc<DepartementsEvent, DepartementsState> {
public:
    using Repositories = ScreenRepositories;

    DepartementsBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<DepartementsBloc> create(AppContext &context, MWidget widget);

protected:
    QCoro::Task<> handle(DepartementsEvent event) override;

private:
    QCoro::Task<> reload();
    QCoro::Task<> change(QList<Team> teams);
    QCoro::Task<bool> store(QList<Team> teams);
    void show(bool saving, bool storeFailed);

    QList<QList<Team>> m_waiting;
};

} // namespace nuvaro
