#pragma once

#include <QString>

#include <optional>

namespace nuvaro {

// Persian (U+06F0-U+06F9) and Arabic-Indic (U+0660-U+0669) digits become their Latin twins, so "۱۲" reads
// as "12"; every other character is kept. Operators type with whichever keyboard layout they have on.
QString latinDigits(const QString &text);

// Reads an integer the way the service writes one: optional surrounding white space, an optional sign,
// then decimal digits (Persian and Arabic-Indic ones too) or "0x" and hexadecimal digits. Anything else, or a value beyond 64 bits, is none.
std::optional<qint64> parseInteger(const QString &text);

} // namespace nuvaro
