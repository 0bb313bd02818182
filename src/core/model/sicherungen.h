#pragma once
// Automatic backups: every record sent to a unit or read back from one is
// kept as a settings file in the per-user data folder, so a unit can be
// returned to what it held before a visit; so is a record with unsaved
// changes when the program is ended from outside (a logout, kill), where
// nobody can be asked whether to save it. They hold the personal code:
// the folder and its backups are the user's alone.

#include "taddaten.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tad {

enum class SicherungsAktion { Gesendet, Gelesen, Ungespeichert };

// However old they are, the newest so many backups of each customer
// designation are never removed.
inline constexpr int kSicherungenBehalten = 10;

struct Sicherung {
    QString pfad;
    QDateTime zeit;
    SicherungsAktion aktion = SicherungsAktion::Gesendet;
    QString kunde;   // designation, trimmed
    int stufe = 0;   // firmware level of the unit
};

// backups/ in the per-user data folder (benutzerDatenOrdner). Empty when
// there is no home folder (then no backup is kept, with
// meldungKeinHeimatordner()).
QString sicherungsOrdner();

// Stores d, as a unit of level stufe holds it, under
// "NNNNNN_JJJJ-MM-TT_hh-mm-ss_Kunde_aktion.dat" (NNNNNN counts up with
// every backup, whatever the clock says), readable by the user alone; then
// prunes (sicherungenAusduennen with sicherungstage()). The path, or
// nothing with the reason in fehler.
std::optional<QString> sicherungAnlegen(const TADDaten &d, int stufe, SicherungsAktion aktion,
                                        const QDateTime &zeit, QString *fehler);

// The backups found in the folder, newest first: by their number, those of
// the older names without one after them by their time. Files of another
// name or that are no settings file are left out.
QList<Sicherung> sicherungen();

// The backups of one customer designation, newest first: only the files
// whose name carries its name part are read.
QList<Sicherung> sicherungenVon(const QString &kunde);
// One backup by its path (a journal entry names it); nothing when it is
// gone or no backup.
std::optional<Sicherung> sicherungLesen(const QString &pfad);
// The record a backup holds, as it was stored; nothing when it is gone.
std::optional<TADDaten> sicherungsDaten(const QString &pfad);

// Removes the backups whose time is more than tage days before jetzt
// (tage 0: none), except the kSicherungenBehalten newest of each customer
// designation; a backup whose time is after jetzt is not old. When jetzt is
// before the time of the newest backup the clock is wrong: nothing is
// removed. Other files are never touched. The number removed.
int sicherungenAusduennen(const QDateTime &jetzt, int tage);

// The action as the list shows it.
QString aktionsText(SicherungsAktion a);

} // namespace tad
