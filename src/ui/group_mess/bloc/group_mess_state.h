#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

// `status`: "" before anything was sent and once a result was shown, "sent" or "error" after a send.
struct GroupMessInitial {
    QString status;

    friend bool operator==(const GroupMessInitial &, const GroupMessInitial &) = default;
};
struct GroupMessSending {};

using GroupMessState = std::variant<GroupMessInitial, GroupMessSending>;

} // namespace nuvaro
