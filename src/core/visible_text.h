#pragma once

#include <QString>

namespace nuvaro {

// Whether a text shows anything to its reader: false for one made only of white space of any script
// (spaces, tabs, line breaks, no-break and ideographic spaces) and invisible format marks (ZWNJ, ZWJ,
// direction marks, the byte-order mark), which a sent message would carry as an empty bubble.
bool hasVisibleText(const QString &text);

} // namespace nuvaro
