/*
 * Builds the one-line excerpt of a found message. The text is flattened, its words are compared
 * with the query's folded words and marked, then the start is cut near the first mark and the
 * marks are shifted to match.
 */
#include "core/search_highlights.h"

#include "core/search_folding.h"

#include <QStringList>

namespace nuvaro {
namespace {

bool inWord(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

bool startsWithAny(const QString &folded, const QStringList &wanted) {
    for (const QString &word : wanted) {
        if (folded.startsWith(word)) return true;
    }
    return false;
}

} // namespace

SearchSnippet searchSnippet(const QString &text, const QString &query, int lead) {
    SearchSnippet snippet;
    QString flat = text;
    // Replaced one for one, so the length and all positions stay the same.
    for (QChar &c : flat) {
        if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    }
    const QStringList wanted = searchWords(query);
    // Half-spaces and marks of direction part words, as they do where the text is indexed.
    for (qsizetype at = 0; at < flat.size();) {
        if (!inWord(flat[at])) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < flat.size() && inWord(flat[end]))
            ++end;
        // Only the comparison uses the folded word; folding can drop characters, so the marks are
        // measured in the unfolded text.
        if (!wanted.isEmpty() && startsWithAny(foldForSearch(flat.mid(at, end - at)), wanted))
            snippet.marks.append({static_cast<int>(at), static_cast<int>(end - at)});
        at = end;
    }
    qsizetype from = 0;
    if (!snippet.marks.isEmpty() && snippet.marks.first().first > lead) {
        // Cuts after a space so that no word is split: with lead 24 and a mark at 60, the search
        // runs back from 36, and a space at 33 gives 34. Without a space the cut falls at 36
        // itself.
        from = flat.lastIndexOf(u' ', snippet.marks.first().first - lead);
        from = from < 0 ? snippet.marks.first().first - lead : from + 1;
    }
    if (from == 0) {
        snippet.text = flat;
        return snippet;
    }
    const QString ellipsis(QChar(0x2026));
    snippet.text = ellipsis + flat.mid(from);
    // With a cut at 34 the shift is 1 - 34 = -33, which moves the mark from 60 to 27.
    const int shift = static_cast<int>(ellipsis.size() - from);
    for (auto &mark : snippet.marks)
        mark.first += shift;
    return snippet;
}

} // namespace nuvaro
