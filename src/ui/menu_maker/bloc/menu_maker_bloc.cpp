#include "ui/menu_maker/bloc/menu_maker_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"
#include "ui/menu_maker/menu_edits.h"

namespace nuvaro {

MenuMakerBloc::MenuMakerBloc(Repositories repositories, MWidget widget, bool persian,
                             ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget))
    , m_persian(persian) {}

std::shared_ptr<MenuMakerBloc> MenuMakerBloc::create(AppContext &context, MWidget widget, bool persian) {
    return std::make_shared<MenuMakerBloc>(ScreenRepositories::of(context), std::move(widget), persian,
                                           &context.connectionNotice());
}

QCoro::Task<> MenuMakerBloc::handle(MenuMakerEvent event) {
    if (std::holds_alternative<MenuMakerEventLoadAll>(event)) {
        auto loading = load();
        co_await std::move(loading);
    } else if (std::holds_alternative<MenuMakerEventSaveAll>(event)) {
        auto saving = save();
        co_await std::move(saving);
    } else if (m_loaded) {
        edit(event);
    }
}

// A service with no stored menu answers with nothing at all: that is an empty menu.
QCoro::Task<> MenuMakerBloc::load() {
    if (m_saving) co_return;
    m_loaded = false;
    emitState(MenuMakerInitial{});
    auto fetchMenus =
        readOrShowFailure(m_repositories.widgets.getQAButtons(m_widget.au), MenuMakerLoadFailed{});
    const ListRead<MenuChat> items = co_await std::move(fetchMenus);
    if (items.failed()) co_return;
    m_data = items.items();
    auto fetchOperators = m_repositories.widgets.getDi(m_repositories.operators.broswerId(), m_widget.au);
    m_dis = co_await orOnFailure(std::move(fetchOperators));
    m_path = {MenuChat::root()};
    m_changed = false;
    m_storeFailed = false;
    m_invalidLink.clear();
    m_loaded = true;
    show();
}

QCoro::Task<> MenuMakerBloc::save() {
    if (!m_loaded || m_saving) co_return;
    m_invalidLink.clear();
    if (const MenuChat *refused = menu_edits::firstInvalidLink(m_data)) {
        m_invalidLink = refused->title;
        m_storeFailed = false;
        show();
        co_return;
    }
    m_saving = true;
    m_storeFailed = false;
    show();
    const int revision = m_revision;
    const QString json = json::dump(MenuChat::listToJson(m_data));
    auto storing =
        m_repositories.widgets.setQAButton(m_repositories.operators.broswerId(), m_widget.au, json);
    const bool stored = co_await orOnFailure(std::move(storing));
    m_saving = false;
    m_storeFailed = !stored;
    if (stored && revision == m_revision) m_changed = false;
    show();
}

void MenuMakerBloc::edit(const MenuMakerEvent &event) {
    if (const auto *group = std::get_if<MenuMakerNewGroup>(&event)) {
        m_data.append(group->item);
        changed();
        changePosition(group->item.code);
    } else if (const auto *added = std::get_if<MenuMakerNewItem>(&event)) {
        // The button goes in first and only changeItem() shows the state, so no snapshot has a
        // parent listing a button that the list lacks.
        m_data.append(added->item);
        changed();
        changeItem(added->parent);
    } else if (const auto *item = std::get_if<MenuMakerEventChangeItem>(&event)) {
        changeItem(item->item);
    } else if (const auto *position = std::get_if<MenuMakerEventChangePosition>(&event)) {
        changePosition(position->code);
    } else if (const auto *deleted = std::get_if<MenuMakerEventDeleteItem>(&event)) {
        deleteItem(deleted->code);
    }
}

void MenuMakerBloc::changeItem(const MenuChat &item) {
    // The path holds copies, so the item is replaced there as well; otherwise the open item would
    // still show its old content. The code is the key and must stay the same.
    m_data = menu_edits::replaced(std::move(m_data), item);
    m_path = menu_edits::replaced(std::move(m_path), item);
    changed();
    show();
}

// A group always offers its buttons, so one opened without a menu command gets one.
void MenuMakerBloc::changePosition(const QString &code) {
    const auto onPath = std::find_if(m_path.begin(), m_path.end(),
                                     [&code](const MenuChat &item) { return item.code == code; });
    if (onPath != m_path.end()) {
        // With root, A, B, C on the path, opening A leaves root, A.
        m_path.erase(onPath + 1, m_path.end());
    } else {
        for (const MenuChat &item : m_data) {
            if (item.code == code) m_path.append(item);
        }
    }
    // `open` refers into m_path, which changeItem() replaces. withCommand() takes its copy first,
    // and nothing reads `open` afterwards. Opening such a group counts as a change to store.
    const MenuChat &open = m_path.last();
    if (m_path.size() > 1 && open.itsGroup && !open.showsMenu()) {
        const QList<Condition> commands = MenuChat::commandCatalogue(m_persian);
        changeItem(menu_edits::withCommand(open, *catalogueEntry(commands, MenuChat::kShowMenu)));
        return;
    }
    show();
}

void MenuMakerBloc::deleteItem(const QString &code) {
    const QSet<QString> gone = menu_edits::remove(m_data, code);
    // The search starts after the root, which stays. If B goes from root, A, B, C, the path ends
    // at A.
    const auto first = std::find_if(m_path.begin() + 1, m_path.end(),
                                    [&gone](const MenuChat &item) { return gone.contains(item.code); });
    m_path.erase(first, m_path.end());
    // What stays on the path shows its menu without the removed codes.
    for (MenuChat &item : m_path) {
        for (const MenuChat &held : m_data) {
            if (held.code == item.code) item = held;
        }
    }
    changed();
    show();
}

void MenuMakerBloc::changed() {
    m_changed = true;
    m_storeFailed = false;
    m_invalidLink.clear();
    ++m_revision;
}

void MenuMakerBloc::show() {
    MenuMakerItemLoaded loaded;
    loaded.data = m_data;
    loaded.path = m_path;
    loaded.changed = m_changed;
    loaded.itemOpen = m_path.size() > 1;
    loaded.dis = m_dis;
    loaded.saving = m_saving;
    loaded.storeFailed = m_storeFailed;
    loaded.invalidLink = m_invalidLink;
    emitState(std::move(loaded));
}

} // namespace nuvaro
