/*
 * Reads a widget's bot answers, then answers events with full snapshots of the list or the editor.
 * handle() routes the events; save() and remove() build a changed copy and pass it to store(),
 * which sends the whole list and reports whether it was taken. m_loaded holds back everything but
 * loading until a read has succeeded. m_saving lets one store run at a time: save() and remove()
 * set it, store() clears it.
 */
#include "ui/dialog_flow/bloc/dialog_flow_bloc.h"

#include "app/app_context.h"
#include "core/random_code.h"
#include "core/relative_time.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"
#include "data/bot_data_moments.h"

namespace nuvaro {

DialogFlowBloc::DialogFlowBloc(Repositories repositories, std::function<qint64()> now,
                               ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_now(std::move(now)) {}

std::shared_ptr<DialogFlowBloc> DialogFlowBloc::create(AppContext &context) {
    return std::make_shared<DialogFlowBloc>(
        ScreenRepositories::of(context), [] { return currentTimeMs(); }, &context.connectionNotice());
}

// An empty path counts as the root being open. Rows keep the order of the flow, and only direct
// children are taken, not their descendants.
QList<MDialog> DialogFlowBloc::children(const QList<MDialog> &flow, const QList<MDialog> &path) {
    const QString parent = path.isEmpty() ? MDialog::root().c : path.last().c;
    QList<MDialog> found;
    for (const MDialog &node : flow) {
        if (node.df == parent) found.append(node);
    }
    return found;
}

QCoro::Task<> DialogFlowBloc::handle(DialogFlowEvent event) {
    if (auto *load = std::get_if<DialogFlowLoadAll>(&event)) {
        auto loading = this->load(std::move(load->widgetAu));
        co_await std::move(loading);
        co_return;
    }
    // Without this, a save or delete before a finished read would send a list built on an empty or
    // outdated m_flow and overwrite the stored answers.
    if (!m_loaded) co_return;
    if (auto *saved = std::get_if<DialogEditSave>(&event)) {
        auto saving = save(std::move(saved->node));
        co_await std::move(saving);
    } else if (auto *deleted = std::get_if<DialogDelete>(&event)) {
        auto removing = remove(std::move(deleted->code));
        co_await std::move(removing);
    } else if (const auto *edit = std::get_if<DialogEdit>(&event)) {
        m_storeFailed = false;
        show(true, edit->node);
    } else if (const auto *back = std::get_if<DialogBackTo>(&event)) {
        backTo(back->node.c);
    } else {
        show();
    }
}

// A service with no stored flow answers with nothing at all: that is an empty flow.
QCoro::Task<> DialogFlowBloc::load(QString widgetAu) {
    // A load during a store would change m_widgetAu under it: store() still needs the old value
    // after its wait, for the time mark, and would then put its list over the newly read one.
    if (m_saving) co_return;
    m_widgetAu = std::move(widgetAu);
    m_loaded = false;
    emitState(DialogFlowInitial{});
    auto fetchWidget = m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), m_widgetAu);
    std::optional<MWidget> widget = co_await orOnFailure(std::move(fetchWidget));
    // Only a failed read of the flow stops the load; without a fresh widget the one from an
    // earlier load stays.
    if (widget) m_widget = std::move(widget);
    auto fetchFlow =
        readOrShowFailure(m_repositories.widgets.getDialogFlow(m_widgetAu), DialogFlowLoadFailed{});
    const ListRead<MDialog> flow = co_await std::move(fetchFlow);
    if (flow.failed()) co_return;
    m_flow = flow.items();
    m_path = {MDialog::root()};
    m_storeFailed = false;
    m_loaded = true;
    show();
}

// A node keeps the code it got on the first OK, so pressing OK again after a refused store does not add it
// twice.
QCoro::Task<> DialogFlowBloc::save(MDialog node) {
    if (m_saving) co_return;
    QList<MDialog> changed = m_flow;
    // Searched from the back, so among nodes sharing a code the last one takes the edit.
    const auto held = std::find_if(changed.rbegin(), changed.rend(),
                                   [&node](const MDialog &each) { return each.c == node.c; });
    // A refused store never reaches m_flow, so a node can come back with a code that is not found
    // here. It is then added under that same code, below the node now open.
    if (node.c.isEmpty() || held == changed.rend()) {
        if (node.c.isEmpty()) node.c = generateCode(10);
        node.df = m_path.last().c;
        changed.append(node);
    } else {
        // Only these two fields are taken over; the found node keeps its place in the list and its
        // parent.
        held->t = node.t;
        held->r = node.r;
    }
    m_saving = true;
    m_storeFailed = false;
    show(true, node);
    auto storing = store(changed);
    const bool stored = co_await std::move(storing);
    if (stored)
        show();
    else
        show(true, node);
}

// A refused deletion puts the node back.
QCoro::Task<> DialogFlowBloc::remove(QString code) {
    if (m_saving) co_return;
    QList<MDialog> changed = m_flow;
    changed.removeIf([&code](const MDialog &node) { return node.c == code; });
    // The row disappears before the service answers; the old list is held for a refusal.
    const QList<MDialog> before = std::exchange(m_flow, changed);
    m_saving = true;
    m_storeFailed = false;
    show();
    auto storing = store(changed);
    const bool stored = co_await std::move(storing);
    if (!stored) m_flow = before;
    show();
}

// Clears m_saving before returning, so the snapshot the caller shows next offers changes again.
QCoro::Task<bool> DialogFlowBloc::store(QList<MDialog> flow) {
    const QString json = json::dump(MDialog::listToJson(flow));
    auto sending =
        m_repositories.widgets.setDialogFlow(m_repositories.operators.broswerId(), m_widgetAu, json);
    const bool stored = co_await orOnFailure(std::move(sending));
    m_saving = false;
    m_storeFailed = !stored;
    if (stored) {
        m_flow = std::move(flow);
        m_repositories.operators.serverTime(lastBotDataSetKey(m_widgetAu),
                                            QString::number(m_now()));
    }
    co_return stored;
}

void DialogFlowBloc::backTo(const QString &code) {
    // The root entry is never removed, even for an unknown code, so save() can rely on
    // m_path.last().
    while (m_path.size() > 1 && m_path.last().c != code)
        m_path.removeLast();
    show();
}

// Called without arguments it shows the list. The failure flag is passed on, not reset, so it
// stays in the snapshots until the next edit, save, delete or load clears it.
void DialogFlowBloc::show(bool edit, const MDialog &editing) {
    DialogFlowLoaded loaded;
    loaded.dialogFlow = m_flow;
    loaded.path = m_path;
    loaded.edit = edit;
    loaded.editing = editing;
    loaded.widget = m_widget;
    loaded.saving = m_saving;
    loaded.storeFailed = m_storeFailed;
    emitState(std::move(loaded));
}

} // namespace nuvaro
