#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/group_mess/bloc/group_mess_event.h"
#include "ui/group_mess/bloc/group_mess_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// One text sent to many visitors of a widget at once; the service chooses who by the filters.
class GroupMessBloc : public Bloc<GroupMessEvent, GroupMessState> {
public:
    using Repositories = ScreenRepositories;

    GroupMessBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<GroupMessBloc> create(AppContext &context, MWidget widget);

protected:
    QCoro::Task<> handle(GroupMessEvent event) override;

private:
    QCoro::Task<> send(GroupMessSendEvent event);

    Repositories m_repositories;
    MWidget m_widget;
};

} // namespace nuvaro
