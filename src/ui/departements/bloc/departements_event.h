#pragma once

#include "data/team.h"

#include <QList>

#include <variant>

namespace nuvaro {

struct DepartementsEventReload {};
// The whole new list of departments, in the order visitors are offered them.
struct DepartementsEventTeamsChanged {
    QList<Team> teams;
};

using DepartementsEvent = std::variant<DepartementsEventReload, DepartementsEventTeamsChanged>;

} // namespace nuvaro
