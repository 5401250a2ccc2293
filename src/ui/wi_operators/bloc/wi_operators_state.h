#pragma once

#include "data/di.h"
#include "data/m_widget.h"

#include <QList>

#include <variant>

namespace nuvaro {

struct WiOperatorsInitial {};
struct WiOperatorsShowList {
    QList<Di> memberships; // in the service's order
    MWidget widget;
    bool removing = false;
    bool removeFailed = false; // the last removal was refused; the list is the service's
};
// The widget or its memberships could not be read; the screen offers to ask again.
struct WiOperatorsClose {};

using WiOperatorsState = std::variant<WiOperatorsInitial, WiOperatorsShowList, WiOperatorsClose>;

} // namespace nuvaro
