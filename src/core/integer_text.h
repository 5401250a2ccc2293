#pragma once

#include <QString>

#include <optional>

namespace nuvaro {

// Reads an integer the way the service writes one: optional surrounding white space, an optional sign,
// then decimal digits or "0x" and hexadecimal digits. Anything else, or a value beyond 64 bits, is none.
std::optional<qint64> parseInteger(const QString &text);

} // namespace nuvaro
