#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace nuvaro {

// "#RRGGBB" or "RRGGBB" gives the opaque colour; none when the text is not hexadecimal.
std::optional<QColor> hexToColor(const QString &text);

} // namespace nuvaro
