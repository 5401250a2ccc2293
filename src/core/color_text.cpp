/*
 * Turns hexadecimal text, with or without a leading "#", into a colour.
 */
#include "core/color_text.h"

namespace nuvaro {

std::optional<QColor> hexToColor(const QString &text) {
    QString digits = text;
    if (digits.startsWith(u'#')) digits.remove(0, 1);
    if (digits.isEmpty() || digits.size() > 16) return std::nullopt;
    for (QChar c : digits) {
        if (!c.isDigit() && !((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok) return std::nullopt;
    // Six digits leave the top byte zero, so the sum makes the colour opaque: 0xFF8800 becomes
    // 0xFFFF8800.
    const auto argb = static_cast<QRgb>((value + 0xFF000000ULL) & 0xFFFFFFFFULL);
    return QColor::fromRgba(argb);
}

} // namespace nuvaro
