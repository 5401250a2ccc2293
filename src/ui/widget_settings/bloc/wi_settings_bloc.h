#pragma once

#include "core/bloc.h"
#include "ui/screen_repositories.h"
#include "ui/widget_settings/bloc/wi_settings_event.h"
#include "ui/widget_settings/bloc/wi_settings_state.h"

#include <functional>
#include <memory>

namespace nuvaro {

class AppContext;

// The hub of one widget: the widget, its operators, and whether its bot must be trained again since the
// help center or the bot's answers changed.
class WiSettingsBloc : public Bloc<WiSettingsEvent, WiSettingsState> {
public:
    using Repositories = ScreenRepositories;

    // `now`: milliseconds since the epoch.
    WiSettingsBloc(Repositories repositories, std::function<qint64()> now,
                   ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WiSettingsBloc> create(AppContext &context);

    // The preference keys of the two moments that decide whether training is needed.
    static QString lastBotDataSetKey(const QString &widgetAu);
    static QString lastEmbeddingKey(const QString &widgetAu);

protected:
    QCoro::Task<> handle(WiSettingsEvent event) override;

private:
    QCoro::Task<> load(QString au);
    QCoro::Task<> train();
    bool trainingNeeded(const MWidget &widget);
    void showLoaded(bool needed, bool running, bool failed);

    Repositories m_repositories;
    std::function<qint64()> m_now;
    std::optional<MWidget> m_widget;
    QList<Di> m_memberships;
};

} // namespace nuvaro
