#pragma once
// Load and Save as the program runs them on the one record, without the
// file dialogs: the caller supplies the path and shows what happened.

#include "dateistand.h"
#include "einstellungsdatei.h"

#include <functional>

namespace tad {

struct LadeAblauf {
    // The record has been taken, before the level is settled: the caller
    // shows the file's name (the status bar names it during the warning).
    std::function<void()> uebernommen;
    // The connected unit's level (0 when none was obtained); asked only
    // when a port is online. The load makes the record fit it after the
    // warning (firmwareAbfrageNachbereiten).
    std::function<quint8()> firmwareAbfrage;
    // Shows the load warning (text::FirmwareWarnungLaden) with both levels.
    std::function<void(quint8 gespeichert, quint8 angeschlossen)> firmwareWarnung;
};

// Load on Daten and gFirmware: check, convert, take the record, settle the
// level (ask the unit when online, warn when the levels disagree), then one
// refresh. When the result is not Ok, nothing was changed and the caller
// shows the message for it (ladeMeldung); an Ok result with korrekturen
// wants the notice meldungKorrigiert. A file level above the supported
// ones is refused.
LadeErgebnis DateiLaden(const QString &pfad, const LadeAblauf &ablauf);

// Writes Daten with the current tag and level through the safe-save path and
// takes that over as the saved state; returns false with the system's error
// text, the old file then untouched.
bool DateiSpeichern(const QString &pfad, QString *systemFehler);

// The settings file the record belongs to: the one last loaded or saved.
// Empty at start and after dateiVergessen (a record that has no file of its
// own, such as a backup loaded). The journal names it for each transfer.
const QString &aktuelleDatei();
void dateiVergessen();

// What another program changed in the file pfad since Daten was loaded from
// it or last saved to it (nothing for any other file): a save over it asks
// first (meldungFremdGeaendert).
Fremdaenderung DateiFremdGeaendert(const QString &pfad);

// Whether Daten differs from the state last loaded, saved or set at start
// (StandMerken), so nothing unsaved is thrown away unasked.
void StandMerken();
bool DatenGeaendert();

} // namespace tad
