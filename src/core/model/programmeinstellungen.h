#pragma once
// The program's own settings (serial port, quick-info switch, printer font,
// the checks around programming, backups, the ports' devices) in the
// INI-style file beside the program, the one-time import of the old binary
// ".set" file, and where those files live.

#include "einstellung.h"
#include "programmzustand.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace tad {

// Each setting of the file, declared once (section, key, default, how its
// text reads).
namespace einstellung {
extern const Einstellung<bool> Quickinfo;            // "-1" on, "0" off; on
extern const Einstellung<quint8> Port;               // 1..4, 5 = Offline; Offline
extern const Einstellung<QString> PFont;             // printer font; "Arial"
extern const Einstellung<QString> Werkscode;         // replaces the delivered factory code; none
// Whether a local programming is followed by reading the unit back and
// comparing; on.
extern const Einstellung<bool> Pruefen;
// Whether the check of the whole record is shown before a local or remote
// programming when it finds a Fehler or a Warnung; on.
extern const Einstellung<bool> VorDemSendenPruefen;
// Whether the printed text report and its preview close with the section
// "Prüfung der Einstellungen"; off.
extern const Einstellung<bool> PruefungDrucken;
// Backups older than this many days are removed (0 keeps them all); 365.
extern const Einstellung<int> Sicherungstage;
// Section "Anlagen", key "Ordner": the folders the register lists, in the
// order the user named them; none (then the folder of the last file loaded).
// Written separated by ";", a ";" or "%" inside a path as "%3B" or "%25".
extern const Einstellung<QStringList> Anlagenordner;
// Who the journal names for this program's transfers ("K. Weber");
// none, then the login name.
extern const Einstellung<QString> Techniker;
// Section "Register": where the register and journal are kept. "Art":
// "lokal" (the SQLite file of this user, the default) or "server" (a
// firm's PostgreSQL server, reached at "Host", "Port" (5432), database
// "Datenbank" ("tad"), as role "Benutzer" (none: the login name), its
// certificate checked against "Stammzertifikat" (none: libpq's
// ~/.postgresql/root.crt)). Never a password: that comes from the user's
// ~/.pgpass or is asked once per run.
extern const Einstellung<bool> RegisterAufServer;
extern const Einstellung<QString> ServerHost;
extern const Einstellung<int> ServerPort;
extern const Einstellung<QString> ServerDatenbank;
extern const Einstellung<QString> ServerBenutzer;
extern const Einstellung<QString> Stammzertifikat;
// Section "Ports", key "COMn": the serial device of COM option n (1..4);
// "COMn" on Windows, "/dev/ttyS(n-1)" elsewhere; an empty value is the default.
Einstellung<QString> portGeraet(int com);
// A window's position in twips: section form name, key "Left" or "Top"; 0.
Einstellung<int> position(const QString &form, const QString &schluessel);

// Calls f with every setting of the file (the window position, whose
// section is the window's name, aside).
template <typename F>
void jede(F &&f)
{
    f(Quickinfo);
    f(Port);
    f(PFont);
    f(Werkscode);
    f(Pruefen);
    f(VorDemSendenPruefen);
    f(PruefungDrucken);
    f(Sicherungstage);
    f(Anlagenordner);
    f(Techniker);
    f(RegisterAufServer);
    f(ServerHost);
    f(ServerPort);
    f(ServerDatenbank);
    f(ServerBenutzer);
    f(Stammzertifikat);
    for (int com = 1; com <= kComAnzahl; ++com)
        f(portGeraet(com));
}
} // namespace einstellung

// Sets gIniPfad, gSetPfad and gHilfeDatei for a program named name (without
// extension) in folder. The environment variable TAD_PROGRAMMORDNER, when
// set, replaces folder. The program's own folder holds them only when it
// belongs to the user running the program (never root) and can be written;
// otherwise (an installed program, a run with sudo) the files live in the
// per-user configuration folder.
void ProgrammPfadeSetzen(const QString &ordner, const QString &name);
// Whether folder belongs to the user with this id (root's is nobody's).
bool ordnerDesBenutzers(const QString &ordner, uint benutzer);
// The folder chosen above (before the fall-back to the per-user folder).
QString programmOrdner();
// The same paths for a tool (tadtool, tad-sim) that works on the program's
// settings file: the program found beside the tool or, in a build tree,
// where it is built; TAD_PROGRAMMORDNER and the fall-back as above.
void ProgrammPfadeFuerWerkzeug();

// The per-user data folder (on Linux ~/.local/share/tad-remote), which holds
// the backups and the register's database; TAD_PROGRAMMORDNER when that is
// set, so tests and demonstrations stay apart. Empty when there is no home
// folder (benutzerordner.h): nothing is then kept below "/".
QString benutzerDatenOrdner();
// The per-user cache folder (on Linux ~/.cache/tad-remote), which keeps the
// pictures as the windows last drew them; "cache" in TAD_PROGRAMMORDNER when
// that is set. Empty when there is no home folder.
QString benutzerCacheOrdner();

// Start-up: takes over and deletes an old ".set" file, then reads section
// "Main" (missing or malformed values take the defaults) or, when there is
// no settings file yet, creates it from the current values and the default
// devices. An optional "Werkscode" key replaces the delivered factory code.
void EinstellungenLesen();
// Writes "Quickinfo", "Port" and "PFont" of section "Main" in one
// replacement of the file; false when it could not be written (it is then
// left as it was).
bool EinstellungenSchreiben();
// The port choice confirmed: section "Main" with this port and the given
// devices of COM options (number to device) in one write as above, then
// the port taken over (written or not), so that what shows it names the
// device just stored.
bool portWahlSpeichern(quint8 port, const QMap<int, QString> &geraete);
// Writes only "PFont" (after the font choice).
bool PFontSchreiben();

bool nachProgrammierenPruefen();
bool nachProgrammierenPruefenSchreiben(bool an);
bool vorDemSendenPruefen();
bool vorDemSendenPruefenSchreiben(bool an);
bool pruefungDrucken();
bool pruefungDruckenSchreiben(bool an);
int sicherungstage();
QStringList anlagenordner();
bool anlagenordnerSchreiben(const QStringList &ordner);

// The name of the user running the program (the system's login name).
QString anmeldename();
// Who the journal names: the setting Techniker, or the login name.
QString technikerName();

// The serial device a COM option (1..4) uses, from the settings file at
// iniPfad; the default for an empty entry, and for a malformed one (a
// control character in it, such as a NUL), which an exchange refuses with
// meldungPortGeraetFehlerhaft() instead of opening another device.
QString portGeraetVorgabe(int com);
QString portGeraet(const QString &iniPfad, int com);
// The message for a malformed device entry of COM option com, naming its
// key, section and the file; empty when the entry is well-formed or none.
QString meldungPortGeraetFehlerhaft(const QString &iniPfad, int com);
bool portGeraetSetzen(const QString &iniPfad, int com, const QString &geraet);
// A settings file named to look a device up in that is not there: its
// message (the lookup would give the default device without a word);
// empty when the file exists.
QString meldungEinstellungsdateiFehlt(const QString &iniPfad);

} // namespace tad
