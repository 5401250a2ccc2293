#pragma once

#include <QString>

#include <optional>

namespace nuvaro {

class AppContext;
class PushMessaging;

// The steps of start-up that do not show anything: they run before and after the root window appears.
class StartSequence {
public:
    explicit StartSequence(AppContext &context)
        : m_context(context) {}

    // Writes the key prefix and reads the session; true when an operator is signed in.
    bool prepareSession();
    // Asks for the device's push token; any failure is printed and changes nothing else.
    void registerPushToken(PushMessaging &push);

private:
    AppContext &m_context;
};

} // namespace nuvaro
