#pragma once

#include "data/json.h"
#include "data/operator.h"

#include <optional>

namespace nuvaro {

// A membership: one operator in one widget, with the operator's role there.
struct Di {
    QString au; // the widget
    QString grade;
    QString opAu;
    std::optional<Operator> op;

    static Di fromJson(const Json &object);

    friend bool operator==(const Di &, const Di &) = default;
};

} // namespace nuvaro
