#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

// `visitCount` 0: no filter on visits.
struct GroupMessSendEvent {
    QString message;
    int visitCount = 0;
    bool hasData = false; // only visitors who left a phone number or mail address
    bool hasConv = false; // only visitors who already had a conversation
};
struct GroupMessRefreshEvent {};

using GroupMessEvent = std::variant<GroupMessSendEvent, GroupMessRefreshEvent>;

} // namespace nuvaro
