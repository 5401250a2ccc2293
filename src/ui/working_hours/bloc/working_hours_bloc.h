#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/screen_repositories.h"
#include "ui/working_hours/bloc/working_hours_event.h"
#include "ui/working_hours/bloc/working_hours_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

// A widget's weekly working hours, edited in place and stored with the whole widget on OK.
class WorkingHoursBloc : public Bloc<WorkingHoursEvent, WorkingHoursState> {
public:
    using Repositories = ScreenRepositories;

    WorkingHoursBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WorkingHoursBloc> create(AppContext &context, MWidget widget);

    const MWidget &widget() const { return m_widget; }

protected:
    QCoro::Task<> handle(WorkingHoursEvent event) override;

private:
    void edited(const WorkingHRange &range);
    QCoro::Task<> load();
    QCoro::Task<> save();
    void show();

    Repositories m_repositories;
    MWidget m_widget;
    bool m_edited = false;
    bool m_saving = false;
    bool m_storeFailed = false;
    // Counts the edits, so that a store which ends after a newer edit leaves that edit still to be stored.
    int m_revision = 0;
};

} // namespace nuvaro
