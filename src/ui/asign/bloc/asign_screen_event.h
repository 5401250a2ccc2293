#pragma once

#include "data/asign.h"

#include <variant>

namespace nuvaro {

struct AsignScreenLoadEvent {};
// A new or edited rule: it takes the place of every rule with its tag, or goes at the end.
struct AsignUpdateServer {
    Asign rule;
};
struct AsignDelete {
    Asign rule;
};

using AsignScreenEvent = std::variant<AsignScreenLoadEvent, AsignUpdateServer, AsignDelete>;

} // namespace nuvaro
