#pragma once
// The section "Prüfung der Einstellungen" of the printed report and the
// commissioning record: every finding of the check of the whole record, so
// the paper shows that the check was done and what it said.

#include "bericht.h"
#include "core/check/einstellungspruefung.h"

namespace tad {

// A gap, the bold heading, then one entry per finding ("Fehler: text",
// broken into lines like the main text), or "Keine Auffälligkeiten".
QList<BerichtZeile> pruefungsAbschnitt(const QList<Befund> &befunde);

// A gap, the bold heading "Ablauf bei Alarm", then what the unit does on an
// alarm of each loop: the loop's title, its lines indented.
QList<BerichtZeile> ablaufAbschnitt(const TADDaten &d, const Vokabular &v, int stufe);

// The check on a page of its own (printed from the check window): the
// underlined title with date and time, the customer's designation, the
// section above and what the unit does on an alarm of each loop.
QList<BerichtZeile> pruefungsSeite(const TADDaten &d, const Vokabular &v, int stufe, const QList<Befund> &befunde,
                                   const QDateTime &zeit);

} // namespace tad
