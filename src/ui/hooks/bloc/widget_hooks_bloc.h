#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/hooks/bloc/widget_hooks_event.h"
#include "ui/hooks/bloc/widget_hooks_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// A widget's hooks, stored as one list: every change sends the whole list, and the list shown is the one
// the service took. One change is stored at a time, and none before the list has been read: a list that
// could not be read is not taken for an empty one.
class WidgetHooksBloc : public Bloc<WidgetHooksEvent, WidgetHooksState> {
public:
    using Repositories = ScreenRepositories;

    WidgetHooksBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WidgetHooksBloc> create(AppContext &context, MWidget widget);

    // The held list with `hook` in place of every hook with its code, or at the end when none has it.
    static QList<Hook> withHook(const QList<Hook> &hooks, const Hook &hook);

protected:
    QCoro::Task<> handle(WidgetHooksEvent event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> update(Hook hook);
    QCoro::Task<> remove(Hook hook);
    QCoro::Task<bool> store(QList<Hook> hooks);
    void show();

    Repositories m_repositories;
    MWidget m_widget;
    QList<Hook> m_hooks;
    bool m_loaded = false;
    bool m_saving = false;
    bool m_storeFailed = false;
};

} // namespace nuvaro
