#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace nuvaro {

// What a found message shows in one line: its text from a little before the first matched word, with the
// words that the typed ones start (compared folded, see foldForSearch) marked as [start, start + length).
struct SearchSnippet {
    QString text;
    QList<std::pair<int, int>> marks;
};

SearchSnippet searchSnippet(const QString &text, const QString &query, int lead = 24);

} // namespace nuvaro
