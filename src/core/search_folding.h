#pragma once

#include <QString>
#include <QStringList>

namespace nuvaro {

// The form in which texts are compared when an operator searches: Latin letters whatever their case, the
// Arabic and Persian forms of a letter or a digit as one, short vowels and other marks left out, and every
// run of spaces, half-spaces and direction marks as one space. Both what is searched and what is typed go
// through it, so that "علي" finds "علی" and "۱۲" finds "12".
QString foldForSearch(const QString &text);
// The words of a text as they are searched: folded, cut at everything that is not a letter, a digit or a mark
// (the message index's tokenizer cuts them the same way).
QStringList searchWords(const QString &text);

} // namespace nuvaro
