#pragma once

#include <QString>

namespace nuvaro {

// The form in which texts are compared when an operator searches: Latin letters whatever their case, the
// Arabic and Persian forms of a letter or a digit as one, short vowels and other marks left out, and every
// run of spaces, half-spaces and direction marks as one space. Both what is searched and what is typed go
// through it, so that "علي" finds "علی" and "۱۲" finds "12".
QString foldForSearch(const QString &text);

} // namespace nuvaro
