/*
 * Holds a widget's hook list between the service and the screen, turning load, update and delete
 * events into states. A load fills m_hooks; updates and deletes build a whole new list and pass it
 * through store(), which keeps m_saving set while the request runs. Events handled during a store
 * are dropped, not queued, and so are changes before a successful load.
 */
#include "ui/hooks/bloc/widget_hooks_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

WidgetHooksBloc::WidgetHooksBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget)) {}

std::shared_ptr<WidgetHooksBloc> WidgetHooksBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<WidgetHooksBloc>(ScreenRepositories::of(context), std::move(widget),
                                             &context.connectionNotice());
}

// Matches by code, so a hook replaces every held one with its code and keeps their places: [a, b,
// c] with a new b gives [a, new b, c], while d gives [a, b, c, d].
QList<Hook> WidgetHooksBloc::withHook(const QList<Hook> &hooks, const Hook &hook) {
    QList<Hook> changed;
    bool placed = false;
    for (const Hook &held : hooks) {
        const bool same = held.t == hook.t;
        changed.append(same ? hook : held);
        placed = placed || same;
    }
    if (!placed) changed.append(hook);
    return changed;
}

QCoro::Task<> WidgetHooksBloc::handle(WidgetHooksEvent event) {
    if (auto *updated = std::get_if<WidgetHooksUpdateServer>(&event)) {
        auto updating = update(std::move(updated->hook));
        co_await std::move(updating);
    } else if (auto *removed = std::get_if<WidgetHooksDelete>(&event)) {
        auto removing = remove(std::move(removed->hook));
        co_await std::move(removing);
    } else {
        auto loading = load();
        co_await std::move(loading);
    }
}

QCoro::Task<> WidgetHooksBloc::load() {
    if (m_saving) co_return;
    // Cleared before the read, so a failed one leaves changes refused until a later load succeeds.
    m_loaded = false;
    emitState(WidgetHooksInitial{});
    auto reading = readOrShowFailure(m_repositories.widgets.getHooks(m_widget.au), WidgetHooksLoadFailed{});
    const ListRead<Hook> read = co_await std::move(reading);
    if (read.failed()) co_return;
    m_hooks = read.items();
    m_loaded = true;
    m_storeFailed = false;
    show();
}

QCoro::Task<> WidgetHooksBloc::update(Hook hook) {
    if (!m_loaded || m_saving) co_return;
    const QList<Hook> changed = withHook(m_hooks, hook);
    auto storing = store(changed);
    const bool stored = co_await std::move(storing);
    // The held list changes only once stored, so a refused update needs no undoing.
    if (stored) m_hooks = changed;
    show();
}

// The hook leaves the list at once; a store the service refused puts it back where it was.
QCoro::Task<> WidgetHooksBloc::remove(Hook hook) {
    if (!m_loaded || m_saving) co_return;
    const QList<Hook> before = m_hooks;
    m_hooks.removeIf([&hook](const Hook &held) { return held.t == hook.t; });
    auto storing = store(m_hooks);
    const bool stored = co_await std::move(storing);
    if (!stored) m_hooks = before;
    show();
}

QCoro::Task<bool> WidgetHooksBloc::store(QList<Hook> hooks) {
    // Shown before the request goes out, with m_hooks as the caller left it; the caller must show
    // again afterwards, because the end of the store emits no state.
    m_saving = true;
    m_storeFailed = false;
    show();
    const QString json = json::dump(Hook::listToJson(hooks));
    auto sending = m_repositories.widgets.setHooks(m_repositories.operators.broswerId(), m_widget.au, json);
    const bool stored = co_await orOnFailure(std::move(sending));
    m_saving = false;
    m_storeFailed = !stored;
    co_return stored;
}

void WidgetHooksBloc::show() {
    emitState(WidgetHooksAllLoaded{m_hooks, m_saving, m_storeFailed});
}

} // namespace nuvaro
