#pragma once
// Breaking a text into printed lines at blanks.

#include <QString>

namespace tad {

// The text s in lines of at most w characters, joined by line feeds. Lines
// are broken after a word and its blank; a line holds words and blanks up to
// w characters including the blank that ends it, so the blank is dropped at
// the break. A word longer than w is cut into pieces of w characters instead
// of running past the margin, and the first line is never empty.
QString Zeilenumbruch(const QString &s, int w);

} // namespace tad
