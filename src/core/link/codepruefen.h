#pragma once
// The check of a typed personal code, shared by the code entry before a
// transfer and the codes dialog.

#include <QString>

namespace tad {

// Title of the message of a code that is not exactly four characters long.
inline constexpr int kCodeFehlerTitel = 8070;

// 0 when text is a whole code (codeGueltig: four digits 0-9); otherwise
// the string number of the message to show (8060, with the title
// kCodeFehlerTitel).
int CodePruefen(const QString &text);

} // namespace tad
