#pragma once
// The schema of the register's database as steps, each bringing it from
// the stand before to its own. Every statement is plain SQL that SQLite and
// PostgreSQL both take (TEXT, INTEGER, BIGINT, primary keys, indexes, no
// engine's own types or functions), so one schema serves both engines.
//
// A step once released is never changed: a new column or table is a new
// step at the end, so every database, however old, is brought up to date by
// the steps after its stand.

#include <span>

namespace tad {

struct Schemaschritt {
    int stand;                                  // the stand after it
    std::span<const char *const> anweisungen;   // run in this order
};

// Every step, in order; the last one's stand is the program's.
std::span<const Schemaschritt> schemaSchritte();

// What the technicians of a firm may do with each table on its server
// (granted to their role whenever the schema is made or upgraded): read
// the register and add to the journal, never change or remove an entry.
struct Tabellenrecht {
    const char *tabelle;
    const char *rechte;
};
std::span<const Tabellenrecht> tabellenrechte();

} // namespace tad
