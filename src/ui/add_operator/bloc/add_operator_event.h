#pragma once

#include "data/m_widget.h"

#include <variant>

namespace nuvaro {

struct AddOperatorCheckMail {
    MWidget widget;
    QString mail;
};
// The mail has no account yet: one is made with this password and given access.
struct AddOperatorCreateNew {
    QString mail;
    QString password;
};

// The mail address was changed after it was checked: it has to be checked again before anything is made.
struct AddOperatorMailChanged {
    QString mail;
};

using AddOperatorEvent = std::variant<AddOperatorCheckMail, AddOperatorCreateNew, AddOperatorMailChanged>;

} // namespace nuvaro
