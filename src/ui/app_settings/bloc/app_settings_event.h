#pragma once

#include <variant>

namespace nuvaro {

struct AppSettingsLoad {};
struct AppSettingsNewMessageSound {
    int sound;
};
struct AppSettingsConversationFromVisitorSound {
    int sound;
};
struct AppSettingsConversationSound {
    int sound;
};
struct AppSettingsGetWaitingNotif {
    bool on;
};
struct AppSettingsGetMyNotif {
    bool on;
};
struct AppSettingsSave {};
// Kept on this machine, in force at once: no part of what OK stores on the service.
struct AppSettingsCloseToTray {
    bool on;
};
struct AppSettingsWaitingReminder {
    bool on;
};
struct AppSettingsReminderSeconds {
    int seconds;
};

using AppSettingsEvent =
    std::variant<AppSettingsLoad, AppSettingsNewMessageSound, AppSettingsConversationFromVisitorSound,
                 AppSettingsConversationSound, AppSettingsGetWaitingNotif, AppSettingsGetMyNotif,
                 AppSettingsSave, AppSettingsCloseToTray, AppSettingsWaitingReminder,
                 AppSettingsReminderSeconds>;

} // namespace nuvaro
