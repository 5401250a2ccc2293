#include "core/bidi_text.h"

#include <algorithm>

namespace nuvaro {
namespace {

bool isBidiControl(QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString neutralizeBidiControls(const QString &text) {
    if (std::none_of(text.cbegin(), text.cend(), isBidiControl)) return text;
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!isBidiControl(c)) shown.append(c);
    }
    return shown;
}

} // namespace nuvaro
