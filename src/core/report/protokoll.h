#pragma once
// The commissioning record: one page after a checked programming with the
// customer, the unit's level, date and time, the program version, the
// result of the check with every difference, the personal code masked, the
// findings of the check of the whole record and what the unit does for each
// event, and a line for the installer's signature. Printed and written as
// PDF with the report's pages.

#include "bericht.h"
#include "core/check/einstellungspruefung.h"
#include "core/model/vergleich.h"

namespace tad {

QList<BerichtZeile> inbetriebnahmeProtokoll(const TADDaten &d, int stufe, const QDateTime &zeit,
                                            const QList<VergleichsZeile> &pruefung, const Vokabular &v,
                                            const QList<Befund> &befunde);

} // namespace tad
