/*
 * Compares a record with what a unit holds, either right after programming or against data read
 * earlier. The record is first passed through the unit's own block format, so differences that
 * come only from the encoding do not count. The comparison rows then serve as the result and as
 * the source of the message text.
 */
#include "pruefung.h"
#include "datenblock.h"
#include "ruecklesen.h"
#include "stufenwechsel.h"
#include "verbindung.h"
#include "core/model/feldtabelle.h"
#include "core/model/firmware.h"
#include "core/model/stringtabelle.h"

namespace tad {

TADDaten geraeteBild(const TADDaten &d, int stufe, const Vokabular &v)
{
    // The record is also the base for decoding, so fields the block does not carry keep their
    // values. If the block does not decode, the record is returned unchanged.
    const BlockErgebnis e = datenAuswerten(datenblockErzeugen(d, stufe, v.haupt), d, stufe, v.nh(), v.ns());
    return e.status == BlockStatus::Ok ? e.daten : d;
}

QList<VergleichsZeile> pruefungsZeilen(const TADDaten &gesendet, const TADDaten &gelesen, int stufe,
                                       const Vokabular &v)
{
    return vergleichen(geraeteBild(gesendet, stufe, v), v, gelesen, v, stufe);
}

QList<VergleichsZeile> geraetVergleich(const TADDaten &d, int stufe, const Vokabular &v, const Geraetestand &g,
                                       const Vokabular &vg)
{
    // What sending would put into this unit: the record taken to its level.
    TADDaten gesendet = d;
    // The record is first fitted to the unit's level and then to its vocabularies; only then can
    // its image be compared with the unit's data.
    firmwareAbfrageNachbereiten(gesendet, g.stufe, true);
    datenAngleichen(gesendet, v, vg, g.stufe);
    const QList<VergleichsZeile> bild = vergleichen(geraeteBild(gesendet, g.stufe, vg), vg, g.daten, vg, g.stufe);
    QList<VergleichsZeile> out;
    const bool wechsel = stufe != g.stufe;
    if (wechsel) {
        const FeldElement stand{&feldVon(&TADDaten::FirmwareDatei), 0};
        out.append({stand, LadeText(text::Firmwarestand), QString::number(stufe), QString::number(g.stufe), false});
    }
    out += vergleichen(d, v, g.daten, vg, g.stufe);
    // The rows of bild decide only whether a row is equal; the shown values come from the
    // untouched record. They match the last rows of out, so with the level row in front and 40
    // rows in bild, out has 41 and row 0 goes to out[1]. Both compares must therefore give the
    // same rows in the same order.
    for (qsizetype i = 0; i < bild.size(); ++i)
        out[out.size() - bild.size() + i].gleich = bild.at(i).gleich;
    if (!wechsel)
        return out;
    // Keeps only settings the unit's level lacks; the others already have a row above.
    for (VergleichsZeile z : stufenwechsel(d, stufe, v, g.stufe, vg, true))
        if (stufeHat(*z.element.feld, stufe) && !stufeHat(*z.element.feld, g.stufe)) {
            z.rechts = LadeText(text::Entfaellt);
            out.append(z);
        }
    return out;
}

Pruefergebnis geraetPruefen(Verbindung &v, const TADDaten &gesendet, int stufe, const Vokabular &w)
{
    datenAnfordern(v, stufe);
    const QByteArray puffer = v.puffer();
    // The block was copied above, so the connection's buffer can be emptied before decoding.
    v.puffer().clear();
    const BlockErgebnis e = empfangAuswerten(puffer, gesendet, stufe, w.nh(), w.ns());
    Pruefergebnis p;
    // The result stays at its defaults: gelesen is false and there are no rows.
    if (e.status != BlockStatus::Ok)
        return p;
    p.gelesen = true;
    p.versionAbweichend = e.versionAbweichend;
    p.version = e.version;
    p.geraet = e.daten;
    p.zeilen = pruefungsZeilen(gesendet, e.daten, stufe, w);
    return p;
}

QString pruefungsMeldung(const QList<VergleichsZeile> &zeilen)
{
    if (gleich(zeilen))
        return LadeText(text::GeraetStimmt);
    QString text = LadeText(text::GeraetWeichtAb);
    // Each difference gets its own line; equal rows are left out.
    for (const VergleichsZeile &z : zeilen)
        if (!z.gleich)
            text += kZeilenumbruch + z.feld + QStringLiteral(": ") + LadeText(text::PC) + QLatin1Char(' ') + z.links
                    + QStringLiteral(", ") + LadeText(text::Geraet) + QLatin1Char(' ') + z.rechts;
    return text;
}

} // namespace tad
