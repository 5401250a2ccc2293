#pragma once

#include "data/m_dialog.h"
#include "data/m_widget.h"

#include <optional>
#include <variant>

namespace nuvaro {

struct DialogFlowInitial {};
// The list view, or the edit view (`edit`) of `editing`.
struct DialogFlowLoaded {
    QList<MDialog> dialogFlow;
    QList<MDialog> path;
    bool edit = false;
    MDialog editing;
    std::optional<MWidget> widget;
    bool saving = false;
    bool storeFailed = false; // the last change was not stored; the list is what the service holds

    friend bool operator==(const DialogFlowLoaded &, const DialogFlowLoaded &) = default;
};

// The bot answers could not be read: nothing is offered for change until a read succeeds.
struct DialogFlowLoadFailed {};

using DialogFlowState = std::variant<DialogFlowInitial, DialogFlowLoaded, DialogFlowLoadFailed>;

} // namespace nuvaro
