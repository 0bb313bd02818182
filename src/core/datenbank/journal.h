#pragma once
// The journal: one entry for every transfer with a unit (programming, the
// check after it, read-back, compare with the unit, remote programming),
// from the windows and from tadtool alike. It remembers what happened; the
// settings files and backups stay the truth. Writing it never stops a
// transfer nor its backup: a failure is only reported. It never holds a
// personal code.

#include "datenbank.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tad {

enum class Vorgang { Programmieren, Pruefen, Ruecklesen, Vergleichen, Fernprogrammieren };

// How a transfer ended, as the one that ran it knows it.
struct Uebertragung {
    Vorgang vorgang = Vorgang::Programmieren;
    bool erledigt = false;
    QString meldung;       // a failure: the message the user was given
    int stufe = 0;         // the unit's firmware level, 0 when not known
    QString datei;         // the settings file of the record; empty when it has none
    QString bezeichnung;   // the customer designation of the record
    QString sicherung;     // the backup written; empty when none
};

// An entry as it is stored.
struct Journaleintrag {
    QString id;            // unique, made by the writer: stored once however often it is sent
    QDateTime zeit;
    Uebertragung u;
    QString programm;      // "tad-remote", "tadtool"
    QString techniker;     // who: the login name
    QString rechner;       // on which machine
};

// The entry of a transfer that ended now: a new id, the time, the program,
// who (technikerName()) and where. The file is named by dateiSchluessel.
Journaleintrag journaleintrag(const Uebertragung &u);

// The one call at the end of a transfer, into the register the program
// settings choose (registerOrt()). Returns the database's message when the
// entry could not be stored (empty when it was). An entry for a server is
// stored in this machine's queue first and sent from there (abgleich()):
// at once, or when the server can be reached again.
QString journalEintragen(const Uebertragung &u);
QString journalEintragen(const Uebertragung &u, const Datenbankort &ort);
// The same for an entry already made.
QString eintragAblegen(const Journaleintrag &e, const Datenbankort &ort);

// Where an entry is kept: the journal, or the queue of a machine's local
// database, which holds its entries for a server until the server has them.
enum class Ablage { Journal, Warteschlange };

// Stores e in db; an id already there is not stored again.
bool eintragSpeichern(Datenbank &db, const Journaleintrag &e, Ablage ablage = Ablage::Journal);

// The entries of a settings file and those without a file with its
// designation, newest first.
QList<Journaleintrag> journalDerAnlage(Datenbank &db, const QString &datei, const QString &bezeichnung, bool *ok,
                                       Ablage ablage = Ablage::Journal);
// The backups named by any entry of this designation.
QStringList sicherungenImJournal(Datenbank &db, const QString &bezeichnung, bool *ok, Ablage ablage = Ablage::Journal);
// The newest entry of each file of the journal (or the queue).
QHash<QString, Journaleintrag> letzteUebertragungen(Datenbank &db, bool *ok, Ablage ablage = Ablage::Journal);

// The queue: its oldest entries (at most hoechstens), how many wait, and
// entries the server now has moved into the local journal (the copy), in
// one change.
QList<Journaleintrag> wartendeEintraege(Datenbank &lokal, int hoechstens, bool *ok);
int anzahlWartend(Datenbank &lokal, bool *ok);
bool alsGesendetVermerken(Datenbank &lokal, const QList<Journaleintrag> &gesendet);
// A settings file as the journal and the register name it: absolute, and
// with links resolved when it exists, so one file has one name.
QString dateiSchluessel(const QString &pfad);

// "programmiert", "geprüft", ... as the history and the register show it.
QString vorgangText(Vorgang v);
// Who did it: "programmiert von K. Weber".
QString vorgangVon(const Journaleintrag &e);

} // namespace tad
