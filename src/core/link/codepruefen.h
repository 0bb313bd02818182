#pragma once
// The check of a typed personal code, shared by the codes dialog and the
// code entry before a transfer.

#include <QString>

namespace tad {

inline constexpr int kCodeFehlerText = 8060;   // "Achtung Sie müssen genau V I E R Ziffern eingeben."
inline constexpr int kCodeFehlerTitel = 8070;  // "Fehler in der Codenummer"

// 0 when text is exactly four digits; otherwise the number of the message
// to show (text 8060, title 8070).
int CodePruefen(const QString &text);

} // namespace tad
