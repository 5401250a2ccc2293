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

using AddOperatorEvent = std::variant<AddOperatorCheckMail, AddOperatorCreateNew>;

} // namespace nuvaro
