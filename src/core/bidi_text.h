#pragma once

#include <QString>

#include <optional>

namespace nuvaro {

// Text that visitors wrote, as it may be shown: without the embedding, override and isolate controls
// (U+202A-U+202E, U+2066-U+2069), which would let a visitor reorder what the operator reads ("fdp.exe"
// shown as "exe.pdf"). The marks that Persian writing itself needs (ZWNJ, LRM, RLM) stay.
QString neutralizeBidiControls(const QString &text);

// A run that reads left to right wherever it stands: an address, a path, a version, a number with its
// unit. Inside a right-to-left line it stays whole ("/cart" does not become "cart/").
QString isolateLtr(const QString &text);

// A run of right-to-left words that must keep their order inside a left-to-right line.
QString isolateRtl(const QString &text);

// A run whose direction is that of its own first letter: what visitors or operators wrote, titles.
// An English question inside a Persian line keeps its "?" at its end. Visitor text is neutralized first,
// so that only these isolates remain in it.
QString isolateFirstStrong(const QString &text);

// The same, for a run that is a whole line of its own in a line of the given direction: a mark of that
// direction before the isolate keeps the line's start where the interface's lines start (a label
// otherwise takes the direction of the run and moves it to the other side).
QString isolateFirstStrongIn(Qt::LayoutDirection line, const QString &text);

// The direction of the first letter that has one (isolated runs skipped), or none for a text of digits,
// spaces and signs alone.
std::optional<Qt::LayoutDirection> firstStrongDirection(const QString &text);

} // namespace nuvaro
