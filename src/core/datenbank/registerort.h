#pragma once
// Where the program keeps its register and journal, as its settings file
// chooses: the SQLite file of this user, or a firm's PostgreSQL server.

#include "datenbank.h"

#include <memory>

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

// What a reading of the register or of a history connects to: the database
// of ort and, with a firm's server, also this machine's, which holds the
// entries not sent yet and the register's last copy, read instead while
// the server cannot be reached.
struct Registerquelle {
    explicit Registerquelle(const Datenbankort &ort);
    Datenbank db;
    std::unique_ptr<Datenbank> lokal;   // with a server only
    bool ausKopie;                      // the server was not reached: lokal is read
    Datenbank &quelle() { return ausKopie ? *lokal : db; }
};

} // namespace tad
