#pragma once
// Firmware-level rules that need no window: the warning text, the record
// adjustments after a query, the limit of supported levels.

#include "taddaten.h"

#include <QString>

namespace tad {

// The three message blocks of the firmware warning.
enum FirmwareWarnBlock { kWarnungAnschluss = 1960, kWarnungSenden = 1970, kWarnungLaden = 1980 };
inline constexpr int kFirmwareHilfeThema = 610;

// Text of the warning: the block's nine entries, what the change does to
// the settings (stufenwechselText, may be empty), then the two levels ("?"
// for 0). The title is string 1960.
QString firmwareWarnungText(int gespeichert, int angeschlossen, int block, const QString &aenderungen = {});

// After a query: a unit below level 6 knows no trigger kinds and no
// arm/disarm report, so the record is set to what such a unit does.
void firmwareAbfrageNachbereiten(TADDaten &d, int level, bool online);

bool firmwareUnterstuetzt(int level);
// The message for a level above the highest supported one (9200..9210).
QString meldungFirmwareNichtUnterstuetzt(int level);

} // namespace tad
