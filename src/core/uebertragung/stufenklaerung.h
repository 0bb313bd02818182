#pragma once
// The firmware query with its messages, and what each transfer does with
// the level it finds before its exchange: sending goes on only when the
// unit's level is the record's (otherwise the warning: the user reviews
// the settings and sends again), a read-back takes the unit's level, the
// compare reads at it without taking it.

#include "bedienung.h"
#include "core/model/vokabular.h"

#include <optional>

namespace tad {

// The record a transfer works on, as the front end holds it.
struct Datenstand {
    TADDaten daten{};
    int stufe = 0;       // the level it is for (gFirmware)
    Vokabular vokabular; // of that level
    int sprache = 0;     // the language offset, for the vocabularies of another level
    bool online = true;  // the port names a COM port (the query's adjustment of the record)
};

// The query on b's device: its notice while it runs, then its failure
// told (the port, a lost device, no valid answer). The level as the unit
// gave it, 0 and above the supported ones included; nothing when none
// came or b's cancel came (told as a cancel).
std::optional<int> stufeAbfragen(Bedienung &b);

// The firmware warning (text::FirmwareWarnungAnschluss, ...Senden or
// ...Laden) of a change from level gespeichert to angeschlossen, naming
// every setting of the record that the change alters or that the other
// level does not carry.
Mitteilung firmwareWarnung(const Datenstand &s, int gespeichert, int angeschlossen, Textlauf warnung);

// What the query before a transfer found.
struct Stufenbefund {
    std::optional<int> stufe; // the unit's level; nothing when none was obtained
    TADDaten daten{};         // the record as the query leaves it: adjusted to that level
    bool weiter = false;      // the transfer may start
    // The level to take over whatever the outcome: the unit's, 0 when none came.
    int uebernehmen() const { return stufe.value_or(0); }
};

// Before sending: the unit's level must be the record's. A different one
// gets the warning 1970 and ends the command (the user reviews the
// settings and sends again); a level of 0 ends it silently.
Stufenbefund stufeVorSenden(Bedienung &b, const Datenstand &s);
// Before reading back: the unit's level is taken without warning; 0 or
// none ends the command.
Stufenbefund stufeVorRuecklesen(Bedienung &b, const Datenstand &s);
// Before the compare's read: the unit's level, taken neither into the
// record nor into the program; nothing when none (or 0) came.
std::optional<int> stufeVorVergleich(Bedienung &b);

} // namespace tad
