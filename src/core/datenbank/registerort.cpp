/*
 * Turns the settings file's choice into a database location and connects to it. registerWahl reads
 * the settings, registerOrt maps them to the local file or the server, and Registerquelle opens
 * that location. With a server it also opens this machine's database and decides which of the two
 * is read.
 */
#include "registerort.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"

namespace tad {

Registerwahl registerWahl()
{
    const QStringList zeilen = profilDateiZeilen(gIniPfad);
    Registerwahl w;
    w.server = einstellung::RegisterAufServer.aus(zeilen);
    w.host = einstellung::ServerHost.aus(zeilen).trimmed();
    w.port = einstellung::ServerPort.aus(zeilen);
    w.datenbank = einstellung::ServerDatenbank.aus(zeilen).trimmed();
    w.benutzer = einstellung::ServerBenutzer.aus(zeilen).trimmed();
    w.stammzertifikat = einstellung::Stammzertifikat.aus(zeilen).trimmed();
    w.techniker = einstellung::Techniker.aus(zeilen).trimmed();
    return w;
}

bool registerWahlSchreiben(const Registerwahl &w)
{
    // Texts are trimmed here as on reading, so a stray blank never becomes part of a host or user
    // name.
    return profilSchreiben(gIniPfad, {einstellung::RegisterAufServer.eintrag(w.server),
                                      einstellung::ServerHost.eintrag(w.host.trimmed()),
                                      einstellung::ServerPort.eintrag(w.port),
                                      einstellung::ServerDatenbank.eintrag(w.datenbank.trimmed()),
                                      einstellung::ServerBenutzer.eintrag(w.benutzer.trimmed()),
                                      einstellung::Stammzertifikat.eintrag(w.stammzertifikat.trimmed()),
                                      einstellung::Techniker.eintrag(w.techniker.trimmed())});
}

Datenbankort registerOrt(const Registerwahl &w)
{
    if (!w.server)
        return lokaleDatenbank();
    // The login name is filled in only here, so an empty user stays empty in the settings.
    return serverOrt(w.host, w.port, w.datenbank, w.benutzer.isEmpty() ? anmeldename() : w.benutzer,
                     w.stammzertifikat);
}

Datenbankort registerOrt() { return registerOrt(registerWahl()); }

// Members are initialised in declaration order, so db and lokal exist before ausKopie tests them.
// A failing local database leaves lokal null and ausKopie false, so quelle() never dereferences
// null.
Registerquelle::Registerquelle(const Datenbankort &ort)
    : db(ort), lokal(ort.istServer() ? std::make_unique<Datenbank>(lokaleDatenbank()) : nullptr),
      ausKopie(lokal && !db.bereit())
{
}

} // namespace tad
