#include "pruefung.h"
#include "datenblock.h"
#include "ruecklesen.h"
#include "verbindung.h"

namespace tad {

TADDaten geraeteBild(const TADDaten &d, int stufe, const Vokabular &v)
{
    const BlockErgebnis e = datenAuswerten(datenblockErzeugen(d, stufe, v.haupt), d, stufe, v.nh(), v.ns());
    return e.status == BlockStatus::Ok ? e.daten : d;
}

QList<VergleichsZeile> pruefungsZeilen(const TADDaten &gesendet, const TADDaten &gelesen, int stufe,
                                       const Vokabular &v)
{
    return vergleichen(geraeteBild(gesendet, stufe, v), v, gelesen, v, stufe);
}

Pruefergebnis geraetPruefen(Verbindung &v, const TADDaten &gesendet, int stufe, const Vokabular &w)
{
    datenAnfordern(v, stufe);
    const QByteArray puffer = v.puffer();
    v.puffer().clear();
    const BlockErgebnis e = empfangAuswerten(puffer, gesendet, stufe, w.nh(), w.ns());
    Pruefergebnis p;
    if (e.status != BlockStatus::Ok)
        return p;
    p.gelesen = true;
    p.versionAbweichend = e.versionAbweichend;
    p.version = e.version;
    p.geraet = e.daten;
    p.zeilen = pruefungsZeilen(gesendet, e.daten, stufe, w);
    return p;
}

} // namespace tad
