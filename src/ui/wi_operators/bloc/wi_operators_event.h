#pragma once

#include "data/operator.h"

#include <QString>

#include <variant>

namespace nuvaro {

struct WiOperatorsLoadPage {
    QString au; // the widget
};
// The operator whose access to the widget goes.
struct WiOperatorsDeleteVi {
    Operator op;
};

using WiOperatorsEvent = std::variant<WiOperatorsLoadPage, WiOperatorsDeleteVi>;

} // namespace nuvaro
