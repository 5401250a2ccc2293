#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/menu_maker/bloc/menu_maker_event.h"
#include "ui/menu_maker/bloc/menu_maker_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// A widget's chat menu, edited whole in memory and stored in one piece on Save. Nothing is edited before
// the menu has been read, and nothing is stored that holds a link a visitor may not be sent to.
class MenuMakerBloc : public Bloc<MenuMakerEvent, MenuMakerState> {
public:
    using Repositories = ScreenRepositories;

    // `persian`: the language of the command texts that opening a group writes.
    MenuMakerBloc(Repositories repositories, MWidget widget, bool persian,
                  ConnectionNotice *notice = nullptr);
    static std::shared_ptr<MenuMakerBloc> create(AppContext &context, MWidget widget, bool persian);

protected:
    QCoro::Task<> handle(MenuMakerEvent event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> save();
    void edit(const MenuMakerEvent &event);
    void changeItem(const MenuChat &item);
    void changePosition(const QString &code);
    void deleteItem(const QString &code);
    void changed();
    void show();

    Repositories m_repositories;
    MWidget m_widget;
    bool m_persian;
    QList<MenuChat> m_data;
    QList<Di> m_dis;
    QList<MenuChat> m_path{MenuChat::root()};
    bool m_changed = false;
    bool m_loaded = false;
    bool m_saving = false;
    bool m_storeFailed = false;
    QString m_invalidLink;
    // Counts the changes, so that a store which ends after a newer change leaves that change unstored.
    int m_revision = 0;
};

} // namespace nuvaro
