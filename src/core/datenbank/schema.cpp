#include "schema.h"

namespace tad {

namespace {

// Stand 1: the journal and the register's cache.
//
// journal: one row per transfer. id is made by the writer (a UUID), so an
// entry sent twice is stored once. zeit in ms since 1970 (UTC). vorgang:
// programmieren, pruefen, ruecklesen, vergleichen, fern. erledigt 1 or 0,
// meldung the message of a failure. datei is the settings file of the
// record (empty when it had none), sicherung the backup written (empty when
// none). Never a personal code.
//
// anlagen: what the register read from a file, valid while the file's
// size and time and the check's stand (pruefstand) are the same. art: what
// kind of file it is (0 a settings file, else why it cannot be shown as
// one), grund the detail of that reason.
constexpr const char *kStand1[] = {
    "CREATE TABLE journal ("
    " id VARCHAR(40) PRIMARY KEY,"
    " zeit BIGINT NOT NULL,"
    " vorgang VARCHAR(20) NOT NULL,"
    " erledigt INTEGER NOT NULL,"
    " meldung TEXT NOT NULL,"
    " stufe INTEGER NOT NULL,"
    " datei TEXT NOT NULL,"
    " bezeichnung TEXT NOT NULL,"
    " sicherung TEXT NOT NULL,"
    " programm VARCHAR(40) NOT NULL,"
    " techniker TEXT NOT NULL,"
    " rechner TEXT NOT NULL)",
    "CREATE INDEX journal_datei ON journal (datei, zeit)",
    "CREATE INDEX journal_bezeichnung ON journal (bezeichnung, zeit)",
    "CREATE TABLE anlagen ("
    " pfad TEXT PRIMARY KEY,"
    " groesse BIGINT NOT NULL,"
    " geaendert BIGINT NOT NULL,"
    " pruefstand VARCHAR(80) NOT NULL,"
    " art INTEGER NOT NULL,"
    " grund TEXT NOT NULL,"
    " version VARCHAR(8) NOT NULL,"
    " stufe INTEGER NOT NULL,"
    " bezeichnung TEXT NOT NULL,"
    " firma TEXT NOT NULL,"
    " abteilung TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " vorname TEXT NOT NULL,"
    " strasse TEXT NOT NULL,"
    " plz TEXT NOT NULL,"
    " ort TEXT NOT NULL,"
    " telefon TEXT NOT NULL,"
    " fax TEXT NOT NULL,"
    " tad TEXT NOT NULL,"
    " kommentar TEXT NOT NULL,"
    " rufnummern TEXT NOT NULL,"
    " fehler INTEGER NOT NULL,"
    " warnungen INTEGER NOT NULL,"
    " hinweise INTEGER NOT NULL)",
};

// Stand 2: the register shared on a server.
//
// warteschlange: entries of this machine not yet on the server (the local
// database only), with the journal's columns; an entry leaves it once the
// server has it, and is kept in the local journal as part of its copy.
//
// geoeffnet: who has which installation open: one row per program run and
// file, its heartbeat renewed while it stays open (the database's clock,
// ms). A row whose heartbeat is older than a few minutes is a program
// that ended without saying so.
//
// kopie: when the local copy of a server's register was last brought up
// to date, by the server's name.
constexpr const char *kStand2[] = {
    "CREATE TABLE warteschlange ("
    " id VARCHAR(40) PRIMARY KEY,"
    " zeit BIGINT NOT NULL,"
    " vorgang VARCHAR(20) NOT NULL,"
    " erledigt INTEGER NOT NULL,"
    " meldung TEXT NOT NULL,"
    " stufe INTEGER NOT NULL,"
    " datei TEXT NOT NULL,"
    " bezeichnung TEXT NOT NULL,"
    " sicherung TEXT NOT NULL,"
    " programm VARCHAR(40) NOT NULL,"
    " techniker TEXT NOT NULL,"
    " rechner TEXT NOT NULL)",
    "CREATE TABLE geoeffnet ("
    " sitzung VARCHAR(40) NOT NULL,"
    " datei TEXT NOT NULL,"
    " techniker TEXT NOT NULL,"
    " rechner TEXT NOT NULL,"
    " programm VARCHAR(40) NOT NULL,"
    " seit BIGINT NOT NULL,"
    " herzschlag BIGINT NOT NULL,"
    " PRIMARY KEY (sitzung, datei))",
    "CREATE INDEX geoeffnet_datei ON geoeffnet (datei)",
    "CREATE TABLE kopie ("
    " ort TEXT PRIMARY KEY,"
    " zeit BIGINT NOT NULL)",
};

// Stand 3: what the register loads each time it opens, in a form quick to
// load; loading ten thousand rows column by column, and finding the
// newest of a hundred thousand entries, took longer than all the rest of
// its opening.
//
// anlagen: the register's cache anew, one value of bytes per file (zeile:
// what the reading of the file gave and the row's search forms, as the
// register writes them) beside the columns that say whether it is still
// valid. The cache of stand 1 is only a cache: it goes, and each file is
// read once more. BYTEA is the server's type of bytes; SQLite takes any
// name of a type and keeps the bytes under it as they are.
//
// letzte: the newest journal entry of each file (with the journal's
// columns, one row per file), kept by whoever adds to the journal, in the
// same change; filled here from the journal there is. Of two entries of a
// file in the same millisecond either may stand.
//
// kopie: the rows of a server's register copied to this machine were rows
// of the cache, and went with it: the time of the copy goes too, so that
// no empty copy is shown as one of that day. The next listing on the
// server makes the copy anew.
constexpr const char *kStand3[] = {
    "DROP TABLE anlagen",
    "DELETE FROM kopie",
    "CREATE TABLE anlagen ("
    " pfad TEXT PRIMARY KEY,"
    " groesse BIGINT NOT NULL,"
    " geaendert BIGINT NOT NULL,"
    " pruefstand VARCHAR(80) NOT NULL,"
    " zeile BYTEA NOT NULL)",
    "CREATE TABLE letzte ("
    " id VARCHAR(40) NOT NULL,"
    " zeit BIGINT NOT NULL,"
    " vorgang VARCHAR(20) NOT NULL,"
    " erledigt INTEGER NOT NULL,"
    " meldung TEXT NOT NULL,"
    " stufe INTEGER NOT NULL,"
    " datei TEXT PRIMARY KEY,"
    " bezeichnung TEXT NOT NULL,"
    " sicherung TEXT NOT NULL,"
    " programm VARCHAR(40) NOT NULL,"
    " techniker TEXT NOT NULL,"
    " rechner TEXT NOT NULL)",
    "INSERT INTO letzte (id, zeit, vorgang, erledigt, meldung, stufe, datei, bezeichnung, sicherung, programm,"
    " techniker, rechner)"
    " SELECT j.id, j.zeit, j.vorgang, j.erledigt, j.meldung, j.stufe, j.datei, j.bezeichnung, j.sicherung,"
    " j.programm, j.techniker, j.rechner FROM journal j"
    " JOIN (SELECT datei AS d, MAX(zeit) AS z FROM journal WHERE datei <> '' GROUP BY datei) n"
    " ON j.datei = n.d AND j.zeit = n.z WHERE j.datei <> ''"
    " ON CONFLICT (datei) DO NOTHING",
};

// Stand 4: geoeffnet knows which run a row is of (lauf, see
// programmlauf.h), so that a run of the same machine that ended without
// saying so (kill -9, a crash) is not taken for someone who has the
// installation open. Rows of programs before it keep '' and the heartbeat.
constexpr const char *kStand4[] = {
    "ALTER TABLE geoeffnet ADD COLUMN lauf TEXT NOT NULL DEFAULT ''",
};

constexpr Schemaschritt kSchritte[] = {
    {1, kStand1},
    {2, kStand2},
    {3, kStand3},
    {4, kStand4},
};

// The queue and the copy are the local database's: nobody gets them on a server.
constexpr Tabellenrecht kRechte[] = {
    {"tad_schema", "SELECT"},
    {"journal", "SELECT, INSERT"},
    {"anlagen", "SELECT, INSERT, UPDATE, DELETE"},
    {"letzte", "SELECT, INSERT, UPDATE"},
    {"geoeffnet", "SELECT, INSERT, UPDATE, DELETE"},
};

} // namespace

std::span<const Schemaschritt> schemaSchritte() { return kSchritte; }

std::span<const Tabellenrecht> tabellenrechte() { return kRechte; }

} // namespace tad
