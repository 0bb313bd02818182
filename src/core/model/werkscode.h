#pragma once
// The factory personal code that seeds a fresh record. It is a program
// setting; this is the one place that holds it.

#include <QString>

namespace tad {

inline constexpr const char *kWerkscodeAuslieferung = "4729";

QString Werkscode();
// Set from the program settings file; an empty or malformed value (anything
// but four digits) keeps the delivered code.
void WerkscodeSetzen(const QString &code);

// Replaces Daten by the defaults for the current vocabularies and language;
// the record then belongs to no file (aktuelleDatei).
void DatenStandard();

} // namespace tad
