#pragma once
// The one settings record and the program state, for the whole process.
//
// The record, the firmware level, the language offset and the vocabularies
// belong to one owner, Zustand: everybody reads them through the names the
// system gives them (Daten, gFirmware, ...), which are read-only views, and
// changes them only through the owner's operations. After each change the
// owner emits geaendert(); the views (overview, status fields, editors)
// connect to it instead of being refreshed by every writer.
//
// Pure functions take record, level and vocabularies as arguments and read
// none of this.

#include "taddaten.h"
#include "vokabular.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace tad {

class Zustand : public QObject {
    Q_OBJECT
public:
    // The level of data and unit. A known level (1..) loads its vocabularies
    // and brings the record into line with them; 0 ("not determined", after
    // a failed or cancelled query) changes neither the record nor the
    // vocabularies, so nothing is lost by a query that went wrong.
    void firmwareSetzen(quint8 stufe);
    // String-table offset (0 = German); reloads the vocabularies' words.
    void spracheSetzen(qint16 sprache);
    // Replaces the record (read-back, defaults). Its word numbers count in
    // the vocabularies of the current level.
    void datenErsetzen(const TADDaten &d);
    // A loaded record together with the level the program takes for it
    // (0 while it is not settled yet); the record's word numbers count in
    // the vocabularies of its own stored level (FirmwareDatei).
    void datenLaden(const TADDaten &d, quint8 stufe);
    // Changes fields of the record (an editor's OK, the armed toggle). Like
    // every change at a known level, the record is kept in line with it.
    void aendern(const std::function<void(TADDaten &)> &aenderung);

    const Vokabular &vokabular() const;

    // Start values of the level and the language with the vocabularies of
    // level 7. No signal: nobody listens yet.
    void startwerte();

signals:
    void geaendert();

private:
    friend Zustand &zustand();
    Zustand();
    void vokabularWechseln(quint8 stufe);
};

// The one owner.
Zustand &zustand();

// Read-only views with the system's names.
extern const TADDaten &Daten;
extern const quint8 &gFirmware;     // firmware level of data and unit, 0 = unknown
extern const qint16 &gSprache;      // string-table offset, 0 = German
// Vocabularies; word number k is element k - 1.
extern const QStringList &gWortHaupt;
extern const QStringList &gWortSchleife;

// Program settings and paths, set at start-up and by the port and option
// commands.
extern quint8 gPort;         // 1..4 = COM1..COM4, 5 = Offline
extern bool gPortOnline;
extern bool gQuickinfo;
extern QString gPFont;       // printer font
extern bool gExperte;        // hidden expert display mode
extern QString gCRLF;
extern QString gIniPfad;
extern QString gSetPfad;
extern QString gHilfeDatei;

inline constexpr quint8 kPortOffline = 5;
inline constexpr quint8 kFirmwareStart = kHoechsteFirmware;

// Start values of every program-state variable: the start level and its
// vocabularies, German, port Offline, quick-info on, no printer font,
// expert mode off, CR LF as line end.
void ProgrammzustandStartwerte();

} // namespace tad
