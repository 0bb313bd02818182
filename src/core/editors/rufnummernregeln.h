#pragma once
// Rules of the phone numbers dialog that need no window: what a number may
// hold and the control-centre mark, a "*" at its end.

#include <QString>

#include <optional>

namespace tad {

// At most this many significant characters; the mark counts, blanks do not.
int rufnummerStellen();

// Whether c may be added to a number box holding bisher: digits, blank and
// "*", and no further significant character beyond the limit.
bool rufnummerZeichenErlaubt(const QString &bisher, QChar c);

// A number is a control-centre number when its trimmed text ends with "*".
bool istLeitstellennummer(const QString &nummer);

// The number after its mark was switched: the trimmed text with the mark
// added or removed. Adding fails (nothing returned) when the number already
// has all its significant characters.
std::optional<QString> mitMarke(const QString &nummer, bool leitstelle);

// The warning when a mark would not fit.
QString markenWarnungTitel();
QString markenWarnungText();

// Row colour group of number i: 0, 1, 2 for the loops' own numbers 1-3,
// 4-6, 7-9; 3 for number 0, which every loop dials.
int schleifenGruppe(int nummer);

} // namespace tad
