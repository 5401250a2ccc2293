#pragma once

#include "core/bloc.h"
#include "data/operator.h"
#include "ui/app_settings/bloc/app_settings_event.h"
#include "ui/app_settings/bloc/app_settings_state.h"

#include <memory>
#include <optional>

namespace nuvaro {

class AppContext;
class AppRepository;
class OperatorRepository;

// The operator's sounds and notifications: changed one at a time, stored on the service together.
class AppSettingsBloc : public Bloc<AppSettingsEvent, AppSettingsState> {
public:
    struct Repositories {
        OperatorRepository &operators;
        AppRepository &app;
    };

    AppSettingsBloc(Repositories repositories, Operator op, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<AppSettingsBloc> create(AppContext &context, Operator op);

    // The operator as last stored, with the settings being changed.
    const Operator &op() const { return m_op; }
    bool closeToTray() const;

    // The reminder of conversations left waiting, as kept on this machine.
    bool waitingReminder() const;
    int waitingReminderSeconds() const;
    // The seconds typed (in any digits), within the bounds the reminder keeps; none when it is no number.
    static std::optional<int> reminderSecondsFrom(const QString &typed);

protected:
    QCoro::Task<> handle(AppSettingsEvent event) override;

private:
    QCoro::Task<> save();
    void apply(const AppSettingsEvent &event);
    void changed();

    Repositories m_repositories;
    Operator m_op;
};

} // namespace nuvaro
