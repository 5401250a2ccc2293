/*
 * Keeps a working copy of the operator and turns each settings event into either a change to that
 * copy or a write to the app repository. Sound and notification events edit the copy and emit an
 * unsaved state; the service sees them when a save event sends the whole operator. Tray and
 * reminder events go straight to the repository and emit no state, so their values are read back
 * through the getters.
 */
#include "ui/app_settings/bloc/app_settings_bloc.h"

#include "app/app_context.h"
#include "core/integer_text.h"
#include "core/overloaded.h"
#include "data/repository/app_repository.h"
#include "data/repository/operator_repository.h"

namespace nuvaro {

AppSettingsBloc::AppSettingsBloc(Repositories repositories, Operator op, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_op(std::move(op)) {}

std::shared_ptr<AppSettingsBloc> AppSettingsBloc::create(AppContext &context, Operator op) {
    // Repositories holds references, so the context must outlive the bloc made here.
    return std::make_shared<AppSettingsBloc>(
        Repositories{context.operatorRepository(), context.appRepository()}, std::move(op),
        &context.connectionNotice());
}

QCoro::Task<> AppSettingsBloc::handle(AppSettingsEvent event) {
    if (std::holds_alternative<AppSettingsSave>(event)) {
        auto work = save();
        co_await std::move(work);
    } else if (const auto *tray = std::get_if<AppSettingsCloseToTray>(&event)) {
        m_repositories.app.closeToTray(tray->on);
    } else if (std::holds_alternative<AppSettingsLoad>(event)) {
        emitState(AppSettingsLoadAll{m_op.appSettings});
    } else if (const auto *reminder = std::get_if<AppSettingsWaitingReminder>(&event)) {
        m_repositories.app.setWaitingReminder(reminder->on);
    } else if (const auto *seconds = std::get_if<AppSettingsReminderSeconds>(&event)) {
        m_repositories.app.setWaitingReminderSeconds(seconds->seconds);
    } else {
        // Five event types are left for this branch. One added to the variant without a case in
        // apply would fall into its empty catch-all, yet still emit an unsaved state here.
        apply(event);
        changed();
    }
}

bool AppSettingsBloc::closeToTray() const {
    return m_repositories.app.closeToTray();
}

void AppSettingsBloc::apply(const AppSettingsEvent &event) {
    OperatorSettings &settings = m_op.appSettings;
    std::visit(
        Overloaded{
            [&](const AppSettingsNewMessageSound &e) { settings.newMessageSound = e.sound; },
            [&](const AppSettingsConversationFromVisitorSound &e) {
                settings.newMessageFromVisitorSound = e.sound;
            },
            [&](const AppSettingsConversationSound &e) { settings.newMessageInConversation = e.sound; },
            [&](const AppSettingsGetWaitingNotif &e) { settings.notifWaiting = e.on; },
            [&](const AppSettingsGetMyNotif &e) { settings.notifForMe = e.on; },
            [](const auto &) {},
        },
        event);
}

bool AppSettingsBloc::waitingReminder() const {
    return m_repositories.app.waitingReminder();
}

int AppSettingsBloc::waitingReminderSeconds() const {
    return m_repositories.app.waitingReminderSeconds();
}

std::optional<int> AppSettingsBloc::reminderSecondsFrom(const QString &typed) {
    // Digits are converted before parsing, so "٤٥ " becomes "45" and then 45; text that is no
    // number gives none and skips the clamp.
    const std::optional<qint64> seconds = parseInteger(latinDigits(typed).trimmed());
    if (!seconds) return std::nullopt;
    return AppSpDataSource::clampedReminderSeconds(*seconds);
}

void AppSettingsBloc::changed() {
    emitState(AppSettingsLoadAll{m_op.appSettings, false});
}

QCoro::Task<> AppSettingsBloc::save() {
    const auto *shown = std::get_if<AppSettingsLoadAll>(&state());
    // Before the first load shown is null and the save goes ahead. It points into the current
    // state, so it must not be read after the emit below.
    if (shown && shown->saving) co_return;
    emitState(AppSettingsLoadAll{m_op.appSettings, false, true});
    const QString browser = m_repositories.operators.broswerId();
    auto storing = orOnFailure(m_repositories.app.setAppSettings(browser, m_op));
    const std::optional<Operator> stored = co_await std::move(storing);
    if (!stored) {
        // m_op is left alone on failure, so the choices stay on screen and can be saved again.
        emitState(AppSettingsLoadAll{m_op.appSettings, false, false, true});
        co_return;
    }
    // What the service kept is what is shown from now on; the settings changed meanwhile stay changed.
    const OperatorSettings asChanged = m_op.appSettings;
    // asChanged is taken after the await and before this line, or changes made while storing would
    // be lost.
    m_op = *stored;
    m_op.appSettings = asChanged;
    // If sound 3 was sent and 5 was chosen meanwhile, the stored 3 differs from 5 and the state
    // stays unsaved.
    emitState(AppSettingsLoadAll{asChanged, stored->appSettings == asChanged});
}

} // namespace nuvaro
