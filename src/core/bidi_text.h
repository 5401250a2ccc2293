#pragma once

#include <QString>

namespace nuvaro {

// Text that visitors wrote, as it may be shown: without the embedding, override and isolate controls
// (U+202A-U+202E, U+2066-U+2069), which would let a visitor reorder what the operator reads ("fdp.exe"
// shown as "exe.pdf"). The marks that Persian writing itself needs (ZWNJ, LRM, RLM) stay.
QString neutralizeBidiControls(const QString &text);

} // namespace nuvaro
