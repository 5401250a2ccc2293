#pragma once

#include "data/hook.h"

#include <variant>

namespace nuvaro {

struct WidgetHooksInitial {};
// The hooks as the service holds them, with the store that may be running.
struct WidgetHooksAllLoaded {
    QList<Hook> hooks;
    bool saving = false;
    bool storeFailed = false; // the last change was not stored; the list is what the service holds

    friend bool operator==(const WidgetHooksAllLoaded &, const WidgetHooksAllLoaded &) = default;
};

// The hooks could not be read: nothing is offered for change until a read succeeds.
struct WidgetHooksLoadFailed {};

using WidgetHooksState = std::variant<WidgetHooksInitial, WidgetHooksAllLoaded, WidgetHooksLoadFailed>;

} // namespace nuvaro
