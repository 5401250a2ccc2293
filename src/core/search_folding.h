#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
// The words of a text as searchWords cuts them, one space between each, from UTF-8 to UTF-8 into `out` (its
// storage is reused): the form the message index holds. The stream folds every message it stores, so no
// text is built on the way; an ASCII character takes no table lookup.
void writeIndexForm(QByteArrayView utf8, QByteArray &out);

} // namespace nuvaro
