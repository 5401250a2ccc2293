#pragma once

#include "data/hook.h"

#include <variant>

namespace nuvaro {

struct WidgetHooksLoadEvent {};
// Stores the hook in place of the one with its code, or at the end.
struct WidgetHooksUpdateServer {
    Hook hook;
};
struct WidgetHooksDelete {
    Hook hook;
};

using WidgetHooksEvent = std::variant<WidgetHooksLoadEvent, WidgetHooksUpdateServer, WidgetHooksDelete>;

} // namespace nuvaro
