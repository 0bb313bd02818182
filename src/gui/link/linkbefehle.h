#pragma once
// The link operations the windows call. They run on the UI thread and wait
// without spinning.

#include "core/model/dateibefehle.h"
#include "core/model/texte.h"
#include "core/uebertragung/bedienung.h"
#include "gui/common/dialoge.h"

#include <QtGlobal>

#include <optional>

class QWidget;

namespace tad::ui {

// Queries the connected unit's firmware level: 0 when none was obtained or
// when Offline. Shows the notice window and locks the main window meanwhile;
// adjusts the record for levels below 6; ends the program above 7 (after
// offering to save unsaved changes; when saving is cancelled or fails the
// program stays and the query gives 0).
quint8 FirmwareAbfrage();

// The firmware warning (text::FirmwareWarnungAnschluss, ...Senden or
// ...Laden) with help topic 610.
void FirmwareWarnung(int gespeichert, int angeschlossen, Textlauf warnung);

// The whole port command of the main window (mnuPort, txtCOM): the dialog,
// then on OK the query, the connection warning when the program was online
// before and the level changed, and the overview refresh. True when
// confirmed.
bool PortWahlZeigen();

// Where the level is taken and compared.
// Start-up: online gFirmware = the unit's level, offline 7.
void firmwareBeimStart();
// An editor that depends on the level opens (telephone line, times, alarm
// loops, texts): asks the unit, warns (the connection warning) when online
// and different.
void firmwareBeimEditor();
// Before sending: true when the transfer may start (the unit's level is
// known and equals gFirmware); otherwise warns (the send warning) where the
// level differs. gFirmware ends as the unit's level.
bool firmwareVorSenden();
// Before reading back: gFirmware = the unit's level; false when it is 0.
bool firmwareVorRuecklesen();
// Before the compare's read-back: the unit's level, asked without changing
// the record or the program's level; nothing when none was obtained.
std::optional<quint8> firmwareVorVergleich();
// The load rules of the file commands with the query and the load warning
// of this window side.
LadeAblauf firmwareLadeAblauf();

// The commands that need the unit call this first: when Offline it shows
// text::OfflineMeldung and gives false.
bool portOnlinePruefen();

// A box of the link over the main window, with the normal pointer over it
// even while the query's hourglass is up.
Antwort linkMeldung(const Meldung &m);
// A message of a transfer so; an empty title is the program's.
void mitteilungZeigen(const Mitteilung &m);

// The error box of a line error (string textNr): beep, OK and Cancel.
// True when the user chose Cancel (the caller closes the port).
bool leitungsFehlerBox(int textNr);

// Tells the user that the program settings file could not be written.
void einstellungsFehlerZeigen(QWidget *eltern);

} // namespace tad::ui
