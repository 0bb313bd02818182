#pragma once
// The program's own settings (serial port, quick-info switch, printer font)
// in the INI-style file beside the program, the one-time import of the old
// binary ".set" file, and where those files live.

#include <QString>

namespace tad {

// The printer font when the settings file names none.
inline const QString kPFontVorgabe = QStringLiteral("Arial");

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

// Start-up: takes over and deletes an old ".set" file, then reads section
// "Main" (missing or malformed values take the defaults) or, when there is
// no settings file yet, creates it from the current values. An optional
// "Werkscode" key replaces the delivered factory code.
void EinstellungenLesen();
// Writes "Quickinfo", "Port" and "PFont" of section "Main"; false when the
// file could not be written (it is then left as it was).
bool EinstellungenSchreiben();
// Writes only "PFont" (after the font choice).
bool PFontSchreiben();

// "Pruefen" of section "Main": whether a local programming is followed by
// reading the unit back and comparing (on unless the file says "0").
bool nachProgrammierenPruefen();
bool nachProgrammierenPruefenSchreiben(bool an);
// "VorDemSendenPruefen" of section "Main": whether the check of the whole
// record is shown before a local or remote programming when it finds a
// Fehler or a Warnung (on unless the file says "0").
bool vorDemSendenPruefen();
bool vorDemSendenPruefenSchreiben(bool an);
// "PruefungDrucken" of section "Main": whether the printed text report and
// its preview close with the section "Prüfung der Einstellungen" (off unless
// the file switches it on).
bool pruefungDrucken();
bool pruefungDruckenSchreiben(bool an);
// "Sicherungstage": backups older than this many days are removed
// (default 365; 0 keeps them all; malformed values take the default).
inline constexpr int kSicherungstageVorgabe = 365;
int sicherungstage();

} // namespace tad
