#pragma once
// Firmware-level rules that need no window: the warning text, the record
// adjustments after a query, the limit of supported levels.

#include "taddaten.h"
#include "texte.h"

#include <QString>

namespace tad {

inline constexpr int kFirmwareHilfeThema = 610;

// Text of the warning: its run (text::FirmwareWarnungAnschluss, ...Senden
// or ...Laden), what the change does to the settings (stufenwechselText,
// may be empty), then the two levels ("?" for 0). Its title is
// text::FirmwareWarnungTitel.
QString firmwareWarnungText(int gespeichert, int angeschlossen, Textlauf warnung, const QString &aenderungen = {});

// After a query: a unit below level 6 knows no trigger kinds and no
// arm/disarm report, so the record is set to what such a unit does.
void firmwareAbfrageNachbereiten(TADDaten &d, int level, bool online);

bool firmwareUnterstuetzt(int level);
// The message for a level above the highest supported one.
QString meldungFirmwareNichtUnterstuetzt(int level);

} // namespace tad
