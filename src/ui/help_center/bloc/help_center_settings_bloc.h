#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/help_center/bloc/help_center_settings_event.h"
#include "ui/help_center/bloc/help_center_settings_state.h"
#include "ui/screen_repositories.h"

#include <functional>
#include <memory>

namespace nuvaro {

class AppContext;

// A widget's help center, stored whole after every change, with the widget's featured articles kept to
// articles that exist. A change the service does not take is said, and the list (or the widget, for the
// featured articles) is read again so that it shows what the service holds. Nothing changes before the
// help center has been read.
class HelpCenterSettingsBloc : public Bloc<HelpCenterSettingsEvent, HelpCenterSettingsState> {
public:
    using Repositories = ScreenRepositories;

    // `now`: milliseconds since the epoch, for the mark of the bot data's last change.
    HelpCenterSettingsBloc(Repositories repositories, MWidget widget, std::function<qint64()> now,
                           ConnectionNotice *notice = nullptr);
    static std::shared_ptr<HelpCenterSettingsBloc> create(AppContext &context, MWidget widget);

    const MWidget &widget() const { return m_widget; }

protected:
    QCoro::Task<> handle(HelpCenterSettingsEvent event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> change(HelpCenterSettingsCatChanged changed);
    // Reads the help center; false when that failed, which the state then says.
    QCoro::Task<bool> readCategories();
    QCoro::Task<> storeFeatured(QString browser, QStringList featuredBefore);
    void show(std::optional<QString> reopen = std::nullopt);

    Repositories m_repositories;
    MWidget m_widget;
    std::function<qint64()> m_now;
    QList<HelpCat> m_categories;
    bool m_loaded = false;
    bool m_saving = false;
    bool m_storeFailed = false;
    bool m_featuredStoreFailed = false;
};

} // namespace nuvaro
