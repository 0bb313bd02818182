#pragma once
// What each field of a record may hold, so that every record the program
// keeps gives keys a unit accepts and a data block that decodes again. The
// rows of the field table (Feld::korrektur) say it; applied when a file is
// loaded: a byte outside its range is brought to the nearest allowed value
// (or to the field's replacement), a text loses the characters a unit cannot
// key, and a personal code that is not four digits refuses the file (no
// value could stand in for it safely).

#include "taddaten.h"

#include <QString>
#include <QStringList>

namespace tad {

struct Grenzpruefung {
    bool abgelehnt = false;
    QString grund;            // refused: why, from the string table
    QStringList korrekturen;  // one line per corrected element
};

// How a line of korrekturen names its element: by the field name of the
// file layout ("Ausloeseverz(1)"), or by the label installers know from the
// editors ("Auslöseverzögerung Schleife 1", feldanzeige.h).
enum class Benennung { Feldname, Bezeichnung };

// Corrects d in place; when refused, d is left as it was.
Grenzpruefung grenzenAnwenden(TADDaten &d, Benennung benennung = Benennung::Feldname);

// The notice after a load that corrected values (lines of korrekturen);
// with other first and last lines (string numbers) for other sources.
QString meldungKorrigiert(const QStringList &korrekturen);
QString meldungKorrigiert(const QStringList &korrekturen, int einleitung, int schluss);

} // namespace tad
