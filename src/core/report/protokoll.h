#pragma once
// The commissioning record after a checked programming: the customer, the
// unit's level, date and time, the program version, the personal code
// masked, the result of the check with every difference; then what was
// programmed (the text report's own lines), the findings of the check of
// the whole record and what the unit does for each event, and lines for
// place and date and the signatures of installer and customer. Printed and
// written as PDF with the report's pages.
//
// Each part is a run of report lines built where that subject is written
// (bericht.h, pruefabschnitt.h); a new part is one more run, not text
// drawn by a window.

#include "bericht.h"
#include "core/check/einstellungspruefung.h"
#include "core/model/vergleich.h"

namespace tad {

QList<BerichtZeile> inbetriebnahmeProtokoll(const TADDaten &d, int stufe, const QDateTime &zeit,
                                            const QList<VergleichsZeile> &pruefung, const Vokabular &v,
                                            const QList<Befund> &befunde);

// Its title, also the name of its print job and PDF:
// "Inbetriebnahmeprotokoll <customer> <date>".
QString protokollTitel(const TADDaten &d, const QDateTime &zeit);

} // namespace tad
