/*
 * Reads one widget and its memberships, works out whether its bot has to be trained again, and
 * runs that training when asked. A load event fills m_widget and m_memberships, and a training
 * event works on what the last load left there, so it does nothing before a load has succeeded.
 * Results leave through showLoaded() or as WiSettingsClose.
 */
#include "ui/widget_settings/bloc/wi_settings_bloc.h"

#include "data/bot_data_moments.h"

#include "app/app_context.h"
#include "core/relative_time.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

WiSettingsBloc::WiSettingsBloc(Repositories repositories, std::function<qint64()> now,
                               ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_now(std::move(now)) {}

std::shared_ptr<WiSettingsBloc> WiSettingsBloc::create(AppContext &context) {
    return std::make_shared<WiSettingsBloc>(
        ScreenRepositories::of(context), [] { return currentTimeMs(); }, &context.connectionNotice());
}

QString WiSettingsBloc::lastBotDataSetKey(const QString &widgetAu) {
    return nuvaro::lastBotDataSetKey(widgetAu);
}

QString WiSettingsBloc::lastEmbeddingKey(const QString &widgetAu) {
    return nuvaro::lastEmbeddingKey(widgetAu);
}

QCoro::Task<> WiSettingsBloc::handle(WiSettingsEvent event) {
    if (const auto *load = std::get_if<WiSettingsLoadData>(&event))
        co_await this->load(load->au);
    else
        co_await train();
}

QCoro::Task<> WiSettingsBloc::load(QString au) {
    const QString browser = m_repositories.operators.broswerId();
    auto fetchWidget = m_repositories.widgets.getWidget(browser, au);
    std::optional<MWidget> widget = co_await orOnFailure(std::move(fetchWidget));
    QList<Di> memberships;
    if (widget) {
        auto fetchMemberships = m_repositories.widgets.getDi(browser, au);
        memberships = co_await orOnFailure(std::move(fetchMemberships));
    }
    // Every widget has at least its creator: no membership means the list was not read.
    if (!widget || memberships.isEmpty()) {
        emitState(WiSettingsClose{});
        co_return;
    }
    // Both members change only after both reads succeeded, so a failed reload never mixes a new
    // widget with old memberships.
    m_widget = std::move(widget);
    m_memberships = std::move(memberships);
    showLoaded(trainingNeeded(*m_widget), false, false);
}

// Training is needed while the bot data changed at or after the last training.
bool WiSettingsBloc::trainingNeeded(const MWidget &widget) {
    if (!widget.config.btact) return false;
    const auto moment = [this](const QString &key) {
        return m_repositories.operators.serverTime(key).value_or(QStringLiteral("0")).toLongLong();
    };
    // An equal moment counts as needed, and a missing one reads as 0: a bot never trained gives
    // !(0 < 0), which is true. Data set at 500 and training at 600 gives false.
    return !(moment(lastBotDataSetKey(widget.au)) < moment(lastEmbeddingKey(widget.au)));
}

QCoro::Task<> WiSettingsBloc::train() {
    const auto *loaded = std::get_if<WiSettingsLoaded>(&state());
    // This check and the running state emitted next both come before the first co_await, so a
    // second press finds trainingRunning set and ends here.
    if (!m_widget || !loaded || loaded->trainingRunning) co_return;
    showLoaded(true, true, false);
    // The new ids go into a copy; m_widget takes them only once the service has stored the widget.
    MWidget widget = *m_widget;
    auto embed = m_repositories.widgets.setBotEmbedding(m_repositories.operators.broswerId(), widget.au,
                                                        widget.config.prompt);
    const auto ids = co_await orOnFailure(std::move(embed));
    bool stored = false;
    if (ids) {
        widget.config.bpid = ids->first;
        widget.config.bpuid = ids->second;
        auto store =
            m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), widget, widget.au);
        stored = co_await orOnFailure(std::move(store));
    }
    // Reached with false both when the embedding gave no ids and when the update was not stored;
    // the banner stays, marked as failed.
    if (!stored) {
        showLoaded(true, false, true);
        co_return;
    }
    m_widget = std::move(widget);
    // The next load compares this moment with that of the bot data.
    m_repositories.operators.serverTime(lastEmbeddingKey(m_widget->au), QString::number(m_now()));
    showLoaded(false, false, false);
}

void WiSettingsBloc::showLoaded(bool needed, bool running, bool failed) {
    emitState(WiSettingsLoaded{*m_widget, m_memberships, needed, running, failed});
}

} // namespace nuvaro
