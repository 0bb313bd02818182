#pragma once
// Where a file that is no settings file (a PDF) may be written: never over
// a settings file, whatever its name or a link calls it, and never under
// the settings files' ending, so that a name meant as an input cannot
// become an output by a slip (two inputs typed where an output was asked).

#include <QString>

namespace tad {

enum class Ausgabeziel {
    Frei,
    DatEndung,          // the name ends in ".dat", in any case
    Einstellungsdatei,  // an existing file that begins as settings files do
};

// Whether a name carries the settings files' ending.
bool datEndung(const QString &pfad);

// The ending first (it needs no file), then what is there.
Ausgabeziel fremdeAusgabePruefen(const QString &pfad);

// The message that refuses the target; name as the caller shows it.
QString meldungAusgabeziel(Ausgabeziel z, const QString &name);

} // namespace tad
