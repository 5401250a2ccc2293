#pragma once

#include "data/asign.h"
#include "data/di.h"

#include <QList>

#include <variant>

namespace nuvaro {

struct AsignScreenInitial {};
struct AsignScreenLoaded {
    QList<Asign> asigns;
    QList<Di> memberships;
    bool saving = false;
    bool storeFailed = false; // the last change was not stored; the list is what is stored
};
// The widget's operators could not be read; the screen offers to ask again.
struct AsignScreenLoadFailed {};

using AsignScreenState = std::variant<AsignScreenInitial, AsignScreenLoaded, AsignScreenLoadFailed>;

} // namespace nuvaro
