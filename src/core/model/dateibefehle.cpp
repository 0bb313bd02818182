#include "dateibefehle.h"
#include "feldtabelle.h"
#include "programmzustand.h"
#include "core/link/firmware.h"

namespace tad {

namespace {
TADDaten &gemerkt()
{
    static TADDaten stand = leereDaten();
    return stand;
}
} // namespace

void StandMerken() { gemerkt() = Daten; }
bool DatenGeaendert() { return !(Daten == gemerkt()); }

LadeErgebnis DateiLaden(const QString &pfad, const LadeAblauf &ablauf)
{
    LadeErgebnis e = dateiLesen(pfad);
    if (e.status != LadeStatus::Ok)
        return e;
    // Offline the file's level becomes the program's: one above the
    // supported levels is refused as it is from a unit.
    if (!gPortOnline && !firmwareUnterstuetzt(e.daten.FirmwareDatei)) {
        e.status = LadeStatus::Unzulaessig;
        e.systemFehler = meldungFirmwareNichtUnterstuetzt(e.daten.FirmwareDatei);
        return e;
    }
    Daten = e.daten;
    // No refresh before the level is settled: the refresh reloads the
    // vocabularies of the old level and would clamp the loaded word numbers
    // and loop modes to it for good (a level-7 record loaded after a level-3
    // one would lose its "*" word, loop texts and silent-alarm modes).
    const quint8 q = gPortOnline && ablauf.firmwareAbfrage ? ablauf.firmwareAbfrage() : 0;
    const FirmwareAbgleich a = firmwareNachLaden(Daten.FirmwareDatei, gPortOnline, q);
    if (a.warnung && ablauf.firmwareWarnung)
        ablauf.firmwareWarnung(a.gespeichert, a.angeschlossen);
    gFirmware = a.firmware;
    if (gPortOnline)
        Daten.FirmwareDatei = a.firmwareDatei;
    if (ablauf.aktualisieren)
        ablauf.aktualisieren();
    StandMerken();
    return e;
}

bool DateiSpeichern(const QString &pfad, QString *systemFehler)
{
    zumSpeichernVorbereiten(Daten, gFirmware);
    if (!bytesSicherSchreiben(pfad, datenZuBytes(Daten), systemFehler))
        return false;
    StandMerken();
    return true;
}

} // namespace tad
