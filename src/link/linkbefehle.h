#pragma once
// The link operations the windows call. They run on the UI thread and wait
// without spinning.

#include <QtGlobal>

namespace tad::ui {

// Queries the connected unit's firmware level: 0 when none was obtained or
// when Offline. Shows the notice window and locks the main window meanwhile;
// adjusts the record for levels below 6; ends the program above 7.
quint8 FirmwareAbfrage();

// The firmware warning (message block 1960, 1970 or 1980) with help topic 610.
void FirmwareWarnung(int gespeichert, int angeschlossen, int block);

// The port choice dialog; true when the user confirmed.
bool PortWahlZeigen();

} // namespace tad::ui
