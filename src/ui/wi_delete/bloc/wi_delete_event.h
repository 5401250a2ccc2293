/*
 * The single request the deletion takes, for starting and for retrying.
 */
#pragma once

#include <variant>

namespace nuvaro {

struct WiDeleteRequestToDeleteEvent {};

using WiDeleteEvent = std::variant<WiDeleteRequestToDeleteEvent>;

} // namespace nuvaro
