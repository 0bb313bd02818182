#pragma once
// The character rules of the message and code boxes (see zeichenfilter.h).

#include <QChar>
#include <QString>

namespace tad {

// The pager message: DTMF digits, "*" and blanks; at most 15 characters
// other than blanks, and no more than the 30 the field holds, so what the
// box shows is what is stored.
bool nachrichtZeichen(const QString &bisher, QChar c);

// A personal code: digits, at most four.
bool codeZeichen(const QString &bisher, QChar c);

} // namespace tad
