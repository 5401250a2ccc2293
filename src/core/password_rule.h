#pragma once

#include <QString>

namespace nuvaro {

// At least eight characters with a letter and a digit: the service's own rule, checked before asking it.
bool isStrongPassword(const QString &text);

} // namespace nuvaro
