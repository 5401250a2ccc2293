#pragma once

#include "data/m_widget.h"
#include "data/message.h"
#include "data/visitor.h"

#include <optional>

namespace nuvaro {

// The message a conversation of `widget` ends with when an operator closes it in the department
// `teamCode`: none when the widget sends none or its text is blank.
std::optional<Message> closingMessage(const MWidget &widget, const Visitor &visitor, const QString &teamCode);

} // namespace nuvaro
