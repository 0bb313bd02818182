/*
 * Assembles the commissioning record as one flat list of report lines, top to bottom, so the order
 * of the appends is the order on paper. The blocks from the customer, settings and check builders
 * are appended whole; this code adds the title, the unit's data, the comparison result and the
 * signature lines.
 */
#include "protokoll.h"
#include "kundenblock.h"
#include "pruefabschnitt.h"
#include "core/model/stringtabelle.h"

#include "version.h"

#include <QLocale>

namespace tad {

namespace {
BerichtZeile zeile(const QString &text, bool fett = false, double xMm = 0)
{
    BerichtZeile z;
    z.stuecke = {{text, fett}};
    z.xMm = xMm;
    return z;
}

BerichtZeile leer()
{
    BerichtZeile z;
    z.hoehePt = 12;
    return z;
}

// Lines to write on, each with what goes there beneath it; the block stays
// on one page.
QList<BerichtZeile> unterschriften()
{
    QList<BerichtZeile> out;
    for (const int text : {text::ProtokollOrtDatum, text::ProtokollUnterschrift, text::ProtokollUnterschriftKunde}) {
        if (!out.isEmpty())
            out << leer() << leer();
        out << zeile(QString(60, QLatin1Char('_'))) << zeile(LadeText(text));
    }
    // The last line stays unmarked, or the block would also cling to whatever follows it. Three
    // signatures give 2 + 4 + 4 = 10 lines, of which the first nine are marked.
    for (qsizetype i = 0; i + 1 < out.size(); ++i)
        out[i].mitFolgender = true;
    return out;
}
} // namespace

QString protokollTitel(const TADDaten &d, const QDateTime &zeit)
{
    const QString datum = QLocale(QLocale::German, QLocale::Germany).toString(zeit.date(), QStringLiteral("dd.MM.yyyy"));
    // Both values go into one arg call, so a "%2" inside the customer's name is not replaced by
    // the date. simplified() turns line breaks and runs of blanks into single blanks.
    return LadeText(text::ProtokollTitel).arg(titelKunde(d), datum).simplified();
}

QList<BerichtZeile> inbetriebnahmeProtokoll(const TADDaten &d, int stufe, const QDateTime &zeit,
                                            const QList<VergleichsZeile> &pruefung, const Vokabular &v,
                                            const QList<Befund> &befunde)
{
    QList<BerichtZeile> out;
    BerichtZeile titel = zeile(protokollTitel(d, zeit), true);
    titel.unterstrichen = true;
    titel.rechts = berichtZeit(zeit);
    out << titel << leer();

    out << kundenblock(d, v) << leer();

    // berichtEintrag adds its own colon, so the label gives up its last character. Trimming comes
    // first, otherwise a trailing blank would be cut instead.
    out << berichtEintrag(LadeText(text::StatusFirmware).trimmed().chopped(1), QString::number(stufe));
    out << berichtEintrag(LadeText(text::Programmversion), QString::fromLatin1(version::text));
    out << berichtEintrag(LadeText(text::Datum), berichtZeit(zeit));
    // The code goes through feldAnzeige and is not read from d directly, so it appears only in its
    // display form.
    const FeldElement code{&feldVon(&TADDaten::CodeNeu), 0};
    out << berichtEintrag(feldBezeichnung(code), feldAnzeige(d, code, v));
    out << leer();

    out << zeile(LadeText(text::ProtokollErgebnis), true);
    out << zeile(LadeText(gleich(pruefung) ? text::GeraetStimmt : text::GeraetWeichtAb));
    // Only differing fields are listed, indented 5 mm under the verdict.
    for (const VergleichsZeile &z : pruefung)
        if (!z.gleich)
            out << zeile(z.feld + QStringLiteral(": ") + LadeText(text::PC) + QLatin1Char(' ') + z.links
                             + QStringLiteral(", ") + LadeText(text::Geraet) + QLatin1Char(' ') + z.rechts,
                         false, 5);
    out << leer();
    BerichtZeile einstellungen = zeile(LadeText(text::ProtokollEinstellungen), true);
    einstellungen.mitFolgender = true;
    out << einstellungen << berichtEinstellungen(d, stufe, v);
    // Both sections open with their own gap, so none is added before them.
    out << pruefungsAbschnitt(befunde) << ablaufAbschnitt(d, v, stufe);
    out << leer() << leer() << leer();
    out << unterschriften();
    return out;
}

} // namespace tad
