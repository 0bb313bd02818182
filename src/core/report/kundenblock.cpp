/*
 * Builds the customer block as a bold heading and one line for each field in the table that has a
 * text and the level kNurDatei, in the table's order.
 */
#include "kundenblock.h"
#include "core/model/feldanzeige.h"
#include "core/model/stringtabelle.h"

namespace tad {

BerichtZeile berichtEintrag(const QString &bezeichnung, const QString &wert)
{
    BerichtZeile z;
    // The colon belongs to the bold piece.
    z.stuecke = {{bezeichnung + QStringLiteral(": "), true}, {wert, false}};
    return z;
}

QList<BerichtZeile> kundenblock(const TADDaten &d, const Vokabular &v)
{
    BerichtZeile kopf;
    kopf.stuecke = {{LadeText(text::KundendatenTitel), true}};
    QList<BerichtZeile> out{kopf};
    for (const FeldElement &e : feldElemente())
        if (e.feld->abStufe == kNurDatei && e.feld->text)
            out << berichtEintrag(feldBezeichnung(e), feldAnzeige(d, e, v));
    return out;
}

} // namespace tad
