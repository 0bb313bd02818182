#pragma once
// Where the program keeps its register and journal, as its settings file
// chooses: the SQLite file of this user, or a firm's PostgreSQL server.

#include "datenbank.h"

namespace tad {

// The choice of the program settings file (gIniPfad).
struct Registerwahl {
    bool server = false;
    QString host;
    int port = 5432;
    QString datenbank = QStringLiteral("tad");
    QString benutzer;          // empty: the login name
    QString stammzertifikat;   // empty: libpq's ~/.postgresql/root.crt
    QString techniker;         // who the journal names; empty: the login name
};
Registerwahl registerWahl();
// Writes the choice (and the technician's name) in one replacement of the settings file.
bool registerWahlSchreiben(const Registerwahl &w);

// The location of a choice: lokaleDatenbank() or the server with the TLS its host needs.
Datenbankort registerOrt(const Registerwahl &w);
// The location the program settings choose.
Datenbankort registerOrt();

} // namespace tad
