#include "ui/asign/bloc/asign_screen_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

AsignScreenBloc::AsignScreenBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget)) {}

std::shared_ptr<AsignScreenBloc> AsignScreenBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<AsignScreenBloc>(ScreenRepositories::of(context), std::move(widget),
                                             &context.connectionNotice());
}

QList<Asign> AsignScreenBloc::withRule(const QList<Asign> &rules, const Asign &rule) {
    QList<Asign> made;
    bool placed = false;
    for (const Asign &one : rules) {
        const bool same = one.tag == rule.tag;
        made.append(same ? rule : one);
        placed = placed || same;
    }
    if (!placed) made.append(rule);
    return made;
}

QList<Asign> AsignScreenBloc::withoutRule(QList<Asign> rules, const QString &tag) {
    rules.removeIf([&tag](const Asign &one) { return one.tag == tag; });
    return rules;
}

QCoro::Task<> AsignScreenBloc::handle(AsignScreenEvent event) {
    if (const auto *update = std::get_if<AsignUpdateServer>(&event))
        co_await store(withRule(m_widget.config.asigns, update->rule));
    else if (const auto *removal = std::get_if<AsignDelete>(&event))
        co_await store(withoutRule(m_widget.config.asigns, removal->rule.tag));
    else
        co_await load();
}

QCoro::Task<> AsignScreenBloc::load() {
    emitState(AsignScreenInitial{});
    auto fetch = m_repositories.widgets.getDi(m_repositories.operators.broswerId(), m_widget.au);
    QList<Di> memberships = co_await orOnFailure(std::move(fetch));
    // Every widget has at least its creator: no membership means the list was not read.
    std::optional<MWidget> fresh;
    if (!memberships.isEmpty()) {
        // Stores write the whole widget: they start from what the service holds now, not from the hub's
        // copy, which may predate a change another screen stored since.
        auto fetchWidget =
            m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), m_widget.au);
        fresh = co_await orOnFailure(std::move(fetchWidget));
    }
    if (!fresh) {
        emitState(AsignScreenLoadFailed{});
        co_return;
    }
    m_widget = std::move(*fresh);
    m_memberships = std::move(memberships);
    show(false, false);
}

// One store at a time: undoing a refused change must not undo a later one with it.
QCoro::Task<> AsignScreenBloc::store(QList<Asign> rules) {
    if (m_saving || !std::holds_alternative<AsignScreenLoaded>(state())) co_return;
    const QList<Asign> before = m_widget.config.asigns;
    m_widget.config.asigns = std::move(rules);
    m_saving = true;
    show(true, false);
    auto update =
        m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), m_widget, m_widget.au);
    const bool stored = co_await orOnFailure(std::move(update));
    m_saving = false;
    if (!stored) m_widget.config.asigns = before;
    show(false, !stored);
}

void AsignScreenBloc::show(bool saving, bool storeFailed) {
    emitState(AsignScreenLoaded{m_widget.config.asigns, m_memberships, saving, storeFailed});
}

} // namespace nuvaro
