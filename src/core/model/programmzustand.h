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

    // The program's own settings. The port is 1..4 (COM1..COM4) or
    // kPortOffline; the program is online exactly when it names a COM port.
    void portSetzen(quint8 port);
    void quickinfoSetzen(bool an);
    void pfontSetzen(const QString &schrift);   // printer font
    void experteSetzen(bool an);                // hidden expert display mode
    // The program settings file, the old binary one and the help file.
    void pfadeSetzen(const QString &ini, const QString &set, const QString &hilfe);
    void iniPfadSetzen(const QString &ini);

    // Start values of the level, the language (with the vocabularies of
    // the start level) and the program settings. No signal: nobody listens
    // yet.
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

// Program settings and paths, read-only views as above: set at start-up
// and by the port and option commands through the owner.
extern const quint8 &gPort;         // 1..4 = COM1..COM4, 5 = Offline
extern const bool &gPortOnline;
extern const bool &gQuickinfo;
extern const QString &gPFont;       // printer font
extern const bool &gExperte;        // hidden expert display mode
extern const QString &gCRLF;
extern const QString &gIniPfad;
extern const QString &gSetPfad;
extern const QString &gHilfeDatei;

// COM1..COM4, and Offline as the choice after them.
inline constexpr int kComAnzahl = 4;
inline constexpr quint8 kPortOffline = kComAnzahl + 1;
inline constexpr quint8 kFirmwareStart = kHoechsteFirmware;

// Start values of every program-state variable: the start level and its
// vocabularies, German, port Offline, quick-info on, no printer font,
// expert mode off (the paths stay).
void ProgrammzustandStartwerte();

} // namespace tad
