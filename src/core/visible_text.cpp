/*
 * Scans a text up to its first visible character; an empty text gives false.
 */
#include "core/visible_text.h"

namespace nuvaro {

bool hasVisibleText(const QString &text) {
    for (const QChar c : text) {
        if (!c.isSpace() && c.category() != QChar::Other_Format) return true;
    }
    return false;
}

} // namespace nuvaro
