#include "ui/working_hours/bloc/working_hours_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

WorkingHoursBloc::WorkingHoursBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget)) {}

std::shared_ptr<WorkingHoursBloc> WorkingHoursBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<WorkingHoursBloc>(ScreenRepositories::of(context), std::move(widget),
                                              &context.connectionNotice());
}

QCoro::Task<> WorkingHoursBloc::handle(WorkingHoursEvent event) {
    if (const auto *changed = std::get_if<WorkingHoursEdited>(&event))
        edited(changed->range);
    else if (std::holds_alternative<WorkingHoursSave>(event))
        co_await save();
    else
        co_await load();
}

// The whole widget is stored on OK, so it is read fresh first: the hub's copy may predate a change stored
// by another screen since, which the store would undo. Unread, the hub's copy is the best there is.
QCoro::Task<> WorkingHoursBloc::load() {
    auto fetch = m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), m_widget.au);
    if (std::optional<MWidget> fresh = co_await orOnFailure(std::move(fetch)); fresh && !m_edited)
        m_widget = std::move(*fresh);
    show();
}

void WorkingHoursBloc::edited(const WorkingHRange &range) {
    m_widget.config.whRange = range;
    m_edited = true;
    m_storeFailed = false;
    ++m_revision;
    show();
}

// The widget is stored as the screen was opened with it; only its hours change here.
QCoro::Task<> WorkingHoursBloc::save() {
    if (!m_edited || m_saving) co_return;
    m_saving = true;
    m_storeFailed = false;
    show();
    const int revision = m_revision;
    const QString operatorAu = m_repositories.operators.au().value_or(QString());
    auto store =
        m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), m_widget, operatorAu);
    const bool stored = co_await orOnFailure(std::move(store));
    m_saving = false;
    m_storeFailed = !stored;
    if (stored && revision == m_revision) m_edited = false;
    show();
}

void WorkingHoursBloc::show() {
    emitState(WorkingHoursShowData{m_widget, m_edited, m_saving, m_storeFailed});
}

} // namespace nuvaro
