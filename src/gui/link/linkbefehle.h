#pragma once
// The link operations the windows call. They run on the UI thread and wait
// without spinning.

#include "core/datenbank/journal.h"
#include "core/model/dateibefehle.h"
#include "core/model/sicherungen.h"
#include "core/model/texte.h"
#include "gui/common/dialoge.h"

#include <QDateTime>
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
// then on OK the query, the connection warning when the program was online before
// and the level changed, and the overview refresh. True when confirmed.
bool PortWahlZeigen();

// Where the level is taken and compared.
// Start-up: online gFirmware = the unit's level, offline 7.
void firmwareBeimStart();
// An editor that depends on the level opens (telephone line, times, alarm
// loops, texts): asks the unit, warns (the connection warning) when online and different.
void firmwareBeimEditor();
// Before sending: true when the transfer may start (the unit's level is
// known and equals gFirmware); otherwise warns (the send warning) where the level
// differs. gFirmware ends as the unit's level.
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
// message 9900 and gives false.
bool portOnlinePruefen();

// A message of the link windows over the main window (normal pointer over
// it even while the query's hourglass is up).
void linkMeldung(Symbol s, const QString &titel, const QString &text);
// The message that no valid data came from the unit (8000, 8001..8005).
void keineGueltigenDatenMelden();

// Keeps d, as a unit of level stufe holds it, as an automatic backup made
// at zeit; a backup that cannot be stored is reported, the transfer stands.
// The backup's path, empty when none was stored.
QString sicherungBehalten(const TADDaten &d, int stufe, SicherungsAktion aktion,
                          const QDateTime &zeit = QDateTime::currentDateTime());

// The journal entry of a transfer that ended, for the record's file and
// designation; one a transfer. A journal that cannot take it is reported,
// the transfer stands as it ended.
void journalEintragen(Vorgang v, bool erledigt, const QString &meldung, int stufe,
                      const QString &sicherung = QString());

// The error box of a line error (string textNr): beep, OK and Cancel.
// True when the user chose Cancel (the caller closes the port).
bool leitungsFehlerBox(int textNr);

// Tells the user that the program settings file could not be written.
void einstellungsFehlerZeigen(QWidget *eltern);

} // namespace tad::ui
