#pragma once

#include <variant>

namespace nuvaro {

struct WiDeleteInitial {};
// Deletion in progress.
struct WiDeleteRequested {};
// The service confirmed the deletion.
struct WiDeleteDeleted {};
// The service did not confirm within the tries; the screen offers to start again.
struct WiDeleteFailed {};

using WiDeleteState = std::variant<WiDeleteInitial, WiDeleteRequested, WiDeleteDeleted, WiDeleteFailed>;

} // namespace nuvaro
