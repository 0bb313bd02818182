#pragma once
// An installation's history: its journal entries and the backups of its
// states, newest first, each state with what changed against the state
// before it, in the editors' labels and values (codes masked). The entries
// are those of its settings file, the backups those the entries name and,
// for the time before the journal, those of its customer designation that
// no entry names.

#include "core/datenbank/journal.h"
#include "core/datenbank/registerort.h"
#include "core/model/sicherungen.h"
#include "core/model/vergleich.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace tad {

enum class Verlaufsart {
    Datei,          // the file as it is now
    Uebertragung,   // a journal entry
    Sicherung,      // a backup no entry names (made before the journal)
};

struct Verlaufseintrag {
    Verlaufsart art = Verlaufsart::Datei;
    QDateTime zeit;
    std::optional<Journaleintrag> journal;   // Uebertragung
    std::optional<Sicherung> sicherung;      // the backup of this state, while it exists
    std::optional<TADDaten> stand;           // the record of this state: the file's or the backup's
    int stufe = 0;                           // the level of the state (or of the transfer)
    QList<VergleichsZeile> aenderungen;      // what differs from the state before it
    bool ersterStand = false;                // a state with no older one to compare with
};

struct Verlauf {
    QString datei;
    QString bezeichnung;
    QList<Verlaufseintrag> eintraege;   // newest first
    QString meldung;                    // the database's, when the journal could not be read
    // The journal is this machine's copy of a firm's: its server could not be reached.
    bool ausKopie = false;
};

// The history of the settings file datei. With a server, its entries and
// those of this machine that wait to be sent; the ones read from the server
// are kept in the local copy.
Verlauf verlaufLesen(const QString &datei, const Datenbankort &ort = registerOrt());

// The vocabularies a state's word numbers count in: those of its level.
Vokabular standVokabular(const TADDaten &d);

// "Rufnummer 2: 089 7654321 → 089 7654322".
QString aenderungText(const VergleichsZeile &z);

// The line of an entry as the history lists it: date and time, what was
// done ("programmiert", "Sicherung gelesen", "Datei"), the result.
QString verlaufZeit(const QDateTime &zeit);
QString verlaufArt(const Verlaufseintrag &e);
QString verlaufErgebnis(const Verlaufseintrag &e);
// Who and on which machine: "K. Weber auf laptop-3"; empty for a backup or the file.
QString verlaufWer(const Verlaufseintrag &e);

} // namespace tad
