#pragma once
// The one settings record and the program-state variables, for the whole
// process. Pure functions take what they need as arguments; these globals
// are read and written by the windows and by the thin wrappers named after
// the program's operations.

#include "taddaten.h"

#include <QString>
#include <QStringList>

namespace tad {

extern TADDaten Daten;

extern quint8 gFirmware;     // firmware level of data and unit, 0 = unknown
extern qint16 gSprache;      // string-table offset, 0 = German
extern quint8 gPort;         // 1..4 = COM1..COM4, 5 = Offline
extern bool gPortOnline;
extern bool gQuickinfo;
extern QString gPFont;       // printer font
extern bool gExperte;        // hidden expert display mode
extern bool gFernAbbruch;    // remote-programming intro cancelled
extern QByteArray gPuffer;   // receive buffer of the serial link
extern QString gPinEingabe;  // personal code typed for the current exchange
extern QString gCRLF;
extern QString gIniPfad;
extern QString gSetPfad;
extern QString gHilfeDatei;

// Vocabularies; word number k is element k - 1.
extern QStringList gWortHaupt;
extern QStringList gWortSchleife;

inline constexpr quint8 kPortOffline = 5;
inline constexpr quint8 kFirmwareStart = 7;

// Start values of every program-state variable (start-up steps 2, 7, 10-12).
void ProgrammzustandStartwerte();

} // namespace tad
