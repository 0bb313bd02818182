#pragma once
// The check of a typed personal code, shared by the code entry before a
// transfer and the codes dialog.

#include <QString>

namespace tad {

// 0 when text is a whole code (codeGueltig: four digits 0-9); otherwise
// the text of the message to show (text::CodeGenauVier, with the title
// text::CodeFehlerTitel).
int CodePruefen(const QString &text);

} // namespace tad
