/*
 * Plays a firmware change through on a copy of the record, then compares both states, each read
 * with its own vocabularies. The rows that differ become the lines of the warning.
 */
#include "stufenwechsel.h"
#include "core/model/firmware.h"
#include "core/model/stringtabelle.h"

namespace tad {

QList<VergleichsZeile> stufenwechsel(const TADDaten &d, int von, const Vokabular &alt, int nach,
                                     const Vokabular &neu, bool online)
{
    if (nach == 0)
        return {};
    TADDaten danach = d;
    firmwareAbfrageNachbereiten(danach, nach, online);
    datenAngleichen(danach, alt, neu, nach);
    QList<VergleichsZeile> out;
    for (VergleichsZeile z : vergleichen(d, alt, danach, neu)) {
        const Feld &f = *z.element.feld;
        if (z.gleich && stufeHat(f, von) && !stufeHat(f, nach)) {
            z.rechts = LadeText(text::Entfaellt);
            z.gleich = false;
        }
        // A value equal on both sides still gets here as changed if only the old level has the
        // field; a row that already differed keeps its computed new value.
        if (!z.gleich)
            out.append(z);
    }
    return out;
}

QString stufenwechselText(const QList<VergleichsZeile> &zeilen)
{
    if (zeilen.isEmpty())
        return {};
    QString out = kZeilenumbruch + LadeText(text::StufenwechselUeberschrift) + kZeilenumbruch;
    for (const VergleichsZeile &z : zeilen)
        out += LadeText(text::StufenwechselZeile).arg(z.feld, z.links, z.rechts) + kZeilenumbruch;
    return out;
}

} // namespace tad
