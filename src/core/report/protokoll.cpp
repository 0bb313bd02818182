#include "protokoll.h"
#include "kundenblock.h"
#include "pruefabschnitt.h"
#include "core/model/stringtabelle.h"

#include "version.h"

#include <QLocale>

namespace tad {

namespace {
constexpr int kTitel = 4105, kEinstellungen = 4106, kOrtDatum = 4107, kUnterschriftKunde = 4108;
constexpr int kFirmware = 630, kProgrammversion = 9899, kDatum = 9889;
constexpr int kErgebnis = 9870, kStimmt = 9895, kWeichtAb = 9896, kPC = 9885, kGeraet = 9886;
constexpr int kUnterschrift = 9869;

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
    for (const int text : {kOrtDatum, kUnterschrift, kUnterschriftKunde}) {
        if (!out.isEmpty())
            out << leer() << leer();
        out << zeile(QString(60, QLatin1Char('_'))) << zeile(LadeText(text));
    }
    for (qsizetype i = 0; i + 1 < out.size(); ++i)
        out[i].mitFolgender = true;
    return out;
}
} // namespace

QString protokollTitel(const TADDaten &d, const QDateTime &zeit)
{
    const QString datum = QLocale(QLocale::German, QLocale::Germany).toString(zeit.date(), QStringLiteral("dd.MM.yyyy"));
    return LadeText(kTitel).arg(titelKunde(d), datum).simplified();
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

    out << berichtEintrag(LadeText(kFirmware).trimmed().chopped(1), QString::number(stufe));
    out << berichtEintrag(LadeText(kProgrammversion), QString::fromLatin1(version::text));
    out << berichtEintrag(LadeText(kDatum), berichtZeit(zeit));
    const FeldElement code{&feldVon(&TADDaten::CodeNeu), 0};
    out << berichtEintrag(feldBezeichnung(code), feldAnzeige(d, code, v));
    out << leer();

    out << zeile(LadeText(kErgebnis), true);
    out << zeile(LadeText(gleich(pruefung) ? kStimmt : kWeichtAb));
    for (const VergleichsZeile &z : pruefung)
        if (!z.gleich)
            out << zeile(z.feld + QStringLiteral(": ") + LadeText(kPC) + QLatin1Char(' ') + z.links + QStringLiteral(", ")
                             + LadeText(kGeraet) + QLatin1Char(' ') + z.rechts,
                         false, 5);
    out << leer();
    BerichtZeile einstellungen = zeile(LadeText(kEinstellungen), true);
    einstellungen.mitFolgender = true;
    out << einstellungen << berichtEinstellungen(d, stufe, v);
    out << pruefungsAbschnitt(befunde) << ablaufAbschnitt(d, v, stufe);
    out << leer() << leer() << leer();
    out << unterschriften();
    return out;
}

} // namespace tad
