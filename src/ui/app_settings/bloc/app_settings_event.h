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
// Kept on this machine at once, apart from the settings the service stores with OK.
struct AppSettingsCloseToTray {
    bool on;
};

using AppSettingsEvent = std::variant<AppSettingsLoad, AppSettingsNewMessageSound,
                                      AppSettingsConversationFromVisitorSound, AppSettingsConversationSound,
                                      AppSettingsGetWaitingNotif, AppSettingsGetMyNotif, AppSettingsSave,
                                      AppSettingsCloseToTray>;

} // namespace nuvaro
