#pragma once
// What a personal code is: four digits 0-9, the keys of the unit. One rule
// for every place a code is typed (the code entry before a transfer, the
// codes dialog, tadtool's prompt and standard input, tad-sim) and for the
// factory code of the program settings. Digits of other scripts
// (Arabic-Indic, fullwidth) are digits to Unicode but no keys of the unit:
// sent, they would arrive as "?".

#include <QChar>
#include <QString>

namespace tad {

inline constexpr int kCodeLaenge = 4;

// Whether c may stand in a code.
bool codeZiffer(QChar c);

// Whether code is a whole code: exactly kCodeLaenge digits 0-9.
bool codeGueltig(const QString &code);

} // namespace tad
