#pragma once
// The sections of the check in the printed report and the commissioning
// record: every finding of the check of the whole record, so the paper
// shows that the check was done and what it said, and what the unit does
// for each event.

#include "bericht.h"
#include "core/check/einstellungspruefung.h"

namespace tad {

// A gap, the bold heading, then one entry per finding ("Fehler: text",
// broken into lines like the main text), or "Keine Auffälligkeiten".
QList<BerichtZeile> pruefungsAbschnitt(const QList<Befund> &befunde);

// A gap, the bold heading "Ablauf bei Alarm", then for every event its
// title and its statements, indented, broken like the main text.
QList<BerichtZeile> ablaufAbschnitt(const TADDaten &d, const Vokabular &v, int stufe);

// The check on a page of its own (printed from the check window): the
// underlined title with date and time, the customer's designation and the
// two sections above.
QList<BerichtZeile> pruefungsSeite(const TADDaten &d, const Vokabular &v, int stufe, const QList<Befund> &befunde,
                                   const QDateTime &zeit);

} // namespace tad
