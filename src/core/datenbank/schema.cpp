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

constexpr Schemaschritt kSchritte[] = {
    {1, kStand1},
};

} // namespace

std::span<const Schemaschritt> schemaSchritte() { return kSchritte; }

} // namespace tad
