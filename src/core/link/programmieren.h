#pragma once
// Programming the unit on the serial cable: "P" and the personal code,
// each to be answered by exactly "G", then the key string "*#*" + the key
// sequence + "0", paced at 100 ms, after which the unit answers "G".

#include "taktsenden.h"
#include "core/model/taddaten.h"

#include <QStringList>

namespace tad {

inline constexpr int kLokalIntervall = 100;

enum class ProgrammierStatus {
    Ok,
    KeineAntwort,        // no "G" after "P": text::KeineAntwortTitel, text::KeineAntwort
    CodeAbgelehnt,       // no "G" after the code: text::CodeAbgelehntTitel, text::CodeAbgelehnt
    Uebertragungsfehler, // no "G" after the key string, or cancelled: text::Uebertragungsfehler
    Stoerung,            // a character that was no answer came during the code or the keys
                         // (text::LeitungGestoert)
    Abgebrochen,         // cancelled during "P" or the code: as a cancel during the keys
};

// The key string of local programming with the code positions hidden.
Taktauftrag lokalerTastenstring(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife);

// The exchange on an open port; a cancel (Verbindung::abbrechen) before
// the key string is no refused code and no silent unit. echo(text) gets
// what went out before the key string ("P", then the code as asterisks);
// tastenSenden sends the key string (taktSenden when empty, a display
// wraps it).
ProgrammierStatus programmieren(Verbindung &v, const QString &code, const Taktauftrag &tasten,
                                const std::function<void(const QString &)> &echo = {},
                                const std::function<bool(const Taktauftrag &)> &tastenSenden = {});

// Title and text (one entry a line) of the message for a failed status.
int programmierTitel(ProgrammierStatus s);
QString programmierMeldung(ProgrammierStatus s);

} // namespace tad
