#include "dateibefehle.h"
#include "dateischreiben.h"
#include "feldtabelle.h"
#include "firmware.h"
#include "programmzustand.h"

namespace tad {

namespace {
TADDaten &gemerkt()
{
    static TADDaten stand = leereDaten();
    return stand;
}

QString &datei()
{
    static QString pfad;
    return pfad;
}

// What that file was when Daten was loaded from it or saved to it.
Dateistand &gemerkteDatei()
{
    static Dateistand stand;
    return stand;
}
} // namespace

const QString &aktuelleDatei() { return datei(); }
void dateiVergessen()
{
    datei().clear();
    gemerkteDatei() = {};
}

void StandMerken() { gemerkt() = Daten; }
bool DatenGeaendert() { return !(Daten == gemerkt()); }

LadeErgebnis DateiLaden(const QString &pfad, const LadeAblauf &ablauf)
{
    QByteArray roh;
    LadeErgebnis e = dateiLesen(pfad, &roh);
    if (e.status != LadeStatus::Ok)
        return e;
    // A file's level becomes the program's offline, and stays the record's
    // when a query finds none: one above the supported levels is refused as
    // it is from a unit.
    if (!firmwareUnterstuetzt(e.daten.FirmwareDatei)) {
        e.status = LadeStatus::Unzulaessig;
        e.systemFehler = meldungFirmwareNichtUnterstuetzt(e.daten.FirmwareDatei);
        return e;
    }
    // Taken as it is, at its own level and in its vocabularies, until the
    // level is settled: the query may still adjust it for an older unit.
    zustand().datenLaden(e.daten, e.daten.FirmwareDatei);
    if (ablauf.uebernommen)
        ablauf.uebernommen();
    const quint8 q = gPortOnline && ablauf.firmwareAbfrage ? ablauf.firmwareAbfrage() : 0;
    const FirmwareAbgleich a = firmwareNachLaden(Daten.FirmwareDatei, gPortOnline, q);
    if (a.warnung && ablauf.firmwareWarnung)
        ablauf.firmwareWarnung(a.gespeichert, a.angeschlossen);
    // What the unit's answer does to the record comes after the warning
    // that names it.
    if (gPortOnline)
        zustand().aendern([&](TADDaten &d) {
            if (q != 0)
                firmwareAbfrageNachbereiten(d, q, gPortOnline);
            d.FirmwareDatei = a.firmwareDatei;
        });
    zustand().firmwareSetzen(a.firmware);
    StandMerken();
    datei() = pfad;
    gemerkteDatei() = dateistandVon(pfad, roh);
    return e;
}

bool DateiSpeichern(const QString &pfad, QString *systemFehler)
{
    TADDaten d = Daten;
    zumSpeichernVorbereiten(d, gFirmware);
    const QByteArray bytes = datenZuBytes(d);
    if (!bytesSicherSchreiben(pfad, bytes, systemFehler))
        return false;
    zustand().aendern([&](TADDaten &x) { x = d; });
    StandMerken();
    datei() = pfad;
    gemerkteDatei() = dateistandVon(pfad, bytes);
    return true;
}

Fremdaenderung DateiFremdGeaendert(const QString &pfad) { return fremdeAenderung(gemerkteDatei(), pfad); }

} // namespace tad
