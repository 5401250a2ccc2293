#pragma once

#include <variant>

namespace nuvaro {

enum class AddOperatorProblem { None, CheckFailed, CreateFailed, WeakPassword };

// Asking for the mail address.
struct AddOperatorInitial {
    bool busy = false;
    AddOperatorProblem problem = AddOperatorProblem::None;
};
// The address has no account yet: asking for a password.
struct AddOperatorCreate {
    bool busy = false;
    AddOperatorProblem problem = AddOperatorProblem::None;
};
struct AddOperatorOk {};

using AddOperatorState = std::variant<AddOperatorInitial, AddOperatorCreate, AddOperatorOk>;

} // namespace nuvaro
