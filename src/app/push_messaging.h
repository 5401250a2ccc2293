#pragma once

#include <QString>

#include <stdexcept>

namespace nuvaro {

// The push-message service. It has no configuration on Linux, so every call fails; start-up reports the
// failure in one line and carries on.
class PushMessaging {
public:
    class Unsupported : public std::runtime_error {
    public:
        Unsupported()
            : std::runtime_error("push messages are not supported on this platform") {}
    };

    virtual ~PushMessaging() = default;
    virtual QString getToken() { throw Unsupported(); }
    virtual void onBackgroundMessage() { throw Unsupported(); }
};

} // namespace nuvaro
