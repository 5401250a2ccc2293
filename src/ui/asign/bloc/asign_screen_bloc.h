#pragma once

#include "data/m_widget.h"
#include "ui/asign/bloc/asign_screen_event.h"
#include "ui/asign/bloc/asign_screen_state.h"
#include "ui/screen_repositories.h"
#include "ui/widget_config_bloc.h"

#include <memory>

namespace nuvaro {

class AppContext;

// A widget's assignment rules: each change stores the whole widget; one the service does not take is
// undone and said. A change that comes while one is stored waits for it and then applies to the rules as
// the service holds them.
class AsignScreenBloc : public WidgetConfigBloc<AsignScreenEvent, AsignScreenState> {
public:
    using Repositories = ScreenRepositories;

    AsignScreenBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<AsignScreenBloc> create(AppContext &context, MWidget widget);

    // The rules with `rule` in place of every rule of its tag, or appended when none has it.
    static QList<Asign> withRule(const QList<Asign> &rules, const Asign &rule);
    static QList<Asign> withoutRule(QList<Asign> rules, const QString &tag);

protected:
    QCoro::Task<> handle(AsignScreenEvent event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> change(AsignScreenEvent event);
    QCoro::Task<> store(QList<Asign> rules);
    void show(bool saving, bool storeFailed);

    QList<AsignScreenEvent> m_waiting;
};

} // namespace nuvaro
