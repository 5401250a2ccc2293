/*
 * Turns load, update and delete events into screen states for a widget's rules. A change is
 * queued, and the coroutine that drains the queue stores the changes one at a time, each as a copy
 * of the whole config with a new rule list. Loaded states are built in show() from m_widget and
 * m_memberships, so the screen gets the list held there and not the one an event asked for.
 */
#include "ui/asign/bloc/asign_screen_bloc.h"

#include "app/app_context.h"

namespace nuvaro {

AsignScreenBloc::AsignScreenBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : WidgetConfigBloc(repositories, std::move(widget), notice) {}

std::shared_ptr<AsignScreenBloc> AsignScreenBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<AsignScreenBloc>(ScreenRepositories::of(context), std::move(widget),
                                             &context.connectionNotice());
}

QList<Asign> AsignScreenBloc::withRule(const QList<Asign> &rules, const Asign &rule) {
    QList<Asign> made;
    bool placed = false;
    // With tags a, b and a rule tagged b, the rule lands in the second place; tagged c it matches
    // nothing and goes at the end.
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
    if (std::holds_alternative<AsignScreenLoadEvent>(event))
        co_await load();
    else
        co_await change(std::move(event));
}

QCoro::Task<> AsignScreenBloc::change(AsignScreenEvent event) {
    // A change that comes during a load or after a failed one is dropped, not queued.
    if (!std::holds_alternative<AsignScreenLoaded>(state())) co_return;
    m_waiting.append(std::move(event));
    if (m_saving) co_return; // the store under way takes it up when it ends
    while (!m_waiting.isEmpty()) {
        // Taken off before the wait below, since further events may be appended to m_waiting while
        // the store is suspended.
        const AsignScreenEvent next = m_waiting.takeFirst();
        // Worked out only now, from the rules as the service holds them after the store before.
        if (const auto *update = std::get_if<AsignUpdateServer>(&next))
            co_await store(withRule(m_widget.config.asigns, update->rule));
        else if (const auto *removal = std::get_if<AsignDelete>(&next))
            co_await store(withoutRule(m_widget.config.asigns, removal->rule.tag));
    }
}

QCoro::Task<> AsignScreenBloc::load() {
    emitState(AsignScreenInitial{});
    auto reading = readFresh();
    if (co_await std::move(reading))
        show(false, false);
    else
        emitState(AsignScreenLoadFailed{});
}

QCoro::Task<> AsignScreenBloc::store(QList<Asign> rules) {
    WiConfig changed = m_widget.config;
    changed.asigns = std::move(rules);
    std::function<void()> shown = [this] { show(true, false); };
    auto storing = storeConfig(std::move(changed), std::move(shown));
    const bool stored = co_await std::move(storing);
    // Clears the saving flag in either case; storeFailed tells the screen that the change was not
    // kept.
    show(false, !stored);
}

void AsignScreenBloc::show(bool saving, bool storeFailed) {
    emitState(AsignScreenLoaded{m_widget.config.asigns, m_memberships, saving, storeFailed});
}

} // namespace nuvaro
