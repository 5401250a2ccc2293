#pragma once

#include "data/operator.h"

#include <variant>

namespace nuvaro {

struct OpInfoInitial {};
struct OpInfoEdit {
    enum class Problem { None, Picture, Save };

    Operator op;
    bool busy = false;
    Problem problem = Problem::None; // what the last request failed to do

    friend bool operator==(const OpInfoEdit &, const OpInfoEdit &) = default;
};
struct OpInfoClose {};
// The operator could not be read; the screen offers to read again.
struct OpInfoLoadFailed {};

using OpInfoState = std::variant<OpInfoInitial, OpInfoEdit, OpInfoClose, OpInfoLoadFailed>;

} // namespace nuvaro
