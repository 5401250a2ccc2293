/*
 * Loads a widget's help center and stores each changed category list, emitting a state at every
 * stage. A load reads the widget and then the categories; a change shows the new list at once,
 * stores it, and only then stores the widget with its adjusted featured articles. m_loaded and
 * m_saving guard the shared m_widget and m_categories while a request is awaited: a change needs a
 * finished load, and neither a load nor a change starts during a save.
 */
#include "ui/help_center/bloc/help_center_settings_bloc.h"

#include "app/app_context.h"
#include "core/relative_time.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"
#include "ui/help_center/help_center_edits.h"
#include "data/bot_data_moments.h"

namespace nuvaro {

HelpCenterSettingsBloc::HelpCenterSettingsBloc(Repositories repositories, MWidget widget,
                                               std::function<qint64()> now, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget))
    , m_now(std::move(now)) {}

std::shared_ptr<HelpCenterSettingsBloc> HelpCenterSettingsBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<HelpCenterSettingsBloc>(
        ScreenRepositories::of(context), std::move(widget), [] { return currentTimeMs(); },
        &context.connectionNotice());
}

QCoro::Task<> HelpCenterSettingsBloc::handle(HelpCenterSettingsEvent event) {
    if (auto *changed = std::get_if<HelpCenterSettingsCatChanged>(&event)) {
        auto changing = change(std::move(*changed));
        co_await std::move(changing);
    } else {
        auto loading = load();
        co_await std::move(loading);
    }
}

// The featured articles are stored with the whole widget, so the widget is read fresh first: the copy the
// screen was opened with may predate a change stored elsewhere since.
QCoro::Task<> HelpCenterSettingsBloc::load() {
    // A load during a save would replace the widget and list that the save is still working with.
    if (m_saving) co_return;
    m_loaded = false;
    emitState(HelpCenterSettingsInitial{});
    auto fetchWidget = m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), m_widget.au);
    std::optional<MWidget> fresh = co_await orOnFailure(std::move(fetchWidget));
    // If the widget cannot be read, the copy at hand stays and the load goes on; only a failed
    // read of the categories stops it.
    if (fresh) m_widget = std::move(*fresh);
    auto reading = readCategories();
    if (!co_await std::move(reading)) co_return;
    m_storeFailed = false;
    m_featuredStoreFailed = false;
    show();
}

QCoro::Task<bool> HelpCenterSettingsBloc::readCategories() {
    auto reading =
        readOrShowFailure(m_repositories.widgets.getHelpCenter(m_widget.au), HelpCenterSettingsLoadFailed{});
    const ListRead<HelpCat> read = co_await std::move(reading);
    // After a failed read m_loaded stays false, so changes are ignored until a later load
    // succeeds.
    m_loaded = !read.failed();
    if (m_loaded) m_categories = read.items();
    co_return m_loaded;
}

QCoro::Task<> HelpCenterSettingsBloc::change(HelpCenterSettingsCatChanged changed) {
    if (!m_loaded || m_saving) co_return;
    // Kept for undoing: the featured list is replaced below, before either store has been
    // answered.
    const QStringList featuredBefore = m_widget.config.mAr;
    m_categories = std::move(changed.categories);
    m_widget.config.mAr = help_center_edits::featuredArticles(m_widget.config.mAr, m_categories);
    m_saving = true;
    m_storeFailed = false;
    m_featuredStoreFailed = false;
    // Shows the new list with the saving mark before the service has answered.
    show();
    const QString browser = m_repositories.operators.broswerId();
    const QString json = json::dump(HelpCat::listToJson(m_categories));
    auto storing = m_repositories.widgets.setHelpCenter(browser, m_widget.au, json);
    const bool stored = co_await orOnFailure(std::move(storing));
    if (stored) {
        m_repositories.operators.serverTime(lastBotDataSetKey(m_widget.au),
                                            QString::number(m_now()));
        auto featuring = storeFeatured(browser, featuredBefore);
        co_await std::move(featuring);
    } else {
        // The list was not stored, so the featured articles derived from it are undone and the
        // categories are read again. The category to reopen is dropped, as it belonged to the
        // refused change.
        m_widget.config.mAr = featuredBefore;
        changed.reopen.reset();
        auto reading = readCategories();
        const bool read = co_await std::move(reading);
        if (!read) {
            // The failed read has already emitted its own state, so no loaded state follows. The
            // flag must still be cleared, or every later load would be turned away.
            m_saving = false;
            co_return;
        }
    }
    // Cleared before show, which copies the flag into the state.
    m_saving = false;
    m_storeFailed = !stored;
    show(changed.reopen);
}

// A refused store of the featured articles leaves the widget as the service holds it, read again (or, when
// that fails too, as it was before the change).
QCoro::Task<> HelpCenterSettingsBloc::storeFeatured(QString browser, QStringList featuredBefore) {
    // m_widget already carries the new featured list here, and the whole widget is sent.
    auto updating = m_repositories.widgets.updateWidget(browser, m_widget, m_widget.au);
    if (co_await orOnFailure(std::move(updating))) co_return;
    m_featuredStoreFailed = true;
    auto fetchWidget = m_repositories.widgets.getWidget(browser, m_widget.au);
    std::optional<MWidget> held = co_await orOnFailure(std::move(fetchWidget));
    if (held)
        m_widget = std::move(*held);
    else
        m_widget.config.mAr = std::move(featuredBefore);
}

void HelpCenterSettingsBloc::show(std::optional<QString> reopen) {
    emitState(HelpCenterSettingsLoaded{m_categories, std::move(reopen), m_saving, m_storeFailed,
                                       m_featuredStoreFailed});
}

} // namespace nuvaro
