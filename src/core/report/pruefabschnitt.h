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

} // namespace tad
