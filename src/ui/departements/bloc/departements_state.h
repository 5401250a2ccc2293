#pragma once

#include "data/di.h"
#include "data/m_widget.h"

#include <QList>

#include <variant>

namespace nuvaro {

struct DepartementsInitial {};
struct DepartementsListOfDepartements {
    MWidget widget;
    QList<Di> memberships;
    bool saving = false;
    bool storeFailed = false; // the last change was not stored and is undone
};
// The widget's operators could not be read; the screen offers to ask again.
struct DepartementsLoadFailed {};

using DepartementsState =
    std::variant<DepartementsInitial, DepartementsListOfDepartements, DepartementsLoadFailed>;

} // namespace nuvaro
